/*
 * Reads and changes the placement of UI elements. Position and scale helpers touch the fields
 * directly, while the other resizing helpers end in the Vector2 form of SetSize, which moves the
 * corner offsets about the pivot. The overlap tests build rectangles from anchored positions as
 * they stand, without walking the parents, so both elements need a common frame to be comparable.
 * The root-based helpers divide by the root's local x and y scale, which must therefore not be 0.
 */
#include "kestrum/extensions/ElementRectExtensions.h"

#include <algorithm>
#include <cmath>

#include "kestrum/extensions/MathExtensions.h"
#include "kestrum/extensions/RectExt.h"
#include "kestrum/extensions/Vector2Ext.h"
#include "platform/scene/SceneObject.h"

namespace Kestrum::ElementRectExtensions {

using Platform::ElementRect;
using Platform::Vector2;

namespace {

const ElementRect& RootOf(const ElementRect& rect) { return rect.Owner()->Root().Rect(); }

Vector2 ScaleXY(const ElementRect& rect) { return {rect.localScale.x, rect.localScale.y}; }

}  // namespace

Vector2 Pos(const ElementRect& rect) { return rect.anchoredPosition; }
float X(const ElementRect& rect) { return rect.anchoredPosition.x; }
float Y(const ElementRect& rect) { return rect.anchoredPosition.y; }
void SetPos(ElementRect& rect, Vector2 pos) { rect.anchoredPosition = pos; }
void SetPos(ElementRect& rect, std::span<const float> pos) { rect.anchoredPosition = {pos[0], pos[1]}; }
void SetX(ElementRect& rect, float x) { rect.anchoredPosition.x = x; }
void SetY(ElementRect& rect, float y) { rect.anchoredPosition.y = y; }
void AddPos(ElementRect& rect, Vector2 offset) { rect.anchoredPosition += offset; }
void AddPosX(ElementRect& rect, float delta) { rect.anchoredPosition.x += delta; }
void AddPosY(ElementRect& rect, float delta) { rect.anchoredPosition.y += delta; }

void Clamp(ElementRect& rect, Vector2 min, Vector2 max) {
    rect.anchoredPosition = Vector2Ext::ClampVec2(rect.anchoredPosition, min, max);
}

Vector2 Scale(const ElementRect& rect) { return ScaleXY(rect); }
void SetScale(ElementRect& rect, Vector2 scale) { rect.localScale = {scale.x, scale.y, 0.0f}; }
void SetScale(ElementRect& rect, std::span<const float> scale) { SetScale(rect, Vector2{scale[0], scale[1]}); }
void SetDefaultScale(ElementRect& rect) { SetScale(rect, Vector2{1.0f, 1.0f}); }

Vector2 Size(const ElementRect& rect, bool shouldRound) {
    const Vector2 size = rect.Size();
    if (!shouldRound) return size;
    return {MathExtensions::Round(size.x), MathExtensions::Round(size.y)};
}

float Width(const ElementRect& rect) { return rect.Size().x; }
float Height(const ElementRect& rect) { return rect.Size().y; }

void SetSize(ElementRect& rect, Vector2 newSize) {
    // The change is signed, so shrinking uses the same path as growing. Going from width 100 to
    // 140 with pivot x 0.5 moves the left edge by -20 and the right edge by +20; with pivot x 0
    // the left edge stays and the right one moves by the full 40.
    const Vector2 change = newSize - rect.Size();
    const Vector2 pivot = rect.pivot;
    // Each corner takes its share of the change by the pivot's side of it, so the pivot stays put.
    const Vector2 lowerLeft = rect.OffsetMin() - Vector2::Scale(change, pivot);
    const Vector2 upperRight = rect.OffsetMax() + Vector2::Scale(change, Vector2{1.0f, 1.0f} - pivot);
    // Both corners are worked out before either is written, so neither is computed from a
    // half-resized element.
    rect.SetOffsetMin(lowerLeft);
    rect.SetOffsetMax(upperRight);
}

void SetSize(ElementRect& rect, const Platform::Rect& source, bool ignorePos) {
    if (!ignorePos) rect.anchoredPosition = {source.x, source.y};
    SetSize(rect, Vector2{source.width, source.height});
}

// Passing the current height back makes the vertical change 0, so only the left and right edges
// can move; SetHeight does the same for the other axis.
void SetWidth(ElementRect& rect, float width) { SetSize(rect, Vector2{width, rect.Size().y}); }
void SetHeight(ElementRect& rect, float height) { SetSize(rect, Vector2{rect.Size().x, height}); }
void MultiplySize(ElementRect& rect, float factor) { SetSize(rect, rect.Size() * factor); }
void DivideSize(ElementRect& rect, float divisor) { SetSize(rect, rect.Size() / divisor); }

void SetMaxSize(ElementRect& rect, float maxSize) {
    const Vector2 size = rect.Size();
    const float larger = std::max(size.x, size.y);
    // With a maxSize of 0 or more, passing this test means larger is above 0, so the division is
    // sound. A 200 by 100 element with maxSize 50 is scaled by 0.25 to 50 by 25.
    if (larger > maxSize) SetSize(rect, size * (maxSize / larger));
}

float Rotation(const ElementRect& rect) {
    // Rounded before wrapping, so that a turn just short of a full circle reads 0 rather than 360.
    const float whole = MathExtensions::RoundHalfToEven(rect.WorldRotation());
    float wrapped = std::fmod(whole, 360.0f);
    // fmod keeps the sign of its first operand, so -90 stays -90 and needs one full turn added to
    // read 270. A whole turn backwards gives negative zero, which is not below 0 and falls through
    // to the return.
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped == 0.0f ? 0.0f : wrapped;  // no negative zero
}

void SetRotation(ElementRect& rect, float angle) { rect.SetWorldRotation(angle); }
void SetRotation(ElementRect& rect, Platform::Vector3 euler) { rect.SetWorldRotation(euler.z); }
void SetRotation(ElementRect& rect, std::span<const float> vals) { rect.SetWorldRotation(vals[0]); }

Platform::Rect Rect(const ElementRect& rect) {
    const Vector2 size = rect.Size();
    return {rect.anchoredPosition.x, rect.anchoredPosition.y, size.x, size.y};
}

// Only the position differs from Rect: the size is the same rect.Size(), not converted to world
// units here.
Platform::Rect RectWorldPos(const ElementRect& rect) {
    const Vector2 world = rect.WorldPosition();
    const Vector2 size = rect.Size();
    return {world.x, world.y, size.x, size.y};
}

// An element at (10, 5) in a panel at (100, 0) directly below other gives (110, 5). The position
// of other itself is left out because the walk stops on reaching it; if it is not met, the sum
// runs through the topmost ancestor.
Platform::Rect RectAgainstOther(const ElementRect& rect, const ElementRect& other) {
    const Platform::SceneObject* stop = other.Owner();
    Vector2 position = rect.anchoredPosition;
    for (const Platform::SceneObject* ancestor = rect.Owner()->Parent(); ancestor != nullptr && ancestor != stop;
         ancestor = ancestor->Parent())
        position += ancestor->Rect().anchoredPosition;
    const Vector2 size = rect.Size();
    return {position.x, position.y, size.x, size.y};
}

Platform::Rect RectAgainstRoot(const ElementRect& rect) { return RectAgainstOther(rect, RootOf(rect)); }

Platform::Rect RectWithOffset(const ElementRect& rect, const ElementRect& offset) {
    // Without this case an element passed as its own offset would have its position counted twice.
    if (&offset == &rect) return Rect(rect);
    const Platform::Rect own = Rect(rect);
    const Platform::Rect shift = Rect(offset);
    return {own.x + shift.x, own.y + shift.y, own.width, own.height};
}

bool Intersects(const ElementRect& rect, const ElementRect& other) {
    return RectExt::Intersects(Rect(rect), Rect(other));
}

bool Intersects(const ElementRect& rect, const ElementRect& other, Vector2 centre) {
    Platform::Rect moved = Rect(rect);
    moved.x = centre.x;
    moved.y = centre.y;
    return RectExt::Intersects(moved, Rect(other));
}

Vector2 GetScaledPos(const ElementRect& rect, Vector2 screenPos) {
    // With a root scale of 2 on both axes, the screen position (200, 100) becomes (100, 50).
    return Vector2::Divide(screenPos, ScaleXY(RootOf(rect)));
}

// The converted position is added to the present anchored position, so screenPos acts as a
// displacement and repeated calls add up.
void SetScaledPos(ElementRect& rect, Vector2 screenPos) { AddPos(rect, GetScaledPos(rect, screenPos)); }

Vector2 CenterRootPoint(const ElementRect& rect) {
    const ElementRect& root = RootOf(rect);
    // AnchoredPosFromRoot and the two out-of-bounds tests treat this quotient as half the root's
    // extent: a root at (960, 540) with scale 2 gives (480, 270).
    return Vector2::Divide(root.anchoredPosition, ScaleXY(root));
}

Vector2 AnchoredPosFromRoot(const ElementRect& rect, Vector2 anchorMultiplier, Vector2 offset) {
    // A multiplier of 0 centres the element on that axis, and 1 or -1 puts its edge on the root's
    // edge. With a root point of (480, 270), a size of (100, 40) and a multiplier of (1, -1) the
    // result is (430, -250), to which the offset is added unscaled.
    return offset + Vector2::Scale(anchorMultiplier, CenterRootPoint(rect) - rect.Size() / 2.0f);
}

Vector2 AnchorFromSize(const ElementRect& rect, Vector2 anchor) { return Vector2::Scale(anchor, Size(rect, false)); }

Vector2 PivotAgainstOther(const ElementRect& rect, const ElementRect& other) {
    return {rect.anchoredPosition.x > other.anchoredPosition.x ? 1.0f : -1.0f,
            rect.anchoredPosition.y > other.anchoredPosition.y ? 1.0f : -1.0f};
}

bool IsOutOfHeight(const ElementRect& rect, Vector2 offsetPos) {
    const ElementRect& root = RootOf(rect);
    const float height = rect.Size().y;
    // Taking half the height from both sides leaves the real test: half the root against half the
    // element plus its distance from the centre. With 270 for the root and a height of 40, a
    // distance of 250 still fits and anything beyond is out. The absolute value covers the top and
    // bottom edges at once.
    return root.anchoredPosition.y / root.localScale.y + height / 2.0f <
           height + std::abs(offsetPos.y + rect.anchoredPosition.y);
}

bool IsOutOfWidth(const ElementRect& rect) {
    const ElementRect& root = RootOf(rect);
    const float width = rect.Size().x;
    // Same edge test as for the height, but the position is summed over the ancestors below the
    // root, so a nested element is judged by where it sits in the root and not in its parent.
    return root.anchoredPosition.x / root.localScale.x + width / 2.0f < width + std::abs(RectAgainstRoot(rect).x);
}

}  // namespace Kestrum::ElementRectExtensions
