// The tutorial pointers of the first three levels.
#include "game/level/hint_mover.h"
#include "game/level/tut_manager.h"
#include "stubs.h"

using game::GameManager;
using game::hint_mover;

namespace {
// Both soldiers stand exactly 10 units from the camera: s1 straight ahead along z, s2 at sqrt(6² +
// 8²) = 10. Their pointers therefore have equal distances to fly.
const char* kTutorialScene = R"({"objects":[
 {"name":"cam","tag":"MainCamera","position":[0,2,0]},
 {"name":"tut","tag":"tut_manager","components":[{"type":"tut_manager","enemy_hint_obj":"hint"}]},
 {"name":"s1","tag":"enemy_soldier","position":[0,2,10]},
 {"name":"s2","tag":"enemy_soldier","position":[-6,2,8]}]})";
}

class TutorialTest : public test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        boot();
    }
    int pointers() { return int(eng->find_objects_of_type<hint_mover>().size()); }
};

TEST_F(TutorialTest, PointersFlyToEverySoldierInTheFirstThreeLevels) {
    // Levels 3 and 4 sit on either side of the limit. Each pass reloads the scene, so pointers
    // from the previous level must not be counted again.
    for (int level : {1, 2, 3, 4, 12}) {
        GameManager::level_no = level;
        ASSERT_TRUE(load(kTutorialScene));
        eng->find("tut")->send_message("custom_start");
        EXPECT_EQ(pointers(), level <= 3 ? 2 : 0) << level;
        EXPECT_EQ(eng->find("tut")->get_component<game::tut_manager>()->main_camera_obj.get(), eng->find("cam"));
    }
}

TEST_F(TutorialTest, PointerArrivesWithoutOvershootAndDisappears) {
    GameManager::level_no = 1;
    ASSERT_TRUE(load(kTutorialScene));
    eng->find("tut")->send_message("custom_start");
    auto movers = eng->find_objects_of_type<hint_mover>();
    ASSERT_EQ(movers.size(), 2u);
    // An ObjectRef turns false once its object is destroyed, so the loop below can test it after
    // the pointer has gone. A raw pointer would dangle there.
    engine::ObjectRef first(&movers[0]->game_object());
    EXPECT_EQ(first->transform().position(), glm::vec3(0, 2, 0));
    steps(1);
    // One frame lasts 1/60 s, so 25 units/s gives about 0.417 units of travel.
    EXPECT_NEAR(glm::length(first->transform().position() - glm::vec3(0, 2, 0)), 25.0f / 60.0f, 1e-4f);
    // 10 units at 25 units/s: gone within 0.4 s plus a frame, never past the soldier.
    for (int i = 0; i < 23; ++i) {
        steps(1);
        if (!first) break;
        EXPECT_LE(first->transform().position().z, 10.0f);
    }
    steps(2);
    EXPECT_EQ(pointers(), 0);
}

TEST_F(TutorialTest, PointerOfAVanishedSoldierIsRemoved) {
    GameManager::level_no = 2;
    ASSERT_TRUE(load(kTutorialScene));
    eng->find("tut")->send_message("custom_start");
    // The targets go while their pointers are still in flight; one frame must be enough for both
    // pointers to notice.
    eng->destroy(eng->find("s1"));
    eng->destroy(eng->find("s2"));
    steps(1);
    EXPECT_EQ(pointers(), 0);
}

TEST_F(TutorialTest, StopHelpHidesTheTutorial) {
    ASSERT_TRUE(load(kTutorialScene));
    eng->find("tut")->send_message("stop_help");
    // The rooted path still finds the object after stop_help has made it inactive.
    auto* tm = eng->find("/tut")->get_component<game::tut_manager>();
    EXPECT_FALSE(tm->should_show_help);
    EXPECT_FALSE(eng->find("/tut")->active_self());
}
