// How much of a catalogue the cross-promotion takes in: the document's size, the apps shown, their
// pictures and the cache that keeps them.
#pragma once

#include <cstddef>

#include "corvanta/cross_promo/core/ImageDownloader.h"
#include "corvanta/cross_promo/core/PictureCache.h"

namespace Corvanta::CrossPromo {

struct CatalogueLimits {
    static constexpr std::size_t kDefaultMaxItems = 8;
    static constexpr std::size_t kDefaultMaxCatalogueBytes = 256u * 1024u;

    // The apps shown: the first ones of the catalogue, as many as the icon row has room for.
    std::size_t maxItems = kDefaultMaxItems;
    // A larger catalogue is refused whole (hundreds of apps fit well within it).
    std::size_t maxCatalogueBytes = kDefaultMaxCatalogueBytes;
    PictureLimits pictures;
    PictureCacheLimits cache;
};

}  // namespace Corvanta::CrossPromo
