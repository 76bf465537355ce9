// The demo player's shopping rule: which packs top a reserve up for the fewest coins.
#include <gtest/gtest.h>

#include <vector>

#include "game/demo/demo_shopper.h"

namespace {

using game::demo_shopper;

TEST(DemoShopper, CoversWhatIsMissingForTheFewestCoins) {
    // The medical kits on sale: 1 for 15, 3 for 40, 6 for 70.
    const std::vector<demo_shopper::pack> kits = {{1, 15}, {3, 40}, {6, 70}};
    struct Case {
        int have, want;
        std::vector<int> plan;  // indices into kits, biggest first
        int cost;
    };
    for (const Case& c : {Case{3, 3, {}, 0},        // full: nothing
                          Case{5, 3, {}, 0},        // more than full
                          Case{2, 3, {0}, 15},      // one short: the single kit
                          Case{1, 3, {0, 0}, 30},   // two short: two singles beat the three-pack
                          Case{0, 3, {1}, 40},      // three short: the three-pack
                          Case{0, 6, {2}, 70},      // six short: the six-pack beats two three-packs
                          Case{0, 7, {2, 0}, 85}}) {
        SCOPED_TRACE(testing::Message() << "have " << c.have << ", want " << c.want);
        EXPECT_EQ(demo_shopper::cheapest_cover(kits, c.have, c.want), c.plan);
        EXPECT_EQ(demo_shopper::cover_cost(kits, c.have, c.want), c.cost);
    }
}

TEST(DemoShopper, NothingToBuyFromAShopThatSellsNothing) {
    EXPECT_TRUE(demo_shopper::cheapest_cover({}, 0, 3).empty());
    EXPECT_TRUE(demo_shopper::cheapest_cover({{0, 10}}, 0, 3).empty());  // a pack of nothing is never bought
    EXPECT_EQ(demo_shopper::cover_cost({}, 0, 3), 0);
}

}  // namespace
