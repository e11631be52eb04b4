#pragma once
/// Start-up of the game: command line, platform, scenes, the frame loop (in a window or headless).
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace Boot {
struct Options {
    bool headless = false;
    long frames = -1;     // stop after this many frames; -1 = run until quit
    std::string script;   // scripted input file
    std::string record;   // write this run's input to this file
    std::string dataDir;  // data root override
    std::string assets;   // asset package override (default: brimly.assets beside the binary)
    unsigned seed = 1;
    int width = 1080, height = 1920;
    bool sizeGiven = false;
    std::string startScene;                                  // default: the game's first scene
    std::vector<std::pair<std::string, std::string>> prefs;  // --set-pref KEY=VALUE, in order
    std::vector<std::pair<long, std::string>> screenshots;   // --screenshot FRAME:PATH
    bool dumpPrefs = false;
    bool developmentScenes = false;  // the sandbox scene in a release build (tests); debug builds always have it
    bool debug = false;              // the debug console's log front end
    bool silent = false;             // no audio device (the level tools' runs)
    std::vector<std::string> adSim;  // --ad-sim KEY=VALUE, in order: how the simulated ad networks behave
    std::string adSimFile;           // --ad-sim-file FILE: the same settings, one a line
    std::string renderer;            // --renderer MODE (else $BRIMLY_RENDERER, else auto): what a window draws with
    std::string printOnly;           // --version or --manpage: the text to print instead of running
    std::string playsFolder;         // record every play into this folder (the soak); empty: see below
    bool recordDebugPlays = false;   // a debug run records its plays in plays/ of its data folder (the game's runs)
    std::string importFile;          // --import FILE: a shared level to add to My levels
    std::string proveFile;           // --prove-level-file FILE: prove a shared level and print the verdict
};

/// The asset package this run reads: --assets, else brimly.assets beside the binary (a build folder), else
/// the installed one, share/games/brimly/ under the prefix the binary sits in (PREFIX/games/brimly).
std::string PackagePath(const Options& o);
/// A world point as a script position: output pixels through the main camera and the letterbox, origin top-left.
Vector2 ScriptPointOf(Vector3 world);

/// Parses the command line; false with a message on a bad option. The level tools' options are refused with
/// a pointer to brimly-tools.
bool ParseArgs(int argc, char** argv, Options& out, std::string& error);
/// The asset package's place under an install prefix, from the folder of the binary (PREFIX/games).
std::string InstalledPackagePath(const std::string& exeDir);

/// An input event queued for the next frame (tests).
struct Event {
    enum Kind { Down, Move, Up, Key, Wheel, Text } kind;  // Text: key holds what is typed
    Vector2 pos{};  // output pixels, origin top-left (as in a screenshot); for Wheel, pos.y is the steps
    std::string key;
};
void QueueEvent(const Event& e);

/// Boots the platform and the game's first scene.
bool Init(const Options& o);
/// Runs one frame: this frame's scripted and queued input, the engine frame, screenshots.
void RunFrame();
/// True once a quit was asked for (back key on the menu, a script's quit, the window closing, a
/// termination signal, the window's display lost, a headless script's last event when it has no quit).
bool Finished();
/// True when the last Init stopped because another process holds the data folder.
bool DataFolderBusy();
void Shutdown();
/// The exit status of the run that just ended, after a log line for what ended it when the player did not: 0 after
/// a quit, 1 when the window's display was lost, 128 + the signal after a termination signal.
int ExitStatus();
int Main(int argc, char** argv);
}  // namespace Boot
