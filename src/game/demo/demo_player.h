// The demo player: plays a level by itself, as a person would and through the
// same entry points. It presses the start button, picks the enemy nearest to
// where it is looking (one in plain sight first, one seen firing before
// that), turns the view onto the part of it that shows with finger drags at a
// human speed (never snapping), leading a moving target and the fading kick
// of its own shots as a practised player does, raises the scope for distant
// soldiers, fires the fire button when the cross-hair is on an enemy, gives up
// on a target the cross-hair cannot get on, takes the rocket launcher for
// helicopters and for soldiers that stay behind cover, and presses the medical
// kit and air strike buttons when it needs them. It never touches an enemy's
// health itself.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "game/demo/demo_threats.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class demo_finger;

class demo_player : public engine::Component {
public:
    float turn_speed = 260.0f;       ///< fastest view turn, degrees per second
    float ease = 0.5f;               ///< share of the remaining turn dragged per frame, 0..1
    int start_delay_frames = 45;     ///< frames before the start button is pressed
    float reaction_time = 0.25f;     ///< game seconds before a new target is acted on
    float fire_interval = 0.15f;     ///< game seconds between fire presses, at least
    float scope_distance = 30.0f;    ///< soldiers beyond this get the scope, units
    float zoom_distance = 90.0f;     ///< beyond this the scope is zoomed in, units
    int medic_health = 40;           ///< a medical kit is used below this health
    int crowd_for_air_strike = 4;    ///< living soldiers that, hurting the player, call for an air strike
    float item_cooldown = 4.0f;      ///< game seconds between item presses
    float blocked_time = 2.0f;       ///< aiming this long without a clear shot drops the target, s
    float give_up_time = 4.0f;       ///< aiming this long without the cross-hair on the target drops it, s
    float flush_delay = 6.0f;        ///< every enemy hidden this long: a rocket on their cover, s
    float vehicle_penalty = 0.0f;    ///< added to a vehicle's score while soldiers are up, degrees
    float shooter_priority = 90.0f;  ///< taken off the score of a soldier firing from where it stands, degrees
    float look_lag_frames = 10.0f;   ///< frames the view takes to follow the finger (the aim leads by this)
    float fired_lately = 3.0f;       ///< a soldier that fired within this long counts as shooting at the player, s
    float threat_weight = 0.05f;     ///< degrees of turn one unit of distance is worth when picking a target (nearer soldiers hit more)

    // Run-time state, readable from the console.
    engine::ObjectRef target;        ///< the enemy being aimed at
    int shots = 0;                   ///< fire presses made
    int medic_kits_used = 0;
    int air_strikes_called = 0;
    int weapon_switches = 0;
    bool started = false;            ///< the start button was pressed

    void update() override;

    /// Aims at `point` this frame (drags toward it); true when the view is on it
    /// within `tolerance` degrees.
    bool turn_towards(const glm::vec3& point, float tolerance_deg);

private:
    /// Whether a line from the view to `point` meets the enemy first.
    bool sees(engine::GameObject& enemy, const glm::vec3& point) const;
    /// A point of the enemy's colliders in plain sight, if any.
    std::optional<glm::vec3> visible_point(engine::GameObject& enemy) const;
    demo_finger* finger() const;
    /// The weapon's view kick now, degrees of pitch up (the player sees the view jump).
    float kick_now() const;
    void press_start();
    void use_items();
    engine::GameObject* choose_target();
    /// Whether the enemy is firing at the player (seen firing lately, or standing to fire).
    bool shooting(const engine::GameObject& enemy, double now) const;
    void handle_weapon(engine::GameObject& enemy);
    void fire_if_on_enemy();
    bool helicopter_up() const;

    int frames_waiting_ = 0;
    double target_since_ = 0.0;
    double last_fire_ = -1e9;
    double last_item_ = -1e9;
    double last_scope_ = -1e9;
    double last_switch_ = -1e9;
    double last_wheel_ = -1e9;
    double last_clear_shot_ = 0.0;
    double last_on_target_ = 0.0;    ///< when the cross-hair last met the target
    mutable engine::Ref<engine::Component> aim_collider_;  ///< the part aimed at last
    mutable const engine::GameObject* aim_enemy_ = nullptr;
    mutable glm::vec3 aim_local_{0.0f};
    glm::vec2 last_want_{0.0f};      ///< heading and pitch of the aim point last frame
    bool have_last_want_ = false;
    glm::vec2 want_velocity_{0.0f};  ///< how fast it moves across the view, degrees a frame
    double hidden_since_ = -1.0;     ///< since when the target is out of sight; -1 in sight
    bool flush_out_ = false;
    bool launcher_seen_ = false;     ///< the launcher has been in hand (its count is known)
    demo_threats threats_;           ///< who has been firing
    engine::ObjectRef skipped_;      ///< the enemy dropped last as out of reach
    double skipped_until_ = 0.0;
};

}  // namespace game
