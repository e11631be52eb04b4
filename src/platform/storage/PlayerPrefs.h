#pragma once
/// The player state store: small typed values by key, kept in one SQLite database that survives a crash at any moment.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class PlayerPrefs {
public:
    /// Opens (or creates) the store; an unreadable database is moved aside and a fresh one started.
    /// False only when no store could be opened at all; reads then give defaults and writes are dropped.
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

private:
    enum class ValueType { Int = 0, String = 1 };
    static bool OpenDatabase(const std::string& dbPath, std::string& why);
    static void KeepJournals(const std::string& dbPath);
    static void DropKeptJournals(const std::string& dbPath);
    static void MoveAside(const std::string& dbPath);
    static void FinalizeStatements();
    static bool Writable(const char* what);
    static void Write(const std::string& key, ValueType type, const void* blob, int size, int64_t number);
    static bool Exec(const char* sql, std::string& why);
};
