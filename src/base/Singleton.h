#pragma once
/// Single-instance bases: Singleton lives with its scene, SingletonDontDestroy for the whole run. A missing
/// instance is reported through a warning sink that the debug console registers (it derives from these bases
/// itself, so the bases cannot name it).
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "platform/core/GameObject.h"

namespace SingletonNames {
/// Where the missing-instance warning goes; none drops it.
using WarningSink = void (*)(const std::string& message);
inline WarningSink warningSink = nullptr;
/// The missing-instance warning, through the registered sink.
inline void Warn(const std::string& message) {
    if (warningSink) warningSink(message);
}
/// The class name of T as written in the code ("GameManager").
template <class T>
std::string Of() {
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string n = (status == 0 && d) ? d : typeid(T).name();
    std::free(d);
    // The bare class name, without the namespaces around it.
    size_t colon = n.rfind("::");
    return colon == std::string::npos ? n : n.substr(colon + 2);
}
}  // namespace SingletonNames

template <class T, bool Persistent>
class SingletonBase : public Component {
public:
    /// The single instance: found among the loaded objects or created (with a warning) when missing; never none.
    static T* Instance() {
        if (T* t = _instance.get()) return t;
        SingletonNames::Warn(SingletonNames::Of<T>() + (Persistent ? " instance is null at SingletonDontDestroy"
                                                                   : " instance is null at Singleton"));
        if (T* found = GameObject::FindObjectOfType<T>()) {
            _instance = found;
            return found;
        }
        GameObject* g = GameObject::Create(SingletonNames::Of<T>());
        T* made = g->AddComponent<T>();
        _instance = made;
        return made;
    }
    static bool HasInstance() { return (bool)_instance; }

protected:
    /// Start-up: registers this instance, or removes this duplicate's whole object at the end of the frame.
    /// Returns false for a duplicate; derived components call it first from their own Awake.
    bool InitSingleton() {
        T* self = static_cast<T*>(this);
        if (T* t = _instance.get(); t && t != self) {
            Destroy(gameObject());
            return false;
        }
        _instance = self;
        if constexpr (Persistent) gameObject()->DontDestroyOnLoad();
        return true;
    }
    void Awake() override { InitSingleton(); }

private:
    static inline Ref<T> _instance;
};

template <class T>
using Singleton = SingletonBase<T, false>;
template <class T>
using SingletonDontDestroy = SingletonBase<T, true>;
