// A process-wide identity for a C++ type, without RTTI names.
#pragma once

namespace engine {

using TypeId = const void*;

template <class T>
TypeId type_id() {
    static const char tag = 0;
    return &tag;
}

}  // namespace engine
