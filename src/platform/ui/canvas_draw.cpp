// Canvas painting with ImGui's draw lists: rectangles, images with fills, text with
// a drop shadow, buttons, sliders and the frame's immediate buttons.
#include "platform/ui/canvas_draw.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::ui::detail {

namespace {

struct Painter {
    ImDrawList& list;
    ImFont* font;
    const std::function<ImTextureID(render::TextureId)>& texture_of;
    ImVec2 ppp;
    float height;
    float scale;
    bool layered_buttons = true;
    FlatFill* flat = nullptr;  // none: every shape samples the atlas's white texel
    bool in_flat = false;

    // Fills go in flat runs, anything that reads a texture (pictures, text, and
    // outlines, which ImGui draws from baked lines in the atlas) outside them.
    void fills() {
        if (flat && !in_flat) flat->begin(list);
        in_flat = flat != nullptr;
    }
    void sampled() {
        if (in_flat) FlatFill::end(list);
        in_flat = false;
    }

    // Flips y and divides by the pixel density: with height 1080 and 2 pixels per point, (200,
    // 1000) becomes (100, 40).
    ImVec2 pt(glm::vec2 p) const { return ImVec2(p.x / ppp.x, (height - p.y) / ppp.y); }
    // ImGui wants top-left then bottom-right.
    std::pair<ImVec2, ImVec2> box(const Rect& r) const { return {pt({r.min.x, r.max.y}), pt({r.max.x, r.min.y})}; }
    static ImU32 col(glm::vec4 c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

    void image(const Rect& r, const ImageStyle& s) {
        if (s.colour.a <= 0.0f) return;
        const float fill = std::clamp(s.fill_amount, 0.0f, 1.0f);
        if (s.fill != FillMethod::None && fill <= 0.0f) return;
        ImTextureID tex = s.texture ? texture_of(s.texture) : nullptr;
        Rect shown = r;
        // Textures are stored bottom row first, so v runs up like our y.
        glm::vec2 uv_min(0.0f, 0.0f), uv_max(1.0f, 1.0f);
        if (s.fill == FillMethod::Horizontal) {
            shown.max.x = r.min.x + r.size().x * fill;
            uv_max.x = fill;
        } else if (s.fill == FillMethod::Vertical) {
            shown.max.y = r.min.y + r.size().y * fill;
            uv_max.y = fill;
        } else if (s.fill == FillMethod::Radial && fill < 1.0f) {
            radial(r, s, tex, fill);
            return;
        } else if (tex && s.clear_centre > 0.0f) {
            ring_and_lines(r, s, tex);
            return;
        } else if (s.radial_fade.z > 0.0f) {
            fade(r, s);
            return;
        }
        const auto [a, b] = box(shown);
        if (tex) {
            sampled();
            list.AddImage(tex, a, b, ImVec2(uv_min.x, uv_max.y), ImVec2(uv_max.x, uv_min.y), col(s.colour));
        } else {
            fills();
            list.AddRectFilled(a, b, col(s.colour), s.corner_radius * scale / ppp.x);
        }
    }

    // A picture with a clear middle: the ring from the circle out to the
    // rectangle (sampled out to its plain rim, flat black beyond), then the
    // strips along the axes inside the circle (the vertical whole, the
    // horizontal in two halves, so the middle is blended once).
    void ring_and_lines(const Rect& r, const ImageStyle& s, ImTextureID tex) {
        const glm::vec2 c = r.centre(), half = r.size() * 0.5f;
        const ImU32 colour = col(s.colour);
        auto uv = [&](glm::vec2 p) { return ImVec2((p.x - r.min.x) / r.size().x, (p.y - r.min.y) / r.size().y); };
        auto edge = [&](float angle) {
            const glm::vec2 d(std::cos(angle), std::sin(angle));
            const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
            const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
            return c + d * std::min(tx, ty);
        };
        // The rays: evenly round the circle, plus one to each corner so that
        // every outer edge runs along one side of the rectangle.
        constexpr int kSteps = 96;
        constexpr float kTurn = 6.2831853f;
        // Drawn every scoped frame: the rays live on the stack.
        std::array<float, kSteps + 5> angles{};
        for (int i = 0; i < kSteps; ++i) angles[static_cast<size_t>(i)] = kTurn * static_cast<float>(i) / kSteps;
        const float corner = std::atan2(half.y, half.x);
        size_t n = kSteps;
        for (float a : {corner, kTurn * 0.5f - corner, kTurn * 0.5f + corner, kTurn - corner}) angles[n++] = a;
        std::sort(angles.begin(), angles.begin() + static_cast<std::ptrdiff_t>(n));
        angles[n] = angles.front() + kTurn;
        auto on_circle = [&](float share, float angle) {
            return c + half * share * glm::vec2(std::cos(angle), std::sin(angle));
        };
        const bool plain = s.plain_rim > s.clear_centre;
        const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
        // One quad per ray pair, between two circles or a circle and the edge;
        // flat quads carry the white texel's coordinates like ImGui's own fills.
        auto band = [&](auto inner, auto outer, bool textured, ImU32 c32) {
            const int quads = static_cast<int>(angles.size()) - 1;  // every slot is filled: kSteps, 4 corners, the wrap
            list.PrimReserve(quads * 6, quads * 4);
            for (int i = 0; i < quads; ++i) {
                const float a0 = angles[static_cast<size_t>(i)], a1 = angles[static_cast<size_t>(i) + 1];
                const glm::vec2 p[4] = {inner(a0), outer(a0), outer(a1), inner(a1)};
                const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
                for (const glm::vec2& q : p) list.PrimWriteVtx(pt(q), textured ? uv(q) : white, c32);
                for (int k : {0, 1, 2, 0, 2, 3}) list.PrimWriteIdx(static_cast<ImDrawIdx>(base + k));
            }
        };
        auto clear_edge = [&](float a) { return on_circle(s.clear_centre, a); };
        auto rim_edge = [&](float a) { return plain ? on_circle(s.plain_rim, a) : edge(a); };
        sampled();
        list.PushTextureID(tex);
        band(clear_edge, rim_edge, true, colour);
        list.PopTextureID();
        if (plain) {
            fills();
            band(rim_edge, edge, false, col({0.0f, 0.0f, 0.0f, s.colour.a}));
            sampled();
        }
        if (s.centre_lines <= 0.0f) return;
        auto strip = [&](glm::vec2 lo, glm::vec2 hi) {
            const glm::vec2 top_left(lo.x, hi.y), bottom_right(hi.x, lo.y);
            list.AddImage(tex, pt(top_left), pt(bottom_right), uv(top_left), uv(bottom_right), colour);
        };
        const glm::vec2 across = half * s.clear_centre, line = half * s.centre_lines;
        strip({c.x - line.x, c.y - across.y}, {c.x + line.x, c.y + across.y});
        strip({c.x - across.x, c.y - line.y}, {c.x - line.x, c.y + line.y});
        strip({c.x + line.x, c.y - line.y}, {c.x + across.x, c.y + line.y});
    }

    // A radial fade as a grid of flat quads, its strength worked out at the
    // corners; the clear cells in the middle are left out.
    void fade(const Rect& r, const ImageStyle& s) {
        const glm::vec2 size = r.size();
        if (size.x <= 0.0f || size.y <= 0.0f) return;
        // Cells about 80 reference pixels wide: the fade's error between corners
        // stays under 2 % of its strength, and each triangle has a cost of its
        // own on a software renderer.
        const int cols = std::clamp(static_cast<int>(size.x / (80.0f * scale)), 8, 32);
        const int rows = std::clamp(static_cast<int>(std::lround(cols * size.y / size.x)), 4, 32);
        const glm::vec3 f = s.radial_fade;
        auto alpha = [&](int i, int j) {
            const glm::vec2 p(static_cast<float>(i) / cols - 0.5f, static_cast<float>(j) / rows - 0.5f);
            const float d = glm::length(p) * 2.0f;
            const float t = std::clamp((d - f.x) / (f.y - f.x), 0.0f, 1.0f);
            return t * t * (3.0f - 2.0f * t) * f.z * s.colour.a;
        };
        std::array<float, 33 * 33> a{};  // (cols + 1) x (rows + 1) at most: no allocation while the flash shows
        for (int j = 0; j <= rows; ++j)
            for (int i = 0; i <= cols; ++i) a[static_cast<size_t>(j * (cols + 1) + i)] = alpha(i, j);
        auto at = [&](int i, int j) { return a[static_cast<size_t>(j * (cols + 1) + i)]; };
        const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
        fills();
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < cols; ++i) {
                const float corner[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
                if (corner[0] <= 0.0f && corner[1] <= 0.0f && corner[2] <= 0.0f && corner[3] <= 0.0f) continue;
                const glm::vec2 q[4] = {r.min + size * glm::vec2(float(i) / cols, float(j) / rows),
                                        r.min + size * glm::vec2(float(i + 1) / cols, float(j) / rows),
                                        r.min + size * glm::vec2(float(i + 1) / cols, float(j + 1) / rows),
                                        r.min + size * glm::vec2(float(i) / cols, float(j + 1) / rows)};
                list.PrimReserve(6, 4);
                const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
                for (int k = 0; k < 4; ++k)
                    list.PrimWriteVtx(pt(q[k]), white, col({s.colour.r, s.colour.g, s.colour.b, corner[k]}));
                for (int k : {0, 1, 2, 0, 2, 3}) list.PrimWriteIdx(static_cast<ImDrawIdx>(base + k));
            }
    }

    // Clockwise from the top, as a fan of triangles clipped to the rectangle.
    void radial(const Rect& r, const ImageStyle& s, ImTextureID tex, float fill) {
        const glm::vec2 c = r.centre(), half = r.size() * 0.5f;
        const int steps = std::max(3, static_cast<int>(std::ceil(fill * 48.0f)));
        const ImU32 colour = col(s.colour);
        auto edge = [&](float angle) {
            // Point on the rectangle's border in the direction (sin a, cos a).
            const glm::vec2 d(std::sin(angle), std::cos(angle));
            const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
            const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
            return c + d * std::min(tx, ty);
        };
        auto uv = [&](glm::vec2 p) { return ImVec2((p.x - r.min.x) / r.size().x, (p.y - r.min.y) / r.size().y); };
        if (tex) {
            sampled();
            list.PushTextureID(tex);
        } else {
            fills();
        }
        const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
        list.PrimReserve(steps * 3, steps * 3);
        for (int i = 0; i < steps; ++i) {
            const float a0 = 6.2831853f * fill * static_cast<float>(i) / steps;
            const float a1 = 6.2831853f * fill * static_cast<float>(i + 1) / steps;
            const glm::vec2 p[3] = {c, edge(a0), edge(a1)};
            for (const glm::vec2& q : p) {
                const ImVec2 t = tex ? uv(q) : white;
                list.PrimWriteVtx(pt(q), tex ? ImVec2(t.x, t.y) : white, colour);
            }
            const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx - 3);
            list.PrimWriteIdx(base);
            list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
            list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
        }
        if (tex) list.PopTextureID();
    }

