// Moving a broken store file out of the way without ever replacing a file
// (private to the store).
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace engine::store::detail {

/// Moves `file` to `file`.corrupt-<local time as YYYYMMDD-HHMMSS> (with "-2",
/// "-3", ... appended when that name is taken), together with its SQLite
/// companions "-wal" and "-shm", which keep their suffix after the new name
/// so that the moved file still opens with its journal. No existing file is
/// ever replaced. Returns the new path of `file`, or an empty path with the
/// reason in `error`.
std::filesystem::path move_aside(const std::filesystem::path& file, std::time_t now,
                                 std::string& error);

}  // namespace engine::store::detail
