#pragma once
/// The command line of the level tools (brimly-tools): which tool runs, on which levels, with which settings.
#include <string>

struct ToolOptions {
    std::string assets;           // --assets: the asset package (default: brimly.assets beside the binary)
    unsigned seed = 1;            // --seed: the seed of every level run
    bool debug = false;           // --debug: the game's log while the levels play
    std::string verifyLevels;     // --verify-levels FROM-TO ("all" without a range)
    std::string checkShortcuts;   // --check-shortcuts FROM-TO
    std::string difficulty;       // --difficulty FROM-TO
    std::string heaviest;         // --heaviest FROM-TO
    std::string lintLevels;       // --lint-levels FROM-TO
    std::string capturePreviews;  // --capture-previews FROM-TO
    int authorLevel = 0;          // --author-level N
    bool authorWrite = false;     // --write: store the found hint, star length and preview
    bool authorCheck = false;     // --check: only check the level's existing hint
    float jitter = 0;             // --jitter PIXELS: robustness runs move every hint point this far
    int runs = 0;                 // --runs N: robustness runs per level
    int seeds = 0;                // --seeds N: the plain hint on seeds --seed .. --seed+N-1 (0: the default)
    std::string strokes;          // --strokes FILE: candidate strokes a worker plays (one per line)
    std::string verifyLevelFile;  // --verify-level-file FILE: prove a shared level as an import does

    /// Reads the command line; false with a message on a bad option, or with help set and the usage as the
    /// message on --help.
    static bool Parse(int argc, char** argv, ToolOptions& out, std::string& error, bool& help);
    /// Whether one of the tools was asked for.
    bool AnyTool() const;
};
