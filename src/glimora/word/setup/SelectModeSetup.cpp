#include "glimora/word/setup/SelectModeSetup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "glimora/word/core/menu/GWLevelContent.h"
#include "glimora/word/core/menu/GWStageContent.h"
#include "glimora/word/core/menu/GWStageTopSpots.h"
#include "glimora/word/core/menu/GWSubLevelContent.h"
#include "glimora/word/core/menu/GWSubLevelStar.h"
#include "glimora/word/core/menu/IStageColumn.h"
#include "glimora/word/setup/SetupParts.h"
#include "kestrum/extensions/ElementRectExtensions.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

namespace {

namespace Rects = Kestrum::ElementRectExtensions;

// The shipped content's shape.
constexpr int kLevelSlots = 5;
constexpr int kSubLevelRows = 2;
constexpr int kSubLevelsPerRow = 5;
constexpr int kTopSpotRows = 3;
constexpr int kTopSpotsPerRow = 4;

// The column under the header; the panels overlap by a sliver, so each one's top edge and shadow
// lie over the one above it like cards of a deck.
constexpr float kColumnTopGap = 20.0f;
constexpr float kPanelOverlap = 10.0f;
constexpr float kPanelWidth = 1000.0f;
constexpr float kPanelInset = 14.0f;  // the card's rim around the stage picture
constexpr float kBgWidth = kPanelWidth - 2.0f * kPanelInset;

// A regular panel, measured down from its top edge. Collapsed it shows the name and the level
// pictures; the star row and the sub-level grid lie below, where only a focused panel reaches.
constexpr float kNameY = -70.0f;
constexpr float kLevelRowY = -180.0f;
constexpr float kLevelPitch = 186.0f;
constexpr Vector2 kLevelPictureSize{166.0f, 104.0f};
constexpr float kPictureLift = 16.0f;  // a level picture above the middle of its item, its name below
constexpr float kStarRowY = -318.0f;
constexpr float kStarSize = 62.0f;
constexpr float kGridTop = -362.0f;
constexpr float kSubLevelPitch = 180.0f;
constexpr float kSubLevelRowGap = 146.0f;
constexpr float kSubLevelSize = 132.0f;
constexpr float kSheetPadding = 12.0f;  // between the sheet's edge and the buttons

// At the right end of a panel's name row, where the name does not reach: the stage's progress.
constexpr Vector2 kStageProgressPosition{384.0f, kNameY};
constexpr Vector2 kStageProgressSize{204.0f, 66.0f};
constexpr float kStageNameWidth = 630.0f;  // from the name's left end to short of the progress

// The last stage's panel: a grid of pictures under its name.
constexpr float kTopSpotFirstRowY = -184.0f;
constexpr float kTopSpotRowPitch = 172.0f;
constexpr float kTopSpotPitch = 232.0f;
constexpr Vector2 kTopSpotPictureSize{196.0f, 122.0f};
constexpr float kTopSpotsCardHeight =
    GWSelectModeStageBase::kExpandedHeight - GWStageTopSpots::kBgShorterThanPanel + 2.0f * kPanelInset;

const Color kHeaderColor{0.15f, 0.31f, 0.63f, 1.0f};
const Color kHeaderEdge{0.09f, 0.20f, 0.45f, 1.0f};
const Color kBackdrop{0.10f, 0.20f, 0.45f, 0.35f};
const Color kTextShadow{0.05f, 0.08f, 0.24f, 0.55f};
const Color kPanelShadow{0.0f, 0.0f, 0.0f, 0.22f};
// The dark bands under the writing on the pictures. However bright the picture under them, white
// stands out 4.5 : 1 from the stage names' band, and the quieter names of the levels not selected
// as much from theirs.
const Color kNameBand{0.06f, 0.09f, 0.24f, 0.62f};
const Color kTitleBand{0.05f, 0.07f, 0.20f, 0.90f};
const Color kSheet{1.0f, 1.0f, 1.0f, 0.94f};
const Color kNumberInk{0.20f, 0.26f, 0.52f, 1.0f};
const Color kLockedTile{0.80f, 0.83f, 0.90f, 1.0f};
const Color kPictureVeil{0.06f, 0.08f, 0.18f, 0.58f};
const Color kLockMetal{1.0f, 0.80f, 0.28f, 1.0f};
const Color kLockShackle{0.88f, 0.90f, 0.95f, 1.0f};
const Color kLockKeyhole{0.30f, 0.20f, 0.08f, 1.0f};
const Color kProgressPill{0.06f, 0.09f, 0.24f, 0.85f};

// The object's children that are switched on, in order.
std::vector<SceneObject*> ShownChildren(const SceneObject& object) {
    std::vector<SceneObject*> shown;
    for (const auto& child : object.Children())
        if (child->ActiveSelf()) shown.push_back(child.get());
    return shown;
}

// Lays its active children out side by side at a fixed pitch, centred on itself, so that a row
// with fewer items than places stays centred.
class CentredRow : public Platform::ComponentOf<CentredRow> {
public:
    explicit CentredRow(float pitch) : m_pitch(pitch) {}
    CentredRow(const CentredRow& other) : ComponentOf(other), m_pitch(other.m_pitch) {}

