#include "authoring/ShortcutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "authoring/AuthoringTools.h"
#include "authoring/LevelVerifier.h"
#include "authoring/StrokeMaker.h"
#include "gameplay/LevelFormat.h"
#include "platform/physics/Physics2D.h"

namespace {
// A possible stroke from a to b; the lower its score, the earlier it is picked.
struct Scored {
    Vector2 a, b;
    float score;
};

// A point k/n of the way along a stream's path, by its length.
Vector2 Along(const std::vector<Vector2>& path, int k, int n) {
    float total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += Vector2::Distance(path[i - 1], path[i]);
    float want = total * k / n;
    for (size_t i = 1; i < path.size(); ++i) {
        float len = Vector2::Distance(path[i - 1], path[i]);
        if (want <= len || i + 1 == path.size()) {
            if (path.size() == 2)
                return {path[0].x + (path[1].x - path[0].x) * k / n, path[0].y + (path[1].y - path[0].y) * k / n};
            float t = len > 0 ? std::min(1.0f, want / len) : 0;
            return path[i - 1] + (path[i] - path[i - 1]) * t;
        }
        want -= len;
    }
    return path.back();
}

// Whether the straight stroke s to e crosses the stream's path (a little below where it lands, too).
bool Crosses(Vector2 s, Vector2 e, const std::vector<Vector2>& path) {
    for (size_t i = 1; i < path.size(); ++i) {
        Vector2 a = path[i - 1], b = path[i];
        const bool last = i + 1 == path.size();
        if (a.x == b.x) {
            // Straight down: where the stroke passes the stream's x, between the outlet and the landing.
            float x0 = std::min(s.x, e.x), x1 = std::max(s.x, e.x);
            if (a.x < x0 || a.x > x1 || x1 - x0 < 1e-4f) continue;
            float y = s.y + (e.y - s.y) * (a.x - s.x) / (e.x - s.x);
            if (y <= std::max(a.y, b.y) && y >= std::min(a.y, b.y) - (last ? 0.1f : 0)) return true;
            continue;
        }
        if (last) b = b + (b - a) * (0.1f / std::max(1e-4f, Vector2::Distance(a, b)));
        auto side = [](Vector2 p, Vector2 q, Vector2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        float d1 = side(s, e, a), d2 = side(s, e, b), d3 = side(a, b, s), d4 = side(a, b, e);
        if (((d1 <= 0 && d2 >= 0) || (d1 >= 0 && d2 <= 0)) && ((d3 <= 0 && d4 >= 0) || (d3 >= 0 && d4 <= 0)) &&
            !(d1 == 0 && d2 == 0))
            return true;
    }
    return false;
}
}  // namespace

namespace ShortcutCheck {
std::vector<HintFile::Line> Candidates(const LevelProbe& probe, float maxLength, int count) {
    std::vector<Vector2> starts;
    // Each pump's stream, from its outlet to where it lands (straight down, or the arc of a turned or strong pump).
    std::vector<std::vector<Vector2>> streams;
    for (auto& p : probe.pumps()) {
        streams.push_back(probe.Stream(p));
        Vector2 land = streams.back().back();
        for (int k = 1; k <= 4; ++k) starts.push_back(Along(streams.back(), k, 5));
        for (float dx : {-1.2f, -0.6f, 0.6f, 1.2f}) starts.push_back({land.x + dx, land.y + 0.3f});
    }
    for (Vector2 m : probe.cupMouths())
        for (float dx : {-1.0f, -0.4f, 0.4f, 1.0f})
            for (float dy : {0.4f, 1.2f}) starts.push_back({m.x + dx, m.y + dy});
    std::vector<Scored> pool;
    const int kAngles = 16;
    for (Vector2 s : starts)
        for (int k = 0; k < kAngles; ++k)
            for (float f : {0.55f, 0.95f}) {
                float ang = 2 * 3.14159265f * k / kAngles;
                Vector2 dir{std::cos(ang), std::sin(ang)};
                Vector2 e = s + dir * (maxLength * f);
                if (!probe.IsFree(s) || !probe.IsFree(e) || probe.Blocked(s, s + dir * 0.2f)) continue;
                // Likelier when it crosses a stream, and the lower its end is over a cup.
                bool crosses = false;
                for (const std::vector<Vector2>& stream : streams) crosses |= Crosses(s, e, stream);
                Vector2 low = s.y < e.y ? s : e;
                float near = 1e9f;
                for (Vector2 m : probe.cupMouths())
                    near = std::min(near, std::fabs(low.x - m.x) + 0.3f * std::fabs(low.y - (m.y + 0.3f)));
                pool.push_back({s, e, (crosses ? 0.0f : 3.0f) + near});
            }
    std::sort(pool.begin(), pool.end(), [](const Scored& x, const Scored& y) { return x.score < y.score; });
    std::vector<HintFile::Line> out;
    std::vector<Scored> kept;
    for (auto& c : pool) {
        if ((int)out.size() >= count) break;
        bool alike = false;
        for (auto& k : kept)
            alike |= (Vector2::Distance(k.a, c.a) < 0.35f && Vector2::Distance(k.b, c.b) < 0.35f) ||
                     (Vector2::Distance(k.a, c.b) < 0.35f && Vector2::Distance(k.b, c.a) < 0.35f);
        if (alike) continue;
        kept.push_back(c);
        out.push_back(StrokeMaker::Straight(c.a, c.b));
    }
    return out;
}

std::vector<HintFile::Line> RandomStrokes(const LevelProbe& probe, float maxLength, int count, unsigned seed,
                                          float bentShare) {
    std::mt19937 rng(seed * 2654435761u + 17);
    std::uniform_real_distribution<float> unit(0, 1);
    const float w = LevelProbe::kRight - LevelProbe::kLeft, h = LevelProbe::kTop - LevelProbe::kBottom;
    // Starts fall in the cells of a grid in turn, so that every part of the play area is tried equally.
    const int kCols = 6, kRows = 9;
    auto inside = [](Vector2 p) {
        return p.x > LevelProbe::kLeft + 0.05f && p.x < LevelProbe::kRight - 0.05f &&
               p.y > LevelProbe::kBottom + 0.05f && p.y < LevelProbe::kTop - 0.05f;
    };
    // Walks from s along dir for up to len, stopping short of the edge of the play area.
    auto reach = [&](Vector2 s, Vector2 dir, float len) {
        // A length cut to 0.2 or less may still end outside, but the callers drop legs that short.
        float t = len;
        while (t > 0.2f && !inside(s + dir * t)) t *= 0.9f;
        return s + dir * t;
    };
    std::vector<HintFile::Line> out;
    // The cell follows the number of accepted strokes, so a rejected try draws again in the same
    // cell. The limit of 20 tries for each wanted stroke ends the loop when good starts are rare,
    // and fewer than count strokes may come back.
    for (int i = 0; (int)out.size() < count && i < count * 20; ++i) {
        int cell = (int)out.size() % (kCols * kRows);
        Vector2 s{LevelProbe::kLeft + w * ((cell % kCols) + unit(rng)) / kCols,
                  LevelProbe::kBottom + h * ((cell / kCols) + unit(rng)) / kRows};
        float ang = 2 * 3.14159265f * unit(rng);
        Vector2 dir{std::cos(ang), std::sin(ang)};
        float len = 0.6f + (maxLength - 0.6f) * unit(rng);
        if (!probe.IsFree(s) || probe.Blocked(s, s + dir * 0.2f)) continue;
        // The draw is below 1 and never below 0, so a share of 0 bends none and a share of 1 bends
        // every stroke.
        if (unit(rng) < bentShare) {
            // Bent strokes: the bend somewhere along the way, the second leg turned by up to 150 degrees.
            float part = 0.25f + 0.5f * unit(rng);
            Vector2 bend = reach(s, dir, len * part);
            float turn = (unit(rng) - 0.5f) * 2 * 2.618f;
            Vector2 dir2{dir.x * std::cos(turn) - dir.y * std::sin(turn),
                         dir.x * std::sin(turn) + dir.y * std::cos(turn)};
            // The second leg gets what the first left over, so both together stay within len even
            // when the edge cut the first one short.
            Vector2 e = reach(bend, dir2, len - Vector2::Distance(s, bend));
            if (Vector2::Distance(s, bend) < 0.3f || Vector2::Distance(bend, e) < 0.3f) continue;
            out.push_back(StrokeMaker::Bent(s, bend, e));
        } else {
            Vector2 e = reach(s, dir, len);
            if (Vector2::Distance(s, e) < 0.5f) continue;
            out.push_back(StrokeMaker::Straight(s, e));
        }
    }
    return out;
}

std::vector<HintFile::Line> HintChords(const LevelProbe& probe, const std::vector<HintFile::Line>& hint) {
    std::vector<HintFile::Line> out;
    for (auto& l : hint) {
        if (l.size() < 2) continue;
        Vector2 a{l.front().x, l.front().y}, b{l.back().x, l.back().y};
        Vector2 along = b - a;
        const Vector2 shifts[] = {{0, 0}, {0.3f, 0}, {-0.3f, 0}, {0, 0.3f}, {0, -0.3f}};
        for (Vector2 d : shifts)
            for (float longer : {0.0f, 0.2f}) {
                // Lengthening adds a fifth of the chord at both ends, so a chord of 2 becomes 2.8.
                // Only the start has to be free.
                Vector2 s = a + d - along * longer, e = b + d + along * longer;
                if (probe.IsFree(s) && Vector2::Distance(s, e) > 0.3f) out.push_back(StrokeMaker::Straight(s, e));
            }
    }
    return out;
}

// A three-star length of 4 gives a budget of 13.
float LineBudget(float threeStarLength) { return 3 * threeStarLength + 1; }

Outcome Check(int level, const std::vector<HintFile::Line>& hint, unsigned seed) {
    Outcome out;
    char buf[320];
    LevelData data;
    std::string err;
    if (!LevelFormat::Load(level, data, err)) {
        out.ok = false;
        out.report = "the level file does not load: " + err;
        return out;
    }
    // Half the hint's ink: a hint of 6 makes 3 the least ink a win may use past the free levels.
    float limit = 0.5f * LevelVerifier::InkOf(hint);
    std::vector<HintFile::Line> aimed, area;
    {
        // The probe lives only inside this block, so it is gone before Play boots the game for the
        // first stroke.
        LevelProbe probe(level, seed);
        if (!probe.ok()) {
            out.ok = false;
            out.report = "the play scene did not build the level";
            return out;
        }
        // Just under the limit, so that a made stroke's ink stays below it.
        if (level > kFreeLevels) aimed = Candidates(probe, limit - 0.05f, kCandidates);
        auto chords = HintChords(probe, hint);
        aimed.insert(aimed.end(), chords.begin(), chords.end());
        area =
            RandomStrokes(probe, LineBudget(data.threeStarLength),
                          data.noStraightSolution ? kMarkedAreaStrokes : kAreaStrokes, seed * 1000u + (unsigned)level);
    }
    // The first win ends the loop, so this order decides which stroke is reported: aimed ones,
    // then chords, then area strokes.
    std::vector<HintFile::Line> strokes = aimed;
    strokes.insert(strokes.end(), area.begin(), area.end());
    const char* mark = data.noStraightSolution ? " (marked: no straight solution)" : "";
    for (auto& s : strokes) {
        LevelVerifier::RunOptions ro;
        ro.seed = seed;
        ro.maxSeconds = 12;
        ro.stallSeconds = 1.5f;  // a stroke that wins fills its cups while the water still flows
        LevelVerifier::Result r = LevelVerifier::Play(level, {s}, ro);
        ++out.tried;
        if (!r.won) continue;
        out.straightWins = true;
        // This compares the ink the game measured, not the planned length. With a limit of 3, a
        // win with 2.8 on level 15 fails, while 3.4 passes unless the level is marked.
        bool tooShort = level > kFreeLevels && r.ink < limit;
        out.ok = !tooShort && !data.noStraightSolution;
        // Main's summary searches for these words, so the prefixes, " wins with " and the mark
        // must change together with it.
        std::snprintf(buf, sizeof buf, "%s the stroke %.2f %.2f to %.2f %.2f wins with ink %.2f%s%s",
                      out.ok ? "straight:" : "shortcut:", s.front().x, s.front().y, s.back().x, s.back().y, r.ink,
                      tooShort ? ", under half the hint's ink" : "", mark);
        out.report = buf;
        return out;
    }
    std::snprintf(buf, sizeof buf, "straight: none of %d strokes wins%s", out.tried, mark);
    out.report = buf;
    return out;
}

int Main(const ToolOptions& o) {
    auto one = [&](int level) {
        auto hint = LevelVerifier::HintStrokes(level);
        if (hint.empty()) {
            std::printf("level %d: no hint file\n", level);
            return 1;
        }
        Outcome r = Check(level, hint, o.seed);
        std::printf("level %d: %s\n", level, r.report.c_str());
        return r.ok ? 0 : 1;
    };
    auto summary = [](const std::vector<std::string>& lines) {
        int past = 0, won = 0, marked = 0;
        for (auto& l : lines) {
            int level = (int)AuthoringTools::FieldAfter(l, "level");
            if (level <= kFreeLevels) continue;
            // Lines without a verdict, such as a missing hint file or a level that did not load,
            // stay out of the totals.
            if (l.find(": straight:") == std::string::npos && l.find(": shortcut:") == std::string::npos) continue;
            ++past;
            won += l.find(" wins with ") != std::string::npos;
            marked += l.find("(marked") != std::string::npos;
        }
        std::printf("past level %d: %d of %d levels won by a straight stroke; %d marked as having none\n", kFreeLevels,
                    won, past, marked);
    };
    return AuthoringTools::ForEachLevel(o, "--check-shortcuts", o.checkShortcuts, "shortcuts", one, summary);
}
}  // namespace ShortcutCheck
