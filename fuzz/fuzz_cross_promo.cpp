// The cross-promotion catalogue "showing.json" as it arrives from the file server: read into its
// records, then every item's picture names go through the checks that keep them inside the local
// cache folder and inside one segment of the server's address path, and the first apps' names
// reach the picture cache itself, which must neither touch the data directory's other files nor
// write anywhere but its own folder.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "corvanta/cross_promo/core/CatalogueLimits.h"
#include "corvanta/cross_promo/core/Extensions.h"
#include "corvanta/cross_promo/core/PictureCache.h"
#include "corvanta/cross_promo/core/PictureShelf.h"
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

// The apps whose names reach the cache in one run: each store is a flushed write.
constexpr std::size_t kCachedApps = 3;
constexpr const char* kSave = "wadata.txt";
constexpr const char* kSaveText = "the player's progress";

// What the cache does with the name: whatever it is, the save beside the cache folder stays as it
// was and nothing appears in the data directory but the cache folder.
void CheckCacheKeepsToItsFolder(PictureCache& cache, const std::filesystem::path& data, const std::string& name) {
    bool moved = false;
    std::string problem;
    (void)cache.Read(name, moved, problem);
    std::string reason;
    const bool stored = cache.Store(name, {1, 2, 3}, reason);
    if (stored != Extensions::IsPlainImageFileName(name)) Fault("the cache took a name it must refuse, or refused a plain one", name);
    if (Platform::Files::ReadText(data / kSave).value_or("") != kSaveText) Fault("the cache touched the save", name);
    std::size_t entries = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(data, ec)) {
        ++entries;
        const std::string file = entry.path().filename().string();
        if (file != kSave && file != PictureCache::kFolderName) Fault("the cache wrote outside its folder", name);
    }
    if (entries != 2) Fault("the data directory lost a file", name);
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

    static const std::filesystem::path dataDirectory = [] {
        const std::filesystem::path folder = scratch.Fresh("data").lexically_normal();
        Platform::Files::WriteText(folder / kSave, kSaveText);
        return folder;
    }();
    static PictureCache pictureCache(dataDirectory / PictureCache::kFolderName, {4096, 8, 0}, dataDirectory);

    Showing showing;
    if (!Platform::FromJson(GlimoraFuzz::AsText(data, size), showing).ok) return 0;
    PictureShelf shelf;
    for (std::size_t i = 0; i < showing.items.size() && i < kCachedApps; ++i) {
        const std::string name = Extensions::LastSplit(showing.items[i].icon, '/');
        CheckCacheKeepsToItsFolder(pictureCache, dataDirectory, name);
        if (Extensions::IsPlainImageFileName(name)) shelf.Put(name, nullptr);
    }
    std::size_t usable = 0;
    for (const Item& item : showing.items) {
        usable += item.Valid();
        CheckPictureName(item.icon, cache);
        CheckPictureName(item.thumbnail, cache);
        usable += item.IconExists(cache) + item.ThumbExists(cache);
        (void)item.GetIconTexture(cache);
        (void)shelf.Find(item.thumbnail);
        if (Extensions::Printable(item.name).find('\n') != std::string::npos) Fault("a printable name spans lines", item.name);
    }
    (void)usable;
    return 0;
}