    void text(const Rect& r, const std::string& s, const TextStyle& style) {
        if (s.empty() || style.colour.a <= 0.0f || !font) return;
        float size = style.size * scale / ppp.y;
        const auto [a, b] = box(r);
        ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, s.c_str());
        // A caption wider than its box (a longer language) is drawn smaller to fit,
        // a little in from the box's sides, rather than spilling over its button.
        const float room = (b.x - a.x) - 2.0f * std::min(size * 0.25f, (b.x - a.x) * 0.05f);
        if (extent.x > room && room > 0.0f) {
            const float k = room / extent.x;
            size *= k;
            extent = ImVec2(extent.x * k, extent.y * k);
        }
        ImVec2 p = a;
        if (style.align == Align::Centre) p.x = (a.x + b.x - extent.x) * 0.5f;
        if (style.align == Align::Right) p.x = b.x - extent.x;
        if (style.valign == VAlign::Middle) p.y = (a.y + b.y - extent.y) * 0.5f;
        if (style.valign == VAlign::Bottom) p.y = b.y - extent.y;
        sampled();
        if (style.shadow) {
            const float o = std::max(1.0f, size * 0.06f);
            list.AddText(font, size, ImVec2(p.x + o, p.y + o), col({0, 0, 0, style.colour.a * 0.6f}), s.c_str());
        }
        list.AddText(font, size, p, col(style.colour), s.c_str());
    }

