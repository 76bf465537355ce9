// A picture made ready for the GPU off the GL thread: every mip level in GL's
// row order and the channels it is stored in, so that uploading it is only the
// copy into the driver. Textures made on a worker while a level loads come as these.
#pragma once

#include "platform/render/texture_data.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine::render {

struct TextureOptions {
    bool mipmaps = true;
    bool repeat = true;    ///< wrap (tiling) or clamp to the edge (overlays, skies)
    bool nearest = false;  ///< blocky sampling instead of smooth
};

/// What colour a one-channel picture stands for: its texels are alpha only.
enum class Coverage { None, Black, White };

struct PreparedTexture {
    int width = 0, height = 0;
    /// None: RGBA8. Black or White: one channel (the alpha), a quarter of the
    /// memory, the colour put back by the texture's swizzle.
    Coverage coverage = Coverage::None;
    TextureOptions options;
    /// Level 0 first, each bottom row first (as OpenGL expects), `channels()` bytes a texel.
    std::vector<std::vector<uint8_t>> levels;
    glm::vec4 mean{1.0f};  ///< the average texel, standing in for a detail texture

    int channels() const { return coverage == Coverage::None ? 4 : 1; }
};

/// Prepares `image` (top row first): an empty image becomes one magenta texel,
/// so the fault shows. Mip levels (when asked) are each the 2x2 mean of the one above.
PreparedTexture prepare_texture(const TextureData& image, const TextureOptions& options = {});

}  // namespace engine::render
