/*
 * Builds a full-screen simulated ad out of ordinary scene objects and runs its countdown. Present
 * creates the object tree first and adds the view component last, then hands it the close control
 * and the countdown label. From then on Update drives everything: it counts down, reports the
 * finish once, shows or hides the close control and may close the view by itself. A click and the
 * automatic close both go through Close, where CanClose decides, so the closed callback runs at
 * most once, after any finished callback.
 */
#include "platform/ads/MobileAdsHouseAdView.h"

#include <cmath>
#include <utility>

#include "platform/ads/StaysOnTop.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

namespace Platform {

namespace {

constexpr Color kBackdrop{0.04f, 0.05f, 0.10f, 0.82f};
constexpr Color kPanelTint{0.24f, 0.42f, 0.78f, 1.0f};
constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kBadgeTint{1.0f, 0.80f, 0.25f, 1.0f};
constexpr Vector2 kPanelSize{860.0f, 1180.0f};
constexpr float kCloseSize = 130.0f;

// The returned reference lets callers nest the call inside AddImage or AddText, so an element is
// placed and filled in one statement.
SceneObject& Child(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    SceneObject& child = parent.CreateChild(name);
    child.Rect().anchoredPosition = position;
    child.Rect().sizeDelta = size;
    return child;
}

// Without a store, or when the id is not found, the image has no sprite and only its colour is
// set. Images ignore the pointer by default; the backdrop and the close control switch
// raycastTarget back on through the returned reference.
Image& AddImage(SceneObject& object, const SpriteStore* sprites, const std::string& id, Color color) {
    Image& image = object.AddComponent<Image>();
    if (sprites != nullptr) image.sprite = sprites->Find("none", id);
    image.color = color;
    image.raycastTarget = false;
    if (image.sprite != nullptr && image.sprite->HasBorder()) image.type = Image::Type::Sliced;
    return image;
}

Text& AddText(SceneObject& object, std::string text, int fontSize, bool bold) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.color = Color::White();
    label.fontSize = fontSize;
    label.bold = bold;
    return label;
}

const char* Headline(HouseAdContent::Kind kind) {
    switch (kind) {
        case HouseAdContent::Kind::Rewarded: return "Rewarded video";
        case HouseAdContent::Kind::AppOpen: return "Welcome back";
        case HouseAdContent::Kind::Interstitial: break;
    }
    return "Advertisement";
}

}  // namespace

// The caller gets a reference only: the view belongs to its root object and goes away with it in
// Close.
MobileAdsHouseAdView& MobileAdsHouseAdView::Present(World& world, const SpriteStore* sprites, HouseAdContent content,
                                                    FinishedCallback onFinished, ClosedCallback onClosed) {
    SceneObject& root = world.CreateObject("MobileAdsHouseAd");
    world.MarkPersistent(root);
    // Over the scene loaded while it shows too, like the separate screen an ad is on a phone.
    root.AddComponent<StaysOnTop>();
    root.AddComponent<Canvas>();

    // Stretched over the whole canvas and a raycast target: no pointer event reaches the scene.
    SceneObject& backdrop = root.CreateChild("Backdrop");
    backdrop.Rect().anchorMin = {0.0f, 0.0f};
    backdrop.Rect().anchorMax = {1.0f, 1.0f};
    backdrop.Rect().sizeDelta = {0.0f, 0.0f};
    AddImage(backdrop, nullptr, "", kBackdrop).raycastTarget = true;

    AddImage(Child(root, "PanelShadow", {0.0f, -16.0f}, kPanelSize), sprites, "panel", kShadow);
    SceneObject& panel = Child(root, "Panel", {0.0f, 0.0f}, kPanelSize);
    AddImage(panel, sprites, "panel", kPanelTint);

    AddImage(Child(panel, "Badge", {-300.0f, 520.0f}, {150.0f, 70.0f}), sprites, "panel", kBadgeTint);
    AddText(Child(panel, "BadgeLabel", {-300.0f, 520.0f}, {150.0f, 70.0f}), "Ad", 40, true).color = Color(0.25f, 0.15f, 0.0f);
    AddText(Child(panel, "Headline", {0.0f, 330.0f}, {760.0f, 120.0f}), Headline(content.kind), 76, true);
    // Text elements draw one line each.
    AddText(Child(panel, "Maker", {0.0f, 130.0f}, {760.0f, 80.0f}), "Glimora Games", 52, true);
    AddText(Child(panel, "Body", {0.0f, 50.0f}, {760.0f, 80.0f}), "More word puzzles every week", 44, false);
    // A stand-in says so; the unit it stands for is of no interest to the player.
    AddText(Child(panel, "Service", {0.0f, -420.0f}, {760.0f, 60.0f}), "Test ad \u00b7 " + content.service, 34, false).color =
        Color(1.0f, 1.0f, 1.0f, 0.75f);

    SceneObject& countdown = Child(panel, "Countdown", {0.0f, -220.0f}, {760.0f, 110.0f});
    AddText(countdown, "", 64, true);

    // The offset is measured from the panel's centre: 860 / 2 - 40 = 390 and 1180 / 2 - 40 = 550.
    // At 130 units wide, the control reaches 25 units past the panel's right and top edges.
    SceneObject& close = Child(panel, "Close", {kPanelSize.x * 0.5f - 40.0f, kPanelSize.y * 0.5f - 40.0f}, {kCloseSize, kCloseSize});
    AddImage(close, sprites, "btn_close", Color::White()).raycastTarget = true;
    if (sprites == nullptr) AddText(close.CreateChild("X"), "X", 64, true);

    auto& view = root.AddComponent<MobileAdsHouseAdView>(std::move(content), std::move(onFinished), std::move(onClosed));
    // Both pointers are null until these two lines run, which is why Update and ShowCountdown test
    // them.
    view.m_closeControl = &close;
    view.m_countdown = countdown.GetComponent<Text>();
    PointerEventHooks& hooks = close.AddComponent<PointerEventHooks>();
    // Capturing the view by reference works because the hook sits on a child of the view's own
    // root, so both are destroyed together.
    hooks.entries.push_back({PointerEventType::Click, {[&view](const PointerEventData&) { view.Close(); }}});
    // A rewarded ad offers the control at once; the other kinds start with it hidden. Set here so
    // that the first frame is already right, before any Update.
    close.SetActive(view.CanClose());
    view.ShowCountdown();
    return view;
}

