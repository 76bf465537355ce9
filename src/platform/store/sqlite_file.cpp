// One table, settings(key, type, value), keyed by the key. The value column
// has no declared type so SQLite keeps what we bind (INTEGER, REAL, TEXT)
// unchanged; the type column names the key's type so that a hand edit that
// breaks a row is noticed at load instead of changing the key's type.
//
// Durability: WAL with synchronous=NORMAL. A commit is in the operating
// system's cache when step returns, so it survives a kill of the process;
// only a power loss or kernel crash can drop the last commits (the file stays
// consistent). An fsync per set would cost milliseconds on many disks.
//
// Speed: the exclusive locking mode keeps the file locks for the whole run and
// the WAL index in private memory (no shared-memory file), and 1 KiB pages keep
// each commit's WAL frame small; together they bring a set to about 10 us. The
// lock also means a second game process cannot share the file: it finds the
// store busy and keeps its settings in memory instead of racing this one.
#include "platform/store/sqlite_file.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/log/log.h"

namespace engine::store::detail {
namespace {

// Only SQLite's own verdict on the bytes makes a file broken: a permission,
// a path or an I/O problem leaves a healthy store where it is.
OpenStatus classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return OpenStatus::Broken;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM: return OpenStatus::Busy;
        default: return OpenStatus::Unreadable;
    }
}

std::string kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a plain file";
}

// Before SQLite opens anything: the store and its journals must be plain files
// (opening a FIFO would block for ever), and the store readable. Empty when fine.
std::string check_paths(const std::filesystem::path& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string p = path.string() + suffix;
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0) {
            if (errno == ENOENT) continue;
            return "cannot look at " + p + ": " + std::strerror(errno);
        }
        if (!S_ISREG(st.st_mode)) return p + " is " + kind_of(st.st_mode) + ", not a file";
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        return "cannot read it: " + std::string(std::strerror(errno));
    }
    ::close(fd);
    return {};
}

// A path as the path part of a file: URI (%, ? and # would end or change it).
std::string escape_uri_path(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

// Why the store (or a new one in its folder) cannot be written; empty when it can.
std::string why_not_writable(const std::filesystem::path& path) {
    for (const char* suffix : {"", "-wal"}) {
        const std::string p = path.string() + suffix;
        int fd = ::open(p.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            continue;
        }
        if (errno == ENOENT) continue;
        return "cannot write " + p + ": " + std::strerror(errno);
    }
    // The journal is made beside the store, so its folder must take new files.
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
    if (::access(dir.c_str(), W_OK | X_OK) != 0)
        return "cannot write in the folder " + dir.string() + ": " + std::strerror(errno);
    return {};
}

// Runs `sql` and keeps the first column of its first row as text.
int query_text(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        out.clear();
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

std::string column_string(sqlite3_stmt* stmt, int col) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, col));
    int size = sqlite3_column_bytes(stmt, col);
    return text ? std::string(text, size) : std::string();
}

// Reads one row into `row`; false with the reason when it is malformed.
bool parse_row(sqlite3_stmt* stmt, KeyInfo& row, std::string& why) {
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) {
        why = "the key is not text";
        return false;
    }
    row.name = column_string(stmt, 0);
    std::string type = sqlite3_column_type(stmt, 1) == SQLITE_TEXT ? column_string(stmt, 1) : "";
    auto t = type_from_name(type);
    int storage = sqlite3_column_type(stmt, 2);
    if (!t) {
        why = "unknown type \"" + type + "\"";
        return false;
    }
    switch (*t) {
        case ValueType::Int: {
            sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
            if (storage != SQLITE_INTEGER || v < INT_MIN || v > INT_MAX) break;
            row.value = static_cast<int>(v);
            return true;
        }
        case ValueType::Float:
            if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) break;
            row.value = static_cast<float>(sqlite3_column_double(stmt, 2));
            return true;
        case ValueType::String:
            if (storage != SQLITE_TEXT) break;
            row.value = column_string(stmt, 2);
            return true;
    }
    why = "the value is not a valid " + type;
    return false;
}

// Empty `why` when the settings table is missing (it will be made) or has the
// columns we use with the key as its primary key.
int check_layout(sqlite3* db, std::string& why) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('settings')", -1, &stmt,
                                nullptr);
    if (rc != SQLITE_OK) return rc;
    int columns = 0;
    bool key = false, type = false, value = false;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ++columns;
        std::string name = column_string(stmt, 0);
        int pk = sqlite3_column_int(stmt, 1);
        key |= name == "key" && pk == 1;
        type |= name == "type";
        value |= name == "value";
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return rc;
    if (columns > 0 && !(key && type && value)) why = "it needs the columns key, type and value";
    return SQLITE_OK;
}

// A file that is not empty must start with SQLite's header; anything else is
// refused before SQLite sees it, since SQLite would rebuild a journal index
// left next to it.
bool has_sqlite_header(const std::filesystem::path& path, std::string& why) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return true;  // missing or unreadable: SQLite reports it
    char head[16] = {};
    size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    static const char kMagic[16] = "SQLite format 3";  // with its final NUL
    if (n == 0 || (n == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0)) return true;
    why = "the file is not a database (no SQLite header)";
    return false;
}

}  // namespace

SqliteFile::~SqliteFile() { close(); }

