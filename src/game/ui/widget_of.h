// The interface widget (engine::ui::Text, Image, Button, ...) of an object, by
// type: null for a missing, destroyed or widget-less object, so that a panel
// whose label was left out of a scene simply shows nothing there.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_components.h"

namespace game {

template <class Widget>
Widget* widget_of(const engine::GameObject* o) {
    return o && !o->is_destroyed() ? o->get_component<Widget>() : nullptr;
}

template <class Widget>
Widget* widget_of(const engine::ObjectRef& o) {
    return widget_of<Widget>(o.get());
}

}  // namespace game
