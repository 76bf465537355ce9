// The demo player's shopping; see demo_shopper.h.
#include "game/demo/demo_shopper.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "game/core/keys.h"
#include "game/demo/demo_buttons.h"
#include "game/menus/inventory.h"
#include "game/menus/menu_messages.h"
#include "game/menus/purchase_meta.h"
#include "game/menus/self_button.h"
#include "game/menus/store_selection.h"
#include "game/menus/weapon_selection.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_components.h"

namespace game {

// Spends the player's coins by pressing shop buttons, one press for each step call, so a caller
// repeats a step until it returns false. Both steps read balance and stock afresh from the store
// and choose packs with cheapest_cover, whose result is a list of indices into the pack list it
// was given. The weapon step first sets aside what the missing reserve would cost and spends from
// the remainder, while the item step buys that reserve. Spending is measured as the fall in the
// balance across a press.
const std::array<std::string, 3> demo_shopper::upgrade_order = {"damage", "zoom", "clipsize"};

namespace {

/// A pack button of an item shop and what it sells.
struct offer {
    demo_shopper::item kind;
    demo_shopper::pack pack;
    engine::GameObject* button;
};

/// The item a pack button buys, by the operation its press hands on.
bool kind_of(const self_button& b, demo_shopper::item& kind) {
    // An operation that matches none of the three leaves kind untouched and returns false, which
    // is how offers drops buttons that sell something else.
    if (b.operation == msg::buy_medic_pack.name()) kind = demo_shopper::medic;
    else if (b.operation == msg::buy_air_strike_pack.name()) kind = demo_shopper::air_strike;
    else if (b.operation == msg::buy_rocket_pack.name()) kind = demo_shopper::rocket;
    else return false;
    return true;
}

/// The packs on sale in the scene (under `shop` when given), shown or not.
std::vector<offer> offers(engine::Engine& e, const engine::GameObject* shop = nullptr) {
    std::vector<offer> out;
    for (purchase_meta* m : e.find_objects_of_type<purchase_meta>(true)) {
        engine::GameObject& o = m->game_object();
        if (shop && !o.transform().is_child_of(&shop->transform())) continue;
        const auto* b = o.get_component<self_button>();
        demo_shopper::item kind{};
        if (b && kind_of(*b, kind)) out.push_back({kind, {m->number_of_items, m->price}, &o});
    }
    return out;
}

std::vector<demo_shopper::pack> packs_of(const std::vector<offer>& all, demo_shopper::item kind) {
    std::vector<demo_shopper::pack> out;
    for (const offer& o : all)
        if (o.kind == kind) out.push_back(o.pack);
    return out;
}

int stock(engine::Engine& e, demo_shopper::item kind) {
    engine::store::SettingsStore* st = e.store();
    if (!st) return 0;
    switch (kind) {
        case demo_shopper::medic: return keys::get(*st, keys::medic_pack_count);
        case demo_shopper::air_strike: return keys::get(*st, keys::air_strike_count);
        default: return keys::get(*st, keys::rocket_count);
    }
}

int coins(engine::Engine& e) {
    engine::store::SettingsStore* st = e.store();
    return st ? keys::get(*st, keys::total_coins) : 0;
}

/// A price as the shop's label shows it; -1 when it shows none.
int shown_price(const engine::GameObject* label) {
    const auto* t = label ? label->get_component<engine::ui::Text>() : nullptr;
    if (!t || t->text.empty()) return -1;
    int v = -1;
    // from_chars reads the leading digits and ignores what follows, so "250 x" gives 250, while a
    // label that starts with a letter or a space gives -1.
    const auto r = std::from_chars(t->text.data(), t->text.data() + t->text.size(), v);
    return r.ec == std::errc() ? v : -1;
}

}  // namespace

std::vector<int> demo_shopper::cheapest_cover(const std::vector<pack>& packs, int have, int want) {
    const int need = want - have;
    if (need <= 0) return {};
    // cost[n]: fewest coins for at least n items; from[n]: the pack bought last.
    std::vector<int> cost(size_t(need) + 1, INT_MAX), from(size_t(need) + 1, -1);
    cost[0] = 0;
    for (int n = 1; n <= need; ++n)
        for (size_t i = 0; i < packs.size(); ++i) {
            // A pack with no items would never bring the count down, and the walk back through
            // from below would then not end.
            if (packs[i].items <= 0 || packs[i].price < 0) continue;
            // An oversized pack counts as reaching zero. With packs of 1 for 100 and 3 for 250 and
            // a need of 3, cost runs 100, 200, then min(300, 250) = 250, so one pack of 3 is
            // chosen.
            const int rest = std::max(0, n - packs[i].items);
            // Skipping unreached counts also keeps the sum below from overflowing on INT_MAX.
            if (cost[size_t(rest)] == INT_MAX) continue;
            const int c = cost[size_t(rest)] + packs[i].price;
            // The strict comparison keeps the earlier pack when two cost the same.
            if (c < cost[size_t(n)]) {
                cost[size_t(n)] = c;
                from[size_t(n)] = int(i);
            }
        }
    std::vector<int> plan;
    // With no usable pack the plan is empty, just as when nothing is missing, so cover_cost gives
    // 0 in both cases.
    if (from[size_t(need)] < 0) return plan;
    for (int n = need; n > 0; n = std::max(0, n - packs[size_t(from[size_t(n)])].items))
        plan.push_back(from[size_t(n)]);
    // Biggest packs first: the first press already covers the most.
    std::sort(plan.begin(), plan.end(), [&](int a, int b) { return packs[size_t(a)].items > packs[size_t(b)].items; });
    return plan;
}

int demo_shopper::cover_cost(const std::vector<pack>& packs, int have, int want) {
    int sum = 0;
    for (int i : cheapest_cover(packs, have, want)) sum += packs[size_t(i)].price;
    return sum;
}

int demo_shopper::reserve_cost(engine::Engine& e) const {
    const std::vector<offer> all = offers(e);
    int sum = 0;
    // The enum values run 0 to 2 and double as indices into reserve, so the two must stay in the
    // same order.
    for (int k = medic; k <= rocket; ++k)
        sum += cover_cost(packs_of(all, item(k)), stock(e, item(k)), reserve[size_t(k)]);
    return sum;
}

void demo_shopper::count_spending(engine::Engine& e, int coins_before) {
    // A press that buys nothing adds 0, and a balance that went up is not counted as negative
    // spending.
    coins_spent_ += std::max(0, coins_before - coins(e));
}

bool demo_shopper::weapon_shop_step(engine::Engine& e, weapon_selection& shop) {
    const int n = shop.current_weapon;
    // Index 0 is not accepted as a weapon; a number outside 1 to the last gun leaves view null and
    // ends the step.
    engine::GameObject* view = n >= 1 && size_t(n) < shop.guns.size() ? shop.guns[size_t(n)].get() : nullptr;
    if (!view || !view->active_in_hierarchy()) return false;
    // With 1000 coins and 700 needed for the reserve the budget is 300, so an upgrade at 350 is
    // refused. The budget can be negative, and then every upgrade is refused.
    const int budget = coins(e) - reserve_cost(e);
    for (const std::string& row_name : upgrade_order) {
        for (inventory* row : e.find_objects_of_type<inventory>()) {
            if (row->inventory_name != row_name || !row->game_object().transform().is_child_of(&view->transform()))
                continue;
            engine::ui::Button* upgrade = demo_buttons::on(row->upgrade_btn.get());
            if (!upgrade) break;  // at the top of its bar: the next row
            const int price = shown_price(row->upgrade_price_text.get());
            // Saving for this step: later rows wait.
            if (price < 0 || price > budget) return false;
            const int before = coins(e);
            if (!demo_buttons::press(upgrade)) return false;
            count_spending(e, before);
            ++upgrades_bought_;
            return true;
        }
    }
    return false;
}

bool demo_shopper::item_shop_step(engine::Engine& e, store_selection& shop) {
    const std::vector<offer> all = offers(e, &shop.game_object());
    for (int k = medic; k <= rocket; ++k) {
        std::vector<const offer*> mine;
        std::vector<pack> packs;
        for (const offer& o : all)
            if (o.kind == item(k)) {
                // mine and packs are filled side by side, so an index in the plan fits both.
                mine.push_back(&o);
                packs.push_back(o.pack);
            }
        const std::vector<int> plan = cheapest_cover(packs, stock(e, item(k)), reserve[size_t(k)]);
        if (plan.empty()) continue;
        // Only the first pack of the plan is bought now. The next call plans again from the new
        // stock, so a press that did not deliver is simply planned once more.
        const offer& want = *mine[size_t(plan.front())];
        if (want.pack.price > coins(e)) continue;  // out of reach: the next item
        if (engine::ui::Button* b = demo_buttons::on(want.button)) {
            const int before = coins(e);
            if (!demo_buttons::press(b)) return false;
            count_spending(e, before);
            return true;
        }
        // The pack's tab is not the one shown: its tab button first.
        for (size_t t = 0; t < shop.store_item.size(); ++t) {
            const engine::GameObject* panel = shop.store_item[t].get();
            if (!panel || !want.button->transform().is_child_of(&panel->transform())) continue;
            // Opening a tab returns true without counting any spending; the pack itself is pressed
            // on a later call, once its button can be found. The tab button is looked up by its
            // position in store_item, passed as text.
            return demo_buttons::press(
                demo_buttons::find(e, msg::button_item_clicked, &shop.game_object(), std::to_string(t)));
        }
        return false;
    }
    return false;
}

}  // namespace game
