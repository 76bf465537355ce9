// What a soldier's health needs of the phases that move it (type-1 legs,
// type-2 wandering and attacking; they live in movement/, which sits above this
// library). enemy_damage finds them on its object by this type and calls only
// those switched on, except that type-1 legs hear the alarm even when off.
// Phases that answer the golden-bullet freeze by their own scene message keep
// golden_stop() a no-op.
#pragma once

#include "platform/core/component.h"

namespace game {

class soldier_phase : public engine::Component {
  public:
    /// A hit that did not kill.
    virtual void hit_reaction() {}
    /// The soldier died: give back the position it holds.
    virtual void release_held_position() {}
    /// The alarm. True when the soldier should run scared (its animator's "scared_run").
    virtual bool alarm() { return false; }
    /// The alarm reaches this phase even while it is switched off.
    virtual bool hears_alarm_when_off() const { return false; }
    /// The golden-bullet camera starts: stand still.
    virtual void golden_stop() {}
};

}  // namespace game
