// Registration of the demo player; see demo_module.h.
#include "game/demo/demo_module.h"

#include <memory>

#include "game/demo/demo_finger.h"
#include "game/demo/demo_player.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

namespace game {

// Makes the demo player known to the engine and supplies the finger that turns its drags into
// touch input. Registration ties each field name to a member of demo_player, tuning values and
// running counters alike. Installation is separate and may be repeated, since the finger is an
// engine system that is looked up before a new one is added.
void register_demo_types(engine::Registry& r) {
    using D = demo_player;
    r.component<D>("demo_player")
        .field("turn_speed", &D::turn_speed)
        .field("ease", &D::ease)
        .field("start_delay_frames", &D::start_delay_frames)
        .field("reaction_time", &D::reaction_time)
        .field("fire_interval", &D::fire_interval)
        .field("scope_distance", &D::scope_distance)
        .field("zoom_distance", &D::zoom_distance)
        .field("medic_health", &D::medic_health)
        .field("crowd_for_air_strike", &D::crowd_for_air_strike)
        .field("item_cooldown", &D::item_cooldown)
        .field("blocked_time", &D::blocked_time)
        .field("give_up_time", &D::give_up_time)
        .field("flush_delay", &D::flush_delay)
        .field("threat_weight", &D::threat_weight)
        .field("look_lag_frames", &D::look_lag_frames)
        .field("vehicle_penalty", &D::vehicle_penalty)
        .field("shooter_priority", &D::shooter_priority)
        .field("fired_lately", &D::fired_lately)
        .field("target", &D::target)
        .field("shots", &D::shots)
        .field("medic_kits_used", &D::medic_kits_used)
        .field("air_strikes_called", &D::air_strikes_called)
        .field("weapon_switches", &D::weapon_switches)
        .field("started", &D::started);
}

demo_finger& install_demo(engine::Engine& engine, engine::input::InputState& input) {
    // The campaign calls this at every level load; a second finger would play into the same input,
    // so the first is kept and the input argument is then ignored.
    if (auto* existing = engine.system<demo_finger>()) return *existing;
    return engine.add_system(std::make_unique<demo_finger>(input));
}

}  // namespace game
