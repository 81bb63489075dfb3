// Small helpers of the cross-promotion: splitting paths, list ends, cached pictures to textures,
// and the checks that keep names from the catalogue inside the cache folder and the server path.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace Corvanta::CrossPromo::Extensions {

// The longest picture file name taken from the catalogue, in bytes.
inline constexpr std::size_t kMaxImageFileNameBytes = 128;

// The part after the last separator; the whole text when there is none.
std::string LastSplit(std::string_view str, char separator);
// The part before the first separator; the whole text when there is none.
std::string FirstSplit(std::string_view str, char separator);

template <class T>
const T& First(const std::vector<T>& list) {
    return list[0];
}
// The last element, or nullptr for an empty list.
template <class T>
const T* Last(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list.back();
}

bool IsEmpty(std::string_view str);

// Reads the whole file and decodes it as PNG or JPEG; nothing when it is missing, not a picture,
// or larger than the decoder's pixel limit.
Platform::TextureHandle ToTexture(const std::filesystem::path& filePath);

// A name that may become a file of the cache folder: no '/' or '\', not "." or "..", no zero or
// other control byte, at most kMaxImageFileNameBytes bytes, ending in .png, .jpg or .jpeg in any
// letter case.
bool IsPlainImageFileName(std::string_view name);
// The name as one segment of an address path: every byte but letters, digits and -._~!$&'()*+,;=:@
// is percent-encoded, so a name can neither leave its folder on the server nor become a query.
std::string EscapePathSegment(std::string_view name);
// The name fit for one log line: control bytes shown as '?', cut after a readable length.
std::string Printable(std::string_view name);

}  // namespace Corvanta::CrossPromo::Extensions
