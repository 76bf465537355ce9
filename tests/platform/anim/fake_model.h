// A model for tests: named parts with local positions and rotations.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/anim/pose.h"

namespace anim_test {

// Stands in for a posed model by keeping parts in a vector, where a part's index is the handle
// that the getters and setters take. Look a part up by path first, then read or write it. The
// setters count writes, so a test can tell an untouched part from a rewritten one.
class FakeModel : public engine::anim::PoseTarget {
public:
    struct Part {
        std::string path;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        int writes = 0;
    };

    explicit FakeModel(std::vector<std::string> paths) {
        for (auto& p : paths) parts.push_back(Part{std::move(p)});
    }

    int find_part(std::string_view path) override {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].path == path) return static_cast<int>(i);
        }
        return -1;
    }
    glm::vec3 local_position(int part) const override { return parts[part].position; }
    glm::quat local_rotation(int part) const override { return parts[part].rotation; }
    void set_local_position(int part, const glm::vec3& p) override {
        parts[part].position = p;
        ++parts[part].writes;
    }
    void set_local_rotation(int part, const glm::quat& q) override {
        parts[part].rotation = q;
        ++parts[part].writes;
    }

    // The path must name a part that exists. The reference points into the vector, so adding parts
    // can invalidate it.
    Part& at(std::string_view path) { return parts[find_part(path)]; }

    std::vector<Part> parts;
};

/// Angle between two rotations, degrees. From the chord rather than the dot product,
/// which stays precise for nearly equal rotations.
inline float angle_between(const glm::quat& a, const glm::quat& b) {
    const glm::dvec4 qa(a.x, a.y, a.z, a.w), qb(b.x, b.y, b.z, b.w);
    const glm::dvec4 na = glm::normalize(qa);
    glm::dvec4 nb = glm::normalize(qb);
    // q and -q are the same rotation; without the flip, equal rotations could measure 360 degrees.
    if (glm::dot(na, nb) < 0.0) nb = -nb;
    const double chord = std::min(2.0, glm::length(na - nb));
    // The chord is 2 sin(angle / 4): a 90 degree turn gives about 0.765, and 4 asin(0.383) is 90
    // degrees.
    return static_cast<float>(glm::degrees(4.0 * std::asin(chord / 2.0)));
}

}  // namespace anim_test
