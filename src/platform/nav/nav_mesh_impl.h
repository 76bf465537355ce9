// Private: the Detour objects behind a NavMesh, shared by the builder, the queries
// and the crowd. Not part of the public interface.
#pragma once

#include "platform/nav/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <glm/vec3.hpp>

namespace engine::nav {

/// Polygon flags and areas written by the builder.
inline constexpr unsigned short kWalkFlag = 1;
inline constexpr unsigned char kWalkArea = 63;  // RC_WALKABLE_AREA
/// Search nodes of a mesh's own (main-thread) query.
inline constexpr int kMeshQueryNodes = 8192;

struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;  // main-thread queries of NavMesh
    dtQueryFilter filter;
    BuildStats stats;
    float agent_radius = 0.0f;

    Impl();
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
};

inline const float* ptr(const glm::vec3& v) { return &v.x; }
inline float* ptr(glm::vec3& v) { return &v.x; }
inline glm::vec3 vec(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace engine::nav
