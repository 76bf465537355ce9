// How every button of every screen looks: which of its four looks it shows this
// frame and the paint of each. The numbers are the interface's style (written
// down in tools/ui/STYLE.md); they live here once, so the HUD, the dialogs, the
// menus and the shops cannot drift apart.
#pragma once

#include <glm/vec4.hpp>

namespace engine::ui {

/// How a button looks this frame.
enum class ButtonLook { Normal, Hover, Pressed, Disabled };

/// Disabled wins over everything; pressed wins over hover (a finger or mouse
/// on a button is also over it). `hovered` means a real mouse pointer rests on
/// it, or the pad's focus does: a touch never sets it.
ButtonLook select_look(bool interactable, bool held, bool hovered);

/// The style's button values, in reference pixels (1280x720 frame) and colours.
namespace button_style {
inline constexpr float kCornerRadius = 12.0f;   ///< faces that set no radius of their own
inline constexpr float kCaptionSize = 26.0f;    ///< captions that set no size of their own (a label, no Text)
inline constexpr float kShadowDrop = 3.0f;      ///< the drop shadow under a raised face
inline constexpr float kShadowAlpha = 0.35f;
inline constexpr float kPressedSink = 2.0f;     ///< a pressed face sinks onto its shadow
inline constexpr float kHoverLighten = 0.18f;   ///< share of white mixed into a hovered face
inline constexpr float kPressedDarken = 0.62f;  ///< a pressed face's colour is multiplied by this
inline constexpr float kTopLight = 0.08f;       ///< white over the upper half of a raised face
inline constexpr float kPressedTopShade = 0.25f;  ///< black along the top edge of a pressed face ...
inline constexpr float kPressedShadeHeight = 5.0f;  ///< ... this tall
inline constexpr float kInnerEdge = 0.2f;       ///< white of the one-pixel inner edge (hover: kInnerEdgeHover)
inline constexpr float kInnerEdgeHover = 0.35f;
inline constexpr float kOutlineWidth = 1.5f;
inline constexpr float kDisabledInk = 0.4f;     ///< icon and caption alpha on a disabled face
/// The icon's side as a share of the face's shorter side: alone, or raised
/// (moved up by kIconRaise of the face's height) when a caption or badge shares the face.
inline constexpr float kIconShare = 0.62f;
inline constexpr float kIconShareRaised = 0.52f;
inline constexpr float kIconRaise = 0.12f;
inline constexpr float kMarkShare = 0.3f;       ///< a corner mark's side, share of the shorter side
inline constexpr float kFocusRingWidth = 3.0f;  ///< the pad focus's ring around a control ...
inline constexpr float kFocusRingGap = 4.0f;    ///< ... this far outside its face
const glm::vec4 kGold{1.0f, 0.82f, 0.25f, 0.9f};  ///< hover outline and badge rim
const glm::vec4 kFocusRing{1.0f, 0.86f, 0.3f, 1.0f};
const glm::vec4 kFocusRingEdge{0.0f, 0.0f, 0.0f, 0.55f};
const glm::vec4 kOutline{0.0f, 0.0f, 0.0f, 0.6f};
const glm::vec4 kDisabledFace{0.2f, 0.2f, 0.2f, 0.4f};
const glm::vec4 kBadgeFill{0.05f, 0.06f, 0.08f, 0.92f};
}  // namespace button_style

/// The paint of one look of a face of colour `face`; the painter draws exactly this.
struct ButtonPaint {
    glm::vec4 face;        ///< the face's fill
    glm::vec4 outline;     ///< the outer outline
    glm::vec4 inner_edge;  ///< the light line just inside the outline
    glm::vec4 top;         ///< light over the upper half (raised) or shade along the top (pressed)
    float shadow_alpha;    ///< the drop shadow (0: none, the face sits on it)
    float sink;            ///< reference pixels the face moves down
    float ink;             ///< multiplies the icon's and the caption's alpha
};

/// `layered` false leaves out the drop shadow, the lit top (or pressed shade) and
/// the inner edge: the looks still differ by face colour, outline and sink.
ButtonPaint paint_for(ButtonLook look, glm::vec4 face, bool layered = true);

}  // namespace engine::ui
