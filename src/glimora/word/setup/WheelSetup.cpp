#include "glimora/word/setup/WheelSetup.h"

#include <memory>

#include "glimora/word/core/game/GWKeyboardPlay.h"
#include "glimora/word/core/game/GWTapAction.h"
#include "glimora/word/setup/SetupParts.h"
#include "kestrum/tween/components/TweenColor.h"
#include "kestrum/tween/components/TweenMove.h"
#include "kestrum/tween/components/TweenScale.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

using Kestrum::Word::Assembling::WAAssemblerLetter;
using Kestrum::Word::Assembling::WAAssemblerProgress;
using Kestrum::Word::Assembling::WAWordAssembler;

namespace {

// Canvas units, relative to the canvas centre.
constexpr Vector2 kWheelPosition{0.0f, -560.0f};
// The wheel works in its own units (the letter circle has a radius of 150 of them); scaled up,
// its disc spans 550 canvas units.
constexpr float kWheelSize = 440.0f;
constexpr float kWheelScale = 1.25f;
// A letter answers to the finger within a circle about its centre no wider than its pin, smaller
// where the wheel holds many letters; the collider only marks the finger's place.
constexpr float kPinSize = 96.0f;
constexpr float kColliderSize = 24.0f;
constexpr float kTrailThickness = 26.0f;
constexpr Vector2 kBubblePosition{0.0f, -170.0f};
constexpr Vector2 kShufflePosition{-420.0f, -420.0f};

const Color kDiscColor = Color::White();
const Color kTrailColor{1.0f, 0.74f, 0.40f, 1.0f};  // warm white-orange
// A pin rests a little dimmed and lights up to its full colour while it is part of the word; its
// sprite comes with the puzzle's theme.
const Color kPinIdle{0.88f, 0.86f, 0.90f, 0.9f};
const Color kPinLit = Color::White();
// A word that is not a word: the bubble blushes and shakes its head.
const Color kBubbleRefused{1.0f, 0.42f, 0.48f, 1.0f};

// Rounds off the trail where it stops at the finger: a dot of the line's colour and thickness.
class TrailTip : public Platform::ComponentOf<TrailTip> {
public:
    TrailTip(Kestrum::UI::UILineRenderer& line, SceneObject& dot) : m_line(&line), m_dot(&dot) {}

    void Update(float /*dt*/) override {
        const auto& points = m_line->Points();
        const bool drawn = points && points->size() >= 2;
        m_dot->SetActive(drawn);
        if (drawn) m_dot->Rect().anchoredPosition = points->back();
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_line);
        map.Remap(m_dot);
    }

private:
    Kestrum::UI::UILineRenderer* m_line;
    SceneObject* m_dot;
};

void AddColorTween(SceneObject& letter, const char* id, SceneObject& pin, Color to, float seconds) {
    auto& tween = AddTween<Tween::TweenColor>(letter, id, Tween::TargetType::Image);
    tween.m_tweenData.m_otherTarget = &pin;
    tween.m_colorData = {Tween::ColorData(to, Timing(seconds, Tween::Easing::OutQuad))};
}

// The letter every other letter is copied from: pin, glyph, and its join and leave animations
// (a quick pop of the whole letter and the pin lighting up, then dimming again).
WAAssemblerLetter& BuildReferenceLetter(SceneObject& letters) {
    SceneObject& object = Child(letters, "Letter", {0.0f, 0.0f}, {kPinSize, kPinSize});
    SceneObject& pin = object.CreateChild("Pin");
    Stretch(pin);
    Image& pinImage = AddImage(pin, nullptr, kPinIdle);
    SceneObject& glyph = Child(object, "Glyph", {0.0f, 0.0f}, {kPinSize, kPinSize});
    Image& glyphImage = AddImage(glyph, nullptr);

    auto& pop = AddTween<Tween::TweenScale>(object, "connect", Tween::TargetType::ElementRect);
    pop.m_scaleData = {Tween::ScaleData(Vector2(1.18f, 1.18f), Timing(0.07f, Tween::Easing::OutQuad)),
                       Tween::ScaleData(Vector2(1.0f, 1.0f), Timing(0.12f, Tween::Easing::InOutQuad))};
    AddColorTween(object, "connect", pin, kPinLit, 0.08f);
    AddColorTween(object, "disconnect", pin, kPinIdle, 0.15f);

    auto& letter = object.AddComponent<WAAssemblerLetter>();
    letter.m_bg = &pinImage;
    letter.m_letter = &glyphImage;
    return letter;
}

