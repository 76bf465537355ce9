// The UI components through the engine, headless: taps, console presses and
// holds, sliders, panels that hide with their objects, immediate buttons.
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

// Answers the messages the scene's buttons and slider send.
struct Receiver : Component {
    // The starting values of -1 differ from what the tests expect to receive, so a message that
    // never arrives cannot pass for one that did.
    int shots = 0;
    int last_weapon = -1;
    float sensitivity = -1.0f;
    void shoot(int weapon) {
        ++shots;
        last_weapon = weapon;
    }
    void set_sensitivity(float v) { sensitivity = v; }
};

// A game component that draws an immediate-mode button every frame.
struct ShopGui : Component {
    int bought = 0;
    // The call both submits the button for this frame and tells whether it was pressed, so it has
    // to be repeated each frame for the button to remain.
    void update() override {
        auto* ui = engine().system<UiSystem>();
        if (ui->immediate_button("Buy rockets", {Anchor::Left, {20, 0}, {200, 60}})) ++bought;
    }
};

// The button and slider name their target by path and their operation by the name registered in
// SetUp, so a rename must be made in both places. The button's argument is text and becomes the
// int 2 through argument_type. The kills object has no Button on purpose: the tests use it as a
// path that exists but cannot be pressed.
const char* kScene = R"({"objects": [
  {"name": "game", "components": [{"type": "Receiver"}]},
  {"name": "hud", "components": [{"type": "UIRect", "anchor": "stretch"}], "children": [
    {"name": "fire", "components": [
      {"type": "UIRect", "anchor": "bottom_right", "position": [-40, 40], "size": [120, 120]},
      {"type": "Image", "colour": [1, 0, 0, 0.8]},
      {"type": "Button", "target": "/game", "operation": "shoot", "argument": "2", "argument_type": "int"},
      {"type": "Text", "text": "FIRE"}]},
    {"name": "kills", "components": [
      {"type": "UIRect", "anchor": "top", "position": [0, -20], "size": [300, 40]},
      {"type": "Text", "text": "0", "alignment": "left"}]},
    {"name": "sensitivity", "components": [
      {"type": "UIRect", "anchor": "top", "position": [0, -100], "size": [400, 40]},
      {"type": "Slider", "value": 0.5, "target": "/game", "operation": "set_sensitivity"}]},
    {"name": "zoom_zone", "components": [
      {"type": "UIRect", "anchor": "left", "size": [200, 200]},
      {"type": "ScreenTexture"}]}
  ]},
  {"name": "shop", "components": [{"type": "ShopGui"}]}
]})";

// Loads the scene into a fresh engine for each test. The raw pointers refer to things the engine
// holds and are valid only while eng lives; input is fed through in, and its effect is seen after
// a step_frame().
struct UiScene : ::testing::Test {
    Engine eng;
    UiSystem* ui = nullptr;
    input::InputState* in = nullptr;
    Receiver* game = nullptr;

    // The types must be registered before the scene is loaded, because the scene text names them.
    void SetUp() override {
        log::set_stderr_enabled(false);
        Registry& r = Registry::instance();
        register_ui_types(r);
        r.component<Receiver>("Receiver").op("shoot", &Receiver::shoot).op("set_sensitivity", &Receiver::set_sensitivity);
        r.component<ShopGui>("ShopGui");
        ui = &install_ui(eng);
        in = &eng.system<input::InputSystem>()->state();
        // A fatal failure here makes the test framework skip the test body, so the pointers are
        // not used without a scene.
        ASSERT_TRUE(eng.load_scene_from_text("t", kScene));
        // One frame is run before any test so that the widgets exist and have their screen rects,
        // which centre() reads.
        eng.step_frame();
        game = eng.find("game")->get_component<Receiver>();
    }
    // The path must name an existing object with a UIRect, as nothing is checked for null.
    glm::vec2 centre(const char* path) { return eng.find(path)->get_component<UIRect>()->screen_rect().centre(); }
    // Press and release go into separate frames, so the UI sees the finger down before it sees it
    // lifted. The click comes from the release over the button.
    void tap(glm::vec2 p) {
        in->finger_down(0, p);
        eng.step_frame();
        in->finger_up(0, p);
        eng.step_frame();
    }
};

}  // namespace

TEST_F(UiScene, WidgetsAreLaidOutFromTheirRects) {
    const Rect fire = eng.find("/hud/fire")->get_component<UIRect>()->screen_rect();
    EXPECT_FLOAT_EQ(fire.max.x, 1280 - 40);
    EXPECT_FLOAT_EQ(fire.min.y, 40);
    EXPECT_FLOAT_EQ(fire.size().x, 120);
    // Twice the window, twice the size.
    in->set_screen_size({2560, 1440});
    // The new window size reaches the rects only when the next frame lays them out.
    eng.step_frame();
    EXPECT_FLOAT_EQ(eng.find("/hud/fire")->get_component<UIRect>()->screen_rect().size().x, 240);
}

