#pragma once
/// The play scene's pause popup: holds the game in PAUSE with the world stopped while open, and offers
/// resume, restart, home, the sound switch and the music switch.
#include <memory>
#include <vector>

#include "state/GameStatus.h"
#include "ui/Popup.h"

class AudioSource;
class Button;
class Sprite;

class Popup_Pause : public Popup {
public:
    Popup_Pause() : Popup(PopupID::GamePause) {}

    /// The sound switch and its pictures (the music switch beside it is the menu's own kind).
    Ref<Button> btnAudio;
    std::shared_ptr<Sprite> audioOn, audioOff;

    void OnStart() override;
    void OnOpen() override;
    void OnClose() override;

    /// Resumes, then restarts the level / goes to the menu.
    void RestartClick();
    void HomeClick();
    /// The same switch as the menu's: the stored "audio" value and the master volume.
    void AudioClick();

    /// Whether this popup holds the game now (it took the state from WAITING or PLAYING).
    bool holding() const { return _holding; }

private:
    void StopWorld();
    void ShowAudio();

    bool _holding = false;
    ::GameStatus _statusBefore = ::GameStatus::WAITING;
    float _timeScaleBefore = 1;
    std::vector<Ref<AudioSource>> _paused;
};
