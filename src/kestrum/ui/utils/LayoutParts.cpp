/*
 * Creates and configures scene objects and tween records for layout code. ShadowedLabel builds on
 * Child for placement, while Stretch and AddPicture work on an object that already exists. The
 * references returned are to objects and components that live in the scene, so callers can go on
 * adjusting them.
 */
#include "kestrum/ui/utils/LayoutParts.h"

#include <utility>

namespace Kestrum::UI {

using Platform::SceneObject;
using Platform::Vector2;

SceneObject& Child(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    SceneObject& child = parent.CreateChild(name);
    child.Rect().anchoredPosition = position;
    child.Rect().sizeDelta = size;
    return child;
}

void Stretch(SceneObject& object, Vector2 margin) {
    object.Rect().anchorMin = {0.0f, 0.0f};
    object.Rect().anchorMax = {1.0f, 1.0f};
    object.Rect().anchoredPosition = {};
    // With the anchors on the parent's corners, sizeDelta is what is added to the parent's size: a
    // margin of 10 adds 20 in total, 10 per side. A negative margin insets the object.
    object.Rect().sizeDelta = margin * 2.0f;
}

Platform::Image& AddPicture(SceneObject& object, Platform::SpriteHandle sprite, Platform::Color color, bool sliced,
                            bool takesPresses) {
    auto& image = object.AddComponent<Platform::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.type = sliced ? Platform::Image::Type::Sliced : Platform::Image::Type::Simple;
    image.raycastTarget = takesPresses;
    return image;
}

Platform::Text& ShadowedLabel(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size,
                              const std::string& text, int fontSize, Platform::Color color,
                              const Platform::Color* shadow) {
    Platform::Text* front = nullptr;
    // The shadow is created first, making it the earlier sibling, so the front text is drawn over
    // it.
    for (const bool isShadow : {true, false}) {
        if (isShadow && shadow == nullptr) continue;
        // The drop grows with the font: at size 50 the shadow sits 4 units lower.
        SceneObject& object = Child(parent, isShadow ? name + "Shadow" : name,
                                    position - (isShadow ? Vector2(0.0f, 0.08f * fontSize) : Vector2()), size);
        auto& label = object.AddComponent<Platform::Text>();
        label.text = text;
        label.fontSize = fontSize;
        label.bold = true;
        label.color = isShadow ? *shadow : color;
        if (!isShadow) front = &label;
    }
    return *front;
}

Tween::TweenData Timing(float seconds, Tween::Easing ease, float delay) {
    return Tween::TweenData(Tween::TweenType::To, ease, Kestrum::TimeData(seconds, delay));
}

Tween::ScaleData ScaleTo(float scale, float seconds, Tween::Easing ease, float delay) {
    return Tween::ScaleData(Vector2(scale, scale), seconds, ease, delay);
}

}  // namespace Kestrum::UI
