/*
 * Shows a pretend video ad and reports how it ended. Open creates a persistent root object,
 * attaches the view and has Build create the shade, panel, progress bar, countdown and skip
 * control under it. Update then adds up frame time and either finishes the video, skips it for the
 * simulated viewer, or lets Refresh redraw the progress. Both endings go through Finish, which
 * reports and destroys the root, while OnDestroy reports a view that goes away early; m_finished
 * is shared by these paths so that the outcome is reported once.
 */
#include "platform/ads/VideoAdsView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ads/StaysOnTop.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/CloneMap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

namespace Platform {

namespace {

constexpr Color kShade{0.02f, 0.03f, 0.06f, 0.92f};
constexpr Color kPanel{0.13f, 0.15f, 0.22f, 1.0f};
constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kScreen{0.05f, 0.06f, 0.10f, 1.0f};
constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.16f};
constexpr Color kFill{0.99f, 0.76f, 0.22f, 1.0f};
constexpr Color kSoftText{1.0f, 1.0f, 1.0f, 0.55f};

// Without a sprite store this gives a null handle, which AddImage turns into a plain coloured
// shape.
SpriteHandle Art(const SpriteStore* sprites, const std::string& id) {
    return sprites != nullptr ? sprites->Find("none", id) : nullptr;
}

SceneObject& Child(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    SceneObject& child = parent.CreateChild(name);
    child.Rect().anchoredPosition = position;
    child.Rect().sizeDelta = size;
    return child;
}

// Anchors at the parent's opposite corners with no extra size make the object follow the parent's
// size.
void Stretch(SceneObject& object) {
    object.Rect().anchorMin = {0.0f, 0.0f};
    object.Rect().anchorMax = {1.0f, 1.0f};
    object.Rect().sizeDelta = {0.0f, 0.0f};
}

Image& AddImage(SceneObject& object, SpriteHandle sprite, Color color, bool takesPointer = false) {
    Image& image = object.AddComponent<Image>();
    // The border is checked before the sprite is moved into the image, because the handle can't be
    // relied on afterwards.
    image.type = sprite != nullptr && sprite->HasBorder() ? Image::Type::Sliced : Image::Type::Simple;
    image.sprite = std::move(sprite);
    image.color = color;
    image.raycastTarget = takesPointer;
    return image;
}

Text& AddText(SceneObject& object, std::string text, int fontSize, Color color, bool bold) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    return label;
}

void OnClick(SceneObject& object, std::function<void()> action) {
    object.AddComponent<PointerEventHooks>().entries.push_back(
        {PointerEventType::Click, {[action = std::move(action)](const PointerEventData&) { action(); }}});
}

}  // namespace

VideoAdsView& VideoAdsView::Open(World& world, VideoAdsViewSetup setup) {
    SceneObject& root = world.CreateObject("VideoAdsView");
    world.MarkPersistent(root);
    // Over the scene loaded while it shows too, like the separate screen an ad is on a phone.
    root.AddComponent<StaysOnTop>();
    root.AddComponent<Canvas>();
    VideoAdsView& view = root.AddComponent<VideoAdsView>(std::move(setup));
    // Build hangs its children on Owner(), so it runs only once the component is attached to the
    // root.
    view.Build();
    return view;
}

