// Registry look-ups behind the interface's outside links; see outside_services.h.
#include "game/ui/outside_services.h"

#include "game/core/ad_gates.h"
#include "platform/data/registry.h"
#include "platform/log/log.h"
#include "platform/object/engine.h"

namespace game::outside {

// Finds links, the share action and the main camera at call time, falling back to an empty string,
// false, a log line or silence when the target is not there. An empty string doubles as "no link",
// which open_url() skips, so the result of link() can be passed straight on.
std::string link(std::string_view name) {
    const engine::StaticFieldInfo* s = engine::Registry::instance().static_field("links", name);
    return s ? s->get().as_string() : std::string();
}

void open_url(const std::string& url) {
    if (url.empty()) return;
    if (url_opener) {
        url_opener(url);
        return;
    }
    engine::log::info("open url " + url);
}

bool share_game(engine::Engine& engine) {
    const engine::TypeInfo* type = engine::Registry::instance().find("Share");
    if (!type) return false;
    auto shares = engine.find_components(*type);
    if (shares.empty()) return false;
    const engine::OperationInfo* op = type->operation("share_game");
    if (!op) return false;
    // Type, live component and operation are all checked by now, so true tells the caller that the
    // operation was invoked; its own result is not read.
    op->call(*shares.front(), {});
    return true;
}

void camera_message(engine::Engine& engine, std::string_view message, bool optional) {
    engine::GameObject* cam = engine.main_camera();
    if (!cam) {
        if (!optional) engine::log::error(std::string("no main camera for \"") + std::string(message) + "\"");
        return;
    }
    cam->send_message(message, {},
                      optional ? engine::SendOptions::DontRequireReceiver : engine::SendOptions::RequireReceiver);
}

void keep_screen_awake_landscape() {
    // A desktop window neither sleeps nor turns; phones would set both here.
}

// The full qualification matters: inside this function the bare name would find the function
// itself and recurse.
bool banner_gate_open() { return game::banner_gate_open(); }

bool country_gate_open(engine::Engine& engine) { return game::country_gate_open(engine.store()); }

}  // namespace game::outside
