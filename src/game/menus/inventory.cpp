// An upgrade row of the weapon shop; see inventory.h.
#include "game/menus/inventory.h"

#include <cstdlib>

#include "game/core/keys.h"
#include "game/menus/menu_messages.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_components.h"

namespace game {

// Keeps one upgrade level in the settings store and sells the next step for coins. awake() must
// run first, as it builds the settings key and stores the initial level if none exists. fill_bar()
// and activate_blips() show the level in two ways and both end in price_and_button(), which sets
// the price label and next_invent_no. upgrade_pressed() takes the charge and the new level from
// those two.
int price_of_label(engine::GameObject* label);  // weapon_selection.cpp

namespace {

void show(const engine::ObjectRef& o, bool on) {
    if (engine::GameObject* g = o.get()) g->set_active(on);
}

void set_text(const engine::ObjectRef& o, const std::string& text) {
    if (engine::GameObject* g = o.get())
        if (auto* t = g->get_component<engine::ui::Text>()) t->text = text;
}

}  // namespace

void inventory::awake() {
    weapon_name = keys::weapon_stat(weapon_number, inventory_name);
    if (engine::store::SettingsStore* st = engine().store())
        if (!st->has_key(weapon_name)) st->set_int(weapon_name, initial_value);
}

void inventory::on_enable() {
    fill_bar();
}

int inventory::level() const {
    engine::store::SettingsStore* st = engine().store();
    return st ? st->get_int(weapon_name) : 0;
}

void inventory::price_and_button(int l) {
    if (l < final_value) {
        show(upgrade_btn, true);
        const size_t next = size_t(l + 1);
        // The list is indexed by the level being bought, so at level 1 the price is entry 2 and
        // the list needs at least three entries.
        if (l + 1 >= 0 && next < upgrade_prices.size()) {
            set_text(upgrade_price_text, std::to_string(upgrade_prices[next]));
        } else {
            // A row whose price list is too short cannot sell the step.
            engine::log::warning("inventory " + weapon_name + ": no price for level " +
                                 std::to_string(l + 1));
            set_text(upgrade_price_text, "");
        }
        next_invent_no = l + 1;
    } else {
        show(upgrade_btn, false);
        set_text(upgrade_price_text, "");
        next_invent_no = l;
    }
}

void inventory::fill_bar() {
    const int l = level();
    if (engine::GameObject* g = bar_image.get())
        if (auto* img = g->get_component<engine::ui::Image>())
            img->set_fill_amount(float(l) * 0.2f);
    price_and_button(l);
}

void inventory::activate_blips() {
    const int l = level();
    // Entry 0 is skipped, so level 2 shows blips 1 and 2 and hides the rest.
    for (size_t i = 1; i < blips.size(); ++i) show(blips[i], l >= int(i));
    price_and_button(l);
}

void inventory::upgrade_pressed() {
    engine::store::SettingsStore* st = engine().store();
    const int balance = st ? st->get_int(keys::total_coins.name, 0) : 0;
    // Read before the purchase, because fill_bar() below rewrites this label with the price of the
    // following step.
    const int price = price_of_label(upgrade_price_text.get());
    // At the top of the bar there is nothing left to buy.
    if (!st || level() >= final_value) return;
    if (price >= 0 && balance >= price) {
        show(not_enough_coinobj, false);
        st->set_int(weapon_name, next_invent_no);
        // Has to follow the write, since level() reads the store; it also moves next_invent_no on
        // for the next press.
        fill_bar();
        st->set_int(keys::total_coins.name, balance - price);
        engine::GameObject* root = &transform().root()->game_object();
        // Only direct children of the root are searched, and the message goes out after the new
        // balance is stored.
        for (engine::Transform* c : root->transform().children())
            if (c->game_object().name() == "Weapon_Selection")
                c->game_object().send(msg::show_total_coins);
    } else {
        show(not_enough_coinobj, true);
    }
}

}  // namespace game
