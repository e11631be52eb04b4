#pragma once
/// The mixer service: opens the audio device, owns the master volume (0..1) and hands mixer channels to sources.
#include <cstdint>

#include "platform/core/Engine.h"

struct Mix_Chunk;
class AudioSource;

class AudioSystem : public EngineSystem {
public:
    /// Opens the mixer (44100 Hz, mono, 32 mixing channels; the dummy driver when headless) and joins the frame loop.
    /// Returns whether sound is audible; when the device cannot open, the game runs silent but sources still track
    /// time.
    static bool Init(bool headless, bool openDevice = true);
    /// Stops every sound, frees mixer chunks and closes the device.
    static void Shutdown();
    static bool initialized();
    /// Whether the mixer is open (false: silent).
    static bool mixerOpen();
    /// Volume of everything, 0..1 (clamped); applies at once to sounds already playing.
    static void SetMasterVolume(float v);
    static float masterVolume();
    // Every sound of the game is mono and none is panned: a mono mix holds each decoded sound at half the memory
    // of a stereo one (the minute of music alone is 5.6 MB less) and the device spreads it to both speakers.
    static constexpr int kFrequency = 44100, kChannels = 1, kMixChannels = 32;

    SystemOrder order() const override { return SystemOrder::Audio; }
    void OnSceneUnloaded() override;

    /// Engine use (AudioSource): starts chunk on a free channel; returns the channel (-1 when none) and sets token.
    static int StartChannel(AudioSource* owner, Mix_Chunk* chunk, bool loop, float volume, uint64_t& token);
    /// Engine use: whether channel still plays the sound started with token.
    static bool Owns(int channel, uint64_t token);
    /// Engine use: halts the channel if it still belongs to token.
    static void Halt(int channel, uint64_t token);
};
