/*
 * Tracks one sound as a small state machine timed on the unscaled clock, so a sound still ends on
 * schedule when it got no mixer channel. Play, Pause, UnPause and Stop change the state and pass
 * it on to the mixer. Calls on the channel are guarded by the token that came with it, because the
 * channel may have gone to another source since. Update notices the end of a sound and forwards
 * volume changes.
 */
#include "platform/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {
std::string Where(const AudioSource* s) {
    return "AudioSource on '" + (s->gameObject() ? s->gameObject()->name : std::string("?")) + "'";
}
// NaN has to be caught first: std::clamp would hand it back unchanged.
float SafeVolume(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(Where(this) + ": Play on an inactive or disabled source ignored");
        return;
    }
    if (!clip) {
        Debug::LogWarning(Where(this) + ": Play with no clip ignored");
        return;
    }
    float used = AudioClip::RoundPitch(pitch);
    // Negating the range test also catches NaN, which fails both comparisons.
    if (!(pitch >= AudioClip::kMinPitch && pitch <= AudioClip::kMaxPitch))
        Debug::LogWarning(Where(this) + ": pitch " + std::to_string(pitch) + " out of range; playing at " +
                          std::to_string(used));
    Stop();
    _duration = clip->length() / used;
    // An empty clip must not loop, or it would never finish; with a duration of 0 it is finished
    // at once.
    _looping = loop && clip->length() > 0;
    _startedAt = Time::unscaledTime();
    _state = State::Playing;
    ++_playedCount;
    _appliedVolume = SafeVolume(volume);
    if (clip->length() > 0)
        _channel = AudioSystem::StartChannel(this, clip->ChunkFor(used), _looping, _appliedVolume, _token);
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    _pausedAt = Time::unscaledTime();
    _state = State::Paused;
    if (AudioSystem::Owns(_channel, _token)) Mix_Pause(_channel);
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    // Shifts the start by the time spent paused: started at 10, paused at 12 and resumed at 15
    // gives 13, so playTime goes on from 2.
    _startedAt += Time::unscaledTime() - _pausedAt;
    _state = State::Playing;
    if (AudioSystem::Owns(_channel, _token)) Mix_Resume(_channel);
}

void AudioSource::Stop() {
    AudioSystem::Halt(_channel, _token);
    _channel = -1;
    _token = 0;
    _state = State::Stopped;
}

double AudioSource::playTime() const {
    if (_state == State::Stopped || Finished()) return 0;
    return (_state == State::Paused ? _pausedAt : Time::unscaledTime()) - _startedAt;
}

bool AudioSource::Finished() const {
    if (_state == State::Stopped || _looping) return false;
    double now = _state == State::Paused ? _pausedAt : Time::unscaledTime();
    return now - _startedAt >= _duration;
}

bool AudioSource::isPlaying() const { return _state == State::Playing && !Finished(); }

void AudioSource::Start() {
    _begun = true;
    if (playOnAwake) Play();
}

void AudioSource::OnEnable() {
    // Until Start has run this does nothing, so the first automatic play is left to Start and
    // doesn't happen twice.
    if (_begun && playOnAwake) Play();
}

void AudioSource::Update() {
    if (_state != State::Stopped && Finished()) {
        // The mixer ends the sound on its own; just let go of the channel.
        _state = State::Stopped;
        _channel = -1;
        _token = 0;
        return;
    }
    float v = SafeVolume(volume);
    if (v != _appliedVolume && AudioSystem::Owns(_channel, _token))
        Mix_Volume(_channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
    _appliedVolume = v;
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }
