#include "authoring/ShortcutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "authoring/AuthoringTools.h"
#include "authoring/LevelVerifier.h"
#include "authoring/StrokeMaker.h"
#include "platform/physics/Physics2D.h"

namespace {
struct Scored {
    Vector2 a, b;
    float score;
};

// Where the stream of a pump first lands: straight down from its outlet to the first thing below.
Vector2 Landing(Vector2 pump) {
    RaycastHit2D hit = Physics2D::Raycast({pump.x, pump.y - 0.1f}, {0, -1}, 30);
    return hit ? hit.point : Vector2{pump.x, LevelProbe::kBottom};
}
}  // namespace

namespace ShortcutCheck {
std::vector<HintFile::Line> Candidates(const LevelProbe& probe, float maxLength, int count) {
    std::vector<Vector2> starts;
    std::vector<std::pair<Vector2, Vector2>> falls;  // (outlet, landing)
    for (auto& p : probe.pumps()) {
        Vector2 land = Landing(p.pos);
        falls.push_back({p.pos, land});
        for (int k = 1; k <= 4; ++k) starts.push_back({p.pos.x, p.pos.y + (land.y - p.pos.y) * k / 5.0f});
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
                for (auto& [out, land] : falls) {
                    float x0 = std::min(s.x, e.x), x1 = std::max(s.x, e.x);
                    if (out.x < x0 || out.x > x1 || x1 - x0 < 1e-4f) continue;
                    float y = s.y + (e.y - s.y) * (out.x - s.x) / (e.x - s.x);
                    crosses |= y <= out.y && y >= land.y - 0.1f;
                }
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

bool NoShortcut(int level, const std::vector<HintFile::Line>& hint, unsigned seed, std::string& report) {
    char buf[240];
    float limit = 0.5f * LevelVerifier::InkOf(hint);
    std::vector<HintFile::Line> strokes;
    {
        LevelProbe probe(level, seed);
        if (!probe.ok()) {
            report = "the play scene did not build the level";
            return false;
        }
        // Just under the limit, so that a made stroke's ink stays below it.
        strokes = Candidates(probe, limit - 0.05f, kCandidates);
    }
    for (auto& s : strokes) {
        LevelVerifier::RunOptions ro;
        ro.seed = seed;
        ro.maxSeconds = 10;
        ro.stallSeconds = 1.5f;  // a shortcut that wins fills its cups while the water still flows
        LevelVerifier::Result r = LevelVerifier::Play(level, {s}, ro);
        if (r.won && r.ink < limit) {
            std::snprintf(buf, sizeof buf, "shortcut: the stroke %.2f %.2f to %.2f %.2f wins with ink %.2f (half the hint's ink is %.2f)",
                          s.front().x, s.front().y, s.back().x, s.back().y, r.ink, limit);
            report = buf;
            return false;
        }
    }
    std::snprintf(buf, sizeof buf, "no shortcut among %zu strokes shorter than %.2f", strokes.size(), limit);
    report = buf;
    return true;
}

int Main(const ToolOptions& o) {
    auto one = [&](int level) {
        auto hint = LevelVerifier::HintStrokes(level);
        if (hint.empty()) {
            std::printf("level %d: no hint file\n", level);
            return 1;
        }
        if (level <= kFreeLevels) {
            std::printf("level %d: no shortcut check below level %d\n", level, kFreeLevels + 1);
            return 0;
        }
        std::string report;
        bool ok = NoShortcut(level, hint, o.seed, report);
        std::printf("level %d: %s\n", level, report.c_str());
        return ok ? 0 : 1;
    };
    return AuthoringTools::ForEachLevel(o, "--check-shortcuts", o.checkShortcuts, "shortcuts", one);
}
}  // namespace ShortcutCheck
