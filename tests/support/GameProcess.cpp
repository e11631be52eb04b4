#include "support/GameProcess.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

std::string BinaryDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

GameRun RunGame(const std::string& args) {
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + BinaryDir() + "/brimly' " + args + " 2>/dev/null";
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
