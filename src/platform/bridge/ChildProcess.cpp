#include "platform/bridge/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

ChildProcess::~ChildProcess() { Kill(); }

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& args) {
    Kill();
    _out.clear();
    _exitCode = -1;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        Debug::LogError(std::string("a helper run cannot start: ") + std::strerror(errno));
        return false;
    }
    std::string exe = program.empty() ? kSelf : program;
    std::vector<std::string> all{exe};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    pid_t pid = -1;
    int err = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (err != 0) {
        close(fds[0]);
        Debug::LogError(std::string("a helper run cannot start: ") + std::strerror(err));
        return false;
    }
    fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    _pid = pid;
    _fd = fds[0];
    return true;
}

void ChildProcess::Drain() {
    if (_fd < 0) return;
    char buf[4096];
    while (true) {
        ssize_t n = read(_fd, buf, sizeof buf);
        if (n > 0) {
            _out.append(buf, (size_t)n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) {  // the child closed its end
            close(_fd);
            _fd = -1;
        }
        return;
    }
}

bool ChildProcess::Poll() {
    if (_pid <= 0) return false;
    Drain();
    int status = 0;
    pid_t r = waitpid(_pid, &status, WNOHANG);
    if (r == 0) return true;
    if (r == _pid) _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    _pid = -1;
    // What it printed before it ended is still in the pipe.
    if (_fd >= 0) {
        fcntl(_fd, F_SETFL, fcntl(_fd, F_GETFL) & ~O_NONBLOCK);
        Drain();
    }
    return false;
}

void ChildProcess::Kill() {
    if (_pid > 0) {
        kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
    }
    if (_fd >= 0) {
        close(_fd);
        _fd = -1;
    }
}
