// Broken store files: moved aside byte for byte, a fresh store started, and a
// warning that says where the old one went. Files the store must not touch
// (from a newer game) and malformed rows are left in place.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <functional>

#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "store_test_util.h"

using engine::log::Capture;
using engine::log::Level;
using engine::store::SettingsStore;
using store_test::read_file;
using store_test::TempDir;
using store_test::write_file;

namespace {

// Opening creates the file if it is missing, which lets a test build a database the store has
// never seen. The ASSERT leaves only this helper, not the calling test.
void run_sql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    // `err` stays null when the SQL succeeds, and sqlite3_free accepts null.
    sqlite3_free(err);
    sqlite3_close(db);
}

// A healthy store with enough keys to span several pages, closed (so its WAL
// is folded into the file).
void make_store(const std::filesystem::path& dir) {
    // 300 values of 40 bytes are 12,000 bytes before keys and overhead, enough for the tests that
    // damage the second page. The store closes when this function returns.
    SettingsStore store(dir);
    for (int i = 0; i < 300; ++i)
        store.set_string("key_" + std::to_string(i), std::string(40, 'v'));
}

// "settings.db.corrupt-YYYYMMDD-HHMMSS".
bool is_moved_aside_name(const std::string& name) {
    const std::string prefix = "settings.db.corrupt-";
    // The 15 extra characters are eight date digits, a dash and six time digits, so the dash is at
    // offset 8 after the prefix.
    if (name.size() != prefix.size() + 15 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        bool dash = i == prefix.size() + 8;
        if (dash ? name[i] != '-' : !std::isdigit(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

// `make` leaves the bad file in the given directory before any store opens it. `name` becomes part
// of the test's name, so it must be letters and digits.
struct BrokenCase {
    const char* name;
    std::function<void(const TempDir&)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// BrokenCase.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenFileTest : public ::testing::TestWithParam<BrokenCase> {
protected:
    void SetUp() override { engine::log::set_stderr_enabled(false); }
};

TEST_P(BrokenFileTest, IsMovedAsideAndAFreshStoreStarts) {
    TempDir tmp;
    GetParam().make(tmp);
    // Read before the store opens, because opening moves the file away.
    const std::string old_bytes = read_file(tmp.file());

    Capture capture;
    {
        // The inner scope closes this store before the next one opens, so the value read later has
        // to come from disk.
        SettingsStore store(tmp.dir);
        ASSERT_TRUE(store.persistent());
        EXPECT_TRUE(store.keys().empty());
        const std::filesystem::path moved = store.moved_aside_to();
        EXPECT_TRUE(is_moved_aside_name(moved.filename().string())) << moved;
        EXPECT_EQ(capture.count(Level::Error, tmp.file().string() + " is corrupt or unreadable"),
                  1);
        EXPECT_EQ(capture.count(Level::Warning, "moved to " + moved.string()), 1);
        // Comparing inside EXPECT_TRUE keeps whole binary files out of the failure message.
        EXPECT_TRUE(read_file(moved) == old_bytes) << "the moved file differs";
        store.set_int("total_coins", 10);
    }
    // The fresh store is a healthy one.
    capture.clear();
    SettingsStore again(tmp.dir);
    EXPECT_EQ(capture.count(Level::Error), 0);
    EXPECT_EQ(again.get_int("total_coins"), 10);
    EXPECT_TRUE(again.moved_aside_to().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFileTest,
    ::testing::Values(BrokenCase{"Garbage",
                                 [](const TempDir& t) {
                                     std::string bytes;
                                     for (int i = 0; i < 500; ++i)
                                         bytes += "this is not a database; ";
                                     write_file(t.file(), bytes);
                                 }},
                      BrokenCase{"DamagedHeader",
                                 [](const TempDir& t) {
                                     make_store(t.dir);
                                     std::string bytes = read_file(t.file());
                                     // An SQLite file starts with a 16-byte signature. The
                                     // replacement is also 16 bytes long, so everything after it
                                     // keeps its offset.
                                     bytes.replace(0, 16, "garbage garbage!");
                                     write_file(t.file(), bytes);
                                 }},
                      BrokenCase{"DamagedPage",
                                 [](const TempDir& t) {
                                     make_store(t.dir);
                                     std::string bytes = read_file(t.file());
                                     ASSERT_GT(bytes.size(), 3 * 4096u);
                                     // Overwrites the second 4096-byte page, bytes 4104 to 8191,
                                     // and leaves its first 8 bytes and the whole first page as
                                     // they were. The file signature is intact, so this damage
                                     // shows only when the page itself is read.
                                     for (size_t i = 4096 + 8; i < 2 * 4096; ++i)
                                         bytes[i] = char(i * 31);
                                     write_file(t.file(), bytes);
                                 }},
                      BrokenCase{"Truncated",
                                 [](const TempDir& t) {
                                     make_store(t.dir);
                                     // Keeps 4196 bytes: one whole page and 100 bytes of the next.
                                     write_file(t.file(),
                                                read_file(t.file()).substr(0, 4096 + 100));
                                 }},
                      BrokenCase{"ForeignLayout",
                                 [](const TempDir& t) {
                                     // A valid database whose table has the right name but other
                                     // columns, so it must be rejected for its layout and not for
                                     // its bytes.
                                     run_sql(t.file(),
                                             "CREATE TABLE settings(name TEXT, data BLOB);"
                                             "INSERT INTO settings VALUES('a', x'00');");
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrokenFile, JournalFilesMoveAlongIntact) {
    engine::log::set_stderr_enabled(false);
    TempDir tmp;
    write_file(tmp.file(), std::string(8192, '\x5a'));
    // SQLite finds these two files by adding a suffix to the database's name. The moved copies
    // must therefore carry the same suffixes on the new name to stay a set.
    write_file(tmp.dir / "settings.db-wal", "old journal bytes");
    write_file(tmp.dir / "settings.db-shm", "old index bytes");

    SettingsStore store(tmp.dir);
    ASSERT_TRUE(store.persistent());
    const std::string moved = store.moved_aside_to().string();
    ASSERT_FALSE(moved.empty());
    EXPECT_TRUE(read_file(moved) == std::string(8192, '\x5a'));
    EXPECT_TRUE(read_file(moved + "-wal") == "old journal bytes");
    EXPECT_TRUE(read_file(moved + "-shm") == "old index bytes");
}

TEST(BrokenFile, SecondBrokenStoreNeverReplacesTheFirst) {
    engine::log::set_stderr_enabled(false);
    TempDir tmp;
    write_file(tmp.file(), std::string(4096, '1'));
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // it is overwritten below.
    std::filesystem::path first = SettingsStore(tmp.dir).moved_aside_to();
    // Break the fresh store too, within the same second as a rule.
    std::filesystem::remove(tmp.dir / "settings.db-wal");
    // With the companions gone, the second broken file stands alone; remove does not fail if a
    // file is not there.
    std::filesystem::remove(tmp.dir / "settings.db-shm");
    write_file(tmp.file(), std::string(4096, '2'));
    std::filesystem::path second = SettingsStore(tmp.dir).moved_aside_to();

    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // The time in the name has a resolution of one second, so two moves can get the same stamp and
    // the second must still find a free name.
    EXPECT_NE(first, second);
    EXPECT_TRUE(read_file(first) == std::string(4096, '1'));
    EXPECT_TRUE(read_file(second) == std::string(4096, '2'));
}

TEST(BrokenFile, StoreFromANewerGameIsLeftAlone) {
    engine::log::set_stderr_enabled(false);
    TempDir tmp;
    // The version is set by hand, far from anything this test has the store write, and the store
    // must name that number in its error.
    run_sql(tmp.file(),
            "PRAGMA user_version=7;"
            "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT, value);");
    const std::string bytes = read_file(tmp.file());

    Capture capture;
    SettingsStore store(tmp.dir);
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(store.moved_aside_to().empty());
    EXPECT_EQ(capture.count(Level::Error, "layout version 7"), 1);
    EXPECT_EQ(capture.count(Level::Warning, "in memory only"), 1);
    // The set goes to memory; the comparison after it shows that nothing reached the file.
    store.set_int("total_coins", 3);
    EXPECT_TRUE(read_file(tmp.file()) == bytes) << "the newer store was changed";
}

TEST(BrokenFile, MalformedRowsAreSkippedAndKept) {
    engine::log::set_stderr_enabled(false);
    TempDir tmp;
    { SettingsStore(tmp.dir).set_int("good", 1); }
    // Values go in by position as key, type and value. 10000000000 is above the 32-bit maximum of
    // 2147483647, and 'abc' is no number at all.
    run_sql(tmp.file(),
            "INSERT INTO settings VALUES('text_int', 'int', 'abc');"
            "INSERT INTO settings VALUES('huge_int', 'int', 10000000000);"
            "INSERT INTO settings VALUES('bool_key', 'bool', 1);"
            "INSERT INTO settings VALUES('float_as_int', 'float', 2);");

    Capture capture;
    {
        SettingsStore store(tmp.dir);
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(store.moved_aside_to().empty());
        // The three are text_int, huge_int and bool_key. The whole number 2 stored as a float is
        // accepted and read as 2.0.
        EXPECT_EQ(capture.count(Level::Warning, "skipping key"), 3);
        EXPECT_EQ(capture.count(Level::Warning, "\"text_int\""), 1);
        EXPECT_EQ(capture.count(Level::Warning, "unknown type \"bool\""), 1);
        EXPECT_EQ(store.get_int("good"), 1);
        EXPECT_EQ(store.get_float("float_as_int"), 2.0f);
        EXPECT_FALSE(store.has_key("text_int"));
        EXPECT_FALSE(store.has_key("huge_int"));
        store.set_int("text_int", 5);  // a set mends the row
    }
    capture.clear();
    SettingsStore store(tmp.dir);
    EXPECT_EQ(store.get_int("text_int"), 5);
    // Setting text_int repaired one of the three rows. The other two are reported again, which
    // shows that skipping did not delete them.
    EXPECT_EQ(capture.count(Level::Warning, "skipping key"), 2);
}

}  // namespace
