// The firing positions of a level (on the object tagged "dest_pos"), handed
// out to alarmed type-1 soldiers so that no two head for the same point.
//
// A soldier asks with the index it holds (-1 for none) and is answered through
// its set_next_firing_pos_for_firing(point, index). When every other point is
// taken the answer waits, checked once a frame, until one is freed; a soldier
// destroyed while it waits gets no answer.
#pragma once

#include <vector>

#include "game/level/point_flags.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/log/log.h"

namespace game {

class dest_positions : public engine::Component {
public:
    std::vector<engine::ObjectRef> dest_pos;  ///< firing positions (editor)
    std::vector<bool> pos_free_lock_fired;    ///< true = taken
    int counter_fired = 0;                    ///< the index chosen last

    void awake() override { set_up(); }
    void start() override { set_up(); }
    /// Makes one flag per point (new points free); safe to call again.
    void set_up() { point_flags::fit(pos_free_lock_fired, dest_pos.size()); }

    /// A firing position for a type-1 soldier holding `recieve` (-1 for none);
    /// never the one it holds while that one is taken.
    template <class M>
    void get_random_position_for_firing(M* movement_script, int recieve) {
        if (!movement_script) return;
        set_up();
        int next = point_flags::draw_free(pos_free_lock_fired, engine().random());
        if (next < 0) {
            engine::log::warning("dest_positions: no free firing position; the soldier waits for one");
            start_routine(wait_for_firing(engine::Ref<M>(movement_script), recieve));
            return;
        }
        answer(movement_script, next, recieve);
    }

private:
    template <class M>
    void answer(M* movement_script, int next, int recieve) {
        point_flags::release(pos_free_lock_fired, recieve);
        pos_free_lock_fired[size_t(next)] = true;
        counter_fired = next;
        movement_script->set_next_firing_pos_for_firing(dest_pos[size_t(next)].get(), next);
    }

    template <class M>
    engine::Routine wait_for_firing(engine::Ref<M> movement_script, int recieve) {
        for (;;) {
            co_await engine::next_frame();
            if (!movement_script) co_return;
            set_up();
            int next = point_flags::draw_free(pos_free_lock_fired, engine().random());
            if (next >= 0) {
                answer(movement_script.get(), next, recieve);
                co_return;
            }
        }
    }
};

}  // namespace game
