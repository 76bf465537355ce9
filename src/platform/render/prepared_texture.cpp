// Texture preparation: channels, row order, mip chain and mean, all on the CPU.
#include "platform/render/prepared_texture.h"

#include <glm/vec4.hpp>

#include <algorithm>

namespace engine::render {
namespace {

// A picture of one colour, black or white, with only its alpha varying (the
// scope's overlay, the icons).
Coverage coverage_of(const TextureData& image) {
    if (image.rgba.empty()) return Coverage::None;
    const uint8_t first = image.rgba[0];
    if (first != 0 && first != 255) return Coverage::None;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        if (image.rgba[i] != first || image.rgba[i + 1] != first || image.rgba[i + 2] != first) return Coverage::None;
    return first == 0 ? Coverage::Black : Coverage::White;
}

glm::vec4 mean_texel(const TextureData& image) {
    if (image.rgba.empty()) return glm::vec4(1.0f);
    // Whole-number sums, exact: a row's in 32 bits (the compiler vectorises
    // them), the image's in 64.
    uint64_t sum[4] = {0, 0, 0, 0};
    const size_t row = static_cast<size_t>(image.width) * 4;
    for (size_t start = 0; start + row <= image.rgba.size(); start += row) {
        uint32_t r[4] = {0, 0, 0, 0};
        const uint8_t* p = &image.rgba[start];
        for (size_t i = 0; i < row; i += 4) {
            r[0] += p[i];
            r[1] += p[i + 1];
            r[2] += p[i + 2];
            r[3] += p[i + 3];
        }
        for (size_t c = 0; c < 4; ++c) sum[c] += r[c];
    }
    const glm::dvec4 total(static_cast<double>(sum[0]), static_cast<double>(sum[1]), static_cast<double>(sum[2]),
                           static_cast<double>(sum[3]));
    return glm::vec4(total / (255.0 * static_cast<double>(image.rgba.size() / 4)));
}

}  // namespace

PreparedTexture prepare_texture(const TextureData& given, const TextureOptions& options) {
    const TextureData fallback(1, 1, glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
    const TextureData& image = given.empty() ? fallback : given;
    PreparedTexture p;
    p.width = image.width;
    p.height = image.height;
    p.options = options;
    p.coverage = coverage_of(image);
    p.mean = mean_texel(image);
    const auto channels = static_cast<size_t>(p.channels());
    // Rows go up bottom first, so v = 0 is the bottom of the image as OpenGL
    // expects (a facade's windows stand the right way up on a wall whose v runs upward).
    const size_t row = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> level(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * channels);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* src = &image.rgba[static_cast<size_t>(image.height - 1 - y) * row];
        uint8_t* dst = &level[static_cast<size_t>(y) * static_cast<size_t>(image.width) * channels];
        if (channels == 4) std::copy(src, src + row, dst);
        else
            for (int x = 0; x < image.width; ++x) dst[x] = src[x * 4 + 3];
    }
    int levels = 1;
    if (options.mipmaps)
        for (int side = std::max(image.width, image.height); side > 1; side /= 2) ++levels;
    p.levels.reserve(static_cast<size_t>(levels));
    p.levels.push_back(std::move(level));
    int w = image.width, h = image.height;
    for (int l = 1; l < levels; ++l) {
        int half_w = 0, half_h = 0;
        p.levels.push_back(half_mip_level(p.levels.back().data(), w, h, static_cast<int>(channels),
                                          static_cast<size_t>(w) * channels, half_w, half_h));
        w = half_w;
        h = half_h;
    }
    return p;
}

}  // namespace engine::render
