#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace {
// 0.51 s keeps every expected end (30.6, 38.25 and 25.5 frames) away from a frame boundary.
constexpr int kRate = 44100, kSamples = 22491;
// The cast forces float division: 22491 / 44100 gives 0.51, where integer division would give 0.
constexpr float kSeconds = float(kSamples) / kRate;

/// A mono 16-bit WAV of a 440 Hz sine; `before` is put between its format and its samples (a chunk of its own).
std::vector<uint8_t> SineWav(int samples = kSamples, int rate = kRate, const std::vector<uint8_t>& before = {}) {
    std::vector<uint8_t> w;
    w.reserve(44 + size_t(samples) * 2);
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) w.push_back(uint8_t(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) w.push_back(uint8_t(t[i]));
    };
    uint32_t data = uint32_t(samples) * 2;
    tag("RIFF");
    put(36 + uint32_t(before.size()) + data, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(uint32_t(rate), 4);
    put(uint32_t(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    w.insert(w.end(), before.begin(), before.end());
    tag("data");
    put(data, 4);
    for (int i = 0; i < samples; ++i) put(uint16_t(int16_t(8000 * std::sin(2 * std::numbers::pi * 440 * i / rate))), 2);
    return w;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Debug::SetEcho(false);
        Debug::ClearCaptured();
        AudioSystem::Init(true);
        // The volume test leaves the master volume at 0.25; without this line later tests would
        // start from there.
        AudioSystem::SetMasterVolume(1);
        clip = AudioClip::FromWav(SineWav(), "sine");
        ASSERT_TRUE(clip);
    }
    void TearDown() override {
        // Objects go first, so that no source still plays or holds the clip when the mixer closes.
        Engine::Reset();
        clip.reset();
        AudioSystem::Shutdown();
    }
    static void Frame() { Engine::RunFrame(1.0f / 60); }
    AudioSource* Source(const std::string& name = "speaker") {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->clip = clip;
        return s;
    }
    /// Frames stepped from Play until the source stops reporting isPlaying.
    static int FramesUntilStopped(AudioSource* s, int limit = 600) {
        // The state is read before each frame, so a source that is already silent gives 0. One
        // that never stops gives the limit instead of hanging the test.
        int n = 0;
        while (s->isPlaying() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }
    std::shared_ptr<AudioClip> clip;
};
}  // namespace

TEST_F(AudioTest, ClipLengthIsKnownWithAndWithoutTheMixerAndBadBytesAreRejected) {
    ASSERT_TRUE(AudioSystem::mixerOpen()) << "the dummy driver should open headless";
    EXPECT_NEAR(clip->length(), kSeconds, 1e-4);
    // Without the mixer a clip still knows its length from the WAV data but has no chunk to play.
    // TearDown shuts the system down again, so a second call has to be harmless.
    AudioSystem::Shutdown();
    auto silent = AudioClip::FromWav(SineWav(), "silent");
    ASSERT_TRUE(silent);
    EXPECT_NEAR(silent->length(), kSeconds, 1e-4);
    EXPECT_EQ(silent->ChunkFor(1), nullptr);

    EXPECT_EQ(AudioClip::FromWav({'n', 'o', 'p', 'e'}, "junk"), nullptr);
    EXPECT_EQ(AudioClip::FromWav({}, "empty"), nullptr);
    EXPECT_TRUE(Debug::Contains("'junk'"));
    EXPECT_TRUE(Debug::Contains("'empty'"));
}

// A clip in the mixer's own format plays its file's samples as they are, and any other the mixer's conversion:
// either way it holds what the mixer's decoding of the file gives.
TEST_F(AudioTest, AClipHoldsTheSoundTheMixerDecodesFromItsFile) {
    const std::vector<uint8_t> padded = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};  // odd length, padded
    std::vector<uint8_t> cut = SineWav();
    cut.resize(cut.size() - 101);  // its data chunk claims more than the file holds
    const struct {
        const char* what;
        std::vector<uint8_t> wav;
    } cases[] = {
        {"in the mixer's format", SineWav()},
        {"with a padded chunk before its samples", SineWav(kSamples, kRate, padded)},
        {"at another rate", SineWav(kSamples, kRate / 2)},
        {"cut short", cut},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mix_Chunk* want = Mix_LoadWAV_RW(SDL_RWFromConstMem(c.wav.data(), int(c.wav.size())), 1);
        auto got = AudioClip::FromWav(c.wav, c.what);
        ASSERT_EQ(got != nullptr, want != nullptr);
        if (!want) continue;
        Mix_Chunk* chunk = got->ChunkFor(1);
        ASSERT_NE(chunk, nullptr);
        ASSERT_EQ(chunk->alen, want->alen);
        EXPECT_EQ(std::memcmp(chunk->abuf, want->abuf, want->alen), 0);
        Mix_FreeChunk(want);
    }
}

