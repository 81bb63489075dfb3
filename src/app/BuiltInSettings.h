// The shipped settings file as it was when the program was built: the defaults when the copy in
// the assets cannot be used.
#pragma once

#include <string_view>

namespace Glimora::App {

extern const std::string_view kBuiltInSettings;

}  // namespace Glimora::App
