/*
 * Gathers the faults of a level as lines of text in three stages: the parsed data, the built scene
 * held still, and a played hint. Lint passes one problems list through the stages; LintStatic also
 * returns the cup positions, which the hint run matches by index with the cups of the running
 * game. A file that does not load ends the work at once, and a level without a hint ends it before
 * the run. Main has this done for each level of a range.
 */
#include "authoring/LevelLinter.h"

#include <algorithm>
#include <cstdio>

#include "authoring/AuthoringTools.h"
#include "authoring/LevelProbe.h"
#include "authoring/LevelVerifier.h"
#include "gameplay/Cup.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelFormat.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/ConvexDecomposition.h"

namespace {
// The line is cut at 159 characters when an object has a very long name.
std::string Where(int level, size_t index, const GameObject* g) {
    Vector3 p = g->transform()->position();
    char buf[160];
    std::snprintf(buf, sizeof buf, "level %d: object %zu (%s at %.2f, %.2f)", level, index, g->name.c_str(), p.x, p.y);
    return buf;
}

// The level object a collider belongs to: its ancestor among the level's objects.
int OwnerOf(const Collider2D* c, const std::vector<GameObject*>& objects) {
    for (const Transform* t = c->transform(); t; t = t->parent()) {
        auto it = std::find(objects.begin(), objects.end(), t->gameObject());
        if (it != objects.end()) return (int)(it - objects.begin());
    }
    // Colliders outside the level's objects give -1, which LintStatic drops with its j <= i test.
    return -1;
}

// Adds to problems and cups instead of returning them. When the scene is not built cups stays
// empty, and the hint run in Lint then has no cup to report.
void LintStatic(int level, std::vector<std::string>& problems, std::vector<Vector2>& cups) {
    LevelProbe probe(level);
    if (!probe.ok()) {
        problems.push_back("level " + std::to_string(level) + ": the play scene did not build the level");
        return;
    }
    const auto& objects = probe.objects();
    constexpr float slack = LevelLinter::kTouchTolerance;  // covers the physics skin around every shape
    std::vector<std::vector<Collider2D*>> colliders(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        GameObject* g = objects[i];
        Vector3 p = g->transform()->position();
        if (g->GetComponent<Cup>()) cups.push_back({p.x, p.y});
        for (Collider2D* c : g->GetComponentsInChildren<Collider2D>())
            if (!c->isTrigger) colliders[i].push_back(c);
        // Objects without a collider (pumps) are placed by their position.
        float x0 = p.x, y0 = p.y, x1 = p.x, y1 = p.y;
        for (size_t k = 0; k < colliders[i].size(); ++k) {
            Rect b = colliders[i][k]->bounds();
            // The first collider replaces the starting box: the object's position may lie outside
            // its shape and would otherwise stretch the box.
            if (k == 0) {
                x0 = b.x;
                y0 = b.y;
                x1 = b.x + b.width;
                y1 = b.y + b.height;
            }
            x0 = std::min(x0, b.x);
            y0 = std::min(y0, b.y);
            x1 = std::max(x1, b.x + b.width);
            y1 = std::max(y1, b.y + b.height);
        }
        // Bounds 0.01 past an edge pass; 0.03 past it are reported.
        if (x0 < LevelProbe::kLeft - slack || x1 > LevelProbe::kRight + slack || y0 < LevelProbe::kBottom - slack ||
            y1 > LevelProbe::kTop + slack) {
            char buf[160];
            std::snprintf(buf, sizeof buf, " reaches out of the view: x %.2f to %.2f, y %.2f to %.2f", x0, x1, y0, y1);
            problems.push_back(Where(level, i, g) + buf);
        }
    }
    ContactFilter2D solid;
    solid.useTriggers = false;
    std::vector<Collider2D*> hits(64);
    for (size_t i = 0; i < objects.size(); ++i) {
        // Several colliders of object i can meet the same neighbour; this keeps that to one line
        // per pair.
        std::vector<bool> reported(objects.size(), false);
        for (Collider2D* c : colliders[i]) {
            int n = c->OverlapCollider(solid, hits.data(), (int)hits.size());
            for (int k = 0; k < n; ++k) {
                int j = OwnerOf(hits[k], objects);
                // A pair is looked at once; an object's own colliders (a cup's walls and floor) never count.
                if (j <= (int)i || reported[j] || hits[k]->isTrigger) continue;
                // OverlapCollider can also return shapes that only touch, such as a cup on its
                // slab, so the depth decides.
                if (!LevelLinter::OverlapDeeperThan(*c, *hits[k], LevelLinter::kTouchTolerance)) continue;
                reported[j] = true;
                problems.push_back(Where(level, i, objects[i]) + " overlaps object " + std::to_string(j) + " (" +
                                   objects[j]->name + ")");
            }
        }
    }
}
}  // namespace

