#include "authoring/LevelAuthor.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "authoring/AuthoringPaths.h"
#include "authoring/AuthoringTools.h"
#include "authoring/LevelLinter.h"
#include "authoring/LevelVerifier.h"
#include "authoring/PreviewWriter.h"
#include "authoring/ShortcutCheck.h"
#include "authoring/StrokeMaker.h"
#include "authoring/WorkerPool.h"
#include "gameplay/LevelFormat.h"
#include "gameplay/Solution.h"
#include "platform/physics/Physics2D.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"

namespace fs = std::filesystem;

namespace {
// One candidate and what its worker printed about it. A candidate without a result line keeps
// these defaults and so counts as lost with no water; robust stays -1 when no robustness runs were
// made.
struct Trial {
    HintFile::Line stroke;
    bool won = false;
    float ink = 0;
    int water = 0;
    int stars = 0;
    int robust = -1;
};

std::string ReadText(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::string LevelSourcePath(int level) { return AuthoringPaths::AssetsDir() + "/" + LevelFormat::AssetName(level); }

// The package is what the game plays; a level file edited since the last build would be authored blind.
bool PackageMatchesSource(int level) {
    std::vector<uint8_t> bytes;
    if (!AssetPackage::Read(LevelFormat::AssetName(level), bytes)) return false;
    return ReadText(LevelSourcePath(level)) == std::string(bytes.begin(), bytes.end());
}

// Plays the trials in worker processes, a share of them each; with runs, also their robustness.
void PlayTrials(const ToolOptions& o, std::vector<Trial>& trials, int runs) {
    unsigned jobs = WorkerPool::Jobs();
    // Rounded up so that there are never more tasks than jobs: 100 trials on 16 jobs give (100 +
    // 15) / 16 = 7 each, in 15 tasks.
    size_t per = std::max<size_t>(1, (trials.size() + jobs - 1) / jobs);
    std::vector<std::vector<std::string>> tasks;
    std::vector<std::pair<size_t, size_t>> spans;
    std::vector<std::string> files;
    for (size_t at = 0; at < trials.size(); at += per) {
        size_t end = std::min(trials.size(), at + per);
        std::vector<HintFile::Line> lines;
        for (size_t i = at; i < end; ++i) lines.push_back(trials[i].stroke);
        std::string file = (fs::temp_directory_path() /
                            ("brimly-author-" + std::to_string(getpid()) + "-" + std::to_string(files.size()) + ".txt"))
                               .string();
        FileIO::WriteAllText(file, HintFile::Format(lines));
        files.push_back(file);
        std::vector<std::string> args = {
            "--headless", "--seed", std::to_string(o.seed), "--author-level", std::to_string(o.authorLevel),
            "--strokes",  file};
        if (!o.assets.empty()) args.insert(args.end(), {"--assets", o.assets});
        if (runs > 0) {
            std::ostringstream j;
            j << LevelAuthor::kJitterPixels;
            args.insert(args.end(), {"--runs", std::to_string(runs), "--jitter", j.str()});
        }
        tasks.push_back(args);
        spans.push_back({at, end});
    }
    auto outcomes = WorkerPool::Run(tasks);
    for (size_t t = 0; t < outcomes.size(); ++t) {
        std::istringstream in(outcomes[t].out);
        std::string line;
        while (std::getline(in, line)) {
            int k = (int)AuthoringTools::FieldAfter(line, "candidate");
            // A worker counts from 0, so with a span of 15 to 30 its candidate 4 is trial 19. An
            // index below 0 or past the end of the span is skipped, so a stray line cannot change
            // the trial of another task.
            size_t i = spans[t].first + (size_t)k;
            if (k < 0 || i >= spans[t].second) continue;
            Trial& tr = trials[i];
            tr.won = line.find(": won") != std::string::npos;
            tr.ink = AuthoringTools::FieldAfter(line, "ink", 0);
            tr.water = (int)AuthoringTools::FieldAfter(line, "water", 0);
            tr.stars = (int)AuthoringTools::FieldAfter(line, "stars", 0);
            tr.robust = (int)AuthoringTools::FieldAfter(line, "robust", -1);
        }
    }
    std::error_code ec;
    for (auto& f : files) fs::remove(f, ec);
}

// Worker: plays each candidate of the strokes file once (and its robustness runs when asked).
int PlayCandidates(const ToolOptions& o) {
    std::string text = ReadText(o.strokes);
    int k = -1;
    for (auto& line : HintFile::Parse(text)) {
        // Counted before the empty check: the parent finds its trial by this number, so a skipped
        // entry must still use one up.
        ++k;
        if (line.empty()) continue;
        LevelVerifier::RunOptions ro;
        ro.seed = o.seed;
        ro.maxSeconds = 15;
        ro.stallSeconds = 2;  // the search's single runs; the robustness runs play to the end
        LevelVerifier::Result r = LevelVerifier::Play(o.authorLevel, {line}, ro);
        std::printf("candidate %d: %s ink %.3f water %d stars %d", k, r.won ? "won" : "lost", r.ink, r.water, r.stars);
        if (o.runs > 0 && r.won)
            std::printf(" robust %d", LevelVerifier::RobustWins(o.authorLevel, {line}, o.jitter, o.runs));
        std::printf("\n");
        // Output to a pipe is buffered in blocks; flushing hands each result over even if a later
        // candidate brings the process down.
        std::fflush(stdout);
    }
    return 0;
}

// The checks a level's solution must pass; prints each and returns whether all passed.
bool CheckSolution(int level, const std::vector<HintFile::Line>& hint, unsigned seed, float& ink) {
    // The default limits apply here, not the short ones of PlayCandidates. A failed check does not
    // stop the later ones, so one call reports them all.
    LevelVerifier::RunOptions ro;
    ro.seed = seed;
    LevelVerifier::Result r = LevelVerifier::Play(level, hint, ro);
    ink = r.ink;
    std::printf("%s\n", LevelVerifier::Format(r).c_str());
    bool ok = r.won;
    int wins = LevelVerifier::RobustWins(level, hint, LevelAuthor::kJitterPixels, LevelAuthor::kRobustRuns);
    std::printf("level %d: robust %d/%d (needs %d)\n", level, wins, LevelAuthor::kRobustRuns,
                LevelVerifier::RobustNeeded(LevelAuthor::kRobustRuns));
    ok = ok && wins >= LevelVerifier::RobustNeeded(LevelAuthor::kRobustRuns);
    ShortcutCheck::Outcome straight = ShortcutCheck::Check(level, hint, seed);
    std::printf("level %d: %s\n", level, straight.report.c_str());
    ok = ok && straight.ok;
    if (r.won) {
        float tsl = LevelAuthor::StarLengthFor(r.ink);
        std::printf("level %d: three stars up to ink %.1f (ThreeStarLength %.1f)\n", level, tsl, tsl);
    }
    return ok;
}

// Writes the hint, then the level file, then the preview, and stops at the first failure; what was
// written before it stays.
bool WriteSolution(int level, const std::vector<HintFile::Line>& hint, float ink) {
    std::string hintPath = AuthoringPaths::AssetsDir() + "/hints/" + HintFile::FileName(level);
    if (!FileIO::WriteAllText(hintPath, HintFile::Format(hint))) {
        std::printf("level %d: cannot write %s\n", level, hintPath.c_str());
        return false;
    }
    LevelData data;
    std::string err;
    // Read from the source file and written back whole: only threeStarLength changes in the data,
    // but the text takes the layout of LevelFormat::Write. Once the file differs,
    // PackageMatchesSource turns the level away until the assets are packed again.
    if (!LevelFormat::Parse(ReadText(LevelSourcePath(level)), data, err)) {
        std::printf("level %d: %s does not parse: %s\n", level, LevelSourcePath(level).c_str(), err.c_str());
        return false;
    }
    data.threeStarLength = LevelAuthor::StarLengthFor(ink);
    if (!FileIO::WriteAllText(LevelSourcePath(level), LevelFormat::Write(data))) {
        std::printf("level %d: cannot write %s\n", level, LevelSourcePath(level).c_str());
        return false;
    }
    std::string why;
    if (!PreviewWriter::Capture(level, why)) {
        std::printf("level %d: no preview (%s)\n", level, why.c_str());
        return false;
    }
    std::printf("level %d: wrote %s, ThreeStarLength %.1f in %s, previews/%d.jpg\n", level, hintPath.c_str(),
                data.threeStarLength, LevelSourcePath(level).c_str(), level);
    return true;
}
}  // namespace

namespace LevelAuthor {
float StarLengthFor(float ink) { return Solution::StarLengthFor(ink); }

std::vector<HintFile::Line> StraightCandidates(const LevelProbe& probe, float maxLength, int budget) {
    const float step = 0.6f;
    std::vector<Vector2> free;
    for (float y = LevelProbe::kBottom + 0.3f; y <= LevelProbe::kTop - 0.3f; y += step)
        for (float x = LevelProbe::kLeft + 0.3f; x <= LevelProbe::kRight - 0.3f; x += step)
            if (probe.IsFree({x, y})) free.push_back({x, y});
    // The streams: from each pump to the first thing in the way (straight down, or the arc of a turned or strong
    // pump).
    std::vector<std::vector<Vector2>> streams;
    for (auto& p : probe.pumps()) streams.push_back(probe.Stream(p));
    struct Seg {
        Vector2 a, b;
        float len;
    };
    std::vector<Seg> segs;
    for (size_t i = 0; i < free.size(); ++i)
        for (size_t j = 0; j < free.size(); ++j) {
            if (i == j) continue;
            Vector2 a = free[i], b = free[j];
            float len = Vector2::Distance(a, b);
            if (len < 0.8f || len > maxLength) continue;
            // The water must meet it: it passes close to a stream or to where a stream lands.
            bool meets = false;
            for (const std::vector<Vector2>& stream : streams) {
                Vector2 top = stream.front(), land = stream.back();
                if (stream.size() == 2) {
                    float x0 = std::min(a.x, b.x) - 0.15f, x1 = std::max(a.x, b.x) + 0.15f;
                    if (top.x >= x0 && top.x <= x1 && std::fabs(b.x - a.x) > 1e-3f) {
                        float y = a.y + (b.y - a.y) * std::clamp((top.x - a.x) / (b.x - a.x), 0.0f, 1.0f);
                        meets |= y < top.y - 0.3f && y > land.y - 0.2f;
                    }
                } else {
                    // An arc: the stroke passes close under some point of it, clear of the outlet.
                    for (size_t i = 1; i < stream.size(); ++i)
                        meets |= Vector2::Distance(stream[i], top) > 0.3f &&
                                 StrokeMaker::DistanceToSegment(stream[i], a, b) < 0.15f;
                }
                meets |= StrokeMaker::DistanceToSegment(land, a, b) < 0.5f;
            }
            if (!meets || probe.Blocked(a, b)) continue;
            segs.push_back({a, b, len});
        }
    std::sort(segs.begin(), segs.end(), [](const Seg& x, const Seg& y) { return x.len < y.len; });
    // Spread the budget over the lengths: a few of each tenth of the range, shortest first.
    std::vector<HintFile::Line> out;
    if (segs.empty()) return out;
    std::map<int, int> perBucket;
    int buckets = 24;
    int cap = std::max(1, (budget + buckets - 1) / buckets);
    float lo = segs.front().len, hi = segs.back().len + 1e-3f;
    size_t stride = std::max<size_t>(1, segs.size() / (size_t)(budget * 4));
    for (size_t i = 0; i < segs.size() && (int)out.size() < budget; i += stride) {
        int b = (int)((segs[i].len - lo) / (hi - lo) * buckets);
        if (perBucket[b]++ >= cap) continue;
        out.push_back(StrokeMaker::Straight(segs[i].a, segs[i].b));
    }
    return out;
}

// Uses just the two ends of the stroke and gives nothing for fewer than two points. No collider
// test is made on the bends here.
std::vector<HintFile::Line> BentVariants(const HintFile::Line& straight) {
    std::vector<HintFile::Line> out;
    if (straight.size() < 2) return out;
    Vector2 a{straight.front().x, straight.front().y}, b{straight.back().x, straight.back().y};
    Vector2 d = b - a;
    Vector2 n = Vector2{-d.y, d.x}.normalized();
    Vector2 mid = a + d * 0.5f;
    for (float s : {-0.5f, -0.25f, 0.25f, 0.5f}) out.push_back(StrokeMaker::Bent(a, mid + n * s, b));
    // A lip at the low end: the last piece turns down, to drop the water where the line ends.
    Vector2 low = a.y < b.y ? a : b, high = a.y < b.y ? b : a;
    // For low (0, 0) and high (5, 2) the knee is (1, 0.4) and the lip ends at (0.7, -0.2). The
    // stroke starts at the high end whichever way the straight one ran.
    Vector2 knee = low + (high - low) * 0.2f;
    out.push_back(StrokeMaker::Bent(high, knee, {knee.x + (low.x - knee.x) * 0.3f, knee.y - 0.6f}));
    return out;
}

// Returns 2 when the level is absent or out of step with the package, 1 when a search, check or
// write fails, and 0 otherwise.
int Main(const ToolOptions& o) {
    int level = o.authorLevel;
    if (!o.strokes.empty()) return PlayCandidates(o);
    if (!AuthoringTools::LevelPresent(level)) {
        std::printf("level %d: no level file in the package\n", level);
        return 2;
    }
    if (!PackageMatchesSource(level)) {
        std::printf("level %d: %s differs from the built package; build first (ninja packs the assets)\n", level,
                    LevelSourcePath(level).c_str());
        return 2;
    }
    if (o.authorCheck) {
        // A hint drawn by hand (F5 in an authoring build) is read where it was saved.
        std::string path = AuthoringPaths::AssetsDir() + "/hints/" + HintFile::FileName(level);
        std::vector<HintFile::Line> hint;
        for (auto& l : HintFile::Parse(ReadText(path)))
            if (!l.empty()) hint.push_back(l);
        if (hint.empty()) {
            std::printf("level %d: no hint at %s\n", level, path.c_str());
            return 1;
        }
        float ink = 0;
        bool ok = CheckSolution(level, hint, o.seed, ink);
        std::printf("level %d: the hint %s the checks\n", level, ok ? "passes" : "fails");
        if (ok && o.authorWrite && !WriteSolution(level, hint, ink)) return 1;
        return ok ? 0 : 1;
    }

    // The search: straight strokes first, shortest first; then bends of those that brought the most water.
    auto existing = LevelVerifier::HintStrokes(level);
    // A much longer stroke could not replace the existing hint, so the search stops half a unit
    // above its ink: a hint of 3.2 limits it to 3.7.
    float maxLength = existing.empty() ? 8.0f : std::min(8.0f, LevelVerifier::InkOf(existing) + 0.5f);
    std::vector<Trial> straight;
    {
        // The probe lives in this block alone, so its scene is shut down and its data folder
        // removed before the workers start.
        LevelProbe probe(level, o.seed);
        if (!probe.ok()) {
            std::printf("level %d: the play scene did not build the level\n", level);
            return 1;
        }
        for (auto& s : StraightCandidates(probe, maxLength, kStraightBudget)) straight.push_back({s});
    }
    std::printf("level %d: trying %zu straight strokes up to %.1f long on %u workers\n", level, straight.size(),
                maxLength, WorkerPool::Jobs());
    std::fflush(stdout);
    PlayTrials(o, straight, 0);
    std::vector<Trial> all = straight;
    std::vector<Trial> byWater = straight;
    // Losers come before winners; among them more water goes first, and the shorter stroke on
    // equal water.
    std::sort(byWater.begin(), byWater.end(), [](const Trial& x, const Trial& y) {
        return x.won != y.won       ? !x.won
               : x.water != y.water ? x.water > y.water
                                    : StrokeMaker::Length(x.stroke) < StrokeMaker::Length(y.stroke);
    });
    std::vector<Trial> bent;
    for (auto& t : byWater) {
        if ((int)bent.size() >= kBentBudget) break;
        // Water only falls along the losers, so no later loser has any either.
        if (t.water == 0) break;
        for (auto& b : BentVariants(t.stroke)) bent.push_back({b});
    }
    if (!bent.empty()) {
        std::printf("level %d: trying %zu bent strokes\n", level, bent.size());
        std::fflush(stdout);
        PlayTrials(o, bent, 0);
        all.insert(all.end(), bent.begin(), bent.end());
    }
    std::vector<Trial> winners;
    for (auto& t : all)
        if (t.won) winners.push_back(t);
    std::sort(winners.begin(), winners.end(), [](const Trial& x, const Trial& y) { return x.ink < y.ink; });
    std::printf("level %d: %zu strokes won once\n", level, winners.size());
    // Robustness of the shortest winners, a core's worth at a time, until one holds.
    const Trial* best = nullptr;
    // One batch holds as many winners as there are jobs, so PlayTrials gives each worker a single
    // stroke. The next batch is played only if this one has no robust winner.
    for (size_t at = 0; at < winners.size() && !best; at += WorkerPool::Jobs()) {
        std::vector<Trial> batch(winners.begin() + at,
                                 winners.begin() + std::min(winners.size(), at + WorkerPool::Jobs()));
        PlayTrials(o, batch, kRobustRuns);
        for (size_t i = 0; i < batch.size(); ++i) winners[at + i].robust = batch[i].robust;
        // Winners are in order of ink, so the first to reach the limit is the shortest robust one.
        for (size_t i = at; i < at + batch.size(); ++i)
            if (winners[i].robust >= LevelVerifier::RobustNeeded(kRobustRuns)) {
                best = &winners[i];
                break;
            }
    }
    if (!best) {
        std::printf("level %d: no robust solution found; draw one by hand (--record, F5) and run --check\n", level);
        return 1;
    }
    const HintFile::Line& s = best->stroke;
    std::printf("level %d: best stroke %.2f %.2f to %.2f %.2f (%zu points) ink %.2f robust %d/%d\n", level, s.front().x,
                s.front().y, s.back().x, s.back().y, s.size(), best->ink, best->robust, kRobustRuns);
    // An equal ink also leaves the packaged hint in place, and nothing is written then even with
    // --write.
    if (!existing.empty() && LevelVerifier::InkOf(existing) <= best->ink) {
        std::printf("level %d: the packaged hint is no longer (ink %.2f); it stays\n", level,
                    LevelVerifier::InkOf(existing));
        return 0;
    }
    if (o.authorWrite && !WriteSolution(level, {s}, best->ink)) return 1;
    return 0;
}
}  // namespace LevelAuthor
