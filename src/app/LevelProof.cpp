#include "app/LevelProof.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "app/Boot.h"
#include "gameplay/GameManager.h"
#include "gameplay/LossWatch.h"
#include "gameplay/PlayedLevel.h"
#include "gameplay/StarSlider.h"
#include "platform/core/Time.h"
#include "platform/storage/AssetPackage.h"
#include "playerlevels/SharedLevelFile.h"
#include "state/Config.h"
#include "state/PlayState.h"
#include "transition/SceneTransition.h"

namespace fs = std::filesystem;

namespace {
std::string TempDataDir() {
    static int counter = 0;
    return (fs::temp_directory_path() / ("brimly-proof-" + std::to_string(getpid()) + "-" + std::to_string(++counter)))
        .string();
}

// One pointer event of a replay, at the play frame the line drawer sees it in.
struct Step {
    int frame;
    Boot::Event::Kind kind;
    Vector3 world;
};

// The solution as pointer events: with a speed other than 1 each stroke's points come closer together or further
// apart in time from its press, and a stroke never starts before the one before it has been released.
std::vector<Step> Schedule(const std::vector<SolutionStroke>& strokes, float speed) {
    std::vector<Step> out;
    int free = 0;  // first frame the next press may use
    for (const SolutionStroke& s : strokes) {
        if (s.empty()) continue;
        int start = std::max(s.front().frame, free);
        auto at = [&](const SolutionPoint& p) {
            return start + (int)std::lround((double)(p.frame - s.front().frame) / (double)speed);
        };
        out.push_back({start, Boot::Event::Down, {s.front().pos.x, s.front().pos.y, 0}});
        for (size_t i = 1; i + 1 < s.size(); ++i)
            out.push_back({at(s[i]), Boot::Event::Move, {s[i].pos.x, s[i].pos.y, 0}});
        const SolutionPoint& last = s.back();
        int up = s.size() > 1 ? std::max(at(last), out.back().frame) : start;
        if (s.size() > 1) out.push_back({up, Boot::Event::Move, {last.pos.x, last.pos.y, 0}});
        out.push_back({up, Boot::Event::Up, {last.pos.x, last.pos.y, 0}});
        free = up + 1;
    }
    return out;
}
// A headless, silent run of the play scene from a fresh store in dataDir, with the package already open.
Boot::Options RunOf(const std::string& dataDir, unsigned seed) {
    Boot::Options o;
    o.assets = AssetPackage::IsOpen() ? AssetPackage::Path() : Boot::PackagePath(o);
    o.debug = Config::isDebug;
    o.headless = true;
    o.silent = true;
    o.dataDir = dataDir;
    fs::remove_all(o.dataDir);
    o.startScene = "MainGame";
    o.seed = seed;
    return o;
}

// Frames of the run that photographs a level's start: the play scene takes its picture 1.5 s in.
constexpr int kPictureFrames = 100;
}  // namespace

