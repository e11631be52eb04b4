#include "gameplay/Popup_Pause.h"

#include "gameplay/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "state/Keys.h"
#include "ui/PopupManager.h"

namespace {
bool AppLifetime(const Component* c) {
    Transform* t = c->transform();
    while (t->parent()) t = t->parent();
    return t->gameObject()->dontDestroyOnLoad();
}
}  // namespace

void Popup_Pause::OnStart() {
    Popup::OnStart();
    ShowAudio();
}

void Popup_Pause::OnOpen() {
    ShowAudio();
    // Only running play is paused; a won level or the gift cards keep their own state.
    ::GameStatus s = GameManager::GameStatus;
    if (s != ::GameStatus::WAITING && s != ::GameStatus::PLAYING) return;
    _holding = true;
    _statusBefore = s;
    GameManager::GameStatus = ::GameStatus::PAUSE;
    StopWorld();
}

// Water, obstacles, the count-down and the level's sounds hold where they are until the popup closes;
// popups slide in real time, so this one still slides in over the stopped world.
void Popup_Pause::StopWorld() {
    _timeScaleBefore = Time::timeScale();
    Time::SetTimeScale(0);
    // The level's own sounds hold; the app's music plays on.
    for (Component* c : World::Get().components())
        if (auto* src = dynamic_cast<AudioSource*>(c); src && src->IsAlive() && src->isPlaying() && !AppLifetime(src)) {
            src->Pause();
            _paused.push_back(src);
        }
}

void Popup_Pause::OnClose() {
    if (!_holding) return;
    _holding = false;
    Time::SetTimeScale(_timeScaleBefore);
    for (auto& ref : _paused)
        if (AudioSource* src = ref.get()) src->UnPause();
    _paused.clear();
    // A state set meanwhile (a win in the very frame the popup opened) is kept.
    if (GameManager::GameStatus == ::GameStatus::PAUSE) GameManager::GameStatus = _statusBefore;
}

void Popup_Pause::RestartClick() {
    PopupManager::Instance()->PopupClose(this);
    GameManager::Instance()->ReplayClick();
}

void Popup_Pause::HomeClick() {
    PopupManager::Instance()->PopupClose(this);
    GameManager::Instance()->HomeClick();
}

void Popup_Pause::AudioClick() {
    int a = PlayerPrefs::GetInt(Keys::audio, 1) == -1 ? 1 : -1;
    PlayerPrefs::SetInt(Keys::audio, a);
    AudioSystem::SetMasterVolume(a == 1 ? 1.0f : 0.0f);
    ShowAudio();
}

void Popup_Pause::ShowAudio() {
    bool sound = PlayerPrefs::GetInt(Keys::audio, 1) != -1;
    if (btnAudio)
        if (auto* img = btnAudio->GetComponent<UIImage>()) img->sprite = sound ? audioOn : audioOff;
}
