/*
 * Turns runtime type information into readable names through the C++ ABI's demangler.
 */
#include "base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace base {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    // A name that cannot be demangled is returned as it came.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

} // namespace

std::string TypeName(const std::type_info& type) {
    return Demangle(type.name());
}
std::string TypeName(std::type_index type) {
    return Demangle(type.name());
}

} // namespace base
