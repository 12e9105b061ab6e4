#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace base {

/// The readable name of a type, as the code spells it, for messages.
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

template <typename T> std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace base
