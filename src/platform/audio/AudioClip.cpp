#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <unordered_map>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/storage/AssetPackage.h"

namespace {
std::unordered_map<std::string, std::shared_ptr<AudioClip>> g_clipCache;
std::set<AudioClip*> g_live;  // so the mixer can take its chunks back before it closes

int PitchKey(float p) { return static_cast<int>(std::lround(AudioClip::RoundPitch(p) * 100)); }

bool MixerSpec(int& freq, Uint16& format, int& channels) {
    return AudioSystem::mixerOpen() && Mix_QuerySpec(&freq, &format, &channels) != 0;
}

double Seconds(uint32_t bytes, int freq, Uint16 format, int channels) {
    int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    if (frameBytes <= 0 || freq <= 0) return 0;
    return static_cast<double>(bytes / static_cast<uint32_t>(frameBytes)) / freq;
}

std::string Label(const std::string& name) { return name.empty() ? std::string("(unnamed)") : "'" + name + "'"; }

uint32_t LittleEndian(const uint8_t* p, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

// Where the samples of a plain PCM WAV lie when they are already what the mixer plays (its rate, channels and
// sample format): whole sample frames of the data chunk. False for anything else, which the mixer converts.
bool SamplesInMixerFormat(const std::vector<uint8_t>& w, int freq, Uint16 format, int channels, size_t& at,
                          size_t& bytes) {
    if (w.size() < 12 || std::memcmp(w.data(), "RIFF", 4) != 0 || std::memcmp(w.data() + 8, "WAVE", 4) != 0)
        return false;
    bool fmtMatches = false;
    for (size_t pos = 12; pos + 8 <= w.size();) {
        const uint8_t* chunk = w.data() + pos;
        const size_t length = LittleEndian(chunk + 4, 4), body = pos + 8;
        if (length > w.size() - body) return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16) return false;
            const uint8_t* f = w.data() + body;
            const int bits = (int)LittleEndian(f + 14, 2), frameBytes = (int)LittleEndian(f + 12, 2);
            const bool sampleFormat = (bits == 16 && format == AUDIO_S16LSB) || (bits == 8 && format == AUDIO_U8);
            fmtMatches = LittleEndian(f, 2) == 1 && (int)LittleEndian(f + 2, 2) == channels &&
                         LittleEndian(f + 4, 4) == (uint32_t)freq && sampleFormat && frameBytes == bits / 8 * channels;
            if (!fmtMatches) return false;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!fmtMatches) return false;
            const size_t frameBytes = (size_t)SDL_AUDIO_BITSIZE(format) / 8 * (size_t)channels;
            at = body;
            bytes = length - length % frameBytes;
            return bytes > 0;
        }
        pos = body + length + (length & 1);  // chunks are padded to an even length
    }
    return false;
}
}  // namespace

AudioClip::AudioClip() { g_live.insert(this); }

AudioClip::~AudioClip() {
    ReleaseChunks();
    g_live.erase(this);
}

float AudioClip::RoundPitch(float p) {
    if (!(p > 0)) return 1;  // also NaN
    p = std::clamp(p, kMinPitch, kMaxPitch);
    return std::round(p * 100) / 100;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::vector<uint8_t> wav, const std::string& name) {
    if (wav.empty()) {
        Debug::LogError("AudioClip " + Label(name) + ": no bytes to decode");
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = name;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    size_t at = 0, bytes = 0;
    if (MixerSpec(freq, format, channels) && SamplesInMixerFormat(wav, freq, format, channels, at, bytes)) {
        // The samples play from the file's own bytes: the mixer's decoding would copy a minute of music twice.
        clip->_pcm = std::move(wav);
        clip->_chunk = Mix_QuickLoad_RAW(clip->_pcm.data() + at, static_cast<Uint32>(bytes));
        if (!clip->_chunk) {
            Debug::LogError("AudioClip " + Label(name) + ": " + Mix_GetError());
            return nullptr;
        }
        clip->_length = static_cast<float>(Seconds(clip->_chunk->alen, freq, format, channels));
        return clip;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!rw) {
        Debug::LogError("AudioClip " + Label(name) + ": " + SDL_GetError());
        return nullptr;
    }
    if (MixerSpec(freq, format, channels)) {
        Mix_Chunk* loaded = Mix_LoadWAV_RW(rw, 1);
        if (!loaded) {
            Debug::LogError("AudioClip " + Label(name) + ": could not decode: " + Mix_GetError());
            return nullptr;
        }
        // The mixer converts into a buffer several times the sound's size and keeps all of it: a minute of
        // music would hold twice the memory it plays from. Keep just the sound.
        clip->_pcm.assign(loaded->abuf, loaded->abuf + loaded->alen);
        Mix_FreeChunk(loaded);
        clip->_chunk = Mix_QuickLoad_RAW(clip->_pcm.data(), static_cast<Uint32>(clip->_pcm.size()));
        if (!clip->_chunk) {
            Debug::LogError("AudioClip " + Label(name) + ": " + Mix_GetError());
            return nullptr;
        }
        clip->_length = static_cast<float>(Seconds(clip->_chunk->alen, freq, format, channels));
        return clip;
    }
    // Silent: decode only to learn how long the sound is.
    SDL_AudioSpec layout;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &layout, &buf, &len)) {
        Debug::LogError("AudioClip " + Label(name) + ": could not decode: " + SDL_GetError());
        return nullptr;
    }
    clip->_length = static_cast<float>(Seconds(len, layout.freq, layout.format, layout.channels));
    SDL_FreeWAV(buf);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    auto it = g_clipCache.find(name);
    if (it != g_clipCache.end()) return it->second;
    // Without a mixer a clip is only its length; tools that boot the game many times learn each length once
    // for as long as the same package stays open.
    static std::unordered_map<std::string, float> silentLengths;
    static uint64_t lengthsOf = 0;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    const bool silent = !MixerSpec(freq, format, channels);
    if (silent && lengthsOf != AssetPackage::Generation()) {
        silentLengths.clear();
        lengthsOf = AssetPackage::Generation();
    }
    if (auto known = silentLengths.find(name); silent && known != silentLengths.end()) {
        std::shared_ptr<AudioClip> clip(new AudioClip());
        clip->name = name;
        clip->_length = known->second;
        g_clipCache[name] = clip;
        return clip;
    }
    std::vector<uint8_t> bytes;
    if (!AssetPackage::Read(name, bytes)) {
        Debug::LogWarning("AudioClip: no sound asset '" + name + "' in the package");
        return nullptr;
    }
    auto clip = FromWav(std::move(bytes), name);
    if (clip) g_clipCache[name] = clip;
    if (clip && silent) silentLengths[name] = clip->_length;
    return clip;
}

