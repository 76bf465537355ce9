// The level list's scroll. When the list shows it starts at the first level and
// glides (slowly) towards the last, until the newest unlocked level's box
// touches the centre marker; from then on only the elastic bounds move it: a
// list dragged past its first or last button springs back. A drag (mouse or
// finger) or the wheel over the list moves it by hand; the pad's focus on a
// level brings that level to the centre.
//
// The boxes are scroll_box components standing in for 2-D colliders: the
// newest level's box is what meets the marker, the boxes of the levels before
// it are taken off while the list shows, and every box is put back (with the
// remembered size) when it hides. Distances are in list units of 100
// reference pixels.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

/// An axis-aligned box in the list (size in reference pixels), centred on its object.
class scroll_box : public engine::Component {
  public:
    glm::vec2 size{100.0f, 100.0f};
};

class levelSelection_Scroll : public engine::Component {
  public:
    engine::ObjectRef mid_coll;  ///< the centre marker (carries a scroll_box)
    std::vector<engine::ObjectRef>
        unlocked;                         ///< the level buttons by level number (entry 0 unused)
    engine::ObjectRef panel;              ///< the scrolled content
    std::vector<engine::ObjectRef> bttn;  ///< the level buttons, first to last
    engine::ObjectRef center;             ///< not used by the behaviour
    bool dragging = false;
    int unlocked_level_number = 1;
    float coll_size_x = 0.0f;
    float coll_size_y = 0.0f;
    float speed = 1.0f;
    bool start_scroll = true;  ///< registered as "start": the glide runs

    /// Gap below which the newest level's box counts as touching the marker (list units).
    static constexpr float touch_gap = 0.2f;
    /// Reference pixels per list unit.
    static constexpr float pixels_per_unit = 100.0f;

    void on_enable() override;
    void update() override;
    void on_disable() override;

    void StartDrag();
    void EndDrag();
    /// Moves the list part of the way towards horizontal position `x`.
    void LerpToBttn(float x);

    /// The list's horizontal position (reference pixels).
    float list_x() const;
    /// The gap between the boxes on `a` and `b` in list units (negative when they overlap);
    /// a large number when either has no box.
    float box_gap(const engine::GameObject* a, const engine::GameObject* b) const;

  private:
    void read_pointer();
    /// The level entry (one of bttn) holding the pad's focus, if any.
    const engine::GameObject* focused_level() const;
    float button_x(const engine::ObjectRef& b) const;
    glm::vec2 list_position(const engine::GameObject& o) const;
    int drag_finger_ = -1;
};

}  // namespace game
