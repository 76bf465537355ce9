// When the file cannot be written: a failed set is reported once and holds for
// the run, and a store file already in use by another game process is left to
// it while this one keeps its settings in memory.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "store_test_util.h"

using engine::log::Capture;
using engine::log::Level;
using engine::store::SettingsStore;
using store_test::TempDir;

namespace {

// Runs `body` in a child process and returns its exit status (a failed check
// in the child exits non-zero; gtest assertions do not cross a fork).
template <class F>
int in_child(F body) {
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(WriteFailure, FailedSetIsReportedOnceAndWrittenLater) {
    engine::log::set_stderr_enabled(false);
    TempDir tmp;
    // A file size limit of 0 makes every write fail as on a full disk; only
    // the child takes that limit.
    int status = in_child([&] {
        SettingsStore store(tmp.dir);
        store.set_int("k", 0);
        Capture capture;
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit none = old;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
        store.set_int("k", 1);
        store.set_string("other", "x");
        if (capture.count(Level::Error, "cannot save key \"k\"") != 1) return 1;
        if (capture.count(Level::Error) != 1) return 2;  // one line, not one per set
        if (store.get_int("k") != 1 || store.get_string("other") != "x") return 3;
        ::setrlimit(RLIMIT_FSIZE, &old);
        // The same value again is written this time, not skipped as unchanged.
        store.set_int("k", 1);
        if (capture.count(Level::Info, "works again") != 1) return 4;
        return 0;
    });
    ASSERT_EQ(status, 0);
    SettingsStore store(tmp.dir);
    EXPECT_EQ(store.get_int("k"), 1);
    // "other" failed and was never set again: it is gone, as its error said.
    EXPECT_FALSE(store.has_key("other"));
}

TEST(WriteFailure, StoreInUseByAnotherProcessIsLeftAlone) {
    engine::log::set_stderr_enabled(false);
    TempDir tmp;
    { SettingsStore(tmp.dir).set_int("total_coins", 40); }

    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
        SettingsStore store(tmp.dir);
        store.set_int("total_coins", 50);
        char c = 1;
        if (::write(ready[1], &c, 1) != 1) ::_exit(1);
        if (::read(done[0], &c, 1) < 0) ::_exit(1);  // hold the store until told
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    {
        Capture capture;
        SettingsStore second(tmp.dir);
        EXPECT_FALSE(second.persistent());
        EXPECT_TRUE(second.moved_aside_to().empty());
        EXPECT_EQ(capture.count(Level::Error, "cannot use " + tmp.file().string()), 1);
        EXPECT_EQ(capture.count(Level::Warning, "in memory only"), 1);
        second.set_int("total_coins", 99);
    }
    ASSERT_EQ(::write(done[1], &c, 1), 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);

    SettingsStore store(tmp.dir);
    EXPECT_EQ(store.get_int("total_coins"), 50);
}

}  // namespace
