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
    glm::dvec4 sum(0.0);
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        sum += glm::dvec4(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]);
    return glm::vec4(sum / (255.0 * static_cast<double>(image.rgba.size() / 4)));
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
