#include "glimora/word/setup/HudSetup.h"

#include <memory>
#include <vector>

#include "glimora/word/setup/SetupParts.h"
#include "kestrum/extensions/PointerEventExt.h"
#include "kestrum/tween/components/TweenFade.h"
#include "kestrum/tween/components/TweenMove.h"
#include "kestrum/tween/components/TweenRotation.h"
#include "kestrum/tween/components/TweenScale.h"
#include "kestrum/tween/core/Tweener.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

namespace {

// The little label under a hint button: a cream pill with dark writing.
constexpr Vector2 kBadgeOffset{0.0f, -70.0f};
constexpr Vector2 kBadgeSize{132.0f, 52.0f};
const Color kBadgeInk{0.42f, 0.22f, 0.06f, 1.0f};
const Color kFreeInk{0.13f, 0.45f, 0.12f, 1.0f};

// The counter: a dark see-through pill with the coin overlapping its left end.
constexpr Vector2 kCounterSize{230.0f, 84.0f};
constexpr float kCounterCoinSize = 104.0f;
constexpr Vector2 kCounterCoinPosition{-106.0f, 0.0f};
const Color kCounterTint{0.16f, 0.20f, 0.42f, 0.80f};

// A flying coin goes from the extra-word button to the counter's coin in two legs over a bend,
// then the counter's coin pops.
constexpr float kFlyingCoinSize = 84.0f;
constexpr float kCoinAppearSeconds = 0.06f;
constexpr float kCoinLegSeconds = 0.22f;
constexpr float kCoinPopSeconds = 0.07f;
constexpr float kCoinSettleSeconds = 0.09f;

// The "+1" rises from the extra-word button and fades.
constexpr Vector2 kGainStart{0.0f, 96.0f};
constexpr Vector2 kGainEnd{0.0f, 176.0f};

constexpr float kPressedScale = 0.92f;
constexpr float kPressSeconds = 0.07f;

// The cream pill under a hint button; returns the pill for its contents.
SceneObject& Badge(SceneObject& button, const Platform::SpriteStore& sprites) {
    SceneObject& badge = Child(button, "Badge", kBadgeOffset, kBadgeSize);
    AddImage(Child(badge, "Shadow", {0.0f, -4.0f}, kBadgeSize), Art(sprites, "panel"), kShadowColor).type =
        Image::Type::Sliced;
    AddImage(Child(badge, "Bg", {0.0f, 0.0f}, kBadgeSize), Art(sprites, "panel")).type = Image::Type::Sliced;
    return badge;
}

// Shrinks its object for a moment when a finger comes down on it.
class PressFeedback : public Platform::ComponentOf<PressFeedback> {
public:
    PressFeedback() = default;
    // A copy hooks itself up when it wakes.
    PressFeedback(const PressFeedback& other) : ComponentOf(other) {}

