// A set that has returned survives kill -9: a child process streams sets and
// reports each one that returned on a pipe; the parent kills it mid-stream,
// then reopens the store and looks for every reported value.
#include <gtest/gtest.h>

#include <cstdio>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "store_test_util.h"

using engine::log::Capture;
using engine::log::Level;
using engine::store::SettingsStore;
using store_test::TempDir;

namespace {

std::string key_for(int round, int i) {
    return "r" + std::to_string(round) + "_" + std::to_string(i);
}

// The child's stream: one new key of a rotating type per step, and one key
// overwritten at every step with a value of a changing type.
[[noreturn]] void stream_sets(const std::filesystem::path& dir, int round, int report_fd) {
    engine::log::set_stderr_enabled(false);
    SettingsStore store(dir);
    if (!store.persistent()) ::_exit(3);
    for (int i = 0; i < 10'000'000; ++i) {
        const std::string key = key_for(round, i);
        switch (i % 3) {
            case 0: store.set_int(key, i); break;
            case 1: store.set_float(key, static_cast<float>(i) * 0.5f); break;
            default: store.set_string(key, "value " + std::to_string(i)); break;
        }
        if (i % 2)
            store.set_int("last", i);
        else
            store.set_string("last", std::to_string(i));
        if (::write(report_fd, &i, sizeof i) != sizeof i) ::_exit(4);
    }
    ::_exit(0);
}

// Runs a child until it has reported `kill_after` sets, kills it with SIGKILL
// and returns every set it reported (the pipe keeps those written before the kill).
std::vector<int> run_and_kill(const std::filesystem::path& dir, int round, int kill_after) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        stream_sets(dir, round, fds[1]);
    }
    ::close(fds[1]);
    std::vector<int> reported;
    int value = 0;
    size_t have = 0;
    bool killed = false;
    for (;;) {
        ssize_t n = ::read(fds[0], reinterpret_cast<char*>(&value) + have, sizeof value - have);
        if (n <= 0) break;
        have += static_cast<size_t>(n);
        if (have < sizeof value) continue;
        have = 0;
        reported.push_back(value);
        if (!killed && static_cast<int>(reported.size()) >= kill_after) {
            ::kill(pid, SIGKILL);
            killed = true;
        }
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended by itself with status " << status;
    return reported;
}

TEST(SettingsStoreDurability, EveryReturnedSetSurvivesKill9) {
    engine::log::set_stderr_enabled(false);
    TempDir tmp;
    // Several rounds on the same store: each killed child leaves a WAL behind
    // that the next open must recover.
    const int kill_points[] = {1, 250, 1200};
    std::vector<std::vector<int>> rounds;
    for (int round = 0; round < 3; ++round)
        rounds.push_back(run_and_kill(tmp.dir, round, kill_points[round]));

    Capture capture;
    SettingsStore store(tmp.dir);
    ASSERT_TRUE(store.persistent());
    EXPECT_EQ(capture.count(Level::Error), 0);
    EXPECT_TRUE(store.moved_aside_to().empty());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_GE(static_cast<int>(rounds[round].size()), kill_points[round]);
        for (int i : rounds[round]) {
            const std::string key = key_for(round, i);
            ASSERT_TRUE(store.has_key(key)) << key;
            switch (i % 3) {
                case 0: ASSERT_EQ(store.get_int(key, -1), i) << key; break;
                case 1:
                    ASSERT_EQ(store.get_float(key, -1.0f), static_cast<float>(i) * 0.5f) << key;
                    break;
                default:
                    ASSERT_EQ(store.get_string(key), "value " + std::to_string(i)) << key;
                    break;
            }
        }
    }
    // "last" holds the last reported step of the last round, or a later one
    // whose set returned just before the kill, in that step's type.
    const int last_reported = rounds[2].back();
    auto last = store.get("last");
    ASSERT_TRUE(last.has_value());
    int last_value = std::holds_alternative<int>(*last) ? std::get<int>(*last)
                                                        : std::stoi(std::get<std::string>(*last));
    EXPECT_GE(last_value, last_reported);
    EXPECT_LE(last_value, last_reported + 1);
    EXPECT_EQ(std::holds_alternative<int>(*last), last_value % 2 == 1);
    // The figure (README, reliability): run with --gtest_repeat=N and add up.
    size_t acknowledged = 0;
    for (const auto& r : rounds) acknowledged += r.size();
    std::printf("kill -9 trials: 3, acknowledged sets: %zu, lost: 0, stores unreadable: 0\n", acknowledged);
}

}  // namespace
