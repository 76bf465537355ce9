// Which soldiers the demo player counts as firing at it: those whose shot
// count grew lately, whatever kind of soldier they are.
#include <gtest/gtest.h>

#include "game/demo/demo_threats.h"
#include "game/enemies/movement/enemy_attacking_1.h"
#include "game/enemies/movement/firing_stand_shots.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace {

TEST(DemoThreatsTest, ASoldierCountsAsFiringForAWhileAfterItsShotCountGrows) {
    engine::log::set_stderr_enabled(false);
    engine::Engine eng;
    auto soldier = [&](const char* name) {
        auto* o = eng.create_object(name);
        o->set_tag("enemy_soldier");
        return o;
    };
    engine::GameObject* stands = soldier("type_1");
    auto* stand_shots = stands->add_component<game::firing_stand_shots>();
    engine::GameObject* attacks = soldier("type_2");
    auto* attack_shots = attacks->add_component<game::enemy_attacking_1>();
    engine::GameObject* quiet = soldier("quiet");
    // One that has fired already when first looked at counts as firing from then.
    stand_shots->bullet_count = 4;
    game::demo_threats threats;
    threats.observe(eng, 8.0);
    EXPECT_TRUE(threats.fired_within(*stands, 8.0, 3.0));
    EXPECT_EQ(game::demo_threats::shots_fired(*stands), 4);
    threats.observe(eng, 10.0);
    EXPECT_TRUE(threats.fired_within(*stands, 10.0, 3.0));
    EXPECT_FALSE(threats.fired_within(*stands, 11.5, 3.0)) << "it has not fired since";

    ++stand_shots->bullet_count;
    threats.observe(eng, 11.0);
    attack_shots->bullet_count = 1;
    threats.observe(eng, 12.0);
    struct Case {
        engine::GameObject* soldier;
        double now;
        bool firing;
    };
    for (const Case& c : {Case{stands, 12.0, true}, Case{stands, 14.0, true}, Case{stands, 14.5, false},
                          Case{attacks, 12.0, true}, Case{attacks, 15.5, false}, Case{quiet, 12.0, false}})
        EXPECT_EQ(threats.fired_within(*c.soldier, c.now, 3.0), c.firing) << c.soldier->name() << " at " << c.now;

    // A soldier that is gone is forgotten.
    eng.destroy(stands);
    eng.step_frame();
    threats.observe(eng, 13.0);
    EXPECT_TRUE(threats.fired_within(*attacks, 13.0, 3.0));
}

}  // namespace
