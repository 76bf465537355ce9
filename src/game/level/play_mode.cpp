// Play mode writes; the level's rocket allowance is also copied to the interface's own field.
#include "game/level/play_mode.h"

#include "game/level/outside_links.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"

namespace game {

void play_mode::set_total_level_rockets(engine::GameObject* gui, int rockets) {
    total_level_rockets = rockets;
    outside_links::set_interface_field(gui, "total_level_rockets", engine::Value(rockets));
}

void play_mode::start_permit_to_fire(engine::Component& owner) { owner.start_routine(permit_to_fire()); }

engine::Routine play_mode::permit_to_fire() {
    co_await engine::wait_seconds(0.3f);
    can_fire = true;
}

}  // namespace game
