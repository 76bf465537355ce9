// The weapon shop and the item shop on a small scene of their own: paging,
// buying at, below and with a broken price, the upgrade bar's steps and its
// end, what leaving writes into game_data (a locked weapon included), and the
// packs at and below their price, without purchase_meta, and summed from the
// count the shop last read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/game_data.h"
#include "game/core/play_state.h"
#include "game/localisation/localisation_module.h"
#include "game/menus/guns.h"
#include "game/menus/inventory.h"
#include "game/menus/menus_module.h"
#include "game/menus/purchase_meta.h"
#include "game/menus/store_selection.h"
#include "game/menus/weapon_selection.h"
#include "game/ui/ui_module.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_module.h"

namespace {

// The zoom row of weapon 1. Its button, price, bar and blips are children found by adding to this
// path.
const char* const kZoom = "/root/Weapon_Selection/w1/unlocked/zoom";

// Only the UI and menu types are registered, without the application's services, so these tests
// depend on the shops and their small scene alone. The store is a member whose address the engine
// keeps. Keys that a shop should find at its start are written before load().
class ShopsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        auto& r = engine::Registry::instance();
        game::register_ui_types(r);
        game::register_menus_types(r);
        engine::ui::register_ui_types(r);
        game::reset_play_state();
        engine::EngineConfig cfg;
        // Scenes come from the tests' own folder, so changes to the shipped menus do not disturb
        // the prices and paths used here.
        cfg.assets_dir = MENUS_FIXTURES;
        eng = std::make_unique<engine::Engine>(cfg);
        eng->set_store(&store);
    }
    void load() {
        ASSERT_TRUE(eng->load_scene("shops"));
        eng->step_frame();
    }
    // The frame after the switch lets the shop do its opening work before a test presses anything.
    void open_weapon_shop() {
        eng->find("/root/Weapon_Selection")->set_active(true);
        eng->step_frame();
    }
    bool shown(const std::string& path) {
        engine::GameObject* o = eng->find(path);
        return o && o->active_in_hierarchy();
    }
    std::string text(const std::string& path) {
        return eng->find(path)->get_component<engine::ui::Text>()->text;
    }
    // Looked up anew on each call, so no pointer is kept from one scene to the next.
    game::weapon_selection* shop() {
        return eng->find("/root/Weapon_Selection")->get_component<game::weapon_selection>();
    }
    game::inventory* zoom_row() { return eng->find(kZoom)->get_component<game::inventory>(); }
    game::store_selection* items() {
        return eng->find("/root/store")->get_component<game::store_selection>();
    }
    int coins() { return store.get_int("total_coins"); }

    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace

TEST_F(ShopsTest, AFreshInstallHasWeaponsOneAndFiveAndPagingWrapsBothWays) {
    load();
    open_weapon_shop();
    EXPECT_EQ(store.get_int("weapons_unlocked_1"), 1);
    EXPECT_EQ(store.get_int("weapons_unlocked_5"), 1);
    EXPECT_EQ(store.get_int("weapon_sel_1"), 1);
    EXPECT_TRUE(shown("/root/Weapon_Selection/w1/unlocked"));
    // The scene has two weapons, so going back from 1 wraps to 2. Going forward from 2 wraps to 1,
    // and two steps forward from 1 end on 1 again.
    shop()->prev_weapon_btn_click();
    EXPECT_EQ(shop()->current_weapon, 2);
    EXPECT_TRUE(shown("/root/Weapon_Selection/w2/locked"));
    EXPECT_FALSE(shown("/root/Weapon_Selection/w2/unlocked"));
    EXPECT_EQ(store.get_int("weapons_unlocked_2"), 0);
    EXPECT_FALSE(shown("/root/Weapon_Selection/w1"));
    shop()->next_weapon_btn_click();
    EXPECT_EQ(shop()->current_weapon, 1);
    shop()->next_weapon_btn_click();
    shop()->next_weapon_btn_click();
    EXPECT_EQ(shop()->current_weapon, 1);
    // Paging alone selects nothing.
    EXPECT_EQ(store.get_int("weapon_sel_1"), 1);
}

