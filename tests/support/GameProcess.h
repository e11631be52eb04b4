#pragma once
/// Runs the game binary that sits beside the test binary, headless drivers set, and collects what it printed.
#include <sys/types.h>

#include <string>
#include <vector>

struct GameRun {
    std::string out;  // standard output
    int status = -1;  // exit status
};

/// Runs `brimly ARGS` and collects its output; its standard error (the log's echo) goes to err when given.
GameRun RunGame(const std::string& args, std::string* err = nullptr);
/// The folder of the running test binary (the game binary and its package sit there too).
std::string BinaryDir();
/// Starts `brimly ARGS` in the background with headless drivers, its output dropped (its standard error
/// written to errPath when given); its process id.
pid_t StartGame(const std::vector<std::string>& args, const std::string& errPath = "");
/// Waits up to `seconds` for a started game to end: its exit status, kKilledBy + the signal when a signal
/// killed it, or -1 when it is still running then (it is killed, so no run outlives its test).
constexpr int kKilledBy = 256;
int WaitGame(pid_t pid, double seconds);
/// Waits up to `seconds` for a file to appear; true when it did.
bool WaitForFile(const std::string& path, double seconds);