    void Awake() override {
        m_pulse = std::make_unique<Tween::Tweener>(Tween::Tweener::Pulse(Owner(), kPressedScale, kPressSeconds));
        auto* hooks = Owner().GetComponent<Platform::PointerEventHooks>();
        if (hooks == nullptr) hooks = &Owner().AddComponent<Platform::PointerEventHooks>();
        // The hooks outlive this component on the element; the weak link keeps them harmless.
        std::weak_ptr<Tween::Tweener> pulse = m_pulse;
        Kestrum::PointerEventExt::AddPointerEventListener(*hooks, Platform::PointerEventType::Down,
                                                          [pulse](const Platform::PointerEventData&) {
                                                              if (auto p = pulse.lock()) p->Play({});
                                                          });
    }
    void Update(float dt) override {
        if (m_pulse) m_pulse->Update(dt);
    }

private:
    std::shared_ptr<Tween::Tweener> m_pulse;
};

// A quick shake of the head: the button turns a little to each side and back.
void AddHeadShake(SceneObject& button, const char* id) {
    auto& shake = AddTween<Tween::TweenRotation>(button, id, Tween::TargetType::ElementRect);
    shake.m_rotationData = {Tween::RotationData(14.0f, Timing(0.06f, Tween::Easing::OutQuad)),
                            Tween::RotationData(-12.0f, Timing(0.10f, Tween::Easing::InOutQuad)),
                            Tween::RotationData(8.0f, Timing(0.08f, Tween::Easing::InOutQuad)),
                            Tween::RotationData(0.0f, Timing(0.07f, Tween::Easing::InQuad))};
}

// The "+1" over the extra-word button: it rises and fades on every new extra word.
Platform::Text& BuildGainLabel(SceneObject& button, const Platform::SpriteStore& sprites) {
    SceneObject& gain = Child(button, "Gain", kGainStart, {180.0f, 80.0f});
    gain.AddComponent<Platform::ElementGroup>().alpha = 0.0f;
    AddText(Child(gain, "Shadow", {-18.0f, -5.0f}, {110.0f, 80.0f}), GWButtonExtraWord::kNewWordLabel, 62,
            Color(0.10f, 0.05f, 0.25f, 0.45f));
    Platform::Text& label = AddText(Child(gain, "Label", {-18.0f, 0.0f}, {110.0f, 80.0f}), "", 62, Color::White());
    AddImage(Child(gain, "Coin", {58.0f, 0.0f}, {56.0f, 56.0f}), Art(sprites, "coin"));

    auto& fade = AddTween<Tween::TweenFade>(gain, GWButtonExtraWord::kTweenNewWord, Tween::TargetType::ElementGroup);
    fade.m_fadeData = {Tween::FadeData(1.0f, Timing(0.10f, Tween::Easing::OutQuad)),
                       Tween::FadeData(1.0f, Timing(0.45f, Tween::Easing::Linear)),
                       Tween::FadeData(0.0f, Timing(0.30f, Tween::Easing::InQuad))};
    auto& rise = AddTween<Tween::TweenMove>(gain, GWButtonExtraWord::kTweenNewWord, Tween::TargetType::ElementRect);
    rise.m_moveData = {Tween::MoveData(kGainStart, Timing(0.0f, Tween::Easing::Linear)),
                       Tween::MoveData(kGainEnd, Timing(0.85f, Tween::Easing::OutQuad))};
    return label;
}

// The coin template under the counter: hidden where the extra-word button stands, it shows, flies
// to the counter's coin over a bend, vanishes there and makes that coin pop. Its tweens run one
// after another in the counter's step-by-step groups.
SceneObject& BuildFlyingCoin(SceneObject& counter, SceneObject& counterCoin, const Platform::SpriteStore& sprites) {
    // Where the extra-word button is, in the counter's space, on the reference canvas.
    const Vector2 counterCentre{540.0f + kCoinCounterOffset.x, 960.0f + kCoinCounterOffset.y};
    const Vector2 start = kExtraWordButtonPosition - counterCentre;
    const Vector2 end = kCounterCoinPosition;
    const Vector2 bend = Vector2::Lerp(start, end, 0.5f) + Vector2(-260.0f, 120.0f);

    SceneObject& coin = Child(counter, "FlyingCoin", start, {kFlyingCoinSize, kFlyingCoinSize});
    AddImage(coin, Art(sprites, "coin"), Color(1.0f, 1.0f, 1.0f, 0.0f));

    auto& appear = AddTween<Tween::TweenFade>(coin, "coin_fly", Tween::TargetType::Image);
    appear.m_fadeData = {Tween::FadeData(1.0f, Timing(kCoinAppearSeconds, Tween::Easing::Linear))};
    auto& fly = AddTween<Tween::TweenMove>(coin, "coin_fly", Tween::TargetType::ElementRect);
    fly.m_moveData = {Tween::MoveData(bend, Timing(kCoinLegSeconds, Tween::Easing::InQuad)),
                      Tween::MoveData(end, Timing(kCoinLegSeconds, Tween::Easing::OutQuad))};
    // The fade's start was taken when the flight was asked for, at transparent: the coin is gone
    // the moment it lands.
    auto& land = AddTween<Tween::TweenFade>(coin, "coin_fly", Tween::TargetType::Image);
    land.m_fadeData = {Tween::FadeData(0.0f, Timing(0.0f, Tween::Easing::Linear))};
    auto& pop = AddTween<Tween::TweenScale>(coin, "coin_fly", Tween::TargetType::ElementRect);
    pop.m_tweenData.m_otherTarget = &counterCoin;
    pop.m_scaleData = {Tween::ScaleData(Vector2(1.25f, 1.25f), Timing(kCoinPopSeconds, Tween::Easing::OutQuad)),
                       Tween::ScaleData(Vector2(1.0f, 1.0f), Timing(kCoinSettleSeconds, Tween::Easing::InOutQuad))};
    return coin;
}

}  // namespace

