// Builds the cross-promotion's engine system with its icon row and popup (the scene data of the
// cross-promotion), from settings read once.
#pragma once

#include <filesystem>
#include <string>

#include "corvanta/cross_promo/core/CatalogueLimits.h"
#include "platform/config/Settings.h"
#include "platform/net/HttpSettings.h"
#include "platform/os/AddressOpener.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/World.h"

namespace Corvanta::CrossPromo {

struct CrossPromoSettings {
    static constexpr int kDefaultMaxPopupCounter = 3;
    // The most apps "max_items" may ask for: the row shrinks its icons to fit them all.
    static constexpr long long kMostItems = 32;

    std::string baseUrl;  // the file server, ending in a slash; empty: nothing is downloaded
    std::string prefix;   // this game's folder on it
    std::string prefixGooglePlay;
    std::string prefixAmazon;
    std::string prefixIos;
    int maxPopupCounter = kDefaultMaxPopupCounter;
    Platform::HttpSettings http;
    CatalogueLimits limits;
    std::filesystem::path dataDirectory;  // the app's persistent data directory, home of the picture cache

    CrossPromoSettings() = default;
    CrossPromoSettings(std::string baseUrl_, std::string prefix_, std::string prefixGooglePlay_, std::string prefixAmazon_,
                       std::string prefixIos_, int maxPopupCounter_, Platform::HttpSettings http_,
                       std::filesystem::path dataDirectory_)
        : baseUrl(std::move(baseUrl_)), prefix(std::move(prefix_)), prefixGooglePlay(std::move(prefixGooglePlay_)),
          prefixAmazon(std::move(prefixAmazon_)), prefixIos(std::move(prefixIos_)), maxPopupCounter(maxPopupCounter_),
          http(http_), dataDirectory(std::move(dataDirectory_)) {}

    // The "crosspromo" block ("base_url", "prefix", "prefix_google_play", "prefix_amazon",
    // "prefix_ios", "max_popup_counter", and the limits "max_items", "max_catalogue_bytes",
    // "cache_max_bytes", "cache_max_files", "cache_keep_free_bytes") and the "http" block's limits.
    // A base address without its closing slash gets one; a negative counter counts as 0 (no popup
    // from counting); "max_items" is kept within 0 to kMostItems; another limit that is zero or
    // negative keeps its default, and "cache_keep_free_bytes" may be 0.
    static CrossPromoSettings FromSettings(const Platform::Settings& settings, std::filesystem::path dataDirectory);
};

// The system "CVCrossPromo" with its icon layer and popup. The opener and the sprites must outlive
// every copy of the template; without the art the views draw in plain colours.
Platform::ObjectTemplate BuildCrossPromoSystem(const CrossPromoSettings& settings, Platform::IAddressOpener& opener,
                                               const Platform::SpriteStore& sprites);

}  // namespace Corvanta::CrossPromo
