/*
 * Records each trigger or boolean before running its action inside the same call, so the action
 * already sees the new state; names without an action are still recorded, and booleans not set
 * read as false.
 */
#include "platform/anim/Animator.h"

void Animator::SetTrigger(const std::string& name) {
    _lastTrigger = name;
    auto it = _triggers.find(name);
    if (it != _triggers.end() && it->second) it->second();
}

void Animator::SetBool(const std::string& name, bool value) {
    _bools[name] = value;
    auto it = _boolActions.find(name);
    if (it != _boolActions.end() && it->second) it->second(value);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}
