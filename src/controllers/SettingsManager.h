#pragma once
/// The settings screen's controller ("Settings"): the music and effects switches with their volumes,
/// fullscreen, the window size, calmer motion, and erasing all progress behind its question.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Slider;
class Text;

class SettingsManager : public Component {
public:
    Ref<Slider> musicVolume;
    Ref<Slider> effectsVolume;
    /// The labels of the switches that read "On" or "Off", and of the window size.
    Ref<Text> fullscreenLabel;
    Ref<Text> windowLabel;
    Ref<Text> motionLabel;

    /// The window sizes offered, in pixels (portrait, the game's 9:16).
    struct Size {
        int width, height;
    };
    static constexpr Size kWindowSizes[] = {{540, 960}, {720, 1280}, {1080, 1920}};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void MusicVolumeChanged(float v);
    void EffectsVolumeChanged(float v);
    void FullscreenClick();
    /// The next window size of the list, windowed.
    void WindowClick();
    void MotionClick();
    /// Asks, then erases all progress; the settings stay.
    void EraseClick();
    void HomeClick();

    /// What the controls show: the stored settings and the window as it is.
    void Show();
    /// "On" or "Off".
    static const char* OnOff(bool on);
    /// "720 × 1280".
    static std::string SizeText(int width, int height);

private:
    void SaveVolumes();
    bool _unsaved = false;
};
