// The advertisement gates; see ad_gates.h.
#include "game/core/ad_gates.h"

#include "game/core/keys.h"
#include "game/core/play_state.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {
const AdGates kClosed{};
const AdGates* installed = nullptr;
// The one country where advertisements wait for the override.
constexpr const char* kRestrictedCountry = "Pakistan";
}  // namespace

const AdGates& ad_gates() { return installed ? *installed : kClosed; }

void install_ad_gates(const AdGates* gates) { installed = gates; }

bool country_gate_open(const engine::store::SettingsStore* store) {
    std::string country = store ? keys::get(*store, keys::which_country) : std::string();
    return country != kRestrictedCountry || play_state.ignore_country;
}

bool banner_gate_open() { return ad_gates().banner_released(); }

bool level_start_ad_gate_open() { return ad_gates().level_start_released(); }

}  // namespace game
