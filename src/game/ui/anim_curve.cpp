// Linear reading of a key list; see anim_curve.h.
#include "game/ui/anim_curve.h"

namespace game {

// Walks the keys in order and interpolates inside the first pair whose later key lies at or beyond
// t, so keys must be sorted by ascending time. Keys (0,0) and (1,2) give 0.5 at t = 0.25.
float evaluate_curve(const anim_curve& curve, float t) {
    if (curve.empty()) return t;
    if (t <= curve.front().x) return curve.front().y;
    if (t >= curve.back().x) return curve.back().y;
    for (size_t i = 1; i < curve.size(); ++i) {
        const glm::vec2& a = curve[i - 1];
        const glm::vec2& b = curve[i];
        if (t <= b.x) {
            float span = b.x - a.x;
            if (span <= 0.0f) return b.y;
            return a.y + (b.y - a.y) * ((t - a.x) / span);
        }
    }
    // A NaN t fails each comparison above and ends here.
    return curve.back().y;
}

}  // namespace game
