// Keeps the scope's lens round whatever the window's shape: the lens picture
// is laid out as a square as tall (or as wide) as the window allows, centred,
// and black bars cover the rest of the window on either side of it.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class scope_lens : public engine::Component {
public:
    engine::ObjectRef lens;             ///< the lens picture (a UIRect, centred)
    engine::ObjectRef left_bar, right_bar, bottom_bar, top_bar;  ///< black fill (UIRects on those edges)

    void on_enable() override;
    void update() override;

    /// The lens's side and the bars' sizes, in reference pixels, for a window of `window` pixels.
    struct Fit {
        float side = 0.0f;
        glm::vec2 side_bar{0.0f};  ///< left and right bars
        glm::vec2 end_bar{0.0f};   ///< bottom and top bars (a window taller than wide)
    };
    static Fit fit(glm::vec2 window);

private:
    void lay_out();
};

}  // namespace game
