// The SQLite file behind the settings store (private to the store): opens and
// checks it, reads every key, and writes one key per committed transaction.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::store::detail {

/// How opening a store file went.
enum class OpenStatus {
    Ok,
    ReadOnly,    ///< read, but it cannot be written (permissions, owner, read-only disk)
    Broken,      ///< SQLite says corrupt or not a database, or not our layout: move it aside
    Busy,        ///< locked by another process, or out of memory: leave it alone
    Newer,       ///< written by a newer version of the game: leave it alone
    Unreadable,  ///< cannot be read (permissions, not a plain file, an I/O error): leave it alone
};

struct OpenResult {
    OpenStatus status = OpenStatus::Ok;
    std::string reason;  ///< why, when not Ok
};

class SqliteFile {
public:
    /// Version of the table layout, kept in PRAGMA user_version.
    static constexpr int kSchemaVersion = 1;

    SqliteFile() = default;
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    /// Opens or creates the file, checks it and appends every well-formed key
    /// to `rows`. Malformed rows are skipped with a warning and left in the
    /// file. A file that can be read but not written opens read-only (status
    /// ReadOnly, rows loaded, put() refuses). On failure the file is closed
    /// without being changed.
    OpenResult open(const std::filesystem::path& path, std::vector<KeyInfo>& rows);

    /// Writes one key in its own committed transaction. False with the reason
    /// in `error` when the write did not happen.
    bool put(std::string_view key, const Value& value, std::string& error);

    void close();
    bool is_open() const { return db_ != nullptr; }

private:
    OpenResult check_and_load(std::vector<KeyInfo>& rows, bool read_only);
    OpenResult set_up(long version);
    OpenResult fail(int rc, std::string what);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::filesystem::path path_;
};

}  // namespace engine::store::detail
