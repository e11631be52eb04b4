/*
 * Decides when a component counts as active and turns enabled changes into callbacks.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

bool Component::isActiveAndEnabled() const {
    return !_destroyed && _enabled && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool e) {
    if (_enabled == e) return;
    _enabled = e;
    // On an inactive object only the flag changes, without a callback.
    if (!_gameObject || !_gameObject->activeInHierarchy() || _destroyed) return;
    // _enabledCalled keeps the callbacks paired, so OnDisable runs here only after an OnEnable.
    if (e && !_enabledCalled) {
        _enabledCalled = true;
        OnEnable();
    } else if (!e && _enabledCalled) {
        _enabledCalled = false;
        OnDisable();
    }
}

void Component::SetStopListener(void (*listener)(const Component*)) { s_stopListener = listener; }

void Component::NotifyStopped(const Component* c) {
    if (s_stopListener) s_stopListener(c);
}
