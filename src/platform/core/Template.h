#pragma once
/// Object templates: a value that builds an object tree on demand, and Instantiate.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"

/// Builds the contents of a fresh root object: adds components and children to it.
class Template {
public:
    using Builder = std::function<void(GameObject* root)>;
    Template() = default;
    Template(std::string name, Builder build)
        : _name(std::move(name)), _build(std::make_shared<Builder>(std::move(build))) {}
    const std::string& name() const { return _name; }
    explicit operator bool() const { return (bool)_build; }
    void Build(GameObject* root) const {
        if (_build) (*_build)(root);
    }

private:
    std::string _name;
    std::shared_ptr<Builder> _build;
};

/// Builds a copy of the template under parent (or as a root) at a world position and rotation (degrees).
/// Its components wake once the tree is complete and placed.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, Vector3 position, float rotation, Transform* parent = nullptr);