    void OnEnable() override { Layout(); }
    void Update(float) override { Layout(); }

private:
    void Layout() const {
        const std::vector<SceneObject*> shown = ShownChildren(Owner());
        const float first = -0.5f * m_pitch * static_cast<float>(shown.size() > 0 ? shown.size() - 1 : 0);
        for (std::size_t i = 0; i < shown.size(); ++i)
            Rects::SetX(shown[i]->Rect(), first + m_pitch * static_cast<float>(i));
    }

    float m_pitch;
};

// Lays its active children, rows of one height, out from top to bottom at a fixed pitch, centred
// on itself, and shrinks them all alike where they would not fit its height (the short sheet of a
// mini-game stage, a panel still growing).
class FittedRows : public Platform::ComponentOf<FittedRows> {
public:
    FittedRows(float pitch, float rowHeight) : m_pitch(pitch), m_rowHeight(rowHeight) {}
    FittedRows(const FittedRows& other) : ComponentOf(other), m_pitch(other.m_pitch), m_rowHeight(other.m_rowHeight) {}

    void OnEnable() override { Layout(); }
    void Update(float) override { Layout(); }

private:
    void Layout() const {
        const std::vector<SceneObject*> shown = ShownChildren(Owner());
        if (shown.empty()) return;
        const float middle = 0.5f * static_cast<float>(shown.size() - 1);
        const float needed = 2.0f * middle * m_pitch + m_rowHeight;
        const float scale = std::clamp(Rects::Height(Owner().Rect()) / needed, 0.0f, 1.0f);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            Rects::SetY(shown[i]->Rect(), scale * m_pitch * (middle - static_cast<float>(i)));
            Rects::SetScale(shown[i]->Rect(), Vector2{scale, scale});
        }
    }

    float m_pitch;
    float m_rowHeight;
};

// Stacks its active children downwards from its top edge by their current heights, as the panels
// grow and shrink, and keeps itself tall enough to be dragged anywhere below the header.
class StackedColumn : public Platform::ComponentOf<StackedColumn>, public IStageColumn {
public:
    StackedColumn(float overlap, float trailingSpace) : m_overlap(overlap), m_trailingSpace(trailingSpace) {}
    StackedColumn(const StackedColumn& other)
        : ComponentOf(other), IStageColumn(other), m_overlap(other.m_overlap), m_trailingSpace(other.m_trailingSpace) {}

    void OnEnable() override { Layout(); }
    void Update(float) override { Layout(); }

