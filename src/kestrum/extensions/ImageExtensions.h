// Helpers for image and text elements: alpha, colour components, size from the sprite.
#pragma once

#include <span>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Kestrum::ImageExtensions {

// The colour's alpha replaced; r, g and b kept.
void SetAlpha(Platform::Image& image, float alpha);
float Alpha(const Platform::Image& image);
// The first n components in the order r, g, b, a overwritten by the n values (n at most 4).
void SetColor(Platform::Image& image, std::span<const float> rgba);
void SetColor(Platform::Image& image, Platform::Color color);
// Sized to the sprite's own pixel size, then fitted within maxSize keeping the aspect.
void SetMaxSize(Platform::Image& image, float maxSize);
void SetPos(Platform::Image& image, Platform::Vector2 pos);
// Re-parented with the world position kept.
void SetParent(Platform::Image& image, Platform::SceneObject& parent);
// The sprite's name, or empty text without a sprite.
std::string SpriteName(const Platform::Image& image);

}  // namespace Kestrum::ImageExtensions

namespace Kestrum::TextExt {

void SetAlpha(Platform::Text& text, float alpha);
float Alpha(const Platform::Text& text);
void SetColor(Platform::Text& text, std::span<const float> rgba);

}  // namespace Kestrum::TextExt
