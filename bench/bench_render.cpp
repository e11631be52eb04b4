// Drawing costs: the water pass at full resolution, and a whole headless frame of a sandbox-sized world.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/image/Image.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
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

// A settled pool: rows of droplets two radii apart, 30 across, filling upwards from the bottom of a cup.
void MakePool(int count) {
    auto water = std::make_shared<Material>(Material{"water", {0.2f, 0.55f, 0.95f, 1}});
    const int liquid = LayerMask::NameToLayer("Liquid");
    Random::InitState(7);
    for (int k = 0; k < count; ++k) {
        auto* go = GameObject::Create("drop");
        go->layer = liquid;
        go->transform()->SetPosition({-3 + (k % 30) * 0.2f + Random::Range(-0.03f, 0.03f), -8 + (k / 30) * 0.18f});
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

void BM_WaterFieldAndUpload(benchmark::State& state) {
    Scope scope(1080, 1920);
    Camera* cam = MakeCamera();
    MakePool((int)state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(WaterRenderer::BuildFields(*cam));
    state.counters["droplets"] = WaterRenderer::dropletCount();
}
BENCHMARK(BM_WaterFieldAndUpload)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_WaterFullDraw(benchmark::State& state) {
    Scope scope(1080, 1920);
    Camera* cam = MakeCamera();
    MakePool((int)state.range(0));
    Image sink;
    for (auto _ : state) {
        WaterRenderer::Draw(*cam);
        // Reading one pixel back makes the software renderer finish the copy inside the timing.
        RenderSystem::ReadPixels(0, 0, 1, 1, sink);
    }
}
BENCHMARK(BM_WaterFullDraw)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_HeadlessSandboxFrame(benchmark::State& state) {
    Scope scope(540, 960);
    MakeCamera();
    Image bgImage(108, 192, {0.9f, 0.88f, 0.8f});
    auto* bg = GameObject::Create("background");
    bg->transform()->SetLocalScale({10, 10, 1});
    bg->AddComponent<SpriteRenderer>()->sprite = Sprite::FromImage(bgImage, {0.5f, 0.5f});
    bg->GetComponent<SpriteRenderer>()->sortingOrder = -10;
    Image boxImage(100, 60, {0.9f, 0.4f, 0.2f});
    auto box = Sprite::FromImage(boxImage, {0.5f, 0.5f});
    for (int i = 0; i < 10; ++i) {
        auto* go = GameObject::Create("box");
        go->transform()->SetPosition({-4 + (i % 5) * 2.0f, 3 + (i / 5) * 2.0f});
        go->transform()->SetRotation(i * 13.0f);
        go->AddComponent<SpriteRenderer>()->sprite = box;
    }
    for (int l = 0; l < 5; ++l) {
        auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
        line->SetWidth(0.2f);
        for (int i = 0; i <= 30; ++i) line->AddPosition({-4.5f + 0.3f * i, -2.0f + l * 1.2f + 0.5f * std::sin(i * 0.4f)});
    }
    MakePool(500);
    for (auto _ : state) {
        Engine::RequestDraw();
        Engine::RunFrame(1.0f / 60);
    }
}
BENCHMARK(BM_HeadlessSandboxFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