    // Measured where the layout will put the panels, so it holds before the column was first laid
    // out (while the view is hidden).
    float ContentHeight() const override {
        float top = 0.0f;
        float bottom = 0.0f;
        for (const auto& child : Owner().Children()) {
            if (!child->ActiveSelf()) continue;
            bottom = std::min(bottom, top - DrawnHeight(*child));
            top -= Rects::Height(child->Rect()) - m_overlap;
        }
        return -bottom;
    }

private:
    // From the panel's top edge down to the lowest edge of its parts: the last panel's card keeps
    // its full height however tall the panel is.
    static float DrawnHeight(const SceneObject& panel) {
        const Platform::Rect own = panel.Rect().LocalRect();
        float lowest = own.y;
        bool hasParts = false;
        for (const auto& part : panel.Children()) {
            if (!part->ActiveSelf()) continue;
            const Platform::Rect r = part->Rect().LocalRect();
            const Platform::Affine2D toPanel = part->Rect().LocalMatrix();
            const float edge = std::min(toPanel.Apply({r.x, r.y}).y, toPanel.Apply({r.x, r.y + r.height}).y);
            lowest = hasParts ? std::min(lowest, edge) : edge;
            hasParts = true;
        }
        return own.y + own.height - lowest;
    }

    void Layout() const {
        float top = 0.0f;
        for (const auto& child : Owner().Children()) {
            if (!child->ActiveSelf()) continue;
            Rects::SetY(child->Rect(), top);
            top -= Rects::Height(child->Rect()) - m_overlap;
        }
        Rects::SetHeight(Owner().Rect(), m_trailingSpace - top);
    }

    float m_overlap;
    float m_trailingSpace;
};

// Placed from the top edge of its parent: position.y is negative, downwards.
SceneObject& TopChild(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    SceneObject& child = Child(parent, name, position, size);
    child.Rect().anchorMin = {0.5f, 1.0f};
    child.Rect().anchorMax = {0.5f, 1.0f};
    return child;
}

// Hangs from the top edge of its parent.
SceneObject& HangingChild(SceneObject& parent, const std::string& name, float y, Vector2 size) {
    SceneObject& child = TopChild(parent, name, {0.0f, y}, size);
    child.Rect().pivot = {0.5f, 1.0f};
    return child;
}

Image& AddSliced(SceneObject& object, const Platform::SpriteStore& sprites, Color color) {
    Image& image = AddImage(object, Art(sprites, "panel"), color);
    image.type = Image::Type::Sliced;
    return image;
}

// White bold writing over its soft shadow; returns both texts, the shadow first.
std::vector<Platform::Text*> ShadowedText(SceneObject& parent, const std::string& name, const std::string& text,
                                          Vector2 position, Vector2 size, int fontSize, Platform::Text::Alignment align,
                                          Vector2 shadowDrop = {3.0f, -4.0f}) {
    std::vector<Platform::Text*> texts;
    for (const bool shadow : {true, false}) {
        SceneObject& object = TopChild(parent, shadow ? name + "Shadow" : name,
                                       position + (shadow ? shadowDrop : Vector2()), size);
        Platform::Text& label = AddText(object, text, fontSize, shadow ? kTextShadow : Color::White());
        label.alignment = align;
        texts.push_back(&label);
    }
    return texts;
}

// A small padlock drawn from plain shapes: a pale shackle over a golden body with a keyhole. The
// shackle's legs end where the body starts, so that nothing shows through it as it fades.
SceneObject& Padlock(SceneObject& parent, const Platform::SpriteStore& sprites, float scale) {
    SceneObject& lock = Child(parent, "Padlock", {0.0f, 0.0f}, {60.0f, 70.0f});
    lock.Rect().localScale = {scale, scale, 1.0f};
    AddImage(Child(lock, "ShackleLeft", {-14.0f, 20.0f}, {8.0f, 18.0f}), nullptr, kLockShackle);
    AddImage(Child(lock, "ShackleRight", {14.0f, 20.0f}, {8.0f, 18.0f}), nullptr, kLockShackle);
    AddImage(Child(lock, "ShackleTop", {0.0f, 26.0f}, {36.0f, 10.0f}), Art(sprites, "white"), kLockShackle);
    AddImage(Child(lock, "Shadow", {0.0f, -15.0f}, {56.0f, 44.0f}), Art(sprites, "white"), kShadowColor);
    AddImage(Child(lock, "Body", {0.0f, -11.0f}, {54.0f, 44.0f}), Art(sprites, "white"), kLockMetal);
    AddImage(Child(lock, "Keyhole", {0.0f, -7.0f}, {13.0f, 13.0f}), Art(sprites, "line_dot"), kLockKeyhole);
    AddImage(Child(lock, "KeySlot", {0.0f, -15.0f}, {5.0f, 12.0f}), nullptr, kLockKeyhole);
    return lock;
}