TEST_F(UiScene, TapSendsTheButtonsMessageWithItsArgument) {
    tap(centre("/hud/fire"));
    EXPECT_EQ(game->shots, 1);
    EXPECT_EQ(game->last_weapon, 2);
    EXPECT_EQ(eng.find("/hud/fire")->get_component<Button>()->clicks(), 1);
    tap({5, 700});  // nothing there
    EXPECT_EQ(game->shots, 1);
}

TEST_F(UiScene, HeldWhileTheFingerStaysDown) {
    auto* fire = eng.find("/hud/fire")->get_component<Button>();
    in->finger_down(0, centre("/hud/fire"));
    for (int i = 0; i < 10; ++i) eng.step_frame();
    EXPECT_TRUE(fire->held());
    // The first of the ten frames starts the hold at zero and the other nine each add 1/60 s.
    EXPECT_NEAR(fire->held_time(), 9.0f / 60.0f, 1e-4f);
    in->finger_up(0, centre("/hud/fire"));
    eng.step_frame();
    eng.step_frame();
    EXPECT_FALSE(fire->held());
}

TEST_F(UiScene, ConsolePressAndHoldByPath) {
    // A console press sends its message inside the call, so the shot is counted with no frame
    // stepped in between.
    EXPECT_EQ(ui->press("/hud/fire"), PressResult::Clicked);
    EXPECT_EQ(game->shots, 1);
    EXPECT_EQ(ui->press("/hud/kills"), PressResult::NotFound);  // no button there
    EXPECT_EQ(ui->press("/hud/nothing"), PressResult::NotFound);

    auto* fire = eng.find("/hud/fire")->get_component<Button>();
    // 0.1 s is about six frames at 60 per second: the button is still held after three and let go
    // after eight. A hold sends no message, which is why the shot count stays at 1 below.
    EXPECT_EQ(ui->hold("/hud/fire", 0.1f), PressResult::Clicked);
    EXPECT_TRUE(fire->held());
    for (int i = 0; i < 3; ++i) eng.step_frame();
    EXPECT_TRUE(fire->held());
    for (int i = 0; i < 5; ++i) eng.step_frame();
    EXPECT_FALSE(fire->held());
    EXPECT_EQ(game->shots, 1);
}

// The widget tree is rebuilt whenever a widget component comes or goes (a
// banner removing itself, a marker added): a button held by a finger or by the
// console stays held through it, and the finger still owns it.
TEST_F(UiScene, HoldsSurviveTheWidgetTreeBeingRebuilt) {
    auto* fire = eng.find("/hud/fire")->get_component<Button>();
    in->finger_down(0, centre("/hud/fire"));
    eng.step_frame();
    ASSERT_TRUE(fire->held());
    GameObject* banner = eng.create_object("banner");
    banner->add_component<UIRect>();
    banner->add_component<Text>()->text = "WAVE 2";
    eng.step_frame();
    EXPECT_TRUE(fire->held());
    // Removal changes the widget tree as well, so this covers the second kind of rebuild under the
    // same finger.
    eng.destroy(banner);
    eng.step_frame();
    eng.step_frame();
    EXPECT_TRUE(fire->held());
    EXPECT_GT(fire->held_time(), 0.0f);
    in->finger_up(0, centre("/hud/fire"));
    eng.step_frame();
    EXPECT_FALSE(fire->held());
    EXPECT_EQ(game->shots, 1);  // the held touch ends on the button: one click

    // One second is far longer than the two frames stepped here, so the hold cannot simply have
    // run out before the check.
    EXPECT_EQ(ui->hold("/hud/fire", 1.0f), PressResult::Clicked);
    eng.step_frame();
    eng.create_object("marker")->add_component<UIRect>();
    eng.step_frame();
    EXPECT_TRUE(fire->held());
}

TEST_F(UiScene, HoldsKeepCountingWhileTheGameIsPaused) {
    eng.time().time_scale = 0.0f;
    auto* fire = eng.find("/hud/fire")->get_component<Button>();
    in->finger_down(0, centre("/hud/fire"));
    // Seven frames give six steps of 1/60 s, or 0.1 s. With the time scale at zero, this passes
    // only if the hold is counted in unscaled time.
    for (int i = 0; i < 7; ++i) eng.step_frame();
    EXPECT_GT(fire->held_time(), 0.09f);
}

