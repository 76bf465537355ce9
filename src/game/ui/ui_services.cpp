// The installed parts behind the interface; see ui_services.h.
#include "game/ui/ui_services.h"

#include "platform/log/log.h"

namespace game {

namespace {

// One slot per part: the installed one, or else the null one.
template <class Part>
struct Slot {
    static inline Part null_part;
    static inline Part* installed = nullptr;

    static Part& get() { return installed ? *installed : null_part; }
    static Part* install(Part* part) {
        Part* previous = installed;
        installed = part;
        return previous;
    }
};

}  // namespace

SharingService& sharing() { return Slot<SharingService>::get(); }
MainMenuInfo& main_menu_info() { return Slot<MainMenuInfo>::get(); }

SharingService* install_sharing(SharingService* part) { return Slot<SharingService>::install(part); }
MainMenuInfo* install_main_menu_info(MainMenuInfo* part) { return Slot<MainMenuInfo>::install(part); }

void open_url(const std::string& url) {
    if (url.empty()) return;
    if (url_opener) {
        url_opener(url);
        return;
    }
    engine::log::info("open url " + url);
}

}  // namespace game
