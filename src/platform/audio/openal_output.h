// The OpenAL sound card output.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/output.h"

namespace engine::audio {

/// Opens the OpenAL device `device` (empty: the default one). Returns nullptr and
/// fills `error` when no device or context can be made.
std::unique_ptr<Output> open_openal_output(const std::string& device, std::string* error);

}  // namespace engine::audio
