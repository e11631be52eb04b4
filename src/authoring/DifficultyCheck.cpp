/*
 * Rates a level by how often one random stroke wins it. WinShare draws the strokes with a probe of
 * the level, then plays each alone through the verifier. Main prints the share beside the hint's
 * stroke count and ink, one line per level. For a range, those lines are parsed back into a table
 * and averaged by chapter, so their wording is also a data format.
 */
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

// The level's name as a result line ends with it, in brackets.
std::string NameOf(const std::string& line) {
    // The length drops the two opening characters and the closing bracket: "x (ab)" has size 6 and
    // open 1, giving 2 characters from position 3. A line without a name gives "".
    auto open = line.find(" (");
    if (open == std::string::npos || line.back() != ')') return "";
    return line.substr(open + 2, line.size() - open - 3);
}
}  // namespace

// Returns -1 when the level can't be loaded or built, and 0 when no strokes were drawn, which also
// avoids dividing by zero.
float WinShare(int level, int count, unsigned seed) {
    LevelData data;
    std::string err;
    if (!LevelFormat::Load(level, data, err)) return -1;
    std::vector<HintFile::Line> strokes;
    {
        // The probe lives only in this block, so it is gone before the verifier plays the level.
        LevelProbe probe(level, seed);
        if (!probe.ok()) return -1;
        // The level is mixed into the seed so levels draw differently: seed 1 and level 5 give
        // 7782. The same seed and level repeat the same number.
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
        LevelData data;
        std::string err;
        if (share < 0 || !LevelFormat::Load(level, data, err)) {
            std::printf("level %d: the level did not build\n", level);
            return 1;
        }
        auto hint = LevelVerifier::HintStrokes(level);
        // The table finds its numbers by the words level, share, hint and ink, and the name must
        // stay last in brackets.
        std::printf("level %d: share %.3f of %d random strokes win; hint %d strokes ink %.2f (%s)\n", level, share,
                    count, (int)hint.size(), LevelVerifier::InkOf(hint), data.name.c_str());
        return 0;
    };
    // The curve: each level's hint and share, then the means of each chapter of ten.
    auto table = [](const std::vector<std::string>& lines) {
        struct Sum {
            float share = 0, strokes = 0, ink = 0;
            int levels = 0;
        };
        std::map<int, Sum> sum;
        std::printf("\n%-6s %-8s %7s %6s %6s  %s\n", "level", "chapter", "strokes", "ink", "share", "name");
        for (auto& l : lines) {
            int level = (int)AuthoringTools::FieldAfter(l, "level");
            float share = AuthoringTools::FieldAfter(l, "share");
            // Lines for skipped, missing or unbuilt levels carry no share, so FieldAfter gives -1
            // and they stay out of the means.
            if (level < 1 || share < 0) continue;
            int strokes = (int)AuthoringTools::FieldAfter(l, "hint", 0);
            float ink = AuthoringTools::FieldAfter(l, "ink", 0);
            // Levels 1 to 10 give chapter 1, and 11 gives 2.
            int chapter = (level - 1) / kChapterSize + 1;
            std::printf("%-6d %-8d %7d %6.2f %6.3f  %s\n", level, chapter, strokes, ink, share, NameOf(l).c_str());
            Sum& c = sum[chapter];
            c.share += share;
            c.strokes += (float)strokes;
            c.ink += ink;
            ++c.levels;
        }
        std::printf("\n%-8s %-8s %7s %6s  %s\n", "chapter", "levels", "strokes", "ink",
                    "mean share of random strokes that win");
        // Only chapters with a measured level have an entry, so levels is at least 1 in the
        // divisions. The span shown is the full chapter, even if fewer levels were measured.
        for (auto& [chapter, c] : sum)
            std::printf("%-8d %3d-%-4d %7.1f %6.2f  %.3f\n", chapter, (chapter - 1) * kChapterSize + 1,
                        chapter * kChapterSize, c.strokes / (float)c.levels, c.ink / (float)c.levels,
                        c.share / (float)c.levels);
    };
    return AuthoringTools::ForEachLevel(o, "--difficulty", o.difficulty, "difficulty", one, table);
}
}  // namespace DifficultyCheck
