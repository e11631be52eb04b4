#pragma once
/// A decoded sound (WAV): its length in seconds at pitch 1, and the mixer chunks that play it at each pitch.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

class AudioClip {
public:
    /// Decodes WAV bytes; nullptr (with an error in the log) when they are not a readable WAV. Plain samples
    /// already in the mixer's format are played from the bytes given, which the clip keeps.
    static std::shared_ptr<AudioClip> FromWav(std::vector<uint8_t> wav, const std::string& name = "");
    /// The package asset `name` (e.g. "sounds/draw.wav"), decoded once and cached; nullptr when missing.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
    /// Forgets the clips cached by Load (clips still held elsewhere live on).
    static void ClearCache();
    /// The pitch actually used for p: rounded to 0.01 and kept within [kMinPitch, kMaxPitch]; 1 for non-positive or
    /// NaN.
    static float RoundPitch(float p);
    static constexpr float kMinPitch = 0.1f, kMaxPitch = 4.0f;

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    std::string name;
    /// Seconds at pitch 1 (known even when the mixer could not open).
    float length() const { return _length; }
    /// Seconds of the sound the mixer really plays at this pitch (0 while running silent).
    float chunkLength(float pitch);
    /// Engine use: the chunk for this pitch (the original at 1), resampled once per rounded pitch; null when silent.
    Mix_Chunk* ChunkFor(float pitch);
    /// Engine use: frees every mixer chunk before the mixer closes; the clip stays silent afterwards.
    void ReleaseChunks();
    /// Engine use: ReleaseChunks on every live clip.
    static void ReleaseAllChunks();

private:
    AudioClip();
    struct Pitched {
        std::vector<uint8_t> pcm;  // the chunk plays straight from here
        Mix_Chunk* chunk = nullptr;
    };
    float _length = 0;
    std::vector<uint8_t> _pcm;  // holds the sound in the mixer's format; _chunk plays straight from it
    Mix_Chunk* _chunk = nullptr;
    std::map<int, Pitched> _pitched;  // key: pitch in hundredths
};
