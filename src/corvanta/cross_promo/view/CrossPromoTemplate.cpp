/*
 * Turns the settings into limits kept within range, then assembles one object tree: the system
 * component at the root, with the icon layer and the popup beneath it. The builders create the
 * elements, hang tweens on them and store their addresses in the components, which later reach
 * their parts through those pointers. Tap hooks and pictures are left to CVIcon::InitIcon and to
 * CVPopup's InitPopup and SetItem, so the icon template and the popup are built inactive and
 * without downloaded textures.
 */
#include "corvanta/cross_promo/view/CrossPromoTemplate.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "corvanta/cross_promo/view/CVCrossPromo.h"
#include "corvanta/cross_promo/view/CVIcon.h"
#include "corvanta/cross_promo/view/CVIconRow.h"
#include "corvanta/cross_promo/view/CVPopup.h"
#include "kestrum/generics/TimeData.h"
#include "kestrum/tween/components/TweenFade.h"
#include "kestrum/tween/components/TweenMove.h"
#include "kestrum/tween/components/TweenScale.h"
#include "kestrum/ui/utils/LayoutParts.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Corvanta::CrossPromo {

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
using Kestrum::UI::Timing;

// The icon row, anchored to the bottom of the screen below the menu's PLAY button, in canvas units.
constexpr float kRowFromBottom = 215.0f;
constexpr Vector2 kRowSize{1000.0f, 300.0f};
constexpr float kIconSize = 168.0f;
constexpr float kIconPictureInset = 20.0f;
// Leaves 38 between tiles 168 wide. Four icons take 824 and keep their full size; five take 1030,
// so the row shrinks to about 0.97.
constexpr float kIconSpacing = 206.0f;
constexpr float kIconBob = 12.0f;
constexpr float kIconBobSeconds = 1.3f;
// The caption's box, 60 high, reaches down to 98. The tiles, centred at -20, top out at 64, or at
// 76 at the height of the bob, so the two stay 22 apart.
constexpr float kCaptionY = 128.0f;

// The popup on the 1080 x 1920 canvas, from its centre; the panel matches the rate prompt's.
constexpr Vector2 kPanelSize{940.0f, 1180.0f};
constexpr Vector2 kPanelPosition{0.0f, 20.0f};
constexpr float kPanelShadowDrop = 16.0f;
constexpr Vector2 kHeaderSize{940.0f, 190.0f};
constexpr Vector2 kThumbSize{840.0f, 560.0f};  // the shape of most store art (3:2)
// With its border the picture spans -195 to 385, which leaves 15 below the header's lower edge at
// 400.
constexpr float kThumbY = 95.0f;
constexpr float kThumbBorder = 10.0f;
constexpr float kPopupIconSize = 150.0f;
// The tile around the icon is 180 wide, so its left edge falls at -420, in line with the
// picture's, and its top at -202, 7 under the border. The title's box starts at -210, 30 to the
// right of the tile.
constexpr Vector2 kPopupIconPosition{-330.0f, -292.0f};
constexpr Vector2 kTitlePosition{100.0f, -292.0f};
constexpr Vector2 kTitleSize{620.0f, 90.0f};
constexpr Vector2 kDownloadSize{620.0f, 150.0f};
// The face spans -547 to -397: 15 below the icon's tile and 43 above the panel's lower edge.
constexpr float kDownloadY = -472.0f;
constexpr float kCloseSize = 130.0f;
constexpr float kButtonShadowDrop = 8.0f;

const Color kDim{0.04f, 0.05f, 0.14f, 0.72f};
const Color kShadow{0.0f, 0.0f, 0.0f, 0.30f};
const Color kSoftShadow{0.0f, 0.0f, 0.0f, 0.18f};
const Color kHeaderTint{1.0f, 0.55f, 0.30f, 1.0f};
const Color kDownloadTint{0.42f, 0.80f, 0.30f, 1.0f};
const Color kFrame{1.0f, 1.0f, 1.0f, 1.0f};
const Color kThumbBackdrop{0.93f, 0.84f, 0.72f, 1.0f};
const Color kInk{0.45f, 0.24f, 0.07f, 1.0f};
const Color kTitleShadow{0.55f, 0.20f, 0.05f, 0.55f};
const Color kButtonTextShadow{0.12f, 0.32f, 0.05f, 0.60f};
const Color kCaptionShadow{0.08f, 0.14f, 0.32f, 0.55f};

constexpr float kShowSeconds = 0.25f;

// Leaves the texture unset; InitIcon or SetItem assigns it from the picture shelf once there is an
// app to show.
Platform::RawImage& DownloadedPicture(SceneObject& object, bool takesPresses) {
    auto& picture = object.AddComponent<Platform::RawImage>();
    picture.raycastTarget = takesPresses;
    return picture;
}

