#include "authoring/DifficultyCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "authoring/AuthoringTools.h"
#include "authoring/LevelVerifier.h"
#include "gameplay/Cup.h"
#include "gameplay/LevelFormat.h"

namespace DifficultyCheck {
namespace {
// Levels are grouped ten to a chapter.
constexpr int kChapterSize = 10;
// The smallest miss counted when not even the first one wins: a level that needs a stroke to the pixel scores
// the whole precision part, not an infinite one.
constexpr float kFloorMiss = 0.025f;
// Weights of the score's parts; together they reach 10.
constexpr float kPrecisionWeight = 6;  // from a miss of kMisses' largest (0) down to kFloorMiss (all of it)
constexpr float kStrokeWeight = 0.8f;  // each stroke past the first, up to three of them
constexpr int kMaxExtraStrokes = 3;
constexpr float kWaterWeight = 1.6f;  // from half again the water the cups need (0) down to just enough (all)
constexpr float kWaterEasy = 1.5f;

// The level's name as a result line ends with it, in brackets.
std::string NameOf(const std::string& line) {
    auto open = line.find(" (");
    if (open == std::string::npos || line.back() != ')') return "";
    return line.substr(open + 2, line.size() - open - 3);
}

// A point anywhere in the disc of radius r, evenly spread.
Vector3 InDisc(float r, std::mt19937& rng) {
    std::uniform_real_distribution<float> unit(0, 1);
    float d = r * std::sqrt(unit(rng)), a = unit(rng) * 360 * Mathf::Deg2Rad;
    return {d * std::cos(a), d * std::sin(a), 0};
}
}  // namespace

float Score(const Measure& m) {
    const float largest = kMisses[std::size(kMisses) - 1];
    const float tol = std::max(m.tolerance, kFloorMiss);
    float precision = std::clamp(std::log(largest / tol) / std::log(largest / kFloorMiss), 0.0f, 1.0f);
    float strokes = (float)std::clamp(m.strokes - 1, 0, kMaxExtraStrokes);
    float water = std::clamp((kWaterEasy - m.waterMargin) / (kWaterEasy - 1), 0.0f, 1.0f);
    return kPrecisionWeight * precision + kStrokeWeight * strokes + kWaterWeight * water;
}

std::vector<HintFile::Line> Missed(const std::vector<HintFile::Line>& hint, float miss, std::mt19937& rng) {
    std::vector<HintFile::Line> out;
    for (auto& line : hint) {
        Vector3 start = InDisc(miss, rng), end = InDisc(miss, rng);
        std::vector<float> along{0};
        for (size_t i = 1; i < line.size(); ++i)
            along.push_back(along.back() + Vector2::Distance({line[i].x, line[i].y}, {line[i - 1].x, line[i - 1].y}));
        HintFile::Line moved;
        for (size_t i = 0; i < line.size(); ++i) {
            float t = along.back() > 0 ? along[i] / along.back() : 0;
            moved.push_back(line[i] + start * (1 - t) + end * t);
        }
        out.push_back(moved);
    }
    return out;
}

Measure MeasureLevel(int level, int runs) {
    Measure m;
    LevelData data;
    std::string err;
    auto hint = LevelVerifier::HintStrokes(level);
    if (hint.empty() || !LevelFormat::Load(level, data, err)) return m;
    m.strokes = (int)hint.size();
    m.ink = LevelVerifier::InkOf(hint);
    m.inkMargin = m.ink > 0 ? data.threeStarLength / m.ink : 0;
    int water = 0, cups = 0;
    for (auto& o : data.objects) {
        water += o.kind == LevelObjectKind::Pump ? o.amountOfWater : 0;
        cups += o.kind == LevelObjectKind::Cup;
    }
    m.waterMargin = cups > 0 ? (float)water / (float)(cups * Cup::kFullCount) : 0;
    LevelVerifier::RunOptions plain;
    LevelVerifier::Result r = LevelVerifier::Play(level, hint, plain);
    m.won = r.won;
    m.seconds = r.seconds;
    if (!m.won) return m;
    // From the smallest miss up, the largest at which at least half of the plays still win; the first miss at
    // which fewer do ends the search (a larger one only loses more).
    const int needed = (runs + 1) / 2;
    for (size_t step = 0; step < std::size(kMisses); ++step) {
        int wins = 0;
        for (int k = 1; k <= runs && wins < needed && wins + (runs - k + 1) >= needed; ++k) {
            std::mt19937 rng((unsigned)level * 1000003u + (unsigned)step * 7919u + (unsigned)k);
            // Played to the win or the loss like the hint itself: a level whose water trickles in slowly wins
            // after pauses that a stall cut-off would count as a loss.
            LevelVerifier::RunOptions ro;
            ro.seed = (unsigned)k;
            wins += LevelVerifier::Play(level, Missed(hint, kMisses[step], rng), ro).won;
        }
        if (wins < needed) break;
        m.tolerance = kMisses[step];
    }
    return m;
}

int Main(const ToolOptions& o) {
    const int runs = o.runs > 0 ? o.runs : kRuns;
    auto one = [&](int level) {
        LevelData data;
        std::string err;
        if (!LevelFormat::Load(level, data, err)) {
            std::printf("level %d: the level did not build\n", level);
            return 1;
        }
        Measure m = MeasureLevel(level, runs);
        if (!m.won) {
            std::printf("level %d: the hint does not win (%s)\n", level, data.name.c_str());
            return 1;
        }
        std::printf("level %d: score %.2f miss %.2f strokes %d ink %.2f starInk %.2f water %.2f seconds %.1f (%s)\n",
                    level, Score(m), m.tolerance, m.strokes, m.ink, m.inkMargin, m.waterMargin, m.seconds,
                    data.name.c_str());
        return 0;
    };
    // The curve: each level's measure, then the means of each chapter of ten.
    auto table = [](const std::vector<std::string>& lines) {
        struct Sum {
            float score = 0, miss = 0, strokes = 0, water = 0, seconds = 0;
            int levels = 0;
        };
        std::map<int, Sum> sum;
        std::printf("\n%-6s %-8s %6s %5s %7s %6s %7s %6s %7s  %s\n", "level", "chapter", "score", "miss", "strokes",
                    "ink", "starInk", "water", "seconds", "name");
        for (auto& l : lines) {
            int level = (int)AuthoringTools::FieldAfter(l, "level");
            float score = AuthoringTools::FieldAfter(l, "score");
            if (level < 1 || score < 0) continue;
            float miss = AuthoringTools::FieldAfter(l, "miss", 0);
            int strokes = (int)AuthoringTools::FieldAfter(l, "strokes", 0);
            float water = AuthoringTools::FieldAfter(l, "water", 0);
            float seconds = AuthoringTools::FieldAfter(l, "seconds", 0);
            int chapter = (level - 1) / kChapterSize + 1;
            std::printf("%-6d %-8d %6.2f %5.2f %7d %6.2f %7.2f %6.2f %7.1f  %s\n", level, chapter, score, miss, strokes,
                        AuthoringTools::FieldAfter(l, "ink", 0), AuthoringTools::FieldAfter(l, "starInk", 0), water,
                        seconds, NameOf(l).c_str());
            Sum& c = sum[chapter];
            c.score += score;
            c.miss += miss;
            c.strokes += (float)strokes;
            c.water += water;
            c.seconds += seconds;
            ++c.levels;
        }
        std::printf("\n%-8s %-8s %6s %5s %7s %6s %7s  %s\n", "chapter", "levels", "score", "miss", "strokes", "water",
                    "seconds", "(means)");
        for (auto& [chapter, c] : sum) {
            float n = (float)c.levels;
            std::printf("%-8d %3d-%-4d %6.2f %5.2f %7.1f %6.2f %7.1f\n", chapter, (chapter - 1) * kChapterSize + 1,
                        chapter * kChapterSize, c.score / n, c.miss / n, c.strokes / n, c.water / n, c.seconds / n);
        }
    };
    return AuthoringTools::ForEachLevel(o, "--difficulty", o.difficulty, "difficulty", one, table);
}
}  // namespace DifficultyCheck
