#pragma once
/// Another run of this program, started with arguments of its own, whose standard output is read as it comes
/// without ever waiting on it: work that needs a whole game of its own (a level proved by replaying it) runs
/// there while the frames go on.
#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// A child still running is stopped.
    ~ChildProcess();

    /// Starts program (this program's own binary by default) with args (no shell reads them); its standard error
    /// is the game's own. False with a log line when it cannot start.
    bool Start(const std::string& program, const std::vector<std::string>& args);
    /// This program's own binary.
    static constexpr const char* kSelf = "/proc/self/exe";
    /// Takes what the child printed since the last call and whether it has ended; true while it runs.
    bool Poll();
    /// Everything the child printed so far.
    const std::string& output() const { return _out; }
    /// The exit status once it ended normally; -1 while it runs, or when it was killed or crashed.
    int exitCode() const { return _exitCode; }
    bool running() const { return _pid > 0; }
    /// Stops a running child and waits for it.
    void Kill();

private:
    void Drain();
    pid_t _pid = -1;
    int _fd = -1;
    std::string _out;
    int _exitCode = -1;
};
