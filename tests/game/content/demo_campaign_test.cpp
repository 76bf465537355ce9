// The demo player's campaign on the shipped scenes: from the title through the
// menus, it buys in the shops between levels by pressing their buttons (coins
// drop by the prices shown, the upgrade level is stored, the level's HUD and
// launcher carry the stock bought); and on the shipped levels a soldier takes
// more hits the further the player has come, while enemy bullets hit harder.
#include <algorithm>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "game/core/keys.h"
#include "game/core/play_state.h"
#include "game/demo/demo_campaign.h"
#include "game/enemies/enemy_damage.h"
#include "game/enemies/vehicles/enemy_bullet_mover.h"
#include "game/level/GameManager.h"
#include "game/level/enemy_spawner.h"
#include "game/menus/inventory.h"
#include "game/player/weapon/Gun.h"
#include "game/player/weapon/GunHanddle.h"
#include "game/ui/InGameGUI.h"
#include "platform/ui/ui_components.h"

namespace content_test {
namespace {

class DemoCampaign : public ContentTest {
protected:
    /// Steps frames, the campaign watching each, until `done` or `limit` frames.
    template <class F>
    bool run_until(game::demo_campaign& c, F done, long limit = 60L * 60 * 20) {
        for (long i = 0; i < limit && !c.finished(); ++i) {
            eng->step_frame(1.0f / 60.0f);
            c.after_frame(*eng);
            if (done()) return true;
        }
        return false;
    }
    int key(const char* name) const { return store->get_int(name); }
    std::string label(const engine::ObjectRef& o) const {
        const auto* t = o.get() ? o.get()->get_component<engine::ui::Text>() : nullptr;
        return t ? t->text : "?";
    }
};

/// A number field of a result line.
int field(const std::string& line, const std::string& name) {
    const size_t at = line.find("\"" + name + "\":");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + name.size() + 3));
}

TEST_F(DemoCampaign, BuysThroughTheShopsButtonsBetweenLevels) {
    std::vector<std::string> lines;
    game::demo_campaign campaign({}, [&](const std::string& l) { lines.push_back(l); });
    ASSERT_TRUE(eng->load_scene("startup"));
    // Level after level until one starts with the first damage step bought (30 coins).
    int scene = -1;
    auto level_loaded = [&] {
        if (eng->active_scene() != "1" || eng->current_scene_handle() == scene || !eng->find_with_tag("Player"))
            return false;
        scene = eng->current_scene_handle();
        return true;
    };
    int level = 0;
    while (level < 9) {
        ASSERT_TRUE(run_until(campaign, level_loaded)) << problems();
        level = game::play_state.level_no;
        if (key("weapon_1_damage") >= 2) break;
        ASSERT_TRUE(run_until(campaign, [&] { return int(lines.size()) == level; }));
    }
    ASSERT_GE(level, 2) << "a damage step bought before level " << level;
    ASSERT_LE(level, 8);
    for (const std::string& l : lines) EXPECT_EQ(field(l, "upgrades_bought"), 0) << l;
    EXPECT_EQ(key("weapon_1_damage"), 2);
    // The shops took the upgrade's price and the reserve's packs, and nothing else.
    const int spent = field(lines.back(), "coins_after") - key("total_coins");
    EXPECT_GE(spent, 30);
    EXPECT_GE(key("medic_pack_count"), 3);  // the reserve comes first
    // The level shows and carries what was bought.
    step(2);
    auto* gui = eng->find_object_of_type<game::InGameGUI>();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(label(gui->medi_kit_count), std::to_string(key("medic_pack_count")));
    EXPECT_EQ(label(gui->air_strike_count), std::to_string(key("air_strike_count")));
    auto* holder = eng->find_with_tag("Player")->get_component<game::GunHanddle>();
    ASSERT_NE(holder, nullptr);
    holder->SwitchGun();  // the weapon button: the launcher
    step(2);
    game::Gun* launcher = holder->CurrentGun.get();
    ASSERT_TRUE(launcher && launcher->is_rocket_launcher);
    EXPECT_EQ(launcher->rocket_count, key("rocket_count"));  // no helicopters yet: the stock is all it has
    EXPECT_GE(launcher->rocket_count, 2);
    holder->SwitchGun();
    // The level's line says what the shops took before it.
    ASSERT_TRUE(run_until(campaign, [&] { return int(lines.size()) == level; }));
    EXPECT_EQ(field(lines.back(), "level"), level) << lines.back();
    EXPECT_EQ(field(lines.back(), "attempt"), 1) << lines.back();
    EXPECT_EQ(field(lines.back(), "upgrades_bought"), 1) << lines.back();
    EXPECT_EQ(field(lines.back(), "coins_spent"), spent) << lines.back();
    EXPECT_EQ(errors(), "");
}

