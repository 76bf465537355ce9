// Which soldiers have fired lately, as a player sees the muzzle flashes: each
// frame it reads how many shots every soldier has let off and remembers when
// that count last grew. The demo player takes those first, since they are
// the ones that hurt it.
#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace engine {
class Engine;
}

namespace game {

class demo_threats {
public:
    /// Shots the soldier has fired so far, whichever kind of soldier it is.
    static int shots_fired(engine::GameObject& soldier);

    /// Notes the soldiers' shots up to now; true when one has fired since the last look.
    bool observe(engine::Engine& engine, double now);
    /// Whether the soldier fired within the last `seconds` (as of the last observe).
    bool fired_within(const engine::GameObject& soldier, double now, double seconds) const;
    void clear() { notes_.clear(); }

private:
    struct note {
        engine::ObjectRef soldier;
        int shots = 0;
        double last_fired = -1e9;
    };
    std::vector<note> notes_;
};

}  // namespace game