TEST_F(ShopsTest, AWeaponBuysAtItsPriceAndNotBelowItOrWithAPriceThatIsNoNumber) {
    load();
    open_weapon_shop();
    shop()->next_weapon_btn_click();
    struct Case {
        int balance;
        const char* label;
        bool buys;
    };
    // The order matters: the two refusals come first, because the last case unlocks weapon 2 for
    // good. 399 is one coin short of the price of 400, and 400 is spent down to 0.
    for (const Case& c :
         {Case{399, "price", false}, Case{1000, "bad_price", false}, Case{400, "price", true}}) {
        SCOPED_TRACE(std::to_string(c.balance) + " " + c.label);
        store.set_int("total_coins", c.balance);
        // Hidden by hand before each try, so a notice seen afterwards belongs to this try and not
        // to the one before.
        eng->find("/root/Weapon_Selection/poor")->set_active(false);
        shop()->buy_weapon(eng->find(std::string("/root/Weapon_Selection/w2/locked/") + c.label));
        EXPECT_EQ(coins(), c.buys ? 0 : c.balance);
        EXPECT_EQ(store.get_int("weapons_unlocked_2"), c.buys ? 1 : 0);
        EXPECT_EQ(shown("/root/Weapon_Selection/poor"), !c.buys);
        EXPECT_EQ(shown("/root/Weapon_Selection/w2/unlocked"), c.buys);
    }
    // Buying also selects the weapon, which paging to it does not.
    EXPECT_EQ(store.get_int("weapon_sel_1"), 2);
    // A missing label cannot buy either.
    store.set_int("total_coins", 5000);
    shop()->buy_weapon(nullptr);
    EXPECT_EQ(coins(), 5000);
}

TEST_F(ShopsTest, UpgradeStepsCostTheirPriceAndStopAtTheBarsEnd) {
    load();
    open_weapon_shop();
    EXPECT_EQ(store.get_int("weapon_1_zoom"), 1);  // the row's initial value
    EXPECT_EQ(text(std::string(kZoom) + "/price"), "20");
    // The bar fills by 0.2 for each level: 0.2 at level 1 and 0.6 at level 3, the last one.
    EXPECT_FLOAT_EQ(
        eng->find(std::string(kZoom) + "/bar")->get_component<engine::ui::Image>()->fill_amount,
        0.2f);
    // One coin short: nothing changes, the notice shows.
    store.set_int("total_coins", 19);
    zoom_row()->upgrade_pressed();
    EXPECT_EQ(store.get_int("weapon_1_zoom"), 1);
    EXPECT_EQ(coins(), 19);
    EXPECT_TRUE(shown("/root/Weapon_Selection/poor"));
    // From level 1 it costs upgrade_prices[2] and stores 2.
    store.set_int("total_coins", 100);
    zoom_row()->upgrade_pressed();
    EXPECT_EQ(store.get_int("weapon_1_zoom"), 2);
    EXPECT_EQ(coins(), 80);
    EXPECT_EQ(text(std::string(kZoom) + "/price"), "50");
    // The second step costs the 50 now shown: 100 - 20 - 50 leaves 30.
    zoom_row()->upgrade_pressed();
    // The last level: no button, no price, the bar at 0.6; pressing again buys nothing.
    EXPECT_EQ(store.get_int("weapon_1_zoom"), 3);
    EXPECT_EQ(coins(), 30);
    EXPECT_FALSE(shown(std::string(kZoom) + "/button"));
    EXPECT_EQ(text(std::string(kZoom) + "/price"), "");
    EXPECT_FLOAT_EQ(
        eng->find(std::string(kZoom) + "/bar")->get_component<engine::ui::Image>()->fill_amount,
        0.6f);
    // Called directly, past the hidden button, to show that the row itself refuses a further step
    // and takes no coins.
    zoom_row()->upgrade_pressed();
    EXPECT_EQ(store.get_int("weapon_1_zoom"), 3);
    EXPECT_EQ(coins(), 30);
    zoom_row()->activate_blips();
    EXPECT_TRUE(shown(std::string(kZoom) + "/b3"));
}

