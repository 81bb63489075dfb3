// One star of a stage panel's star row: filled for a finished level, with the stage's symbol
// beside it on stages that show one.
#pragma once

#include "platform/core/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Glimora::Word {

class GWSubLevelStar : public Platform::ComponentOf<GWSubLevelStar> {
public:
    // The longer side of the symbol, in canvas units.
    static constexpr float kSymbolMaxSize = 60.0f;

    GWSubLevelStar() = default;
    GWSubLevelStar(const GWSubLevelStar& other)
        : ComponentOf(other),
          m_content(other.m_content),
          m_symbol(other.m_symbol),
          m_unfilledSprite(other.m_unfilledSprite),
          m_filledSprite(other.m_filledSprite) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_content);
        map.Remap(m_symbol);
    }

    // The symbol shows (at its own size, at most kSymbolMaxSize) only when one is given.
    void SetData(bool isFilled, Platform::SpriteHandle symbol);

    // Scene data.
    Platform::Image* m_content = nullptr;
    Platform::Image* m_symbol = nullptr;
    Platform::SpriteHandle m_unfilledSprite;
    Platform::SpriteHandle m_filledSprite;
};

}  // namespace Glimora::Word
