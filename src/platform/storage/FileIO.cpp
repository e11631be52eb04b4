#include "platform/storage/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {
std::string ErrnoText() { return std::strerror(errno); }

// Gives "saves" for "saves/a.dat" and "." for a bare "a.dat", because an empty folder name could
// not be opened for syncing.
std::string ParentOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// One write may take only part of the data: if 4 of 10 bytes go out, the pointer moves on by 4 and
// the loop retries with 6. A signal that interrupts the call is not a failure. On false, errno
// still holds the cause for the caller.
bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::atomic<unsigned> g_tempCounter{0};
}  // namespace

bool FileIO::Exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

// Leaves `out` empty whenever it returns false, so a caller cannot mistake half a file for a whole
// one.
bool FileIO::ReadAllBytes(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
    out.clear();
    // Non-blocking, so opening a pipe with no writer returns at once; it is refused just below.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    // Checks the open descriptor, not the path, so the file that is checked is the one that is
    // read. A folder is refused without a log line.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (!S_ISDIR(st.st_mode)) Debug::LogError("refused to read " + path + ": not a regular file");
        ::close(fd);
        return false;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        Debug::LogError("refused to read " + path + ": larger than " + std::to_string(maxBytes) + " bytes");
        ::close(fd);
        return false;
    }
    out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Debug::LogError("could not read " + path + ": " + ErrnoText());
            ::close(fd);
            out.clear();
            return false;
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (out.size() + static_cast<size_t>(n) > maxBytes) {
            Debug::LogError("refused to read " + path + ": larger than " + std::to_string(maxBytes) + " bytes");
            ::close(fd);
            out.clear();
            return false;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return true;
}

bool FileIO::ReadAllText(const std::string& path, std::string& out, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    bool ok = ReadAllBytes(path, bytes, maxBytes);
    out.assign(bytes.begin(), bytes.end());
    return ok;
}

// The mode applies to the newly created file, which replaces the old one, so the old file's
// permissions are not carried over.
bool FileIO::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes, mode_t mode) {
    return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), mode);
}

bool FileIO::WriteAllText(const std::string& path, const std::string& text, mode_t mode) {
    return WriteAtomically(path, text.data(), text.size(), mode);
}

// {"a", "b"} becomes "a\nb\n"; an empty list writes an empty file.
bool FileIO::WriteAllLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return WriteAllText(path, text);
}

bool FileIO::DeleteDirectory(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) Debug::LogError("could not delete " + path + ": " + ec.message());
    // The answer comes from looking at the path again, without following a link, and not from the
    // removal's error code.
    return !fs::exists(fs::symlink_status(path, ec));
}

bool FileIO::SyncParentFolder(const std::string& path) {
    int dfd = ::open(ParentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return false;
    bool ok = ::fsync(dfd) == 0;
    ::close(dfd);
    return ok;
}

bool FileIO::WriteAtomically(const std::string& path, const char* data, size_t size, mode_t mode) {
    if (path.empty()) {
        Debug::LogError("could not write a file: empty path");
        return false;
    }
    // Only a regular file is replaced, or a new name made: renamed over, a device node, a pipe or a link
    // (a screenshot asked for at /dev/full, say) would be swapped for the new bytes.
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        Debug::LogError("could not write " + path + ": it is not a regular file");
        return false;
    }
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        Debug::LogError("could not write " + path + ": " + ErrnoText());
        return false;
    }
    bool ok = WriteFully(fd, data, size) && ::fsync(fd) == 0;
    std::string why = ok ? "" : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = ErrnoText();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        why = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Debug::LogError("could not write " + path + ": " + why);
        return false;
    }
    // The new file is in place; a failed folder sync only weakens durability, so it is a warning.
    if (!SyncParentFolder(path)) Debug::LogWarning("could not sync the folder of " + path + ": " + ErrnoText());
    return true;
}
