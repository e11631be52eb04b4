/*
 * Flips a sound switch in three steps: the audio manager changes first, the choice is stored, then
 * both buttons are redrawn from the manager's state. The pictures therefore follow what the
 * manager holds, not the stored value.
 */
#include "audio/SoundSettings.h"

#include "audio/AudioManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "state/KeyName.h"

namespace {
// A missing button, or one without an image, is passed over.
void Picture(Button* b, const std::shared_ptr<Sprite>& s) {
    if (!b) return;
    if (auto* img = b->gameObject()->GetComponent<UIImage>()) img->sprite = s;
}
}  // namespace

void SoundSettings::MusicClick() {
    bool on = !AudioManager::_isMusic;
    AudioManager::Instance()->ToggleMusic(on);
    PlayerPrefs::SetInt(KeyName::settingMusic, on ? 1 : 0);
    Show();
}

void SoundSettings::EffectsClick() {
    bool on = !AudioManager::isSFX();
    AudioManager::Instance()->ToggleSFX(on);
    PlayerPrefs::SetInt(KeyName::settingSFX, on ? 1 : 0);
    Show();
}

void SoundSettings::Show() {
    Picture(btnMusic.get(), AudioManager::_isMusic ? musicOn : musicOff);
    Picture(btnEffects.get(), AudioManager::isSFX() ? effectsOn : effectsOff);
}
