// The cross-promotion services; see promo_services.h.
#include "app/promo_services.h"

#include "app/options.h"
#include "game/ads/Share.h"
#include "game/ads/links.h"
#include "game/ui/ui_services.h"
#include "platform/app/url_opener.h"
#include "platform/core/engine.h"
#include "platform/share/share_plugin.h"

namespace app {

namespace {

class PromoSharing : public game::SharingService {
public:
    std::string link(std::string_view name) const override {
        if (name == "rate_us_link") return game::links::rate_us_link;
        if (name == "more_games_link") return game::links::more_games_link;
        if (name == "more_games_link1") return game::links::more_games_link1;
        if (name == "privacy_link") return game::links::privacy_link;
        if (name == "fb_link") return game::links::fb_link;
        return {};
    }
    bool share_game(engine::Engine& engine) override {
        game::Share* s = engine.find_object_of_type<game::Share>();
        return s && s->share_game();
    }
};

PromoSharing sharing;
engine::app::SdlUrlOpener browser;
engine::share::ClipboardSharePlugin clipboard;
engine::share::RecordingSharePlugin stand_in_plugin;

}  // namespace

void install_promo_services(const Options& o) {
    game::install_sharing(&sharing);
    game::url_opener = [](const std::string& url) { engine::app::open_url(url); };
    // Only a person at a window gets the browser; a script, the demo player or a
    // headless run keeps the links (the log says what they were).
    const bool person = !o.headless && o.exec_file.empty() && !o.autoplay && !o.campaign;
    engine::app::install_url_opener(person ? static_cast<engine::app::UrlOpener*>(&browser) : nullptr);
    // A window has a clipboard (scripted windows too, so a script can read back
    // what SHARE copied); a headless run has none and keeps its shares instead.
    const bool desktop = o.platform != "android" && o.platform != "ios";
    if (desktop && !o.headless)
        engine::share::install_plugin(&clipboard);
    else if (o.platform != "ios")
        engine::share::install_plugin(&stand_in_plugin);
}

}  // namespace app