// The countdown is read from m_content, as the parameter has been moved from by then. This needs
// m_content to stay declared before m_remaining in the class.
MobileAdsHouseAdView::MobileAdsHouseAdView(HouseAdContent content, FinishedCallback onFinished, ClosedCallback onClosed)
    : m_content(std::move(content)),
      m_onFinished(std::move(onFinished)),
      m_onClosed(std::move(onClosed)),
      m_remaining(m_content.countdownSeconds) {}

bool MobileAdsHouseAdView::CanClose() const {
    return !m_closed && (m_finished || m_content.kind == HouseAdContent::Kind::Rewarded);
}

void MobileAdsHouseAdView::Update(float dt) {
    if (m_closed) return;
    m_shownFor += dt;
    if (!m_finished) {
        m_remaining -= dt;
        // Clamped so that Remaining() does not go below zero after the last step. m_finished is
        // set before the callback, which therefore sees Finished() as true and is not called
        // again.
        if (m_remaining <= 0.0f) {
            m_remaining = 0.0f;
            m_finished = true;
            if (m_onFinished) m_onFinished();
        }
        ShowCountdown();
    }
    if (m_closeControl != nullptr) m_closeControl->SetActive(CanClose());
    if (m_content.autoCloseSeconds > 0.0f && m_shownFor >= m_content.autoCloseSeconds) {
        // An unattended run closes the view like a user would: a rewarded video that is still
        // running counts as skipped; an interstitial simply ends.
        if (m_content.kind != HouseAdContent::Kind::Rewarded) m_finished = true;
        // CanClose refuses an unfinished interstitial or app-open ad, so the flag set above is
        // also what lets this call through. With a countdown of 5 and an automatic close at 2, a
        // rewarded ad reports false and an interstitial true.
        Close();
    }
}

void MobileAdsHouseAdView::Close() {
    if (!CanClose()) return;
    // Set before anything else, so that a second click or a Close from within the callback returns
    // at the check above.
    m_closed = true;
    if (World* world = GetWorld()) world->Destroy(Owner().Root());
    // m_onClosed and m_finished are read after Destroy, so the component has to outlive that call.
    if (m_onClosed) m_onClosed(m_finished);
}

void MobileAdsHouseAdView::ShowCountdown() {
    if (m_countdown == nullptr) return;
    // Rounded up, so 4.2 seconds left reads as 5 and 0.3 as 1. The count does not reach 0 on
    // screen: by then the finished text has replaced it.
    const int seconds = static_cast<int>(std::ceil(m_remaining));
    if (m_finished)
        m_countdown->text = m_content.kind == HouseAdContent::Kind::Rewarded ? "Reward earned!" : "Thanks for watching";
    else if (m_content.kind == HouseAdContent::Kind::Rewarded)
        m_countdown->text = "Reward in " + std::to_string(seconds);
    else
        m_countdown->text = "Close in " + std::to_string(seconds);
}

}  // namespace Platform
