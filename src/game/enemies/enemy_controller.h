// A self-contained soldier driven by a clip player: a paratrooper that floats
// down from 50 units above its spawn point and then fires, or a soldier that
// idles where it stands until alarmed and then fires. It keeps its own health,
// fires its own bullets at the player's camera (every fifth one straight at the
// player), and on death stays as a body for 4 s; a dead paratrooper drops.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/value.h"

namespace engine::anim {
class AnimationComponent;
}
namespace engine::physics {
class Rigidbody;
}

namespace game {

class enemy_controller : public engine::Component {
  public:
    // Clip indices in `animations`.
    static constexpr int kDeathClip = 4;
    static constexpr int kFireClip = 5;
    static constexpr int kBlastDeathClip = 6;
    static constexpr int kStartClip = 7;

    /// The object tagged "Player" (found on the first frame).
    engine::ObjectRef player;
    /// The player's position on the first frame: the soldier faces it.
    glm::vec3 player_pos{0.0f};
    /// The main camera's object; ordinary bullets are aimed near it.
    engine::ObjectRef cam_transform;
    /// From the first frame until the soldier starts firing.
    bool is_running = false;
    /// The clip the clip player keeps playing.
    std::string current_animation;
    /// Health has reached 0 or less.
    bool is_dead = false;
    /// A paratrooper's landing point.
    glm::vec3 target_point{0.0f};
    /// Frame counter of the descent (acts on every fifth frame).
    int counter = 0;
    int health_value = 100;
    /// The death bookkeeping has been done.
    bool is_soldier_dead = false;
    /// Bullets fired so far.
    int bullet_count = 0;
    /// The display, when a scene names it; kills reach the display on
    /// "ingamegui" by message, and the play mode comes from the play state.
    engine::Ref<engine::Component> gui_script;
    /// Spawn position number; nothing reads it.
    int my_pos_id = -1;
    /// Clip names: 4 death, 5 firing, 6 death by a nearby blast, 7 idle or falling.
    std::vector<std::string> animations;
    /// The object with the clip player (empty: this soldier's own hierarchy).
    engine::ObjectRef anim;
    engine::TemplateRef bullet_prefab;
    /// Muzzle point where bullets appear.
    engine::ObjectRef bullet_fire_pos;
    engine::TemplateRef blood_prefab;
    /// Where blood is spawned.
    engine::ObjectRef blood_ins_pos;
    /// Effect spawned when an air strike kills the soldier (optional).
    engine::TemplateRef air_strike_explosion;
    /// Marker shown above the soldier in the early levels (optional).
    engine::ObjectRef arrow_ptr;
    /// The soldier's health bar.
    engine::ObjectRef health_dis_contrl;
    bool is_paratrooper = false;
    /// The parachute model (optional).
    engine::ObjectRef parachute_obj;
    /// The soldier's own physics body (found on the first frame).
    engine::Ref<engine::physics::Rigidbody> gameobject_rigid;

    void awake() override;
    void start() override;
    void update() override;
    void on_trigger_enter(engine::GameObject& other) override;

    /// A hit of `amount` points (truncated toward zero).
    void damage_is(float amount);
    /// A hit of 1000; on death the air-strike effect.
    void die_with_air_strike();
    /// A heavy blast at `centre`: within 15 units it knocks the soldier over and costs 100.
    void explode(glm::vec3 centre);
    /// A standing soldier stops idling and fires; paratroopers ignore it.
    void start_shooting();
    void my_spawn_id(int id) { my_pos_id = id; }

  private:
    const std::string& clip(int index) const;
    engine::anim::AnimationComponent* clip_player();
    void play_clip(const std::string& name, float fade);
    bool clip_playing(const std::string& name);
    void descend();
    void fire();
    void send_health();
    void bleed();
    void common_hit();
    void death_steps();
    void face_player();
    engine::Routine landing();

    engine::Ref<engine::anim::AnimationComponent> clip_player_;
    bool clip_player_looked_up_ = false;
    // Without a clip player (headless scenes) a clip counts as playing for one second.
    std::string fallback_clip_;
    double fallback_started_at_ = 0.0;
    bool landing_pending_ = false;
};

}  // namespace game
