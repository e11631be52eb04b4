#include "authoring/LevelVerifier.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "gameplay/GameManager.h"
#include "gameplay/StarSlider.h"
#include "platform/Platform.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/storage/AssetPackage.h"
#include "scenes/SceneTransition.h"

namespace {
std::string TempDataDir(int level, unsigned seed) {
    return (std::filesystem::temp_directory_path() /
            ("brimly-verify-" + std::to_string(getpid()) + "-" + std::to_string(level) + "-" + std::to_string(seed)))
        .string();
}

Vector2 ToScreenTopLeft(Vector3 world) {
    Camera* cam = Camera::main();
    Vector3 s = cam ? cam->WorldToScreenPoint(world) : Vector3{};
    return {s.x, (float)Screen::height() - s.y};
}

bool ParseRange(const std::string& s, int& from, int& to) {
    if (s == "all") { from = 1; to = GameManager::totalLevel; return true; }
    if (std::sscanf(s.c_str(), "%d-%d", &from, &to) == 2) return from >= 1 && to >= from;
    if (std::sscanf(s.c_str(), "%d", &from) == 1) { to = from; return from >= 1; }
    return false;
}
}  // namespace

namespace LevelVerifier {
std::vector<HintFile::Line> HintStrokes(int level) {
    std::vector<uint8_t> bytes;
    std::vector<HintFile::Line> out;
    if (!AssetPackage::Read(HintFile::FileName(level), bytes)) return out;
    for (auto& l : HintFile::Parse(std::string(bytes.begin(), bytes.end())))
        if (!l.empty()) out.push_back(l);
    return out;
}

Result Play(int level, const std::vector<HintFile::Line>& strokes, const RunOptions& ro) {
    Result r;
    r.level = level;
    Boot::Options o = Boot::options();
    o.headless = true;
    o.dataDir = TempDataDir(level, ro.seed);
    std::filesystem::remove_all(o.dataDir);
    o.startScene = "MainGame";
    o.seed = ro.seed;
    o.prefs = {{"curLevel", std::to_string(level)}};
    o.screenshots.clear();
    o.script.clear();
    o.record.clear();
    o.frames = -1;
    if (!Boot::Init(o)) {
        r.why = "the game did not start";
        return r;
    }
    std::mt19937 rng(ro.seed * 7919u + (unsigned)level);
    std::uniform_real_distribution<float> jitter(-ro.jitterPixels, ro.jitterPixels);
    Boot::RunFrame();  // the scene starts and lifts its cover
    double playStart = -1;
    // BRIMLY_VERIFY_SHOTS=DIR writes a picture of the run every half second, to look at a level being solved.
    const char* shots = std::getenv("BRIMLY_VERIFY_SHOTS");
    auto step = [&] {
        if (shots && Time::frameCount() % 30 == 29)
            Platform::RequestScreenshot(std::string(shots) + "/level" + std::to_string(level) + "-" +
                                        std::to_string(Time::frameCount() + 1) + ".png");
        Boot::RunFrame();
        if (playStart < 0 && GameManager::GameStatus == GameStatus::PLAYING) playStart = Time::time();
    };
    for (auto& line : strokes) {
        for (size_t i = 0; i < line.size(); ++i) {
            Vector2 p = ToScreenTopLeft(line[i]);
            if (ro.jitterPixels > 0) p = p + Vector2{jitter(rng), jitter(rng)};
            Boot::QueueEvent({i == 0 ? Boot::Event::Down : Boot::Event::Move, p, ""});
            step();
            if (i + 1 == line.size()) {
                Boot::QueueEvent({Boot::Event::Up, p, ""});
                step();
            }
        }
        step();
    }
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    int maxFrames = (int)(ro.maxSeconds * 60);
    for (int f = 0; f < maxFrames; ++f) {
        if (GameManager::GameStatus == GameStatus::VICTORY) break;
        SceneTransition* t = SceneTransition::Instance();
        if (t && t->isTransition) {
            r.why = "the count-down restarted the level";
            break;
        }
        step();
    }
    if (GameManager::GameStatus == GameStatus::VICTORY) {
        r.won = true;
        if (gm && gm->starSlider) {
            r.stars = gm->starSlider->starNum;
            r.ink = gm->starSlider->lengthDrawed;
        }
        r.seconds = playStart < 0 ? 0 : (float)(Time::time() - playStart);
    } else {
        if (r.why.empty()) r.why = playStart < 0 ? "no line started play" : "time ran out";
        if (gm && gm->starSlider) r.ink = gm->starSlider->lengthDrawed;
    }
    Boot::Shutdown();
    std::filesystem::remove_all(o.dataDir);
    return r;
}

std::string Format(const Result& r) {
    char buf[200];
    if (r.won)
        std::snprintf(buf, sizeof buf, "level %d: won stars %d ink %.2f seconds %.2f", r.level, r.stars, r.ink, r.seconds);
    else
        std::snprintf(buf, sizeof buf, "level %d: lost (%s) ink %.2f", r.level, r.why.c_str(), r.ink);
    return buf;
}

int Main(const Boot::Options& o, int argc, char** argv) {
    int from = 0, to = 0;
    if (!ParseRange(o.verifyLevels, from, to)) {
        std::fprintf(stderr, "--verify-levels needs FROM-TO, e.g. 1-10\n");
        return 2;
    }
    Debug::SetEcho(false);
    if (from == to) {
        // One level in this process; the package is opened by the boot.
        AssetPackage::Open(o.assets.empty() ? std::filesystem::read_symlink("/proc/self/exe").parent_path().string() +
                                                  "/brimly.assets"
                                            : o.assets);
        Result r = Play(from, HintStrokes(from), RunOptions{o.seed, 0, 40});
        std::printf("%s\n", Format(r).c_str());
        std::fflush(stdout);
        return r.won ? 0 : 1;
    }
    // Several levels: one worker process per level, as many at once as there are cores.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    if (const char* j = std::getenv("BRIMLY_JOBS")) jobs = std::max(1, std::atoi(j));
    std::map<int, std::string> lines;
    std::map<pid_t, std::pair<int, int>> running;  // pid → (level, read end)
    int next = from, failures = 0;
    auto launch = [&](int level) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            std::vector<std::string> args = {"/proc/self/exe", "--headless", "--verify-levels", std::to_string(level),
                                             "--seed", std::to_string(o.seed)};
            if (!o.assets.empty()) { args.push_back("--assets"); args.push_back(o.assets); }
            std::vector<char*> av;
            for (auto& a : args) av.push_back(a.data());
            av.push_back(nullptr);
            execv("/proc/self/exe", av.data());
            _exit(127);
        }
        close(fds[1]);
        running[pid] = {level, fds[0]};
        return true;
    };
    (void)argc;
    (void)argv;
    while (next <= to || !running.empty()) {
        while (next <= to && running.size() < jobs) launch(next++);
        int status = 0;
        pid_t pid = wait(&status);
        if (pid < 0) break;
        auto it = running.find(pid);
        if (it == running.end()) continue;
        auto [level, fd] = it->second;
        std::string out;
        char buf[512];
        ssize_t n;
        while ((n = read(fd, buf, sizeof buf)) > 0) out.append(buf, n);
        close(fd);
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
        if (out.empty()) out = "level " + std::to_string(level) + ": lost (the worker failed)";
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
        lines[level] = out;
        running.erase(it);
    }
    for (auto& [l, s] : lines) std::printf("%s\n", s.c_str());
    std::printf("%d of %d levels won\n", (int)lines.size() - failures, (int)lines.size());
    return failures == 0 ? 0 : 1;
}
}  // namespace LevelVerifier
