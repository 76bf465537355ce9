// On a dead body's root: passes the uniform index of the soldier it replaces
// on to the body's model ("texture_is" -> "change_tex").
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class texture_no : public engine::Component {
  public:
    /// The body's model object, which carries change_textures.
    engine::ObjectRef obj;

    /// Sends "change_tex" with `index` to `obj`.
    void texture_is(int index);
};

}  // namespace game
