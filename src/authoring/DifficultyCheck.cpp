#include "authoring/DifficultyCheck.h"

#include <cstdio>
#include <map>

#include "authoring/AuthoringTools.h"
#include "authoring/LevelProbe.h"
#include "authoring/LevelVerifier.h"
#include "authoring/ShortcutCheck.h"
#include "gameplay/LevelFormat.h"

namespace DifficultyCheck {
namespace {
// Levels are grouped ten to a chapter.
constexpr int kChapterSize = 10;
}  // namespace

float WinShare(int level, int count, unsigned seed) {
    LevelData data;
    std::string err;
    if (!LevelFormat::Load(level, data, err)) return -1;
    std::vector<HintFile::Line> strokes;
    {
        LevelProbe probe(level, seed);
        if (!probe.ok()) return -1;
        strokes = ShortcutCheck::RandomStrokes(probe, ShortcutCheck::LineBudget(data.threeStarLength), count,
                                               seed * 7777u + (unsigned)level, kBentShare);
    }
    if (strokes.empty()) return 0;
    int wins = 0;
    for (auto& s : strokes) {
        LevelVerifier::RunOptions ro;
        ro.seed = seed;
        ro.maxSeconds = 12;
        ro.stallSeconds = 1.5f;
        wins += LevelVerifier::Play(level, {s}, ro).won;
    }
    return (float)wins / (float)strokes.size();
}

int Main(const ToolOptions& o) {
    int count = o.runs > 0 ? o.runs : kStrokes;
    auto one = [&](int level) {
        float share = WinShare(level, count, o.seed);
        if (share < 0) {
            std::printf("level %d: the level did not build\n", level);
            return 1;
        }
        std::printf("level %d: share %.3f of %d random strokes win\n", level, share, count);
        return 0;
    };
    auto chapters = [](const std::vector<std::string>& lines) {
        std::map<int, std::pair<float, int>> sum;
        for (auto& l : lines) {
            int level = (int)AuthoringTools::FieldAfter(l, "level");
            float share = AuthoringTools::FieldAfter(l, "share");
            if (level < 1 || share < 0) continue;
            auto& c = sum[(level - 1) / kChapterSize];
            c.first += share;
            ++c.second;
        }
        std::printf("\n%-8s %-8s %s\n", "chapter", "levels", "mean share of random strokes that win");
        for (auto& [chapter, c] : sum)
            std::printf("%-8d %3d-%-4d %.3f\n", chapter + 1, chapter * kChapterSize + 1, (chapter + 1) * kChapterSize,
                        c.first / c.second);
    };
    return AuthoringTools::ForEachLevel(o, "--difficulty", o.difficulty, "difficulty", one, chapters);
}
}  // namespace DifficultyCheck
