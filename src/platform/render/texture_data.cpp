// Image helpers and the PNG bridge (stb_image / stb_image_write).
#include "platform/render/texture_data.h"

#include <glm/common.hpp>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace engine::render {

// Keeps RGBA8 images as packed rows of four bytes a pixel and moves them to and from image files.
// Reading a pixel clamps its position to the border, while writing outside the image does nothing.
// half_mip_level stands apart from the struct and works on raw rows with their own channel count
// and stride. File errors come back as a false or empty result, with a message if the caller
// passed a string for it.
TextureData::TextureData(int w, int h, glm::vec4 fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    rgba.resize(static_cast<size_t>(width) * height * 4);
    if (rgba.empty()) return;
    // One texel set as set_pixel would, then copied over the rest.
    set_pixel(0, 0, fill);
    for (size_t i = 4; i < rgba.size(); i += 4) std::memcpy(&rgba[i], rgba.data(), 4);
}

glm::vec4 TextureData::pixel(int x, int y) const {
    if (empty()) return glm::vec4(0.0f);
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // Widening y first keeps the product out of int range limits on large images.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void TextureData::set_pixel(int x, int y, glm::vec4 colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    // The cast below truncates, so the added 0.5 rounds to nearest: 0.5 becomes 128, and 1.0
    // becomes 255.5 and is stored as 255.
    const glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(c[i]);
}

bool write_png(const std::string& path, const TextureData& image, std::string* error) {
    // The fields are public and can disagree with the buffer; the writer reads width * height * 4
    // bytes, so the sizes must match exactly.
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        if (error) *error = "cannot write " + path + ": empty image";
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::optional<TextureData> load_image(const std::string& path, std::string* error) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb expand every file to RGBA; n receives the file's own channel count and
    // is not used.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        if (error) *error = "cannot load image " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown error");
        return std::nullopt;
    }
    TextureData t;
    t.width = w;
    t.height = h;
    t.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return t;
}

std::vector<uint8_t> half_mip_level(const uint8_t* src, int w, int h, int channels, size_t stride, int& out_w,
                                    int& out_h) {
    // A side of 1 stays 1, and the clamped indices below then read the same row or column twice.
    out_w = std::max(w / 2, 1);
    out_h = std::max(h / 2, 1);
    const auto ch = static_cast<size_t>(channels);
    std::vector<uint8_t> dst(static_cast<size_t>(out_w) * static_cast<size_t>(out_h) * ch);
    for (int y = 0; y < out_h; ++y) {
        const uint8_t* r0 = src + static_cast<size_t>(std::min(2 * y, h - 1)) * stride;
        const uint8_t* r1 = src + static_cast<size_t>(std::min(2 * y + 1, h - 1)) * stride;
        for (int x = 0; x < out_w; ++x) {
            const size_t a = static_cast<size_t>(std::min(2 * x, w - 1)) * ch;
            const size_t b = static_cast<size_t>(std::min(2 * x + 1, w - 1)) * ch;
            uint8_t* out = &dst[(static_cast<size_t>(y) * static_cast<size_t>(out_w) + static_cast<size_t>(x)) * ch];
            // The bytes are summed as int, at most 1020, and the 2 rounds the mean: 10, 10, 11 and
            // 11 give 44 / 4 = 11, not 10.
            for (size_t c = 0; c < ch; ++c)
                out[c] = static_cast<uint8_t>((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2) / 4);
        }
    }
    return dst;
}

}  // namespace engine::render
