// One star of the level-complete screen's ring: the filled star over its empty outline.
#pragma once

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace Glimora::Word {

class GWEndingStar : public Platform::ComponentOf<GWEndingStar> {
public:
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_starFill);
        map.Remap(m_starBlank);
    }

    // Scene data.
    Platform::Image* m_starFill = nullptr;
    Platform::SceneObject* m_starBlank = nullptr;
};

}  // namespace Glimora::Word
