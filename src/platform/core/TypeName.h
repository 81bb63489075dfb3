// Readable C++ type names for diagnostics.
#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

std::string DemangledName(const std::type_info& type);

// The name without its namespaces: "RevealedWordEv" for Kestrum::Word::RevealedWordEv.
std::string WithoutNamespaces(const std::string& name);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

template <class T>
std::string ShortTypeName() {
    return WithoutNamespaces(DemangledName(typeid(T)));
}

}  // namespace Platform
