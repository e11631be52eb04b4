#include "support/GameProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

std::string BinaryDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

GameRun RunGame(const std::string& args, std::string* errOut) {
    char errPath[] = "/tmp/brimly-stderr-XXXXXX";
    int fd = errOut ? mkstemp(errPath) : -1;
    if (fd >= 0) close(fd);
    std::string err = fd >= 0 ? std::string("'") + errPath + "'" : "/dev/null";
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + BinaryDir() + "/brimly' " + args + " 2>" + err;
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (p) {
        std::array<char, 4096> buf;
        while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
        int status = pclose(p);
        // Without a normal exit there is no exit code to extract, so the status is -1, as when
        // popen fails.
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (fd >= 0) {
        std::ifstream in(errPath);
        errOut->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::remove(errPath);
    }
    return r;
}

pid_t StartGame(const std::vector<std::string>& args, const std::string& errPath) {
    std::string binary = BinaryDir() + "/brimly";
    std::vector<char*> argv{binary.data()};
    std::vector<std::string> copies = args;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid != 0) return pid;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    int err = errPath.empty() ? null : open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err >= 0 ? err : null, 2);
    execv(binary.c_str(), argv.data());
    _exit(127);
}

int WaitGame(pid_t pid, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBy + WTERMSIG(status);
        if (r < 0) return -1;
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool WaitForFile(const std::string& path, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!std::filesystem::exists(path)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