namespace LevelLinter {
std::vector<std::string> LintData(const LevelData& level) {
    std::vector<std::string> problems;
    auto where = [&](size_t i, const LevelObject& o) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "level %d: object %zu (%s at %.2f, %.2f)", level.number, i,
                      LevelObjectKinds::Of(o.kind).name, o.pos.x, o.pos.y);
        return std::string(buf);
    };
    int cups = 0;
    for (size_t i = 0; i < level.objects.size(); ++i) {
        const LevelObject& o = level.objects[i];
        cups += o.kind == LevelObjectKind::Cup;
        bool boxed = LevelObjectKinds::Of(o.kind).fields & kSizeField;
        // One thin side is enough: 3 x 0.04 is reported, 3 x 0.05 is not.
        if (boxed && (o.size.x < kMinSide || o.size.y < kMinSide)) {
            char buf[96];
            std::snprintf(buf, sizeof buf, " is %.3g x %.3g, thinner than %.2g", o.size.x, o.size.y, kMinSide);
            problems.push_back(where(i, o) + buf);
        }
        if (o.kind == LevelObjectKind::Peg && o.radius < kMinSide)
            problems.push_back(where(i, o) + " has a radius too small to be a peg");
        if (o.kind == LevelObjectKind::Polygon) {
            std::vector<std::vector<Vector2>> pieces;
            std::string why;
            // Run for its verdict alone; the pieces are thrown away.
            if (!ConvexDecomposition::Decompose(o.points, pieces, why))
                problems.push_back(where(i, o) + " has no physics: " + why);
        }
    }
    if (cups == 0) problems.push_back("level " + std::to_string(level.number) + ": has no cup");
    return problems;
}

// Samples the shared part of the two bounds. At tolerance 0.02 the arm is 0.01 and the grid 0.005:
// a strip 0.015 high leaves the loop no row, while one 0.03 high gets rows from 0.01 to 0.02 above
// its lower edge. Bounds that do not meet leave nothing to sample either, so the answer is false.
// The tolerance must be above zero, or the grid would not advance.
bool OverlapDeeperThan(const Collider2D& a, const Collider2D& b, float tolerance) {
    Rect ra = a.bounds(), rb = b.bounds();
    float x0 = std::max(ra.x, rb.x), x1 = std::min(ra.x + ra.width, rb.x + rb.width);
    float y0 = std::max(ra.y, rb.y), y1 = std::min(ra.y + ra.height, rb.y + rb.height);
    // A point counts when a small cross around it lies in both shapes: a contact strip thinner than the
    // tolerance holds none. The grid is fine enough that a strip a little wider always holds one.
    const float arm = tolerance / 2, grid = tolerance / 4;
    auto inBoth = [&](Vector2 p) { return a.OverlapPoint(p) && b.OverlapPoint(p); };
    for (float y = y0 + arm; y <= y1 - arm; y += grid)
        for (float x = x0 + arm; x <= x1 - arm; x += grid)
            if (inBoth({x, y}) && inBoth({x - arm, y}) && inBoth({x + arm, y}) && inBoth({x, y - arm}) &&
                inBoth({x, y + arm}))
                return true;
    return false;
}

std::vector<std::string> Lint(int level) {
    std::vector<std::string> problems;
    LevelData data;
    std::string err;
    if (!LevelFormat::Load(level, data, err)) {
        problems.push_back("level " + std::to_string(level) + ": " + err);
        return problems;
    }
    problems = LintData(data);
    std::vector<Vector2> cups;
    LintStatic(level, problems, cups);
    auto hint = LevelVerifier::HintStrokes(level);
    if (hint.empty()) {
        problems.push_back("level " + std::to_string(level) + ": no hint file");
        return problems;
    }
    // The reference run: the hint drawn as it is; every cup must catch some water in it.
    std::vector<bool> watered(cups.size(), false);
    LevelVerifier::RunOptions ro;
    // Called while the run plays. A cup stays marked once it has held water, even if it is empty
    // again later. The index stands for the same cup as in cups, so both lists must come in the
    // same order; the loop stops at the shorter one.
    ro.onFrame = [&] {
        if (!GameManager::HasInstance()) return;
        auto list = GameManager::Instance()->GetComponentsInChildren<Cup>();
        for (size_t i = 0; i < list.size() && i < watered.size(); ++i)
            watered[i] = watered[i] || list[i]->lastCount() > 0;
    };
    // The result is not used: a hint that loses is no problem here as long as each cup got water.
    LevelVerifier::Play(level, hint, ro);
    for (size_t i = 0; i < cups.size(); ++i)
        if (!watered[i]) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "level %d: cup %zu at (%.2f, %.2f) gets no water in the hint run", level, i,
                          cups[i].x, cups[i].y);
            problems.push_back(buf);
        }
    return problems;
}

int Main(const ToolOptions& o) {
    // Gives the exit code for one level, 1 when it has a problem.
    auto one = [](int level) {
        auto problems = Lint(level);
        if (problems.empty()) std::printf("level %d: clean\n", level);
        for (auto& p : problems) std::printf("%s\n", p.c_str());
        return problems.empty() ? 0 : 1;
    };
    return AuthoringTools::ForEachLevel(o, "--lint-levels", o.lintLevels, "lint", one);
}
}  // namespace LevelLinter
