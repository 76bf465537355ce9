// How enemy and player code reaches state owned by other parts of the game:
// the level's counters (GameManager), the display's play mode (InGameGUI), the
// golden-bullet flag and the operations of components written elsewhere. All of
// it goes through the names those parts register with the component registry,
// so nothing here needs their headers, and every read has a safe answer when
// the owner is not in the build or not in the scene.
#pragma once

#include <string_view>

#include "platform/messaging/value.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game::shared {

/// GameManager.level_no, the 1-based level being played; 1 when the level code is absent.
int level_no();
/// Raises GameManager.soldier_killed by one. Warns once when the counter is not registered.
void raise_soldier_killed();
/// golden_effect_controller.is_golden_bullet: the golden-bullet camera is running.
bool is_golden_bullet();

/// The display (InGameGUI) on the object tagged "ingamegui"; nullptr when absent.
engine::Component* find_display();
/// The display's play mode `Mode` (0 while the level is played). Without a display
/// the static InGameGUI.Mode or the level flow's play_mode.Mode when registered,
/// else 0, so soldiers work on their own.
int display_mode(const engine::Component* display);

/// A component of the registered type `type_name` on `obj`; nullptr when absent.
engine::Component* component_named(const engine::GameObject& obj, std::string_view type_name);
/// The same, only when it is active and enabled.
engine::Component* active_component_named(const engine::GameObject& obj,
                                          std::string_view type_name);
/// The first component of that type on `obj` or below it (active objects only).
engine::Component* component_named_in_children(engine::GameObject& obj, std::string_view type_name);

/// Calls the registered operation `op` of `c` with `arg`. False when `c` is null or
/// has no such operation; `result` (optional) receives what the operation returned.
bool call(engine::Component* c, std::string_view op, const engine::Value& arg = {},
          engine::Value* result = nullptr);
/// A registered field of `c`; a none Value when `c` is null or has no such field.
engine::Value field(const engine::Component* c, std::string_view name);
/// Writes a registered field; false when absent or of another type.
bool set_field(engine::Component* c, std::string_view name, const engine::Value& value);

}  // namespace game::shared
