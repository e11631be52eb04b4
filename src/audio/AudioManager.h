#pragma once
/// The app-wide player of the interface click and the background music, with the effects and music switches.
#include <vector>

#include "audio/AudioClips.h"
#include "base/Singleton.h"
#include "platform/audio/AudioSource.h"
#include "state/PlayState.h"

class AudioManager : public SingletonDontDestroy<AudioManager> {
public:
    /// The sound table: the first entry with a tag is the one played.
    std::vector<AudioClips> audioClips;
    /// Switches used when "settingMusic" / "settingSFX" are not stored yet.
    bool isMusicOnAwake = true;
    bool isSKFOnAwake = true;
    /// The switches themselves, kept in the run's register.
    static inline bool& _isSFX = PlayState::isSFX;
    static inline bool& _isMusic = PlayState::isMusic;
    /// The effects source and the looping music source, children made at start-up.
    Ref<AudioSource> _audioSource;
    Ref<AudioSource> _audioSourceBackground;

    static bool isSFX() { return _isSFX; }
    /// The interface click, when effects are on.
    static void Click();
    /// The effect with that tag, when effects are on; cuts off the effect still playing.
    static void Play(AudioTag tag);
    /// Starts the music, when music is on.
    static void Background();
    /// Writes the two switch keys that are not stored yet.
    static void FirstTimeInit();
    /// Switch effects or music for this run (the settings controls store the choice).
    void ToggleSFX(bool flag);
    void ToggleMusic(bool flag);
    /// The playing music follows the music volume of the settings at once.
    static void ApplyMusicVolume();

    void Awake() override;
    /// The first frame: first-run settings; the music starts on the next.
    void Start() override;

private:
    Routine MusicAfterTheFirstFrame();
    const AudioClips* GetClip(AudioTag tag) const;
};
