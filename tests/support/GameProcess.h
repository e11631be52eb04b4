#pragma once
/// Runs the game binary that sits beside the test binary, headless drivers set, and collects what it printed.
#include <string>

struct GameRun {
    std::string out;  // standard output
    int status = -1;  // exit status
};

/// Runs `brimly ARGS` and collects its output; its standard error (the log's echo) goes to err when given.
GameRun RunGame(const std::string& args, std::string* err = nullptr);
/// The folder of the running test binary (the game binary and its package sit there too).
std::string BinaryDir();
