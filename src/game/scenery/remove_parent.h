// Lifts its object out of its parent on the first frame, so that it stays
// where it is when the parent moves or goes away.
#pragma once

#include "platform/object/component.h"

namespace game {

class remove_parent : public engine::Component {
public:
    void start() override;
};

}  // namespace game
