/*
 * Pure text helpers and one file reader, none of which keeps state between calls. The name check
 * and the escaping are independent: the check only answers yes or no, the escaping rewrites any
 * bytes it is given, and neither calls the other. Failures come back as false or a null texture.
 */
#include "corvanta/cross_promo/core/Extensions.h"

#include <algorithm>
#include <cctype>

#include "platform/files/Files.h"
#include "platform/images/ImageCodec.h"

namespace Corvanta::CrossPromo::Extensions {

namespace {

// Only text is lowered, so suffix must be given in lower case: "A.PNG" matches ".png". The length
// test keeps the iterator arithmetic inside text.
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

std::string LastSplit(std::string_view str, char separator) {
    const auto at = str.rfind(separator);
    return std::string(at == std::string_view::npos ? str : str.substr(at + 1));
}

// Without a separator find gives npos, which substr takes as "to the end", so no separate case is
// needed.
std::string FirstSplit(std::string_view str, char separator) { return std::string(str.substr(0, str.find(separator))); }

bool IsEmpty(std::string_view str) { return str.empty(); }

Platform::TextureHandle ToTexture(const std::filesystem::path& filePath) {
    const auto bytes = Platform::Files::ReadBytes(filePath);
    if (!bytes) return nullptr;
    auto image = Platform::ImageCodec::Decode(*bytes);
    if (!image) return nullptr;
    return Platform::MakeTexture(std::move(*image));
}

bool IsPlainImageFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxImageFileNameBytes || name == "." || name == "..") return false;
    for (const char c : name)
        if (c == '/' || c == '\\' || IsControl(static_cast<unsigned char>(c))) return false;
    return EndsWithIgnoringCase(name, ".png") || EndsWithIgnoringCase(name, ".jpg") ||
           EndsWithIgnoringCase(name, ".jpeg");
}

std::string EscapePathSegment(std::string_view name) {
    static constexpr std::string_view kKept = "-._~!$&'()*+,;=:@";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // isalnum follows the C locale; the 0x80 bound keeps bytes of multi-byte characters
        // encoded whatever the locale.
        if (std::isalnum(byte) != 0 && byte < 0x80) {
            out += c;
        } else if (kKept.find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            // High four bits first: a space, 0x20, becomes %20. A '%' is not kept either, so "%20"
            // becomes "%2520".
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::string Printable(std::string_view name) {
    static constexpr std::size_t kShown = 80;
    std::string out;
    for (const char c : name.substr(0, kShown)) out += IsControl(static_cast<unsigned char>(c)) ? '?' : c;
    // The size tested is the original one: 81 bytes give 80 and the dots, exactly 80 give no dots.
    if (name.size() > kShown) out += "...";
    return out;
}

}  // namespace Corvanta::CrossPromo::Extensions
