// Screen layout for widgets. Widgets are placed in a 1280x720 reference frame,
// anchored to a corner, an edge centre or the centre of their parent, and scaled
// with the window so that the reference frame fits inside it: by the width on
// windows narrower than 16:9 (4:3), by the height on wider ones (21:9). A widget
// inside the reference frame is then inside every window.
// Coordinates are pixels with the origin at the bottom-left, y up: the same
// system as touches, so hit tests compare like with like.
#pragma once

#include <glm/vec2.hpp>

#include <optional>

namespace engine::ui {

inline constexpr glm::vec2 kReferenceSize{1280.0f, 720.0f};

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
    /// Inside or on the edge.
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight, Stretch };

/// Anchor point as fractions of the parent (0, 0 bottom-left; 1, 1 top-right).
glm::vec2 anchor_fraction(Anchor anchor);

struct RectSpec {
    RectSpec() = default;
    RectSpec(Anchor a, glm::vec2 pos, glm::vec2 sz, std::optional<glm::vec2> pv = std::nullopt)
        : anchor(a), position(pos), size(sz), pivot(pv) {}

    Anchor anchor = Anchor::Centre;
    glm::vec2 position{0.0f};  ///< reference pixels from the anchor, y up; for Stretch, the margins
    glm::vec2 size{100.0f, 40.0f};  ///< reference pixels (ignored by Stretch)
    std::optional<glm::vec2> pivot;  ///< point of the widget on the anchor; defaults to the anchor's own fraction
    /// Where the object's own transform moves and scales the laid-out rectangle
    /// (panels that slide in or pop up): reference pixels, and a factor about its centre.
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
};

/// How reference pixels map onto the window.
struct Screen {
    glm::vec2 size = kReferenceSize;  ///< window pixels
    float scale = 1.0f;               ///< window pixels per reference pixel

    /// `match` 0 scales with the width, 1 with the height, 0.5 (default) between them.
    static Screen fit(glm::vec2 window_size, float match = 0.5f);
    /// The scale that fits the reference frame inside the window (what the interface uses).
    static Screen inside(glm::vec2 window_size);
    Rect full() const { return {glm::vec2(0.0f), size}; }
};

/// The widget's rectangle in window pixels inside `parent` (the full screen by default).
Rect layout(const RectSpec& spec, const Screen& screen, const std::optional<Rect>& parent = std::nullopt);

}  // namespace engine::ui
