// The demo player's shopping between levels, as a person with a simple rule
// would shop. The rule, in order:
//   1. keep a reserve in stock: 3 medical kits, 1 air strike, 2 rockets, and
//      hold back the coins that reserve will cost in the item shop;
//   2. with the rest, upgrade the weapon in hand: its damage to the top, then
//      its zoom, then its clip (saving for the next step rather than buying a
//      later row first);
//   3. in the item shop, top the reserve up with the cheapest packs that cover
//      what is missing.
// It keeps the weapon the shop opens on and never buys a weapon. Every
// purchase is one press of the shop's own buttons (a tab, a pack, UPGRADE);
// it reads prices from the labels the shop shows and counts from the store,
// and writes nothing itself.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

class weapon_selection;
class store_selection;

class demo_shopper {
public:
    /// The three consumables, in the order the rule tops them up.
    enum item { medic = 0, air_strike = 1, rocket = 2 };
    static constexpr std::array<int, 3> reserve = {3, 1, 2};
    /// Upgrade rows in the order they are bought ("damage", then "zoom", then "clipsize").
    static const std::array<std::string, 3> upgrade_order;

    struct pack {
        int items = 0;
        int price = 0;
    };
    /// The packs to buy (indices into `packs`) that bring `have` up to at
    /// least `want` for the fewest coins; empty when nothing is missing or no
    /// pack sells anything.
    static std::vector<int> cheapest_cover(const std::vector<pack>& packs, int have, int want);
    /// What that costs.
    static int cover_cost(const std::vector<pack>& packs, int have, int want);

    /// One step in the weapon shop: presses one UPGRADE the rule calls for
    /// and the balance allows; false when there is nothing (more) to buy.
    bool weapon_shop_step(engine::Engine& engine, weapon_selection& shop);
    /// One step in the item shop: presses a tab or a pack; false when the reserve
    /// is full or out of reach.
    bool item_shop_step(engine::Engine& engine, store_selection& shop);

    /// Coins spent and upgrade steps bought since the last take.
    int coins_spent() const { return coins_spent_; }
    int upgrades_bought() const { return upgrades_bought_; }
    void clear_counts() { coins_spent_ = upgrades_bought_ = 0; }

private:
    /// The reserve's cost at the prices of the item shop of this scene.
    int reserve_cost(engine::Engine& engine) const;
    void count_spending(engine::Engine& engine, int coins_before);

    int coins_spent_ = 0;
    int upgrades_bought_ = 0;
};

}  // namespace game
