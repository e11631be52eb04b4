#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

Transform* Component::transform() const { return _gameObject->transform(); }

bool Component::isActiveAndEnabled() const {
    return !_destroyed && _enabled && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool e) {
    if (_enabled == e) return;
    _enabled = e;
    if (!_gameObject || !_gameObject->activeInHierarchy() || _destroyed) return;
    if (e && !_enabledCalled) { _enabledCalled = true; OnEnable(); }
    else if (!e && _enabledCalled) { _enabledCalled = false; OnDisable(); }
}

RoutineHandle Component::StartRoutine(Routine r) { return RoutineRunner::Start(this, std::move(r)); }
void Component::StopRoutine(RoutineHandle h) { RoutineRunner::Stop(h); }
void Component::StopAllRoutines() { RoutineRunner::StopAllFor(this); }
