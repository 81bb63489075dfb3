// The rectangle every scene object carries: anchored position, size, pivot, anchors, scale and
// rotation, placed in the parent's rectangle; world space is screen pixels, y up.
#pragma once

#include "platform/core/Math.h"

namespace Platform {

class SceneObject;

class ElementRect {
public:
    ElementRect() = default;
    // Copying takes the placement only; the rectangle stays with its own object.
    ElementRect(const ElementRect& other) { *this = other; }
    ElementRect& operator=(const ElementRect& other);

    // Anchors and pivot are normalised (0..1) points of the parent's rectangle and of this one.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    // Offset of the pivot from the anchor reference point, in the parent's units.
    Vector2 anchoredPosition{0.0f, 0.0f};
    // Size added to the span of the anchors; the full size when the anchors meet.
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector3 localScale{1.0f, 1.0f, 1.0f};
    // Rotation about the screen axis, in degrees, counter-clockwise.
    float localRotation = 0.0f;

    // The rectangle's width and height, following stretched anchors.
    Vector2 Size() const;
    // Lower-left and upper-right corner offsets from the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // The rectangle in its own space: lower-left corner relative to the pivot, and size.
    Rect LocalRect() const;

    // Position of the pivot in the parent's space.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);
    Affine2D LocalMatrix() const;
    Affine2D WorldMatrix() const;
    Vector2 WorldPosition() const;
    void SetWorldPosition(Vector2 position);
    // Sum of the rotations from the root down, in degrees.
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    // Product of the scales from the root down.
    Vector2 WorldScale() const;

    SceneObject* Owner() const { return m_owner; }

private:
    friend class SceneObject;
    const ElementRect* ParentRect() const;
    Vector2 ParentSize() const;

    SceneObject* m_owner = nullptr;
};

}  // namespace Platform
