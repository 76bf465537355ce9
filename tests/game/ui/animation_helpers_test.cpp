// The interface animation helpers: stored-count labels, pop-ups (also while
// paused), slide-ins and slide-backs, the fade, the score pop-up texts, the
// timed hide and destroy, and the scratch mark.
#include "game/ui/curveMove.h"
#include "game/ui/curve_fadeout.h"
#include "game/ui/curve_move_disable.h"
#include "game/ui/on_enable_anim.h"
#include "game/ui/popup_scaling.h"
#include "game/ui/slow_popup_scaling.h"
#include "game/ui/scratch_effect.h"
#include "game/ui/show_values.h"
#include "ui_fixture.h"

namespace {
// The tests build a small scene from JSON, run it with steps(n) at 60 frames to the second, and
// then read components by their object's path. Values held in the store or in child_image are put
// in place before the first step, because the first frame already uses them.
class AnimationHelpersTest : public uitest::UiTest {};
}  // namespace

TEST_F(AnimationHelpersTest, ShowValuesReadsTheStoredCountAfresh) {
    store.set_int("total_coins", 120);
    store.set_int("medic_pack_count", 3);
    store.set_int("air_strike_count", 2);
    store.set_int("rocket_count", 7);
    // No star count is stored above, so type 1 also covers a missing key, which has to read as 0.
    ASSERT_TRUE(load(R"({"objects":[
      {"name":"coins","components":[{"type":"Text"},{"type":"show_values","value_type":0}]},
      {"name":"stars","components":[{"type":"Text"},{"type":"show_values","value_type":1}]},
      {"name":"medic","components":[{"type":"Text"},{"type":"show_values","value_type":2}]},
      {"name":"air","components":[{"type":"Text"},{"type":"show_values","value_type":3}]},
      {"name":"rocket","components":[{"type":"Text"},{"type":"show_values","value_type":4}]}]})"));
    steps(1);
    EXPECT_EQ(text("/coins"), "120");
    EXPECT_EQ(text("/stars"), "0");
    EXPECT_EQ(text("/medic"), "3");
    EXPECT_EQ(text("/air"), "2");
    EXPECT_EQ(text("/rocket"), "7");
    store.set_int("total_coins", 20);  // a purchase
    // The label is asked again by hand after the write. It must now give 20, so show() may not
    // reuse the 120 it read in the first frame.
    on<game::show_values>("/coins")->show();
    EXPECT_EQ(text("/coins"), "20");
}

TEST_F(AnimationHelpersTest, ShowValuesWithAnUnknownTypeLogsAndChangesNothing) {
    ASSERT_TRUE(load(R"({"objects":[{"name":"v","components":[{"type":"Text","text":"old"},{"type":"show_values","value_type":9}]}]})"));
    // The capture opens before the first step, so the message counts whether it comes from the
    // first frame or from the call to show().
    engine::log::Capture cap;
    steps(1);
    on<game::show_values>("/v")->show();
    EXPECT_TRUE(cap.contains("select your type"));
    EXPECT_EQ(text("/v"), "old");
}

TEST_F(AnimationHelpersTest, PopupGrowsToItsFinalScaleThenShowsFollowUps) {
    ASSERT_TRUE(load(R"({"objects":[
      {"name":"next","active":true},
      {"name":"pop","components":[{"type":"popup_scaling","initial_scale_factor":0.2,"final_scale_factor":1.0,
        "speed":1.0,"next_obj":["/next"]}]}]})"));
    steps(1);
    EXPECT_FALSE(shown("/next"));
    auto* p = on<game::popup_scaling>("/pop");
    EXPECT_FALSE(p->first_time);
    // Each frame adds 5/60, about 0.083, so twelve frames reach 1 and fifteen leave a margin.
    steps(15);  // 5 × speed × 15/60 > 1
    EXPECT_GE(p->incrementStep, 1.0f);
    // One more frame is run before looking at the follow-up, so the test holds even if the
    // component checks its progress before adding to it.
    steps(1);
    EXPECT_TRUE(shown("/next"));
    EXPECT_NEAR(obj("/pop")->transform().local_scale().x, 1.0f, 0.05f);
}

TEST_F(AnimationHelpersTest, PopupShownWhilePausedStillGrowsByItsFixedStep) {
    ASSERT_TRUE(load(R"({"objects":[
      {"name":"pop","components":[{"type":"popup_scaling","initial_scale_factor":0.0,"final_scale_factor":1.0}]}]})"));
    // At time scale 0 game time stands still, so growth that was multiplied by game time would
    // stay where it is.
    eng->time().time_scale = 0.0f;
    steps(1);  // first showing
    auto* p = on<game::popup_scaling>("/pop");
    // Taken after the first showing's frame, so the difference below covers exactly ten frames: 10
    // × 0.03 = 0.3.
    float before = p->incrementStep;
    steps(10);
    EXPECT_NEAR(p->incrementStep - before, 0.3f, 1e-4f);
    EXPECT_GT(obj("/pop")->transform().local_scale().x, 0.0f);
    // Shown again: back to the start state.
    obj("/pop")->set_active(false);
    // No step follows, so the return to the start state has to happen in the showing itself and
    // not in a later frame.
    obj("/pop")->set_active(true);
    EXPECT_EQ(p->incrementStep, 0.0f);
    EXPECT_EQ(obj("/pop")->transform().local_scale().x, 0.0f);
}

