/*
 * Assembles two pieces of scene data from plain child objects: a menu button with a calendar leaf,
 * two lines of text and a tick, and a streak panel with a row of stars. Both builders work the
 * same way: they lay out the pictures and texts first, then add the component that drives them and
 * hand it pointers to the parts that change. Those texts start empty, and the tick and the whole
 * streak panel start inactive. The component returned lives on the object just built, under the
 * parent passed in.
 */
#include "glimora/word/setup/DailySetup.h"

#include <string>

#include "glimora/word/core/game/GWTapAction.h"
#include "glimora/word/setup/HudSetup.h"
#include "glimora/word/setup/SetupParts.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

namespace {

// The button, on the 1080 x 1920 canvas: just above the Play button (the cross-promotion's row of
// icons takes the water below it), clear of Play's pulse and of the sun.
constexpr Vector2 kButtonPosition{0.0f, -184.0f};
// The leaf, the text column and the tick are placed from this size, but the leaf's height and the
// heights of the text lines are fixed numbers, so a much lower button would no longer hold them.
constexpr Vector2 kButtonSize{540.0f, 140.0f};
const Color kButtonTint{1.0f, 0.56f, 0.20f, 1.0f};
const Color kLeafRed{0.90f, 0.22f, 0.22f, 1.0f};
const Color kLeafInk{0.24f, 0.20f, 0.30f, 1.0f};
const Color kDoneGreen{0.26f, 0.74f, 0.30f, 1.0f};
const Color kPanelTint{0.12f, 0.16f, 0.38f, 0.78f};
const Color kGold{1.0f, 0.84f, 0.30f, 1.0f};

// Nine-slice drawing keeps the corners of the art unstretched, so one "panel" sprite serves the
// wide button and the small leaf alike. The image is returned so that a caller can go on to set
// its raycastTarget.
Image& Sliced(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size, SpriteHandle art,
              Color color) {
    Image& image = AddImage(Child(parent, name, position, size), art, color);
    image.type = Image::Type::Sliced;
    return image;
}

}  // namespace

GWDailyButton& BuildDailyButton(SceneObject& mainMenu, const Platform::SpriteStore& sprites) {
    const SpriteHandle panel = Art(sprites, "panel");
    SceneObject& button = Child(mainMenu, "DailyButton", kButtonPosition, kButtonSize);
    Sliced(button, "Shadow", {0.0f, -9.0f}, kButtonSize, panel, kShadowColor);
    Sliced(button, "Bg", {0.0f, 0.0f}, kButtonSize, panel, kButtonTint).raycastTarget = true;

    // A calendar leaf with the day on it.
    const Vector2 leafSize{104.0f, 110.0f};
    // The leaf's centre, 22 in from the button's left edge: -270 + 22 + 52 = -196.
    const Vector2 leaf{-kButtonSize.x / 2.0f + 22.0f + leafSize.x / 2.0f, 0.0f};
    Sliced(button, "LeafShadow", leaf + Vector2(0.0f, -5.0f), leafSize, panel, kShadowColor);
    Sliced(button, "Leaf", leaf, leafSize, panel, Color::White());
    // The red strip is flush with the leaf's top: centred at 35 and 40 high, it ends at 55, half
    // the leaf's height.
    Sliced(button, "LeafTop", leaf + Vector2(0.0f, 35.0f), {leafSize.x, 40.0f}, panel, kLeafRed);
    Platform::Text& month = AddText(Child(button, "Month", leaf + Vector2(0.0f, 35.0f), {leafSize.x, 38.0f}), "", 26,
                                    Color::White());
    Platform::Text& day = AddText(Child(button, "Day", leaf + Vector2(0.0f, -15.0f), {leafSize.x, 66.0f}), "", 52, kLeafInk);

    // The words fill the rest of the button, right of the leaf.
    const float textLeft = leaf.x + leafSize.x / 2.0f + 12.0f, textRight = kButtonSize.x / 2.0f - 18.0f;
    // With the present sizes the text runs from -132 to 252, so it is centred at 60 and 384 wide.
    const float textX = (textLeft + textRight) / 2.0f, textWidth = textRight - textLeft;
    AddText(Child(button, "Title", {textX, 22.0f}, {textWidth, 60.0f}), "DAILY PUZZLE", 46, Color::White());
    Platform::Text& caption = AddText(Child(button, "Caption", {textX, -32.0f}, {textWidth, 42.0f}), "", 28,
                                      Color(1.0f, 0.96f, 0.88f, 1.0f));
    caption.bold = false;
    caption.shrinkToFit = true;  // "Dec 25 · keep your 12-day streak" is longer than the room

    // The day's puzzle done: a green tick on the button's corner.
    SceneObject& done = Child(button, "Done", {kButtonSize.x / 2.0f - 14.0f, kButtonSize.y / 2.0f - 14.0f}, {76.0f, 76.0f});
    AddImage(Child(done, "Shadow", {0.0f, -5.0f}, {76.0f, 76.0f}), Art(sprites, "line_dot"), kShadowColor);
    AddImage(Child(done, "Disc", {0.0f, 0.0f}, {76.0f, 76.0f}), Art(sprites, "line_dot"), kDoneGreen);
    AddText(Child(done, "Tick", {0.0f, 2.0f}, {76.0f, 76.0f}), "\u2713", 50, Color::White());
    done.SetActive(false);

    auto& daily = button.AddComponent<GWDailyButton>();
    daily.m_month = &month;
    daily.m_dayOfMonth = &day;
    daily.m_caption = &caption;
    daily.m_doneMark = &done;
    // The capture refers to the component itself, not to the local name, so it stays valid after
    // this function returns.
    button.AddComponent<GWTapAction>([&daily] { daily.Open(); });
    AddPressFeedback(button);
    return daily;
}

GWDailyStreak& BuildDailyStreak(SceneObject& endingView, const Platform::SpriteStore& sprites, Vector2 position) {
    const Vector2 size{840.0f, 340.0f};
    SceneObject& panel = Child(endingView, "DailyStreak", position, size);
    const SpriteHandle art = Art(sprites, "panel");
    Sliced(panel, "Shadow", {0.0f, -10.0f}, size, art, kShadowColor);
    Sliced(panel, "Bg", {0.0f, 0.0f}, size, art, kPanelTint);
    Platform::Text& title = AddText(Child(panel, "Title", {0.0f, 100.0f}, {size.x - 60.0f, 100.0f}), "", 76, kGold);

    auto& streak = panel.AddComponent<GWDailyStreak>();
    streak.m_title = &title;
    const float step = 104.0f;
    for (int i = 0; i < GWDailyStreak::kWeek; ++i) {
        // Centres the row on the panel for odd and even counts, as the halving is done in float.
        // With seven stars the centres would run from -312 to 312.
        const Vector2 at{(static_cast<float>(i) - (GWDailyStreak::kWeek - 1) / 2.0f) * step, -4.0f};
        streak.m_stars.push_back(&AddImage(Child(panel, "Star" + std::to_string(i), at, {86.0f, 86.0f}), Art(sprites, "star")));
    }
    Platform::Text& caption =
        AddText(Child(panel, "Caption", {0.0f, -108.0f}, {size.x - 60.0f, 56.0f}), "", 38, Color::White());
    caption.bold = false;
    streak.m_caption = &caption;
    // The ending view puts this panel at the centre of its star ring, so the two would overlap if
    // both were active.
    panel.SetActive(false);
    return streak;
}

}  // namespace Glimora::Word
