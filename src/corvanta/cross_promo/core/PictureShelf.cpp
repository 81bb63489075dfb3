/*
 * Finds a decoded picture by the last "/" segment of its catalogue path, giving a null handle for
 * an empty or unknown one.
 */
#include "corvanta/cross_promo/core/PictureShelf.h"

#include "corvanta/cross_promo/core/Extensions.h"

namespace Corvanta::CrossPromo {

Platform::TextureHandle PictureShelf::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const auto it = m_pictures.find(Extensions::LastSplit(path, '/'));
    return it != m_pictures.end() ? it->second : nullptr;
}

}  // namespace Corvanta::CrossPromo
