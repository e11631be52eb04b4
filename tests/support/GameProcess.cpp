/*
 * Runs the game through a shell with popen, which pipes back standard output alone, so standard
 * error goes through a temporary file that is read and deleted after the process ends.
 */
#include "support/GameProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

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
