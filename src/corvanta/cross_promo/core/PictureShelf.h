// The pictures of the apps shown, decoded once each and shared by every element that shows them,
// by file name.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"

namespace Corvanta::CrossPromo {

class PictureShelf {
public:
    void Put(const std::string& name, Platform::TextureHandle picture) { m_pictures[name] = std::move(picture); }
    bool Has(const std::string& name) const { return m_pictures.find(name) != m_pictures.end(); }
    // path: a picture's path in the catalogue, whose last "/" segment is its file name. Nothing
    // when that picture did not arrive.
    Platform::TextureHandle Find(std::string_view path) const;
    std::size_t Count() const { return m_pictures.size(); }

private:
    std::map<std::string, Platform::TextureHandle, std::less<>> m_pictures;
};

}  // namespace Corvanta::CrossPromo