TEST_F(UiScene, PanelsHideWithTheirObjects) {
    GameObject* hud = eng.find("hud");
    // The position is taken while the panel is still shown, so the tap lands exactly where the
    // button was.
    const glm::vec2 fire = centre("/hud/fire");
    hud->set_active(false);
    eng.step_frame();
    tap(fire);
    EXPECT_EQ(game->shots, 0);
    // A hidden button is told apart from a missing one, which gives NotFound.
    EXPECT_EQ(ui->press("/hud/fire"), PressResult::Inactive);
    hud->set_active(true);
    eng.step_frame();
    tap(centre("/hud/fire"));
    EXPECT_EQ(game->shots, 1);

    // The count must stay at the 1 reached above: a button that is visible but not interactable
    // takes no tap.
    eng.find("/hud/fire")->get_component<Button>()->interactable = false;
    eng.step_frame();
    tap(centre("/hud/fire"));
    EXPECT_EQ(game->shots, 1);
}

TEST_F(UiScene, SliderDragSendsTheNewValue) {
    const Rect r = eng.find("/hud/sensitivity")->get_component<UIRect>()->screen_rect();
    // The value is the finger's share of the rect's width: the slider spans x 440 to 840, so 0.75
    // lies at x 740. Touching down there is enough, with no movement needed.
    in->finger_down(0, {r.min.x + r.size().x * 0.75f, r.centre().y});
    eng.step_frame();
    EXPECT_NEAR(game->sensitivity, 0.75f, 1e-4f);
    EXPECT_NEAR(eng.find("/hud/sensitivity")->get_component<Slider>()->value, 0.75f, 1e-4f);
    in->finger_up(0, {r.min.x + r.size().x * 0.75f, r.centre().y});
    eng.step_frame();
    // Set from code: the event runs too.
    eng.find("/hud/sensitivity")->get_component<Slider>()->set_value(0.1f);
    // No frame is stepped before this check, so set_value() has to send the message itself.
    EXPECT_FLOAT_EQ(game->sensitivity, 0.1f);
}

TEST_F(UiScene, TextAndImagesFollowTheirFields) {
    eng.find("/hud/kills")->send_message("set_text", Value(std::string("7")));
    eng.step_frame();
    // The component's fields are carried to its canvas widget during a frame, hence the step
    // before the lookup.
    const Widget* w = ui->canvas().get(ui->widget_of(eng.find("/hud/kills")->get_component<Text>()));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->text, "7");
    EXPECT_EQ(w->text_style.align, Align::Left);
    auto* img = eng.find("/hud/fire")->get_component<Image>();
    // An amount above 1 is clamped when it is set, so the field itself reads 1.
    img->set_fill_amount(3.0f);
    EXPECT_FLOAT_EQ(img->fill_amount, 1.0f);
}

TEST_F(UiScene, ScreenTexturesAnswerHitTests) {
    GameObject* zone_object = eng.find("/hud/zoom_zone");
    auto* zone = zone_object->get_component<ScreenTexture>();
    // The zone covers x 0 to 200 and y 260 to 460, so this point is its centre and the next one
    // lies well to its right.
    EXPECT_TRUE(zone->hit_test({100, 360}));
    EXPECT_FALSE(zone->hit_test({640, 360}));
    zone_object->set_active(false);
    // Asked with no frame in between, so the hit test must look at the object's present state and
    // not at the last layout.
    EXPECT_FALSE(zone->hit_test({100, 360}));
}

TEST_F(UiScene, ImmediateButtonsByTouchAndConsole) {
    auto* shop = eng.find("shop")->get_component<ShopGui>();
    // The list is filled by the frame run in SetUp, and the shop's button is the only one in it.
    const glm::vec2 c = ui->canvas().immediates().at(0).screen_rect.centre();
    tap(c);
    EXPECT_EQ(shop->bought, 1);
    // An immediate button has no component to call, so the press waits until the next frame's
    // immediate_button() call returns true.
    EXPECT_EQ(ui->press("Buy rockets"), PressResult::Queued);
    eng.step_frame();
    EXPECT_EQ(shop->bought, 2);
    // A further frame shows that the queued press was used up once and does not repeat.
    eng.step_frame();
    EXPECT_EQ(shop->bought, 2);
}

