#include "gameplay/LevelLint.h"

#include <algorithm>
#include <cstdio>

#include "gameplay/LevelFormat.h"
#include "gameplay/Pump.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/ConvexDecomposition.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
LintFinding Finding(LintFinding::Kind kind, int object, int other, std::string detail, std::string otherName = {}) {
    return {kind, object, other, std::move(detail), std::move(otherName)};
}

// The level object a collider belongs to: its ancestor among the level's objects.
int OwnerOf(const Collider2D* c, const std::vector<GameObject*>& objects) {
    for (const Transform* t = c->transform(); t; t = t->parent()) {
        auto it = std::find(objects.begin(), objects.end(), t->gameObject());
        if (it != objects.end()) return (int)(it - objects.begin());
    }
    return -1;
}

// Where a cup's mouth ends up once play starts: it falls onto whatever lies under it. With nothing under it, only a
// drawn line can catch it, anywhere down to the view's floor; `supported` says whether anything lies under it.
float MouthAfterFall(GameObject* cup, const std::vector<GameObject*>& objects, bool& supported) {
    supported = true;
    float top = -1e9f, bottom = 1e9f, left = 1e9f, right = -1e9f;
    for (Collider2D* c : cup->GetComponentsInChildren<Collider2D>()) {
        Rect b = c->bounds();
        top = std::max(top, b.y + b.height);
        bottom = std::min(bottom, b.y);
        left = std::min(left, b.x);
        right = std::max(right, b.x + b.width);
    }
    if (top < bottom) return cup->transform()->position().y;
    auto restUnder = [&](float x, float& rest) {
        // A cup standing on its slab reaches a little into it, and a ray that starts inside a shape passes it.
        const Vector2 from{x, bottom - 0.01f};
        Collider2D* in = Physics2D::OverlapPoint(from, ~0, QueryTriggerInteraction::Ignore);
        if (in && OwnerOf(in, objects) >= 0) {
            rest = from.y;
            return true;
        }
        RaycastHit2D hit = Physics2D::Raycast(from, {0, -1}, 40, ~0, QueryTriggerInteraction::Ignore);
        if (!hit || OwnerOf(hit.collider, objects) < 0) return false;
        rest = hit.point.y;
        return true;
    };
    // The mouth comes down onto what lies under the cup's middle; anything under its width at all (the end of a
    // slab, a peg it tips over on) stops it leaving the view.
    float rest = LevelLint::kBottom;
    if (restUnder(cup->transform()->position().x, rest)) return std::min(top, top - (bottom - rest));
    constexpr int kRays = 8;
    float ignored = 0;
    supported = false;
    for (int k = 0; k <= kRays && !supported; ++k) supported = restUnder(left + (right - left) * k / kRays, ignored);
    return std::min(top, top - (bottom - rest));
}
}  // namespace

std::string LintFinding::Words() const {
    switch (kind) {
        case Kind::OutOfView:
            return "reaches outside the view";
        case Kind::Overlap:
            return otherName.empty() ? "overlaps another object" : "overlaps the " + otherName;
        case Kind::TooThin:
            return "too thin to see";
        case Kind::NoPhysics:
            return "its outline crosses itself";
        case Kind::NoCup:
            return "the level needs a cup";
        case Kind::NoWater:
            return "no water can reach this cup";
        case Kind::Falls:
            return "nothing under this cup: it falls unless a line catches it";
    }
    return detail;
}