// The bubble keeps the round ends of its art whatever the word's length: it is drawn in nine
// slices, its ends at their own width.
SpriteHandle SlicedBubble(const Platform::SpriteStore& sprites) {
    const SpriteHandle bubble = Art(sprites, "bubble");
    if (!bubble || bubble->HasBorder()) return bubble;
    auto sliced = std::make_shared<Platform::Sprite>(*bubble);
    sliced->borderLeft = sliced->borderRight = bubble->height / 2;
    return sliced;
}

WAAssemblerProgress& BuildWordBubble(SceneObject& canvas, const Platform::SpriteStore& sprites) {
    SceneObject& object = Child(canvas, "WordBubble", kBubblePosition,
                                {0.0f, WAAssemblerProgress::kHeight});
    const SpriteHandle bubble = SlicedBubble(sprites);
    // The art reaches past the letters' rectangle, so that the text never touches its ends.
    const Vector2 margin{46.0f, 14.0f};
    SceneObject& shadow = object.CreateChild("Shadow");
    Stretch(shadow, margin);
    shadow.Rect().anchoredPosition = {0.0f, -7.0f};
    AddImage(shadow, bubble, kShadowColor).type = Image::Type::Sliced;
    SceneObject& bg = object.CreateChild("Bg");
    Stretch(bg, margin);
    Image& bgImage = AddImage(bg, bubble);
    bgImage.type = Image::Type::Sliced;
    SceneObject& label = object.CreateChild("Text");
    Stretch(label, margin);
    label.Rect().anchoredPosition = {0.0f, 2.0f};
    Platform::Text& text = AddText(label, "", 52, Color::White());

    const char* refused = WAAssemblerProgress::kTweenRejected;
    auto& shake = AddTween<Tween::TweenMove>(object, refused, Tween::TargetType::ElementRect);
    for (const float dx : {-26.0f, 22.0f, -16.0f, 10.0f, 0.0f})
        shake.m_moveData.emplace_back(kBubblePosition + Vector2(dx, 0.0f), Timing(0.06f, Tween::Easing::InOutQuad));
    // Gone once the word has been seen refused.
    shake.m_moveData.emplace_back(kBubblePosition, Timing(0.18f, Tween::Easing::Linear));
    auto& blush = AddTween<Tween::TweenColor>(bg, refused, Tween::TargetType::Image);
    blush.m_colorData = {Tween::ColorData(kBubbleRefused, Timing(0.06f, Tween::Easing::OutQuad)),
                         Tween::ColorData(kBubbleRefused, Timing(0.30f, Tween::Easing::Linear)),
                         Tween::ColorData(Color::White(), Timing(0.12f, Tween::Easing::InQuad))};

    auto& progress = object.AddComponent<WAAssemblerProgress>();
    progress.m_bg = &bgImage;
    progress.m_text = &text;
    return progress;
}

void BuildShuffleButton(SceneObject& canvas, const Platform::SpriteStore& sprites, WAWordAssembler& wheel) {
    SceneObject& button = RoundButton(canvas, "ShuffleButton", kShufflePosition, Art(sprites, "btn_shuffle"));
    button.AddComponent<GWTapAction>([&wheel] { wheel.ShuffleLetters(); });
}

