// One upgrade row of a weapon's view (damage, clip size or zoom): the level
// bar, the next step's price and the upgrade button, which buys the step.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class inventory : public engine::Component {
  public:
    std::string inventory_name;  ///< "damage", "clipsize" or "zoom"
    int weapon_number = 1;
    int initial_value = 1;
    int final_value = 3;
    engine::ObjectRef upgrade_price_text;  ///< a label; empty at the highest level
    engine::ObjectRef upgrade_btn;         ///< hidden at the highest level
    engine::ObjectRef not_enough_coinobj;  ///< optional
    std::vector<engine::ObjectRef> blips;  ///< level markers; entry 0 unused
    std::vector<int> upgrade_prices;       ///< price of reaching level L at index L
    engine::ObjectRef bar_image;           ///< filled to level x 0.2
    std::string weapon_name;               ///< the row's settings key
    int next_invent_no = 0;

    void awake() override;
    void on_enable() override;

    void fill_bar();
    void activate_blips();
    void upgrade_pressed();

  private:
    int level() const;
    void price_and_button(int level);
};

}  // namespace game
