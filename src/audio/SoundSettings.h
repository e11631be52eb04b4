#pragma once
/// The music and effects switches a player sees: each flips the sound manager's switch and keeps the choice.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Button;
class Sprite;

class SoundSettings : public Component {
public:
    Ref<Button> btnMusic;
    Ref<Button> btnEffects;
    std::shared_ptr<Sprite> musicOn, musicOff, effectsOn, effectsOff;

    /// Music on or off, stored under "settingMusic" for the next runs.
    void MusicClick();
    /// Effects on or off, stored under "settingSFX".
    void EffectsClick();

    void OnEnable() override { Show(); }
    /// The switch pictures follow the sound manager's switches.
    void Show();
};
