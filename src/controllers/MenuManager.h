#pragma once
/// The main menu's controller ("Menu"): the water burst, the sound switch, and the ways to play, shop and erase.
#include <memory>
#include <string>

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
    /// The erase question, and the toast after an erase (seconds on screen).
    static constexpr const char* kEraseTitle = "Erase all progress?";
    static constexpr const char* kEraseDescription =
        "Levels, stars, hints and the items you chose will be gone for good.";
    static constexpr const char* kErasedMessage = "All progress erased";
    static constexpr float kErasedSeconds = 2.5f;

    void Awake() override;
    void Start() override;

    void StartClick();
    /// The cosmetics shop.
    void ChooseGlassClick();
    /// The level selection (the menu's "Levels" entry).
    void ChooseLevelClick();
    void AudioClick();
    void MoreApps();
    /// The erase button: asks first; only "Yes" erases, then a toast confirms and the menu shows the fresh state.
    void EraseClick();
    /// Deletes the private data folder, then every key of the store.
    void ClearAllData();

private:
    Color ColorFromHex(const std::string& hex);
    Routine waterFall();
    /// After an erase: the switch on again and the water in its default colour, as a first start shows them.
    void ShowResetState();
    /// The switch picture and the master volume for a stored "audio" value.
    void ShowAudio(int a);
    /// The stored master switch as shown: -1 off, anything else 1 on.
    static int AudioSwitch();
};
