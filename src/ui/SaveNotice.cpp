#include "ui/SaveNotice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/Toast.h"

void SaveNotice::Create() {
    if (GameObject::FindObjectOfType<SaveNotice>()) return;
    GameObject* g = GameObject::Create("SaveNotice");
    g->DontDestroyOnLoad();
    g->AddComponent<SaveNotice>();
    _seen = PlayerPrefs::FailedWrites();
}

void SaveNotice::Told() { _seen = PlayerPrefs::FailedWrites(); }

void SaveNotice::Update() {
    uint64_t failed = PlayerPrefs::FailedWrites();
    if (failed == _seen) return;
    _seen = failed;
    double now = Time::unscaledTime();
    if (now - _shownAt < kSeconds) return;
    _shownAt = now;
    Toast::ShowMessage(kMessage, Toast::Position::top, kSeconds);
}
