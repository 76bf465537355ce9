#include "app/input_driver.h"

#include <cstdlib>

#include "platform/console/console.h"

namespace app {

void add_input_commands(engine::Console& console, engine::input::InputState& input) {
    console.add_command("drag", "drag DX DY", [&input](engine::Console& c, const std::vector<std::string>& a,
                                                       std::string_view) {
        if (a.size() < 2) return c.fail("usage: drag DX DY");
        char* e1 = nullptr;
        char* e2 = nullptr;
        float dx = std::strtof(a[0].c_str(), &e1);
        float dy = std::strtof(a[1].c_str(), &e2);
        if (*e1 || *e2) return c.fail("drag: DX and DY must be numbers");
        input.inject_drag(dx, dy);
        return true;
    });
}

}  // namespace app
