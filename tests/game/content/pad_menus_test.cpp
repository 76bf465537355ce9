// Every screen of the shipped menus and level panels worked with the pad: the
// focus has somewhere to rest, and from the screen's first button the four
// directions reach every button the player can see and use.
#include "content_fixture.h"

#include <set>

#include "platform/ui/focus_navigator.h"
#include "platform/ui/ui_system.h"

namespace content_test {
namespace {

using engine::ui::NavDirection;
using engine::ui::WidgetId;

class PadMenus : public ContentTest {
protected:
    engine::ui::UiSystem& ui() { return *eng->system<engine::ui::UiSystem>(); }

    // The controls of the screen as it shows now that the four directions
    // cannot reach from its first one (nothing on an empty screen).
    std::vector<std::string> unreachable() {
        const engine::ui::Canvas& canvas = ui().canvas();
        const std::vector<WidgetId> all = engine::ui::focusable_controls(canvas);
        std::set<uint32_t> seen;
        std::vector<WidgetId> todo;
        if (!all.empty()) todo.push_back(all.front());
        while (!todo.empty()) {
            const WidgetId at = todo.back();
            todo.pop_back();
            if (!seen.insert(at.value).second) continue;
            for (NavDirection d : {NavDirection::Up, NavDirection::Down, NavDirection::Left, NavDirection::Right})
                if (const WidgetId next = engine::ui::nearest_in_direction(canvas, all, at, d)) todo.push_back(next);
        }
        std::vector<std::string> out;
        for (WidgetId id : all)
            if (!seen.count(id.value)) out.push_back(canvas.get(id)->name);
        return out;
    }
    size_t focusable() { return engine::ui::focusable_controls(ui().canvas()).size(); }
    void press(const std::string& path) {
        ASSERT_EQ(ui().press(path), engine::ui::PressResult::Clicked) << path;
        step(30);
    }
    void expect_workable(const std::string& screen, size_t at_least) {
        EXPECT_GE(focusable(), at_least) << screen;
        EXPECT_EQ(unreachable(), std::vector<std::string>{}) << screen;
    }
};

TEST_F(PadMenus, EveryMainMenuScreenIsWorkableFromItsFirstButton) {
    store->set_int("levels_unlocked", 4);
    store->set_int("language_selected", 1);
    ASSERT_TRUE(eng->load_scene("main_menu"));
    step(30);
    expect_workable("main panel", 10);
    press("/menu/main_panel/store_button");
    expect_workable("offers", 1);
    press("/menu/main_panel/store_panel/card/back");
    press("/menu/main_panel/settings");
    expect_workable("settings", 10);
    press("/menu/settings/card/language");
    expect_workable("languages", 9);
    press("/menu/languages/card/language_1");
    press("/menu/settings/card/back");
    press("/menu/main_panel/exit");
    expect_workable("exit prompt", 3);
    press("/menu/exit_prompt/card/no");
    press("/menu/main_panel/play");
    expect_workable("level list", 5);  // BACK and the unlocked levels in view
    press("/menu/levels/list/content/level_1/unlocked");
    expect_workable("weapon shop", 7);
    press("/menu/Weapon_Selection/card/weapon_1/unlocked/next");
    expect_workable("item shop", 8);
    EXPECT_EQ(errors(), "");
}

TEST_F(PadMenus, EveryPanelOfALevelIsWorkableFromItsFirstButton) {
    ASSERT_TRUE(load_level(1));
    step(2);
    expect_workable("start panel", 1);
    eng->find("/game_starter")->send_message("start_the_game");
    step(2);
    for (const char* panel : {"pause", "win", "fail", "shop"}) {
        engine::GameObject* p = eng->find(std::string("/ingamegui/") + panel);
        ASSERT_NE(p, nullptr) << panel;
        p->set_active(true);
        step(90);  // past the cards' entrances
        expect_workable(panel, 2);
        for (WidgetId id : engine::ui::focusable_controls(ui().canvas()))
            EXPECT_EQ(ui().canvas().get(id)->name.rfind("/ingamegui/hud/", 0), std::string::npos)
                << panel << ": the HUD lies under the panel";
        p->set_active(false);
    }
}

}  // namespace
}  // namespace content_test