TEST_F(AnimationHelpersTest, SoundTimedPopupWithoutAClipStillFinishes) {
    ASSERT_TRUE(load(R"({"objects":[
      {"name":"pop","components":[{"type":"popup_scaling","is_sound_depended":true,"final_scale_factor":2.0}]}]})"));
    eng->time().time_scale = 0.0f;
    steps(40);
    auto* p = on<game::popup_scaling>("/pop");
    // With no clip there is no length to time the growth by, and zero divided by zero gives NaN. A
    // NaN fails every "has it reached the end" comparison, so the pop-up would hang.
    EXPECT_FALSE(std::isnan(p->incrementStep));
    EXPECT_TRUE(p->once);  // its one-off event (the end effect) has passed
}

TEST_F(AnimationHelpersTest, SlowPopupShowsFollowUpsHalfWayAndStops) {
    // The scene type popup_scaling_disable is the class slow_popup_scaling, as the lookup at the
    // end of the test shows.
    ASSERT_TRUE(load(R"({"objects":[
      {"name":"next"},
      {"name":"pop","components":[{"type":"popup_scaling_disable","speed":1.0,"next_obj":["/next"]}]}]})"));
    steps(1);
    EXPECT_FALSE(shown("/next"));
    // With the first frame this makes 29 frames, 29/60 = 0.483, just short of the half at which
    // the follow-up appears.
    steps(28);  // about 0.48 of the plain step
    EXPECT_FALSE(shown("/next"));
    // Now 33 frames, 33/60 = 0.55, which is past the half.
    steps(4);
    EXPECT_TRUE(shown("/next"));
    steps(60);
    EXPECT_TRUE(shown("/pop"));  // it never hides itself
    EXPECT_GE(on<game::slow_popup_scaling>("/pop")->incrementStep, 1.0f);
}

TEST_F(AnimationHelpersTest, CurveMoveStartsTwoHundredToTheLeftAndShowsFollowUpsAtFortyPercent) {
    ASSERT_TRUE(load(R"({"objects":[
      {"name":"next"},
      {"name":"panel","position":[10,5,0],"rotation":[0,0,0],
       "components":[{"type":"curveMove","speed":1.0,"curve":[[0,0],[1,1]],"next_obj":["/next"]}]}]})"));
    auto* m = on<game::curveMove>("/panel");
    steps(1);
    // The place given in the scene is kept as the target before the panel is moved away, otherwise
    // the slide would end at the shifted position.
    EXPECT_EQ(m->targetToReach, glm::vec3(10, 5, 0));
    // The first frame put it 200 to the left, then took the first step back.
    EXPECT_LT(obj("/panel")->transform().position().x, -150.0f);
    EXPECT_FALSE(shown("/next"));
    // The follow-up must stay hidden for as long as the progress is under 0.4, so it is checked
    // before each frame and not just once at the end.
    while (m->incrementStep < 0.4f) {
        EXPECT_FALSE(shown("/next"));
        steps(1);
    }
    steps(1);
    EXPECT_TRUE(shown("/next"));
    steps(60);
    EXPECT_NEAR(obj("/panel")->transform().position().x, 10.0f, 0.01f);
}

TEST_F(AnimationHelpersTest, CurveMoveOffsetIsInTheObjectsOwnAxes) {
    ASSERT_TRUE(load(R"({"objects":[
      {"name":"panel","rotation":[0,90,0],"components":[{"type":"curveMove","speed":0.0}]}]})"));
    // Speed 0 keeps the panel at its starting offset, so the offset can be measured without any of
    // the way back in it.
    steps(1);
    glm::vec3 p = obj("/panel")->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    // Turned by 90 degrees about y, the panel's own left lies along the world's z axis. Only the
    // size is compared, so the test does not depend on which way the turn goes.
    EXPECT_NEAR(std::abs(p.z), 200.0f, 1e-3f);
}

TEST_F(AnimationHelpersTest, CurveMoveDisableHidesItsObjectOnceBackInPlace) {
    ASSERT_TRUE(load(R"({"objects":[
      {"name":"panel","position":[0,0,0],"components":[{"type":"curve_move_disable","speed":1.0}]}]})"));
    steps(1);
    EXPECT_TRUE(shown("/panel"));
    // The limit of 120 frames, two seconds, makes a panel that never hides fail the test instead
    // of looping for ever.
    for (int i = 0; i < 120 && shown("/panel"); ++i) steps(1);
    EXPECT_FALSE(shown("/panel"));
    // The panel may hide a little before it is fully home: 20 is a tenth of the 200 it travels.
    EXPECT_NEAR(obj("/panel")->transform().position().x, 0.0f, 20.0f);
}

