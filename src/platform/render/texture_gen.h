// The game's generated textures, made by name at start-up: camouflage uniforms in
// several variants, ground, concrete, brick, wood crates, metal, sandbags, building
// facades, sky gradients, the scope overlay and white interface icons ("icon_rifle",
// "icon_rocket", "icon_skull", "icon_health", "icon_air_strike", "icon_pause",
// "icon_medkit", "icon_switch", "icon_circle") that widgets tint (tools/ui/STYLE.md has the icon
// rules). All tile except the overlay, skies and icons.
#pragma once

#include "platform/render/texture_data.h"

#include <string_view>
#include <vector>

namespace engine::render {

/// Every name generate_texture knows.
const std::vector<std::string_view>& generated_texture_names();
/// The camouflage variants ("camo_woodland", "camo_desert", ...), in a fixed order.
const std::vector<std::string_view>& camouflage_variants();

/// Makes the named texture, or nothing (and sets `error`) for an unknown name.
std::optional<TextureData> generate_texture(std::string_view name, std::string* error = nullptr);

/// The scope view: black outside a circle, clear inside, with a thin cross-hair,
/// range marks and a faint dark rim. `size` pixels square.
TextureData make_scope_overlay(int size = 1024);
/// The damage flash: white, clear in the middle, strongest at the edges.
TextureData make_damage_flash(int size = 256);

}  // namespace engine::render
