#pragma once
/// Whole-file reads and crash-safe whole-file writes: a write either lands completely or leaves the old file.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

class FileIO {
public:
    /// Largest file a whole-file read accepts: the game's own files are far smaller.
    static constexpr size_t kMaxReadBytes = 64u << 20;

    static bool Exists(const std::string& path);
    /// Reads a regular file of at most maxBytes; a device, a pipe, a folder or a larger file is refused
    /// with a log line (a missing file quietly), so a hostile data folder can neither hang nor exhaust us.
    static bool ReadAllBytes(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes = kMaxReadBytes);
    static bool ReadAllText(const std::string& path, std::string& out, size_t maxBytes = kMaxReadBytes);
    /// Writes through a temp file in the same folder, fsyncs it, renames it over `path` and fsyncs the folder.
    /// On failure the temp is removed, an error is logged and the old file is untouched. Only a regular file
    /// or a new name is written: a folder, device, pipe or link at `path` is refused and left as it is.
    static bool WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes, mode_t mode = 0644);
    static bool WriteAllText(const std::string& path, const std::string& text, mode_t mode = 0644);
    /// Each line is followed by "\n".
    static bool WriteAllLines(const std::string& path, const std::vector<std::string>& lines);
    /// Removes a folder and everything under it; true when it is gone (also when it never existed).
    static bool DeleteDirectory(const std::string& path);
    /// Fsyncs the folder holding `path` so a rename inside it survives power loss.
    static bool SyncParentFolder(const std::string& path);

private:
    static bool WriteAtomically(const std::string& path, const char* data, size_t size, mode_t mode);
};
