// What a download reports: the file read from the answer, or nothing with err set.
#pragma once

#include <functional>
#include <optional>

namespace Corvanta::CrossPromo {

template <class T>
using DownloadedFile = std::function<void(std::optional<T> file, bool err)>;

}  // namespace Corvanta::CrossPromo
