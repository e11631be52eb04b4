// Droplets skip the time-of-impact pass: at the highest speed a level gives them none may pass through the
// thinnest wall or a drawn line.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gameplay/LevelFormat.h"
#include "gameplay/Prefabs.h"
#include "gameplay/Pump.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/BlankScene.h"

namespace {
// The highest pump of the levels, the lowest and thinnest of their walls, a drawn line's thickness.
constexpr float kPumpY = 5.2f, kFloorY = -9.05f, kThinnestWall = 0.2f, kLineWidth = 0.1f;
constexpr float kSpan = 4.0f;    // width of each floor
constexpr int kDroplets = 1000;  // half over the wall, half over the line
constexpr int kPerFrame = 20;    // released side by side each frame
constexpr int kFrames = 300;

struct Floor {
    float x, top, bottom;
};

void MakeWall(float x) {
    LevelObject o;
    o.kind = LevelObjectKind::Wall;
    o.pos = {x, kFloorY};
    o.size = {kSpan, kThinnestWall};
    Prefabs::BuildLevelObject(o, nullptr);
}

// A straight stroke as the line drawer leaves it: a quad per segment, held where it was drawn.
void MakeLine(float x) {
    GameObject* line = Instantiate(Prefabs::Line(), Vector3{0, 0, 0}, 0);
    auto* col = line->GetComponent<PolygonCollider2D>();
    const float h = kLineWidth / 2;
    for (float a = x - kSpan / 2; a < x + kSpan / 2 - 1e-3f; a += 0.25f) {
        const float b = a + 0.25f;
        col->AddPath({{a, kFloorY + h}, {a, kFloorY - h}, {b, kFloorY - h}, {b, kFloorY + h}});
    }
}
}  // namespace

TEST(DropletLeakTest, NoDropletPassesThroughTheThinnestWallOrADrawnLineFromTheHighestPump) {
    BlankScene scene;
    const Floor floors[2] = {{-2.5f, kFloorY + kThinnestWall / 2, kFloorY - kThinnestWall / 2},
                             {2.5f, kFloorY + kLineWidth / 2, kFloorY - kLineWidth / 2}};
    MakeWall(floors[0].x);
    MakeLine(floors[1].x);
    Template drop = Prefabs::Droplet();
    std::vector<GameObject*> drops;
    std::vector<float> lastY;
    float impact = 0;  // the fastest a droplet came down near a floor
    int leaked = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int k = 0; k < kPerFrame && (int)drops.size() < kDroplets; ++k) {
            const Floor& f = floors[drops.size() % 2];
            // Across the middle of the floor, clear of its ends, with the pump's push.
            const float x = f.x - 1.2f + 0.24f * (float)(k / 2);
            GameObject* d = Instantiate(drop, Vector3{x, kPumpY + 0.02f * (float)(k % 2), 0}, 0);
            d->GetComponent<Rigidbody2D>()->AddForce({0, -Pump::kPush});
            drops.push_back(d);
            lastY.push_back(kPumpY);
        }
        scene.host.Step();
        for (size_t i = 0; i < drops.size(); ++i) {
            Vector3 p = drops[i]->transform()->position();
            const float speed = drops[i]->GetComponent<Rigidbody2D>()->velocity().magnitude();
            for (const Floor& f : floors) {
                if (std::fabs(p.x - f.x) >= kSpan / 2 - 0.2f) continue;
                if (lastY[i] > f.top && p.y < f.bottom) ++leaked;
                if (p.y < f.top + 0.5f) impact = std::max(impact, speed);
            }
            lastY[i] = p.y;
        }
    }
    EXPECT_EQ(leaked, 0) << "droplets that crossed a floor from above to below it";
    EXPECT_GT(impact, 15.0f) << "droplets met the floors at the speed of the highest fall";
}
