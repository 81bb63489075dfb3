// Base of the components that show something in their object's rectangle: the kind tells the
// drawing and the raycast which element it is, with one switch instead of a cast for each.
#pragma once

#include "platform/scene/Component.h"

namespace Platform {

enum class ElementKind { Image, RawImage, Text, Mesh };

class Element : public Component {
public:
    virtual ElementKind Kind() const = 0;
};

}  // namespace Platform
