// A loaded sprite paired with the identifier it is looked up by.
#pragma once

#include <string>
#include <utility>

#include "platform/core/Sprite.h"

namespace Kestrum {

class SpriteData {
public:
    SpriteData(std::string id, Platform::SpriteHandle sprite) : m_id(std::move(id)), m_sprite(std::move(sprite)) {}

    std::string m_id;
    Platform::SpriteHandle m_sprite;
};

}  // namespace Kestrum
