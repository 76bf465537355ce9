/*
 * Turns console words into input, interface and screenshot requests. Each command checks its words
 * and numbers, looks up the engine system it needs at the moment it runs, and fails with a
 * one-line message if that system is absent. Press and hold share one path: the target is tried as
 * an object path, then as a button's caption, and the result becomes either a failure text or
 * success.
 */
#include "app/input_driver.h"

#include <cmath>
#include <cstdlib>

#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_system.h"

namespace app {
namespace {

// Accepts the text only if all of it is a number: "12px" is refused, though out already holds 12
// by then. "inf" and "nan" pass, so a caller that needs a finite value must check for that itself.
bool parse_float(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && *end == '\0';
}

/// The words of a command joined again, for captions with spaces ("press MORE GAMES").
std::string rest_of(const std::vector<std::string>& a) {
    std::string out;
    for (const std::string& w : a) out += (out.empty() ? "" : " ") + w;
    return out;
}

// Null means success, and so does each result not named here. The texts end in a space because the
// callers append the target to them.
const char* press_failure(engine::ui::PressResult r) {
    switch (r) {
        case engine::ui::PressResult::NotFound: return "no button ";
        case engine::ui::PressResult::Inactive: return "button hidden or not interactable: ";
        default: return nullptr;
    }
}

/// The caption a button shows: its own label, or the text on its object or a child.
std::string caption_of(const engine::ui::Button& b) {
    // The label wins, then a text on the button's own object, then the first direct child that has
    // one; deeper children are not searched.
    if (!b.label.empty()) return b.label;
    const engine::GameObject& o = b.game_object();
    if (auto* t = o.get_component<engine::ui::Text>()) return t->text;
    for (const engine::Transform* child : o.transform().children())
        if (auto* t = child->game_object().get_component<engine::ui::Text>()) return t->text;
    return {};
}

/// A shown, interactable button whose caption is `label`; else one that is hidden.
engine::ui::Button* button_by_label(engine::Engine& eng, const std::string& label, bool& hidden_only) {
    // Meaningful only when null is returned: a hidden match may set it before a usable button with
    // the same caption is found further on.
    hidden_only = false;
    for (engine::ui::Button* b : eng.find_objects_of_type<engine::ui::Button>(true)) {
        if (caption_of(*b) != label) continue;
        if (b->is_active_and_enabled() && b->interactable) return b;
        hidden_only = true;
    }
    return nullptr;
}

/// press and hold: an object path first, then a button's caption (a label that
/// is not an object's name).
engine::ui::PressResult press_or_hold(engine::Console& c, engine::ui::UiSystem& ui, const std::string& target,
                                      const float* hold_seconds) {
    // The pointer selects the action: null presses, anything else holds.
    const engine::ui::PressResult r = hold_seconds ? ui.hold(target, *hold_seconds) : ui.press(target);
    // Only NotFound leads on to the captions. A path that names an inactive button is reported as
    // such, even if another button shows that text.
    if (r != engine::ui::PressResult::NotFound) return r;
    bool hidden = false;
    engine::ui::Button* b = button_by_label(c.engine(), target, hidden);
    // Keeps the two failures apart: a caption found only on unusable buttons is Inactive, and one
    // found nowhere stays NotFound.
    if (!b) return hidden ? engine::ui::PressResult::Inactive : r;
    // Goes back through the interface by path, so a button found by caption gets the same
    // treatment as one named directly.
    const std::string path = b->game_object().path();
    return hold_seconds ? ui.hold(path, *hold_seconds) : ui.press(path);
}

}  // namespace

void add_input_commands(engine::Console& console) {
    using Args = const std::vector<std::string>&;
    console.add_command("drag", "drag DX DY", [](engine::Console& c, Args a, std::string_view) {
        auto* in = c.engine().system<engine::input::InputSystem>();
        float dx, dy;
        if (a.size() < 2) return c.fail("usage: drag DX DY");
        // The words are checked before the input system, so a mistyped command gets the same
        // message in every run.
        if (!parse_float(a[0], dx) || !parse_float(a[1], dy)) return c.fail("drag: DX and DY must be numbers");
        if (!in) return c.fail("drag: no input in this run");
        in->state().inject_drag(dx, dy);
        return true;
    });
    // The mouse resting on the window with no button down: what lights a button up.
    console.add_command("pointer", "pointer X Y | pointer off", [](engine::Console& c, Args a, std::string_view) {
        auto* in = c.engine().system<engine::input::InputSystem>();
        // The single word "off" is the one form without coordinates; other input needs exactly two
        // words.
        const bool off = a.size() == 1 && a[0] == "off";
        if (!off && a.size() != 2)
            return c.fail("usage: pointer X Y (window pixels from the bottom left) or pointer off");
        float x = 0.0f, y = 0.0f;
        // parse_float lets "inf" and "nan" through, and neither is a place in the window.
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
        // All words form the target, so the message names the full caption, as in "no button MORE
        // GAMES".
        if (const char* why = press_failure(press_or_hold(c, *ui, rest_of(a), nullptr))) return c.fail(why + rest_of(a));
        return true;
    });
    console.add_command("hold", "hold TARGET SECONDS", [](engine::Console& c, Args a, std::string_view) {
        auto* ui = c.engine().system<engine::ui::UiSystem>();
        float s;
        if (a.size() < 2) return c.fail("usage: hold TARGET SECONDS");
        // Zero seconds is allowed, and is still a hold: press_or_hold looks at whether a pointer
        // is given, not at its value.
        if (!parse_float(a[1], s) || s < 0) return c.fail("hold: not a number of seconds: " + a[1]);
        if (!ui) return c.fail("hold: no interface in this run");
        // The target is the first word alone, not joined as for press, because the second word is
        // the time.
        if (const char* why = press_failure(press_or_hold(c, *ui, a[0], &s))) return c.fail(why + a[0]);
        return true;
    });
    console.add_command("screenshot", "screenshot PATH", [](engine::Console& c, Args a, std::string_view) {
        auto* r = c.engine().system<engine::render::RenderSystem>();
        if (a.empty()) return c.fail("usage: screenshot PATH");
        std::string error;
        // Without a renderer the request is never made and error stays empty, which selects the
        // general message. Otherwise the renderer's own text is shown.
        if (!r || !r->request_screenshot(a[0], &error))
            return c.fail(error.empty() ? std::string("screenshot: no renderer in this run") : error);
        return true;
    });
}

}  // namespace app
