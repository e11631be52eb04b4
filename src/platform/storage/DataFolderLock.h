#pragma once
/// Keeps a second copy of the game off a data folder in use: an exclusive lock on a file in the folder,
/// held through an open descriptor, so it ends with the process however the process ends (no stale lock).
#include <string>

class DataFolderLock {
public:
    enum class Result {
        Held,        // this process now holds the folder
        Busy,        // another process holds it
        Unavailable  // the lock file cannot be made (a read-only folder): the run goes on unguarded
    };
    /// Takes the lock of the data folder `root`, creating the folder when missing; a lock held before is
    /// let go first. A busy folder is left exactly as it was.
    static Result Acquire(const std::string& root);
    /// Lets the lock go (nothing when none is held).
    static void Release();
    /// The lock file's name inside the data folder.
    static constexpr const char* kFileName = "running.lock";
};