TEST_F(UiScene, NewWidgetsJoinAndDestroyedOnesLeave) {
    GameObject* extra = eng.create_object("extra", eng.find("hud"));
    auto* rect = extra->add_component<UIRect>();
    rect->anchor = "centre";
    // Centred in the window, this covers x 590 to 690 and y 310 to 410, so the tap at 640, 360
    // hits it.
    rect->size = {100, 100};
    auto* b = extra->add_component<Button>();
    eng.step_frame();
    EXPECT_EQ(ui->press("/hud/extra"), PressResult::Clicked);
    EXPECT_EQ(b->clicks(), 1);
    tap({640, 360});
    EXPECT_EQ(b->clicks(), 2);
    // From here on the button is asked for by path only, and b is not read again.
    eng.destroy(extra);
    eng.step_frame();
    tap({640, 360});
    EXPECT_EQ(ui->press("/hud/extra"), PressResult::NotFound);
}

TEST(UiComponents, BadChoicesAreReportedWithTheChoices) {
    log::set_stderr_enabled(false);
    // The capture is made before the scene is loaded so that it also catches errors reported
    // during loading.
    log::Capture cap;
    Engine eng;
    register_ui_types(Registry::instance());
    install_ui(eng);
    ASSERT_TRUE(eng.load_scene_from_text("t", R"({"objects": [
      {"name": "a", "components": [{"type": "UIRect", "anchor": "middle"}, {"type": "Image", "fill_method": "spiral"},
                                   {"type": "Button", "argument": "x", "argument_type": "int", "target": "/a",
                                    "operation": "nothing"}]}]})"));
    eng.step_frame();
    // A count of exactly one also fails if the same bad value is reported both at load and in the
    // frame.
    EXPECT_EQ(cap.count(log::Level::Error, "anchor \"middle\" is not one of top_left"), 1);
    EXPECT_EQ(cap.count(log::Level::Error, "fill_method \"spiral\""), 1);
    eng.find("a")->get_component<Button>()->click();
    EXPECT_EQ(cap.count(log::Level::Error, "argument \"x\" is not a valid int"), 1);
}

// A button draws its own face: a plain Image on it gives the face's colour, a
// picture on it is its icon, its Text is its caption (all three drawn by the
// button, so they sink and dim with it); a count label named as its badge sits
// on its corner, and only while that label shows.
TEST_F(UiScene, ButtonFacesTakeTheirImageTextAndBadge) {
    GameObject* fire_object = eng.find("/hud/fire");
    auto* fire = fire_object->get_component<Button>();
    // Both lambdas look the widget up at each call instead of keeping a pointer, since widgets can
    // be rebuilt between frames.
    auto face = [&] { return ui->canvas().get(ui->widget_of(fire)); };
    auto widget_of = [&](const Component* c) { return ui->canvas().get(ui->widget_of(c)); };
    auto* image = fire_object->get_component<Image>();
    auto* caption = fire_object->get_component<Text>();
    ASSERT_TRUE(face() && widget_of(image) && widget_of(caption));
    EXPECT_EQ(face()->image.colour, glm::vec4(1, 0, 0, 0.8f));
    EXPECT_EQ(face()->image.corner_radius, button_style::kCornerRadius);
    // The Image keeps its widget but draws it fully transparent, and the Text's widget is switched
    // off; otherwise the colour and caption would be drawn twice.
    EXPECT_EQ(widget_of(image)->image.colour.a, 0.0f);
    EXPECT_FALSE(widget_of(caption)->active);
    EXPECT_EQ(face()->text, "FIRE");
    EXPECT_FALSE(face()->button.icon);
    EXPECT_FALSE(face()->badge);
    // The face draws first: the widgets of the same object come after it.
    EXPECT_LT(ui->widget_of(fire).value, ui->widget_of(image).value);

    // A picture on the Image becomes the icon (a scene swaps it, as the weapon
    // switch does); the face then takes the button's own colour.
    image->texture = "icon_rifle";
    // The badge refers to an object, and the face resolves it to the widget of that object's Text.
    fire->badge = ObjectRef(eng.find("/hud/kills"));
    eng.step_frame();
    EXPECT_EQ(face()->image.colour, fire->colour);
    EXPECT_EQ(widget_of(image)->image.colour.a, 0.0f);
    EXPECT_EQ(face()->badge, ui->widget_of(eng.find("/hud/kills")->get_component<Text>()));

    fire->badge = ObjectRef();
    image->fill_method = "radial";  // a cool-down fill draws itself over the face
    eng.step_frame();
    EXPECT_FALSE(face()->badge);
    EXPECT_GT(widget_of(image)->image.colour.a, 0.0f);

    // The mouse resting on it lights it, as the canvas reports it.
    in->mouse_move(centre("/hud/fire"));
    eng.step_frame();
    EXPECT_EQ(look_of(*face()), ButtonLook::Hover);
    // The mouse has not moved, so this also shows that Disabled takes precedence over Hover.
    fire->interactable = false;
    eng.step_frame();
    EXPECT_EQ(look_of(*face()), ButtonLook::Disabled);
}
