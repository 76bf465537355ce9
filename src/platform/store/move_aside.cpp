// The rename refuses to replace an existing file (renameat2 RENAME_NOREPLACE,
// or link and unlink where the file system lacks it), so that two broken
// stores moved within the same second both survive.
#include "platform/store/move_aside.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::store::detail {
namespace {

bool exists_any(const std::string& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

// Renames from -> to unless `to` exists. Sets errno on failure (EEXIST when taken).
bool rename_no_replace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    // No RENAME_NOREPLACE here: a hard link fails on an existing name as well.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

std::string stamp(std::time_t now) {
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

std::filesystem::path move_aside(const std::filesystem::path& file, std::time_t now,
                                 std::string& error) {
    const std::string from = file.string();
    const std::string base = from + ".corrupt-" + stamp(now);
    for (int n = 1; n < 1000; ++n) {
        std::string to = n == 1 ? base : base + "-" + std::to_string(n);
        // The companions must find free names too.
        if (exists_any(to + "-wal") || exists_any(to + "-shm")) continue;
        if (!rename_no_replace(from, to)) {
            if (errno == EEXIST) continue;
            error = "cannot rename " + from + " to " + to + ": " + std::strerror(errno);
            return {};
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            if (!exists_any(from + suffix)) continue;
            if (!rename_no_replace(from + suffix, to + suffix)) {
                error = "moved " + from + " to " + to + " but cannot move its " + suffix +
                        " file: " + std::strerror(errno);
                return {};
            }
        }
        return to;
    }
    error = "no free name to move " + from + " to";
    return {};
}

}  // namespace engine::store::detail
