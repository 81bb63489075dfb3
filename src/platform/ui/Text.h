// A text element: a line or paragraph of text drawn in the object's rectangle.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Element.h"

namespace Platform {

class Text : public ComponentOf<Text, Element> {
public:
    ElementKind Kind() const override { return ElementKind::Text; }

    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

    std::string text;
    Color color = Color::Black();
    int fontSize = 48;  // canvas units
    bool bold = false;
    Alignment alignment = Alignment::MiddleCenter;
    // A line wider than its rectangle is drawn smaller, to just fit its width (a long name under
    // a small picture); otherwise it runs over the sides.
    bool shrinkToFit = false;
    bool raycastTarget = false;
};

}  // namespace Platform
