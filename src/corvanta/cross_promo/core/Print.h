// The cross-promotion's debug print: silent in every build.
#pragma once

#include <string_view>

namespace Corvanta::CrossPromo::Print {

inline void Log(std::string_view /*msg*/) {}

}  // namespace Corvanta::CrossPromo::Print
