// A store that cannot be written or read is never taken for a corrupt one:
// a read-only file (or folder) opens read-only with one warning saying how to
// fix it; an unreadable one, a FIFO or a journal that is a directory is one
// error naming the path and the reason. Nothing is moved or changed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <sstream>

#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "store_test_util.h"

using engine::log::Capture;
using engine::log::Level;
using engine::store::SettingsStore;
using store_test::read_file;
using store_test::TempDir;

namespace {

// Runs `check` with file permissions in force: as root (which ignores them) it
// runs in a child process switched to the unprivileged user "nobody". Returns
// what `check` found wrong, empty when all held.
std::string as_unprivileged(const std::filesystem::path& dir, const std::function<std::string()>& check) {
    // For an ordinary user the permission bits already apply, so the check runs in this process.
    if (::geteuid() != 0) return check();
    int out[2];
    if (::pipe(out) != 0) return "pipe failed";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        // Problems are gathered as text because a gtest failure recorded in the child would never
        // reach the parent.
        std::string problem;
        // The files belong to root at first. Handing them over makes the owner bits, which the
        // tests set, the ones that apply. lchown changes a link itself and not what it points to.
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
            if (::lchown(e.path().c_str(), 65534, 65534) != 0) problem = "chown failed";
        // The iterator yields only what is inside the folder, so the folder needs its own call.
        if (::chown(dir.c_str(), 65534, 65534) != 0) problem = "chown failed";
        // The group must be changed first: once setuid has given up root, the process may no
        // longer change its group. Both come after the chown calls, which need root too.
        if (problem.empty() && (::setgid(65534) != 0 || ::setuid(65534) != 0)) problem = "setuid failed";
        if (problem.empty()) problem = check();
        ssize_t n = ::write(out[1], problem.data(), problem.size());
        (void)n;
        ::_exit(0);
    }
    ::close(out[1]);
    std::string got;
    char buf[512];
    // Reads until end of file, which comes only when both write ends are closed, the parent's copy
    // included. Reading before waiting also keeps the child from blocking on a full pipe.
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) got.append(buf, size_t(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A crashed child writes nothing, and an empty string means success, so the exit status has to
    // be looked at before the text is trusted.
    if (!WIFEXITED(status)) return "the check crashed";
    return got;
}

// The store is closed when this returns, so callers can change permissions or replace files with
// no handle open.
void make_store(const std::filesystem::path& dir) {
    SettingsStore store(dir);
    store.set_int("total_coins", 10);
    store.set_int("level_unlocked", 7);
}

// Counts the folder's direct entries, so a file moved aside or a new journal shows up as a
// different number.
size_t entries(const std::filesystem::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

// Returns from the enclosing function, so it works only where the result is a std::string and a
// Capture named capture is in scope. The text carries the line, the condition and the captured
// log, since it may have to cross a pipe from the child.
#define CHECK_THAT(cond)                                                          \
    do {                                                                          \
        if (!(cond)) {                                                            \
            std::ostringstream o;                                                 \
            o << __LINE__ << ": " #cond;                                          \
            for (const auto& l : capture.lines()) o << "\n  " << l.text;          \
            return o.str();                                                       \
        }                                                                         \
    } while (0)

class StorePermissions : public ::testing::Test {
protected:
    void SetUp() override { engine::log::set_stderr_enabled(false); }
};

}  // namespace

TEST_F(StorePermissions, ReadOnlyFileOrFolderOpensReadOnlyWithOneWarning) {
    for (const char* what : {"file", "folder"}) {
        SCOPED_TRACE(what);
        TempDir tmp;
        make_store(tmp.dir);
        // Contents and entry count are taken while the store can still be read normally, for
        // comparison once the permissions are restored.
        const std::string before = read_file(tmp.file());
        const size_t files = entries(tmp.dir);
        // With 0444 the file refuses writing while its folder allows it. With 0555 the folder can
        // be searched but nothing can be created in it, though the file keeps its own mode.
        if (std::string(what) == "file") ::chmod(tmp.file().c_str(), 0444);
        else ::chmod(tmp.dir.c_str(), 0555);
        EXPECT_EQ(as_unprivileged(tmp.dir, [&]() -> std::string {
            Capture capture;
            SettingsStore store(tmp.dir);
            CHECK_THAT(store.read_only());
            CHECK_THAT(!store.persistent());
            CHECK_THAT(store.moved_aside_to().empty());
            CHECK_THAT(store.get_int("total_coins") == 10 && store.get_int("level_unlocked") == 7);
            CHECK_THAT(capture.count(Level::Warning) == 1 && capture.count(Level::Error) == 0);
            CHECK_THAT(capture.count(Level::Warning, tmp.file().string() + " is read-only") == 1);
            CHECK_THAT(capture.count(Level::Warning, "kept in memory only; to save them, make the file and its folder writable") == 1);
            // The new value is held in memory: the read below gives 25, and the second count shows
            // that setting it logs nothing more.
            store.set_int("total_coins", 25);
            CHECK_THAT(store.get_int("total_coins") == 25);
            CHECK_THAT(capture.count(Level::Warning) == 1 && capture.count(Level::Error) == 0);
            return {};
        }), "");
        ::chmod(tmp.dir.c_str(), 0700);
        ::chmod(tmp.file().c_str(), 0600);
        EXPECT_EQ(read_file(tmp.file()), before);
        EXPECT_EQ(entries(tmp.dir), files);
        // Opens normally again and reads 10, not 25, so the value set while read-only never
        // reached the file.
        SettingsStore again(tmp.dir);
        EXPECT_TRUE(again.persistent());
        EXPECT_EQ(again.get_int("total_coins"), 10);
    }
}

TEST_F(StorePermissions, UnusableStoreIsOneErrorNamingPathAndReasonAndIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> make;
        std::string reason;  // after "cannot use <dir>/settings.db: "
        // Only the unreadable case depends on permission bits, which root ignores. The others fail
        // through the kind of file found, whoever runs them.
        bool unprivileged;
    };
    const Case cases[] = {
        {"unreadable", [](const TempDir& t) { make_store(t.dir); ::chmod(t.file().c_str(), 0); },
         "cannot read it: Permission denied", true},
        {"fifo", [](const TempDir& t) { ::mkfifo(t.file().c_str(), 0600); }, "settings.db is a FIFO, not a file",
         false},
        {"wal directory",
         [](const TempDir& t) {
             // The store file itself is good here; only the journal's name is taken by a
             // directory.
             make_store(t.dir);
             std::filesystem::create_directory(t.dir / "settings.db-wal");
         },
         "settings.db-wal is a directory, not a file", false},
        {"store directory", [](const TempDir& t) { std::filesystem::create_directory(t.file()); },
         "settings.db is a directory, not a file", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        c.make(tmp);
        // Counted after make, so the odd entry it put there is part of the expected number.
        const size_t files = entries(tmp.dir);
        auto check = [&]() -> std::string {
            Capture capture;
            SettingsStore store(tmp.dir);
            // Neither flag is set: unlike a read-only store, this one could not load anything from
            // disk.
            CHECK_THAT(!store.persistent() && !store.read_only());
            CHECK_THAT(store.moved_aside_to().empty());
            // Takes in every level, so a warning beside the error would fail too, and the indexing
            // below is valid.
            CHECK_THAT(capture.lines().size() == 1);
            CHECK_THAT(capture.lines()[0].level == Level::Error);
            CHECK_THAT(capture.lines()[0].text.rfind("settings store: cannot use " + tmp.file().string() + ": ", 0) == 0);
            CHECK_THAT(capture.lines()[0].text.find(c.reason) != std::string::npos);
            // Callers can get the reason from the store itself, word for word as it was logged.
            CHECK_THAT(store.open_error() == capture.lines()[0].text);
            store.set_int("total_coins", 3);  // the run goes on in memory
            CHECK_THAT(store.get_int("total_coins") == 3);
            return {};
        };
        EXPECT_EQ(c.unprivileged ? as_unprivileged(tmp.dir, check) : check(), "");
        EXPECT_EQ(entries(tmp.dir), files) << "nothing moved or made";
    }
}
