// Finding and creating the player's data directory (private to the store).
#pragma once

#include <filesystem>
#include <string>

namespace engine::store::detail {

/// $XDG_DATA_HOME/longshot when `xdg_data_home` is an absolute path, else
/// `home`/.local/share/longshot; empty when neither gives an absolute path.
/// Either argument may be null.
std::filesystem::path data_dir_from(const char* xdg_data_home, const char* home);

/// Creates `dir` and any missing parents with mode 0700 (existing ones keep
/// their mode). False with a reason in `error` when `dir` is not a directory
/// afterwards.
bool make_private_dirs(const std::filesystem::path& dir, std::string& error);

}  // namespace engine::store::detail