void AddPressFeedback(SceneObject& button) { button.AddComponent<PressFeedback>(); }

GWButtonHint& BuildHintButton(SceneObject& mainCanvas, const Platform::SpriteStore& sprites) {
    SceneObject& button = RoundButton(mainCanvas, "HintButton", kHintButtonPosition, Art(sprites, "btn_hint"));
    SceneObject& badge = Badge(button, sprites);
    AddImage(Child(badge, "Coin", {-36.0f, 0.0f}, {42.0f, 42.0f}), Art(sprites, "coin"));
    Platform::Text& fee = AddText(Child(badge, "Fee", {16.0f, 0.0f}, {80.0f, 52.0f}), "", 34, kBadgeInk);

    AddHeadShake(button, GWButtonHint::kTweenRefused);

    auto& hint = button.AddComponent<GWButtonHint>();
    hint.m_textFee = &fee;
    AddPressFeedback(button);
    return hint;
}

GWButtonFreeHints& BuildFreeHintButton(SceneObject& mainCanvas, const Platform::SpriteStore& sprites) {
    SceneObject& button =
        RoundButton(mainCanvas, "FreeHintButton", kFreeHintButtonPosition, Art(sprites, "btn_free_hint"));
    AddText(Child(Badge(button, sprites), "Free", {0.0f, 0.0f}, kBadgeSize), "FREE", 32, kFreeInk);
    // Offered instead of a paid hint: it swells twice to catch the eye.
    auto& offer = AddTween<Tween::TweenScale>(button, GWButtonFreeHints::kTweenOffer, Tween::TargetType::ElementRect);
    offer.m_scaleData = {Tween::ScaleData(Vector2(1.16f, 1.16f), Timing(0.14f, Tween::Easing::OutQuad)),
                         Tween::ScaleData(Vector2(1.0f, 1.0f), Timing(0.14f, Tween::Easing::InOutQuad)),
                         Tween::ScaleData(Vector2(1.16f, 1.16f), Timing(0.14f, Tween::Easing::OutQuad)),
                         Tween::ScaleData(Vector2(1.0f, 1.0f), Timing(0.18f, Tween::Easing::InOutQuad))};

    auto& freeHints = button.AddComponent<GWButtonFreeHints>();
    AddPressFeedback(button);
    return freeHints;
}

GWButtonExtraWord& BuildExtraWordButton(SceneObject& mainCanvas, const Platform::SpriteStore& sprites) {
    // A tap opens the book of bonus words, which the views bind to it.
    SceneObject& button = RoundButton(mainCanvas, "ExtraWordButton", kExtraWordButtonPosition,
                                      Art(sprites, "btn_extra_words"));
    Platform::Text& label = BuildGainLabel(button, sprites);

    // A new word: the button jumps up and settles. A word found before: it shakes its head.
    auto& jump = AddTween<Tween::TweenScale>(button, GWButtonExtraWord::kTweenNewWord, Tween::TargetType::ElementRect);
    jump.m_scaleData = {Tween::ScaleData(Vector2(1.18f, 1.18f), Timing(0.12f, Tween::Easing::OutQuad)),
                        Tween::ScaleData(Vector2(0.96f, 0.96f), Timing(0.10f, Tween::Easing::InOutQuad)),
                        Tween::ScaleData(Vector2(1.0f, 1.0f), Timing(0.10f, Tween::Easing::InOutQuad))};
    AddHeadShake(button, GWButtonExtraWord::kTweenExistWord);
    auto& dip = AddTween<Tween::TweenScale>(button, GWButtonExtraWord::kTweenExistWord, Tween::TargetType::ElementRect);
    dip.m_scaleData = {Tween::ScaleData(Vector2(0.9f, 0.9f), Timing(0.08f, Tween::Easing::OutQuad)),
                       Tween::ScaleData(Vector2(1.0f, 1.0f), Timing(0.16f, Tween::Easing::OutQuad))};

    auto& extraWord = button.AddComponent<GWButtonExtraWord>();
    extraWord.m_text = &label;
    AddPressFeedback(button);
    return extraWord;
}

