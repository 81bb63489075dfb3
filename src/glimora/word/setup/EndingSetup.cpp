#include "glimora/word/setup/EndingSetup.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "glimora/word/core/ending/GWEndingStar.h"
#include "glimora/word/core/game/GWTapAction.h"
#include "glimora/word/core/game/GWTimedView.h"
#include "glimora/word/setup/DailySetup.h"
#include "glimora/word/setup/HudSetup.h"
#include "glimora/word/setup/PopUpParts.h"
#include "glimora/word/setup/SetupParts.h"
#include "kestrum/tween/components/TweenFade.h"
#include "kestrum/tween/components/TweenScale.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/scene/CloneMap.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

namespace {

using Kestrum::Word::Assembling::Constants;

const Color kTextShadow{0.06f, 0.08f, 0.24f, 0.50f};
const Color kPillTint{0.16f, 0.20f, 0.42f, 0.80f};

// The ending, on the 1080 x 1920 canvas.
constexpr float kLevelNameY = 800.0f;
constexpr Vector2 kBannerPosition{0.0f, 600.0f};
constexpr Vector2 kBannerSize{720.0f, 220.0f};
constexpr Vector2 kRingCentre{0.0f, 130.0f};
constexpr float kRingRadius = 240.0f;
constexpr float kStarSize = 118.0f;
constexpr float kRingDiscSize = 660.0f;
// The star not yet earned: invisible and small, so that the new one grows in as it spins.
constexpr float kStarStartScale = 0.2f;
constexpr Vector2 kCoinsPosition{0.0f, -310.0f};
constexpr Vector2 kCoinsSize{340.0f, 112.0f};
constexpr Vector2 kNextPosition{0.0f, -570.0f};
constexpr Vector2 kNextSize{480.0f, 160.0f};

// The thanks after a rewarded video: a pill in the word bubble's place.
constexpr Vector2 kThanksSize{900.0f, 110.0f};

// The book of bonus words: a panel with the words in three columns, nine rows of them at most.
constexpr float kBookWidth = 900.0f;
constexpr int kBookWords = 27;
const Color kBookInk{0.30f, 0.16f, 0.40f, 1.0f};

// A picture with a soft shadow under it; returns the picture.
Image& ShadowedImage(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size, SpriteHandle art,
                     float drop) {
    AddImage(Child(parent, name + "Shadow", position - Vector2(0.0f, drop), size), art, kShadowColor);
    return AddImage(Child(parent, name, position, size), art);
}

// The darker copy of a text that the game rewrites: it shows whatever that text shows.
class TextShadow : public Platform::ComponentOf<TextShadow> {
public:
    explicit TextShadow(const Platform::Text* source = nullptr) : m_source(source) {}
    TextShadow(const TextShadow& other) : ComponentOf(other), m_source(other.m_source) {}
    void RemapReferences(const Platform::CloneMap& map) override { map.Remap(m_source); }

