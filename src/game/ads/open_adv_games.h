// Opens a game's store page by package identifier: the Android store's on
// Android and on the desktop, the iOS store's on iOS.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace game {

class open_adv_games : public engine::Component {
public:
    void open_link(std::string pkg_id);
};

}  // namespace game
