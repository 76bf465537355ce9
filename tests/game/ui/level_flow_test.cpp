// The interface with the real level flow: the start panel freezes the level in
// the waiting mode, the start button runs it and allows fire 0.3 s later, and
// the arbiter's report of the player's death brings up the failure panel.
#include "game/core/play_state.h"
#include "game/level/game_starter.h"
#include "game/level/level_module.h"
#include "ui_fixture.h"

using game::InGameGUI;

namespace {

class LevelFlowTest : public uitest::UiTest {
protected:
    void SetUp() override {
        game::register_level_types(engine::Registry::instance());
        UiTest::SetUp();
        game::reset_play_state();
    }
};

const char* kScene = R"({"objects":[
 {"name":"starter","components":[{"type":"game_starter","start_panel":"/start_panel","start_objs":["/ingamegui/hud"]}]},
 {"name":"start_panel"},
 {"name":"ingamegui","tag":"ingamegui","components":[{"type":"InGameGUI","ingame_penel":"/ingamegui/hud",
   "level_fail_panel":"/ingamegui/fail","health_value_count":"/ingamegui/hud/health"}, {"type":"GameManager"}],
  "children":[{"name":"hud","children":[{"name":"health","components":[{"type":"Text"}]}]},
              {"name":"fail","active":false}]},
 {"name":"camera","tag":"MainCamera","components":[{"type":"Recorder"}]}]})";

}  // namespace

TEST_F(LevelFlowTest, StartRunsTheLevelAndDeathShowsTheFailurePanel) {
    ASSERT_TRUE(load(kScene));
    steps(1);
    EXPECT_EQ(InGameGUI::Mode, InGameGUI::mode_waiting);
    EXPECT_EQ(eng->time().time_scale, 0.0f);
    EXPECT_FALSE(shown("/ingamegui/hud"));

    obj("/starter")->send_message("start_the_game");
    EXPECT_EQ(InGameGUI::Mode, InGameGUI::mode_running);
    EXPECT_EQ(eng->time().time_scale, 1.0f);
    EXPECT_TRUE(shown("/ingamegui/hud"));
    EXPECT_FALSE(InGameGUI::can_fire);
    steps(20);
    EXPECT_TRUE(InGameGUI::can_fire);

    obj("/ingamegui")->send_message("health_changes", engine::Value(120));
    EXPECT_EQ(text("/ingamegui/hud/health"), "0");
    obj("/ingamegui")->send_message("player_dead");
    steps(30);  // the arbiter reports 0.4 s later
    EXPECT_TRUE(gui()->is_game_ended);
    EXPECT_FALSE(gui()->game_status);
    EXPECT_TRUE(shown("/ingamegui/fail"));
    EXPECT_FALSE(shown("/ingamegui/hud"));
    steps(60);
    EXPECT_EQ(InGameGUI::Mode, InGameGUI::mode_over);
}
