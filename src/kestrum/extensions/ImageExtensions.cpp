/*
 * Sets colour, size and placement of image and text elements. Images and texts share one routine
 * for writing colour components from a list of floats, and the size and position helpers act on
 * the rectangle of the object that carries the image.
 */
#include "kestrum/extensions/ImageExtensions.h"

#include <algorithm>

#include "kestrum/extensions/ElementRectExtensions.h"
#include "platform/scene/SceneObject.h"

namespace Kestrum {

namespace {

void OverwriteComponents(Platform::Color& color, std::span<const float> rgba) {
    float* components[] = {&color.r, &color.g, &color.b, &color.a};
    // The cap keeps the loop inside the four pointers. A shorter list leaves the remaining
    // components alone: two values change r and g only, and an empty list changes nothing.
    const std::size_t n = std::min<std::size_t>(rgba.size(), 4);
    for (std::size_t i = 0; i < n; ++i) *components[i] = rgba[i];
}

}  // namespace

void ImageExtensions::SetAlpha(Platform::Image& image, float alpha) { image.color.a = alpha; }
float ImageExtensions::Alpha(const Platform::Image& image) { return image.color.a; }
void ImageExtensions::SetColor(Platform::Image& image, std::span<const float> rgba) {
    OverwriteComponents(image.color, rgba);
}
void ImageExtensions::SetColor(Platform::Image& image, Platform::Color color) { image.color = color; }

void ImageExtensions::SetMaxSize(Platform::Image& image, float maxSize) {
    // Resetting to the native size first makes the result independent of earlier calls; otherwise
    // an image once fitted to a small maxSize could not grow again for a larger one.
    image.SetNativeSize();
    ElementRectExtensions::SetMaxSize(image.Owner().Rect(), maxSize);
}

void ImageExtensions::SetPos(Platform::Image& image, Platform::Vector2 pos) {
    image.Owner().Rect().anchoredPosition = pos;
}

void ImageExtensions::SetParent(Platform::Image& image, Platform::SceneObject& parent) {
    image.Owner().SetParent(&parent, true);
}

std::string ImageExtensions::SpriteName(const Platform::Image& image) { return image.sprite ? image.sprite->name : ""; }

void TextExt::SetAlpha(Platform::Text& text, float alpha) { text.color.a = alpha; }
float TextExt::Alpha(const Platform::Text& text) { return text.color.a; }
void TextExt::SetColor(Platform::Text& text, std::span<const float> rgba) { OverwriteComponents(text.color, rgba); }

}  // namespace Kestrum
