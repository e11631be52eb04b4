#include "app/Boot.h"

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "app/GameIdentity.h"
#include "app/LevelImportCommand.h"
#include "app/OptionTable.h"
#include "app/PlayRecorder.h"
#include "debug/DConsole.h"
#include "platform/Platform.h"
#include "platform/ads/sim/AdSim.h"
#include "platform/ads/sim/AdSimSettings.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Letterbox.h"
#include "platform/core/Log.h"
#include "platform/core/QuitSignals.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"
#include "platform/render/DisplayLoss.h"
#include "platform/render/RendererChoice.h"
#include "platform/render/Sprite.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/ScriptTargets.h"
#include "playerlevels/LevelImporter.h"
#include "scenes/GameScenes.h"
#include "settings/GameSettings.h"
#include "state/Config.h"
#include "transition/SceneTransition.h"

namespace {
constexpr long kScriptRunOutFrames = 600;  // 10 s of game time after a headless script's last event
Boot::Options g_opts;
// A script's press lets go a frame after it pressed, where it pressed.
struct Release {
    long frame;
    Vector2 pos;
};
// The input of this run as it plays: the script's events and how far they are played, the releases of its
// presses, the events a test host queued, and how the script ended. Init starts it over by assignment.
struct ScriptRun {
    std::vector<ScriptEvent> events;
    size_t pos = 0;
    bool quit = false;    // the script's quit event came
    bool ranOut = false;  // a headless script without a quit ran out
    std::vector<Release> releases;
    std::vector<Boot::Event> queued;
};
ScriptRun g_run;
InputRecorder g_recorder;
bool g_booted = false;
bool g_folderBusy = false;
constexpr int kKeptDebugPlays = 50;  // a debug run's data folder keeps the records of its newest plays

// One key=value per line even for values holding line ends or control bytes: those are escaped.
std::string DumpText(const std::string& s) {
    std::string out;
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, pass unchanged; as negative chars
    // they would count as below 0x20 and be escaped.
    for (unsigned char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7f) {
            // Byte 0x07 becomes the four characters \x07, which fit with the closing zero.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string ExeDir() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the current folder stands in for the program's own.
    return ec ? std::string(".") : p.parent_path().string();
}

// Needs the store to be open. With the limits below, 2147483647 is stored as an int and 2147483648
// as text.
void ApplyPrefs(const std::vector<std::pair<std::string, std::string>>& prefs) {
    for (auto& [k, v] : prefs) {
        long n;
        // Integers are stored as ints when they fit 32 bits; anything else as text.
        if (OptionTable::ParseInt(v, n) && n >= INT32_MIN && n <= INT32_MAX)
            PlayerPrefs::SetInt(k, (int32_t)n);
        else
            PlayerPrefs::SetString(k, v);
    }
}

// The level tools left the game for their own program; the game names it when asked for one.
bool IsToolOption(const std::string& a) {
    for (const char* t :
         {"--verify-levels", "--check-shortcuts", "--difficulty", "--heaviest", "--lint-levels", "--capture-previews",
          "--author-level", "--jitter", "--runs", "--write", "--check", "--strokes"})
        if (a == t) return true;
    return false;
}

// A press names its element: it is looked up in the layout of the frame before, wherever the window puts the frame.
void Press(const std::string& name, long frame) {
    Vector2 screen;
    std::string why;
    if (!ScriptTargets::Find(name, screen, why)) {
        Debug::LogWarning("script, frame " + std::to_string(frame) + ": press " + name + ": " + why);
        return;
    }
    Vector2 at = Letterbox::ScreenToOutput(screen);
    Input::FeedOutputDown(at);
    g_run.releases.push_back({frame + 1, at});
}

void Feed(ScriptEvent::Kind kind, Vector2 topLeft, const std::string& key) {
    switch (kind) {
        case ScriptEvent::Press:  // the script's loop presses by name
            break;
        case ScriptEvent::Down:
            Input::FeedOutputDown(topLeft);
            break;
        case ScriptEvent::Move:
            Input::FeedOutputMove(topLeft);
            break;
        case ScriptEvent::Up:
            Input::FeedOutputUp(topLeft);
            break;
        case ScriptEvent::Key: {
            unsigned mods = kModNone;
            KeyCode k = Input::KeyFromName(key, &mods);
            Input::FeedKey(k, mods);
            break;
        }
        case ScriptEvent::Text:
            Input::FeedText(key);
            break;
        case ScriptEvent::Quit:
            g_run.quit = true;
            break;
    }
}
}  // namespace

namespace Boot {
std::string InstalledPackagePath(const std::string& exeDir) {
    return (std::filesystem::path(exeDir).parent_path() / "share/games/brimly/brimly.assets").string();
}

std::string PackagePath(const Options& o) {
    if (!o.assets.empty()) return o.assets;
    std::string beside = ExeDir() + "/brimly.assets";
    std::error_code ec;
    if (std::filesystem::exists(beside, ec)) return beside;
    return InstalledPackagePath(ExeDir());
}

Vector2 ScriptPointOf(Vector3 world) {
    Camera* cam = Camera::main();
    // Without a main camera the screen origin is converted instead, so the caller still gets a
    // point.
    Vector3 s = cam ? cam->WorldToScreenPoint(world) : Vector3{};
    return Letterbox::ScreenToOutput({s.x, s.y});
}

bool ParseArgs(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i)
        if (IsToolOption(argv[i])) {
            error = std::string(argv[i]) + " is a level tool: run brimly-tools " + argv[i] + " (beside this program)";
            return false;
        }
    using T = OptionTable::Takes;
    OptionTable table("brimly");
    table.Add({"--headless", T::Nothing, "", "no window or sound card; fixed frames of 1/60 s on a 1080 x 1920 screen",
               OptionTable::Flag(o.headless)});
    table.Add({"--frames", T::Value, "N", "stop after N frames", [&o](const std::string& v, std::string& e) {
                   long n;
                   if (!OptionTable::ParseInt(v, n) || n < 0) {
                       e = "--frames needs a count";
                       return false;
                   }
                   o.frames = n;
                   return true;
               }});
    table.Add({"--script", T::Value, "FILE", "play the input events of FILE", OptionTable::Text(o.script)});
    table.Add({"--record", T::Value, "FILE", "write this run's input events to FILE", OptionTable::Text(o.record)});
    table.Add({"--data-dir", T::Value, "DIR", "keep the player store and the private data folder in DIR",
               OptionTable::Text(o.dataDir)});
    table.Add({"--assets", T::Value, "FILE", "the asset package (default: brimly.assets beside the binary)",
               OptionTable::Text(o.assets)});
    table.Add({"--seed", T::Value, "N", "the seed of the game's randomness (default 1)", OptionTable::Seed(o.seed)});
    table.Add({"--size", T::Value, "WxH", "the screen size in pixels", [&o](const std::string& v, std::string& e) {
                   auto x = v.find('x');
                   long w = 0, h = 0;
                   if (x == std::string::npos || !OptionTable::ParseInt(v.substr(0, x), w) ||
                       !OptionTable::ParseInt(v.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192) {
                       e = "--size needs WxH, e.g. 1080x1920";
                       return false;
                   }
                   o.width = (int)w;
                   o.height = (int)h;
                   o.sizeGiven = true;
                   return true;
               }});
    table.Add({"--start-scene", T::Value, "NAME", "start in this scene instead of the first",
               OptionTable::Text(o.startScene)});
    table.Add({"--set-pref", T::Value, "KEY=VALUE", "write a key of the player store before the first scene (repeats)",
               [&o](const std::string& v, std::string& e) {
                   auto eq = v.find('=');
                   if (eq == std::string::npos || eq == 0) {
                       e = "--set-pref needs KEY=VALUE";
                       return false;
                   }
                   o.prefs.push_back({v.substr(0, eq), v.substr(eq + 1)});
                   return true;
               }});
    table.Add({"--screenshot", T::Value, "FRAME:PATH", "write a PNG of that frame (repeats; frames count from 1)",
               [&o](const std::string& v, std::string& e) {
                   auto colon = v.find(':');
                   long n;
                   if (colon == std::string::npos || !OptionTable::ParseInt(v.substr(0, colon), n) || n < 1 ||
                       colon + 1 >= v.size()) {
                       e = "--screenshot needs FRAME:PATH";
                       return false;
                   }
                   o.screenshots.push_back({n, v.substr(colon + 1)});
                   return true;
               }});
    table.Add({"--dump-prefs", T::Nothing, "", "print every key of the player store at exit",
               OptionTable::Flag(o.dumpPrefs)});
    table.Add({"--debug", T::Nothing, "", "the debug console's log", OptionTable::Flag(o.debug)});
    table.Add({"--ad-sim", T::Value, "KEY=VALUE", "a setting of the simulated ad networks (repeats)",
               [&o](const std::string& v, std::string& e) {
                   if (!AdSimSettings::Apply(v, e)) return false;
                   o.adSim.push_back(v);
                   return true;
               }});
    table.Add({"--renderer", T::Value, "MODE",
               "what a window draws with: auto (software where OpenGL is only a software one), software or "
               "accelerated (also $BRIMLY_RENDERER)",
               [&o](const std::string& v, std::string& e) {
                   RendererMode m;
                   if (!RendererChoice::ParseMode(v, m)) {
                       e = "--renderer needs auto, software or accelerated";
                       return false;
                   }
                   o.renderer = v;
                   return true;
               }});
    table.Add({"--ad-sim-file", T::Value, "FILE", "settings of the simulated ad networks, one a line",
               OptionTable::Text(o.adSimFile)});
    table.Add({"--import", T::Value, "FILE",
               "add a shared level (a .brimlevel file) to My levels once its solution is proved; headless, exit 0 "
               "when it is listed and non-zero with the reason otherwise",
               OptionTable::Text(o.importFile)});
    table.Add({"--prove-level-file", T::Value, "FILE",
               "prove a shared level as an import does and print the verdict, leaving its start picture beside it as "
               "FILE.jpg (the game runs it apart for its own imports)",
               OptionTable::Text(o.proveFile)});
    bool version = false, manPage = false;
    table.Add({"--version", T::Nothing, "", "print the game's version and exit", OptionTable::Flag(version)});
    table.Add({"--manpage", T::Nothing, "", "print this manual page in roff and exit", OptionTable::Flag(manPage)});
    bool help = false;
    if (table.Parse(argc, argv, error, help)) {
        if (version) o.printOnly = std::string("brimly ") + GameIdentity::kVersion + "\n";
        if (manPage)
            o.printOnly = table.ManPage(
                "6", "a physics puzzle game of lines and water",
                {"Draw lines with the mouse while a pencil follows; each finished line becomes a solid body that "
                 "falls and collides. The first line starts play: taps pour water, heat plates turn droplets to "
                 "steam, obstacles move, and a level is won when every cup holds 30 droplets. The less ink spent, "
                 "the more of three stars are kept; stars pay for hints and cosmetics.",
                 "With no options the game opens its window. The player's progress is kept in "
                 "$XDG_DATA_HOME/brimly (~/.local/share/brimly), or $BRIMLY_DATA_DIR, or the folder of --data-dir.",
                 "The level tools are a separate program, brimly-tools, not installed with the game."});
        return true;
    }
    if (help) error += "\nthe level tools (--verify-levels and the others) are in brimly-tools";
    return false;
}

// Queued pointer, key and text events are fed as the script's events of the same kinds.
static_assert((int)Event::Key == (int)ScriptEvent::Key && (int)Event::Text == (int)ScriptEvent::Text);
void QueueEvent(const Event& e) { g_run.queued.push_back(e); }

bool Init(const Options& o) {
    GameIdentity::Apply();
    g_opts = o;
    g_run = ScriptRun{};
    // A script that does not read is an error, before anything is opened: the run would never end.
    if (!o.script.empty()) {
        std::string err;
        if (!InputScript::Load(o.script, g_run.events, err)) {
            Debug::LogError("bad script: " + err);
            g_run.events.clear();
            return false;
        }
    }
    Application::ClearQuit();
    Config::isDebug = o.debug || Application::isDebugBuild();
    Debug::SetEchoInfo(Config::isDebug);
    // Each boot starts as the app does: covered by the black fade.
    SceneTransition::activeTransitionType = TransitionType::FadeToBlack;
    if (o.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    DataPaths::SetRoot(o.dataDir);
    // A second copy on the same data folder would overwrite the first one's progress: it stops here,
    // before it has opened or written anything in the folder.
    g_folderBusy = DataFolderLock::Acquire(DataPaths::Root()) == DataFolderLock::Result::Busy;
    if (g_folderBusy) return false;
    GameSettings::Reload();
    PlayerPrefs::Open(DataPaths::StorePath());
    DataFolder::TidyAtStart();
    ApplyPrefs(o.prefs);

    // The simulated ad networks: built-in behaviour (no fill headless), then the file, then each --ad-sim.
    AdSimSettings::Reset(o.headless);
    std::string adError;
    if (!o.adSimFile.empty() && !AdSimSettings::ApplyFile(o.adSimFile, adError)) Debug::LogError(adError);
    for (auto& kv : o.adSim)
        if (!AdSimSettings::Apply(kv, adError)) Debug::LogError(adError);

    PlatformOptions p;
    std::string renderer = o.renderer;
    if (const char* env = std::getenv("BRIMLY_RENDERER"); renderer.empty() && env && *env) renderer = env;
    if (!renderer.empty() && !RendererChoice::ParseMode(renderer, p.renderer))
        Debug::LogWarning("BRIMLY_RENDERER=" + renderer + " is not auto, software or accelerated; choosing by itself");
    p.headless = o.headless;
    p.width = o.width;
    p.height = o.height;
    p.sizeGiven = o.sizeGiven;
    p.seed = o.seed;
    p.silent = o.silent;
    p.assetsPath = PackagePath(o);
    p.windowSettingsPath = DataPaths::WindowSettingsPath();
    // Headless runs draw only what a test reads, so only a window decodes ahead.
    if (!o.headless)
        p.decodeAhead = GameScenes::OpeningPictures(o.startScene.empty() ? GameScenes::FirstScene() : o.startScene);
    if (!Platform::Init(p)) {
        PlayerPrefs::Close();
        DataFolderLock::Release();
        return false;
    }
    AdSim::Init(o.headless);
    Config::Load();
    Input::SetRecorder(nullptr);
    if (!o.record.empty() && !g_recorder.Open(o.record)) Debug::LogError("cannot write the input record " + o.record);
    std::string plays = o.playsFolder;
    if (plays.empty() && o.recordDebugPlays && Config::isDebug) plays = DataPaths::Root() + "/plays";
    if (!plays.empty()) {
        static const bool listening = [] {
            SceneManager::AddSceneLoadedListener([](const std::string& scene) { PlayRecorder::OnSceneLoaded(scene); });
            return true;
        }();
        (void)listening;
        PlayRecorder::Start(plays, o.seed, o.playsFolder.empty() ? kKeptDebugPlays : 0);
    }
    if (g_recorder.isOpen() || PlayRecorder::active())
        Input::SetRecorder([](const ScriptEvent& e) {
            if (g_recorder.isOpen()) g_recorder.Record(e);
            PlayRecorder::OnInput(e);
        });
    GameScenes::RegisterAll(o.developmentScenes || Application::isDebugBuild());
    GameScenes::CreateAppObjects();
    std::string first = o.startScene.empty() ? GameScenes::FirstScene() : o.startScene;
    if (!SceneManager::HasScene(first)) {
        Debug::LogError("no scene named " + first + "; starting " + GameScenes::FirstScene());
        first = GameScenes::FirstScene();
    }
    SceneManager::LoadScene(first);
    SceneManager::ApplyPendingLoad();
    Texture::ForgetAhead();
    g_booted = true;
    return true;
}

void RunFrame() {
    long frame = (long)Time::frameCount() + 1;
    Input::BeginFrame();
    for (auto it = g_run.releases.begin(); it != g_run.releases.end();)
        if (it->frame <= frame) {
            Input::FeedOutputUp(it->pos);
            it = g_run.releases.erase(it);
        } else {
            ++it;
        }
    while (g_run.pos < g_run.events.size() && g_run.events[g_run.pos].frame <= frame) {
        const ScriptEvent& e = g_run.events[g_run.pos++];
        if (e.kind == ScriptEvent::Press)
            Press(e.key, frame);
        else
            Feed(e.kind, e.pos, e.key);
        if (e.kind == ScriptEvent::Quit && g_recorder.isOpen()) g_recorder.Record({frame, ScriptEvent::Quit, {}, ""});
    }
    for (auto& q : g_run.queued) {
        if (q.kind == Event::Wheel)
            Input::FeedScroll(q.pos.y);
        else
            Feed((ScriptEvent::Kind)q.kind, q.pos, q.key);
    }
    g_run.queued.clear();
    std::vector<std::string> shots;
    for (auto& [f, path] : g_opts.screenshots)
        if (f == frame) shots.push_back(path);
    for (auto& s : shots) Platform::RequestScreenshot(s);
    Engine::RunFrame(g_opts.headless ? 1.0f / 60 : Platform::RealFrameSeconds());
    // A headless script with neither a quit nor --frames would run on with nothing more to do, forever:
    // it gets a little while for what its last event set going (an alert sliding out, water settling).
    if (g_opts.headless && g_opts.frames < 0 && !g_opts.script.empty() && !g_run.quit &&
        g_run.pos == g_run.events.size()) {
        long last = g_run.events.empty() ? 0 : g_run.events.back().frame;
        if (frame >= last + kScriptRunOutFrames) {
            g_run.ranOut = true;
            Debug::LogWarning("the script " + g_opts.script + " ended at frame " + std::to_string(last) +
                              " without a quit: the run ends at frame " + std::to_string(frame));
        }
    }
}

bool Finished() {
    if (Application::quitRequested() || g_run.quit || g_run.ranOut) return true;
    if (QuitSignals::Received() != 0 || DisplayLoss::Lost()) return true;
    if (g_opts.frames >= 0 && Time::frameCount() >= g_opts.frames) return true;
    return false;
}

void Shutdown() {
    if (!g_booted) return;
    g_booted = false;
    if (g_recorder.isOpen()) {
        if (!g_run.quit) g_recorder.Record({(long)Time::frameCount(), ScriptEvent::Quit, {}, ""});
        g_recorder.Close();
    }
    PlayRecorder::Stop();
    Input::SetRecorder(nullptr);
    // The ad networks' answers still due go before the objects they would reach.
    AdSim::Shutdown();
    Engine::Reset();
    SceneManager::ClearRegistry();
    Platform::Shutdown();
    PlayerPrefs::Close();
    DataFolderLock::Release();
}

bool DataFolderBusy() { return g_folderBusy; }

int ExitStatus() {
    // A lost display is not the player's quit, though it ends the run as one: the store is closed the same way.
    if (DisplayLoss::Lost()) {
        Debug::LogError(
            "lost the connection to the display (or the window was destroyed from outside): the game ended as "
            "after a quit");
        return 1;
    }
    int signo = QuitSignals::Received();
    if (signo == 0) return 0;
    Debug::LogWarning("the run ended on signal " + std::to_string(signo) + " (" + strsignal(signo) + ")");
    return QuitSignals::ExitStatus(signo);
}

int Main(int argc, char** argv) {
    Options o;
    std::string err;
    if (!ParseArgs(argc, argv, o, err)) {
        bool help = err.rfind("usage", 0) == 0;
        std::fprintf(help ? stdout : stderr, "%s\n", err.c_str());
        return help ? 0 : 2;
    }
    if (!o.printOnly.empty()) {
        std::fputs(o.printOnly.c_str(), stdout);
        return 0;
    }
    if (!o.proveFile.empty()) return LevelImportCommand::Prove(o);
    if (!o.importFile.empty() && o.headless) return LevelImportCommand::Import(o);
    if (!o.script.empty()) {
        std::vector<ScriptEvent> events;
        if (!InputScript::Load(o.script, events, err)) {
            std::fprintf(stderr, "bad script: %s\n", err.c_str());
            return 2;
        }
    }
    o.recordDebugPlays = true;
    // From here a termination signal ends the run at the next frame, as the quit button does.
    QuitSignals::Install();
    if (!Init(o)) {
        if (DataFolderBusy())
            std::fprintf(stderr, "%s is already running with this data folder\n(%s)\n", Application::productName(),
                         DataPaths::Root().c_str());
        else
            std::fprintf(stderr, "the game could not start\n");
        return 1;
    }
    // In a window the import runs as a dropped file's does, with its note over the game.
    if (!o.importFile.empty())
        if (LevelImporter* importer = LevelImporter::Instance()) importer->ImportFile(o.importFile);
    // A headless run whose ad answers run free of the frames keeps to real time, so that an answer due in so many
    // milliseconds comes at the frame a window would see it.
    bool paced = o.headless && (AdSim::FreeRunning("first") || AdSim::FreeRunning("second"));
    auto next = std::chrono::steady_clock::now();
    while (!Finished()) {
        RunFrame();
        if (!paced) continue;
        next += std::chrono::microseconds(16667);
        auto now = std::chrono::steady_clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
    }
    if (o.dumpPrefs)
        for (auto& [k, v] : PlayerPrefs::AllSorted()) std::printf("%s=%s\n", DumpText(k).c_str(), DumpText(v).c_str());
    Shutdown();
    return ExitStatus();
}
}  // namespace Boot
