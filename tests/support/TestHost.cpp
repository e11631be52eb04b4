#include "support/TestHost.h"

#include <unistd.h>

#include <filesystem>

#include "app/Boot.h"
#include "platform/core/Application.h"
#include "platform/input/Input.h"

namespace {
// The process id separates test processes; this counter separates hosts within one process.
int g_counter = 0;
}

TestHost::TestHost() : TestHost(Options{}) {}

TestHost::TestHost(const Options& o) {
    Debug::SetEcho(false);
    Debug::ClearCaptured();
    _dataDir = (std::filesystem::temp_directory_path() /
                ("brimly-test-" + std::to_string(getpid()) + "-" + std::to_string(++g_counter)))
                   .string();
    if (!o.dataDir.empty()) {
        _dataDir = o.dataDir;
        _keepData = true;
    }
    if (o.freshData && !_keepData) std::filesystem::remove_all(_dataDir);
    Boot::Options b;
    b.headless = true;
    b.dataDir = _dataDir;
    b.startScene = o.startScene;
    b.width = o.width;
    b.height = o.height;
    b.seed = o.seed;
    b.debug = o.debug;
    b.prefs = o.prefs;
    b.developmentScenes = true;
    Boot::Init(b);
}

TestHost::~TestHost() {
    Boot::Shutdown();
    std::error_code ec;
    if (!_keepData) std::filesystem::remove_all(_dataDir, ec);
}

void TestHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) Boot::RunFrame();
}
void TestHost::Down(Vector2 p) { Boot::QueueEvent({Boot::Event::Down, p, ""}); }
void TestHost::Move(Vector2 p) { Boot::QueueEvent({Boot::Event::Move, p, ""}); }
void TestHost::Up(Vector2 p) { Boot::QueueEvent({Boot::Event::Up, p, ""}); }
void TestHost::Tap(Vector2 p) {
    Down(p);
    Step();
    Up(p);
    Step();
}
void TestHost::Wheel(Vector2 p, float steps) {
    Move(p);
    Boot::QueueEvent({Boot::Event::Wheel, {0, steps}, ""});
}
void TestHost::Back() { Boot::QueueEvent({Boot::Event::Key, {}, "Escape"}); }
void TestHost::Key(const std::string& name) { Boot::QueueEvent({Boot::Event::Key, {}, name}); }
void TestHost::Type(const std::string& text) { Boot::QueueEvent({Boot::Event::Text, {}, text}); }

Vector2 TestHost::ScreenOf(Vector2 world) { return Boot::ScriptPointOf({world.x, world.y, 0}); }

void TestHost::Stroke(const std::vector<Vector2>& worldPoints) {
    for (size_t i = 0; i < worldPoints.size(); ++i) {
        if (i == 0)
            Down(ScreenOf(worldPoints[i]));
        else
            Move(ScreenOf(worldPoints[i]));
        Step();
    }
    if (worldPoints.empty()) return;
    // The release takes a frame of its own: three points take four frames.
    Up(ScreenOf(worldPoints.back()));
    Step();
}
