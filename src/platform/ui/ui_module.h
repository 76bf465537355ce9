// Start-up entry points of the interface's scene side.
#pragma once

namespace engine {
class Engine;
class Registry;
}  // namespace engine

namespace engine::ui {

class UiSystem;

/// Registers "UIRect", "Text", "Image", "Button", "Slider" and "ScreenTexture".
void register_ui_types(Registry& registry);
/// Adds the UI system to `engine` (once; a second call returns the first).
/// It installs the input system too when missing: the UI reads its touches.
UiSystem& install_ui(Engine& engine);

}  // namespace engine::ui
