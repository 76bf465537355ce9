// A scene message declared once, with the type of its one argument: the module
// that answers a message declares it (e.g. `inline const Message<float>
// damage_is{"damage_is"};`), and senders and the registration of the answering
// operation use that declaration, never a fresh string, so that a misspelt
// name cannot compile. Every declaration enters the message catalogue, which
// the content checks read to tell a declared message from a stray name.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/message_id.h"

namespace engine {

class GameObject;
class Component;

/// One declared message: its name and its argument's type ("none" for none).
struct MessageInfo {
    std::string name;
    std::string argument;
};

/// Every message declared in this program.
class MessageCatalogue {
public:
    static void add(MessageInfo info);
    static const std::vector<MessageInfo>& all();
    static const MessageInfo* find(std::string_view name);
};

namespace detail {
template <class A>
constexpr const char* message_argument_name() {
    if constexpr (std::is_same_v<A, void>) return "none";
    else if constexpr (std::is_same_v<A, int>) return "int";
    else if constexpr (std::is_same_v<A, float>) return "float";
    else if constexpr (std::is_same_v<A, bool>) return "bool";
    else if constexpr (std::is_same_v<A, std::string>) return "string";
    else if constexpr (std::is_same_v<A, glm::vec3>) return "vec3";
    else if constexpr (std::is_same_v<A, GameObject*>) return "object";
    else if constexpr (std::is_same_v<A, Component*>) return "component";
    else if constexpr (std::is_same_v<A, std::vector<int>>) return "int list";
    else static_assert(sizeof(A) == 0, "a message argument is an int, float, bool, string, vec3, object, component or int list");
}
}  // namespace detail

/// A message with no argument (`Arg` = void) or one argument of type `Arg`.
template <class Arg = void>
class Message {
public:
    using Argument = Arg;
    explicit Message(std::string_view name) : id_(name) {
        MessageCatalogue::add({std::string(name), detail::message_argument_name<Arg>()});
    }
    const MessageId& id() const { return id_; }
    const std::string& name() const { return id_.name(); }

private:
    MessageId id_;
};

}  // namespace engine
