#include "platform/storage/PlayerPrefs.h"

#include <sqlite3.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {
struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    sqlite3_stmt* all = nullptr;
    // Limits the "not open" message to one per Open, however many writes are dropped.
    bool warnedClosed = false;
    int batchDepth = 0;        // open Transaction scopes
    bool batchFailed = false;  // a write or an inner scope failed: the whole batch rolls back
    bool batchBegun = false;   // BEGIN reached the database
};
// Opening waits long enough for another copy of the game to finish a write; a write made while the frame
// runs waits no longer than the frame's budget and then fails (the game says so), so a store held by
// another copy never freezes the screen.
constexpr int kOpenBusyTimeoutMs = 2000;
constexpr int kWriteBusyTimeoutMs = 8;
std::atomic<uint64_t> g_failedWrites{0};
std::recursive_mutex g_storeMutex;
Store g_store;
// Called with g_mutex held, so other threads' store calls wait until it returns.
void (*g_writeListener)(const std::string& key) = nullptr;

// Resets a cached statement when it goes out of scope so the next use starts clean.
struct StatementUse {
    sqlite3_stmt* stmt;
    explicit StatementUse(sqlite3_stmt* s) : stmt(s) {}
    ~StatementUse() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// The key is parameter 1 in each statement that takes one. SQLITE_TRANSIENT makes SQLite copy the
// bytes, so the string need not outlive the call.
void BindKey(sqlite3_stmt* stmt, const std::string& key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// SQLite's pointer is only good until the statement moves on or is reset, hence the copy. A
// zero-length blob comes back as a null pointer, which is why null yields an empty string.
std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
}

// On failure SQLite sets `*out` to null, so FinalizeStatements can still run over a half-prepared
// set.
bool Prepare(const char* sql, sqlite3_stmt** out, std::string& why) {
    if (sqlite3_prepare_v3(g_store.db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK) return true;
    why = sqlite3_errmsg(g_store.db);
    return false;
}
}  // namespace

// SQLite allocates the message and the caller must release it with sqlite3_free, which accepts
// null.
bool PlayerPrefs::Exec(const char* sql, std::string& why) {
    char* message = nullptr;
    if (sqlite3_exec(g_store.db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    why = message ? message : sqlite3_errmsg(g_store.db);
    sqlite3_free(message);
    return false;
}

namespace {
// Only these mean the file itself is bad; a lock, a full disk or an I/O error says nothing about it.
bool IsDamage(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, which is SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}
}  // namespace

PlayerPrefs::OpenResult PlayerPrefs::OpenDatabase(const std::string& dbPath, std::string& why) {
    std::error_code ec;
    const bool fresh = !fs::exists(dbPath, ec) && !fs::exists(dbPath + "-wal", ec);
    int rc = sqlite3_open_v2(dbPath.c_str(), &g_store.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = g_store.db ? sqlite3_errmsg(g_store.db) : "out of memory";
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_busy_timeout(g_store.db, kOpenBusyTimeoutMs);
    sqlite3_extended_result_codes(g_store.db, 1);
    auto failure = [&] {
        return IsDamage(sqlite3_extended_errcode(g_store.db)) ? OpenResult::Damaged : OpenResult::Failed;
    };

    sqlite3_stmt* check = nullptr;
    if (!Prepare("PRAGMA quick_check", &check, why)) return failure();
    rc = sqlite3_step(check);
    if (rc != SQLITE_ROW) {
        why = std::string("quick_check: ") + sqlite3_errmsg(g_store.db);
        sqlite3_finalize(check);
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    std::string verdict = ColumnBytes(check, 0);
    bool healthy = verdict == "ok" && sqlite3_step(check) == SQLITE_DONE;
    sqlite3_finalize(check);
    if (!healthy) {
        why = "quick_check: " + verdict;
        return OpenResult::Damaged;
    }

    // A store made just now holds nothing a lost write could take, so it is set up without waiting for the disk
    // (seven waits, on a first start); from the first key on every write waits until it is on the disk.
    if ((fresh && !Exec("PRAGMA synchronous=OFF", why)) || !Exec("PRAGMA journal_mode=WAL", why) ||
        !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value BLOB)", why) ||
        !Exec("PRAGMA synchronous=FULL", why))
        return failure();

    // Preparing against the table also proves an older table has the columns we need: a database
    // whose prefs table is not ours counts as damaged.
    bool prepared = Prepare("SELECT type, value FROM prefs WHERE key = ?1", &g_store.get, why) &&
                    Prepare(
                        "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                        &g_store.set, why) &&
                    Prepare("SELECT 1 FROM prefs WHERE key = ?1", &g_store.has, why) &&
                    Prepare("DELETE FROM prefs WHERE key = ?1", &g_store.erase, why) &&
                    Prepare("DELETE FROM prefs", &g_store.eraseAll, why) &&
                    Prepare("SELECT key, type, value FROM prefs ORDER BY key", &g_store.all, why);
    if (prepared) {
        sqlite3_busy_timeout(g_store.db, kWriteBusyTimeoutMs);
        return OpenResult::Ok;
    }
    return (sqlite3_extended_errcode(g_store.db) & 0xff) == SQLITE_ERROR ? OpenResult::Damaged : failure();
}

// Finalizing null does nothing, so this works after a partial open. Setting each pointer to null
// lets Close run twice without finalizing a statement again.
void PlayerPrefs::FinalizeStatements() {
    for (sqlite3_stmt** s :
         {&g_store.get, &g_store.set, &g_store.has, &g_store.erase, &g_store.eraseAll, &g_store.all}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
}

// SQLite may delete or rewrite the -wal and -shm files while it finds out the database is bad, so a
// second name is kept for each before opening; the originals are what gets moved aside.
void PlayerPrefs::KeepJournals(const std::string& dbPath) {
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string kept = dbPath + ".kept" + suffix;
        // A leftover from an earlier run would make the hard link fail because the name is taken.
        fs::remove(kept, ec);
        if (!fs::exists(dbPath + suffix, ec)) continue;
        fs::create_hard_link(dbPath + suffix, kept, ec);
        // Falls back to a copy where the file system cannot make hard links.
        if (ec) fs::copy_file(dbPath + suffix, kept, ec);
    }
}

void PlayerPrefs::DropKeptJournals(const std::string& dbPath) {
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(dbPath + ".kept" + suffix, ec);
}

// Moves the database and its journals to one new base name. At time 1000 "prefs.db" becomes
// "prefs.db.corrupt-1000", or "prefs.db.corrupt-1000.1" if that is taken. The suffixes stay at the
// end because SQLite finds a journal by adding "-wal" to the database's name.
bool PlayerPrefs::MoveAside(const std::string& dbPath) {
    std::string stamp = ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string base = dbPath + stamp;
    std::error_code ec;
    for (int n = 1; fs::exists(base, ec); ++n) base = dbPath + stamp + "." + std::to_string(n);
    // The database goes first: when it cannot move, its journals stay beside it and nothing is lost.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::string live = dbPath + suffix;
        std::string kept = dbPath + ".kept" + suffix;
        // For a journal the name kept before opening is preferred over the live one; the database
        // itself, with the empty suffix, is taken from its live path.
        std::string from = *suffix && fs::exists(kept, ec) ? kept : live;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, base + suffix, ec);
        if (ec) {
            Debug::LogError("could not move aside " + from + ": " + ec.message());
            if (!*suffix) return false;
        }
        // A journal still at the live name would be picked up by the fresh database that Open
        // creates next.
        fs::remove(live, ec);
    }
    return true;
}

bool PlayerPrefs::Open(const std::string& dbPath) {
    std::lock_guard lock(g_storeMutex);
    Close();
    g_store.warnedClosed = false;
    std::error_code ec;
    fs::path parent = fs::path(dbPath).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    std::string why;
    const bool existed = fs::exists(dbPath, ec);
    KeepJournals(dbPath);
    OpenResult result = OpenDatabase(dbPath, why);
    if (result == OpenResult::Ok) {
        DropKeptJournals(dbPath);
        return true;
    }
    Close();
    if (result == OpenResult::Failed || !existed) {
        DropKeptJournals(dbPath);
        Debug::LogError("could not open the player state store at " + dbPath + " (" + why +
                        "); the file is left as it is, this session runs on defaults and refuses writes");
        return false;
    }
    if (!MoveAside(dbPath)) {
        DropKeptJournals(dbPath);
        Debug::LogError("player state store is unreadable (" + why + ") and could not be moved aside; " +
                        "this session runs on defaults and refuses writes");
        return false;
    }
    Debug::LogError("player state store was unreadable (" + why + "); moved it aside and started a fresh one at " +
                    dbPath);
    why.clear();
    if (OpenDatabase(dbPath, why) == OpenResult::Ok) return true;
    Close();
    Debug::LogError("could not open the player state store at " + dbPath + " (" + why +
                    "); this session runs on defaults and refuses writes");
    return false;
}

void PlayerPrefs::Close() {
    std::lock_guard lock(g_storeMutex);
    FinalizeStatements();
    // Closing rolls back an open batch; its scope then reports that nothing landed.
    if (g_store.batchBegun) g_store.batchFailed = true;
    g_store.batchBegun = false;
    if (g_store.db) sqlite3_close_v2(g_store.db);
    g_store.db = nullptr;
}

bool PlayerPrefs::IsOpen() {
    std::lock_guard lock(g_storeMutex);
    return g_store.db != nullptr;
}

bool PlayerPrefs::Writable(const char* what) {
    // A batch that could not begin takes no writes: they would land one by one, not all or none.
    // (The batch's failure to begin was counted once.)
    if (g_store.db && g_store.batchDepth > 0 && !g_store.batchBegun) return false;
    if (g_store.db) return true;
    if (g_store.batchDepth == 0) ++g_failedWrites;
    if (!g_store.warnedClosed) {
        g_store.warnedClosed = true;
        Debug::LogError(std::string("player state store is not open; dropping ") + what + " and later writes");
    }
    return false;
}

// The caller holds g_mutex and has passed Writable. `type` picks the source: Int stores `number`
// and ignores `blob`, String stores `size` bytes of `blob`. Outside a batch the step commits by
// itself.
void PlayerPrefs::Write(const std::string& key, ValueType type, const void* blob, int size, int64_t number) {
    sqlite3_stmt* stmt = g_store.set;
    StatementUse use(stmt);
    BindKey(stmt, key);
    sqlite3_bind_int(stmt, 2, static_cast<int>(type));
    if (type == ValueType::Int)
        sqlite3_bind_int64(stmt, 3, number);
    else
        sqlite3_bind_blob(stmt, 3, blob, size, SQLITE_TRANSIENT);
    // The error must be reported before `use` goes out of scope, while the connection's last error
    // is still the one from this step.
    if (sqlite3_step(stmt) != SQLITE_DONE) WriteFailed("write '" + key + "' to");
    if (g_writeListener) g_writeListener(key);
}

void PlayerPrefs::SetWriteListener(void (*listener)(const std::string& key)) {
    std::lock_guard lock(g_storeMutex);
    g_writeListener = listener;
}

void PlayerPrefs::WriteFailed(const std::string& what) {
    Debug::LogError("could not " + what + " the player state store: " + sqlite3_errmsg(g_store.db));
    ++g_failedWrites;
    if (g_store.batchDepth > 0) g_store.batchFailed = true;
}

uint64_t PlayerPrefs::FailedWrites() { return g_failedWrites.load(); }

PlayerPrefs::Transaction::Transaction() {
    g_storeMutex.lock();  // held until the batch ends, so no other thread's write slips into it
    if (g_store.batchDepth++ > 0) return;
    g_store.batchFailed = false;
    g_store.batchBegun = false;
    if (!g_store.db) {
        ++g_failedWrites;
        return;
    }
    std::string why;
    // IMMEDIATE takes the write lock now, so a busy store fails here and not half-way through.
    if (Exec("BEGIN IMMEDIATE", why)) {
        g_store.batchBegun = true;
    } else {
        Debug::LogError("could not start a batch of writes in the player state store: " + why);
        ++g_failedWrites;
        g_store.batchFailed = true;
    }
}

// Leaving the scope without Commit, by an early return or an exception, rolls the batch back.
PlayerPrefs::Transaction::~Transaction() {
    if (!ended) Finish(false);
}

bool PlayerPrefs::Transaction::Failed() const { return ended || g_store.batchFailed || !g_store.batchBegun; }

bool PlayerPrefs::Transaction::Commit() {
    // A second Commit must not reach Finish, which would lower the depth and unlock the mutex once
    // too often.
    if (ended) return false;
    return Finish(true);
}

bool PlayerPrefs::Transaction::Finish(bool keep) {
    ended = true;
    if (!keep) g_store.batchFailed = true;
    bool landed = !g_store.batchFailed && g_store.db;
    if (--g_store.batchDepth == 0 && g_store.batchBegun) {
        std::string why;
        if (landed && !Exec("COMMIT", why)) {
            Debug::LogError("could not commit a batch of writes to the player state store: " + why);
            ++g_failedWrites;
            landed = false;
        }
        if (!landed) {
            if (!Exec("ROLLBACK", why)) Debug::LogError("could not roll back a batch of writes: " + why);
            Debug::LogError("a batch of writes to the player state store was rolled back; none of it is stored");
        }
        g_store.batchBegun = false;
    }
    g_storeMutex.unlock();
    return landed;
}

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
    std::lock_guard lock(g_storeMutex);
    if (!g_store.db) return defaultValue;
    StatementUse use(g_store.get);
    BindKey(g_store.get, key);
    if (sqlite3_step(g_store.get) != SQLITE_ROW ||
        sqlite3_column_int(g_store.get, 0) != static_cast<int>(ValueType::Int))
        return defaultValue;
    return static_cast<int32_t>(sqlite3_column_int64(g_store.get, 1));
}

void PlayerPrefs::SetInt(const std::string& key, int32_t value) {
    std::lock_guard lock(g_storeMutex);
    if (Writable("a write")) Write(key, ValueType::Int, nullptr, 0, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard lock(g_storeMutex);
    if (!g_store.db) return defaultValue;
    StatementUse use(g_store.get);
    BindKey(g_store.get, key);
    if (sqlite3_step(g_store.get) != SQLITE_ROW ||
        sqlite3_column_int(g_store.get, 0) != static_cast<int>(ValueType::String))
        return defaultValue;
    return ColumnBytes(g_store.get, 1);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(g_storeMutex);
    if (value.size() > 1000000000u) {
        Debug::LogError("value for '" + key + "' is too large for the player state store; dropped");
        if (g_store.batchDepth > 0) g_store.batchFailed = true;
        return;
    }
    if (Writable("a write")) Write(key, ValueType::String, value.data(), static_cast<int>(value.size()), 0);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    std::lock_guard lock(g_storeMutex);
    if (!g_store.db) return false;
    StatementUse use(g_store.has);
    BindKey(g_store.has, key);
    return sqlite3_step(g_store.has) == SQLITE_ROW;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(g_storeMutex);
    if (!Writable("a delete")) return;
    StatementUse use(g_store.erase);
    BindKey(g_store.erase, key);
    if (sqlite3_step(g_store.erase) != SQLITE_DONE) WriteFailed("delete '" + key + "' from");
    if (g_writeListener) g_writeListener(key);
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(g_storeMutex);
    if (!Writable("a delete")) return;
    StatementUse use(g_store.eraseAll);
    if (sqlite3_step(g_store.eraseAll) != SQLITE_DONE) WriteFailed("clear");
    if (g_writeListener) g_writeListener("");
}

std::vector<std::pair<std::string, std::string>> PlayerPrefs::AllSorted() {
    std::lock_guard lock(g_storeMutex);
    std::vector<std::pair<std::string, std::string>> rows;
    if (!g_store.db) return rows;
    StatementUse use(g_store.all);
    while (sqlite3_step(g_store.all) == SQLITE_ROW) {
        std::string key = ColumnBytes(g_store.all, 0);
        bool isInt = sqlite3_column_int(g_store.all, 1) == static_cast<int>(ValueType::Int);
        std::string value = isInt ? std::to_string(sqlite3_column_int64(g_store.all, 2)) : ColumnBytes(g_store.all, 2);
        rows.emplace_back(std::move(key), std::move(value));
    }
    return rows;
}
