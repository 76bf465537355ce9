// The console's `level N`; see level_command.h.
#include "app/level_command.h"

#include <charconv>

#include "game/core/level_entry.h"
#include "platform/console/console.h"

namespace app {

void add_level_command(engine::Console& console) {
    console.add_command("level", "level N", [](engine::Console& c, const std::vector<std::string>& a, auto) {
        if (a.size() != 1) return c.fail("usage: level N");
        int n = 0;
        const std::string& w = a[0];
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), n);
        // from_chars stops at the first character it cannot use and still reports success, so the
        // end pointer is checked as well: "12abc" yields 12 but stops after two characters and is
        // refused, as are an empty word and an overflow.
        if (ec != std::errc() || end != w.data() + w.size()) return c.fail("level: not a whole number: " + w);
        if (!game::start_level(c.engine(), n)) return c.fail(std::string("cannot load scene ") + game::level_scene);
        c.step(1);
        return true;
    });
}

}  // namespace app
