// Private to the anim module: reading one clip object, shared by clip files and by
// controllers that carry their clips inline.
#pragma once

#include <memory>

#include "platform/anim/clip.h"
#include "platform/anim/json_node.h"

namespace engine::anim::detail {

/// Reads a clip object; throws FieldError naming the bad field.
std::shared_ptr<const Clip> read_clip(const JsonNode& node);

}  // namespace engine::anim::detail
