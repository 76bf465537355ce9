// The wander and attack positions of a level (on the object tagged
// "dest_wand"), handed out so that, as a rule, no two soldiers head for the
// same point. The attack positions are a copy of the firing positions of
// dest_positions, with their own flags, so a type-1 and a type-2 soldier may
// share a point.
//
// Soldiers ask with the index they hold (-1 for none) and are answered by a
// call back into their component: set_next_firing_pos(point, index) for a
// type-1 wanderer, next_pos_is(point, index) for a type-2 wanderer and for an
// attacker. Only the first four direct attack attempts of a level can be
// answered at once; every later one is answered by a routine a frame or more
// later. When no point is free a request waits (checked once a frame) instead
// of spinning, and a soldier destroyed while it waits is never called back.
#pragma once

#include <climits>
#include <vector>

#include "game/level/point_flags.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/log/log.h"

namespace game {

class position_distributor : public engine::Component {
public:
    std::vector<engine::ObjectRef> wandering_pos;        ///< wander positions (editor)
    std::vector<bool> pos_free_lock_wand;                ///< true = taken
    int counter_wand = 0;                                ///< the wander index chosen last
    std::vector<engine::ObjectRef> attacking_positions;  ///< copy of dest_positions.dest_pos
    std::vector<bool> attacking_free_poses;              ///< true = taken
    int counter_attack_pos = 0;                          ///< the attack index chosen last
    int counter = 0;                                     ///< direct attack attempts in this level; never reset

    void start() override { set_up(); }
    /// Makes the flags and copies the firing positions (once) from the
    /// object tagged "dest_pos"; safe to call again.
    void set_up();

    /// A wander position for a type-1 soldier; never the one it holds.
    template <class M>
    void get_random_position(M* move_script, int recieve) {
        if (!move_script) return;
        set_up();
        int next = point_flags::draw_free(pos_free_lock_wand, engine().random());
        if (next < 0) {
            engine::log::warning("position_distributor: no free wander position; the soldier waits for one");
            start_routine(wait_for_wander(engine::Ref<M>(move_script), recieve));
            return;
        }
        answer_wander(move_script, next, recieve);
    }

    /// A wander position for a type-2 soldier: any point, free or not; the
    /// soldier checks the flag itself and asks again when it is taken.
    template <class M>
    void get_random_pos_2(M* move_script, int recieve) {
        if (!move_script) return;
        set_up();
        int next = point_flags::draw_any(pos_free_lock_wand, engine().random());
        point_flags::release(pos_free_lock_wand, recieve);
        if (!point_flags::any_free(pos_free_lock_wand)) {
            // Handing out a taken point now would have the soldier ask again at once, forever.
            engine::log::warning("position_distributor: no free wander position; the soldier waits for one");
            start_routine(wait_for_wander_2(engine::Ref<M>(move_script)));
            return;
        }
        counter_wand = next;
        move_script->next_pos_is(wandering_pos[size_t(next)].get(), next);
    }

    /// An attack position for a type-2 soldier.
    template <class A>
    void get_random_attacking_pos_2(A* attack_script, int recieve) {
        if (!attack_script) return;
        set_up();
        int next = point_flags::draw_any(attacking_free_poses, engine().random());
        raise_counter();
        while (point_flags::taken(attacking_free_poses, next) && counter <= 4) {
            raise_counter();
            next = point_flags::draw_any(attacking_free_poses, engine().random());
        }
        if (point_flags::valid(attacking_free_poses, next) && !attacking_free_poses[size_t(next)] && counter < 5) {
            answer_attack(attack_script, next, recieve);
            return;
        }
        start_routine(give_position(engine::Ref<A>(attack_script), recieve));
    }

    /// Finishes an attack allocation later: retries once a frame until a drawn
    /// point is free; ends without an answer when the soldier is gone.
    template <class A>
    engine::Routine give_position(engine::Ref<A> attack_script, int recieve) {
        co_await engine::next_frame();
        int next = point_flags::draw_any(attacking_free_poses, engine().random());
        for (;;) {
            if (!attack_script) co_return;
            if (point_flags::valid(attacking_free_poses, next) && !attacking_free_poses[size_t(next)]) {
                answer_attack(attack_script.get(), next, recieve);
                co_return;
            }
            next = point_flags::draw_any(attacking_free_poses, engine().random());
            co_await engine::next_frame();
        }
    }

    /// Frees wander position `no`; -1 or any index outside the list is ignored.
    void release_wand_pos(int no) { point_flags::release(pos_free_lock_wand, no); }
    /// Frees attack position `no`; -1 or any index outside the list is ignored.
    void release_attacking_pos(int no) { point_flags::release(attacking_free_poses, no); }

private:
    void raise_counter() {
        if (counter < INT_MAX) ++counter;
    }

    template <class M>
    void answer_wander(M* move_script, int next, int recieve) {
        point_flags::release(pos_free_lock_wand, recieve);
        pos_free_lock_wand[size_t(next)] = true;
        counter_wand = next;
        move_script->set_next_firing_pos(wandering_pos[size_t(next)].get(), next);
    }

    template <class A>
    void answer_attack(A* attack_script, int next, int recieve) {
        point_flags::release(attacking_free_poses, recieve);
        attacking_free_poses[size_t(next)] = true;
        counter_attack_pos = next;
        attack_script->next_pos_is(attacking_positions[size_t(next)].get(), next);
    }

    template <class M>
    engine::Routine wait_for_wander(engine::Ref<M> move_script, int recieve) {
        for (;;) {
            co_await engine::next_frame();
            if (!move_script) co_return;
            set_up();
            int next = point_flags::draw_free(pos_free_lock_wand, engine().random());
            if (next >= 0) {
                answer_wander(move_script.get(), next, recieve);
                co_return;
            }
        }
    }

    template <class M>
    engine::Routine wait_for_wander_2(engine::Ref<M> move_script) {
        for (;;) {
            co_await engine::next_frame();
            if (!move_script) co_return;
            set_up();
            int next = point_flags::draw_free(pos_free_lock_wand, engine().random());
            if (next >= 0) {
                counter_wand = next;
                move_script->next_pos_is(wandering_pos[size_t(next)].get(), next);
                co_return;
            }
        }
    }

    bool attack_copied_ = false;
};

}  // namespace game
