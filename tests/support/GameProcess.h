#pragma once
/// Runs the game binary that sits beside the test binary, headless drivers set, and collects what it printed.
#include <string>

struct GameRun {
    std::string out;  // standard output
    int status = -1;  // exit status
};

/// Runs `brimly ARGS` (standard error dropped).
GameRun RunGame(const std::string& args);
/// The folder of the running test binary (the game binary and its package sit there too).
std::string BinaryDir();