// A panel's progress on a dark pill: a padlock while the stage is not reached, later a star with
// the count of sub-levels solved.
void AddStageProgress(SceneObject& panel, GWSelectModeStageBase& stage, const Platform::SpriteStore& sprites) {
    // The padlock's pill is round, at the right end of the count's place.
    const float lockWidth = kStageProgressSize.y + 24.0f;
    SceneObject& lock = TopChild(panel, "StageLock",
                                 kStageProgressPosition + Vector2((kStageProgressSize.x - lockWidth) / 2.0f, 0.0f),
                                 {lockWidth, kStageProgressSize.y});
    AddSliced(lock, sprites, kProgressPill);
    Padlock(lock, sprites, 0.72f).Rect().anchoredPosition.y = -2.0f;
    stage.m_stageLock = &lock;

    SceneObject& count = TopChild(panel, "StarCount", kStageProgressPosition, kStageProgressSize);
    AddSliced(count, sprites, kProgressPill);
    stage.m_starCount = &count;
    const float starSize = kStageProgressSize.y - 12.0f;
    AddImage(Child(count, "Star", {(starSize - kStageProgressSize.x) / 2.0f + 8.0f, 0.0f}, {starSize, starSize}),
             Art(sprites, "star"));
    const float textWidth = kStageProgressSize.x - starSize - 16.0f;
    SceneObject& text = Child(count, "Count", {(kStageProgressSize.x - textWidth) / 2.0f - 8.0f, 0.0f},
                              {textWidth, kStageProgressSize.y});
    stage.m_txtStarCount = {&AddText(text, "", 36, Color::White())};
}

// The root of a panel template: it hangs from the column's top edge, collapsed.
std::shared_ptr<SceneObject> PanelRoot(const std::string& name) {
    auto panel = std::make_shared<SceneObject>(name);
    panel->Rect().anchorMin = panel->Rect().anchorMax = {0.5f, 1.0f};
    panel->Rect().pivot = {0.5f, 1.0f};
    panel->Rect().sizeDelta = {kPanelWidth, GWSelectModeStageBase::kCollapsedHeight};
    return panel;
}

// The panel's card over its soft shadow, which reaches a little above the top edge, over the panel
// above. Without a height of its own (0) the card follows the panel as it grows and shrinks.
void AddCard(SceneObject& panel, const Platform::SpriteStore& sprites, float fixedHeight = 0.0f) {
    for (const bool shadow : {true, false}) {
        const char* name = shadow ? "Shadow" : "Card";
        SceneObject& object =
            fixedHeight > 0.0f ? HangingChild(panel, name, 0.0f, {kPanelWidth, fixedHeight}) : panel.CreateChild(name);
        if (fixedHeight <= 0.0f) Stretch(object);
        if (shadow) {
            object.Rect().sizeDelta += Vector2(12.0f, 12.0f);
            object.Rect().anchoredPosition.y += 8.0f;
        }
        AddSliced(object, sprites, shadow ? kPanelShadow : Color::White());
    }
}

// The band under the stage's name, from the top of the stage picture down to the level pictures.
void AddNameBand(SceneObject& panel) {
    const float levelPicturesTop = kLevelRowY + kPictureLift + kLevelPictureSize.y / 2.0f;
    AddImage(HangingChild(panel, "NameBand", -kPanelInset, {kBgWidth, -levelPicturesTop - kPanelInset}), nullptr,
             kNameBand);
}

// The stage's picture behind everything of the panel; it takes the drags that start on it, which
// go on to the column.
Image& AddStagePicture(SceneObject& panel, float height) {
    return AddImage(HangingChild(panel, "Background", -kPanelInset, {kBgWidth, height}), nullptr, Color::White(), true);
}

