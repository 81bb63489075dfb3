/*
 * Assembles the rate prompt as a tree of scene objects: a root carrying the RateGameManager and,
 * beneath it, an inactive view with a dimmed backdrop, a panel, stars and buttons.
 * BuildRateGameSystem fills the manager from the settings, then BuildView creates the view and
 * stores its objects in the manager's scene data. The animations are only declared here, as tween
 * components; the manager gathers them when it starts and plays them by identifier, so the
 * identifiers and button names given here must match the constants it uses. AddRatePersister
 * separately creates the object that holds the saved state.
 */
#include "glimora/rategame/RateGameTemplate.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "glimora/rategame/RateButton.h"
#include "glimora/rategame/RateGameManager.h"
#include "kestrum/tween/components/TweenFade.h"
#include "kestrum/tween/components/TweenScale.h"
#include "kestrum/ui/utils/LayoutParts.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace RateGameSystem {

namespace {

using Kestrum::Word::Assembling::Constants;
using Platform::Color;
using Platform::Image;
using Platform::SceneObject;
using Platform::SpriteHandle;
using Platform::Vector2;
namespace Tween = Kestrum::Tween;
using Kestrum::UI::AddPicture;
using Kestrum::UI::Child;
using Kestrum::UI::ScaleTo;
using Kestrum::UI::ShadowedLabel;
using Kestrum::UI::Stretch;

constexpr int kDefaultShowCounter = 5;

// The prompt on the 1080 x 1920 canvas, from its centre.
constexpr Vector2 kPanelSize{940.0f, 1000.0f};
constexpr Vector2 kPanelPosition{0.0f, 40.0f};
constexpr float kPanelShadowDrop = 16.0f;
constexpr Vector2 kHeaderSize{940.0f, 190.0f};
constexpr float kStarsY = 170.0f;
constexpr float kStarSpacing = 150.0f;
// Heights are measured from the panel's centre, with its bottom edge at -500. The rate button
// spans -305 to -155 and the later button -450 to -340, which leaves 35 units between them and 50
// below; a change to one size or position shifts these gaps.
constexpr Vector2 kRateSize{620.0f, 150.0f};
constexpr float kRateY = -230.0f;
constexpr Vector2 kLaterSize{440.0f, 110.0f};
constexpr float kLaterY = -395.0f;
constexpr float kCloseSize = 130.0f;
constexpr float kButtonShadowDrop = 8.0f;

const Color kDim{0.04f, 0.05f, 0.14f, 0.72f};
const Color kShadow{0.0f, 0.0f, 0.0f, 0.30f};
const Color kSoftShadow{0.0f, 0.0f, 0.0f, 0.18f};
const Color kHeaderTint{1.0f, 0.55f, 0.30f, 1.0f};
const Color kRateTint{0.42f, 0.80f, 0.30f, 1.0f};
const Color kLaterTint{0.80f, 0.72f, 0.64f, 1.0f};
const Color kInk{0.45f, 0.24f, 0.07f, 1.0f};
const Color kTitleShadow{0.55f, 0.20f, 0.05f, 0.55f};
const Color kButtonTextShadow{0.12f, 0.32f, 0.05f, 0.60f};

constexpr float kShowSeconds = 0.25f;
constexpr float kHideSeconds = 0.2f;

// A label as wide as the panel's inside, standing off its background.
void Label(SceneObject& parent, const std::string& name, Vector2 position, const std::string& text, int fontSize,
           Color color, const Color* shadow = nullptr) {
    // The box is 860 wide whatever the parent, so the label of the 620-wide rate button reaches
    // beyond its button.
    ShadowedLabel(parent, name, position, {kPanelSize.x - 80.0f, fontSize * 1.5f}, text, fontSize, color, shadow);
}

// A scale tween of the object, played with the others of its identifier.
Tween::TweenScale& ScaleTween(SceneObject& object, const std::string& id, std::vector<Tween::ScaleData> steps) {
    // One object may carry several of these, as the panel does for showing and hiding; the
    // identifier tells them apart.
    auto& tween = object.AddComponent<Tween::TweenScale>();
    tween.m_tweenData.m_id = id;
    tween.m_type = Tween::TargetType::ElementRect;
    tween.m_scaleData = std::move(steps);
    return tween;
}

// A button of the view, bound to the prompt by its name: a squash and bounce as it is pressed.
SceneObject& Button(SceneObject& panel, RateGameManager& manager, const std::string& name, Vector2 position, Vector2 size,
                    SpriteHandle art, Color tint, bool sliced) {
    // The shadow is created before the face so that it lies under it. Both are children, so the
    // scale tween on the button moves them together with any label added later.
    SceneObject& button = Child(panel, name, position, size);
    AddPicture(Child(button, "Shadow", {0.0f, -kButtonShadowDrop}, size), art, kSoftShadow, sliced);
    AddPicture(Child(button, "Face", {0.0f, 0.0f}, size), art, tint, sliced, true);
    // The name does two jobs: RateButton reports it on a tap, and it ends the tween's identifier,
    // so "ok" is played as "onpressok". The steps take 0.07 + 0.08 + 0.07 = 0.22 seconds, and the
    // manager acts on the answer only once they are done.
    button.AddComponent<RateButton>(name, &manager);
    ScaleTween(button, RateGameManager::kPressTweenPrefix + name,
               {ScaleTo(0.88f, 0.07f, Tween::Easing::OutQuad), ScaleTo(1.06f, 0.08f, Tween::Easing::OutQuad),
                ScaleTo(1.0f, 0.07f, Tween::Easing::InOutQuad)});
    return button;
}

// Five stars in a gentle arch, the middle one largest, each popping in after the one before.
void Stars(SceneObject& panel, const Platform::SpriteStore& sprites) {
    SceneObject& row = Child(panel, "Stars", {0.0f, kStarsY}, {kPanelSize.x, 200.0f});
    const SpriteHandle star = sprites.Find(Constants::NoneSpriteGroupId, "star");
    const float lift[] = {0.0f, 26.0f, 40.0f, 26.0f, 0.0f};
    const float size[] = {118.0f, 132.0f, 150.0f, 132.0f, 118.0f};
    for (int i = 0; i < 5; ++i) {
        // Places are centred on the third star: i = 0 gives x = -300 and y = -20, i = 2 gives x =
        // 0 and y = 20, i = 4 gives x = 300 and y = -20.
        const Vector2 place{(static_cast<float>(i) - 2.0f) * kStarSpacing, lift[i] - 20.0f};
        SceneObject& object = Child(row, "Star" + std::to_string(i + 1), place, {size[i], size[i]});
        AddPicture(Child(object, "Shadow", {0.0f, -6.0f}, {size[i], size[i]}), star, kSoftShadow);
        AddPicture(Child(object, "Face", {0.0f, 0.0f}, {size[i], size[i]}), star, Color::White());
        // The first star waits 0.12 seconds and the last 0.40, so the last settles at 0.40 + 0.14
        // + 0.10 = 0.64 seconds. The zero-length first step keeps a star at scale zero while it
        // waits.
        const float delay = 0.12f + 0.07f * static_cast<float>(i);
        ScaleTween(object, RateGameManager::kShowTweenId,
                   {ScaleTo(0.0f, 0.0f, Tween::Easing::Linear), ScaleTo(1.25f, 0.14f, Tween::Easing::OutQuad, delay),
                    ScaleTo(1.0f, 0.10f, Tween::Easing::InOutQuad)});
        ScaleTween(object, RateGameManager::kHideTweenId, {ScaleTo(0.0f, 0.0f, Tween::Easing::Linear)});
    }
}

// The full-screen view with its own canvas: the dimmed screen, which takes every touch around the
// panel, and the panel with its title, stars, message and buttons.
void BuildView(SceneObject& system, RateGameManager& manager, const Platform::SpriteStore& sprites) {
    SceneObject& view = system.CreateChild("RateView");
    view.AddComponent<Platform::Canvas>();
    // Both fades below target this group, so one alpha covers the whole view.
    view.AddComponent<Platform::ElementGroup>();
    for (const bool show : {true, false}) {
        auto& fade = view.AddComponent<Tween::TweenFade>();
        fade.m_tweenData.m_id = show ? RateGameManager::kShowTweenId : RateGameManager::kHideTweenId;
        fade.m_type = Tween::TargetType::ElementGroup;
        fade.m_fadeData = {Tween::FadeData(show ? 1.0f : 0.0f, show ? kShowSeconds : kHideSeconds,
                                           show ? Tween::Easing::OutQuad : Tween::Easing::InQuad, 0.0f)};
        fade.m_shouldFlipOnStart = true;
    }
    manager.m_viewObj = &view;

    // Created before the panel so that it lies beneath it; in the other order it would cover the
    // buttons and take their touches.
    SceneObject& dim = view.CreateChild("Dim");
    Stretch(dim);
    AddPicture(dim, nullptr, kDim, false, true);

    const SpriteHandle panelArt = sprites.Find(Constants::NoneSpriteGroupId, "panel");
    SceneObject& panel = Child(view, "Panel", kPanelPosition, kPanelSize);
    AddPicture(Child(panel, "Shadow", {0.0f, -kPanelShadowDrop}, kPanelSize), panelArt, kShadow, true);
    AddPicture(Child(panel, "Bg", {0.0f, 0.0f}, kPanelSize), panelArt, Color::White(), true, true);
    ScaleTween(panel, RateGameManager::kShowTweenId,
               {ScaleTo(0.8f, 0.0f, Tween::Easing::Linear), ScaleTo(1.06f, 0.18f, Tween::Easing::OutQuad),
                ScaleTo(1.0f, 0.10f, Tween::Easing::InOutQuad)});
    ScaleTween(panel, RateGameManager::kHideTweenId, {ScaleTo(0.8f, kHideSeconds, Tween::Easing::InQuad)});

    const float top = kPanelSize.y / 2.0f;
    SceneObject& header = Child(panel, "Header", {0.0f, top - kHeaderSize.y / 2.0f}, kHeaderSize);
    AddPicture(header, panelArt, kHeaderTint, true);
    Label(header, "Title", {-16.0f, 4.0f}, "Enjoying Glimora Word?", 52, Color::White(), &kTitleShadow);

    Stars(panel, sprites);
    Label(panel, "Message", {0.0f, 10.0f}, "Your rating helps us a lot", 44, kInk);
    Label(panel, "Message2", {0.0f, -50.0f}, "and only takes a moment!", 44, kInk);

    SceneObject& rate = Button(panel, manager, RateGameManager::kButtonOk, {0.0f, kRateY}, kRateSize, panelArt, kRateTint, true);
    Label(rate, "Label", {0.0f, 4.0f}, "RATE NOW", 62, Color::White(), &kButtonTextShadow);
    manager.m_buttonYes = &rate;

    SceneObject& later = Button(panel, manager, RateGameManager::kButtonNo, {0.0f, kLaterY}, kLaterSize, panelArt, kLaterTint, true);
    Label(later, "Label", {0.0f, 2.0f}, "No, thanks", 42, kInk);
    manager.m_buttonNo = &later;

    // The corner is x = 470 - 34 = 436 and y = 500 - 34 = 466, so the 130-wide button overhangs
    // the panel's right and top edges by 31. Its name matches neither answer constant, so a press
    // only hides the prompt.
    const Vector2 corner{kPanelSize.x / 2.0f - 34.0f, top - 34.0f};
    manager.m_buttonClose = &Button(panel, manager, "close", corner, {kCloseSize, kCloseSize},
                                    sprites.Find(Constants::NoneSpriteGroupId, "btn_close"), Color::White(), false);

    // IsShown reads this flag, so the prompt counts as hidden until Show activates the view.
    view.SetActive(false);
}

}  // namespace

// The threshold is clamped as a long long before it is narrowed to int, so a setting of 3000000000
// becomes 2147483647 instead of wrapping. The manager's pointers into this tree are remapped when
// the template is copied, while the opener is shared by the copies.
Platform::ObjectTemplate BuildRateGameSystem(const Platform::Settings& settings, Platform::IAddressOpener& opener,
                                             const Platform::SpriteStore& sprites) {
    auto system = std::make_shared<SceneObject>("RateGameManager");
    auto& manager = system->AddComponent<RateGameManager>();
    // Below one means the same as one (the count is raised before it is checked).
    manager.m_showCounter = static_cast<int>(std::clamp<long long>(settings.GetInt("rate.show_counter", kDefaultShowCounter), 1,
                                                                   std::numeric_limits<int>::max()));
    manager.m_rateGameUrlAndroid =
        settings.GetString(Constants::IsAmazon ? "store.link_amazon" : "store.link_android", std::string());
    manager.m_addressOpener = &opener;
    BuildView(*system, manager, sprites);
    return system;
}

RatePersister& AddRatePersister(SceneObject& gamePersisters) {
    return gamePersisters.CreateChild("RatePersister").AddComponent<RatePersister>();
}

}  // namespace RateGameSystem
