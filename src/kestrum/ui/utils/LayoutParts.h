// The small building blocks that scene data is laid out with: placed children, pictures, labels
// that stand off their background, and the timing of tween steps.
#pragma once

#include <string>

#include "kestrum/tween/core/TweenData.h"
#include "kestrum/tween/core/TweenSteps.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Kestrum::UI {

// A new last child of parent, its centre at position from the parent's centre.
Platform::SceneObject& Child(Platform::SceneObject& parent, const std::string& name, Platform::Vector2 position,
                             Platform::Vector2 size);

// Makes object fill its parent's rectangle, grown by margin on every side.
void Stretch(Platform::SceneObject& object, Platform::Vector2 margin = {});

// A picture that lets touches through unless it is told to take them.
Platform::Image& AddPicture(Platform::SceneObject& object, Platform::SpriteHandle sprite, Platform::Color color,
                            bool sliced = false, bool takesPresses = false);

// Bold text, over a copy of itself in the shadow colour a little below when one is given, so that
// it stands off its background; returns the text in front.
Platform::Text& ShadowedLabel(Platform::SceneObject& parent, const std::string& name, Platform::Vector2 position,
                              Platform::Vector2 size, const std::string& text, int fontSize, Platform::Color color,
                              const Platform::Color* shadow = nullptr);

// The timing of a tween step that goes to its value.
Tween::TweenData Timing(float seconds, Tween::Easing ease, float delay = 0.0f);

// A step of a scale tween to the same scale on both axes.
Tween::ScaleData ScaleTo(float scale, float seconds, Tween::Easing ease, float delay = 0.0f);

}  // namespace Kestrum::UI
