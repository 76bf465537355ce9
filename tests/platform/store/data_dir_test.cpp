// Where the store lives: the XDG data directory, directory creation, and the
// in-memory fallback when no directory can be made.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "platform/log/log.h"
#include "platform/store/data_dir.h"
#include "platform/store/settings_store.h"
#include "store_test_util.h"

using engine::log::Capture;
using engine::log::Level;
using engine::store::SettingsStore;
using engine::store::detail::data_dir_from;
using engine::store::detail::make_private_dirs;
using store_test::TempDir;

namespace {

TEST(DataDir, FollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An empty value counts as unset. With a usable XDG directory only "longshot" is added;
    // otherwise ".local/share/longshot" goes under the home directory.
    for (const Case& c : {
             Case{"/x/data", "/home/p", "/x/data/longshot"},
             Case{nullptr, "/home/p", "/home/p/.local/share/longshot"},
             Case{"", "/home/p", "/home/p/.local/share/longshot"},
             // A relative XDG_DATA_HOME is invalid and ignored.
             Case{"rel/data", "/home/p", "/home/p/.local/share/longshot"},
         }) {
        // A std::string must not be built from a null pointer, so the unset case gets a label.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)"));
        EXPECT_EQ(data_dir_from(c.xdg, c.home), std::filesystem::path(c.expected));
    }
    // Without $HOME the password database still names a home directory.
    EXPECT_FALSE(data_dir_from(nullptr, nullptr).empty());
}

// Sets an environment variable for the scope of a test.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied, because setenv may invalidate the pointer from getenv. `old_`
        // stays empty if the variable was unset, which differs from set but empty.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~EnvVar() {
        // A variable that did not exist before is removed again, not left as an empty string.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDir, DefaultDataDirReadsTheEnvironment) {
    TempDir tmp;
    // Declared after `tmp`, so it is destroyed first and the variable is restored before the
    // directory it names goes away.
    EnvVar xdg("XDG_DATA_HOME", tmp.dir.c_str());
    EXPECT_EQ(SettingsStore::default_data_dir(), tmp.dir / "longshot");

    engine::log::set_stderr_enabled(false);
    SettingsStore store = SettingsStore::open_default();
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.path(), tmp.dir / "longshot" / "settings.db");
}

TEST(DataDir, CreatesMissingDirectoriesPrivate) {
    TempDir tmp;
    std::filesystem::path dir = tmp.dir / "a" / "b" / "c";
    std::string error;
    ASSERT_TRUE(make_private_dirs(dir, error)) << error;
    for (auto p : {tmp.dir / "a", tmp.dir / "a" / "b", dir}) {
        struct stat st {};
        ASSERT_EQ(::stat(p.c_str(), &st), 0);
        // The mask drops the file type bits. 0700 gives access to the owner alone, and the parents
        // made on the way must have it too.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
    }
    // Existing directories are fine, also with a trailing slash.
    EXPECT_TRUE(make_private_dirs(dir.string() + "/", error)) << error;
}

TEST(DataDir, UncreatableDirectoryFallsBackToMemory) {
    engine::log::set_stderr_enabled(false);
    TempDir tmp;
    // A plain file as parent makes directory creation fail for every user, even root, which
    // removing permissions would not.
    store_test::write_file(tmp.dir / "plain_file", "not a directory");
    const std::filesystem::path dir = tmp.dir / "plain_file" / "longshot";

    Capture capture;
    SettingsStore store(dir);
    EXPECT_FALSE(store.persistent());
    // An empty path is how a store in memory shows that it has no file.
    EXPECT_TRUE(store.path().empty());
    EXPECT_EQ(capture.count(Level::Error, "cannot create the data directory " + dir.string()), 1);
    EXPECT_EQ(capture.count(Level::Warning, "in memory only"), 1);

    // The game goes on with a working store.
    store.set_int("total_coins", 25);
    EXPECT_EQ(store.get_int("total_coins"), 25);
    EXPECT_EQ(store_test::read_file(tmp.dir / "plain_file"), "not a directory");
}

TEST(DataDir, EmptyDirectoryNameFallsBackToMemory) {
    engine::log::set_stderr_enabled(false);
    Capture capture;
    // Braces are needed: with parentheses this line would declare a function instead of a store.
    SettingsStore store{std::filesystem::path()};
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(capture.count(Level::Error, "cannot create the data directory"), 1);
}

}  // namespace
