// A rigid body: makes the collider on the same object move under forces and
// gravity (or, kinematic, follow the transform and push what it meets), and
// carries along the colliders of the object's children. A body needs a
// collider on its own object; without one it does not simulate. Field changes
// (also from scene files and the console) take effect at the next physics step;
// the set_ functions apply at once.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"  // component.h needs GameObject complete
#include "platform/physics/types.h"

namespace engine::physics {

class Collider;
class PhysicsSystem;

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    /// Kilograms, > 0.
    float mass = 1.0f;
    bool is_kinematic = false;
    bool use_gravity = true;
    /// Fraction of linear / angular velocity lost per second (0-1).
    float drag = 0.0f;
    float angular_drag = 0.05f;

    void on_enable() override;
    void on_disable() override;

    /// The collider this body moves (on the same object), or nullptr.
    Collider* collider() const { return collider_; }

    void set_kinematic(bool kinematic);
    void set_use_gravity(bool gravity);
    /// m/s, world.
    glm::vec3 velocity() const;
    void set_velocity(glm::vec3 velocity);
    /// Radians per second about world axes.
    glm::vec3 angular_velocity() const;
    void set_angular_velocity(glm::vec3 angular_velocity);
    void add_force(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void add_torque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center` with `force` fading to 0 at `radius` (0: no fall-off);
    /// `upwards_modifier` lowers the centre used for the direction, throwing things up.
    void add_explosion_force(float force, glm::vec3 center, float radius, float upwards_modifier = 0.0f,
                             ForceMode mode = ForceMode::Force);

    /// The body settings the fields describe.
    BodyDef def() const;

private:
    friend class PhysicsSystem;
    friend class Collider;
    PhysicsSystem* system_ = nullptr;
    Collider* collider_ = nullptr;
    BodyDef applied_;
};

}  // namespace engine::physics