// One app icon, the model of every other: a white tile with a soft shadow and the downloaded icon
// inset in it, bobbing gently. The tile is the part that moves, so the row may place the icon and a
// tap may pulse it without the three fighting. Hidden until it is set up with an app.
CVIcon& BuildIconTemplate(SceneObject& row, Platform::IAddressOpener& opener, const Platform::SpriteStore& sprites) {
    const SpriteHandle tile = sprites.Find(Constants::NoneSpriteGroupId, "white");
    const Vector2 size{kIconSize, kIconSize};
    SceneObject& icon = Child(row, "Icon", {0.0f, 0.0f}, size);
    SceneObject& bob = Child(icon, "Tile", {0.0f, 0.0f}, size);
    AddPicture(Child(bob, "Shadow", {0.0f, -kButtonShadowDrop}, size), tile, kShadow);
    AddPicture(Child(bob, "Frame", {0.0f, 0.0f}, size), tile, kFrame, false, true);
    const float inner = kIconSize - 2.0f * kIconPictureInset;
    Platform::RawImage& picture = DownloadedPicture(Child(bob, "Picture", {0.0f, 2.0f}, {inner, inner}), true);

    auto& cvIcon = icon.AddComponent<CVIcon>();
    cvIcon.Img = &picture;
    cvIcon.m_addressOpener = &opener;
    // InitIcon reads this flag when it makes the button, so it has to be set on the template
    // beforehand; CVIcon's copy constructor carries it to the other icons.
    cvIcon.m_openOnPress = true;

    // The tween sits on the icon because InitIcon looks for it on its own object, but it moves the
    // tile. Moving the icon itself would be undone by CVIconRow, which rewrites the icon's
    // position every frame.
    auto& loop = icon.AddComponent<Tween::TweenMove>();
    loop.m_tweenData.m_id = "tw_idle";
    loop.m_tweenData.m_otherTarget = &bob;
    loop.m_type = Tween::TargetType::ElementRect;
    loop.m_moveData = {Tween::MoveData(Vector2(0.0f, kIconBob), Timing(kIconBobSeconds, Tween::Easing::InOutQuad))};
    loop.m_loopData = Tween::LoopData(-1, Tween::Loop::Yoyo);

    // Being inactive also keeps the template out of CVIconRow's count, so it takes up no place in
    // the row until InitIcon activates it.
    icon.SetActive(false);
    return cvIcon;
}

// The icon layer: a canvas of its own over every scene, holding the row with its caption.
void BuildIcons(SceneObject& system, CVCrossPromo& promo, Platform::IAddressOpener& opener,
                const Platform::SpriteStore& sprites) {
    SceneObject& layer = system.CreateChild("CrossPromoIcons");
    // The whole 1080 x 1920 stays on screen whatever its shape, so the row never meets the menu.
    layer.AddComponent<Platform::Canvas>().scaleMode = Platform::Canvas::ScaleMode::Expand;
    promo.m_iconLayer = &layer;

    SceneObject& row = Child(layer, "IconGroup", {0.0f, kRowFromBottom}, kRowSize);
    // Both anchors at the bottom centre make kRowFromBottom a distance from the canvas's lower
    // edge, however tall the canvas becomes.
    row.Rect().anchorMin = {0.5f, 0.0f};
    row.Rect().anchorMax = {0.5f, 0.0f};
    auto& layout = row.AddComponent<CVIconRow>();
    layout.m_spacing = kIconSpacing;
    // With 32 apps, the most the settings allow, the row would be 6592 wide and shrinks to about
    // 0.15, which leaves a tile some 25 units across. The caption is a child of the row and
    // shrinks with it.
    layout.m_maxWidth = kRowSize.x;
    layout.m_iconY = -20.0f;
    ShadowedLabel(row, "Caption", {0.0f, kCaptionY}, {kRowSize.x, 60.0f}, "MORE GAMES", 40, Color::White(), &kCaptionShadow);
    promo.IconGroup = &row;
    promo.IconTemplate = &BuildIconTemplate(row, opener, sprites);
}

// A button of the popup: its shadow and its face, which takes the presses.
SceneObject& Button(SceneObject& panel, const std::string& name, Vector2 position, Vector2 size, SpriteHandle art,
                    Color tint, bool sliced) {
    SceneObject& button = Child(panel, name, position, size);
    AddPicture(Child(button, "Shadow", {0.0f, -kButtonShadowDrop}, size), art, kSoftShadow, sliced);
    AddPicture(Child(button, "Face", {0.0f, 0.0f}, size), art, tint, sliced, true);
    return button;
}

