// The visibility gate of an advertising-related button or panel: hidden on
// Android before the release date (unless it may show without it), and hidden
// wherever the country gate is closed.
#pragma once

#include "platform/core/component.h"

namespace game {

class can_enable : public engine::Component {
public:
    bool can_show_without_date = false;
    void start() override { check(); }
    void on_enable() override { check(); }

private:
    void check();
};

}  // namespace game