// The hand's picture is drawn with its fingertip at this point of its 200 x 240 pixels; in the
// wheel's units it stands this tall.
constexpr Vector2 kHandFingertip{86.0f, 20.0f};
constexpr Vector2 kHandPixels{200.0f, 240.0f};
constexpr float kHandHeight = 132.0f;

}  // namespace

WAWordAssembler& BuildWheel(SceneObject& mainCanvas, const Platform::SpriteStore& sprites) {
    WAAssemblerProgress& progress = BuildWordBubble(mainCanvas, sprites);

    SceneObject& object = Child(mainCanvas, "Wheel", kWheelPosition, {kWheelSize, kWheelSize});
    object.Rect().localScale = {kWheelScale, kWheelScale, 1.0f};
    // A soft shadow: the round disc, dark and translucent, a little below.
    AddImage(Child(object, "Shadow", {0.0f, -9.0f}, {kWheelSize * 1.01f, kWheelSize * 1.01f}), Art(sprites, "wheel"),
             kShadowColor);
    // The disc takes the presses that start a swipe. Its art is two layers of light glass in one
    // picture, drawn once.
    AddImage(Child(object, "Disc", {0.0f, 0.0f}, {kWheelSize, kWheelSize}), Art(sprites, "wheel_glass"), kDiscColor,
             true);

    // Under the letters, so that the line runs behind their pins.
    SceneObject& trail = Child(object, "Trail", {0.0f, 0.0f}, {kWheelSize, kWheelSize});
    auto& line = trail.AddComponent<Kestrum::UI::UILineRenderer>(kTrailThickness);
    line.SetColor(kTrailColor);
    SceneObject& tip = Child(trail, "Tip", {0.0f, 0.0f}, {kTrailThickness, kTrailThickness});
    AddImage(tip, Art(sprites, "line_dot"), kTrailColor);
    tip.SetActive(false);
    trail.AddComponent<TrailTip>(line, tip);

    // The letters alone under one parent, so that reordering them for drawing moves nothing else.
    SceneObject& letters = Child(object, "Letters", {0.0f, 0.0f}, {kWheelSize, kWheelSize});
    WAAssemblerLetter& reference = BuildReferenceLetter(letters);
    SceneObject& collider = Child(object, "Collider", {0.0f, 0.0f}, {kColliderSize, kColliderSize});

    auto& wheel = object.AddComponent<WAWordAssembler>();
    wheel.m_collider = &collider;
    wheel.m_letterReference = &reference;
    wheel.m_lineRenderer = &line;
    wheel.m_progress = &progress;

    auto& keyboard = object.AddComponent<GWKeyboardPlay>();
    keyboard.m_wheel = &wheel;

    BuildShuffleButton(mainCanvas, sprites, wheel);
    return wheel;
}

GWTutorialHand& BuildTutorialHand(WAWordAssembler& wheel, const Platform::SpriteStore& sprites, GWNotice& notice) {
    // Last under the wheel, so that it passes over the letters; the object's origin is the
    // fingertip, which the lesson moves from letter to letter.
    SceneObject& hand = Child(wheel.Owner(), "TutorialHand", {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& group = hand.AddComponent<Platform::ElementGroup>();
    group.blocksRaycasts = false;
    const float scale = kHandHeight / kHandPixels.y;
    const Vector2 size = kHandPixels * scale;
    // From the fingertip to the picture's centre, with y up.
    const Vector2 centre{(kHandPixels.x / 2.0f - kHandFingertip.x) * scale, (kHandFingertip.y - kHandPixels.y / 2.0f) * scale};
    AddImage(Child(hand, "Shadow", centre + Vector2(6.0f, -8.0f), size), Art(sprites, "hand"), kShadowColor);
    AddImage(Child(hand, "Picture", centre, size), Art(sprites, "hand"));

    auto& lesson = hand.AddComponent<GWTutorialHand>();
    lesson.m_wheel = &wheel;
    lesson.m_hand = &hand;
    lesson.m_group = &group;
    lesson.m_notice = &notice;
    return lesson;
}

}  // namespace Glimora::Word
