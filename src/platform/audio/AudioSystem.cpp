#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace {
struct Owner {
    Ref<AudioSource> source;
    // 0 means no sound; issued tokens start at 1 because the counter is incremented before use.
    uint64_t token = 0;
};

AudioSystem g_system;
// The device and its channels, from Init to Shutdown, which starts it over by assignment.
struct Device {
    bool initialized = false, sdlAudio = false, open = false;
    bool busyLogged = false;
    std::vector<Owner> owners;  // per mixer channel: who started what is on it
};
Device g_device;
// What a shutdown keeps: the master volume, the play tokens' count, and the one warning of a failed device.
bool g_failLogged = false;
float g_master = 1;
uint64_t g_nextToken = 0;

// Scales 0..1 to the mixer's whole steps, so 0.5 becomes 64 of 128. Callers filter NaN out
// beforehand, as clamp would pass it on.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void FailOnce(const std::string& what) {
    if (g_failLogged) return;
    g_failLogged = true;
    Debug::LogWarning("Audio: " + what + " (" + SDL_GetError() + "); the game runs silent");
}
}  // namespace

bool AudioSystem::Init(bool headless, bool openDevice) {
    if (g_device.initialized) return g_device.open;
    g_device.initialized = true;
    Engine::AddSystem(&g_system);
    // Tools that replay levels many times track sound state without a device (opening and closing one costs ~50 ms).
    if (!openDevice) return false;

    if (headless) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    g_device.sdlAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (headless) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!g_device.sdlAudio) {
        FailOnce("no audio device");
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, 1024) != 0) {
        FailOnce("could not open the mixer");
        return false;
    }
    g_device.open = true;
    int channels = Mix_AllocateChannels(kMixChannels);
    g_device.owners.assign(static_cast<size_t>(std::max(channels, 0)), Owner{});
    Mix_MasterVolume(MixVolume(g_master));
    g_device.busyLogged = false;
    return true;
}

void AudioSystem::Shutdown() {
    if (!g_device.initialized) return;
    AudioClip::ClearCache();
    if (g_device.open) {
        Mix_HaltChannel(-1);
        AudioClip::ReleaseAllChunks();
        Mix_CloseAudio();
    }
    if (g_device.sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Engine::RemoveSystem(&g_system);
    g_device = Device{};
}

bool AudioSystem::initialized() { return g_device.initialized; }
bool AudioSystem::mixerOpen() { return g_device.open; }

void AudioSystem::SetMasterVolume(float v) {
    if (std::isnan(v)) {
        Debug::LogWarning("Audio: master volume NaN ignored; it stays " + std::to_string(g_master));
        return;
    }
    g_master = std::clamp(v, 0.0f, 1.0f);
    if (g_device.open) Mix_MasterVolume(MixVolume(g_master));
}

float AudioSystem::masterVolume() { return g_master; }

int AudioSystem::StartChannel(AudioSource* owner, Mix_Chunk* chunk, bool loop, float volume, uint64_t& token) {
    token = ++g_nextToken;
    if (!g_device.open || !chunk) return -1;
    // Pick the channel ourselves so its volume is set before the first sample plays. Paused channels count as busy.
    for (int ch = 0; ch < static_cast<int>(g_device.owners.size()); ++ch) {
        if (Mix_Playing(ch)) continue;
        Mix_Volume(ch, MixVolume(volume));
        if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
            Debug::LogWarning(std::string("Audio: could not start a sound: ") + Mix_GetError());
            return -1;
        }
        g_device.owners[static_cast<size_t>(ch)] = Owner{Ref<AudioSource>(owner), token};
        return ch;
    }
    if (!g_device.busyLogged) {
        g_device.busyLogged = true;
        Debug::LogWarning("Audio: all " + std::to_string(g_device.owners.size()) +
                          " channels busy; sounds are being dropped");
    }
    return -1;
}

bool AudioSystem::Owns(int channel, uint64_t token) {
    return g_device.open && token != 0 && channel >= 0 && channel < static_cast<int>(g_device.owners.size()) &&
           g_device.owners[static_cast<size_t>(channel)].token == token;
}

void AudioSystem::Halt(int channel, uint64_t token) {
    if (!Owns(channel, token)) return;
    Mix_HaltChannel(channel);
    g_device.owners[static_cast<size_t>(channel)] = Owner{};
}

void AudioSystem::OnSceneUnloaded() {
    // Sources stop themselves when their object goes; this catches any sound whose source vanished without it.
    for (size_t ch = 0; ch < g_device.owners.size(); ++ch) {
        if (g_device.owners[ch].token == 0 || g_device.owners[ch].source) continue;
        Mix_HaltChannel(static_cast<int>(ch));
        g_device.owners[ch] = Owner{};
    }
}
