// The switches that hold the advertisements back. Parts of the game that are
// not built yet keep them: the release-date gates ("read_date" for banners,
// "read_date_starter" for the level-start advertisement, each with its
// dev_release switch) and the main menu's override of the country gate
// (main_menu_1's ignore_country). Until such a part installs its own answers,
// every gate answers as when that part is absent: both date gates closed, no
// override. The level flow and the interface ask here, by type.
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
    /// main_menu_1.ignore_country: the country gate is open everywhere.
    virtual bool ignore_country() const { return false; }
};

/// The installed gates, or the closed defaults above.
const AdGates& ad_gates();
/// Installs `gates` (the caller keeps it alive); nullptr puts the defaults back.
void install_ad_gates(const AdGates* gates);

/// The country gate: open unless "which_country" is "Pakistan", or when the
/// override is on. No store reads as no country.
bool country_gate_open(const engine::store::SettingsStore* store);
/// The release-date gate for banners.
bool banner_gate_open();
/// The release-date gate for the level-start advertisement.
bool level_start_ad_gate_open();

}  // namespace game
