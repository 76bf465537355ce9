// Message and operation names interned to small integers, so that sending a
// message by name costs a table look-up rather than string comparisons.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class MessageId {
public:
    MessageId() = default;
    /// Interns the name (once per distinct name, process-wide).
    explicit MessageId(std::string_view name);
    uint32_t index() const { return index_; }
    const std::string& name() const;
    bool valid() const { return index_ != 0; }
    bool operator==(const MessageId&) const = default;

private:
    uint32_t index_ = 0;
};

}  // namespace engine

template <>
struct std::hash<engine::MessageId> {
    size_t operator()(const engine::MessageId& m) const noexcept { return m.index(); }
};
