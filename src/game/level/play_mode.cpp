// Play mode writes, mirrored into the interface's fields when it exists.
#include "game/level/play_mode.h"

#include "game/level/outside_links.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"

namespace game {

// Holds the play mode, rocket allowance and fire permission in statics and copies each setting to
// the interface. The static is written first, so it holds even when no interface takes the value.
void play_mode::set_mode(engine::GameObject* gui, int mode) {
    Mode = mode;
    outside_links::set_interface_field(gui, "Mode", engine::Value(mode));
}

void play_mode::set_total_level_rockets(engine::GameObject* gui, int rockets) {
    total_level_rockets = rockets;
    outside_links::set_interface_field(gui, "total_level_rockets", engine::Value(rockets));
}

void play_mode::start_permit_to_fire(engine::Component& owner, engine::GameObject* gui) {
    // The routine keeps a reference instead of the raw pointer, because the interface object may
    // be destroyed during the wait; it is resolved afterwards.
    owner.start_routine(permit_to_fire(engine::ObjectRef(gui)));
}

engine::Routine play_mode::permit_to_fire(engine::ObjectRef gui) {
    co_await engine::wait_seconds(0.3f);
    can_fire = true;
    outside_links::set_interface_field(gui.get(), "can_fire", engine::Value(true));
}

void play_mode::reset_statics() {
    Mode = running;
    can_fire = false;
    total_level_rockets = 0;
}

}  // namespace game