    // The look every button shares (button_look.h has its numbers): a rounded face
    // on a soft drop shadow, lit on its upper half, a light inner edge and a dark
    // outline; then the icon, the corner mark, the count badge's pill and the caption.
    void button(const Rect& r, const ButtonStyle& style, const std::string& label, ButtonLook look,
                const ImageStyle& current, const Rect* badge) {
        using namespace button_style;
        const ButtonPaint paint = paint_for(look, current.colour, layered_buttons);
        const float u = scale / ppp.y;  // one reference pixel, in points
        auto [tl, br] = box(r);
        const float radius = std::min(current.corner_radius * scale / ppp.x, (br.y - tl.y) * 0.5f);
        fills();
        if (paint.shadow_alpha > 0.0f)
            list.AddRectFilled(ImVec2(tl.x, tl.y + kShadowDrop * u), ImVec2(br.x, br.y + kShadowDrop * u),
                               col({0, 0, 0, paint.shadow_alpha}), radius);
        const float sink = paint.sink * u;
        tl.y += sink;
        br.y += sink;
        Rect sunk = r;
        sunk.min.y -= sink * ppp.y;
        sunk.max.y -= sink * ppp.y;
        if (paint.face.a > 0.0f) {
            if (current.texture) {
                ImageStyle tinted = current;
                tinted.colour = paint.face;
                image(sunk, tinted);
            } else {
                fills();
                list.AddRectFilled(tl, br, col(paint.face), radius);
            }
            fills();
            if (look == ButtonLook::Pressed) {
                // The shade along the top: the whole face shaded, then the face again
                // from a little lower, so the shade follows the rounded corners.
                list.AddRectFilled(tl, br, col(paint.top), radius);
                if (!current.texture)
                    list.AddRectFilled(ImVec2(tl.x, tl.y + kPressedShadeHeight * u), br, col(paint.face), radius);
            } else {
                list.AddRectFilled(tl, ImVec2(br.x, (tl.y + br.y) * 0.5f), col(paint.top), radius,
                                   ImDrawFlags_RoundCornersTop);
            }
            const float edge = std::max(1.0f, u);
            sampled();
            list.AddRect(ImVec2(tl.x + edge, tl.y + edge), ImVec2(br.x - edge, br.y - edge), col(paint.inner_edge),
                         std::max(0.0f, radius - edge), 0, edge);
            list.AddRect(tl, br, col(paint.outline), radius, 0, std::max(1.0f, kOutlineWidth * u));
        }
        const float h = br.y - tl.y, w = br.x - tl.x;
        if (style.icon) {
            // Square, whatever the face's shape: icons are never stretched. A caption
            // or a count badge shares the face: the icon moves up out of their way.
            const bool raised = !label.empty() || badge;
            const float side = std::min(w, h) * (raised ? kIconShareRaised : kIconShare);
            const ImVec2 c((tl.x + br.x) * 0.5f, (tl.y + br.y) * 0.5f - (raised ? kIconRaise * h : 0.0f));
            glm::vec4 ic = style.icon_colour;
            ic.a *= paint.ink;
            sampled();
            list.AddImage(texture_of(style.icon), ImVec2(c.x - side * 0.5f, c.y - side * 0.5f),
                          ImVec2(c.x + side * 0.5f, c.y + side * 0.5f), ImVec2(0, 1), ImVec2(1, 0), col(ic));
        }
        if (style.mark) {
            const float side = std::min(w, h) * kMarkShare, inset = std::max(radius * 0.4f, 3.0f * u);
            const ImVec2 a(br.x - inset - side, tl.y + inset);
            sampled();
            list.AddImage(texture_of(style.mark), a, ImVec2(a.x + side, a.y + side), ImVec2(0, 1), ImVec2(1, 0),
                          col({1, 1, 1, 0.85f * paint.ink}));
        }
        if (badge) {
            // A pill behind the count label, which draws its number over it.
            auto [bt, bb] = box(*badge);
            const float bh = bb.y - bt.y;
            const float grow = std::max(0.0f, bh - (bb.x - bt.x)) * 0.5f;
            bt.x -= grow;
            bb.x += grow;
            fills();
            list.AddRectFilled(bt, bb, col(kBadgeFill), bh * 0.5f);
            sampled();
            list.AddRect(bt, bb, col(kGold), bh * 0.5f, 0, std::max(1.0f, kOutlineWidth * u));
        }
        TextStyle caption = style.text;
        caption.colour.a *= paint.ink;
        text(sunk, label, caption);
    }

