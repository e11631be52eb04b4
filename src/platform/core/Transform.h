#pragma once
/// Position (with z), rotation about the view axis in degrees, scale; parent and ordered children.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : _gameObject(owner) {}
    GameObject* gameObject() const { return _gameObject; }

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; }
    /// Local rotation about the view axis, degrees in [0, 360) (kept so by SetLocalRotation).
    float localRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = Mathf::Repeat360(degrees); }
    /// Euler angles: x and y are kept but do not affect the 2D frame.
    Vector3 localEulerAngles() const { return {_eulerX, _eulerY, localRotation()}; }
    void SetLocalEulerAngles(Vector3 e) {
        _eulerX = e.x;
        _eulerY = e.y;
        SetLocalRotation(e.z);
    }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }

    /// World position (z is the sum of the chain's z).
    Vector3 position() const;
    void SetPosition(Vector3 world);
    /// World rotation about the view axis, degrees in [0, 360).
    float rotation() const;
    void SetRotation(float worldDegrees);
    /// Product of the scales of the chain.
    Vector3 lossyScale() const;

    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;

    Transform* parent() const { return _parent; }
    /// Re-parents; keeps the world position when worldPositionStays (rotation and scale are kept local).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return (int)_children.size(); }
    Transform* GetChild(int i) const { return (i >= 0 && i < (int)_children.size()) ? _children[i] : nullptr; }
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsLastSibling();
    /// The direct child of that name (grandchildren are not searched); null when none.
    Transform* Find(const std::string& childName) const;

    /// 2D affine of local → world: x' = a x + c y + tx, y' = b x + d y + ty.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };
    Affine LocalToWorld() const;

private:
    friend class GameObject;
    friend class World;
    void DetachChild(Transform* c);

    GameObject* _gameObject;
    Vector3 _localPosition{};
    float _localRotation = 0, _eulerX = 0, _eulerY = 0;
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};
