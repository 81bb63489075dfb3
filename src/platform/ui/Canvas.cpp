/*
 * Fits the canvas object's rectangle to the screen and tests screen points against rectangles.
 * Awake applies the world's screen size; Update does so again only when that size changes, so a
 * new referenceSize or scaleMode alone has no effect until then.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Platform {

void Canvas::ApplyScreenSize(Vector2 screenPixels) {
    m_screen = screenPixels;
    const float widthScale = screenPixels.x / referenceSize.x;
    const float heightScale = screenPixels.y / referenceSize.y;
    if (scaleMode == ScaleMode::Expand) {
        m_scale = std::min(widthScale, heightScale);
    } else {
        // Blended in log space, so that half-way means the same on a tall or a wide screen.
        const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // With scales 2 and 0.5 and t at 0.5, the logs 1 and -1 cancel out to a scale of 1; a
        // plain average would give 1.25.
        m_scale = std::pow(2.0f, std::log2(widthScale) * (1.0f - t) + std::log2(heightScale) * t);
    }
    // The negated test also catches NaN, and a zero-sized screen falls back to 1, because the size
    // below is divided by the scale.
    if (!(m_scale > 0.0f)) m_scale = 1.0f;
    ElementRect& rect = Owner().Rect();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = screenPixels / m_scale;
    rect.anchoredPosition = screenPixels / 2.0f;
    rect.localScale = {m_scale, m_scale, 1.0f};
    rect.localRotation = 0.0f;
}

void Canvas::Awake() {
    if (const World* world = GetWorld()) ApplyScreenSize(world->ScreenSize());
}

void Canvas::Update(float) {
    if (const World* world = GetWorld(); world && !(world->ScreenSize() == m_screen)) ApplyScreenSize(world->ScreenSize());
}

bool ScreenToLocalPoint(const ElementRect& rect, Vector2 screenPoint, Vector2& local) {
    const Affine2D world = rect.WorldMatrix();
    if (world.a * world.d - world.b * world.c == 0.0f) return false;
    local = world.Inverse().Apply(screenPoint);
    return true;
}

bool ContainsScreenPoint(const ElementRect& rect, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenToLocalPoint(rect, screenPoint, local)) return false;
    // In local space a rotated rectangle is axis-aligned again, so plain range checks suffice;
    // points on the edges count as inside.
    const Rect r = rect.LocalRect();
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

}  // namespace Platform
