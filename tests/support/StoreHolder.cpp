#include "support/StoreHolder.h"

#include <sqlite3.h>

StoreHolder::StoreHolder(const std::string& dbPath) {
    if (sqlite3_open_v2(dbPath.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
}

StoreHolder::~StoreHolder() {
    Release();
    if (_db) sqlite3_close_v2(_db);
}

bool StoreHolder::SetInt(const std::string& key, int32_t value) {
    if (!_db) return false;
    sqlite3_stmt* stmt = nullptr;
    const char* sql =
        "INSERT INTO prefs (key, type, value) VALUES (?1, 0, ?2) "
        "ON CONFLICT(key) DO UPDATE SET type = 0, value = excluded.value";
    if (sqlite3_prepare_v2(_db, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(stmt, 2, value);
    bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_finalize(stmt);
    return ok;
}

bool StoreHolder::Hold() {
    if (!_db || _holding) return _holding;
    _holding = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    return _holding;
}

void StoreHolder::Release() {
    if (_holding) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    _holding = false;
}
