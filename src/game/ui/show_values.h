// A label that shows one stored count (coins, medical kits, air strikes or
// rockets), read afresh from the settings store whenever it is shown or
// refreshed after a purchase.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

enum class value_type { coins = 0, stars = 1, medic = 2, airstrike = 3, rocket = 4 };

class show_values : public engine::Component {
public:
    value_type type = value_type::coins;
    int coins_count = 0;
    int medic = 0;
    int airstrike = 0;
    int rocket = 0;
    int levels_count = 0;   ///< the main menu's level count (not shown)
    engine::ObjectRef text;  ///< the label (its own object when not set)
    int total_str = 0;       ///< stars: never earned, always 0

    /// Copies the four stored counts.
    void awake() override;
    /// Copies the level count and shows the value.
    void on_enable() override;
    void start() override;

    /// Shows the stored count of `type`; an unknown type logs "select your type".
    void show();

private:
    void copy_levels_count();
};

}  // namespace game
