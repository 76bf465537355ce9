// Navmeshes baked ahead of time: a built mesh is written under a folder as one
// file named by the fingerprint of everything its build read (settings and
// geometry), and a later build from the same input loads that file instead of
// voxelising again (tens of milliseconds become well under one). A file that is
// missing, unreadable or not a mesh of this program is reported and the mesh is
// built as usual, so a stale or damaged bake never costs more than the time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/nav/nav_mesh.h"

namespace engine::nav {

/// The file a mesh of `fingerprint` is baked to under `dir`.
std::string baked_mesh_path(const std::string& dir, std::uint64_t fingerprint);
/// Writes `mesh` as the bake of `fingerprint` under `dir` (made if missing).
/// False, with `error` set, when it cannot be written.
bool save_baked_mesh(const NavMesh& mesh, const std::string& dir, std::uint64_t fingerprint, std::string* error);
/// The bake of `fingerprint` under `dir`; nullptr when there is none (`error`
/// stays empty) or it cannot be used (`error` says why).
std::unique_ptr<NavMesh> load_baked_mesh(const std::string& dir, std::uint64_t fingerprint, float agent_radius,
                                         std::string* error);

}  // namespace engine::nav