void AudioClip::ClearCache() { g_clipCache.clear(); }

Mix_Chunk* AudioClip::ChunkFor(float pitch) {
    if (!_chunk) return nullptr;
    int key = PitchKey(pitch);
    if (key == 100) return _chunk;
    auto found = _pitched.find(key);
    if (found != _pitched.end()) return found->second.chunk ? found->second.chunk : _chunk;

    Pitched& slot = _pitched[key];  // an empty slot remembers a failed resample
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!MixerSpec(freq, format, channels)) return _chunk;
    // Treat the samples as if recorded at freq*pitch and convert them to freq: 1/pitch as long, pitched up by pitch.
    int sourceRate = static_cast<int>(std::lround(freq * (key / 100.0)));
    SDL_AudioStream* stream = SDL_NewAudioStream(format, channels, sourceRate, format, channels, freq);
    // The resampler keeps its last few hundred frames back even when flushed: feed silence behind the sound
    // and cut the result to exactly frames/pitch.
    int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    uint32_t inFrames = _chunk->alen / static_cast<uint32_t>(frameBytes);
    size_t wantBytes = static_cast<size_t>(std::llround(inFrames * (double(freq) / sourceRate))) * frameBytes;
    std::vector<uint8_t> tail(static_cast<size_t>(4096 * frameBytes), SDL_AUDIO_ISSIGNED(format) ? 0 : 0x80);
    bool ok = stream && SDL_AudioStreamPut(stream, _chunk->abuf, static_cast<int>(_chunk->alen)) == 0 &&
              SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size())) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    int available = ok ? SDL_AudioStreamAvailable(stream) : 0;
    if (available > 0 && wantBytes > 0) {
        slot.pcm.resize(static_cast<size_t>(available));
        int got = SDL_AudioStreamGet(stream, slot.pcm.data(), available);
        ok = got > 0;
        if (ok) slot.pcm.resize(std::min(static_cast<size_t>(got), wantBytes));
    } else {
        ok = false;
    }
    if (stream) SDL_FreeAudioStream(stream);
    if (ok) slot.chunk = Mix_QuickLoad_RAW(slot.pcm.data(), static_cast<Uint32>(slot.pcm.size()));
    if (!slot.chunk) {
        Debug::LogWarning("AudioClip " + Label(name) + ": could not resample to pitch " + std::to_string(key / 100.0) +
                          " (" + SDL_GetError() + "); playing at pitch 1");
        slot.pcm.clear();
        return _chunk;
    }
    return slot.chunk;
}

float AudioClip::chunkLength(float pitch) {
    Mix_Chunk* c = ChunkFor(pitch);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!c || !MixerSpec(freq, format, channels)) return 0;
    return static_cast<float>(Seconds(c->alen, freq, format, channels));
}

void AudioClip::ReleaseChunks() {
    // Mix_FreeChunk halts any channel still playing the chunk; quick-loaded chunks leave pcm to us.
    for (auto& [key, p] : _pitched)
        if (p.chunk) Mix_FreeChunk(p.chunk);
    _pitched.clear();
    if (_chunk) Mix_FreeChunk(_chunk);
    _chunk = nullptr;
    _pcm.clear();
    _pcm.shrink_to_fit();
}

void AudioClip::ReleaseAllChunks() {
    for (AudioClip* c : g_live) c->ReleaseChunks();
}
