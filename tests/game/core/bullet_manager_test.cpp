// The golden-bullet decision and the tag setter.
#include <gtest/gtest.h>

#include "game/core/bullet_manager.h"
#include "game/core/core_module.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"

using game::bullet_manager;

// Each test has its own engine, so a manager whose tag or damage was changed in one test does not
// carry over into the next, which counts on the defaults.
class BulletManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        game::register_core_types(engine::Registry::instance());
    }
    // The objects share one name on purpose: should_golden_bullet goes by tag, so only the tag and
    // the number made matter.
    void soldiers(int n, const char* tag = "enemy_soldier") {
        for (int i = 0; i < n; ++i) eng.create_object("s")->set_tag(tag);
    }
    engine::Engine eng;
};

TEST_F(BulletManagerTest, FreshInstanceCarriesDefaults) {
    bullet_manager* bm = bullet_manager::Instance();
    ASSERT_NE(bm, nullptr);
    EXPECT_FLOAT_EQ(bm->bullet_damage_capacity, 100.0f);
    EXPECT_TRUE(bm->is_sound_on);
    EXPECT_EQ(bm->enemy_tag, "enemy_soldier");
    bm->set_bullet_damage_capacity(42.5f);
    EXPECT_FLOAT_EQ(bm->bullet_damage_capacity, 42.5f);
}

// The answer is true at a count of exactly one. None left gives false just as two or five do, so a
// "fewer than two" check would fail the first row.
TEST_F(BulletManagerTest, GoldenBulletOnlyForTheLastSoldier) {
    const struct {
        int soldiers;
        bool golden;
    } cases[] = {{0, false}, {1, true}, {2, false}, {5, false}};
    for (auto c : cases) {
        std::vector<engine::GameObject*> made;
        for (int i = 0; i < c.soldiers; ++i) {
            made.push_back(eng.create_object("s"));
            made.back()->set_tag("enemy_soldier");
        }
        // A body under another tag is present in each row. In the row for one soldier two objects
        // exist, yet the answer is still true.
        made.push_back(eng.create_object("dead"));
        made.back()->set_tag("dead_soldier");
        EXPECT_EQ(bullet_manager::Instance()->should_golden_bullet(), c.golden) << c.soldiers << " soldiers";
        // The rows share one engine, so each clears what it made. Otherwise the row for two
        // soldiers would count three.
        for (auto* o : made) eng.destroy(o);
    }
}

TEST_F(BulletManagerTest, EmptyTagIsIgnoredAndAnotherTagIsUsed) {
    bullet_manager* bm = bullet_manager::Instance();
    bm->set_enemy_tag("");
    EXPECT_EQ(bm->enemy_tag, "enemy_soldier");
    soldiers(1, "Enemy");
    soldiers(2);
    // Under the kept default tag two soldiers match, so the answer is false. After the switch to
    // "Enemy" only one matches and the same scene gives true.
    EXPECT_FALSE(bm->should_golden_bullet());
    bm->set_enemy_tag("Enemy");
    EXPECT_EQ(bm->enemy_tag, "Enemy");
    EXPECT_TRUE(bm->should_golden_bullet());
}

TEST_F(BulletManagerTest, OperationsAreReachableByName) {
    soldiers(1);
    auto* o = bullet_manager::Instance();
    // Looks the method up through the type's registered operations and calls it with no arguments.
    // The result comes back as a Value, hence as_bool.
    const engine::OperationInfo* op = o->type().operation("should_golden_bullet");
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->call(*o, {}).as_bool());
    o->game_object().send_message("set_enemy_tag", engine::Value(std::string("")));
    EXPECT_EQ(o->enemy_tag, "enemy_soldier");
}
