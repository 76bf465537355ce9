#include "platform/core/message_id.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {

struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

struct Table {
    std::unordered_map<std::string, uint32_t, Hash, std::equal_to<>> ids;
    std::deque<std::string> names{""};
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

MessageId::MessageId(std::string_view name) {
    auto& t = table();
    auto it = t.ids.find(name);
    if (it != t.ids.end()) {
        index_ = it->second;
        return;
    }
    index_ = uint32_t(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), index_);
}

const std::string& MessageId::name() const { return table().names[index_]; }

}  // namespace engine

// ---- The catalogue of declared messages (message.h) ----

#include "platform/core/message.h"

namespace engine {
namespace {

std::vector<MessageInfo>& catalogue() {
    static std::vector<MessageInfo> all;
    return all;
}

}  // namespace

void MessageCatalogue::add(MessageInfo info) {
    // The same declaration may be added again; a second declaration of a name
    // with another argument type stays in the list, so the checks can find it.
    for (MessageInfo& m : catalogue())
        if (m.name == info.name && m.argument == info.argument) return;
    catalogue().push_back(std::move(info));
}

const std::vector<MessageInfo>& MessageCatalogue::all() { return catalogue(); }

const MessageInfo* MessageCatalogue::find(std::string_view name) {
    for (const MessageInfo& m : catalogue())
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace engine
