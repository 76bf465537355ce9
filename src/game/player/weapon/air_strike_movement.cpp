// The air strike; see air_strike_movement.h.
#include "game/player/weapon/air_strike_movement.h"

#include "game/audio/audio_messages.h"
#include "game/enemies/enemy_messages.h"
#include "game/player/player_messages.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace game {

void air_strike_movement::start() {
    if (engine::GameObject* player = engine().find_with_tag("Player")) {
        player_trans = player;
        const glm::vec3 p = player->transform().position();
        // The world's forward axis seen in the jet's own axes.
        const glm::vec3 d = glm::inverse(transform().rotation()) * glm::vec3(0, 0, 1);
        // The run is 200 units long and passes through the player. For an unrotated jet d is (0,
        // 0, 1), so it goes from 50 units behind p on z to 150 beyond, taking about 1.7 s at
        // kSpeed. The direction has to be taken before look_at below changes the rotation.
        start_pos = p - 50.0f * d;
        final_pos = p + 150.0f * d;
        transform().set_position(start_pos);
        transform().look_at(p);
        if (engine::GameObject* voice = engine().find_with_tag("interactive_sound"))
            voice->send(msg::play_request_air_support);
        invoke(msg::make_runable.name(), 1.5f);
    } else {
        engine::log::info("Player not found");
    }
    // Scheduled with or without a player; without one can_move stays false and the jet waits in
    // place until it is removed.
    engine().destroy(&game_object(), 8.0f);
}

void air_strike_movement::make_runable() { can_move = true; }

void air_strike_movement::update() {
    if (!can_move || !player_trans) return;
    const glm::vec3 pos = transform().position();
    const glm::vec3 to = final_pos - pos;
    const float step = kSpeed * engine().time().delta_time;
    const float dist = glm::length(to);
    // The last step lands exactly on final_pos, and a distance of zero takes that branch too, so
    // the division never sees zero.
    transform().set_position(dist <= step ? final_pos : pos + to / dist * step);
    if (!call_destruction) {
        call_destruction = true;
        start_routine(destruction());
    }
}

// Soldiers are kept as references because some may be gone by the time a wait ends; those are
// skipped without costing a delay.
engine::Routine air_strike_movement::destruction() {
    for (engine::GameObject* e : engine().find_all_with_tag("Enemy")) e->send(msg::damage_is, 10000.0f);
    std::vector<engine::ObjectRef> soldiers;
    for (engine::GameObject* s : engine().find_all_with_tag("enemy_soldier")) soldiers.emplace_back(s);
    for (auto& s : soldiers) {
        if (engine::GameObject* o = s.get()) {
            o->send(msg::die_with_air_strike, engine::SendOptions::DontRequireReceiver);
            co_await engine::wait_seconds(0.05f);
        }
    }
}

}  // namespace game
