#include "authoring/LevelVerifier.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>

#include "app/LevelProof.h"
#include "authoring/AuthoringPaths.h"
#include "authoring/AuthoringTools.h"
#include "gameplay/Cup.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineCreator.h"
#include "gameplay/LossWatch.h"
#include "gameplay/Pump.h"
#include "gameplay/Solution.h"
#include "gameplay/StarSlider.h"
#include "platform/Platform.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/storage/AssetPackage.h"
#include "state/PlayState.h"
#include "transition/SceneTransition.h"

namespace {
std::string TempDataDir(int level, unsigned seed) {
    static int counter = 0;
    return (AuthoringPaths::ScratchDir() / ("brimly-verify-" + std::to_string(getpid()) + "-" + std::to_string(level) +
                                            "-" + std::to_string(seed) + "-" + std::to_string(++counter)))
        .string();
}

}  // namespace

namespace LevelVerifier {
std::vector<size_t> Corners(const HintFile::Line& line) {
    std::vector<size_t> out{0};
    const float cosLimit = std::cos(kCornerDegrees * Mathf::Deg2Rad);
    for (size_t i = 1; i + 1 < line.size(); ++i) {
        Vector2 a{line[i].x - line[i - 1].x, line[i].y - line[i - 1].y};
        Vector2 b{line[i + 1].x - line[i].x, line[i + 1].y - line[i].y};
        float la = a.magnitude(), lb = b.magnitude();
        // A point held over several frames is a pause, which lasts as long at any speed.
        if (la == 0 || lb == 0 || (a.x * b.x + a.y * b.y) / (la * lb) < cosLimit) out.push_back(i);
    }
    if (line.size() > 1) out.push_back(line.size() - 1);
    return out;
}

std::vector<HintFile::Line> HintStrokes(int level) {
    std::vector<uint8_t> bytes;
    std::vector<HintFile::Line> out;
    if (!AssetPackage::Read(HintFile::FileName(level), bytes)) return out;
    for (auto& l : HintFile::Parse(std::string(bytes.begin(), bytes.end())))
        if (!l.empty()) out.push_back(l);
    return out;
}

float InkOf(const std::vector<HintFile::Line>& strokes) { return Solution::InkOf(strokes); }

Result Play(int level, const std::vector<HintFile::Line>& strokes, const RunOptions& ro) {
    Result r;
    r.level = level;
    Boot::Options o =
        AuthoringTools::LevelRun(level, ro.keepDataDir.empty() ? TempDataDir(level, ro.seed) : ro.keepDataDir, ro.seed);
    if (!Boot::Init(o)) {
        r.why = "the game did not start";
        return r;
    }
    std::mt19937 rng(ro.seed * 7919u + (unsigned)level);
    std::uniform_real_distribution<float> jitter(-ro.jitterPixels, ro.jitterPixels);
    Boot::RunFrame();  // the scene starts and lifts its cover
    Ref<GameManager> gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    LossWatch watch(gm);
    double playStart = -1;
    // BRIMLY_VERIFY_SHOTS=DIR writes a picture of the run every half second, to look at a level being solved.
    const char* shots = std::getenv("BRIMLY_VERIFY_SHOTS");
    auto step = [&] {
        if (shots && Time::frameCount() % 30 == 29)
            Platform::RequestScreenshot(std::string(shots) + "/level" + std::to_string(level) + "-" +
                                        std::to_string(Time::frameCount() + 1) + ".png");
        Boot::RunFrame();
        if (playStart < 0 && PlayState::gameStatus == GameStatus::PLAYING) playStart = Time::time();
        r.water = std::max(r.water, watch.Water());
        if (ro.onFrame) ro.onFrame();
    };
    const double speed = ro.pointsPerFrame > 0 ? ro.pointsPerFrame : 1;
    for (auto& line : strokes) {
        if (line.empty()) continue;
        // The pointer runs from corner to corner at the run's speed and lies on the segment between two points
        // when it is between them. A hand slows into a corner and reaches it, so each corner is passed through,
        // and a sample too close before it to be a step of the line gives way to the corner itself.
        auto pointAt = [&](double t) {
            size_t i = (size_t)t;
            Vector3 w = line[i];
            if (i + 1 < line.size()) w = w + (line[i + 1] - line[i]) * (float)(t - (double)i);
            return w;
        };
        std::vector<double> at{0};
        const std::vector<size_t> stops = Corners(line);
        for (size_t k = 0; k + 1 < stops.size(); ++k) {
            const double start = (double)stops[k], end = (double)stops[k + 1];
            for (double t = start + speed; t < end; t += speed) at.push_back(t);
            Vector3 corner = line[stops[k + 1]];
            while (at.back() > start && Vector2::Distance({pointAt(at.back()).x, pointAt(at.back()).y},
                                                          {corner.x, corner.y}) < LineCreator::kMinStep)
                at.pop_back();
            at.push_back(end);
        }
        for (size_t f = 0; f < at.size(); ++f) {
            Vector2 p = Boot::ScriptPointOf(pointAt(at[f]));
            if (ro.jitterPixels > 0) p = p + Vector2{jitter(rng), jitter(rng)};
            Boot::QueueEvent({f == 0 ? Boot::Event::Down : Boot::Event::Move, p, ""});
            step();
            if (f + 1 == at.size()) {
                Boot::QueueEvent({Boot::Event::Up, p, ""});
                step();
            }
        }
        step();
    }
    // A level that no stroke started is decided at once; otherwise play until the win or the loss.
    while (playStart >= 0) {
        if (PlayState::gameStatus == GameStatus::VICTORY) break;
        SceneTransition* t = SceneTransition::Instance();
        if (t && t->isTransition) {
            r.why = "the count-down restarted the level";
            break;
        }
        if (ro.stopWhenLost) {
            r.why = watch.Lost(Time::time(), ro.stallSeconds);
            if (!r.why.empty()) break;
        }
        if (Time::time() - playStart >= ro.maxSeconds) {
            r.why = "time ran out";
            break;
        }
        step();
    }
    if (gm && gm->starSlider) r.ink = gm->starSlider->lengthDrawed;
    r.seconds = playStart < 0 ? 0 : (float)(Time::time() - playStart);
    if (PlayState::gameStatus == GameStatus::VICTORY) {
        r.won = true;
        r.why.clear();
        if (gm && gm->starSlider) r.stars = gm->starSlider->starNum;
        for (int f = 0; f < (int)std::lround(ro.afterWinSeconds * 60); ++f) Boot::RunFrame();
    } else if (r.why.empty()) {
        r.why = "no line started play";
    }
    Boot::Shutdown();
    if (ro.keepDataDir.empty()) std::filesystem::remove_all(o.dataDir);
    return r;
}

std::string Format(const Result& r) {
    char buf[240];
    if (r.won)
        std::snprintf(buf, sizeof buf, "level %d: won stars %d ink %.2f seconds %.2f", r.level, r.stars, r.ink,
                      r.seconds);
    else
        std::snprintf(buf, sizeof buf, "level %d: lost (%s) ink %.2f", r.level, r.why.c_str(), r.ink);
    return buf;
}

std::vector<Result> SeedRuns(int level, const std::vector<HintFile::Line>& strokes, const RunOptions& first,
                             int seeds) {
    std::vector<Result> results;
    for (int k = 0; k < seeds; ++k) {
        RunOptions ro = first;
        ro.seed = first.seed + (unsigned)k;
        results.push_back(Play(level, strokes, ro));
    }
    return results;
}

int RobustNeeded(int runs) { return LevelProof::RobustNeeded(runs); }

float RunSpeed(unsigned k) { return LevelProof::RunSpeed(k); }

int RobustWins(int level, const std::vector<HintFile::Line>& strokes, float jitterPixels, int runs,
               std::vector<std::string>* lost) {
    int wins = 0;
    for (int k = 1; k <= runs; ++k) {
        RunOptions ro;
        ro.seed = (unsigned)k;
        ro.jitterPixels = jitterPixels;
        ro.pointsPerFrame = RunSpeed((unsigned)k);
        Result r = Play(level, strokes, ro);
        wins += r.won;
        if (!r.won && lost) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "seed %d at %.2f points a frame: %s", k, ro.pointsPerFrame, r.why.c_str());
            lost->push_back(buf);
        }
        if (wins + (runs - k) < RobustNeeded(runs)) break;  // it cannot pass any more
    }
    return wins;
}

