// A helicopter's approach: it flies in at 20 units a second to its hover point
// ("heli_dest_pos"), turns to the player, starts its weapon and from then on
// keeps its rotor animation playing. 7000 points of health; shot down it
// leaves an explosion and a falling wreck, and each destruction raises
// GameManager.heli_destroyed. It wanders only if its template has heli_moving
// switched on.
#pragma once

#include "game/enemies/vehicles/approach_flight.h"
#include "platform/anim/animation_component.h"

namespace game {

class heli_controller : public approach_flight {
  public:
    /// Clip of the rotor animation.
    static constexpr const char* kRotorClip = "heli_animation";

    heli_controller() {
        speed = 20;
        total_health = 7000;
    }

    /// Wreck spawned when the helicopter is shot down.
    engine::TemplateRef Destroyed_Heli_Prefab;
    /// The rotor animation is played.
    bool start_moving = false;
    /// The clip player ("Animation") that plays the rotor animation.
    engine::Ref<engine::anim::AnimationComponent> heli_moving_anim;

    void update() override;

  protected:
    std::string_view points_tag() const override { return "heli_dest_pos"; }
    int full_health() const override { return 7000; }
    float facing_threshold() const override { return 0.5f; }
    void on_weapon_started() override { start_moving = true; }
    void count_destroyed() override;
    void leave_wreck() override;
};

}  // namespace game
