// The console's `pointer` command: it rests the mouse on the window (what lights
// a button up) or takes it away; bad input is refused with one line and changes
// nothing.
#include "app/input_driver.h"

#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs `pointer` lines through a real console against a one-button scene and checks both ends: the
// mouse state kept by the input system and the look the UI gives the button. Console output is
// collected in `out`, from which run() picks the error line. Each run() also steps a frame, so the
// button's look has caught up with the mouse before a test reads it.
struct PointerCommand : ::testing::Test {
    engine::Engine eng;
    std::vector<std::string> out;
    // Both pointers refer to systems inside `eng` and own nothing.
    engine::ui::UiSystem* ui = nullptr;
    engine::input::InputState* in = nullptr;
    // Declared after `eng`, so it is destroyed before the engine it was built on.
    std::unique_ptr<engine::Console> con;

    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        engine::ui::register_ui_types(engine::Registry::instance());
        ui = &engine::ui::install_ui(eng);
        in = &eng.system<engine::input::InputSystem>()->state();
        con = std::make_unique<engine::Console>(eng, nullptr, [this](const std::string& l) { out.push_back(l); });
        app::add_input_commands(*con);
        // The button's middle is at x = 50 + 76/2 = 88 and as far from the top, which is y = 632
        // from the bottom of a 720-pixel window.
        ASSERT_TRUE(eng.load_scene_from_text("t", R"({"objects": [
          {"name": "pause", "components": [
            {"type": "UIRect", "anchor": "top_left", "position": [50, -50], "size": [76, 76]},
            {"type": "Button", "label": "II"}]}]})"));
        // pause_look() needs the button's widget to exist, so a frame runs before any test reads
        // it.
        eng.step_frame();
    }
    engine::ui::ButtonLook pause_look() {
        const auto* b = eng.find("/pause")->get_component<engine::ui::Button>();
        return engine::ui::look_of(*ui->canvas().get(ui->widget_of(b)));
    }
    // Returns the first line that starts with "! ", or an empty string if the command was
    // accepted. Clearing `out` first keeps an earlier command's error from being returned again.
    std::string run(const std::string& line) {
        out.clear();
        con->run_line(line);
        eng.step_frame();
        const auto bang = std::find_if(out.begin(), out.end(), [](const std::string& l) { return l.rfind("! ", 0) == 0; });
        return bang == out.end() ? std::string() : *bang;
    }
};

}  // namespace

TEST_F(PointerCommand, RestsTheMouseOnAButtonAndTakesItAway) {
    EXPECT_EQ(pause_look(), engine::ui::ButtonLook::Normal);
    EXPECT_EQ(run("pointer 88 632"), "");  // the middle of the pause button (y from the bottom)
    EXPECT_TRUE(in->hovering());
    EXPECT_EQ(in->mouse(), glm::vec2(88, 632));
    EXPECT_EQ(pause_look(), engine::ui::ButtonLook::Hover);
    // Well outside the button, which spans 50 to 126 in x.
    EXPECT_EQ(run("pointer 640 360"), "");
    EXPECT_EQ(pause_look(), engine::ui::ButtonLook::Normal);
    EXPECT_EQ(run("pointer 88.5 632.5"), "");
    EXPECT_EQ(pause_look(), engine::ui::ButtonLook::Hover);
    EXPECT_EQ(run("pointer off"), "");
    EXPECT_FALSE(in->hovering());
    EXPECT_EQ(pause_look(), engine::ui::ButtonLook::Normal);
}

TEST_F(PointerCommand, BadInputIsRefusedWithOneLineAndChangesNothing) {
    // Puts the pointer in a known place, so that a refused command which moved or removed it would
    // show.
    ASSERT_EQ(run("pointer 88 632"), "");
    struct Case {
        const char* line;
        const char* error;
    };
    // The argument count is judged first: none, three, or a single word other than "off" gives the
    // usage line. Two arguments must both be finite numbers with nothing after them, so "12px",
    // "nan" and "inf" are refused.
    const Case cases[] = {
        {"pointer", "! usage: pointer X Y (window pixels from the bottom left) or pointer off"},
        {"pointer 10", "! usage: pointer X Y (window pixels from the bottom left) or pointer off"},
        {"pointer 1 2 3", "! usage: pointer X Y (window pixels from the bottom left) or pointer off"},
        {"pointer on", "! usage: pointer X Y (window pixels from the bottom left) or pointer off"},
        {"pointer left 2", "! pointer: X and Y must be numbers"},
        {"pointer 10 12px", "! pointer: X and Y must be numbers"},
        {"pointer nan 5", "! pointer: X and Y must be numbers"},
        {"pointer 5 inf", "! pointer: X and Y must be numbers"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.line), c.error) << c.line;
        EXPECT_TRUE(in->hovering()) << c.line;
        EXPECT_EQ(in->mouse(), glm::vec2(88, 632)) << c.line;
    }
    EXPECT_EQ(pause_look(), engine::ui::ButtonLook::Hover);
}
