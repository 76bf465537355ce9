// Banner requests on the ads object: network V's banner (with the
// cross-promotion banner as its fallback) where the country gate is open.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class VantorBanner;

class Banner_Manager : public engine::Component {
public:
    engine::Ref<VantorBanner> vantor_banner_script;

    void awake() override { fetch(); }
    void on_enable() override { fetch(); }
    void start() override { fetch(); }
    void show_banner();
    void hide_banner();

private:
    void fetch();
};

}  // namespace game
