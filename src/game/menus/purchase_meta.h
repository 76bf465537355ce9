// What a pack button of the item shop sells: how many items and for how many
// coins; it writes its price on its label.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class purchase_meta : public engine::Component {
  public:
    engine::ObjectRef text_label;  ///< shows the price (optional)
    int number_of_items = 1;
    int price = 0;

    void start() override;
};

}  // namespace game
