#pragma once
/// The player state store: small typed values by key, kept in one SQLite database that survives a crash at any moment.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class PlayerPrefs {
public:
    /// Groups the writes one event makes (a win, a purchase, an erase) into a single all-or-none commit.
    ///
    ///     PlayerPrefs::Transaction batch;
    ///     PlayerPrefs::SetInt("totalStar", ...);
    ///     PlayerPrefs::SetInt("star_lv3", ...);
    ///     batch.Commit();
    ///
    /// Reads inside the batch see its own writes at once. `Commit()` lands every write together; a batch
    /// that ends without it, or in which any write failed, is rolled back as a whole. Batches nest: an
    /// inner one joins the outer, and an inner one that is not committed rolls the outer back too. Other
    /// threads' store calls wait while a batch is open, so keep it to the writes of one event.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        /// Ends the batch; true when its writes are stored (for a nested batch: when nothing failed so far).
        bool Commit();
        /// True once nothing of the batch can land: it could not take the write lock, or a write failed.
        bool Failed() const;

    private:
        bool ended = false;
        bool Finish(bool keep);
    };

    /// Opens (or creates) the store. Only a damaged database (not a database, corrupt, failing its
    /// check) is moved aside and a fresh one started; a busy store is waited for (up to 2 s; once open,
    /// a write waits for another copy's lock no longer than a frame and then fails); any other failure
    /// (locked, read-only, full disk, I/O error) leaves the file untouched and the session runs on
    /// defaults with writes refused. False when no store is open.
    static bool Open(const std::string& dbPath);
    static void Close();
    static bool IsOpen();

    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static int32_t GetInt(const std::string& key) { return GetInt(key, 0); }
    static void SetInt(const std::string& key, int32_t value);
    /// Any bytes, any length; "" when absent.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Every key with its value as text, sorted by key (for --dump-prefs).
    static std::vector<std::pair<std::string, std::string>> AllSorted();
    /// Called with the key after each write or delete has reached the database (inside an open batch:
    /// before the batch commits); "" for DeleteAll. The crash tests stop the process there; nullptr removes it.
    static void SetWriteListener(void (*listener)(const std::string& key));
    /// How many changes did not reach the store since the process started: a failed or refused write, a
    /// batch that could not begin or commit. The game compares it between frames to tell the player.
    static uint64_t FailedWrites();

private:
    enum class ValueType { Int = 0, String = 1 };
    enum class OpenResult { Ok, Damaged, Failed };
    static OpenResult OpenDatabase(const std::string& dbPath, std::string& why);
    static void KeepJournals(const std::string& dbPath);
    static void DropKeptJournals(const std::string& dbPath);
    static bool MoveAside(const std::string& dbPath);
    static void FinalizeStatements();
    static bool Writable(const char* what);
    static void Write(const std::string& key, ValueType type, const void* blob, int size, int64_t number);
    static void WriteFailed(const std::string& what);
    static bool Exec(const char* sql, std::string& why);
};