// A level's picture over its shadow, with its name below, a highlight behind it when asked for and
// a veil with a padlock over it when asked for.
GWLevelContent& AddLevelItem(SceneObject& row, const std::string& name, const Platform::SpriteStore& sprites,
                             Vector2 pictureSize, int titleSize, bool withHighlight, bool withLock) {
    const Vector2 picture{0.0f, kPictureLift};
    SceneObject& item = Child(row, name, {0.0f, 0.0f}, {pictureSize.x + 16.0f, pictureSize.y + 48.0f});
    auto& level = item.AddComponent<GWLevelContent>();
    if (withHighlight) {
        level.m_highlight =
            &AddImage(Child(item, "Highlight", picture + Vector2(0.0f, -2.0f), pictureSize + Vector2(26.0f, 22.0f)),
                      Art(sprites, "gold"));
        level.m_highlight->Owner().SetActive(false);
    }
    AddImage(Child(item, "Shadow", picture + Vector2(0.0f, -6.0f), pictureSize), Art(sprites, "white"), kShadowColor);
    level.m_imageView = &AddImage(Child(item, "Picture", picture, pictureSize), nullptr, Color::White(), true);
    if (withLock) {
        SceneObject& lock = Child(item, "Lock", picture, pictureSize);
        level.m_lock = &AddImage(lock, Art(sprites, "white"), kPictureVeil);
        level.m_padlock = &Padlock(lock, sprites, 0.9f);
        lock.SetActive(false);
    }
    const float titleY = picture.y - pictureSize.y / 2.0f - 22.0f;
    level.m_txtTitle = &AddText(Child(item, "Title", {0.0f, titleY}, {pictureSize.x + 18.0f, 34.0f}), "", titleSize,
                                Color::White());
    level.m_txtTitle->bold = false;
    level.m_txtTitle->shrinkToFit = true;  // "Empire State Building" under a picture
    return level;
}

// A star of the star row, with the stage's symbol as a badge at its lower right.
void AddStarItem(SceneObject& row, const std::string& name, const Platform::SpriteStore& sprites) {
    SceneObject& item = Child(row, name, {0.0f, 0.0f}, {120.0f, 70.0f});
    auto& star = item.AddComponent<GWSubLevelStar>();
    star.m_unfilledSprite = Art(sprites, "star_blank");
    star.m_filledSprite = Art(sprites, "star");
    star.m_content = &AddImage(Child(item, "Star", {0.0f, 0.0f}, {kStarSize, kStarSize}), star.m_unfilledSprite);
    const float symbolSize = GWSubLevelStar::kSymbolMaxSize;
    SceneObject& symbol = Child(item, "Symbol", {36.0f, -14.0f}, {symbolSize, symbolSize});
    // A badge: drawn at 60 % of the size the star gives it.
    symbol.Rect().localScale = {0.6f, 0.6f, 1.0f};
    star.m_symbol = &AddImage(symbol, nullptr);
    symbol.SetActive(false);
}

// A sub-level button: a white tile to play, a golden star once solved, a grey tile with a padlock
// while locked; its number on top.
void AddSubLevelButton(SceneObject& row, int number, const Platform::SpriteStore& sprites) {
    const Vector2 size{kSubLevelSize, kSubLevelSize};
    SceneObject& button = Child(row, "SubLevel" + std::to_string(number), {0.0f, 0.0f}, size);
    auto& subLevel = button.AddComponent<GWSubLevelContent>();
    subLevel.m_unlockedSprite = Art(sprites, "star");
    subLevel.m_lockedSprite = Art(sprites, "white");
    subLevel.m_content = &AddImage(Child(button, "Content", {0.0f, 0.0f}, size), subLevel.m_lockedSprite,
                                   Color::White(), true);
    // The tiles' faces stand a little above their base.
    subLevel.m_number = &AddText(Child(button, "Number", {0.0f, 4.0f}, size), std::to_string(number), 50, kNumberInk);
    SceneObject& lock = Child(button, "Lock", {0.0f, 0.0f}, size);
    subLevel.m_lock = &AddImage(lock, Art(sprites, "gray"), kLockedTile);
    subLevel.m_padlock = &Padlock(lock, sprites, 1.0f);
}