namespace LevelProof {
bool StartPicture(const PlayerLevel& level, const std::string& file) {
    Boot::Options o = RunOf(TempDataDir(), 1);
    PlayedLevel::Request req;
    req.level = level.level;
    req.title = level.title;
    req.previewPath = file;
    PlayedLevel::Arm(req);
    std::error_code ec;
    fs::remove(file, ec);
    bool booted = Boot::Init(o);
    if (booted)
        for (int f = 0; f < kPictureFrames; ++f) Boot::RunFrame();
    Boot::Shutdown();
    PlayedLevel::Disarm();
    fs::remove_all(o.dataDir, ec);
    return booted && fs::exists(file, ec);
}

Result Replay(const PlayerLevel& level, const RunOptions& ro) {
    Result r;
    Boot::Options o = RunOf(ro.keepDataDir.empty() ? TempDataDir() : ro.keepDataDir, ro.seed);
    PlayedLevel::Request req;
    req.level = level.level;
    req.title = level.title;
    req.record = ro.record;
    PlayedLevel::Arm(req);
    if (!Boot::Init(o)) {
        PlayedLevel::Disarm();
        r.why = "the game did not start";
        return r;
    }
    std::mt19937 rng(ro.seed * 7919u + 1u);
    std::uniform_real_distribution<float> jitter(-ro.jitterPixels, ro.jitterPixels);
    const std::vector<Step> steps = Schedule(level.solution, ro.speed > 0 ? ro.speed : 1);
    Ref<GameManager> gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    const int lastFrame = steps.empty() ? 0 : steps.back().frame;
    size_t next = 0;
    std::unique_ptr<LossWatch> watch;
    double lastStroke = -1;
    bool lifted = false;  // the start's cover is gone: a cover after it is the count-down restarting the level
    while (gm) {
        // The frame about to run is the play frame the line drawer sees next.
        const int frame = gm->playFrame() + 1;
        for (; next < steps.size() && steps[next].frame <= frame; ++next) {
            Vector2 p = Boot::ScriptPointOf(steps[next].world);
            if (ro.jitterPixels > 0 && steps[next].kind != Boot::Event::Up) p = p + Vector2{jitter(rng), jitter(rng)};
            Boot::QueueEvent({steps[next].kind, p, ""});
        }
        Boot::RunFrame();
        if (!gm) break;
        if (PlayState::gameStatus == GameStatus::VICTORY) break;
        if (SceneTransition* t = SceneTransition::Instance(); t) {
            if (lifted && t->isTransition) {
                r.why = "the count-down restarted the level";
                break;
            }
            lifted = lifted || !t->isTransition;
        }
        if (next < steps.size() || frame <= lastFrame) continue;
        // Every stroke is down: from here on the level is decided by what the water does.
        if (lastStroke < 0) {
            lastStroke = Time::time();
            watch = std::make_unique<LossWatch>(gm.get());
        }
        if (PlayState::gameStatus != GameStatus::PLAYING) {
            r.why = "no line started play";
            break;
        }
        r.why = watch->Lost(Time::time(), 0);
        if (!r.why.empty()) break;
        if (Time::time() - lastStroke >= kSecondsAfterStrokes) {
            r.why = "time ran out";
            break;
        }
    }
    if (gm && gm->starSlider) r.ink = gm->starSlider->lengthDrawed;
    if (PlayState::gameStatus == GameStatus::VICTORY) {
        r.won = true;
        r.why.clear();
        if (gm && gm->starSlider) r.stars = gm->starSlider->starNum;
        r.strokes = PlayedLevel::Last().strokes;
    } else if (r.why.empty()) {
        r.why = "the play scene did not start";
    }
    Boot::Shutdown();
    PlayedLevel::Disarm();
    if (ro.keepDataDir.empty()) {
        std::error_code ec;
        fs::remove_all(o.dataDir, ec);
    }
    return r;
}

float RunSpeed(unsigned k) {
    // Spread evenly in the exponent, so as many runs draw slower than the recording as faster.
    std::mt19937 rng(k * 2654435761u + 17u);
    return std::exp2(std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng));
}

int RobustNeeded(int runs) { return (runs * 4 + 4) / 5; }

Verdict Prove(const PlayerLevel& level, const std::function<void(int, int)>& progress) {
    Verdict v;
    const int total = kSeeds + kRobustRuns;
    if (!level.proven || level.solution.empty()) {
        v.reason = SharedLevelFile::kUnproven;
        return v;
    }
    Result plain = Replay(level, {});
    v.ink = plain.ink;
    if (progress) progress(1, total);
    if (!plain.won) {
        v.reason = "its solution does not win";
        return v;
    }
    if (plain.stars < 3) {
        v.reason = "its solution does not win within its three-star length";
        return v;
    }
    // A three-star length past the stock rule's (with room for a replay's ink differing a little from the win
    // that set it) would make the level easier than its own solution says.
    if (level.level.threeStarLength > Solution::StarLengthFor(plain.ink * 1.05f) + 0.1f) {
        v.reason = "its three-star length is longer than its solution needs";
        return v;
    }
    // The drawing exactly as recorded, with the droplets falling other ways: each must win within the length.
    for (int k = 2; k <= kSeeds; ++k) {
        RunOptions ro;
        ro.seed = (unsigned)k;
        Result r = Replay(level, ro);
        if (progress) progress(k, total);
        if (!r.won || r.stars < 3) {
            v.reason = "its solution does not win every time the water falls another way";
            return v;
        }
    }
    for (int k = 1; k <= kRobustRuns; ++k) {
        RunOptions ro;
        ro.seed = (unsigned)k;
        ro.jitterPixels = kJitterPixels;
        ro.speed = RunSpeed((unsigned)k);
        v.wins += Replay(level, ro).won;
        if (progress) progress(kSeeds + k, total);
        if (v.wins + (kRobustRuns - k) < RobustNeeded(kRobustRuns)) break;  // it cannot pass any more
    }
    if (v.wins < RobustNeeded(kRobustRuns)) {
        v.reason = "its solution wins only when drawn exactly (" + std::to_string(v.wins) + " of " +
                   std::to_string(kRobustRuns) + " slightly different drawings won)";
        return v;
    }
    v.listed = true;
    return v;
}

Verdict ProveFile(const std::string& path, PlayerLevel* out, const std::function<void(int, int)>& progress) {
    PlayerLevel level;
    Verdict v;
    if (!SharedLevelFile::ReadFile(path, level, v.reason)) return v;
    if (out) *out = level;
    return Prove(level, progress);
}
}  // namespace LevelProof
