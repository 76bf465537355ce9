// Taken-flags helpers of the position allocators.
#include "game/level/point_flags.h"

#include "platform/core/random.h"

namespace game::point_flags {

// Keeps the record of which points are held as a vector of flags, tolerating -1 or a stale index
// in the lookups. Fit the flags to the point list before drawing. The draws only read: marking the
// chosen point is left to the caller.
void fit(std::vector<bool>& flags, std::size_t size) {
    if (flags.size() != size) flags.resize(size, false);
}

bool valid(const std::vector<bool>& flags, int index) { return index >= 0 && index < int(flags.size()); }

bool taken(const std::vector<bool>& flags, int index) { return valid(flags, index) && flags[size_t(index)]; }

void release(std::vector<bool>& flags, int index) {
    if (valid(flags, index)) flags[size_t(index)] = false;
}

bool any_free(const std::vector<bool>& flags) {
    for (bool f : flags)
        if (!f) return true;
    return false;
}

int draw_free(const std::vector<bool>& flags, engine::Random& random) {
    if (!any_free(flags)) return -1;
    for (;;) {
        // The result indexes flags unchecked, relying on range leaving out its upper bound.
        int i = random.range(0, int(flags.size()));
        if (!flags[size_t(i)]) return i;
    }
}

int draw_any(const std::vector<bool>& flags, engine::Random& random) {
    if (flags.empty()) return -1;
    return random.range(0, int(flags.size()));
}

}  // namespace game::point_flags
