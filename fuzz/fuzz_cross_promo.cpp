// The cross-promotion catalogue "showing.json" as it arrives from the file server: read into its
// records, then every item's picture names go through the checks that keep them inside the local
// cache folder and inside one segment of the server's address path.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "corvanta/cross_promo/core/Extensions.h"
#include "corvanta/cross_promo/core/Showing.h"
#include "platform/images/ImageCodec.h"

namespace {

using namespace Corvanta::CrossPromo;

[[noreturn]] void Fault(const char* what, std::string_view name) {
    std::fprintf(stderr, "fuzz: %s: \"%s\"\n", what, Extensions::Printable(name).c_str());
    std::abort();
}

void CheckPictureName(const std::string& path, const std::filesystem::path& cache) {
    const std::string name = Extensions::LastSplit(path, '/');
    if (Extensions::IsPlainImageFileName(name)) {
        const std::filesystem::path file = (cache / name).lexically_normal();
        if (file.parent_path() != cache || file.filename() != name) Fault("a picture name leaves the cache folder", name);
    }
    for (const char c : Extensions::EscapePathSegment(name)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '?' || c == '#' || c == '\\' || byte < 0x21 || byte >= 0x7F)
            Fault("an escaped picture name can leave its path segment", name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static GlimoraFuzz::ScratchDirectory scratch;
    static const std::filesystem::path cache = [] {
        const std::filesystem::path folder = scratch.Fresh("cache").lexically_normal();
        // One picture in the cache, under the name the shipped catalogue gives its first icon.
        Platform::ImageData dot;
        dot.width = dot.height = 2;
        dot.rgba.assign(16, 0xC0);
        Platform::Files::WriteBytes(folder / "lettermoss_icon.png", Platform::ImageCodec::EncodePng(dot));
        return folder;
    }();

    Showing showing;
    if (!Platform::FromJson(GlimoraFuzz::AsText(data, size), showing).ok) return 0;
    std::size_t usable = 0;
    for (const Item& item : showing.items) {
        usable += item.Valid();
        CheckPictureName(item.icon, cache);
        CheckPictureName(item.thumbnail, cache);
        usable += item.IconExists(cache) + item.ThumbExists(cache);
        (void)item.GetIconTexture(cache);
        if (Extensions::Printable(item.name).find('\n') != std::string::npos) Fault("a printable name spans lines", item.name);
    }
    (void)usable;
    return 0;
}
