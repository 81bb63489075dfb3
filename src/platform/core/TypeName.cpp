/*
 * Turns a type's mangled name into readable text and trims its leading qualifiers.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Platform {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
    // __cxa_demangle allocates with malloc; free also accepts the null left by a failure.
    std::free(demangled);
    return name;
}

std::string WithoutNamespaces(const std::string& name) {
    // Only qualifiers before any template arguments are dropped.
    const std::string head = name.substr(0, name.find('<'));
    const auto cut = head.rfind("::");
    // A::B<C::D> has its cut at 1 and gives B<C::D>.
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace Platform
