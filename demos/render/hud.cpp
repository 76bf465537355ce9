// Widget layout of the demo HUD in the 1280x720 reference frame.
#include "render/hud.h"

#include <string>

namespace engine::render::demo {

using ui::Anchor;
using ui::RectSpec;

// Creates the HUD's widgets once, keeps the ids that later changes need, and switches between the
// plain and the scoped look. The fire and scope buttons capture `this`: one counts shots, the
// other flips the scope through set_scoped. A built Hud must therefore stay at the same address
// for as long as its canvas is used.
void Hud::build(ModelLibrary& models) {
    ui::TextStyle big;
    big.size = 30.0f;
    ui::TextStyle left = big;
    left.align = ui::Align::Left;

    // Scope overlay first so every other widget draws over it.
    scope_overlay = canvas.add_image("scope_overlay", {Anchor::Centre, {0, 0}, {720, 720}},
                                     {models.texture("scope_overlay"), glm::vec4(1.0f)});
    // A 720-wide overlay centred in the 1280 frame leaves (1280 - 720) / 2 = 280 units on each
    // side. The black bars are 290 wide and 740 high, so they overlap its edges by 10 and leave no
    // seam.
    scope_left = canvas.add_image("scope_left", {Anchor::Left, {0, 0}, {290, 740}}, {{}, glm::vec4(0, 0, 0, 1)});
    scope_right = canvas.add_image("scope_right", {Anchor::Right, {0, 0}, {290, 740}}, {{}, glm::vec4(0, 0, 0, 1)});
    ui::TextStyle cross = big;
    cross.size = 34.0f;
    crosshair = canvas.add_label("crosshair", {Anchor::Centre, {0, 2}, {40, 40}}, "+", cross);

    // Health: a frame with a bar that fills from the left.
    const auto frame = canvas.add_panel("health_frame", {Anchor::TopLeft, {24, -24}, {300, 34}},
                                        {{}, glm::vec4(0.05f, 0.05f, 0.05f, 0.6f), ui::FillMethod::None, 1.0f, 8.0f});
    // Parented to the frame, as is the text below. The 0.72 fill and the "72" in that text are
    // separate values and must be changed together.
    health = canvas.add_image("health_bar", {Anchor::Stretch, {4, 4}, {0, 0}},
                              {{}, glm::vec4(0.85f, 0.18f, 0.15f, 0.95f), ui::FillMethod::Horizontal, 0.72f, 6.0f},
                              frame);
    ui::TextStyle small = left;
    small.size = 20.0f;
    canvas.add_label("health_text", {Anchor::Stretch, {12, 0}, {0, 0}}, "HEALTH 72", small, frame);

    kills = canvas.add_label("kills", {Anchor::Top, {0, -20}, {360, 44}}, "KILLS 3 / 12", big);
    ammo = canvas.add_label("ammo", {Anchor::BottomLeft, {30, 24}, {260, 50}}, "5 | 25", left);
    hint = canvas.add_label("wave", {Anchor::TopLeft, {24, -66}, {300, 30}}, "WAVE 2", small);

    ui::ButtonStyle round;
    round.text.size = 26.0f;
    round.normal = {{}, glm::vec4(0.75f, 0.12f, 0.1f, 0.75f), ui::FillMethod::None, 1.0f, 60.0f};
    round.label = "FIRE";
    fire = canvas.add_button("fire", {Anchor::BottomRight, {-40, 40}, {120, 120}}, round, [this] { ++shots; });

    ui::ButtonStyle plain;
    plain.text.size = 22.0f;
    plain.label = "SCOPE";
    scope_button = canvas.add_button("scope", {Anchor::BottomRight, {-180, 60}, {110, 56}}, plain,
                                     [this] { set_scoped(!scoped); });
    plain.label = "RELOAD";
    reload = canvas.add_button("reload", {Anchor::BottomRight, {-180, 130}, {110, 56}}, plain, [] {});
    ui::ButtonStyle pause_style;
    pause_style.icon = models.texture("icon_pause");
    pause = canvas.add_button("pause", {Anchor::TopRight, {-24, -22}, {60, 56}}, pause_style, [] {});
    // Air strike ready-meter: a radial fill over a dim disc.
    canvas.add_image("strike_back", {Anchor::TopRight, {-100, -22}, {56, 56}},
                     {{}, glm::vec4(0.05f, 0.05f, 0.05f, 0.6f), ui::FillMethod::None, 1.0f, 28.0f});
    // The extra 4 units of offset centre the 48-unit meter on the 56-unit disc, since (56 - 48) /
    // 2 = 4.
    canvas.add_image("strike_meter", {Anchor::TopRight, {-104, -26}, {48, 48}},
                     {{}, glm::vec4(0.95f, 0.75f, 0.2f, 0.9f), ui::FillMethod::Radial, 0.65f});
    zoom = canvas.add_slider("zoom", {Anchor::Right, {-30, 40}, {200, 36}}, 0.3f, [](float) {});
    // Must come last, because set_scoped uses the ids stored above.
    set_scoped(false);
}

// The flag and the four widgets change together here, so callers should not write `scoped`
// directly.
void Hud::set_scoped(bool on) {
    scoped = on;
    canvas.set_active(scope_overlay, on);
    canvas.set_active(scope_left, on);
    canvas.set_active(scope_right, on);
    canvas.set_active(crosshair, !on);
}

}  // namespace engine::render::demo