int Main(const ToolOptions& o) {
    auto one = [&](int level) {
        auto hint = HintStrokes(level);
        if (hint.empty()) {
            std::printf("level %d: no hint file\n", level);
            return 1;
        }
        RunOptions ro;
        ro.seed = o.seed;
        // BRIMLY_VERIFY_SPEED=X draws the plain run at X points a frame, to replay a robustness run's speed.
        if (const char* speed = std::getenv("BRIMLY_VERIFY_SPEED")) ro.pointsPerFrame = std::strtof(speed, nullptr);
        // The same strokes on several seeds: a hint must not hang on where the droplets happen to fall.
        const int seeds = o.seeds > 0 ? o.seeds : kDefaultSeeds;
        std::vector<Result> runs = SeedRuns(level, hint, ro, seeds);
        const Result& r = runs.front();
        std::string line = Format(r);
        bool ok = r.won && r.stars == 3;
        if (r.won && r.stars < 3) line += " (fewer than 3 stars)";
        std::string details;  // the lost runs, one a line under the level's line
        if (seeds > 1) {
            int seedWins = ok;
            for (size_t k = 1; k < runs.size(); ++k) {
                if (runs[k].won && runs[k].stars == 3) {
                    ++seedWins;
                    continue;
                }
                details += "\n  lost seed " + std::to_string(ro.seed + k) + ": " +
                           (runs[k].won ? "won with " + std::to_string(runs[k].stars) + " stars" : runs[k].why);
            }
            line += " seeds " + std::to_string(seedWins) + "/" + std::to_string(seeds);
            if (seedWins < seeds) ok = false;
        }
        if (o.runs > 0) {
            std::vector<std::string> lost;
            int wins = RobustWins(level, hint, o.jitter, o.runs, &lost);
            line += " robust " + std::to_string(wins) + "/" + std::to_string(o.runs);
            if (wins < RobustNeeded(o.runs)) {
                line += " (needs " + std::to_string(RobustNeeded(o.runs)) + ")";
                // Which runs lost, so a designer can replay one (--seed K, BRIMLY_VERIFY_SPEED).
                for (auto& l : lost) details += "\n  lost " + l;
                ok = false;
            }
        }
        std::printf("%s%s\n", line.c_str(), details.c_str());
        return ok ? 0 : 1;
    };
    auto table = [&](const std::vector<std::string>& lines) {
        std::printf("\n%-6s %6s %5s %7s %6s %7s\n", "level", "ink", "stars", "seconds", "seeds", "robust");
        for (auto& l : lines) {
            bool played = l.find(": won") != std::string::npos || l.find(": lost") != std::string::npos;
            int level = (int)AuthoringTools::FieldAfter(l, "level");
            if (level < 1 || !played) continue;
            float ink = AuthoringTools::FieldAfter(l, "ink"), secs = AuthoringTools::FieldAfter(l, "seconds");
            int stars = (int)AuthoringTools::FieldAfter(l, "stars", 0);
            auto at = l.find("robust ");
            std::string robust = at == std::string::npos ? "-" : l.substr(at + 7, l.find(' ', at + 7) - at - 7);
            auto sat = l.find(" seeds ");
            std::string seeds =
                sat == std::string::npos ? "-" : l.substr(sat + 7, l.find_first_of(" \n", sat + 7) - sat - 7);
            char sec[16] = "-";
            if (secs >= 0) std::snprintf(sec, sizeof sec, "%.2f", secs);
            std::printf("%-6d %6.2f %5d %7s %6s %7s\n", level, ink, stars, sec, seeds.c_str(), robust.c_str());
        }
    };
    return AuthoringTools::ForEachLevel(o, "--verify-levels", o.verifyLevels, "verify", one, table);
}

int MainFile(const ToolOptions& o) {
    PlayerLevel level;
    LevelProof::Verdict v = LevelProof::ProveFile(o.verifyLevelFile, &level);
    if (!v.listed) {
        std::printf("%s: refused (%s)\n", o.verifyLevelFile.c_str(), v.reason.c_str());
        return 1;
    }
    std::printf("%s: listed ink %.2f robust %d/%d\n", level.title.c_str(), v.ink, v.wins, LevelProof::kRobustRuns);
    return 0;
}
}  // namespace LevelVerifier
