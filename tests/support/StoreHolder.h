#pragma once
/// Another copy of the game at the same player state store: a second connection to its file that can
/// change a key behind the game's back or hold the store's write lock.
#include <cstdint>
#include <string>

struct sqlite3;

class StoreHolder {
public:
    /// Opens the store file at `dbPath` (the game's own store must be open already).
    explicit StoreHolder(const std::string& dbPath);
    ~StoreHolder();
    StoreHolder(const StoreHolder&) = delete;
    StoreHolder& operator=(const StoreHolder&) = delete;

    /// Writes an int key as the game writes one; false when it did not land.
    bool SetInt(const std::string& key, int32_t value);
    /// Takes the write lock and keeps it until Release (or the end of this holder).
    bool Hold();
    void Release();

private:
    sqlite3* _db = nullptr;
    bool _holding = false;
};