void VideoAdsView::Build() {
    SceneObject& root = Owner();
    const SpriteStore* sprites = m_setup.sprites;

    // The shade covers the whole screen and takes every press, so nothing below reacts.
    SceneObject& shade = root.CreateChild("Shade");
    Stretch(shade);
    AddImage(shade, nullptr, kShade, true);

    const Vector2 panelSize{920.0f, 1340.0f};
    AddImage(Child(root, "PanelShadow", {0.0f, -16.0f}, panelSize), Art(sprites, "panel"), kShadow);
    SceneObject& panel = Child(root, "Panel", {0.0f, 0.0f}, panelSize);
    AddImage(panel, Art(sprites, "panel"), kPanel, true);

    AddText(Child(panel, "Title", {0.0f, 580.0f}, {800.0f, 80.0f}), m_setup.testMode ? "Test video" : "Sponsored video", 54,
            Color::White(), true);
    AddText(Child(panel, "Service", {0.0f, 515.0f}, {800.0f, 50.0f}),
            std::string(m_setup.testMode ? "Test ad \u00b7 " : "") + kServiceName, 32, kSoftText, false);

    SceneObject& screen = Child(panel, "Video", {0.0f, 70.0f}, {800.0f, 900.0f});
    AddImage(screen, nullptr, kScreen, true);
    OnClick(screen, [this] { Click(); });
    AddText(Child(screen, "Label", {0.0f, 0.0f}, {800.0f, 140.0f}), "video", 110, kSoftText, true);
    m_videoArea = &screen;

    SceneObject& track = Child(panel, "ProgressTrack", {0.0f, -450.0f}, {800.0f, 28.0f});
    AddImage(track, nullptr, kTrack);
    SceneObject& fill = track.CreateChild("ProgressFill");
    Stretch(fill);
    // The bar starts with no width: both horizontal anchors sit at the track's left edge, and
    // Refresh moves the right one.
    fill.Rect().anchorMax = {0.0f, 1.0f};
    AddImage(fill, nullptr, kFill);
    m_progressFill = &fill;

    m_countdown = &AddText(Child(panel, "Countdown", {0.0f, -540.0f}, {800.0f, 70.0f}), "", 44, Color::White(), false);

    SceneObject& close = Child(panel, "Skip", {380.0f, 590.0f}, {130.0f, 130.0f});
    AddImage(close, Art(sprites, "btn_close"), Art(sprites, "btn_close") ? Color::White() : kFill, true);
    OnClick(close, [this] { Skip(); });
    // Stays hidden until a Refresh finds that CanSkip() holds.
    close.SetActive(false);
    m_skipControl = &close;

    // Fills in the countdown before the first Update; with a skip delay of 0 the skip control
    // appears here already.
    Refresh();
}

// The end of the video is tested before the skip, so one long frame that passes both counts as
// Completed: with a 5 s video skippable after 2 s, a first step of 6 s completes it. Both endings
// return at once, since Finish has already asked for the owner's destruction.
void VideoAdsView::Update(float dt) {
    if (m_finished) return;
    m_elapsed += dt;
    if (m_elapsed >= m_setup.videoSeconds) {
        Finish(VideoAdsShowCompletionState::Completed);
        return;
    }
    if (m_setup.viewerSkips && CanSkip()) {
        Skip();
        return;
    }
    Refresh();
}

void VideoAdsView::Refresh() {
    // The lower bound keeps the division below defined for a video of zero length.
    const float duration = std::max(m_setup.videoSeconds, 0.001f);
    // The right anchor is the share played: 2 s of a 5 s video puts it at 0.4 of the track.
    if (m_progressFill != nullptr) m_progressFill->Rect().anchorMax = {std::clamp(m_elapsed / duration, 0.0f, 1.0f), 1.0f};
    // Rounded up, so the countdown reads 1 while 0.8 s are left and reaches 0 only at the end.
    const int secondsLeft = static_cast<int>(std::ceil(std::max(m_setup.videoSeconds - m_elapsed, 0.0f)));
    if (m_countdown != nullptr)
        m_countdown->text = CanSkip() ? "Video ends in " + std::to_string(secondsLeft) + " - you may skip"
                                      : "Video ends in " + std::to_string(secondsLeft);
    if (m_skipControl != nullptr && CanSkip() && !m_skipControl->ActiveSelf()) m_skipControl->SetActive(true);
}

void VideoAdsView::Skip() {
    if (!m_finished && CanSkip()) Finish(VideoAdsShowCompletionState::Skipped);
}

void VideoAdsView::Click() {
    if (!m_finished && m_setup.onClicked) m_setup.onClicked();
}

void VideoAdsView::Finish(VideoAdsShowCompletionState state) {
    // Set before the callback runs, so that a Skip or Click made from inside it does nothing and
    // the OnDestroy that follows the destruction doesn't report a second outcome.
    m_finished = true;
    if (m_setup.onFinished) m_setup.onFinished(state);
    if (World* world = GetWorld()) world->Destroy(Owner());
}

void VideoAdsView::OnDestroy() {
    if (!m_finished) {
        m_finished = true;
        if (m_setup.onFinished) m_setup.onFinished(VideoAdsShowCompletionState::Failed);
    }
}

// These pointers lead to objects made by Build, so a cloned view needs them switched to the
// matching objects of its own copy.
void VideoAdsView::RemapReferences(const CloneMap& map) {
    map.Remap(m_progressFill);
    map.Remap(m_skipControl);
    map.Remap(m_videoArea);
    map.Remap(m_countdown);
}

}  // namespace Platform
