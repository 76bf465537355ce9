// Value noise: random values on an integer lattice, blended with a smoothstep.
#include "platform/render/noise.h"

#include <cmath>

namespace engine::render {

// Hashes lattice points to repeatable values, blends the four around a position, and sums such
// layers into fractal noise. No state is kept, so the result depends on the arguments alone.
float lattice_value(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Keeps 24 bits, which a float holds exactly, so the largest result stays just below 1.
    return static_cast<float>(h & 0xffffffu) / 16777216.0f;
}

static int wrap(int v, int period) {
    if (period <= 0) return v;
    // % keeps the sign of v, so with period 8, v = -1 gives -1 and is moved up to 7.
    const int m = v % period;
    return m < 0 ? m + period : m;
}

float value_noise(float x, float y, uint32_t seed, int period) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // The smoothstep has zero slope at 0 and 1, which hides creases along the lattice lines.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const int x0 = wrap(ix, period), x1 = wrap(ix + 1, period);
    const int y0 = wrap(iy, period), y1 = wrap(iy + 1, period);
    const float a = lattice_value(x0, y0, seed), b = lattice_value(x1, y0, seed);
    const float c = lattice_value(x0, y1, seed), d = lattice_value(x1, y1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fractal_noise(float x, float y, uint32_t seed, int octaves, int period) {
    float sum = 0.0f, amp = 1.0f, norm = 0.0f, freq = 1.0f;
    for (int o = 0; o < octaves; ++o) {
        // Each octave has its own seed, so layers do not repeat one pattern. The period grows with
        // the frequency: period 4 becomes 16 at frequency 4, so all layers still tile over the
        // same distance.
        sum += amp * value_noise(x * freq, y * freq, seed + static_cast<uint32_t>(o) * 101u,
                                 period > 0 ? period * static_cast<int>(freq) : 0);
        norm += amp;
        amp *= 0.5f;
        freq *= 2.0f;
    }
    // Three octaves divide by 1 + 0.5 + 0.25 = 1.75; no octaves gives 0 instead of dividing by
    // zero.
    return norm > 0.0f ? sum / norm : 0.0f;
}

}  // namespace engine::render
