#include "controllers/MenuManager.h"

#include <algorithm>

#include "controllers/EraseProgress.h"
#include "platform/audio/AudioSystem.h"
#include "platform/bridge/AddressOpener.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/image/ColorText.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Material.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "state/Config.h"
#include "state/Keys.h"
#include "transition/SceneTransition.h"

void MenuManager::Awake() {
    // Before the first frame: the water takes the colour chosen in the shop.
    std::string hex = PlayerPrefs::HasKey(Keys::color) ? PlayerPrefs::GetString(Keys::color) : Keys::kDefaultColor;
    Color c = ColorFromHex(hex);
    if (WaterColor) WaterColor->color = c;
}

Color MenuManager::ColorFromHex(const std::string& hex) { return ColorText::FromHex(hex); }

void MenuManager::Start() {
    Application::SetTargetFrameRate(60);
    ShowAudio(AudioSwitch());
    SceneTransition::Instance()->Out();
    StartRoutine(waterFall());
}

Routine MenuManager::waterFall() {
    for (int i = 0; i < kDroplets; ++i) {
        GameObject* d = Instantiate(droplet, kSpout, 0, transform());
        if (auto* rb = d->GetComponent<Rigidbody2D>()) rb->AddForce(kPush);
        co_await WaitForSeconds(kInterval);
    }
}

void MenuManager::ShowAudio(int a) {
    if (btnAudio)
        if (auto* img = btnAudio->gameObject()->GetComponent<UIImage>()) img->sprite = a == 1 ? audioOn : audioOff;
    AudioSystem::SetMasterVolume(a == 1 ? 1.0f : 0.0f);
}

void MenuManager::StartClick() {
    // Play continues where the player has got to: the furthest level open, not the one last replayed.
    PlayerPrefs::SetInt(Keys::curLevel, FurthestLevel());
    SceneTransition::Instance()->LoadScene("MainGame", TransitionType::WaterLogo);
}

int MenuManager::FurthestLevel() {
    // "LevelOpen" reads 101 once the last level is won: play goes on at the last level then.
    return std::clamp(PlayerPrefs::GetInt(Keys::LevelOpen, 1), 1, kLevelCount);
}

void MenuManager::SettingsClick() { SceneTransition::Instance()->LoadScene("Settings", TransitionType::WaterLogo); }
void MenuManager::ChooseGlassClick() { SceneTransition::Instance()->LoadScene("Choose", TransitionType::WaterLogo); }
void MenuManager::ChooseLevelClick() {
    SceneTransition::Instance()->LoadScene("ChooseLevel", TransitionType::WaterLogo);
}

int MenuManager::AudioSwitch() {
    // Only -1 means off: any other stored value (a damaged or hand-edited store) reads as on, so the
    // switch can always be turned back.
    return PlayerPrefs::GetInt(Keys::audio, 1) == -1 ? -1 : 1;
}

void MenuManager::AudioClick() {
    int a = AudioSwitch() == 1 ? -1 : 1;
    PlayerPrefs::SetInt(Keys::audio, a);
    ShowAudio(a);
}

void MenuManager::MoreApps() { AddressOpener::Open(Config::developerLink); }

void MenuManager::ClearAllData() { EraseProgress::EraseAll(); }
