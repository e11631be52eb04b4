#include "controllers/SettingsManager.h"

#include "audio/AudioManager.h"
#include "audio/SoundSettings.h"
#include "controllers/EraseProgress.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "settings/GameSettings.h"
#include "transition/SceneTransition.h"

void SettingsManager::Start() {
    Show();
    SceneTransition::Instance()->Out();
}

void SettingsManager::MusicVolumeChanged(float v) {
    GameSettings::Current().musicVolume = v;
    AudioManager::ApplyMusicVolume();
    _unsaved = true;
}

void SettingsManager::EffectsVolumeChanged(float v) {
    GameSettings::Current().effectsVolume = v;
    _unsaved = true;
}

void SettingsManager::Update() {
    // A volume is written once the slider is let go, not at every step of the drag.
    if (_unsaved && !Input::GetMouseButton(0)) {
        SaveVolumes();
        // The effects are heard at their new volume.
        AudioManager::Click();
    }
}

void SettingsManager::OnDestroy() { SaveVolumes(); }

void SettingsManager::SaveVolumes() {
    if (!_unsaved) return;
    _unsaved = false;
    GameSettings::SaveCurrent();
}

void SettingsManager::FullscreenClick() {
    RenderSystem::ToggleFullscreen();
    Show();
}

void SettingsManager::WindowClick() {
    int w = 0, h = 0;
    RenderSystem::WindowSize(w, h);
    // The next size up from the window as it is; after the largest, the smallest again.
    Size next = kWindowSizes[0];
    for (const Size& s : kWindowSizes)
        if (s.height > h) {
            next = s;
            break;
        }
    RenderSystem::SetWindowSize(next.width, next.height);
    Show();
}

void SettingsManager::MotionClick() {
    GameSettings::Current().reduceMotion = !GameSettings::Current().reduceMotion;
    GameSettings::SaveCurrent();
    Show();
}

void SettingsManager::EraseClick() {
    Ref<SettingsManager> self(this);
    EraseProgress::Ask([self] {
        // The sound switches are progress and go back to what a first start finds; the volumes stay.
        if (AudioManager::HasInstance()) {
            AudioManager* am = AudioManager::Instance();
            am->ToggleMusic(am->isMusicOnAwake);
            am->ToggleSFX(am->isSKFOnAwake);
        }
        if (SettingsManager* m = self.get()) m->Show();
    });
}

void SettingsManager::HomeClick() { SceneTransition::Instance()->LoadScene("Menu", TransitionType::WaterLogo); }

void SettingsManager::Show() {
    const GameSettings& s = GameSettings::Current();
    if (musicVolume) musicVolume->SetValueWithoutNotify(s.musicVolume);
    if (effectsVolume) effectsVolume->SetValueWithoutNotify(s.effectsVolume);
    if (fullscreenLabel) fullscreenLabel->text = OnOff(RenderSystem::fullscreen());
    if (motionLabel) motionLabel->text = OnOff(s.reduceMotion);
    if (windowLabel) {
        int w = 0, h = 0;
        RenderSystem::WindowSize(w, h);
        windowLabel->text = SizeText(w, h);
    }
    if (SoundSettings* sound = GameObject::FindObjectOfType<SoundSettings>()) sound->Show();
}

const char* SettingsManager::OnOff(bool on) { return on ? "On" : "Off"; }

std::string SettingsManager::SizeText(int width, int height) {
    return std::to_string(width) + " \u00d7 " + std::to_string(height);
}
