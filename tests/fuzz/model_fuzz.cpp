// libFuzzer target: any bytes read as a model file give a model or one error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/render/model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    (void)engine::render::parse_model(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", &error);
    return 0;
}
