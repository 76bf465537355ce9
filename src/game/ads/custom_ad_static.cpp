// The house tile; see custom_ad_static.h.
#include "game/ads/custom_ad_static.h"

#include <algorithm>

#include "game/ads/promo_common.h"
#include "game/core/keys.h"
#include "platform/core/game_object.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_components.h"

namespace game {

// Rotates a tile through parallel lists of images, names and package ids, and opens the store page
// of the game on show. cycle picks an index, and show_game applies it to the icon, the label and
// pkg_id, which open_link uses when called with an empty id.
void custom_ad_static::show_game(int i) {
    const auto at = static_cast<size_t>(i);
    if (engine::GameObject* o = icon.get())
        if (auto* image = o->get_component<engine::ui::Image>(); image && at < game_images.size())
            image->set_texture(game_images[at]);
    if (engine::GameObject* o = game_name.get())
        if (auto* text = o->get_component<engine::ui::Text>(); text && at < game_names.size())
            text->text = game_names[at];
    if (at < games_links.size()) pkg_id = games_links[at];
}

engine::Routine custom_ad_static::cycle() {
    for (;;) {
        // The lists are meant to be of one length; the shortest bounds the choice.
        const size_t n = std::min({game_images.size(), game_names.size(), games_links.size()});
        // With 4 images, 3 names and 5 links n is 3, so range gets 3 as its upper bound. One empty
        // list makes n 0, and the tile is left as it is.
        if (n > 0) show_game(engine().random().range(0, static_cast<int>(n)));
        co_await engine::wait_seconds(kSeconds);
    }
}

void custom_ad_static::open_link(std::string id) {
    if (id.empty()) id = pkg_id;
    if (id.empty()) return;
    promo::open(promo::android_store_page(engine(), id));
}

void custom_ad_static::open_sponsored_link() {
    const engine::store::SettingsStore* st = engine().store();
    promo::open(st ? keys::get(*st, keys::sponsored_link) : std::string(keys::sponsored_link.fallback));
}

}  // namespace game
