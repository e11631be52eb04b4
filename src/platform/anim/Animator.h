#pragma once
/// Named triggers and booleans that drive small animated states ("in"/"out", "hintIn", "isOpen").
#include <functional>
#include <map>
#include <string>

#include "platform/core/Component.h"

class Animator : public Component {
public:
    /// What a trigger does; set by whoever builds the object.
    void OnTrigger(const std::string& name, std::function<void()> action) { _triggers[name] = std::move(action); }
    /// What a boolean change does; runs on every SetBool, with the new value.
    void OnBool(const std::string& name, std::function<void(bool)> action) { _boolActions[name] = std::move(action); }

    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    /// The last trigger set (tests read it); empty when none.
    const std::string& lastTrigger() const { return _lastTrigger; }

private:
    std::map<std::string, std::function<void()>> _triggers;
    std::map<std::string, std::function<void(bool)>> _boolActions;
    std::map<std::string, bool> _bools;
    std::string _lastTrigger;
};
