// Rotating house panels (on the results panels): while enabled, every 5 s of
// game time a panel chosen at random is shown alone; a pause holds it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace game {

class custom_ad_panel : public engine::Component {
public:
    static constexpr float kSeconds = 5.0f;

    std::vector<engine::ObjectRef> panels;

    void on_enable() override { start_routine(cycle()); }
    void on_disable() override { stop_all_routines(); }
    void off_all_panels();
    void open_link(std::string pkg_id);

private:
    engine::Routine cycle();
};

}  // namespace game