// A regular stage: a card with the stage's picture, symbol and name, a row of level pictures, a
// row of stars and the sub-level grid, which fills what the focused panel adds below the stars.
Platform::ObjectTemplate BuildStageTemplate(const Platform::SpriteStore& sprites) {
    auto panel = PanelRoot("StagePanel");
    AddCard(*panel, sprites);
    auto& stage = panel->AddComponent<GWStageContent>();
    stage.m_bg = &AddStagePicture(*panel, GWStageContent::kBgHeight);

    AddNameBand(*panel);
    stage.m_symbolImage = &AddImage(TopChild(*panel, "Symbol", {-418.0f, kNameY}, {96.0f, 96.0f}), nullptr);
    stage.m_txtStageNames = ShadowedText(*panel, "StageName", "", {kStageNameWidth / 2.0f - 352.0f, kNameY},
                                         {kStageNameWidth, 80.0f}, 54, Platform::Text::Alignment::MiddleLeft);
    AddStageProgress(*panel, stage, sprites);

    // The level names sit on a dark band that keeps them readable on any picture.
    AddImage(TopChild(*panel, "TitleBand", {0.0f, kLevelRowY - 58.0f}, {kBgWidth, 42.0f}), nullptr, kTitleBand);
    SceneObject& levels = TopChild(*panel, "Levels", {0.0f, kLevelRowY}, {kBgWidth, 160.0f});
    levels.AddComponent<CentredRow>(kLevelPitch);
    for (int i = 0; i < kLevelSlots; ++i)
        AddLevelItem(levels, "Level" + std::to_string(i), sprites, kLevelPictureSize, 20, true, false);
    stage.m_levelGroup = &levels;

    SceneObject& stars = TopChild(*panel, "Stars", {0.0f, kStarRowY}, {kBgWidth, 70.0f});
    stars.AddComponent<CentredRow>(kLevelPitch);
    for (int i = 0; i < kLevelSlots; ++i) AddStarItem(stars, "Star" + std::to_string(i), sprites);
    stage.m_starGroup = &stars;

    SceneObject& grid = panel->CreateChild("SubLevels");
    grid.Rect().anchorMin = {0.5f, 0.0f};
    grid.Rect().anchorMax = {0.5f, 1.0f};
    grid.Rect().SetOffsetMin({-kBgWidth / 2.0f, kPanelInset});
    grid.Rect().SetOffsetMax({kBgWidth / 2.0f, kGridTop});
    SceneObject& sheet = grid.CreateChild("Sheet");
    Stretch(sheet);
    AddSliced(sheet, sprites, kSheet);
    SceneObject& buttons = grid.CreateChild("Buttons");
    Stretch(buttons, {-kSheetPadding, -kSheetPadding});
    buttons.AddComponent<FittedRows>(kSubLevelRowGap, kSubLevelSize);
    for (int r = 0; r < kSubLevelRows; ++r) {
        SceneObject& row = Child(buttons, "Row" + std::to_string(r), {0.0f, 0.0f}, {kBgWidth, kSubLevelSize});
        row.AddComponent<CentredRow>(kSubLevelPitch);
        for (int k = 0; k < kSubLevelsPerRow; ++k) AddSubLevelButton(row, r * kSubLevelsPerRow + k + 1, sprites);
    }
    stage.m_subLevelGroup = &grid;
    return panel;
}