    // The pad's focus: a ring just outside the control, drawn over everything so
    // it is never hidden by a neighbour.
    void focus_ring(const Widget& w) {
        using namespace button_style;
        const float u = scale / ppp.y;
        auto [tl, br] = box(w.screen_rect);
        const float gap = kFocusRingGap * u;
        tl = ImVec2(tl.x - gap, tl.y - gap);
        br = ImVec2(br.x + gap, br.y + gap);
        const float radius = w.kind == WidgetKind::Button ? w.image.corner_radius * scale / ppp.x + gap : gap;
        const float width = std::max(2.0f, kFocusRingWidth * u);
        // A dark line around the gold keeps it plain over sky, sand and orange faces alike.
        const float dark = width * 0.5f + std::max(1.0f, u);
        sampled();
        list.AddRect(ImVec2(tl.x - dark, tl.y - dark), ImVec2(br.x + dark, br.y + dark), col(kFocusRingEdge),
                     std::min(radius + dark, (br.y - tl.y) * 0.5f + dark), 0, std::max(1.0f, u) * 2.0f);
        list.AddRect(tl, br, col(kFocusRing), std::min(radius, (br.y - tl.y) * 0.5f), 0, width);
    }

    void slider(const Widget& w) {
        const Rect& r = w.screen_rect;
        const float h = r.size().y;
        Rect track{{r.min.x, r.centre().y - h * 0.15f}, {r.max.x, r.centre().y + h * 0.15f}};
        ImageStyle t = w.image;
        t.corner_radius = 6.0f;
        image(track, t);
        Rect filled = track;
        filled.max.x = track.min.x + track.size().x * w.value;
        image(filled, ImageStyle{{}, glm::vec4(0.95f, 0.75f, 0.2f, 0.95f), FillMethod::None, 1.0f, 6.0f});
        const glm::vec2 knob(track.min.x + track.size().x * w.value, r.centre().y);
        fills();
        list.AddCircleFilled(pt(knob), h * 0.4f / ppp.x, col({1, 1, 1, 0.95f}), 20);
    }
};

}  // namespace

