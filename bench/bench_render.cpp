// The water pass: 1000 droplets in one pool, in three pools at the view's far corners (the spread a level gives
// them), and scattered evenly over the whole view (a worst case no level reaches: the water covers most of the
// screen), at 540 × 960 in software; the field building alone and the whole pass (built, uploaded and drawn).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BenchStats.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/image/Image.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/WaterDroplet.h"
#include "platform/render/WaterRenderer.h"

namespace {
Camera* MakeCamera() {
    auto* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;
    return cam;
}

enum class Layout { Pool, ThreeCups, Scattered };

// Droplets two radii apart in rows of 30, filling upwards from a cup's bottom at (x, y).
Vector2 InPool(int k, float x, float y) {
    return {x + (k % 30) * 0.2f + Random::Range(-0.03f, 0.03f), y + (k / 30) * 0.18f};
}

void MakeWater(int count, Layout layout) {
    auto water = std::make_shared<Material>(Material{"water", {0.2f, 0.55f, 0.95f, 1}});
    const int liquid = LayerMask::NameToLayer("Liquid");
    Random::InitState(7);
    // Three cups at the view's far corners and its top, as a level spreads them.
    const Vector2 cups[3] = {{-5.2f, -9.4f}, {2.2f, -9.4f}, {-1.5f, 4.0f}};
    for (int k = 0; k < count; ++k) {
        Vector2 at;
        switch (layout) {
            case Layout::Pool:
                at = InPool(k, -3, -8);
                break;
            case Layout::ThreeCups:
                at = InPool(k / 3, cups[k % 3].x, cups[k % 3].y);
                break;
            case Layout::Scattered:
                at = {Random::Range(-5.4f, 5.4f), Random::Range(-9.6f, 9.6f)};
                break;
        }
        auto* go = GameObject::Create("drop");
        go->layer = liquid;
        go->transform()->SetPosition({at.x, at.y});
        go->AddComponent<WaterDroplet>()->material = water;
    }
}

struct Scope {
    Scope(int w, int h) {
        Debug::SetEcho(false);
        Engine::Reset();
        RenderSystem::Init(true, w, h, "bench");
    }
    ~Scope() {
        Engine::Reset();
        RenderSystem::Shutdown();
    }
};

void BM_WaterFields(benchmark::State& state) {
    Scope scope(540, 960);
    Camera* cam = MakeCamera();
    MakeWater((int)state.range(0), (Layout)state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(WaterRenderer::BuildFields(*cam));
    state.counters["droplets"] = WaterRenderer::dropletCount();
}
BENCHMARK(BM_WaterFields)->ArgsProduct({{1000}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

void BM_WaterPass(benchmark::State& state) {
    Scope scope(540, 960);
    Camera* cam = MakeCamera();
    const int count = (int)state.range(0);
    MakeWater(count, (Layout)state.range(1));
    Image sink;
    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = BenchStats::Clock::now();
        WaterRenderer::Draw(*cam);
        // Reading one pixel back makes the software renderer finish the copy inside the timing.
        RenderSystem::ReadPixels(0, 0, 1, 1, sink);
        ms.push_back(BenchStats::MillisSince(t0));
    }
    if (const char* dir = std::getenv("BENCH_SHOTS")) {
        // The timed frames blend over one another; the picture kept is one frame over a cleared screen.
        SDL_Renderer* r = RenderSystem::renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        WaterRenderer::Draw(*cam);
        RenderSystem::SaveScreenshotPNG(std::string(dir) + "/water-" + std::to_string(state.range(1)) + ".png");
    }
    state.counters["ms_per_1000"] = BenchStats::Quantile(ms, 0.5) * 1000.0 / count;
}
BENCHMARK(BM_WaterPass)->ArgsProduct({{1000}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);
}  // namespace
