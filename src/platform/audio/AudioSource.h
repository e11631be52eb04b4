#pragma once
/// Plays an AudioClip from a GameObject with volume (0..1), pitch (speed factor) and looping; timed on unscaled game
/// time.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    /// 0..1, on top of the master volume; changes apply on the next frame.
    float volume = 1;
    /// Playback speed: 2 plays twice as fast and an octave up. Read at Play.
    float pitch = 1;
    /// Read at Play.
    bool loop = false;
    /// Plays when the component starts, and again each time it is re-enabled.
    bool playOnAwake = false;

    /// Starts the clip from the beginning (restarting it if it was playing).
    void Play();
    /// Holds the sound where it is; UnPause resumes it with the time it had left.
    void Pause();
    void UnPause();
    void Stop();
    /// Playing and not paused; a non-looping sound ends length/pitch seconds of unscaled time after Play.
    bool isPlaying() const;
    bool isPaused() const { return _state == State::Paused && !Finished(); }
    /// How many times Play started a sound on this source.
    int playedCount() const { return _playedCount; }
    /// Seconds of unscaled time this sound has played (pauses excluded); 0 when stopped.
    double playTime() const;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused };
    bool Finished() const;
    void ApplyVolume();

    State _state = State::Stopped;
    double _startedAt = 0;  // unscaled time the sound would have started had it never paused
    double _pausedAt = 0;
    double _duration = 0;  // seconds at the rounded pitch
    bool _looping = false;
    bool _begun = false;  // Start has run
    int _playedCount = 0;
    int _channel = -1;
    uint64_t _token = 0;
    float _appliedVolume = -1;
};
