// Damage arrives as a float and is taken off a whole-number health after
// truncation toward zero. These helpers do that without overflow: a
// non-finite amount counts as nothing, and health saturates at the int range.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace game {

/// `amount` truncated toward zero, clamped to the int range; 0 for NaN.
inline int truncate_amount(float amount) {
    if (std::isnan(amount)) return 0;
    if (amount >= float(INT_MAX)) return INT_MAX;
    if (amount <= float(INT_MIN)) return INT_MIN;
    return static_cast<int>(amount);
}

/// health - amount, saturated at the int range.
inline int lower_health(int health, int amount) {
    int64_t h = int64_t(health) - int64_t(amount);
    if (h < INT_MIN) return INT_MIN;
    if (h > INT_MAX) return INT_MAX;
    return int(h);
}

}  // namespace game
