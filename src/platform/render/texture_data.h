// An RGBA8 image in memory, top row first: what the texture generators make,
// what PNG files load into, and what the renderer uploads.
#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::render {

struct TextureData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  ///< width * height * 4 bytes, row-major, top row first

    TextureData() = default;
    TextureData(int w, int h, glm::vec4 fill = glm::vec4(1.0f));

    bool empty() const { return width <= 0 || height <= 0; }
    /// Colour of a pixel in [0, 1]; (x, y) are clamped into the image.
    glm::vec4 pixel(int x, int y) const;
    /// Sets a pixel from a colour in [0, 1]; outside the image it does nothing.
    void set_pixel(int x, int y, glm::vec4 colour);
};

/// The mip level below `src` (w x h texels of `channels` bytes, `stride` bytes
/// a row): each texel the rounded mean of the 2x2 block above it, an odd side's
/// last texel standing in for its missing neighbour. Sets the new size (each
/// side halved, at least 1).
std::vector<uint8_t> half_mip_level(const uint8_t* src, int w, int h, int channels, size_t stride, int& out_w,
                                    int& out_h);

/// Writes an image as a PNG file. Returns false and sets `error` on failure.
bool write_png(const std::string& path, const TextureData& image, std::string* error);
/// Reads a PNG (or any format stb_image knows) as RGBA8. On failure returns
/// nothing and sets `error` to a line naming the file.
std::optional<TextureData> load_image(const std::string& path, std::string* error);

}  // namespace engine::render
