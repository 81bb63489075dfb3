#include "glimora/word/setup/SetupParts.h"

#include <utility>

#include "kestrum/word/assembling/game/core/Constants.h"

namespace Glimora::Word {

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

SceneObject& RoundButton(SceneObject& parent, const std::string& name, Vector2 position, SpriteHandle art,
                         bool takesPresses) {
    const Vector2 size{kRoundButtonSize, kRoundButtonSize};
    SceneObject& button = Child(parent, name, position, size);
    AddImage(Child(button, "Shadow", {0.0f, -kRoundButtonShadowDrop}, size), art, kShadowColor);
    AddImage(Child(button, "Icon", {0.0f, 0.0f}, size), std::move(art), Color::White(), takesPresses);
    return button;
}

}  // namespace Glimora::Word
