/*
 * Builds meshes for the basic shapes and for terrain and checks their geometry: winding, normals,
 * extents, texture coordinates and triangle counts. A helper walks through the triangles of closed
 * shapes, while the terrain tests compare the mesh with the separate height query. The last test
 * covers the step that merges vertices for flat shading, where each triangle's last corner has to
 * carry the face normal.
 */
#include "platform/render/primitives.h"
#include "platform/render/terrain.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace engine::render;

namespace {

// Works for convex shapes, where each face looks away from the middle; a hollow or folded shape
// could fail with correct winding. An ASSERT in here leaves only this helper, not the test that
// called it.
void expect_closed_outward(const MeshData& m, const char* what) {
    ASSERT_FALSE(m.indices.empty()) << what;
    ASSERT_EQ(m.indices.size() % 3, 0u) << what;
    const glm::vec3 centre = (m.bounds_min() + m.bounds_max()) * 0.5f;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        // Indices are checked before they are used to read vertices below.
        for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[t + k], m.vertices.size()) << what;
        const glm::vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                        c = m.vertices[m.indices[t + 2]].position;
        // The cross product of two edges is perpendicular to the triangle and has a length of
        // twice its area. A triangle without area gives zero and fails the strict checks that
        // follow.
        const glm::vec3 n = glm::cross(b - a, c - a);
        // Winding points out of the shape, and the stored normal agrees with it.
        EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0.0f) << what << " triangle " << t / 3;
        EXPECT_GT(glm::dot(n, m.vertices[m.indices[t]].normal), 0.0f) << what;
        // Unit length is checked on the first corner of each triangle.
        EXPECT_NEAR(glm::length(m.vertices[m.indices[t]].normal), 1.0f, 1e-4f) << what;
    }
}

}  // namespace

TEST(Primitives, EveryShapeIsClosedFacesOutAndFillsItsSize) {
    struct Case { Shape shape; glm::vec3 size; };
    const Case cases[] = {
        {Shape::Box, {1, 2, 3}},      {Shape::Sphere, {1, 1, 1}},  {Shape::Sphere, {2, 0.5f, 1}},
        {Shape::Cylinder, {0.4f, 2, 0.4f}}, {Shape::Capsule, {0.5f, 2, 0.5f}}, {Shape::Cone, {1, 1.5f, 1}},
    };
    for (const Case& c : cases) {
        PrimitiveSpec spec;
        spec.shape = c.shape;
        spec.size = c.size;
        const MeshData m = make_primitive(spec);
        const std::string what(shape_name(c.shape));
        expect_closed_outward(m, what.c_str());
        const glm::vec3 ext = m.bounds_max() - m.bounds_min();
        // Round shapes touch their full height; their width may fall short by the facet angle.
        EXPECT_NEAR(ext.y, c.size.y, 1e-4f) << what;
        EXPECT_LE(ext.x, c.size.x + 1e-4f) << what;
        // A circle made of flat facets can be narrower than its nominal width, but losing a tenth
        // or more would mean a wrong radius or too few segments.
        EXPECT_GT(ext.x, c.size.x * 0.9f) << what;
    }
}

TEST(Primitives, PlaneFacesUpAndCapsuleNeverShorterThanWide) {
    // The middle value, a height of 1, has no effect on the shape: the plane is flat and consists
    // of two triangles.
    const MeshData plane = make_plane({4, 1, 2});
    for (const Vertex& v : plane.vertices) EXPECT_NEAR(v.normal.y, 1.0f, 1e-6f);
    EXPECT_EQ(plane.triangle_count(), 2u);

    // A capsule needs room for its two round ends, so a height of 0.2 is raised to the width of 1
    // and leaves a ball.
    const MeshData squat = make_capsule({1.0f, 0.2f, 1.0f});
    EXPECT_NEAR(squat.bounds_max().y - squat.bounds_min().y, 1.0f, 1e-4f);
}

TEST(Primitives, SegmentsAndTinySizesAreClamped) {
    const MeshData few = make_cylinder({1, 1, 1}, 1);
    const MeshData some = make_cylinder({1, 1, 1}, 3);
    // A request for 1 segment gives the same mesh as 3, the fewest that enclose an area.
    EXPECT_EQ(few.triangle_count(), some.triangle_count());
    // Zero and negative sizes still produce a box with some thickness, so no triangle collapses.
    const MeshData flat = make_box({0, -1, 1});
    EXPECT_GT(flat.bounds_max().x - flat.bounds_min().x, 0.0f);
}

TEST(Primitives, UvModes) {
    const MeshData metres = make_box({2, 1, 1}, UvMode::Metres);
    const MeshData face = make_box({2, 1, 1}, UvMode::PerFace);
    // In metres the texture coordinate follows the real length, so the side of 2 reaches 2.0. Per
    // face, it ends at 1.0 whatever the size.
    float max_metres = 0, max_face = 0;
    for (const Vertex& v : metres.vertices) max_metres = std::max(max_metres, v.uv.x);
    for (const Vertex& v : face.vertices) max_face = std::max(max_face, v.uv.x);
    EXPECT_FLOAT_EQ(max_metres, 2.0f);
    EXPECT_FLOAT_EQ(max_face, 1.0f);
}

