#include "authoring/AuthoringTools.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "authoring/CheckCache.h"
#include "authoring/DifficultyCheck.h"
#include "authoring/HeaviestMoment.h"
#include "authoring/LevelAuthor.h"
#include "authoring/LevelLinter.h"
#include "authoring/LevelVerifier.h"
#include "authoring/PreviewWriter.h"
#include "authoring/ShortcutCheck.h"
#include "authoring/WorkerPool.h"
#include "gameplay/LevelFormat.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/storage/AssetPackage.h"
#include "state/Config.h"
#include "state/PlayState.h"

namespace AuthoringTools {
int Main(int argc, char** argv) {
    ToolOptions o;
    std::string err;
    bool help = false;
    if (!ToolOptions::Parse(argc, argv, o, err, help)) {
        // Parse returns false for help as well; help goes to stdout with status 0, an error to
        // stderr with status 2.
        std::fprintf(help ? stdout : stderr, "%s\n", err.c_str());
        return help ? 0 : 2;
    }
    if (!o.AnyTool()) {
        std::fprintf(stderr, "no level tool asked for; see brimly-tools --help\n");
        return 2;
    }
    return Run(o);
}

int Run(const ToolOptions& o) {
    // Tool output is the result lines; the game's own log stays quiet unless --debug asks for it.
    Debug::SetEcho(o.debug);
    Config::isDebug = o.debug;      // every level run boots with it
    Texture::SetKeepDecoded(true);  // every run boots the game again; decode each picture once
    if (!OpenPackage(o)) {
        std::fprintf(stderr, "the asset package cannot be opened\n");
        return 2;
    }
    if (!o.verifyLevels.empty()) return LevelVerifier::Main(o);
    if (!o.verifyLevelFile.empty()) return LevelVerifier::MainFile(o);
    if (!o.checkShortcuts.empty()) return ShortcutCheck::Main(o);
    if (!o.difficulty.empty()) return DifficultyCheck::Main(o);
    if (!o.heaviest.empty()) return HeaviestMoment::Main(o);
    if (!o.lintLevels.empty()) return LevelLinter::Main(o);
    if (!o.capturePreviews.empty()) return PreviewWriter::Main(o);
    return LevelAuthor::Main(o);
}

bool ParseRange(const std::string& s, int& from, int& to) {
    if (s == "all") {
        from = 1;
        to = PlayState::totalLevel;
        return true;
    }
    // Whole numbers in range only: "3-x", "1-99999999999" and "2 " are refused.
    auto number = [](const std::string& t, int& out) {
        if (t.empty() || !std::isdigit(static_cast<unsigned char>(t[0]))) return false;
        char* end = nullptr;
        errno = 0;
        long v = std::strtol(t.c_str(), &end, 10);
        if (*end || errno == ERANGE || v > INT32_MAX) return false;
        out = (int)v;
        return true;
    };
    // "3-7" splits into 3 and 7. "-3" and "3-" each leave an empty half, which number refuses, and
    // "7-3" fails the order test. The outputs may already be changed when the result is false.
    size_t dash = s.find('-');
    if (dash == std::string::npos) {
        if (!number(s, from)) return false;
        to = from;
        return from >= 1;
    }
    return number(s.substr(0, dash), from) && number(s.substr(dash + 1), to) && from >= 1 && to >= from;
}

bool OpenPackage(const ToolOptions& o) {
    // An open package is kept as it is, and the options' path is not looked at.
    if (AssetPackage::IsOpen()) return true;
    Boot::Options game;
    game.assets = o.assets;
    return AssetPackage::Open(Boot::PackagePath(game));
}

Boot::Options LevelRun(int level, const std::string& dataDir, unsigned seed) {
    Boot::Options o;
    o.assets = AssetPackage::Path();  // the platform keeps a package open before it boots
    o.debug = Config::isDebug;
    o.headless = true;
    o.silent = true;  // sound state is tracked without a device
    o.dataDir = dataDir;
    // Everything in dataDir is deleted, so pass only a scratch folder that belongs to this run.
    std::filesystem::remove_all(dataDir);
    o.startScene = "MainGame";
    o.seed = seed;
    o.prefs = {{"curLevel", std::to_string(level)}};
    return o;
}

bool LevelPresent(int level) {
    std::vector<uint8_t> bytes;
    return AssetPackage::Read(LevelFormat::AssetName(level), bytes);
}

std::vector<std::string> SharedArgs(const ToolOptions& o) {
    std::vector<std::string> a = {"--headless", "--seed", std::to_string(o.seed)};
    if (!o.assets.empty()) a.insert(a.end(), {"--assets", o.assets});
    if (o.runs > 0) {
        std::ostringstream j;
        j << o.jitter;
        a.insert(a.end(), {"--runs", std::to_string(o.runs), "--jitter", j.str()});
    }
    if (o.seeds > 0) a.insert(a.end(), {"--seeds", std::to_string(o.seeds)});
    if (o.debug) a.push_back("--debug");
    return a;
}

// Matches whole words and takes the first match: in "hint 3 strokes ink 4.25" the name "ink" gives
// 4.25. strtof stops at the first character that doesn't fit, so "7:" reads as 7.
float FieldAfter(const std::string& line, const std::string& name, float fallback) {
    std::istringstream in(line);
    std::string word;
    while (in >> word)
        if (word == name) {
            std::string v;
            if (!(in >> v)) return fallback;
            char* end = nullptr;
            float f = std::strtof(v.c_str(), &end);
            return end == v.c_str() ? fallback : f;
        }
    return fallback;
}

int ForEachLevel(const ToolOptions& o, const std::string& option, const std::string& range, const char* what,
                 const std::function<int(int)>& perLevel,
                 const std::function<void(const std::vector<std::string>&)>& summary) {
    int from = 0, to = 0;
    if (!ParseRange(range, from, to)) {
        std::fprintf(stderr, "%s needs FROM-TO, e.g. 1-10\n", option.c_str());
        return 2;
    }
    if (from == to) {
        if (!LevelPresent(from)) {
            std::printf("level %d: no level file\n", from);
            return 1;
        }
        int rc = perLevel(from);
        std::fflush(stdout);
        return rc;
    }
    // Until the package holds every level, a missing one is work in progress rather than a fault.
    int present = 0;
    for (int l = 1; l <= PlayState::totalLevel; ++l) present += LevelPresent(l);
    bool complete = present == PlayState::totalLevel;
    std::vector<std::vector<std::string>> tasks;
    std::vector<int> taskLevel;
    std::vector<std::string> lines(to - from + 1);
    int failures = 0, skipped = 0, workerFailures = 0;
    for (int l = from; l <= to; ++l) {
        if (!LevelPresent(l)) {
            if (complete) {
                lines[l - from] = "level " + std::to_string(l) + ": no level file";
                ++failures;
            } else {
                lines[l - from] = "level " + std::to_string(l) + ": skipped (no level file yet)";
                ++skipped;
            }
            continue;
        }
        std::vector<std::string> args = SharedArgs(o);
        args.insert(args.end(), {option, std::to_string(l)});
        tasks.push_back(args);
        taskLevel.push_back(l);
    }
    // A level whose check ran before under the same key takes that result; a run that writes pictures plays.
    std::string cache = std::getenv("BRIMLY_VERIFY_SHOTS") ? "" : CheckCache::Folder();
    std::vector<std::string> keys(tasks.size());
    std::vector<std::vector<std::string>> toRun;
    std::vector<size_t> runTask;
    int reused = 0;
    const std::string shared =
        cache.empty() ? "" : CheckCache::SharedDigest("/proc/self/exe", CheckCache::MappedLibraries());
    const std::vector<std::string> environment = CheckCache::Environment();
    for (size_t t = 0; t < tasks.size(); ++t) {
        std::string out;
        int code = 0;
        if (!cache.empty()) keys[t] = CheckCache::Key(shared, taskLevel[t], tasks[t], environment);
        if (!cache.empty() && CheckCache::Find(cache, keys[t], out, code)) {
            lines[taskLevel[t] - from] = out;
            if (code != 0) ++workerFailures;
            ++reused;
            continue;
        }
        toRun.push_back(tasks[t]);
        runTask.push_back(t);
    }
    WorkerPool::Run(toRun, [&](size_t r, const WorkerPool::Outcome& w) {
        size_t t = runTask[r];
        int l = taskLevel[t];
        std::string out = w.out.empty() ? "level " + std::to_string(l) + ": the worker failed" : w.out;
        if (w.exitCode != 0) ++workerFailures;
        lines[l - from] = out;
        // A worker that died (a signal, no output) says nothing about the level: it is not kept.
        if (!cache.empty() && !w.out.empty() && (w.exitCode == 0 || w.exitCode == 1))
            CheckCache::Store(cache, keys[t], w.out, w.exitCode);
    });
    if (reused)
        std::fprintf(stderr, "%s: %d of %zu levels' results kept from an earlier run with the same key (%s)\n", what,
                     reused, tasks.size(), cache.c_str());
    for (auto& s : lines) std::printf("%s\n", s.c_str());
    int checked = (int)tasks.size();
    failures += workerFailures;
    std::printf("%s: %d of %d levels passed", what, checked - workerFailures, checked);
    if (skipped) std::printf(", %d without a level file yet", skipped);
    std::printf("\n");
    if (summary) summary(lines);
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
}  // namespace AuthoringTools
