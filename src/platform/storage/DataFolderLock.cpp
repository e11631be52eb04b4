#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"

namespace {
int g_fd = -1;
}

DataFolderLock::Result DataFolderLock::Acquire(const std::string& root) {
    Release();
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    std::string path = root + "/" + kFileName;
    // O_CLOEXEC: a program the game starts must not carry the folder's lock on after the game ends.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        Debug::LogWarning("could not make the data folder's lock " + path + ": " + std::strerror(errno));
        return Result::Unavailable;
    }
    // flock belongs to the open file, not to the process: a second boot in this same process is refused
    // too unless the first let go, and the kernel drops it when the descriptor closes at exit or kill.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) return Result::Busy;
        Debug::LogWarning("could not lock the data folder " + root + ": " + std::strerror(why));
        return Result::Unavailable;
    }
    g_fd = fd;
    return Result::Held;
}

void DataFolderLock::Release() {
    if (g_fd < 0) return;
    ::close(g_fd);
    g_fd = -1;
}
