// Health, hit reactions and death of an animated soldier. Shots, rockets,
// barrels and air strikes lower its health by scene messages; each hit bleeds
// and redraws the health bar, and at 0 or below the soldier stops counting as
// alive ("dead_soldier"), the kill is counted and shown, a death line is asked
// for, and a dead body wearing the same uniform takes its place.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/value.h"

namespace engine::anim {
class AnimatorComponent;
}

namespace game {

class soldier_phase;

class enemy_damage : public engine::Component {
  public:
    /// Health points; 100 when the soldier is created.
    int health_value = 100;
    /// Health reached 0; every later hit is ignored.
    bool is_dead = false;
    /// Blood effect spawned at the soldier's position on every hit.
    engine::TemplateRef blood_prefab;
    /// Dead body that replaces the soldier.
    engine::TemplateRef dead_rag_doll;
    /// Effect spawned when an air strike hits the soldier.
    engine::TemplateRef explosion_prefeb;
    /// Effect spawned when a barrel explosion hits the soldier.
    engine::TemplateRef barrel_explosion;
    /// The soldier's health bar (carries health_bar_controller).
    engine::ObjectRef health_dis_contrl;
    /// The first animator among the soldier's children (found when created).
    engine::Ref<engine::anim::AnimatorComponent> animator;
    /// Uniform texture index this soldier wears, handed to the dead body.
    int text_no = 0;

    void awake() override;

    /// A hit of `amount` points (truncated toward zero).
    void damage_is(float amount);
    /// A hit of 1000, then the barrel blast effect at the soldier's position.
    void die_with_barrel_explosion();
    /// A hit of 1000, then the air-strike effect at the soldier's position.
    void die_with_air_strike();
    /// Alarm: the soldier's movement starts firing or acting (see soldier_phase).
    void start_shooting();
    /// Freezes a type-2 soldier while the golden-bullet camera runs.
    void golden_shot_stop_navmesh_agent();
    /// Spawn position number; accepted and ignored.
    void my_spawn_id(int) {}

  private:
    std::vector<soldier_phase*> phases() const;
    void hit(int amount);
    void die();
    void spawn_here(const engine::TemplateRef& effect, const glm::vec3& position);
};

}  // namespace game