TEST_F(ShopsTest, LeavingWritesTheWeaponShownAndItsLevelsEvenALockedOne) {
    // Three different numbers, so a level written into the wrong field of game_data would show.
    // They are stored before the load, and weapon 2 is never bought, so it is still locked on
    // leaving.
    store.set_int("weapon_2_zoom", 4);
    store.set_int("weapon_2_damage", 3);
    store.set_int("weapon_2_clipsize", 2);
    load();
    open_weapon_shop();
    shop()->next_weapon_btn_click();
    shop()->next_pressed();
    // Leaving the shop is what fills this shared object with the weapon on view.
    game::game_data* d = game::game_data::Instance();
    EXPECT_EQ(d->ist_weapon_no(), 2);
    EXPECT_EQ(d->zoom, 4);
    EXPECT_EQ(d->ist_damage, 3);
    EXPECT_EQ(d->ist_clip_size, 2);
    EXPECT_FALSE(shown("/root/Weapon_Selection"));
    EXPECT_TRUE(shown("/root/store"));
    // The item shop's back returns to the weapon shop.
    items()->back_pressed();
    EXPECT_TRUE(shown("/root/Weapon_Selection"));
    shop()->back_pressed();
    EXPECT_TRUE(shown("/root/levels"));
}

TEST_F(ShopsTest, PacksBuyAtTheirPriceAndNotBelowItOrWithoutPurchaseMeta) {
    // Stored before the load so that the shop reads 2 as its starting count.
    store.set_int("medic_pack_count", 2);
    load();
    engine::GameObject* shop_obj = eng->find("/root/store");
    shop_obj->set_active(true);
    eng->step_frame();
    EXPECT_FALSE(items()->is_game_play);
    EXPECT_EQ(text("/root/store/tab0/kits/price"), "100");
    EXPECT_TRUE(shown("/root/store/tab0"));
    EXPECT_FALSE(shown("/root/store/tab1"));
    engine::GameObject* kits = eng->find("/root/store/tab0/kits");
    store.set_int("total_coins", 99);
    items()->buy_medic_pack(kits);
    EXPECT_EQ(coins(), 99);
    EXPECT_EQ(store.get_int("medic_pack_count"), 2);
    EXPECT_TRUE(shown("/root/store/poor"));
    // Neither an object without a purchase_meta nor a null one names a price, so both calls must
    // leave the coins alone.
    items()->buy_medic_pack(eng->find("/root/store/tab0/no_meta"));
    items()->buy_medic_pack(nullptr);
    EXPECT_EQ(coins(), 99);
    store.set_int("total_coins", 100);
    items()->buy_medic_pack(kits);
    EXPECT_EQ(coins(), 0);
    // One purchase at 100 coins adds three packs: 2 + 3 = 5.
    EXPECT_EQ(store.get_int("medic_pack_count"), 5);
    EXPECT_FALSE(shown("/root/store/poor"));  // a purchase takes the notice away
    // The sum starts from the count the shop last read (5), not the key.
    store.set_int("medic_pack_count", 50);
    store.set_int("total_coins", 100);
    items()->buy_medic_pack(kits);
    // 5 + 3 = 8, and not 53: the shop writes its own count over whatever the key holds. Code that
    // changes the key while the shop is open loses its change at the next purchase.
    EXPECT_EQ(store.get_int("medic_pack_count"), 8);
    // Choosing tab 1 switches both the page and its selection mark, and takes those of tab 0 away.
    items()->button_item_clicked(1);
    EXPECT_FALSE(shown("/root/store/tab0"));
    EXPECT_TRUE(shown("/root/store/sel1"));
    EXPECT_FALSE(shown("/root/store/sel0"));
    // Hidden, the game runs at full speed (also in the menu).
    eng->time().time_scale = 0.5f;
    // The scale was set to 0.5 just before, so the 1.0 read afterwards can only come from the shop
    // being closed.
    items()->back_simple();
    EXPECT_FLOAT_EQ(eng->time().time_scale, 1.0f);
}
