// The switches that hold the advertisements back. Parts of the game that are
// not built yet keep them: the release-date gates ("read_date" for banners,
// "read_date_starter" for the level-start advertisement, each with its
// dev_release switch), installed by the advertising module; until it does,
// both are closed. The country gate's override is in the play state. The level
// flow, the interface and the menus ask here, by type.
#pragma once

namespace engine::store {
class SettingsStore;
}

namespace game {

class AdGates {
public:
    virtual ~AdGates() = default;
    /// read_date.dev_release: banners may show.
    virtual bool banner_released() const { return false; }
    /// read_date_starter.dev_release: the level-start advertisement may show.
    virtual bool level_start_released() const { return false; }
};

/// The installed gates, or the closed defaults above.
const AdGates& ad_gates();
/// Installs `gates` (the caller keeps it alive); nullptr puts the defaults back.
void install_ad_gates(const AdGates* gates);

/// The country gate: open unless "which_country" is "Pakistan", or when the
/// override is on (play_state.ignore_country, main_menu_1's ignore_country).
/// No store reads as no country.
bool country_gate_open(const engine::store::SettingsStore* store);
/// The release-date gate for banners.
bool banner_gate_open();
/// The release-date gate for the level-start advertisement.
bool level_start_ad_gate_open();

}  // namespace game
