#pragma once
/// Base of every engine object, and Ref<T>: a weak reference that reads as none once its target is destroyed.
#include <memory>
#include <string>

class Object {
public:
    /// Shared by the object and every Ref to it: alive turns false when the object is destroyed.
    struct Life {
        bool alive = true;
    };
    Object() : _life(std::make_shared<Life>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _life->alive = false; }

    /// False once the object has been destroyed (even while its memory waits for the end of the frame).
    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<Life>& life() const { return _life; }

protected:
    void MarkDead() { _life->alive = false; }

private:
    std::shared_ptr<Life> _life;
};

/// Weak reference to an Object-derived value; never dangles. It reads as the plain pointer of the moment (null
/// once the target is destroyed), so a field of this type is used like a pointer field.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : _p(p) {
        if (p) _life = static_cast<const Object*>(p)->life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const {
        auto l = _life.lock();
        return (l && l->alive) ? _p : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* _p = nullptr;
    std::weak_ptr<Object::Life> _life;
};
