/*
 * Builds the small pieces of a scene and does the layout arithmetic on them. The builders attach
 * components or child objects to an object they are given and return a reference, so a caller can
 * go on adjusting the result. The measuring and re-anchoring functions work on rectangles already
 * placed, and re-anchoring counts in the fixed reference height, not the real screen's.
 */
#include "glimora/word/setup/SetupParts.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "kestrum/word/assembling/game/core/Constants.h"

namespace Glimora::Word {

namespace {

// Starts inside out, so the first point covered sets both corners.
struct Extent {
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};

    void Cover(Vector2 point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
};

// placement takes the object's own space to the canvas's.
void CoverTree(const SceneObject& object, const Platform::Affine2D& placement, Extent& extent) {
    // All four corners are needed, since a rotated or flipped placement can make any of them the
    // outermost.
    const Platform::Rect r = object.Rect().LocalRect();
    for (const Vector2 corner : {Vector2(r.x, r.y), Vector2(r.x + r.width, r.y), Vector2(r.x, r.y + r.height),
                                 Vector2(r.x + r.width, r.y + r.height)})
        extent.Cover(placement.Apply(corner));
    for (const auto& child : object.Children()) CoverTree(*child, placement * child->Rect().LocalMatrix(), extent);
}

}  // namespace

Image& AddImage(SceneObject& object, SpriteHandle sprite, Color color, bool raycastTarget) {
    Image& image = object.AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.raycastTarget = raycastTarget;
    return image;
}

Platform::Text& AddText(SceneObject& object, const std::string& text, int fontSize, Color color) {
    auto& label = object.AddComponent<Platform::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.bold = true;
    label.color = color;
    return label;
}

SpriteHandle Art(const Platform::SpriteStore& sprites, const char* id) {
    return sprites.Find(Kestrum::Word::Assembling::Constants::NoneSpriteGroupId, id);
}

// The shadow is created before the background so that it is drawn behind it.
SceneObject& MessagePill(SceneObject& parent, const Platform::SpriteStore& sprites, Vector2 size) {
    SceneObject& pill = Child(parent, "Pill", {0.0f, 0.0f}, size);
    const SpriteHandle panel = Art(sprites, "panel");
    SceneObject& shadow = pill.CreateChild("Shadow");
    Stretch(shadow);
    shadow.Rect().anchoredPosition = {0.0f, -6.0f};
    AddImage(shadow, panel, kShadowColor).type = Image::Type::Sliced;
    SceneObject& bg = pill.CreateChild("Bg");
    Stretch(bg);
    AddImage(bg, panel, kMessageTint).type = Image::Type::Sliced;
    return pill;
}

Platform::Rect BoundsOnCanvas(const SceneObject& object) {
    Platform::Affine2D placement;
    // Each step up puts the parent's matrix in front; the topmost object's own matrix is left out,
    // so the result is in its space.
    for (const SceneObject* o = &object; o->Parent() != nullptr; o = o->Parent())
        placement = o->Rect().LocalMatrix() * placement;
    Extent extent;
    CoverTree(object, placement, extent);
    return {extent.low.x, extent.low.y, extent.high.x - extent.low.x, extent.high.y - extent.low.y};
}

void HangFromTop(SceneObject& object) {
    Platform::ElementRect& rect = object.Rect();
    rect.anchoredPosition.y -= (1.0f - rect.anchorMin.y) * kReferenceHeight;
    rect.anchorMin.y = rect.anchorMax.y = 1.0f;
}

void StretchToTop(SceneObject& object) {
    Platform::ElementRect& rect = object.Rect();
    const Vector2 offsetMax = rect.OffsetMax();
    // With the anchor at 0.5 the rise is 960, so a top offset of 300 becomes -660 and the edge
    // stays at 1260.
    const float rise = (1.0f - rect.anchorMax.y) * kReferenceHeight;
    rect.anchorMax.y = 1.0f;
    rect.SetOffsetMax({offsetMax.x, offsetMax.y - rise});
}

SceneObject& RoundButton(SceneObject& parent, const std::string& name, Vector2 position, SpriteHandle art,
                         bool takesPresses) {
    const Vector2 size{kRoundButtonSize, kRoundButtonSize};
    SceneObject& button = Child(parent, name, position, size);
    // The shadow copies the handle and must come first, because the icon then moves it away.
    AddImage(Child(button, "Shadow", {0.0f, -kRoundButtonShadowDrop}, size), art, kShadowColor);
    AddImage(Child(button, "Icon", {0.0f, 0.0f}, size), std::move(art), Color::White(), takesPresses);
    return button;
}

}  // namespace Glimora::Word