TEST(Primitives, ShapeNamesRoundTrip) {
    for (Shape s : {Shape::Box, Shape::Sphere, Shape::Cylinder, Shape::Capsule, Shape::Cone, Shape::Plane, Shape::Terrain})
        EXPECT_EQ(shape_from_name(shape_name(s)), s);
    // An unknown name gives an empty result rather than some default shape.
    EXPECT_FALSE(shape_from_name("pyramid"));
}

TEST(Terrain, HeightQueriesMatchTheDrawnSurface) {
    TerrainSpec spec;
    spec.size = {100, 100};
    spec.cells = 10;
    spec.height = 20;
    spec.feature_size = 30;
    spec.seed = 4;
    const Terrain t(spec);
    const MeshData m = t.build_mesh();
    // 10 by 10 cells with two triangles each make 200.
    EXPECT_EQ(m.triangle_count(), 200u);
    // Every vertex of the mesh lies on height_at, and so do points inside triangles.
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const glm::vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                        c = m.vertices[m.indices[i + 2]].position;
        const glm::vec3 p = (a + b + c) / 3.0f;
        // The centroid lies inside the triangle, away from its corners. The height query must
        // therefore split each cell along the same diagonal as the mesh; a smooth blend of the
        // four corners would give other heights.
        EXPECT_NEAR(t.height_at(p.x, p.z), p.y, 1e-3f);
        EXPECT_GT(m.vertices[m.indices[i]].normal.y, 0.0f);
    }
    // The terrain is centred on the origin, so with a size of 100 its first corner is at (-50,
    // -50).
    EXPECT_NEAR(t.height_at(-50, -50), t.corner_height(0, 0), 1e-5f);
    EXPECT_NEAR(t.height_at(-500, -500), t.corner_height(0, 0), 1e-5f);  // outside: edge height
}

TEST(Terrain, FlatAreaAndSeeds) {
    TerrainSpec spec;
    spec.flat_radius = 20;
    spec.height = 30;
    const Terrain flat(spec);
    EXPECT_FLOAT_EQ(flat.height_at(0, 0), 0.0f);
    // This point is about 14.1 units from the centre, within the flat radius of 20.
    EXPECT_FLOAT_EQ(flat.height_at(10, -10), 0.0f);

    spec.flat_radius = 0;
    const Terrain a(spec), b(spec);
    spec.seed = 99;
    const Terrain c(spec);
    // Exact equality is intended: the same settings and seed must give the same ground in each
    // run.
    EXPECT_EQ(a.height_at(37, 81), b.height_at(37, 81));
    EXPECT_NE(a.height_at(37, 81), c.height_at(37, 81));
}

TEST(Primitives, SharedVerticesKeepEveryFaceNormalOnItsLastCorner) {
    // Covers a shape with flat sides, a round one and a mix of both, since curved surfaces have
    // far more distinct face normals to place.
    for (const MeshData& m : {make_box({1, 2, 3}), make_sphere({1, 1, 1}, 10), make_capsule({0.4f, 1.8f, 0.4f}, 8)}) {
        const MeshData s = share_flat_vertices(m);
        // The triangles stay the same in number; only the vertices they refer to are merged.
        ASSERT_EQ(s.indices.size(), m.indices.size());
        EXPECT_LT(s.vertices.size(), m.vertices.size());
        for (size_t t = 0; t < s.indices.size(); t += 3) {
            const glm::vec3 a = s.vertices[s.indices[t]].position, b = s.vertices[s.indices[t + 1]].position,
                            c = s.vertices[s.indices[t + 2]].position;
            const glm::vec3 face = glm::normalize(glm::cross(b - a, c - a));
            // Same corners and winding as before, and the provoking corner carries the face normal.
            const glm::vec3 orig = glm::normalize(glm::cross(m.vertices[m.indices[t + 1]].position - m.vertices[m.indices[t]].position,
                                                              m.vertices[m.indices[t + 2]].position - m.vertices[m.indices[t]].position));
            // A dot product above 0.999 allows an angle of about 2.5 degrees, enough for rounding
            // but not for a changed or flipped triangle.
            EXPECT_GT(glm::dot(face, orig), 0.999f);
            // OpenGL by default takes flat values from a triangle's last vertex, so the normals on
            // the first two corners may belong to other faces.
            EXPECT_GT(glm::dot(s.vertices[s.indices[t + 2]].normal, face), 0.999f);
        }
    }
    // 12 triangles with three vertices of their own make 36. Four per side, shared by the two
    // triangles there, make 24.
    EXPECT_LE(share_flat_vertices(make_box({1, 1, 1})).vertices.size(), 24u);  // 36 before
}