class Difficulty : public ContentTest {};

// One rifle hit on a soldier of the shipped levels, with the store a player
// has on reaching the level: the first four levels kill with one, from the
// fifth a rifle without damage upgrades needs two, and damage level 3 kills
// with one again.
TEST_F(Difficulty, ASoldierTakesMoreHitsFromTheFifthLevelOn) {
    struct Case {
        int level, damage_level, health_after_one_hit;
    };
    for (Case c : {Case{1, 1, 0}, Case{4, 1, 0}, Case{5, 1, 50}, Case{12, 2, 50}, Case{30, 1, 50}, Case{20, 3, -50}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", damage level " << c.damage_level);
        store->set_int("levels_unlocked", c.level);
        store->set_int("weapon_1_damage", c.damage_level);
        store->set_int("weapon_sel_1", 1);
        ASSERT_TRUE(load_level(c.level));
        step(1);
        game::enemy_damage* soldier = eng->find_object_of_type<game::enemy_damage>();
        ASSERT_NE(soldier, nullptr);
        ASSERT_EQ(soldier->health_value, 100);
        const int before = game::GameManager::soldier_killed;
        soldier->game_object().send_message("damage_is", engine::Value(game::Gun::hit_damage()));
        if (c.health_after_one_hit > 0) EXPECT_EQ(soldier->health_value, c.health_after_one_hit);
        else EXPECT_EQ(game::GameManager::soldier_killed, before + 1);
    }
}

// The shipped enemy bullet, fired on a level: its damage rises from 2 to 5.
TEST_F(Difficulty, EnemyBulletsHitHarderOnLaterLevels) {
    for (auto [level, damage] : std::vector<std::pair<int, float>>{{1, 2}, {5, 2}, {6, 3}, {9, 4}, {10, 5}, {30, 5}}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        ASSERT_TRUE(load_level(level));
        engine::GameObject* b = eng->instantiate(eng->load_template("enemy_bullet"), {0, 50, 0}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(b, nullptr);
        step(1);
        EXPECT_EQ(b->get_component<game::enemy_bullet_mover>()->damage, damage);
    }
}

// The waves grow with the level: the last ten levels send more soldiers a
// wave than the first ten, up to 14 on the last.
TEST_F(Difficulty, WavesGrowWithTheLevel) {
    ASSERT_TRUE(load_level(1));
    auto* spawner = eng->find_object_of_type<game::enemy_spawner>();
    ASSERT_NE(spawner, nullptr);
    const auto& per = spawner->max_number_of_waves;
    ASSERT_GE(per.size(), 31u);
    int first = 0, last = 0;
    for (int n = 1; n <= 10; ++n) first = std::max(first, per[size_t(n)]);
    for (int n = 21; n <= 30; ++n) last = std::max(last, per[size_t(n)]);
    EXPECT_GT(per[21], first);
    EXPECT_LT(first, last);
    EXPECT_EQ(per[30], 14);
}

}  // namespace
}  // namespace content_test
