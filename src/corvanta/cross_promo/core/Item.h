// One app of the catalogue: its title, the paths of its pictures on the file server and its store
// addresses, with the look-ups of its pictures in the local image cache.
#pragma once

#include <filesystem>
#include <string>
#include <tuple>

#include "platform/render/Texture.h"
#include "platform/serialization/JsonRecord.h"

namespace Corvanta::CrossPromo {

struct Item {
    std::string name;       // the app's title
    std::string icon;       // path of the icon; its last "/" segment is the cached file's name
    std::string thumbnail;  // path of the large picture, same rule; empty: the app gets no popup
    std::string ios;
    std::string google;
    std::string amazon;

    Item() = default;
    Item(std::string name_, std::string icon_, std::string thumbnail_, std::string ios_, std::string google_,
         std::string amazon_)
        : name(std::move(name_)), icon(std::move(icon_)), thumbnail(std::move(thumbnail_)), ios(std::move(ios_)),
          google(std::move(google_)), amazon(std::move(amazon_)) {}

    // Whether the picture's file is in the cache folder; never for a name that is not a plain
    // picture file name (see Extensions::IsPlainImageFileName).
    bool IconExists(const std::filesystem::path& cacheDirectory) const;
    bool ThumbExists(const std::filesystem::path& cacheDirectory) const;
    // The cached picture decoded, or nothing when it is missing or unreadable.
    Platform::TextureHandle GetIconTexture(const std::filesystem::path& cacheDirectory) const;
    Platform::TextureHandle GetThumbTexture(const std::filesystem::path& cacheDirectory) const;
    // path: a file name in the cache folder.
    static Platform::TextureHandle GetTexture(const std::filesystem::path& cacheDirectory, const std::string& path);

    // The title and the three store addresses are all given.
    bool Valid() const { return !name.empty() && !ios.empty() && !google.empty() && !amazon.empty(); }
};

constexpr auto JsonFields(const Item*) {
    return std::tuple{Platform::JsonField("name", &Item::name),          Platform::JsonField("icon", &Item::icon),
                      Platform::JsonField("thumbnail", &Item::thumbnail), Platform::JsonField("ios", &Item::ios),
                      Platform::JsonField("google", &Item::google),       Platform::JsonField("amazon", &Item::amazon)};
}

}  // namespace Corvanta::CrossPromo
