// The small building blocks the scene-setup functions share: placed children, pictures, labels,
// the art's plain sprites, tween steps and the round buttons of the puzzle screen.
#pragma once

#include <string>

#include "kestrum/tween/core/TweenData.h"
#include "kestrum/ui/utils/LayoutParts.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

// Included by the setup sources only, which all write with these names.
using Platform::Color;
using Platform::Image;
using Platform::SceneObject;
using Platform::SpriteHandle;
using Platform::Vector2;
namespace Tween = Kestrum::Tween;

// The soft shadow of raised pictures: their own shape, dark and translucent, a little below them.
inline constexpr Color kShadowColor{0.0f, 0.0f, 0.0f, 0.18f};

// The round buttons around the wheel: all of one size, their shadow this far below.
// The height of the reference layout every scene is placed on (the canvas's reference size).
inline constexpr float kReferenceHeight = 1920.0f;
inline constexpr float kRoundButtonSize = 150.0f;
inline constexpr float kRoundButtonShadowDrop = 8.0f;

using Kestrum::UI::Child;
using Kestrum::UI::Stretch;
using Kestrum::UI::Timing;

// By default an untinted picture that lets touches through to what lies under it.
Image& AddImage(SceneObject& object, SpriteHandle sprite, Color color = Color::White(), bool raycastTarget = false);

// Bold, as every label of the game is.
Platform::Text& AddText(SceneObject& object, const std::string& text, int fontSize, Color color);

// One of the art's plain sprites (the buttons, panels, coin, wheel and the like); nullptr when the
// build did not draw it.
SpriteHandle Art(const Platform::SpriteStore& sprites, const char* id);

// A tween component, played with the others of its id, that animates the part of object that
// type names.
template <class TweenComponent>
TweenComponent& AddTween(SceneObject& object, const char* id, Tween::TargetType type) {
    auto& tween = object.AddComponent<TweenComponent>();
    tween.m_tweenData.m_id = id;
    tween.m_type = type;
    return tween;
}

// The dark see-through pill of the puzzle screen's passing messages, with its soft shadow; the
// message's text goes on top of it.
SceneObject& MessagePill(SceneObject& parent, const Platform::SpriteStore& sprites, Vector2 size);
inline constexpr Color kMessageTint{0.12f, 0.14f, 0.34f, 0.88f};

// The rectangle that object and everything under it cover, in the units of the canvas it hangs
// under, from the canvas's centre (y up). Meant for the parts placed from the canvas's centre while
// the scene is built, before the canvas knows the screen's size.
Platform::Rect BoundsOnCanvas(const SceneObject& object);

// Re-anchor a child of the canvas, placed on the reference layout, to the canvas's top edge,
// keeping where it stands on the reference layout: the whole object hangs from the top, or only its
// top edge follows it (the object grows with a taller screen).
void HangFromTop(SceneObject& object);
void StretchToTop(SceneObject& object);

// A round button under parent: its shadow and its icon, which takes the presses unless the
// button only shows something.
SceneObject& RoundButton(SceneObject& parent, const std::string& name, Vector2 position, SpriteHandle art,
                         bool takesPresses = true);

}  // namespace Glimora::Word
