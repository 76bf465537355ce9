#include "app/input_driver.h"

#include <cmath>
#include <cstdlib>

#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"

namespace app {
namespace {

bool parse_float(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && *end == '\0';
}

const char* press_failure(engine::ui::PressResult r) {
    switch (r) {
        case engine::ui::PressResult::NotFound: return "no button ";
        case engine::ui::PressResult::Inactive: return "button hidden or not interactable: ";
        default: return nullptr;
    }
}

}  // namespace

void add_input_commands(engine::Console& console) {
    using Args = const std::vector<std::string>&;
    console.add_command("drag", "drag DX DY", [](engine::Console& c, Args a, std::string_view) {
        auto* in = c.engine().system<engine::input::InputSystem>();
        float dx, dy;
        if (a.size() < 2) return c.fail("usage: drag DX DY");
        if (!parse_float(a[0], dx) || !parse_float(a[1], dy)) return c.fail("drag: DX and DY must be numbers");
        if (!in) return c.fail("drag: no input in this run");
        in->state().inject_drag(dx, dy);
        return true;
    });
    // The mouse resting on the window with no button down: what lights a button up.
    console.add_command("pointer", "pointer X Y | pointer off", [](engine::Console& c, Args a, std::string_view) {
        auto* in = c.engine().system<engine::input::InputSystem>();
        const bool off = a.size() == 1 && a[0] == "off";
        if (!off && a.size() != 2)
            return c.fail("usage: pointer X Y (window pixels from the bottom left) or pointer off");
        float x = 0.0f, y = 0.0f;
        if (!off && (!parse_float(a[0], x) || !parse_float(a[1], y) || !std::isfinite(x) || !std::isfinite(y)))
            return c.fail("pointer: X and Y must be numbers");
        if (!in) return c.fail("pointer: no input in this run");
        if (off) in->state().pointer_left();
        else in->state().mouse_move({x, y});
        return true;
    });
    console.add_command("press", "press TARGET", [](engine::Console& c, Args a, std::string_view) {
        auto* ui = c.engine().system<engine::ui::UiSystem>();
        if (a.empty()) return c.fail("usage: press TARGET");
        if (!ui) return c.fail("press: no interface in this run");
        if (const char* why = press_failure(ui->press(a[0]))) return c.fail(why + a[0]);
        return true;
    });
    console.add_command("hold", "hold TARGET SECONDS", [](engine::Console& c, Args a, std::string_view) {
        auto* ui = c.engine().system<engine::ui::UiSystem>();
        float s;
        if (a.size() < 2) return c.fail("usage: hold TARGET SECONDS");
        if (!parse_float(a[1], s) || s < 0) return c.fail("hold: not a number of seconds: " + a[1]);
        if (!ui) return c.fail("hold: no interface in this run");
        if (const char* why = press_failure(ui->hold(a[0], s))) return c.fail(why + a[0]);
        return true;
    });
    console.add_command("screenshot", "screenshot PATH", [](engine::Console& c, Args a, std::string_view) {
        auto* r = c.engine().system<engine::render::RenderSystem>();
        if (a.empty()) return c.fail("usage: screenshot PATH");
        std::string error;
        if (!r || !r->request_screenshot(a[0], &error))
            return c.fail(error.empty() ? std::string("screenshot: no renderer in this run") : error);
        return true;
    });
}

}  // namespace app