    void Update(float /*dt*/) override {
        auto* shadow = Owner().GetComponent<Platform::Text>();
        if (m_source && shadow) shadow->text = m_source->text;
    }

private:
    const Platform::Text* m_source;
};

// Bold text over a darker copy of itself a little below, so that it reads on bright pictures.
Platform::Text& ShadowedText(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size,
                             const std::string& text, int fontSize, Color color, Color shadow) {
    SceneObject& below = Child(parent, name + "Shadow", position + Vector2(0.0f, -0.08f * fontSize), size);
    AddText(below, text, fontSize, shadow);
    Platform::Text& label = AddText(Child(parent, name, position, size), text, fontSize, color);
    below.AddComponent<TextShadow>(&label);
    return label;
}

// The dark see-through pill with a coin at its left end, as on the counter of the top bar;
// returns the object of its number.
SceneObject& CoinPill(SceneObject& parent, const Platform::SpriteStore& sprites, Vector2 position, Vector2 size) {
    SceneObject& pill = Child(parent, "Coins", position, size);
    const SpriteHandle panel = Art(sprites, "panel");
    AddImage(Child(pill, "Shadow", {0.0f, -7.0f}, size), panel, kShadowColor).type = Image::Type::Sliced;
    AddImage(Child(pill, "Bg", {0.0f, 0.0f}, size), panel, kPillTint).type = Image::Type::Sliced;
    AddImage(Child(pill, "Coin", {-size.x / 2.0f + 10.0f, 0.0f}, {size.y * 1.2f, size.y * 1.2f}), Art(sprites, "coin"));
    SceneObject& count = Child(pill, "Count", {size.y * 0.3f, 0.0f}, {size.x - size.y, size.y});
    AddText(count, "0", static_cast<int>(size.y * 0.58f), Color::White());
    return count;
}

// The template of one star of the ring: an arm from the ring's centre, turned to its place by the
// ending, with the empty star and the filled one at its end.
Platform::ObjectTemplate BuildStarTemplate(const Platform::SpriteStore& sprites) {
    auto star = std::make_shared<SceneObject>("Star");
    star->Rect().sizeDelta = {0.0f, 0.0f};
    SceneObject& blank = Child(*star, "Blank", {0.0f, kRingRadius}, {kStarSize, kStarSize});
    AddImage(blank, Art(sprites, "star_blank"));
    SceneObject& fill = Child(*star, "Fill", {0.0f, kRingRadius}, {kStarSize, kStarSize});
    fill.Rect().localScale = {kStarStartScale, kStarStartScale, 1.0f};
    Image& fillImage = AddImage(fill, Art(sprites, "star"), Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto& parts = star->AddComponent<GWEndingStar>();
    parts.m_starFill = &fillImage;
    parts.m_starBlank = &blank;
    return star;
}

struct Burst {
    Vector2 position;
    Color color;
    float delay;  // seconds before each burst, again after every one
    float size;
};

// One firework: rings of glowing dots that grow out from a point and fade, over and over. Its
// scale and its fade have the same steps, so that they stay in step through every repeat.
void AddBurst(SceneObject& fireworks, const Platform::SpriteStore& sprites, const Burst& burst, int index) {
    SceneObject& shell = Child(fireworks, "Burst" + std::to_string(index), burst.position, {0.0f, 0.0f});
    shell.Rect().localScale = {0.15f, 0.15f, 1.0f};
    shell.AddComponent<Platform::ElementGroup>().alpha = 0.0f;
    const SpriteHandle dot = Art(sprites, "line_dot");
    const Color inner{0.5f + burst.color.r * 0.5f, 0.5f + burst.color.g * 0.5f, 0.5f + burst.color.b * 0.5f, 1.0f};
    const struct {
        int count;
        float radius, dotSize, turn;
        Color color;
    } rings[] = {{14, burst.size, 36.0f, 0.0f, burst.color}, {9, burst.size * 0.56f, 26.0f, 20.0f, inner}};
    for (const auto& ring : rings)
        for (int i = 0; i < ring.count; ++i) {
            const double angle = (ring.turn + 360.0 * i / ring.count) * 3.14159265358979323846 / 180.0;
            const Vector2 at{ring.radius * static_cast<float>(std::cos(angle)),
                             ring.radius * static_cast<float>(std::sin(angle))};
            AddImage(Child(shell, "Spark", at, {ring.dotSize, ring.dotSize}), dot, ring.color);
        }

    const Tween::LoopData forever(-1, Tween::Loop::Restart);
    auto& grow = AddTween<Tween::TweenScale>(shell, "fireworks", Tween::TargetType::ElementRect);
    grow.m_loopData = forever;
    grow.m_scaleData = {Tween::ScaleData(Vector2(0.15f, 0.15f), Timing(0.0f, Tween::Easing::Linear, burst.delay)),
                        Tween::ScaleData(Vector2(0.85f, 0.85f), Timing(0.35f, Tween::Easing::OutQuad)),
                        Tween::ScaleData(Vector2(1.05f, 1.05f), Timing(0.6f, Tween::Easing::OutQuad))};
    auto& glow = AddTween<Tween::TweenFade>(shell, "fireworks", Tween::TargetType::ElementGroup);
    glow.m_loopData = forever;
    glow.m_fadeData = {Tween::FadeData(1.0f, Timing(0.0f, Tween::Easing::Linear, burst.delay)),
                       Tween::FadeData(1.0f, Timing(0.35f, Tween::Easing::Linear)),
                       Tween::FadeData(0.0f, Timing(0.6f, Tween::Easing::InQuad))};
}

// A star that twinkles where it stands.
void AddSparkle(SceneObject& fireworks, const Platform::SpriteStore& sprites, Vector2 position, float size,
                float seconds, int index) {
    SceneObject& sparkle = Child(fireworks, "Sparkle" + std::to_string(index), position, {size, size});
    sparkle.Rect().localScale = {0.35f, 0.35f, 1.0f};
    AddImage(sparkle, Art(sprites, "star"), Color(1.0f, 0.97f, 0.85f, 0.9f));
    auto& twinkle = AddTween<Tween::TweenScale>(sparkle, "fireworks", Tween::TargetType::ElementRect);
    twinkle.m_loopData = Tween::LoopData(-1, Tween::Loop::Yoyo);
    twinkle.m_scaleData = {Tween::ScaleData(Vector2(1.0f, 1.0f), Timing(seconds, Tween::Easing::InOutQuad))};
}

SceneObject& BuildFireworks(SceneObject& view, const Platform::SpriteStore& sprites) {
    SceneObject& fireworks = view.CreateChild("Fireworks");
    Stretch(fireworks);
    // Deep colours: the level-complete backgrounds are bright skies.
    const Color gold{1.0f, 0.72f, 0.08f, 1.0f};
    const Color pink{1.0f, 0.25f, 0.58f, 1.0f};
    const Color blue{0.15f, 0.55f, 1.0f, 1.0f};
    const Color green{0.30f, 0.85f, 0.20f, 1.0f};
    const Color purple{0.68f, 0.35f, 1.0f, 1.0f};
    const Burst bursts[] = {{{-320.0f, 640.0f}, gold, 0.10f, 180.0f},   {{330.0f, 400.0f}, pink, 0.45f, 200.0f},
                            {{-350.0f, 40.0f}, blue, 0.80f, 170.0f},    {{300.0f, 830.0f}, green, 1.10f, 150.0f},
                            {{350.0f, -140.0f}, purple, 1.45f, 180.0f}, {{-320.0f, -430.0f}, pink, 1.75f, 150.0f}};
    int index = 0;
    for (const Burst& burst : bursts) AddBurst(fireworks, sprites, burst, index++);
    const struct {
        Vector2 position;
        float size, seconds;
    } sparkles[] = {{{-430.0f, 430.0f}, 54.0f, 0.55f}, {{420.0f, 660.0f}, 46.0f, 0.70f}, {{-180.0f, 860.0f}, 40.0f, 0.62f},
                    {{430.0f, 180.0f}, 50.0f, 0.80f},  {{-420.0f, -200.0f}, 44.0f, 0.66f}, {{200.0f, -440.0f}, 48.0f, 0.74f}};
    index = 0;
    for (const auto& sparkle : sparkles)
        AddSparkle(fireworks, sprites, sparkle.position, sparkle.size, sparkle.seconds, index++);
    return fireworks;
}

}  // namespace

EndingView BuildEndingView(SceneObject& mainCanvas, const Platform::SpriteStore& sprites) {
    Kestrum::UI::CScreen* screen = nullptr;
    SceneObject& view = View(mainCanvas, "Ending", Constants::ScreenGameEnd, screen);

    SceneObject& backgroundObject = view.CreateChild("Background");
    Stretch(backgroundObject);
    const std::vector<SpriteHandle> backgrounds = sprites.Group("ending_bg");
    // The background takes every touch, so that nothing of the puzzle below answers.
    Image& background = AddImage(backgroundObject, backgrounds.empty() ? nullptr : backgrounds.front(),
                                 backgrounds.empty() ? Color(0.45f, 0.70f, 0.95f, 1.0f) : Color::White(), true);
    SceneObject& fireworks = BuildFireworks(view, sprites);

    Platform::Text& levelName = ShadowedText(view, "LevelName", {0.0f, kLevelNameY}, {1000.0f, 100.0f}, "", 66,
                                             Color::White(), kTextShadow);
    SceneObject& banner = Child(view, "Banner", kBannerPosition, kBannerSize);
    banner.Rect().localScale = {GWEnding::kBannerStartScale, GWEnding::kBannerStartScale, 1.0f};
    Image& bannerImage = AddImage(banner, nullptr);

    SceneObject& ring = Child(view, "Ring", kRingCentre, {0.0f, 0.0f});
    SceneObject& disc = Child(ring, "Disc", {0.0f, 0.0f}, {kRingDiscSize, kRingDiscSize});
    AddImage(disc, Art(sprites, "wheel"), Color(0.10f, 0.15f, 0.40f, 0.45f));
    SceneObject& stars = Child(ring, "Stars", {0.0f, 0.0f}, {0.0f, 0.0f});
    Platform::Text& progress = ShadowedText(ring, "Progress", {0.0f, 0.0f}, {400.0f, 160.0f}, "", 112,
                                            Color::White(), kTextShadow);

    BuildDailyStreak(view, sprites, kRingCentre);
    SceneObject& coins = CoinPill(view, sprites, kCoinsPosition, kCoinsSize);

    auto& ending = view.AddComponent<GWEnding>();
    ending.m_starTemplate = BuildStarTemplate(sprites);
    ending.m_centerPivotStar = &stars;
    ending.m_coinText = &coins;
    ending.m_textStageName = &levelName;
    ending.m_textStageProgress = &progress;
    ending.m_imageBanner = &bannerImage;
    ending.m_groupFireworks = &fireworks;
    ending.m_ringBackdrop = &disc;

    SceneObject& next = Child(view, "Next", kNextPosition, kNextSize);
    ShadowedImage(next, "Icon", {0.0f, 0.0f}, kNextSize, Art(sprites, "btn_next"), 10.0f).raycastTarget = true;
    next.AddComponent<GWTapAction>([&ending] { ending.SetNextLevel(); });
    return {*screen, ending, background};
}

BonusView BuildBonusView(SceneObject& mainCanvas, const Platform::SpriteStore& sprites) {
    Kestrum::UI::CScreen* screen = nullptr;
    SceneObject& view = View(mainCanvas, "Bonus", Constants::ScreenGameBonus, screen);
    SceneObject& panel = PopUpPanel(view, sprites, {820.0f, 800.0f});

    Label(panel, "Title", {0.0f, 300.0f}, "STAGE COMPLETE!", 64, kPanelTitle);
    const struct {
        Vector2 position;
        float size;
    } stars[] = {{{-170.0f, 150.0f}, 120.0f}, {{0.0f, 185.0f}, 150.0f}, {{170.0f, 150.0f}, 120.0f}};
    int index = 0;
    for (const auto& star : stars)
        ShadowedImage(panel, "Star" + std::to_string(index++), star.position, {star.size, star.size},
                      Art(sprites, "star"), 6.0f);
    Label(panel, "Message", {0.0f, 20.0f}, "You finished every level!", 42, kPanelInk);
    Label(panel, "Reward", {0.0f, -30.0f}, "Here is your bonus:", 36, kPanelInk);
    ShadowedImage(panel, "Coin", {-80.0f, -130.0f}, {120.0f, 120.0f}, Art(sprites, "coin"), 6.0f);
    Label(panel, "Amount", {70.0f, -130.0f}, "+" + std::to_string(Constants::CoinsBonus), 84, kPanelTitle);

    SceneObject& claimButton = Child(panel, "Claim", {0.0f, -290.0f}, {440.0f, 146.0f});
    ShadowedImage(claimButton, "Icon", {0.0f, 0.0f}, {440.0f, 146.0f}, Art(sprites, "btn_claim"), 9.0f).raycastTarget =
        true;
    auto& claim = claimButton.AddComponent<GWButtonClaimBonus>();
    AddPressFeedback(claimButton);
    return {*screen, claim};
}

AdsView BuildAdsView(SceneObject& mainCanvas, const Platform::SpriteStore& sprites, SceneObject& wordBubble) {
    // Not a dialog: the letter the video paid for shows on the board at once, and this note passes
    // in the word bubble's place, over nothing the player needs. A tap on it closes it sooner.
    Kestrum::UI::CScreen* screen = nullptr;
    SceneObject& view = View(mainCanvas, "Ads", Constants::ScreenGameAds, screen);
    SceneObject& note = Child(view, "Note", wordBubble.Rect().anchoredPosition, {kThanksSize.x, kThanksSize.y});
    auto& content = note.AddComponent<Platform::ElementGroup>();
    SceneObject& pill = MessagePill(note, sprites, kThanksSize);
    pill.Find("Bg")->GetComponent<Image>()->raycastTarget = true;
    AddImage(Child(note, "Icon", {-kThanksSize.x / 2.0f + 62.0f, 4.0f}, {104.0f, 104.0f}), Art(sprites, "btn_free_hint"));
    AddText(Child(note, "Thanks", {50.0f, 0.0f}, {kThanksSize.x - 130.0f, kThanksSize.y}),
            "Thanks for watching! A letter is revealed.", 38, Color::White());

    auto& close = pill.AddComponent<Kestrum::UI::ScreenNavigator>();
    close.m_data = Kestrum::UI::ViewNavigatorData(Constants::ScreenGameAds, false, Kestrum::Audio::SfxData(Constants::SfxButton));
    auto& timer = view.AddComponent<GWTimedView>();
    timer.m_screen = screen;
    timer.m_content = &content;
    timer.m_bubble = &wordBubble;
    return {*screen, close};
}

WordsView BuildBonusWordBook(SceneObject& mainCanvas, const Platform::SpriteStore& sprites, SceneObject& button) {
    Kestrum::UI::CScreen* screen = nullptr;
    SceneObject& view = View(mainCanvas, "Words", GWBonusWordBook::kScreenId, screen);
    GWBonusWordBook::Layout layout;
    SceneObject& panel = PopUpPanel(view, sprites, {kBookWidth, layout.heightWithoutRows + layout.rowHeight});
    // The panel grows with its rows: the heading keeps to its top edge and the closing line to its
    // bottom edge.
    LetPanelGrow(panel);
    AtTopEdge(Label(panel, "Title", {0.0f, -110.0f}, "BONUS WORDS", 64, kPanelTitle));
    Platform::Text& summary = AtTopEdge(Label(panel, "Summary", {0.0f, -190.0f}, "", 32, kPanelInk));
    summary.bold = false;

    auto& book = button.AddComponent<GWBonusWordBook>();
    book.m_screen = screen;
    book.m_panel = &panel;
    book.m_summary = &summary;
    book.m_layout = layout;
    for (int i = 0; i < kBookWords; ++i)
        book.m_words.push_back(
            &AtTopEdge(AddText(Child(panel, "Word" + std::to_string(i), {0.0f, 0.0f}, {layout.columnWidth, layout.rowHeight}),
                               "", 44, kBookInk)));
    book.m_more = &AtTopEdge(Label(panel, "More", {0.0f, 0.0f}, "", 34, kPanelInk));
    Platform::Text& hint = Label(panel, "Hint", {0.0f, 70.0f}, "Tap anywhere to close", 30, kPanelMuted);
    hint.bold = false;
    hint.Owner().Rect().anchorMin = hint.Owner().Rect().anchorMax = {0.5f, 0.0f};

    // The dimmed screen around the panel takes every tap, and any tap closes the book.
    auto& close = panel.Parent()->Find("Dim")->AddComponent<Kestrum::UI::ScreenNavigator>();
    close.m_data = Kestrum::UI::ViewNavigatorData(GWBonusWordBook::kScreenId, false, Kestrum::Audio::SfxData(Constants::SfxButton));
    button.AddComponent<GWTapAction>([&book] { book.Open(); });
    return {*screen, close, book};
}

}  // namespace Glimora::Word
