// Builds Bullet shapes from our shape descriptions and resizes them with scale.
#include "platform/physics/shape_builder.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/physics/bullet_convert.h"

namespace engine::physics::detail {
namespace {

// Bullet divides by sizes when rescaling; keep every size strictly positive.
constexpr float kMinSize = 1.0e-5f;

bool finite(float v) { return std::isfinite(v); }
bool finite(glm::vec3 v) { return finite(v.x) && finite(v.y) && finite(v.z); }

// Mirroring is dropped and a flattened axis keeps a tiny thickness: a scale of (-2, 0, 1) becomes
// (2, 0.00001, 1).
glm::vec3 abs_scale(glm::vec3 scale) {
    return glm::max(glm::abs(scale), glm::vec3(kMinSize));
}

// The largest margin Bullet's box keeps inside its faces: 0.04, or less for thin boxes.
float box_margin(glm::vec3 half) {
    return std::min(0.04f, 0.1f * std::min({half.x, half.y, half.z}));
}

struct Validator {
    std::string operator()(const BoxShape& b) const {
        // Zero is allowed here and in the other shapes, since set_scale raises small sizes to
        // kMinSize. The finite test is needed on its own because a NaN is not less than zero and
        // would pass the comparison.
        if (!finite(b.half_extents) || glm::any(glm::lessThan(b.half_extents, glm::vec3(0.0f))))
            return "box half extents must be finite and not negative";
        return {};
    }
    std::string operator()(const SphereShape& s) const {
        if (!finite(s.radius) || s.radius < 0.0f) return "sphere radius must be finite and not negative";
        return {};
    }
    std::string operator()(const CapsuleShape& c) const {
        if (!finite(c.radius) || c.radius < 0.0f || !finite(c.height) || c.height < 0.0f)
            return "capsule radius and height must be finite and not negative";
        return {};
    }
    std::string operator()(const MeshShape& m) const {
        // A convex mesh must meet this too, although its hull is built from the vertices alone.
        if (m.indices.empty() || m.indices.size() % 3 != 0)
            return "mesh needs at least one triangle (three indices per triangle)";
        for (const glm::vec3& v : m.vertices)
            if (!finite(v)) return "mesh vertex is not finite";
        for (std::uint32_t i : m.indices)
            if (i >= m.vertices.size())
                return "mesh index " + std::to_string(i) + " is out of range (" +
                       std::to_string(m.vertices.size()) + " vertices)";
        return {};
    }
};

}  // namespace

// An empty string means the shape is valid. The BuiltShape constructor does not check again, so a
// shape has to pass here before it is built.
std::string validate_shape(const Shape& shape) { return std::visit(Validator{}, shape); }

BuiltShape::BuiltShape(const Shape& shape, glm::vec3 scale) : source_(shape) {
    if (const auto* mesh = std::get_if<MeshShape>(&shape)) {
        if (mesh->convex) {
            auto hull = std::make_unique<btConvexHullShape>();
            // Passing false puts off the bounding box update, which is then done once for all the
            // points.
            for (const glm::vec3& v : mesh->vertices) hull->addPoint(to_bt(v), false);
            hull->recalcLocalAabb();
            // Bullet adds the margin outside a hull, so zero keeps the surface on the given
            // vertices.
            hull->setMargin(0.0f);
            shape_ = std::move(hull);
        } else {
            // Bullet's triangle-tree shape is meant for static geometry, so this branch rules out
            // a moving body.
            can_move_ = false;
            // The vertices and indices are copied into members because Bullet's vertex array keeps
            // pointers to them. They must stay alive and must not be resized while the shape
            // exists.
            vertices_.reserve(mesh->vertices.size() * 3);
            for (const glm::vec3& v : mesh->vertices) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
            const std::size_t count = mesh->indices.size();
            indices_.reserve(mesh->double_sided ? count * 2 : count);
            for (std::uint32_t i : mesh->indices) indices_.push_back(static_cast<int>(i));
            // Rays skip back faces; a two-sided mesh carries every face both ways.
            if (mesh->double_sided)
                for (std::size_t t = 0; t < count; t += 3)
                    indices_.insert(indices_.end(), {indices_[t], indices_[t + 2], indices_[t + 1]});
            mesh_data_ = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(indices_.size() / 3), indices_.data(), 3 * static_cast<int>(sizeof(int)),
                static_cast<int>(mesh->vertices.size()), vertices_.data(), 3 * static_cast<int>(sizeof(float)));
            mesh_ = std::make_unique<btBvhTriangleMeshShape>(mesh_data_.get(), true);
            // The wrapper holds the scale, so a resize does not rebuild the triangle tree
            // underneath.
            shape_ = std::make_unique<btScaledBvhTriangleMeshShape>(mesh_.get(), btVector3(1, 1, 1));
        }
    } else if (std::holds_alternative<BoxShape>(shape)) {
        // The sizes given here and in the next two branches are placeholders; set_scale below
        // works out the real ones.
        shape_ = std::make_unique<btBoxShape>(btVector3(1, 1, 1));
    } else if (std::holds_alternative<SphereShape>(shape)) {
        shape_ = std::make_unique<btSphereShape>(1.0f);
    } else {
        shape_ = std::make_unique<btCapsuleShape>(1.0f, 2.0f);
    }
    set_scale(scale);
}

BuiltShape::~BuiltShape() = default;

// Sizes are worked out from the unscaled source_ each time, so repeated calls do not add up. The
// casts hold because the constructor picked the Bullet type from the same variant.
void BuiltShape::set_scale(glm::vec3 scale) {
    const glm::vec3 s = abs_scale(scale);
    if (const auto* box = std::get_if<BoxShape>(&source_)) {
        const glm::vec3 half = glm::max(box->half_extents * s, glm::vec3(kMinSize));
        const float margin = box_margin(half);
        auto* bt = static_cast<btBoxShape*>(shape_.get());
        // Bullet stores box dimensions without the margin, and setMargin adjusts the stored ones,
        // so the margin goes first. Half extents (0.5, 0.5, 0.1) at unit scale give a margin of
        // 0.01 and stored dimensions (0.49, 0.49, 0.09).
        bt->setMargin(margin);
        bt->setImplicitShapeDimensions(to_bt(half - glm::vec3(margin)));
    } else if (const auto* sphere = std::get_if<SphereShape>(&source_)) {
        // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at (1, 3,
        // 2) becomes 1.5.
        const float r = std::max(sphere->radius * std::max({s.x, s.y, s.z}), kMinSize);
        static_cast<btSphereShape*>(shape_.get())->setUnscaledRadius(r);
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&source_)) {
        const float r = std::max(capsule->radius * std::max(s.x, s.z), kMinSize);
        // height includes both caps. Radius 0.5 and height 2 at scale (1, 2, 1) give r = 0.5 and a
        // half cylinder of 2 - 0.5 = 1.5. A height below the diameter leaves almost no cylinder,
        // so the shape is close to a sphere.
        const float half_cylinder = std::max(0.5f * capsule->height * s.y - r, kMinSize);
        auto* bt = static_cast<btCapsuleShape*>(shape_.get());
        bt->setImplicitShapeDimensions(btVector3(r, half_cylinder, r));
        // Re-applying unit scaling makes the capsule take its new radius as margin.
        bt->setLocalScaling(btVector3(1, 1, 1));
    } else {
        shape_->setLocalScaling(to_bt(s));
    }
}

}  // namespace engine::physics::detail
