#include "gameplay/CupGauge.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gameplay/Cup.h"
#include "platform/render/LineRenderer.h"

float CupGauge::Value(int droplets) { return std::clamp((float)droplets / (float)Cup::kFullCount, 0.0f, 1.0f); }

void CupGauge::LateUpdate() {
    Cup* c = cup.get();
    if (!c) return;
    // A full cup has reported itself; water splashing out after that does not empty its ring.
    Show(c->face() == 2 ? 1.0f : Value(c->lastCount()));
}

void CupGauge::Show(float v) {
    if (v == _value) return;
    _value = v;
    LineRenderer* arc = fill.get();
    if (!arc) return;
    const int points = (int)std::lround(v * kRingPoints);
    if (points == 0) {
        arc->SetEnabled(false);
        return;
    }
    std::vector<Vector3> pts;
    for (int i = 0; i <= points; ++i) {
        float a = 3.14159265f / 2 - 2 * 3.14159265f * v * (float)i / (float)points;  // from the top, clockwise
        pts.push_back({kRadius * std::cos(a), kRadius * std::sin(a), 0});
    }
    arc->SetPositions(pts);
    arc->SetColor(v >= 1 ? kFull : kFilling);
    arc->SetEnabled(true);
}