// The full-screen popup with its own canvas: the dimmed screen (a close trigger, which takes every
// touch around the panel), and the panel with the app's picture, icon and title, the DOWNLOAD
// button and the close button.
void BuildPopup(SceneObject& system, CVCrossPromo& promo, Platform::IAddressOpener& opener,
                const Platform::SpriteStore& sprites) {
    SceneObject& view = system.CreateChild("CrossPromoPopup");
    view.AddComponent<Platform::Canvas>().scaleMode = Platform::Canvas::ScaleMode::Expand;
    view.AddComponent<Platform::ElementGroup>();
    auto& fade = view.AddComponent<Tween::TweenFade>();
    // The panel's scale tween below carries the same id, so SetItem starts both with one call.
    fade.m_tweenData.m_id = CVPopup::kShowTweenId;
    fade.m_type = Tween::TargetType::ElementGroup;
    fade.m_fadeData = {Tween::FadeData(1.0f, kShowSeconds, Tween::Easing::OutQuad, 0.0f)};
    fade.m_shouldFlipOnStart = true;
    auto& popup = view.AddComponent<CVPopup>();
    // Root is the very object that carries CVPopup, so Close switches off the canvas, the dimmed
    // screen and the panel together.
    popup.Root = &view;
    popup.m_addressOpener = &opener;
    promo.Popup = &popup;

    SceneObject& dim = view.CreateChild("Dim");
    Stretch(dim);
    AddPicture(dim, nullptr, kDim, false, true);

    const SpriteHandle panelArt = sprites.Find(Constants::NoneSpriteGroupId, "panel");
    const SpriteHandle tile = sprites.Find(Constants::NoneSpriteGroupId, "white");
    SceneObject& panel = Child(view, "Panel", kPanelPosition, kPanelSize);
    AddPicture(Child(panel, "Shadow", {0.0f, -kPanelShadowDrop}, kPanelSize), panelArt, kShadow, true);
    // Takes presses as the dimmed screen does, so a tap on an empty part of the panel stops here
    // and does not reach the close trigger behind it.
    AddPicture(Child(panel, "Bg", {0.0f, 0.0f}, kPanelSize), panelArt, Color::White(), true, true);
    auto& pop = panel.AddComponent<Tween::TweenScale>();
    pop.m_tweenData.m_id = CVPopup::kShowTweenId;
    pop.m_type = Tween::TargetType::ElementRect;
    // The first step takes no time: it puts the panel at 0.8 at the start of each showing. Growing
    // to 1.06 and settling at 1 then take 0.28 seconds, slightly longer than the fade's 0.25.
    pop.m_scaleData = {ScaleTo(0.8f, 0.0f, Tween::Easing::Linear), ScaleTo(1.06f, 0.18f, Tween::Easing::OutQuad),
                       ScaleTo(1.0f, 0.10f, Tween::Easing::InOutQuad)};

    const float top = kPanelSize.y / 2.0f;
    SceneObject& header = Child(panel, "Header", {0.0f, top - kHeaderSize.y / 2.0f}, kHeaderSize);
    AddPicture(header, panelArt, kHeaderTint, true);
    // The box is 740 wide and shifted 16 to the left, so it ends at 354, short of the close
    // button, whose left edge is at 371.
    ShadowedLabel(header, "Heading", {-16.0f, 4.0f}, {kHeaderSize.x - 200.0f, 80.0f}, "Try our new game!", 52, Color::White(),
          &kTitleShadow);

    // The app's big picture in a warm frame; the frame shows while a picture is missing.
    SceneObject& thumb = Child(panel, "Thumb", {0.0f, kThumbY}, kThumbSize);
    AddPicture(Child(thumb, "Border", {0.0f, 0.0f}, kThumbSize + Vector2(2.0f * kThumbBorder, 2.0f * kThumbBorder)), nullptr,
            kFrame);
    AddPicture(Child(thumb, "Backdrop", {0.0f, 0.0f}, kThumbSize), nullptr, kThumbBackdrop);
    popup.ImgThumb = &DownloadedPicture(Child(thumb, "Picture", {0.0f, 0.0f}, kThumbSize), false);
    popup.ImgThumb->cropToFill = true;  // store art comes in any shape; the frame keeps its own

    // Below the picture, the app icon on a white tile beside the app's name, as in a store page.
    const Vector2 tileSize{kPopupIconSize + 30.0f, kPopupIconSize + 30.0f};
    SceneObject& icon = Child(panel, "AppIcon", kPopupIconPosition, tileSize);
    AddPicture(Child(icon, "Shadow", {0.0f, -kButtonShadowDrop}, tileSize), tile, kShadow);
    AddPicture(Child(icon, "Frame", {0.0f, 0.0f}, tileSize), tile, kFrame);
    popup.ImgIcon = &DownloadedPicture(Child(icon, "Picture", {0.0f, 2.0f}, {kPopupIconSize, kPopupIconSize}), false);

    popup.TxtTitle = &ShadowedLabel(panel, "Title", kTitlePosition, kTitleSize, "", 50, kInk);

    SceneObject& download = Button(panel, "Download", {0.0f, kDownloadY}, kDownloadSize, panelArt, kDownloadTint, true);
    ShadowedLabel(download, "Label", {0.0f, 4.0f}, {kDownloadSize.x, 90.0f}, "DOWNLOAD", 62, Color::White(), &kButtonTextShadow);
    popup.BtnDownload = &download;

    // Comes to (436, 556), so the 130-unit button overhangs the panel's top and right edges by 31.
    const Vector2 corner{kPanelSize.x / 2.0f - 34.0f, top - 34.0f};
    SceneObject& close = Button(panel, "Close", corner, {kCloseSize, kCloseSize},
                                sprites.Find(Constants::NoneSpriteGroupId, "btn_close"), Color::White(), false);
    popup.CloseTriggers = {&close, &dim};

    // SetItem plays the show tweens on a change from hidden to shown, so the view has to start
    // inactive for the first popup to animate.
    view.SetActive(false);
}

}  // namespace

