// What is left of the by-name joins: the player module still reads the level
// number and finds the display through here, and a soldier's health still
// calls its movement phases by name. Enemy code reads the play state
// (game/core/play_state.h) instead; this file goes once those callers are typed.
#pragma once

#include <string_view>

#include "platform/messaging/value.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game::shared {

/// The level being played (the play state's level number).
int level_no();

/// The display (InGameGUI) on the object tagged "ingamegui"; nullptr when absent.
engine::Component* find_display();

/// A component of the registered type `type_name` on `obj`; nullptr when absent.
engine::Component* component_named(const engine::GameObject& obj, std::string_view type_name);
/// The same, only when it is active and enabled.
engine::Component* active_component_named(const engine::GameObject& obj,
                                          std::string_view type_name);

/// Calls the registered operation `op` of `c` with `arg`. False when `c` is null or
/// has no such operation; `result` (optional) receives what the operation returned.
bool call(engine::Component* c, std::string_view op, const engine::Value& arg = {},
          engine::Value* result = nullptr);
/// A registered field of `c`; a none Value when `c` is null or has no such field.
engine::Value field(const engine::Component* c, std::string_view name);
/// Writes a registered field; false when absent or of another type.
bool set_field(engine::Component* c, std::string_view name, const engine::Value& value);

}  // namespace game::shared
