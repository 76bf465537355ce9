// The approach of a flying vehicle, shared by the drone and the helicopter:
// it flies in along curves to its first hover point, turns to face the player,
// tells its weapon to start firing, and is destroyed when its health drops
// below zero or when a projectile collides with it, counting each destruction
// once in the level's shared counters.
#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/value.h"

namespace game {

class approach_flight : public engine::Component {
  public:
    /// Share of the remaining turn made each frame while flying to the first point.
    static constexpr float kFlyTurn = 0.03f;
    /// Share of the remaining turn made each frame while turning to the player.
    static constexpr float kFaceTurn = 0.06f;
    /// The first point counts as reached this close, units (from the seventh frame on).
    static constexpr float kArrival = 2.0f;
    static constexpr int kFirstArrivalFrame = 7;

    /// The object tagged "Player".
    engine::ObjectRef player;
    /// Flying to the first point.
    bool flying = false;
    /// Frames of flight.
    int counter = 0;
    /// Turning to face the player after arrival.
    bool need_rotation = false;
    /// Destroyed; further hits are ignored.
    bool is_destroyed = false;
    /// Forward flying speed, units per second.
    int speed = 8;
    /// Health, set on the first frame.
    int total_health = 700;
    /// Spawn point number from "my_spawn_id"; selects the first point (-1: at random).
    int my_pos_id = -1;
    /// The first point.
    engine::ObjectRef temp_target;
    /// The weapon object.
    engine::ObjectRef weapon;
    /// Effect spawned when shot down.
    engine::TemplateRef air_strike_explosion;

    void start() override;
    void update() override;

    /// Stores the spawn point number.
    void my_spawn_id(int id) { my_pos_id = id; }
    /// A hit of `amount` points: destroyed when health drops below zero.
    void damage_is(int amount);
    /// Destroyed at once (a projectile collided with it).
    void explode();

  protected:
    /// The tag of the point list of first points.
    virtual std::string_view points_tag() const = 0;
    /// Health at the start.
    virtual int full_health() const = 0;
    /// The dot product with the player's direction above which the vehicle faces the player.
    virtual float facing_threshold() const = 0;
    /// The weapon was told to fire.
    virtual void on_weapon_started() {}
    /// Raises this kind's counter of destroyed vehicles.
    virtual void count_destroyed() = 0;
    /// The effects left when shot down (not when it explodes).
    virtual void leave_wreck();

  private:
    void fly();
    void face_player();
    void destroy_vehicle(bool shot_down);
};

}  // namespace game
