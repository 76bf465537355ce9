// The data directory follows the XDG base directory rules: a relative
// $XDG_DATA_HOME is ignored, as the rules ask.
#include "platform/store/data_dir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine::store::detail {
namespace {

bool is_absolute(const char* p) { return p != nullptr && p[0] == '/'; }

// The home directory from the password database, for when $HOME is unset.
std::string home_from_passwd() {
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result &&
        is_absolute(result->pw_dir))
        return result->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path data_dir_from(const char* xdg_data_home, const char* home) {
    if (is_absolute(xdg_data_home)) return std::filesystem::path(xdg_data_home) / "longshot";
    if (is_absolute(home)) return std::filesystem::path(home) / ".local/share/longshot";
    std::string pw_home = home_from_passwd();
    if (!pw_home.empty()) return std::filesystem::path(pw_home) / ".local/share/longshot";
    return {};
}

bool make_private_dirs(const std::filesystem::path& dir, std::string& error) {
    if (dir.empty()) {
        error = "no data directory (no home directory found)";
        return false;
    }
    // Walk down from the root so that every directory we create gets 0700,
    // which std::filesystem::create_directories cannot promise.
    std::filesystem::path partial;
    for (const auto& part : dir.lexically_normal()) {
        partial /= part;
        if (part.empty() || part == "/" || part == "." || part == "..") continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create " + partial.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        error = "cannot reach " + dir.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        error = dir.string() + " is not a directory";
        return false;
    }
    return true;
}

}  // namespace engine::store::detail