// The last stage: a card with the stage's picture and name and a grid of level pictures.
Platform::ObjectTemplate BuildTopSpotsTemplate(const Platform::SpriteStore& sprites) {
    auto panel = PanelRoot("TouristSpotsPanel");
    // Nothing lies below the last panel: its card keeps the full size whether focused or not.
    AddCard(*panel, sprites, kTopSpotsCardHeight);
    auto& spots = panel->AddComponent<GWStageTopSpots>();
    spots.m_bg = &AddStagePicture(*panel, kTopSpotsCardHeight - 2.0f * kPanelInset);
    AddNameBand(*panel);
    spots.m_txtStageNames = ShadowedText(*panel, "StageName", "", {0.0f, kNameY}, {kStageNameWidth - 80.0f, 80.0f},
                                         54, Platform::Text::Alignment::MiddleCenter);
    AddStageProgress(*panel, spots, sprites);

    SceneObject& levels = HangingChild(*panel, "Levels", 0.0f, {kBgWidth, kTopSpotsCardHeight});
    for (int r = 0; r < kTopSpotRows; ++r) {
        const float y = kTopSpotFirstRowY - kTopSpotRowPitch * static_cast<float>(r);
        AddImage(TopChild(levels, "TitleBand" + std::to_string(r), {0.0f, y - 66.0f}, {kBgWidth, 40.0f}), nullptr,
                 kTitleBand);
        SceneObject& row = TopChild(levels, "Row" + std::to_string(r), {0.0f, y}, {kBgWidth, 180.0f});
        row.AddComponent<CentredRow>(kTopSpotPitch);
        for (int i = 0; i < kTopSpotsPerRow; ++i)
            AddLevelItem(row, "Level" + std::to_string(r * kTopSpotsPerRow + i), sprites, kTopSpotPictureSize, 24,
                         false, true);
    }
    spots.m_levelGroup = &levels;
    return panel;
}

// The header: a deep blue band with the view's title, which covers the panels scrolled under it.
void BuildHeader(SceneObject& view) {
    SceneObject& header = HangingChild(view, "Header", 0.0f, {0.0f, kSelectModeHeaderHeight});
    header.Rect().anchorMin = {0.0f, 1.0f};
    header.Rect().anchorMax = {1.0f, 1.0f};
    AddImage(header, nullptr, kHeaderColor, true);
    SceneObject& edge = header.CreateChild("Edge");
    edge.Rect().anchorMin = {0.0f, 0.0f};
    edge.Rect().anchorMax = {1.0f, 0.0f};
    edge.Rect().pivot = {0.5f, 1.0f};
    edge.Rect().sizeDelta = {0.0f, 8.0f};
    AddImage(edge, nullptr, kHeaderEdge);
    SceneObject& shadow = Child(edge, "Shadow", {0.0f, -8.0f}, {0.0f, 16.0f});
    shadow.Rect().anchorMin = {0.0f, 0.0f};
    shadow.Rect().anchorMax = {1.0f, 0.0f};
    AddImage(shadow, nullptr, kShadowColor);
    ShadowedText(header, "Title", "Choose a level", {0.0f, -kSelectModeHeaderHeight / 2.0f}, {700.0f, 100.0f}, 66,
                 Platform::Text::Alignment::MiddleCenter, {4.0f, -5.0f});
}

}  // namespace

GWSelectModeController& BuildSelectMode(SceneObject& view, const Platform::SpriteStore& sprites) {
    SceneObject& backdrop = view.CreateChild("Backdrop");
    Stretch(backdrop);
    AddImage(backdrop, nullptr, kBackdrop);

    const float listTop = kSelectModeHeaderHeight + kColumnTopGap;
    SceneObject& list = HangingChild(view, "StageList", -listTop, {kPanelWidth, 1920.0f - listTop});
    auto& controller = list.AddComponent<GWSelectModeController>();
    SceneObject& column = HangingChild(list, "Column", 0.0f, {1080.0f, 0.0f});
    // Invisible, it takes the drags that start between and below the panels.
    AddImage(column, nullptr, Color::Clear(), true);
    column.AddComponent<StackedColumn>(kPanelOverlap, 1920.0f);
    controller.m_scrollStage = &column;
    controller.m_stageTemplate = BuildStageTemplate(sprites);
    controller.m_touristSpotsTemplate = BuildTopSpotsTemplate(sprites);

    BuildHeader(view);
    return controller;
}

}  // namespace Glimora::Word
