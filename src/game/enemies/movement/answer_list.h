// The allocators answer a soldier with two values (a point and its index);
// messages and the console carry one, so their form is the list [point, index].
#pragma once

#include "platform/core/value.h"

namespace game::answer_list {

/// Calls `answer(point, index)` when `v` is a list of a point object and an index.
template <class F>
void apply(const engine::Value& v, F&& answer) {
    if (v.kind() != engine::Value::Kind::List || v.as_list().size() < 2) return;
    answer(v.as_list()[0].as_object(), v.as_list()[1].as_int());
}

}  // namespace game::answer_list
