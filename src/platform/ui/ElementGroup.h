// Applies one alpha to an object's whole subtree and decides whether the subtree takes input.
#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class ElementGroup : public ComponentOf<ElementGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;    // the subtree's controls respond
    bool blocksRaycasts = true;  // the subtree catches pointer events; otherwise they pass through
};

}  // namespace Platform
