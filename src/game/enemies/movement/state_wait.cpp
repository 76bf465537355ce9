// Following the animator by state name; see state_wait.h.
#include "game/enemies/movement/state_wait.h"

#include "platform/anim/animator_component.h"

namespace game::state_wait {

// Follows one animator state through two flags: both set means waiting for entry, only
// waiting_end_state set means inside, and neither means finished. Flags holds references, so
// passing it by value still writes to the owner. Call begin first, then notice_start and ended
// each frame.
void begin(Flags f, const std::string& state) {
    f.current_state_name = state;
    f.waiting_end_state = true;
    f.wait_for_anim_start = true;
}

namespace {
// The static string keeps the returned reference valid when there is no animator.
const std::string& state_of(const engine::anim::AnimatorComponent* animator) {
    static const std::string kNone;
    return animator ? animator->current_state_name() : kNone;
}
}  // namespace

bool notice_start(Flags f, const engine::anim::AnimatorComponent* animator) {
    if (!f.waiting_end_state || !f.wait_for_anim_start) return false;
    if (state_of(animator) != f.current_state_name) return false;
    f.wait_for_anim_start = false;
    return true;
}

bool ended(Flags f, const engine::anim::AnimatorComponent* animator) {
    if (!f.waiting_end_state || f.wait_for_anim_start) return false;
    if (state_of(animator) == f.current_state_name) return false;
    f.waiting_end_state = false;
    return true;
}

}  // namespace game::state_wait
