// Lifts its object out of its parent on the first frame, so that it stays
// where it is when the parent moves or goes away. Registered as
// "remove_parent"; the environments also use the same behaviour under a second,
// misspelt name, "disbale_parent" (remove_parent_twin below).
#pragma once

#include "platform/core/component.h"

namespace game {

class remove_parent : public engine::Component {
public:
    void start() override;
};

/// "disbale_parent": remove_parent under its second registered name (one
/// registered name per C++ type).
class remove_parent_twin : public remove_parent {};

}  // namespace game
