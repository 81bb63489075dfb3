// The root of a UI: a reference size in canvas units that is scaled to fit the screen.
#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

class Canvas : public ComponentOf<Canvas> {
public:
    enum class ScaleMode {
        MatchWidthOrHeight,  // blend of fitting the width and fitting the height, by matchWidthOrHeight
        Expand,              // the whole reference area stays visible; the canvas grows on one side
    };

    Vector2 referenceSize{1080.0f, 1920.0f};
    ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;  // 0: fit the width, 1: fit the height

    // Sizes and scales the canvas object for a screen of this many pixels: the canvas's
    // rectangle then spans the screen, with canvas units scaled to pixels and the origin at the
    // screen's centre.
    void ApplyScreenSize(Vector2 screenPixels);
    // Follows the world's screen size.
    void Awake() override;
    void Update(float dt) override;
    float ScaleFactor() const { return m_scale; }
    Vector2 ScreenSize() const { return m_screen; }

private:
    float m_scale = 1.0f;
    Vector2 m_screen{1080.0f, 1920.0f};
};

// The point of the screen (pixels, y up) in the local space of the rectangle, relative to its
// pivot; none when the rectangle's transform cannot be inverted (a zero scale).
bool ScreenToLocalPoint(const class ElementRect& rect, Vector2 screenPoint, Vector2& local);
// Whether the screen point lies inside the (possibly rotated and scaled) rectangle.
bool ContainsScreenPoint(const class ElementRect& rect, Vector2 screenPoint);

}  // namespace Platform
