/*
 * Works out a rectangle's size and place from its anchors and its parent's rectangle. Nothing is
 * cached: each query climbs through ParentRect towards the root, so a change to a parent shows at
 * the next call. Size feeds LocalPosition, which feeds LocalMatrix and then WorldMatrix; the
 * setters run the same sums backwards and store the result in the plain fields.
 */
#include "platform/scene/ElementRect.h"

#include "platform/scene/SceneObject.h"

namespace Platform {

ElementRect& ElementRect::operator=(const ElementRect& other) {
    anchorMin = other.anchorMin;
    anchorMax = other.anchorMax;
    pivot = other.pivot;
    anchoredPosition = other.anchoredPosition;
    sizeDelta = other.sizeDelta;
    localScale = other.localScale;
    localRotation = other.localRotation;
    return *this;
}

const ElementRect* ElementRect::ParentRect() const {
    if (m_owner == nullptr || m_owner->Parent() == nullptr) return nullptr;
    return &m_owner->Parent()->Rect();
}

// Without a parent the size is zero, so stretched anchors add nothing and Size is just sizeDelta.
Vector2 ElementRect::ParentSize() const {
    const ElementRect* parent = ParentRect();
    return parent ? parent->Size() : Vector2{};
}

Vector2 ElementRect::Size() const {
    // With anchors 0 to 1 in a parent 800 wide and a sizeDelta of -20, the width is -20 + 800 =
    // 780.
    return sizeDelta + Vector2::Scale(anchorMax - anchorMin, ParentSize());
}

Vector2 ElementRect::OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }

Vector2 ElementRect::OffsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1.0f, 1.0f} - pivot);
}

// Moves the lower-left corner and leaves the upper-right one in place. With position 10, size 100
// and pivot 0.5 the offsets are -40 and 60; setting the lower one to -20 gives size 80 and
// position 20, so the upper one is still 60.
void ElementRect::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - OffsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2{1.0f, 1.0f} - pivot);
}

void ElementRect::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - OffsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

Rect ElementRect::LocalRect() const {
    const Vector2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Vector2 ElementRect::LocalPosition() const {
    const ElementRect* parent = ParentRect();
    if (parent == nullptr) return anchoredPosition;
    const Vector2 parentSize = parent->Size();
    // The parent's space has its origin at the parent's pivot, so a parent 200 wide with pivot 0.5
    // starts at -100.
    const Vector2 parentLowerLeft = -Vector2::Scale(parentSize, parent->pivot);
    // The pivot picks the reference point between the anchors: 0.25 and 0.75 with pivot 0.5 give
    // 0.5.
    const Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parentLowerLeft + Vector2::Scale(parentSize, anchor) + anchoredPosition;
}

// LocalPosition is anchoredPosition plus a term that does not depend on it, so adding the
// difference lands exactly on the target.
void ElementRect::SetLocalPosition(Vector2 position) { anchoredPosition += position - LocalPosition(); }

Affine2D ElementRect::LocalMatrix() const {
    return Affine2D::TRS(LocalPosition(), localRotation, {localScale.x, localScale.y});
}

Affine2D ElementRect::WorldMatrix() const {
    const ElementRect* parent = ParentRect();
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector2 ElementRect::WorldPosition() const { return WorldMatrix().Translation(); }

void ElementRect::SetWorldPosition(Vector2 position) {
    const ElementRect* parent = ParentRect();
    // The target is taken into the parent's space first; a root has no parent space to convert to.
    SetLocalPosition(parent ? parent->WorldMatrix().Inverse().Apply(position) : position);
}

float ElementRect::WorldRotation() const {
    const ElementRect* parent = ParentRect();
    return localRotation + (parent ? parent->WorldRotation() : 0.0f);
}

void ElementRect::SetWorldRotation(float degrees) {
    const ElementRect* parent = ParentRect();
    localRotation = degrees - (parent ? parent->WorldRotation() : 0.0f);
}

Vector2 ElementRect::WorldScale() const {
    const ElementRect* parent = ParentRect();
    const Vector2 own{localScale.x, localScale.y};
    return parent ? Vector2::Scale(parent->WorldScale(), own) : own;
}

}  // namespace Platform
