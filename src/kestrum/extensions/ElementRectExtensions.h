// Helpers on a UI element's rectangle: anchored position, scale, size about the pivot, rotation,
// and the centre-based rectangles the overlap tests read.
#pragma once

#include <span>

#include "platform/core/Math.h"
#include "platform/scene/ElementRect.h"

namespace Kestrum::ElementRectExtensions {

// Anchored position.
Platform::Vector2 Pos(const Platform::ElementRect& rect);
float X(const Platform::ElementRect& rect);
float Y(const Platform::ElementRect& rect);
void SetPos(Platform::ElementRect& rect, Platform::Vector2 pos);
// Reads pos[0] and pos[1]; serves both arrays and lists of floats.
void SetPos(Platform::ElementRect& rect, std::span<const float> pos);
void SetX(Platform::ElementRect& rect, float x);
void SetY(Platform::ElementRect& rect, float y);
void AddPos(Platform::ElementRect& rect, Platform::Vector2 offset);
void AddPosX(Platform::ElementRect& rect, float delta);
void AddPosY(Platform::ElementRect& rect, float delta);
// Clamps the anchored position component by component.
void Clamp(Platform::ElementRect& rect, Platform::Vector2 min, Platform::Vector2 max);

// Local scale. Setting it leaves z at 0, which a flat element never reads.
Platform::Vector2 Scale(const Platform::ElementRect& rect);
void SetScale(Platform::ElementRect& rect, Platform::Vector2 scale);
void SetScale(Platform::ElementRect& rect, std::span<const float> scale);
void SetDefaultScale(Platform::ElementRect& rect);

// Width and height; with shouldRound each goes to the nearest hundredth, halves to even.
Platform::Vector2 Size(const Platform::ElementRect& rect, bool shouldRound = false);
float Width(const Platform::ElementRect& rect);
float Height(const Platform::ElementRect& rect);
// Resizes about the pivot: the pivot stays in place and the corners move away from or towards it.
void SetSize(Platform::ElementRect& rect, Platform::Vector2 newSize);
// Places the element at (source.x, source.y) unless ignorePos, then resizes to its width and height.
void SetSize(Platform::ElementRect& rect, const Platform::Rect& source, bool ignorePos);
void SetWidth(Platform::ElementRect& rect, float width);
void SetHeight(Platform::ElementRect& rect, float height);
void MultiplySize(Platform::ElementRect& rect, float factor);
void DivideSize(Platform::ElementRect& rect, float divisor);
// Shrinks both sides so that the larger one is maxSize, keeping the aspect; smaller elements stay.
void SetMaxSize(Platform::ElementRect& rect, float maxSize);

// World rotation in whole degrees, halves to even, in 0..359 (a turn that rounds to 360 reads 0).
float Rotation(const Platform::ElementRect& rect);
// World rotation about the screen axis.
void SetRotation(Platform::ElementRect& rect, float angle);
// Only z turns a flat element; x and y are not represented and are ignored.
void SetRotation(Platform::ElementRect& rect, Platform::Vector3 euler);
// Reads vals[0] as the angle about the screen axis.
void SetRotation(Platform::ElementRect& rect, std::span<const float> vals);

// Centre-based rectangles: (x, y) is where the element sits, width and height its own size.
Platform::Rect Rect(const Platform::ElementRect& rect);
Platform::Rect RectWorldPos(const Platform::ElementRect& rect);
// Own anchored position summed with that of every ancestor strictly below other, which must be an
// ancestor: the element's position in other's space when nothing between is scaled or rotated.
Platform::Rect RectAgainstOther(const Platform::ElementRect& rect, const Platform::ElementRect& other);
Platform::Rect RectAgainstRoot(const Platform::ElementRect& rect);
Platform::Rect RectWithOffset(const Platform::ElementRect& rect, const Platform::ElementRect& offset);
bool Intersects(const Platform::ElementRect& rect, const Platform::ElementRect& other);
// As if the element's centre were at centre.
bool Intersects(const Platform::ElementRect& rect, const Platform::ElementRect& other, Platform::Vector2 centre);

// Positions measured against the root (the canvas), whose local scale turns canvas units into
// screen pixels.
Platform::Vector2 GetScaledPos(const Platform::ElementRect& rect, Platform::Vector2 screenPos);
void SetScaledPos(Platform::ElementRect& rect, Platform::Vector2 screenPos);
Platform::Vector2 CenterRootPoint(const Platform::ElementRect& rect);
Platform::Vector2 AnchoredPosFromRoot(const Platform::ElementRect& rect, Platform::Vector2 anchorMultiplier,
                                      Platform::Vector2 offset);
Platform::Vector2 AnchorFromSize(const Platform::ElementRect& rect, Platform::Vector2 anchor);
// Per axis +1 when this element's anchored coordinate is greater than other's, else -1.
Platform::Vector2 PivotAgainstOther(const Platform::ElementRect& rect, const Platform::ElementRect& other);
bool IsOutOfHeight(const Platform::ElementRect& rect, Platform::Vector2 offsetPos);
bool IsOutOfWidth(const Platform::ElementRect& rect);

}  // namespace Kestrum::ElementRectExtensions