CrossPromoSettings CrossPromoSettings::FromSettings(const Platform::Settings& settings, std::filesystem::path dataDirectory) {
    CrossPromoSettings read;
    read.baseUrl = settings.GetString("crosspromo.base_url", std::string());
    // An empty address stays empty: a slash added to it would make it look configured, and the
    // system would no longer stay idle. The check also keeps back() from being called on an empty
    // string.
    if (!read.baseUrl.empty() && read.baseUrl.back() != '/') read.baseUrl += '/';
    read.prefix = settings.GetString("crosspromo.prefix", std::string());
    read.prefixGooglePlay = settings.GetString("crosspromo.prefix_google_play", std::string());
    read.prefixAmazon = settings.GetString("crosspromo.prefix_amazon", std::string());
    read.prefixIos = settings.GetString("crosspromo.prefix_ios", std::string());
    // Clamped as a long long before narrowing, so a setting beyond the range of int becomes the
    // largest int instead of some unrelated number, and -5 becomes 0.
    read.maxPopupCounter = static_cast<int>(std::clamp<long long>(
        settings.GetInt("crosspromo.max_popup_counter", kDefaultMaxPopupCounter), 0, std::numeric_limits<int>::max()));
    read.http = Platform::HttpSettings::FromSettings(settings);
    CatalogueLimits& limits = read.limits;
    limits.maxItems = static_cast<std::size_t>(std::clamp<long long>(
        settings.GetInt("crosspromo.max_items", static_cast<long long>(limits.maxItems)), 0, kMostItems));
    // The fallback is the limit's present value, taken by copy, so decltype gives the limit's own
    // type for the cast and a rejected setting leaves the field as it was.
    const auto positive = [&settings](const char* key, auto fallback) {
        const long long value = settings.GetInt(key, static_cast<long long>(fallback));
        return value > 0 ? static_cast<decltype(fallback)>(value) : fallback;
    };
    limits.maxCatalogueBytes = positive("crosspromo.max_catalogue_bytes", limits.maxCatalogueBytes);
    limits.cache.maxBytes = positive("crosspromo.cache_max_bytes", limits.cache.maxBytes);
    limits.cache.maxFiles = positive("crosspromo.cache_max_files", limits.cache.maxFiles);
    // The negative case is removed before the cast to an unsigned type, where -1 would turn into
    // the largest possible value and ask for more free space than a disk can have.
    limits.cache.keepFreeBytes = static_cast<std::uintmax_t>(std::max<long long>(
        0, settings.GetInt("crosspromo.cache_keep_free_bytes", static_cast<long long>(limits.cache.keepFreeBytes))));
    read.dataDirectory = std::move(dataDirectory);
    return read;
}

Platform::ObjectTemplate BuildCrossPromoSystem(const CrossPromoSettings& settings, Platform::IAddressOpener& opener,
                                               const Platform::SpriteStore& sprites) {
    auto system = std::make_shared<SceneObject>("CVCrossPromo");
    auto& promo = system->AddComponent<CVCrossPromo>(settings.baseUrl);
    promo.Prefix = settings.prefix;
    promo.SpecialPrefixForGooglePlay = settings.prefixGooglePlay;
    promo.SpecialPrefixForAmazon = settings.prefixAmazon;
    promo.SpecialPrefixForIOS = settings.prefixIos;
    promo.MaxPopupCounter = settings.maxPopupCounter;
    promo.m_httpSettings = settings.http;
    promo.m_limits = settings.limits;
    promo.m_dataDirectory = settings.dataDirectory;
    // Both builders leave raw pointers to the tree's elements in promo and its parts, so a copy of
    // the template depends on RemapReferences to point at its own elements.
    BuildIcons(*system, promo, opener, sprites);
    BuildPopup(*system, promo, opener, sprites);
    return system;
}

}  // namespace Corvanta::CrossPromo