TEST_F(AudioTest, PitchStretchesOrShortensTheSoundAndItsPlayTime) {
    // At pitch 0.8 the sound lasts 38.25 frames and first reads stopped on the 39th; at 1.2 it
    // lasts 25.5 and stops on the 26th.
    struct Case {
        float pitch;
        int frames;
    };
    // Playing while k/60 < 0.51/pitch, so it first reads stopped at floor(30.6/pitch)+1.
    for (Case c : {Case{1.0f, 31}, Case{0.8f, 39}, Case{1.2f, 26}}) {
        SCOPED_TRACE(c.pitch);
        auto* s = Source();
        s->pitch = c.pitch;
        s->Play();
        EXPECT_EQ(FramesUntilStopped(s), c.frames);
        EXPECT_EQ(s->playedCount(), 1);
        EXPECT_NEAR(clip->chunkLength(c.pitch), kSeconds / c.pitch, 1e-3) << "the mixer's copy must match";
        // Destruction takes effect during a frame, so one is run before the next case makes its
        // own source.
        Destroy(s->gameObject());
        Frame();
    }
}

TEST_F(AudioTest, PauseHoldsTheRemainingTimeAndLoopsNeverEnd) {
    auto* s = Source();
    s->Play();
    // 10 frames use up 0.167 s and leave 0.343 s, or 20.6 frames, hence the 21 after the pause.
    // The 100 paused frames outlast the whole clip, so a clock that kept running would show.
    for (int i = 0; i < 10; ++i) Frame();
    s->Pause();
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    s->UnPause();
    EXPECT_EQ(FramesUntilStopped(s), 21) << "31 frames in all, 10 of them before the pause";

    auto* looped = Source("looped");
    looped->loop = true;
    looped->Play();
    // 200 frames are 3.3 s, more than six times the clip's length.
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_TRUE(looped->isPlaying());
    looped->Stop();
    EXPECT_FALSE(looped->isPlaying());
    looped->Play();
    // Counts calls to Play, not passes of the loop.
    EXPECT_EQ(looped->playedCount(), 2);
}

TEST_F(AudioTest, MasterVolumeClampsAndReachesTheMixer) {
    struct Case {
        float set, want;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Case c : {Case{0.5f, 0.5f}, Case{-1, 0}, Case{2, 1}, Case{nan, 0.25f}}) {
        SCOPED_TRACE(c.set);
        // Sets a known volume before each case, so the NaN case can show that the earlier value is
        // kept.
        AudioSystem::SetMasterVolume(0.25f);
        AudioSystem::SetMasterVolume(c.set);
        EXPECT_FLOAT_EQ(AudioSystem::masterVolume(), c.want);
        // An argument of -1 asks for the volume without changing it. The mixer works in whole
        // steps up to 128, so 0.5 becomes 64.
        EXPECT_EQ(Mix_MasterVolume(-1), std::lround(c.want * MIX_MAX_VOLUME));
    }
    EXPECT_TRUE(Debug::Contains("NaN"));
}

TEST_F(AudioTest, SourcesStopWithTheirObjectButKeptObjectsPlayThroughSceneLoads) {
    auto* doomed = Source("doomed");
    doomed->loop = true;
    doomed->Play();
    Destroy(doomed->gameObject());
    Frame();
    // Channel -1 asks for the number of channels playing, so a sound left behind on one of them
    // would show.
    EXPECT_EQ(Mix_Playing(-1), 0) << "a destroyed source's sound must be halted";

    // The scene builds nothing, so whatever still plays after the load was carried over from the
    // old scene.
    SceneManager::RegisterScene("Level", [] {});
    auto* inScene = Source("inScene");
    auto* kept = Source("kept");
    kept->gameObject()->DontDestroyOnLoad();
    Ref<AudioSource> inSceneRef = inScene;
    inScene->loop = kept->loop = true;
    inScene->Play();
    kept->Play();
    EXPECT_EQ(Mix_Playing(-1), 2);
    SceneManager::LoadScene("Level");
    Frame();
    EXPECT_FALSE(inSceneRef);
    EXPECT_TRUE(kept->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);

    // Disabling a source has to halt its channel at once, with no frame in between.
    kept->SetEnabled(false);
    EXPECT_FALSE(kept->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, BadInputIsLoggedAndPlaysSafely) {
    auto* s = Source();
    s->clip = nullptr;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Debug::Contains("no clip"));

    s->clip = clip;
    // NaN fails every ordinary comparison, so a plain range clamp can let it through. Play has to
    // catch it and use a usable pitch, here 1, which gives the usual 31 frames.
    s->pitch = std::numeric_limits<float>::quiet_NaN();
    s->volume = std::numeric_limits<float>::quiet_NaN();
    s->Play();
    EXPECT_TRUE(Debug::Contains("out of range"));
    EXPECT_EQ(FramesUntilStopped(s), 31) << "a NaN pitch plays at 1";

    EXPECT_EQ(AudioClip::Load("sounds/missing.wav"), nullptr);
    EXPECT_TRUE(Debug::Contains("sounds/missing.wav"));
}
