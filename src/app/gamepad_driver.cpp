// The run's game controller; see gamepad_driver.h.
#include "app/gamepad_driver.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/input/gamepad.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/ui/ui_system.h"
#include "platform/window/window.h"

namespace app {
namespace {

using engine::input::GamepadState;
using engine::input::PadAxis;
using engine::input::PadControl;

// Walks the enum up to Count, so a control added before Count turns up in the error text without a
// change here.
std::string all_controls() {
    std::string out;
    for (int i = 0; i < static_cast<int>(PadControl::Count); ++i)
        out += (i ? ", " : "") + std::string(engine::input::control_name(static_cast<PadControl>(i)));
    return out;
}

std::string all_axes() {
    std::string out;
    for (int i = 0; i < static_cast<int>(PadAxis::Count); ++i)
        out += (i ? ", " : "") + std::string(engine::input::axis_name(static_cast<PadAxis>(i)));
    return out;
}

// Builds one line in a fixed order: connection, use, then the name of each held control. An
// unplugged, idle pad with nothing held gives "not connected, not in use".
std::string describe(const GamepadState& pad) {
    std::string out = pad.connected()
                          ? "connected " + pad.name() + " (" + std::string(engine::input::layout_name(pad.layout())) + ")"
                          : "not connected";
    out += pad.in_use() ? ", in use" : ", not in use";
    for (int i = 0; i < static_cast<int>(PadControl::Count); ++i)
        if (pad.held(static_cast<PadControl>(i))) out += ", " + std::string(engine::input::control_name(static_cast<PadControl>(i)));
    return out;
}

// The words still include the subcommand itself, so a[1] is the button's name and two words mean
// that no state was given.
bool pad_button(engine::Console& c, GamepadState& pad, const std::vector<std::string>& a) {
    if (a.size() < 2 || a.size() > 3) return c.fail("usage: pad button NAME [down|up]");
    const auto control = engine::input::control_from_name(a[1]);
    if (!control) return c.fail("pad: no button " + a[1] + " (buttons: " + all_controls() + ")");
    if (a.size() == 2) {
        // A press: down on the next frame, up on the one after.
        pad.queue_button(*control, true, 0);
        // The last argument is the frame offset. Both changes are queued at once, and the gap of
        // one frame lets the game see the button held.
        pad.queue_button(*control, false, 1);
        return true;
    }
    if (a[2] != "down" && a[2] != "up") return c.fail("pad: a button is down or up, not " + a[2]);
    // Queues a single change, so a script that sends down must send the matching up itself.
    pad.queue_button(*control, a[2] == "down");
    return true;
}

bool pad_axis(engine::Console& c, GamepadState& pad, const std::vector<std::string>& a) {
    if (a.size() != 3) return c.fail("usage: pad axis NAME VALUE");
    const auto axis = engine::input::axis_from_name(a[1]);
    if (!axis) return c.fail("pad: no axis " + a[1] + " (axes: " + all_axes() + ")");
    char* end = nullptr;
    const float v = std::strtof(a[2].c_str(), &end);
    // Triggers rest at 0 and have no negative side, so -0.5 is accepted for a stick and refused
    // for a trigger.
    const bool trigger = *axis == PadAxis::LeftTrigger || *axis == PadAxis::RightTrigger;
    const float lo = trigger ? 0.0f : -1.0f;
    // The text must be used up to its end, so "0.5x" fails, and the empty check is needed because
    // strtof reads an empty text as 0. The range is tested in negated form so that "nan", which
    // fails both comparisons, is refused too.
    if (a[2].empty() || *end != '\0' || !(v >= lo && v <= 1.0f))
        return c.fail("pad: " + a[1] + " takes a number from " + (trigger ? "0" : "-1") + " to 1, not " + a[2]);
    pad.queue_axis(*axis, v);
    return true;
}

}  // namespace

void connect_window_gamepad(engine::Engine& eng, engine::window::Window& window) {
    auto* input = eng.system<engine::input::InputSystem>();
    // A run without an input system hands the window a null pad. The description is asked for only
    // after attaching.
    window.attach_gamepad(input ? &input->pad() : nullptr);
    engine::log::info("gamepad: " + window.gamepad_description());
}

void add_pad_commands(engine::Console& console) {
    console.add_command("pad", "pad [connect [xbox|playstation|nintendo] [NAME] | disconnect | button NAME [down|up] | axis NAME VALUE | focus]",
                        [](engine::Console& c, const std::vector<std::string>& a, std::string_view) {
        // Looked up when the command runs, not when it is registered, so registration needs no
        // input system and only the command itself fails without one.
        auto* in = c.engine().system<engine::input::InputSystem>();
        if (!in) return c.fail("pad: no input in this run");
        GamepadState& pad = in->pad();
        // A bare "pad" reports the state as the command's result and changes nothing.
        if (a.empty()) {
            c.result(engine::Value(describe(pad)));
            return true;
        }
        if (a[0] == "button") return pad_button(c, pad, a);
        if (a[0] == "axis") return pad_axis(c, pad, a);
        if (a[0] == "connect") {
            // An optional layout first (the letters its prompts show), then the name.
            size_t first = 1;
            auto layout = engine::input::PadLayout::Xbox;
            if (a.size() > 1) {
                // The word after connect is a layout only if it names one. "pad connect nintendo
                // My Pad" gives that layout and the name "My Pad"; "pad connect My Pad" keeps the
                // Xbox layout and takes both words as the name.
                if (const auto l = engine::input::layout_from_name(a[1])) {
                    layout = *l;
                    first = 2;
                }
            }
            std::string name;
            for (size_t i = first; i < a.size(); ++i) name += (i > first ? " " : "") + a[i];
            // With no name left over, the pad is still connected, under a general name.
            pad.connect(name.empty() ? "console pad" : name, layout);
            return true;
        }
        if (a[0] == "focus" && a.size() == 1) {
            // The control the pad's focus rests on in the interface, "none" while it is hidden.
            auto* ui = c.engine().system<engine::ui::UiSystem>();
            // A run without an interface and an interface with no focus name both end in "none",
            // so a script needs to handle one answer only.
            const std::string name = ui ? ui->focus_name() : std::string();
            c.result(engine::Value(name.empty() ? std::string("none") : name));
            return true;
        }
        // The exact word count sends "pad disconnect now" on to the usage error below instead of
        // unplugging the pad.
        if (a[0] == "disconnect" && a.size() == 1) {
            pad.disconnect();
            return true;
        }
        return c.fail("usage: pad [connect [xbox|playstation|nintendo] [NAME] | disconnect | button NAME [down|up] | axis NAME VALUE | focus]");
    });
}

}  // namespace app