TEST_F(AnimationHelpersTest, FadeStartsHalfTransparentAndEndsOpaque) {
    ASSERT_TRUE(load(R"({"objects":[
      {"name":"img","components":[{"type":"Image","color":[1,0,0,0.8]},{"type":"curve_fadeout","speed":1.0}]}]})"));
    auto* img = on<engine::ui::Image>("/img");
    steps(1);
    // The scene gives the image an alpha of 0.8, so a value of 0.6 or less shows that the first
    // frame replaced it and did not fade on from there.
    EXPECT_LE(img->colour.a, 0.6f);
    // The target keeps the image's red, green and blue and raises only the alpha, here from 0.8 to
    // 1.
    EXPECT_EQ(on<game::curve_fadeout>("/img")->target_color, glm::vec4(1, 0, 0, 1));
    steps(90);
    EXPECT_NEAR(img->colour.a, 1.0f, 1e-3f);
    EXPECT_EQ(img->colour.r, 1.0f);
    obj("/img")->set_active(false);
    obj("/img")->set_active(true);  // later showings start transparent
    EXPECT_EQ(img->colour.a, 0.0f);
}

TEST_F(AnimationHelpersTest, ScorePopupTexts) {
    ASSERT_TRUE(load(R"({"objects":[{"name":"score","components":[{"type":"Text"},{"type":"on_enable_anim"}]}]})"));
    steps(1);
    auto* a = on<game::on_enable_anim>("/score");
    // 10 and 11 stand on either side of the bull's eye, and 0 is the miss that must not read "+0
    // Score".
    struct Case {
        int points;
        const char* shown;
    } cases[] = {{11, "bull's eye"}, {10, "+10 Score"}, {3, "+3 Score"}, {0, "You have Missed"}};
    for (const Case& c : cases) {
        a->set_text(c.points);
        EXPECT_EQ(text("/score"), c.shown) << c.points;
    }
}

// The object has no Text, so there is nothing to compare. The test passes if the showing and
// set_text return without a crash.
TEST_F(AnimationHelpersTest, ScorePopupWithoutTextDoesNothing) {
    ASSERT_TRUE(load(R"({"objects":[{"name":"score","components":[{"type":"on_enable_anim"}]}]})"));
    steps(1);
    obj("/score")->set_active(true);
    on<game::on_enable_anim>("/score")->set_text(5);
    SUCCEED();
}

TEST_F(AnimationHelpersTest, DisableAfterHidesAfterItsDelayEachShowing) {
    ASSERT_TRUE(load(R"({"objects":[{"name":"note","components":[{"type":"diable_after"}]}]})"));
    steps(85);  // 1.42 s
    EXPECT_TRUE(shown("/note"));
    // 95 frames in all, 1.58 s, so the delay must end between 1.42 s and that.
    steps(10);
    EXPECT_FALSE(shown("/note"));
    obj("/note")->set_active(true);
    // The second showing needs the full wait again, so the countdown has to start afresh when the
    // object is shown.
    steps(95);
    EXPECT_FALSE(shown("/note"));
}

TEST_F(AnimationHelpersTest, DestroyAfterDestroysItsObject) {
    ASSERT_TRUE(load(R"({"objects":[{"name":"fx","components":[{"type":"destroy_after","destroy_time":1}]}]})"));
    // 55 frames are 0.92 s, short of the one second set in the scene; the ten after them reach
    // 1.08 s.
    steps(55);
    EXPECT_NE(obj("/fx"), nullptr);
    steps(10);
    EXPECT_EQ(obj("/fx"), nullptr);
}

TEST_F(AnimationHelpersTest, ScratchFillsInThenStretchesToARandomSize) {
    ASSERT_TRUE(load(R"({"objects":[
      {"name":"scratch","components":[{"type":"scratch_effect"}],
       "children":[{"name":"inner","components":[{"type":"Image","fill_amount":1.0}]}]}]})"));
    // The scene does not name the image to fill, so the link is made here, before the first step
    // needs it.
    obj("/scratch")->get_component<game::scratch_effect>()->child_image = obj("/scratch/inner");
    steps(1);
    auto* s = on<game::scratch_effect>("/scratch");
    EXPECT_GE(s->final_scale.x, 2.5f);
    EXPECT_LE(s->final_scale.x, 3.0f);
    EXPECT_GE(s->final_scale.y, 1.0f);
    EXPECT_LE(s->final_scale.y, 1.3f);
    auto* inner = on<engine::ui::Image>("/scratch/inner");
    steps(8);
    // The scene starts the image full, so a fill below 1 here proves that it was emptied first.
    EXPECT_GT(inner->fill_amount, 0.0f);
    EXPECT_LT(inner->fill_amount, 1.0f);
    // Filling and stretching run one after the other: while the fill is unfinished the scale has
    // not moved from 1.
    EXPECT_EQ(obj("/scratch")->transform().local_scale().x, 1.0f);
    steps(120);
    EXPECT_EQ(inner->fill_amount, 1.0f);
    // Not an exact comparison, because the last stretching step may go past the chosen size.
    EXPECT_GE(obj("/scratch")->transform().local_scale().x, s->final_scale.x);
}
