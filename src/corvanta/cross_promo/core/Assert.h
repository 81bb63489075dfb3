// The cross-promotion's debug check for missing references: silent in every build.
#pragma once

#include <string_view>

namespace Corvanta::CrossPromo::Assert {

template <class T>
void Null(const T* /*obj*/, std::string_view /*err*/) {}

}  // namespace Corvanta::CrossPromo::Assert
