// Texture recipes. Patterns come from tileable value noise so repeats do not show
// seams; every recipe is deterministic.
#include "platform/render/texture_gen.h"

#include "platform/render/noise.h"

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace engine::render {

namespace {

// Paints textures in code and hands them out by name. generate_texture finds the name in a static
// table of recipes and runs the match anew on each call. Most recipes give paint a function that
// colours one pixel; icons go through icon, which turns a yes-or-no shape test into smoothed
// alpha. Noise seeds are fixed, so a name yields the same image each time. Recipes that test x and
// y in pixels are tied to the size they pass to paint, so a new size means new pixel numbers.
glm::vec4 rgb(int r, int g, int b) { return glm::vec4(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// Calls f(u, v) in [0, 1) for each pixel and stores its colour.
TextureData paint(int w, int h, const std::function<glm::vec4(float, float, int, int)>& f) {
    // u and v are taken at pixel centres: across 128 pixels they run from 0.5 / 128 to 127.5 /
    // 128. set_pixel clamps the result, so a recipe may overshoot 1 without wrapping a byte.
    TextureData t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.set_pixel(x, y, f((x + 0.5f) / w, (y + 0.5f) / h, x, y));
    return t;
}

// The period is both the scale and the wrap length, so u from 0 to 1 spans exactly one repeat and
// opposite edges meet. A larger period gives smaller blotches.
float tile_noise(float u, float v, int period, uint32_t seed, int octaves = 3) {
    return fractal_noise(u * period, v * period, seed, octaves, period);
}

// Colours of one camouflage, lowest layer first. The base shows where no layer passes its
// threshold, and the period sets how coarse the patches are.
struct CamoPalette {
    glm::vec4 base;
    glm::vec4 layers[3];
    int period;
};

// Each layer has its own seed offset and a period one larger than the layer below, so their
// patches do not line up.
TextureData camo(const CamoPalette& p, uint32_t seed) {
    return paint(128, 128, [&](float u, float v, int, int) {
        glm::vec4 c = p.base;
        // Indexed by layer: the higher the layer, the higher the noise must rise to show it, which
        // leaves more of the colours beneath visible.
        const float thresholds[3] = {0.52f, 0.56f, 0.60f};
        // The top layer that shows wins: looked for from the top down, the
        // layers under it need no noise.
        for (int k = 2; k >= 0; --k)
            if (tile_noise(u, v, p.period + k, seed + static_cast<uint32_t>(k) * 31u) > thresholds[k]) {
                c = p.layers[k];
                break;
            }
        // A little cloth grain.
        const float grain = 0.94f + 0.06f * lattice_value(static_cast<int>(u * 128), static_cast<int>(v * 128), seed);
        // Only the colour is multiplied by the grain; alpha is set to 1 so the cloth stays opaque.
        return glm::vec4(glm::vec3(c) * grain, 1.0f);
    });
}

// Blends two colours by smooth noise, then varies the brightness per pixel for a rough ground
// look.
TextureData noisy(glm::vec4 a, glm::vec4 b, int period, uint32_t seed, float speckle) {
    return paint(128, 128, [&](float u, float v, int x, int y) {
        const float n = tile_noise(u, v, period, seed, 4);
        // As the lattice value goes from 0 to 1, s goes from 1 - speckle to 1 + speckle: a speckle
        // of 0.08 gives 0.92 to 1.08, so the mean brightness holds.
        const float s = 1.0f - speckle + speckle * 2.0f * lattice_value(x, y, seed + 5u);
        return glm::vec4(glm::vec3(glm::mix(a, b, n)) * s, 1.0f);
    });
}

TextureData concrete() {
    return paint(128, 128, [](float u, float v, int x, int y) {
        const float n = tile_noise(u, v, 6, 11u, 4);
        // Taking 0.5 off each noise value centres the variation, so the grey moves both ways
        // around 0.62.
        float c = 0.62f + 0.18f * (n - 0.5f) + 0.05f * (lattice_value(x, y, 12u) - 0.5f);
        // Slab joints.
        if (y % 64 < 2 || x % 128 < 2) c *= 0.78f;
        // Slightly less green and blue turns the neutral grey a little warm.
        return glm::vec4(c, c * 0.98f, c * 0.95f, 1.0f);
    });
}

TextureData brick() {
    return paint(128, 128, [](float u, float v, int x, int y) {
        const int row = y / 16;
        // Odd rows move by half a 32-pixel brick. Row 0 has upright joints starting at x = 0 and
        // 32, row 1 at x = 16 and 48.
        const int shifted = x + (row % 2) * 16;
        const bool mortar = y % 16 < 2 || shifted % 32 < 2;
        if (mortar) return rgb(170, 165, 155);
        // Keyed by brick and row rather than by pixel, so a whole brick takes one tone between the
        // two reds.
        const float n = lattice_value(shifted / 32, row, 21u);
        const float g = 0.9f + 0.1f * lattice_value(x, y, 22u) + 0.1f * tile_noise(u, v, 8, 23u);
        return glm::vec4(glm::vec3(glm::mix(rgb(140, 62, 44), rgb(170, 90, 60), n)) * g, 1.0f);
    });
}

TextureData wood_crate() {
    return paint(128, 128, [](float u, float v, int x, int y) {
        // Planks are 21 rows high, and 126 / 21 = 6 starts a seventh with only the last two rows,
        // which the frame covers.
        const int plank = y / 21;
        // The low scale along u and the high one along v stretch the grain along the plank; the
        // offset per plank keeps it from running on into the next.
        const float grain = value_noise(u * 3.0f, v * 40.0f + plank * 7.0f, 31u);
        glm::vec4 c = glm::mix(rgb(150, 105, 55), rgb(190, 140, 80), grain);
        c *= 0.9f + 0.1f * lattice_value(plank, 0, 32u);
        if (y % 21 == 0) c *= 0.55f;  // gaps between planks
        const bool frame = x < 12 || x >= 116 || y < 12 || y >= 116;
        // The brace follows the diagonal from the top left corner to the bottom right, 13 pixels
        // wide in each row.
        const bool brace = std::abs(x - y) < 7;
        // This replaces the colour instead of tinting it, so the plank tones and the gaps set
        // above do not show through the frame and brace. It must therefore come after them.
        if (frame || brace) c = glm::mix(rgb(120, 80, 40), rgb(145, 100, 52), grain);
        if (frame && ((x == 12 || x == 115) || (y == 12 || y == 115))) c *= 0.6f;
        return glm::vec4(glm::vec3(c), 1.0f);
    });
}

TextureData planks() {
    return paint(128, 128, [](float u, float v, int x, int) {
        // These planks stand upright, eight of 16 pixels each, so the grain scales are the other
        // way round from the crate's.
        const int plank = x / 16;
        const float grain = value_noise(u * 30.0f + plank * 5.0f, v * 3.0f, 41u);
        glm::vec4 c = glm::mix(rgb(120, 88, 56), rgb(156, 118, 74), grain) * (0.85f + 0.15f * lattice_value(plank, 1, 42u));
        if (x % 16 == 0) c *= 0.6f;
        // The factors above also scaled alpha, so it is set back to 1 here.
        return glm::vec4(glm::vec3(c), 1.0f);
    });
}

TextureData metal() {
    return paint(128, 128, [](float u, float v, int x, int y) {
        const float n = tile_noise(u, v, 4, 51u, 3);
        // y / 4 holds one value for four rows, which draws the speckle out into short upright
        // streaks.
        float c = 0.55f + 0.1f * n + 0.04f * lattice_value(x, y / 4, 52u);
        const bool seam = x % 64 < 2 || y % 64 < 2;
        // Rivets are single pixels in two columns per 64-pixel panel, six in from either side.
        // Four columns of eight make 32 in the image.
        const bool rivet = (x % 64 == 6 || x % 64 == 58) && (y % 16 == 8);
        if (seam) c *= 0.7f;
        if (rivet) c *= 1.3f;
        return glm::vec4(c, c, c * 1.02f, 1.0f);
    });
}

TextureData sandbag() {
    return paint(128, 128, [](float u, float v, int x, int y) {
        // Rows of stitched bags with rounded shading toward their edges.
        const int row = y / 32;
        const float ly = (y % 32) / 32.0f;
        // A bag is 64 by 32 pixels, and odd rows shift by half a bag; fmod brings the shifted
        // position back into [0, 1).
        const float lx = std::fmod(x / 64.0f + (row % 2) * 0.5f, 1.0f);
        // The product is 0 at a bag's edge and about 1 at its centre. Both positions stay below 1,
        // so neither sine goes negative and the square root below is valid.
        const float round = std::sin(ly * 3.14159f) * std::sin(lx * 3.14159f);
        const float weave = 0.93f + 0.07f * lattice_value(x / 2, y / 2, 61u) + 0.08f * tile_noise(u, v, 5, 62u);
        // The rounding takes brightness from 0.6 at the edges to 1.05 in the middle; the root
        // widens the bright part.
        const glm::vec3 c = glm::vec3(rgb(168, 150, 108)) * (0.6f + 0.45f * std::sqrt(round)) * weave;
        return glm::vec4(c, 1.0f);
    });
}

TextureData facade() {
    // One storey of a concrete building with two windows; repeats vertically and sideways.
    return paint(128, 128, [](float u, float v, int x, int y) {
        const float n = tile_noise(u, v, 6, 71u, 3);
        glm::vec4 c = glm::mix(rgb(178, 170, 152), rgb(200, 192, 172), n);
        c *= 0.96f + 0.04f * lattice_value(x, y, 72u);
        // Working modulo 64 draws the same window twice across the 128 pixels.
        const int wx = x % 64;
        const bool window = wx >= 16 && wx < 48 && y >= 28 && y < 92;
        // The sill starts on the row right under the window and sticks out three pixels on either
        // side.
        const bool sill = wx >= 13 && wx < 51 && y >= 92 && y < 97;
        if (window) {
            const bool bar = (wx == 31 || wx == 32) || (y == 58 || y == 59);
            // The glass is lightest at the top: the mix is 64 / 64 at y = 28 and falls to 1 / 64
            // at y = 91. Bars two pixels wide split it into four panes.
            c = bar ? rgb(90, 85, 78) : glm::mix(rgb(35, 45, 58), rgb(70, 90, 110), (92 - y) / 64.0f);
        } else if (sill) {
            c = rgb(150, 144, 130);
        }
        // Applied after the window and sill so that it darkens whatever colour the bottom four
        // rows hold.
        if (y >= 124) c *= 0.8f;  // floor line
        return glm::vec4(glm::vec3(c), 1.0f);
    });
}

TextureData roof() {
    return paint(128, 128, [](float u, float v, int x, int y) {
        const float n = tile_noise(u, v, 8, 81u);
        glm::vec4 c = glm::mix(rgb(96, 90, 84), rgb(120, 112, 100), n);
        // One-pixel lines divide the roof into sheets 32 pixels wide and 16 high.
        if (y % 16 < 1 || x % 32 < 1) c *= 0.8f;
        return glm::vec4(glm::vec3(c) * (0.95f + 0.05f * lattice_value(x, y, 82u)), 1.0f);
    });
}

TextureData barrel() {
    // Wrapped around a cylinder: red paint, two dark hoops, a hazard band.
    return paint(128, 128, [](float u, float v, int x, int y) {
        glm::vec4 c = glm::mix(rgb(170, 36, 26), rgb(200, 50, 34), tile_noise(u, v, 4, 91u));
        const int hy = y % 128;
        if ((hy >= 30 && hy < 36) || (hy >= 92 && hy < 98)) c = rgb(90, 22, 18);
        // Adding the row to x slants the stripes. The pair of colours repeats every 16 pixels,
        // which divides 128, so the band closes without a break around the cylinder.
        if (hy >= 52 && hy < 76) c = ((x + hy) / 8) % 2 ? rgb(230, 190, 40) : rgb(30, 30, 30);
        return glm::vec4(glm::vec3(c) * (0.95f + 0.05f * lattice_value(x, y, 92u)), 1.0f);
    });
}

// Open water: deep blue-green with bright wave crests in bands, so a harbour's
// water reads as water and not as a blue floor.
TextureData water() {
    return paint(128, 128, [](float u, float v, int x, int y) {
        const float n = tile_noise(u, v, 4, 301u, 3);
        // Eight whole waves fit in the tile, so the bands meet at top and bottom; a fractional
        // count would show a seam. The noise bends them by shifting the phase.
        const float wave = std::sin((v * 8.0f + n * 2.5f) * 6.2831853f);
        // Only the tops of the waves count: a crest begins at 0.72 and reaches (1 - 0.72) * 3.5 =
        // 0.98 at the peak.
        const float crest = std::clamp((wave - 0.72f) * 3.5f, 0.0f, 1.0f);
        const glm::vec3 deep = glm::vec3(rgb(24, 64, 88)), light = glm::vec3(rgb(52, 112, 130));
        glm::vec3 c = glm::mix(deep, light, n) + glm::vec3(0.16f, 0.2f, 0.2f) * crest;
        c *= 0.96f + 0.08f * lattice_value(x, y, 302u);
        return glm::vec4(c, 1.0f);
    });
}

TextureData sky(glm::vec4 top, glm::vec4 horizon, glm::vec4 bottom) {
    // A vertical gradient sampled by elevation: v = 0 straight up, 0.5 the horizon, 1 straight down.
    return paint(4, 256, [&](float, float v, int, int) {
        if (v < 0.5f) {
            // The power holds the top colour longer and gathers the change near the horizon:
            // halfway there, at v = 0.25, t is only about 0.22.
            const float t = std::pow(v / 0.5f, 2.2f);
            return glm::mix(top, horizon, t);
        }
        // Below the horizon the blend is short and is complete at v = 0.58. Both branches give the
        // horizon colour at 0.5, so no line shows.
        const float t = std::min((v - 0.5f) / 0.08f, 1.0f);
        return glm::mix(horizon, bottom, t);
    });
}

// Interface icons: white shapes on clear, tinted by the widget's colour. `inside`
// answers for a point in [0, 1]^2 (y down); four samples per pixel smooth the edges.
TextureData icon(const std::function<bool(float, float)>& inside) {
    return paint(64, 64, [&](float u, float v, int, int) {
        int hits = 0;
        // The two bits of k choose the four sample points, a quarter pixel from the centre each
        // way. The 64 must match the size given to paint. With three samples inside, alpha is
        // 0.75.
        for (int k = 0; k < 4; ++k) hits += inside(u + ((k & 1) ? 0.25f : -0.25f) / 64.0f, v + ((k & 2) ? 0.25f : -0.25f) / 64.0f);
        return glm::vec4(1.0f, 1.0f, 1.0f, hits / 4.0f);
    });
}

// Edges count as inside, so boxes that share an edge join without a gap. The corners must be given
// smallest first, or nothing is inside.
bool in_box(float u, float v, float x0, float y0, float x1, float y1) { return u >= x0 && u <= x1 && v >= y0 && v <= y1; }
// Comparing squares avoids a root. The circle is round only if both axes have the same scale,
// which is why the 2:1 banners pass u * 2.
bool in_circle(float u, float v, float cx, float cy, float r) { return (u - cx) * (u - cx) + (v - cy) * (v - cy) <= r * r; }

TextureData icon_rifle() {
    return icon([](float u, float v) {
        return in_box(u, v, 0.08f, 0.42f, 0.92f, 0.5f) ||    // barrel and body
               in_box(u, v, 0.06f, 0.46f, 0.3f, 0.62f) ||    // stock
               in_box(u, v, 0.42f, 0.5f, 0.5f, 0.68f) ||     // grip
               in_box(u, v, 0.56f, 0.5f, 0.64f, 0.64f) ||    // magazine
               in_box(u, v, 0.45f, 0.34f, 0.7f, 0.4f);       // scope
    });
}

TextureData icon_rocket() {
    return icon([](float u, float v) {
        const bool body = in_box(u, v, 0.22f, 0.44f, 0.7f, 0.56f);
        // The nose narrows to a point at u = 0.92; at its base the half height is 0.22 * 0.45,
        // about 0.1, wider than the body's 0.06.
        const bool head = u > 0.7f && u < 0.92f && std::abs(v - 0.5f) < (0.92f - u) * 0.45f;
        // The fins leave the body at its own half height of 0.06 and flare to about 0.22 at the
        // tail.
        const bool fins = u > 0.12f && u < 0.3f && std::abs(v - 0.5f) < 0.06f + (0.3f - u) * 0.9f;
        return body || head || fins;
    });
}

TextureData icon_skull() {
    return icon([](float u, float v) {
        const bool dome = in_circle(u, v, 0.5f, 0.42f, 0.3f) || in_box(u, v, 0.32f, 0.5f, 0.68f, 0.78f);
        const bool eyes = in_circle(u, v, 0.39f, 0.45f, 0.08f) || in_circle(u, v, 0.61f, 0.45f, 0.08f);
        // These are the gaps, cut out of the jaw below: one every 0.1 of u, each 0.025 wide.
        const bool teeth = in_box(u, v, 0.32f, 0.66f, 0.68f, 0.78f) && std::fmod(u * 20.0f, 2.0f) < 0.5f;
        return dome && !eyes && !teeth;
    });
}

TextureData icon_health() {
    return icon([](float u, float v) {
        return in_box(u, v, 0.38f, 0.14f, 0.62f, 0.86f) || in_box(u, v, 0.14f, 0.38f, 0.86f, 0.62f);
    });
}

// An aeroplane seen from below, nose up, with two bombs falling from its wings.
TextureData icon_air_strike() {
    return icon([](float u, float v) {
        const bool fuselage = in_box(u, v, 0.46f, 0.06f, 0.54f, 0.62f);
        // The half span shrinks from 0.44 at the front edge to about 0.33 at the back, so the
        // wings taper.
        const bool wings = v > 0.26f && v < 0.4f && std::abs(u - 0.5f) < 0.44f - (v - 0.26f) * 0.8f;
        const bool tail = in_box(u, v, 0.36f, 0.54f, 0.64f, 0.61f);
        auto bomb = [&](float cx) {
            // Dividing by the radii turns the ellipse, 0.06 by 0.1, into a unit circle test. The
            // bar added below overlaps its top as a fin.
            const float dx = (u - cx) / 0.06f, dy = (v - 0.78f) / 0.1f;
            return dx * dx + dy * dy <= 1.0f || (in_box(u, v, cx - 0.07f, 0.66f, cx + 0.07f, 0.69f));
        };
        return fuselage || wings || tail || bomb(0.24f) || bomb(0.76f);
    });
}

TextureData icon_pause() {
    return icon([](float u, float v) { return in_box(u, v, 0.28f, 0.2f, 0.42f, 0.8f) || in_box(u, v, 0.58f, 0.2f, 0.72f, 0.8f); });
}

// A first-aid case: a rounded box with a handle and the cross cut out of it.
TextureData icon_medkit() {
    return icon([](float u, float v) {
        // The smaller box hollows out the handle; its lower edge lies on the top of the case,
        // which closes the opening.
        const bool handle = in_box(u, v, 0.36f, 0.12f, 0.64f, 0.28f) && !in_box(u, v, 0.43f, 0.18f, 0.57f, 0.28f);
        // Each circle sits 0.08 in from the two nearest sides, the same as its radius, so it fills
        // the notch the two crossed boxes leave.
        const bool corners = in_circle(u, v, 0.2f, 0.36f, 0.08f) || in_circle(u, v, 0.8f, 0.36f, 0.08f) ||
                             in_circle(u, v, 0.2f, 0.8f, 0.08f) || in_circle(u, v, 0.8f, 0.8f, 0.08f);
        const bool box = in_box(u, v, 0.12f, 0.36f, 0.88f, 0.8f) || in_box(u, v, 0.2f, 0.28f, 0.8f, 0.88f) || corners;
        const bool cross = in_box(u, v, 0.44f, 0.42f, 0.56f, 0.74f) || in_box(u, v, 0.34f, 0.52f, 0.66f, 0.64f);
        // The cross is cut from the case alone, leaving the handle untouched.
        return handle || (box && !cross);
    });
}

// Two arrows chasing each other: swap one thing for the other.
TextureData icon_switch() {
    return icon([](float u, float v) {
        // A shaft ending at 0.66 and a head tapering to a point at 0.88; the lower arrow is the
        // same shape turned half a circle about the centre.
        const bool top = in_box(u, v, 0.14f, 0.3f, 0.66f, 0.4f) ||
                         (u >= 0.66f && u <= 0.88f && std::abs(v - 0.35f) < (0.88f - u) * 0.9f);
        const bool bottom = in_box(u, v, 0.34f, 0.6f, 0.86f, 0.7f) ||
                            (u >= 0.12f && u <= 0.34f && std::abs(v - 0.65f) < (u - 0.12f) * 0.9f);
        return top || bottom;
    });
}

// House banner pictures of the maker's other games: a small scene each, painted
// in full colour (the widget's colour should be white).
TextureData promo_convoy() {
    return paint(128, 64, [](float u, float v, int, int) {
        glm::vec4 c = v < 0.62f ? glm::mix(rgb(250, 200, 120), rgb(240, 140, 70), v / 0.62f)
                                : glm::mix(rgb(214, 170, 110), rgb(170, 120, 70), (v - 0.62f) / 0.38f);
        // u is doubled because the banner is twice as wide as high, so a centre of 1.5 lies at u =
        // 0.75.
        if (in_circle(u * 2.0f, v, 1.5f, 0.3f, 0.14f)) c = rgb(255, 236, 160);  // the sun
        const bool truck = in_box(u, v, 0.12f, 0.5f, 0.4f, 0.7f) || in_box(u, v, 0.4f, 0.58f, 0.5f, 0.7f) ||
                           in_box(u, v, 0.56f, 0.54f, 0.8f, 0.7f) || in_box(u, v, 0.8f, 0.6f, 0.88f, 0.7f);
        const bool wheels = in_circle(u * 2.0f, v, 0.4f, 0.72f, 0.06f) || in_circle(u * 2.0f, v, 0.86f, 0.72f, 0.06f) ||
                            in_circle(u * 2.0f, v, 1.26f, 0.72f, 0.06f) || in_circle(u * 2.0f, v, 1.66f, 0.72f, 0.06f);
        // The silhouette is painted last so that it covers the sky, sun and ground behind it.
        if (truck || wheels) c = rgb(60, 44, 32);
        return c;
    });
}

TextureData promo_patrol() {
    return paint(128, 64, [](float u, float v, int, int) {
        glm::vec4 c = glm::mix(rgb(40, 110, 200), rgb(160, 210, 240), v);
        const float x = u * 2.0f;
        if (in_circle(x, v, 0.4f, 0.78f, 0.16f) || in_circle(x, v, 0.62f, 0.74f, 0.2f) ||
            in_circle(x, v, 1.5f, 0.86f, 0.18f))
            c = rgb(245, 248, 252);  // clouds
        // The cabin is a circle in doubled u, centred at u = 0.5, while the boom is a box in plain
        // u.
        const bool body = in_circle(x, v, 1.0f, 0.42f, 0.13f) || in_box(u, v, 0.5f, 0.38f, 0.8f, 0.44f);
        const bool rotor = in_box(u, v, 0.3f, 0.22f, 0.7f, 0.25f) || in_box(u, v, 0.49f, 0.22f, 0.51f, 0.32f);
        const bool tail = in_box(u, v, 0.78f, 0.3f, 0.81f, 0.46f);
        const bool skids = in_box(u, v, 0.4f, 0.6f, 0.6f, 0.63f);
        if (body || rotor || tail || skids) c = rgb(40, 52, 40);
        return c;
    });
}

TextureData promo_harbour() {
    return paint(128, 64, [](float u, float v, int, int) {
        glm::vec4 c = v < 0.6f ? glm::mix(rgb(60, 40, 90), rgb(240, 130, 90), v / 0.6f)
                               : glm::mix(rgb(40, 80, 120), rgb(20, 40, 70), (v - 0.6f) / 0.4f);
        // The sum of u and v slants the glints, and the 0.08 limit lights about a twelfth of each
        // repeat. They come before the ship so it hides them.
        if (v > 0.6f && std::fmod(u * 13.0f + v * 29.0f, 1.0f) < 0.08f) c = rgb(240, 160, 110);  // glints
        // Both ends slope inward going down: the hull spans 0.2 to 0.86 at the deck and about 0.31
        // to 0.75 at its foot, below the waterline at 0.6.
        const bool hull = v >= 0.5f && v <= 0.64f && u >= 0.2f + (v - 0.5f) * 0.8f && u <= 0.86f - (v - 0.5f) * 0.8f;
        const bool deck = in_box(u, v, 0.4f, 0.36f, 0.62f, 0.5f) || in_box(u, v, 0.46f, 0.26f, 0.52f, 0.36f);
        const bool gun = in_box(u, v, 0.66f, 0.45f, 0.8f, 0.48f);
        if (hull || deck || gun) c = rgb(30, 30, 40);
        return c;
    });
}

TextureData icon_circle() {
    // The radius stops short of 0.5 so the smoothed rim fits inside the image.
    return icon([](float u, float v) { return in_circle(u, v, 0.5f, 0.5f, 0.48f); });
}

// Four arms around an open centre, so the target stays visible through it.
TextureData icon_crosshair() {
    return icon([](float u, float v) {
        // Distances from the centre fold the four arms into two tests, one for the upright pair
        // and one for the level pair.
        const float du = std::abs(u - 0.5f), dv = std::abs(v - 0.5f);
        return (du < 0.045f && dv > 0.14f && dv < 0.48f) || (dv < 0.045f && du > 0.14f && du < 0.48f);
    });
}

// Four short diagonal strokes around an open centre: a hit, told apart from
// the cross-hair's upright arms at a glance.
TextureData icon_hit_marker() {
    return icon([](float u, float v) {
        // Folding into one quarter lets a single stroke test draw all four. Along the diagonal it
        // runs from 0.15 to 0.45 on each axis.
        const float x = std::abs(u - 0.5f), y = std::abs(v - 0.5f);
        return std::abs(x - y) < 0.06f && x + y > 0.3f && x + y < 0.9f;
    });
}

using Recipe = std::function<TextureData()>;

// The table is built on the first call and lives until the program ends, so references to it stay
// valid. Its keys are views of string literals; a name assembled at run time would dangle.
const std::map<std::string_view, Recipe>& recipes() {
    static const std::map<std::string_view, Recipe> table = {
        {"white", [] { return TextureData(4, 4, glm::vec4(1.0f)); }},
        {"camo_woodland", [] { return camo({rgb(96, 110, 62), {rgb(60, 74, 40), rgb(112, 88, 58), rgb(30, 32, 26)}, 4}, 101u); }},
        {"camo_desert", [] { return camo({rgb(196, 170, 124), {rgb(160, 128, 88), rgb(214, 196, 152), rgb(120, 96, 70)}, 3}, 111u); }},
        {"camo_urban", [] { return camo({rgb(150, 152, 150), {rgb(100, 104, 106), rgb(200, 200, 196), rgb(50, 52, 56)}, 5}, 121u); }},
        {"camo_winter", [] { return camo({rgb(226, 230, 232), {rgb(170, 178, 184), rgb(120, 126, 130), rgb(240, 242, 244)}, 4}, 131u); }},
        {"camo_jungle", [] { return camo({rgb(70, 110, 50), {rgb(40, 80, 36), rgb(120, 140, 60), rgb(60, 48, 30)}, 6}, 141u); }},
        {"camo_olive", [] { return camo({rgb(92, 98, 60), {rgb(78, 84, 50), rgb(104, 108, 70), rgb(70, 72, 46)}, 3}, 151u); }},
        {"ground_grass", [] { return noisy(rgb(150, 170, 110), rgb(210, 215, 160), 8, 201u, 0.08f); }},
        {"ground_dirt", [] { return noisy(rgb(150, 120, 90), rgb(200, 170, 130), 8, 211u, 0.1f); }},
        {"ground_sand", [] { return noisy(rgb(210, 190, 150), rgb(240, 225, 190), 6, 221u, 0.06f); }},
        {"ground_snow", [] { return noisy(rgb(225, 232, 240), rgb(250, 252, 255), 6, 231u, 0.03f); }},
        {"water", water},
        {"concrete", concrete},
        {"brick", brick},
        {"wood_crate", wood_crate},
        {"wood_planks", planks},
        {"metal", metal},
        {"sandbag", sandbag},
        {"facade", facade},
        {"roof", roof},
        {"barrel", barrel},
        {"sky_day", [] { return sky(rgb(62, 120, 200), rgb(190, 212, 230), rgb(120, 130, 120)); }},
        {"sky_dusk", [] { return sky(rgb(40, 50, 100), rgb(240, 150, 90), rgb(90, 70, 60)); }},
        {"sky_overcast", [] { return sky(rgb(130, 138, 148), rgb(190, 194, 198), rgb(110, 112, 110)); }},
        {"scope_overlay", [] { return make_scope_overlay(1024); }},
        {"damage_flash", [] { return make_damage_flash(256); }},
        {"icon_rifle", icon_rifle},
        {"icon_rocket", icon_rocket},
        {"icon_skull", icon_skull},
        {"icon_health", icon_health},
        {"icon_air_strike", icon_air_strike},
        {"icon_pause", icon_pause},
        {"icon_medkit", icon_medkit},
        {"icon_switch", icon_switch},
        {"icon_circle", icon_circle},
        {"promo_convoy", promo_convoy},
        {"promo_patrol", promo_patrol},
        {"promo_harbour", promo_harbour},
        {"icon_crosshair", icon_crosshair},
        {"icon_hit_marker", icon_hit_marker},
    };
    return table;
}

}  // namespace

const std::vector<std::string_view>& generated_texture_names() {
    // Built once from the table, so a new recipe appears here by itself. The map's order makes the
    // list alphabetical.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> v;
        for (const auto& [name, recipe] : recipes()) v.push_back(name);
        return v;
    }();
    return names;
}

const std::vector<std::string_view>& camouflage_variants() {
    // This list is kept by hand: a new pattern must be added here as well as to the recipes,
    // spelled the same.
    static const std::vector<std::string_view> v = {"camo_woodland", "camo_desert", "camo_urban", "camo_winter",
                                                    "camo_jungle"};
    return v;
}

std::optional<TextureData> generate_texture(std::string_view name, std::string* error) {
    const auto& table = recipes();
    const auto it = table.find(name);
    if (it == table.end()) {
        if (error) *error = "unknown generated texture \"" + std::string(name) + "\"";
        return std::nullopt;
    }
    // The recipe runs on each call, so a caller that needs the image again should keep it.
    return it->second();
}

TextureData make_scope_overlay(int size) {
    // Bounds the work and memory, at most 64 MiB at 4096, and keeps the division below away from
    // zero.
    size = std::clamp(size, 16, 4096);
    const float px = 1.0f / size;
    // A million texels, made when a level first shows: written straight into
    // the alpha bytes (black elsewhere) rather than through paint().
    TextureData t(size, size, glm::vec4(0.0f));
    for (int y = 0; y < size; ++y) {
        const float v = (y + 0.5f) / size;
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / size;
            const glm::vec2 p(u - 0.5f, v - 0.5f);
            const float r = glm::length(p) * 2.0f;  // 1 at the lens edge
            // Black outside the lens with an antialiased edge and a dark vignette rim.
            const float outside = glm::smoothstep(0.97f - px * 2.0f, 0.97f + px * 2.0f, r);
            // The rim darkens to at most 0.55 by r = 0.97, where the black outside takes over; the
            // larger of the two is used so they never add up.
            const float rim = glm::smoothstep(0.80f, 0.97f, r) * 0.55f;
            float alpha = std::max(outside, rim);
            // Cross-hair: thick posts at the outer part, thin lines to the centre.
            const float ax = std::abs(p.x), ay = std::abs(p.y);
            // Half widths in texels, so the lines keep their pixel width at any size. At 1024,
            // thin covers 2 texels and thick covers 10.
            const float thin = 1.2f * px, thick = 5.0f * px;
            const bool line = (ax < thin && ay < 0.47f) || (ay < thin && ax < 0.47f);
            const bool post = (ax < thick && ay > 0.2f && ay < 0.47f) || (ay < thick && ax > 0.2f && ax < 0.47f);
            // Range marks along the lower vertical line.
            bool mark = false;
            // Marks sit at 0.035, 0.07, 0.105 and 0.14 below the centre, short of the post that
            // begins at 0.2. Every second one is 1.8 times as wide.
            for (int k = 1; k <= 4; ++k) {
                const float my = 0.035f * k;
                mark = mark || (std::abs(p.y - my) < thin && ax < 0.012f * (k % 2 ? 1.0f : 1.8f));
            }
            if (line || post || mark) alpha = 1.0f;
            // Offset 3 is the alpha byte; the other three keep the zero from the clear fill.
            t.rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4 + 3] =
                static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    return t;
}

// White, clear in the middle and thickening toward the edges: the overlay's
// colour tints it, so a hit reddens the rim of the view and keeps the aim clear.
TextureData make_damage_flash(int size) {
    size = std::clamp(size, 16, 4096);
    return paint(size, size, [](float u, float v, int, int) {
        const glm::vec2 p(u - 0.5f, v - 0.5f);
        const float r = glm::length(p) * 2.0f;  // 1 at the middle of an edge
        // Clear up to r = 0.35, about 0.77 at the middle of an edge, and the full 0.85 in the
        // corners, where r reaches 1.41.
        const float alpha = glm::smoothstep(0.35f, 1.15f, r) * 0.85f;
        return glm::vec4(1.0f, 1.0f, 1.0f, alpha);
    });
}

}  // namespace engine::render
