// Gives a soldier model one of several uniform textures. A living soldier
// picks one at random on its first frame and tells its enemy_damage which, so
// that the dead body that replaces it can wear the same one ("change_tex").
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace game {

class change_textures : public engine::Component {
  public:
    /// Keep the texture set by "change_tex" (dead bodies); no random pick.
    bool not_random = false;
    /// Texture asset names to choose from.
    std::vector<std::string> textures;

    /// Has the choices made ahead on the texture worker (once per name): the
    /// first soldier in each uniform would otherwise make it in the frame it
    /// first shows, 3-5 ms mid-play.
    void awake() override;
    void start() override;
    /// Sets the renderer's main texture to textures[index]; an index out of range is refused.
    void change_tex(int index);
};

}  // namespace game