void draw_canvas(ImDrawList& list, ImFont* font, const Canvas& canvas,
                 const std::function<ImTextureID(render::TextureId)>& texture_of, ImVec2 pixels_per_point,
                 float framebuffer_height, FlatFill* flat) {
    Painter p{list, font, texture_of, pixels_per_point, framebuffer_height, canvas.screen().scale,
              canvas.layered_buttons(), flat};
    const auto& widgets = canvas.widgets();
    for (size_t i = 0; i < widgets.size(); ++i) {
        const Widget& w = widgets[i];
        if (!canvas.shown(WidgetId{static_cast<uint32_t>(i + 1)})) continue;
        switch (w.kind) {
            case WidgetKind::Panel:
            case WidgetKind::Image:
            case WidgetKind::ScreenRect: p.image(w.screen_rect, w.image); break;
            case WidgetKind::Label: p.text(w.screen_rect, w.text, w.text_style); break;
            case WidgetKind::Button: {
                const Widget* badge = canvas.shown(w.badge) ? canvas.get(w.badge) : nullptr;
                p.button(w.screen_rect, w.button, w.text, look_of(w), w.image, badge ? &badge->screen_rect : nullptr);
                break;
            }
            case WidgetKind::Slider: p.slider(w); break;
        }
    }
    for (size_t i = 0; i < widgets.size(); ++i)
        if (widgets[i].focused && canvas.shown(WidgetId{static_cast<uint32_t>(i + 1)})) p.focus_ring(widgets[i]);
    for (const Canvas::Immediate& im : canvas.immediates())
        p.button(im.screen_rect, im.style, im.label, select_look(true, im.held, im.hovered), im.style.normal, nullptr);
    p.sampled();  // whatever is drawn into the list after us expects the backend's state
}

}  // namespace engine::ui::detail
