// The result of loading animation data: the value, or an error text that names the
// file and the field ("soldier.json: clips[0].length: must be greater than 0").
#pragma once

#include <memory>
#include <string>

namespace engine::anim {

template <typename T>
struct Loaded {
    std::shared_ptr<const T> value;  ///< null on failure
    std::string error;               ///< empty on success

    bool ok() const { return value != nullptr; }
    explicit operator bool() const { return ok(); }
};

}  // namespace engine::anim
