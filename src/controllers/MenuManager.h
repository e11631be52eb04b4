#pragma once
/// The main menu's controller ("Menu"): the water burst, the sound switch, and the ways to play, shop and erase.
#include <memory>
#include <string>

#include "controllers/EraseProgress.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"
#include "state/Keys.h"

struct Material;
class Button;
class Sprite;

class MenuManager : public Component {
public:
    /// The material of the menu's droplets; its colour is the water colour.
    std::shared_ptr<Material> WaterColor;
    Template droplet;
    Ref<Button> btnAudio;
    std::shared_ptr<Sprite> audioOn;
    std::shared_ptr<Sprite> audioOff;

    /// Droplets of one burst, where they appear, the push each gets and the pause between them.
    static constexpr int kDroplets = 35;
    static constexpr Vector3 kSpout{-0.5f, -0.5f, 0};
    static constexpr Vector2 kPush{-5, 1.5f};
    static constexpr float kInterval = 0.02f;

    /// The water colour while the shop has stored none.
    static constexpr const char* kDefaultColor = Keys::kDefaultColor;
    /// The erase question's title (erasing is asked on the settings screen).
    static constexpr const char* kEraseTitle = EraseProgress::kTitle;
    /// The levels there are.
    static constexpr int kLevelCount = 100;

    void Awake() override;
    void Start() override;

    /// Plays the furthest level open.
    void StartClick();
    /// The level Play opens: the highest unlocked one, within the levels there are.
    static int FurthestLevel();
    /// The settings screen.
    void SettingsClick();
    /// The cosmetics shop.
    void ChooseGlassClick();
    /// The level selection (the menu's "Levels" entry).
    void ChooseLevelClick();
    void AudioClick();
    void MoreApps();
    /// Deletes the private data folder, then every key of the store.
    void ClearAllData();

private:
    Color ColorFromHex(const std::string& hex);
    Routine waterFall();
    /// The switch picture and the master volume for a stored "audio" value.
    void ShowAudio(int a);
    /// The stored master switch as shown: -1 off, anything else 1 on.
    static int AudioSwitch();
};