namespace LevelLint {
std::vector<LintFinding> CheckData(const LevelData& level) {
    std::vector<LintFinding> found;
    int cups = 0;
    for (size_t i = 0; i < level.objects.size(); ++i) {
        const LevelObject& o = level.objects[i];
        char buf[128];
        unsigned fields = LevelObjectKinds::Of(o.kind).fields;
        if ((fields & kSizeField) && (o.size.x < kMinSide || o.size.y < kMinSide)) {
            std::snprintf(buf, sizeof buf, " is %.3g x %.3g, thinner than %.2g", o.size.x, o.size.y, kMinSide);
            found.push_back(Finding(LintFinding::Kind::TooThin, (int)i, -1, buf));
        }
        if ((fields & kRadiusField) && o.radius < kMinSide)
            found.push_back(Finding(LintFinding::Kind::TooThin, (int)i, -1, " has a radius too small to be a peg"));
        if (fields & kPointsField) {
            std::vector<std::vector<Vector2>> pieces;
            std::string why;
            if (!ConvexDecomposition::Decompose(o.points, pieces, why))
                found.push_back(Finding(LintFinding::Kind::NoPhysics, (int)i, -1, " has no physics: " + why));
        }
        cups += o.kind == LevelObjectKind::Cup;
    }
    if (cups == 0) found.push_back(Finding(LintFinding::Kind::NoCup, -1, -1, ": has no cup"));
    return found;
}

std::vector<LintFinding> CheckBuilt(const LevelData& level, const std::vector<GameObject*>& objects) {
    std::vector<LintFinding> found;
    // Water only falls once it has left its pump (a drawn line carries it sideways and down): a cup whose mouth
    // stays above the highest any pump throws its water never gets any. A strong pump pointed up throws it well
    // above its outlet; the droplets also appear up to a tenth above it.
    float highestOutlet = -1e9f;
    for (const LevelObject& o : level.objects)
        if ((LevelObjectKinds::Of(o.kind).fields & kWaterField) && o.amountOfWater > 0)
            highestOutlet = std::max(highestOutlet, o.pos.y + Pump::Rise(o.rotation, o.strength) + Pump::kScatter);
    for (size_t i = 0; i < objects.size() && i < level.objects.size(); ++i) {
        if (level.objects[i].kind != LevelObjectKind::Cup) continue;
        bool supported = true;
        float mouth = MouthAfterFall(objects[i], objects, supported);
        if (!supported) {
            found.push_back(Finding(LintFinding::Kind::Falls, (int)i, -1,
                                    " has nothing under it: it falls out of the view unless a line catches it"));
        } else if (mouth > highestOutlet) {
            char buf[128];
            std::snprintf(buf, sizeof buf, " has its mouth at y %.2f, above all the water of every pump", mouth);
            found.push_back(Finding(LintFinding::Kind::NoWater, (int)i, -1, buf));
        }
    }
    constexpr float slack = kTouchTolerance;  // covers the physics skin around every shape
    std::vector<std::vector<Collider2D*>> colliders(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        GameObject* g = objects[i];
        Vector3 p = g->transform()->position();
        for (Collider2D* c : g->GetComponentsInChildren<Collider2D>())
            if (!c->isTrigger) colliders[i].push_back(c);
        // Objects without a collider (pumps) are placed by their position, and their picture keeps inside the sides
        // of the view (at the top it may reach under the HUD band, where it still shows).
        float x0 = p.x, y0 = p.y, x1 = p.x, y1 = p.y;
        if (auto* s = g->GetComponent<SpriteRenderer>(); s && colliders[i].empty() && s->bounds().size.x > 0) {
            x0 = s->bounds().min().x;
            x1 = s->bounds().max().x;
        }
        for (size_t k = 0; k < colliders[i].size(); ++k) {
            Rect b = colliders[i][k]->bounds();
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
        if (x0 < kLeft - slack || x1 > kRight + slack || y0 < kBottom - slack || y1 > kTop + slack) {
            char buf[128];
            std::snprintf(buf, sizeof buf, " reaches out of the view: x %.2f to %.2f, y %.2f to %.2f", x0, x1, y0, y1);
            found.push_back(Finding(LintFinding::Kind::OutOfView, (int)i, -1, buf));
        }
    }
    ContactFilter2D solid;
    solid.useTriggers = false;
    std::vector<Collider2D*> hits(64);
    for (size_t i = 0; i < objects.size(); ++i) {
        std::vector<bool> reported(objects.size(), false);
        for (Collider2D* c : colliders[i]) {
            int n = c->OverlapCollider(solid, hits.data(), (int)hits.size());
            for (int k = 0; k < n; ++k) {
                int j = OwnerOf(hits[k], objects);
                // A pair is looked at once; an object's own colliders (a cup's walls and floor) never count.
                if (j <= (int)i || reported[j] || hits[k]->isTrigger) continue;
                if (!OverlapDeeperThan(*c, *hits[k], kTouchTolerance)) continue;
                reported[j] = true;
                std::string other =
                    j < (int)level.objects.size() ? LevelObjectKinds::Of(level.objects[j].kind).name : "";
                found.push_back(Finding(LintFinding::Kind::Overlap, (int)i, j,
                                        " overlaps object " + std::to_string(j) + " (" + objects[j]->name + ")",
                                        other));
            }
        }
    }
    return found;
}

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
}  // namespace LevelLint
