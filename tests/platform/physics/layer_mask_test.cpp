/*
 * Checks the mapping from layer numbers to bits, where layer n is bit n of a 32-bit value and
 * valid layers are 0 to 31.
 */
#include <gtest/gtest.h>

#include "platform/physics/layer_mask.h"

using engine::physics::LayerMask;

TEST(LayerMask, Helpers) {
    struct Case {
        LayerMask mask;
        // Layers 0 and 3 give 1 + 8 = 0b1001. Numbers outside 0 to 31 must be filtered before
        // shifting, as such a shift is undefined in C++.
        std::uint32_t bits;
    } cases[] = {
        {LayerMask::all(), 0xFFFFFFFFu},
        {LayerMask::none(), 0u},
        {LayerMask(), 0u},
        {LayerMask::all_except(8), ~(1u << 8)},
        {LayerMask::all_except(31), 0x7FFFFFFFu},
        {LayerMask::all_except(32), 0xFFFFFFFFu},  // invalid layer: excludes nothing
        {LayerMask::only({0, 3}), 0b1001u},
        {LayerMask::only({-1, 40, 2}), 0b100u},  // invalid entries ignored
        {LayerMask::none().with(5).with(5), 1u << 5},
        {LayerMask::only({1, 2}).without(1), 1u << 2},
    };
    for (const auto& c : cases) EXPECT_EQ(c.mask.bits(), c.bits);
}

TEST(LayerMask, Contains) {
    const LayerMask mask = LayerMask::all_except(8);
    EXPECT_TRUE(mask.contains(0));
    EXPECT_TRUE(mask.contains(9));
    EXPECT_FALSE(mask.contains(8));
    EXPECT_FALSE(mask.contains(-1));
    EXPECT_FALSE(mask.contains(32));
    // Also proves that both calls work at compile time.
    static_assert(LayerMask::only({4}).contains(4));
}
