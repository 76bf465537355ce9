// The few places where the level flow touches parts of the game that are
// built elsewhere (the interface, the ad gates, widgets and renderers). Each
// is reached by its registered name, so the level flow works, and is tested,
// whether or not those parts are linked in: a missing part reads as "absent"
// (a closed gate, no label, no renderer).
#pragma once

#include <string>
#include <string_view>

#include "platform/messaging/value.h"

namespace engine {
class GameObject;
namespace store {
class SettingsStore;
}
}  // namespace engine

namespace game::outside_links {

/// Writes field `field` of the InGameGUI component on `gui` when both exist,
/// else the process-wide InGameGUI field of that name when one is registered.
void set_interface_field(engine::GameObject* gui, std::string_view field, const engine::Value& value);

/// A registered process-wide bool ("read_date", "dev_release"); false when not registered.
bool static_flag(std::string_view owner, std::string_view field);

/// The country gate: open unless "which_country" is "Pakistan", or when
/// main_menu_1's ignore_country switch is on.
bool country_gate_open(const engine::store::SettingsStore* store);

/// The release-date gate for banners (read_date.dev_release).
bool banner_gate_open();

/// The release-date gate for the level-start interstitial (read_date_starter.dev_release).
bool level_start_ad_gate_open();

/// Shows `text` on the Text label of `label`, when it has one.
void set_label_text(engine::GameObject* label, const std::string& text);

/// Switches off the MeshRenderer of `object`, when it has one.
void hide_renderer(engine::GameObject& object);

}  // namespace game::outside_links
