// What makes a link safe to open: an http or https address of sane length with
// no control characters or spaces. Links can come from outside (a
// cross-promotion server's page), so every opener asks this first.
#pragma once

#include <string>
#include <string_view>

namespace engine::app {

/// The longest link accepted.
inline constexpr size_t kMaxLinkLength = 2048;

/// True for an acceptable link; otherwise false with the reason in `why`.
bool is_safe_link(std::string_view url, std::string* why = nullptr);

}  // namespace engine::app
