#pragma once
/// A list of callbacks a control fires (a click, a value change); listeners added during a call wait for the next.
#include <functional>
#include <vector>

template <class... Args>
class UIEvent {
public:
    void AddListener(std::function<void(Args...)> f) {
        if (f) _listeners.push_back(std::move(f));
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int listenerCount() const { return (int)_listeners.size(); }
    void Invoke(Args... args) const {
        auto copy = _listeners;  // a listener may clear or add listeners
        for (auto& f : copy) f(args...);
    }

private:
    std::vector<std::function<void(Args...)>> _listeners;
};