GWButtonCoins& BuildCoinCounter(SceneObject& mainCanvas, const Platform::SpriteStore& sprites) {
    SceneObject& counter = mainCanvas.CreateChild("CoinCounter");
    counter.Rect().anchorMin = counter.Rect().anchorMax = {1.0f, 1.0f};
    counter.Rect().anchoredPosition = kCoinCounterOffset;
    counter.Rect().sizeDelta = kCounterSize;
    const SpriteHandle panel = Art(sprites, "panel");
    AddImage(Child(counter, "Shadow", {0.0f, -6.0f}, kCounterSize), panel, kShadowColor).type = Image::Type::Sliced;
    AddImage(Child(counter, "Bg", {0.0f, 0.0f}, kCounterSize), panel, kCounterTint).type = Image::Type::Sliced;
    SceneObject& coin = Child(counter, "Coin", kCounterCoinPosition, {kCounterCoinSize, kCounterCoinSize});
    AddImage(coin, Art(sprites, "coin"));
    SceneObject& count = Child(counter, "Count", {24.0f, 0.0f}, {170.0f, kCounterSize.y});
    Platform::Text& text = AddText(count, "0", 50, Color::White());
    // Last, so that the coins fly over the counter.
    SceneObject& flyingCoin = BuildFlyingCoin(counter, coin, sprites);

    auto& coins = counter.AddComponent<GWButtonCoins>();
    coins.m_coinText = &text;
    coins.m_coinRef = &flyingCoin;
    return coins;
}

GWNotice& BuildNotice(SceneObject& mainCanvas, const Platform::SpriteStore& sprites, SceneObject& wordBubble) {
    SceneObject& object = Child(mainCanvas, "Notice", wordBubble.Rect().anchoredPosition, {0.0f, kNoticeHeight});
    auto& group = object.AddComponent<Platform::ElementGroup>();
    group.blocksRaycasts = false;
    SceneObject& pill = MessagePill(object, sprites, {0.0f, kNoticeHeight});
    SceneObject& label = object.CreateChild("Text");
    Stretch(label);
    label.Rect().sizeDelta = {1000.0f, 0.0f};
    Platform::Text& text = AddText(label, "", 40, Color::White());

    auto& notice = object.AddComponent<GWNotice>();
    notice.m_text = &text;
    notice.m_group = &group;
    notice.m_pill = &pill;
    notice.m_bubble = &wordBubble;
    return notice;
}

HudButtons BuildHud(SceneObject& mainCanvas, const Platform::SpriteStore& sprites, SceneObject& wordBubble) {
    GWButtonHint& hint = BuildHintButton(mainCanvas, sprites);
    GWButtonFreeHints& freeHints = BuildFreeHintButton(mainCanvas, sprites);
    GWButtonExtraWord& extraWord = BuildExtraWordButton(mainCanvas, sprites);
    GWButtonCoins& coins = BuildCoinCounter(mainCanvas, sprites);
    GWNotice& notice = BuildNotice(mainCanvas, sprites, wordBubble);
    hint.m_notice = &notice;
    hint.m_freeHints = &freeHints;
    freeHints.m_notice = &notice;
    return {hint, freeHints, extraWord, coins, notice};
}

}  // namespace Glimora::Word