void SqliteFile::close() {
    if (upsert_) sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

OpenResult SqliteFile::fail(int rc, std::string what) {
    std::string detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return {classify(rc), what + ": " + detail};
}

OpenResult SqliteFile::open(const std::filesystem::path& path, std::vector<KeyInfo>& rows) {
    close();
    path_ = path;
    std::string why = check_paths(path);
    if (!why.empty()) return {OpenStatus::Unreadable, why};
    if (!has_sqlite_header(path, why)) return {OpenStatus::Broken, why};
    const bool exists = ::access(path.c_str(), F_OK) == 0;
    const std::string unwritable = why_not_writable(path);
    if (!unwritable.empty() && !exists) return {OpenStatus::Unreadable, "cannot create it: " + unwritable};
    const bool read_only = !unwritable.empty();
    const int flags = (read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      SQLITE_OPEN_NOMUTEX;
    // Reading a WAL store without write access: with no journal beside it the
    // file alone is the whole store, and SQLite reads it as immutable (no
    // locks, no index files to make). A journal with commits in it needs
    // SQLite's own read-only path.
    std::string target = path.string();
    int extra = 0;
    struct stat wal {};
    if (read_only && (::stat((target + "-wal").c_str(), &wal) != 0 || wal.st_size == 0)) {
        char* uri = sqlite3_mprintf("file:%q?immutable=1", escape_uri_path(target).c_str());
        target = uri ? uri : target;
        sqlite3_free(uri);
        extra = SQLITE_OPEN_URI;
    }
    int rc = sqlite3_open_v2(target.c_str(), &db_, flags | extra, nullptr);
    OpenResult result;
    if (rc != SQLITE_OK) {
        result = fail(rc, "cannot open the file");
    } else {
        // Until the file has passed its checks, closing it must not fold its
        // journal into it: a broken store is moved aside byte for byte.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(db_, 2000);
        // Both before the first read: in WAL mode the locking mode must be set
        // before the first access to avoid the shared-memory index, and the
        // page size only takes on a new file.
        sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        if (!read_only) sqlite3_exec(db_, "PRAGMA page_size=1024", nullptr, nullptr, nullptr);
        result = check_and_load(rows, read_only);
    }
    if (result.status != OpenStatus::Ok) {
        close();
        return result;
    }
    if (read_only) return {OpenStatus::ReadOnly, unwritable};
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return result;
}

OpenResult SqliteFile::check_and_load(std::vector<KeyInfo>& rows, bool read_only) {
    if (!read_only && sqlite3_db_readonly(db_, "main") == 1)
        return {OpenStatus::Unreadable, "SQLite opened it read-only"};

    // Every check reads only, so that a file we refuse keeps its bytes.
    std::string check;
    int rc = query_text(db_, "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return fail(rc, "cannot read the file");
    if (check != "ok") return {OpenStatus::Broken, "the integrity check failed: " + check};

    std::string version_text;
    rc = query_text(db_, "PRAGMA user_version", version_text);
    if (rc != SQLITE_OK) return fail(rc, "cannot read the file version");
    long version = std::strtol(version_text.c_str(), nullptr, 10);
    if (version > kSchemaVersion)
        return {OpenStatus::Newer, "the file has layout version " + version_text +
                                       ", this game reads up to " + std::to_string(kSchemaVersion)};

    std::string why;
    rc = check_layout(db_, why);
    if (rc != SQLITE_OK) return fail(rc, "cannot read the file layout");
    if (!why.empty())
        return {OpenStatus::Broken, "the settings table has an unexpected layout: " + why};

    if (read_only) {
        // Nothing is set up or created: an empty file simply has no keys yet.
        std::string has_table;
        rc = query_text(db_, "SELECT name FROM sqlite_master WHERE type='table' AND name='settings'", has_table);
        if (rc != SQLITE_OK) return fail(rc, "cannot read the file layout");
        if (has_table.empty()) return {};
    } else {
        if (OpenResult r = set_up(version); r.status != OpenStatus::Ok) return r;
    }

    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &select, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "the settings table has an unexpected layout");
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        KeyInfo row;
        std::string row_why;
        if (parse_row(select, row, row_why))
            rows.push_back(std::move(row));
        else
            log::warning("settings store: skipping key \"" + row.name + "\" in " + path_.string() +
                         ": " + row_why + " (the row is kept in the file)");
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return fail(rc, "cannot read the settings table");
    return {};
}

OpenResult SqliteFile::set_up(long version) {
    std::string mode;
    int rc = query_text(db_, "PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) return fail(rc, "cannot set up the file");
    if (mode != "wal") {
        // Some file systems cannot share the WAL index; the rollback journal
        // with full syncs keeps every set durable there too.
        log::warning("settings store: " + path_.string() + " cannot use WAL mode (journal mode \"" +
                     mode + "\"); using full syncs");
        rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    } else {
        rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) return fail(rc, "cannot set up the file");

    rc = sqlite3_exec(db_,
                      "CREATE TABLE IF NOT EXISTS settings ("
                      "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL"
                      ") WITHOUT ROWID",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot create the settings table");
    if (version < kSchemaVersion) {
        std::string sql = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
        rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "cannot write the file version");
    }

    rc = sqlite3_prepare_v3(db_,
                            "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                            "value = excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "the settings table has an unexpected layout");
    return {};
}

bool SqliteFile::put(std::string_view key, const Value& value, std::string& error) {
    if (!db_ || !upsert_) {
        error = "the store file is not open";
        return false;
    }
    // A null pointer would bind SQL NULL, so empty texts point at "".
    auto text = [](std::string_view s) { return s.empty() ? "" : s.data(); };
    sqlite3_bind_text(upsert_, 1, text(key), static_cast<int>(key.size()), SQLITE_STATIC);
    std::string_view type = type_name(type_of(value));
    sqlite3_bind_text(upsert_, 2, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(upsert_, 3, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 3, text(s), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    int rc = sqlite3_step(upsert_);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return rc == SQLITE_DONE;
}

}  // namespace engine::store::detail
