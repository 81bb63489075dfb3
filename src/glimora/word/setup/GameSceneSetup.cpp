#include "glimora/word/setup/GameSceneSetup.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "glimora/word/core/game/GWKeyboardPlay.h"
#include "glimora/word/core/game/GWLevelTitle.h"
#include "glimora/word/core/game/GWTapAction.h"
#include "glimora/word/core/imaging/GWBgManager.h"
#include "glimora/word/core/imaging/GWCanvasScaler.h"
#include "glimora/word/core/settings/GWLargerText.h"
#include "glimora/word/setup/BoardSetup.h"
#include "glimora/word/setup/EndingSetup.h"
#include "glimora/word/setup/HudSetup.h"
#include "glimora/word/setup/MeaningSetup.h"
#include "glimora/word/setup/SetupParts.h"
#include "glimora/word/setup/SpriteSetup.h"
#include "glimora/word/setup/WheelSetup.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/core/SceneStarter.h"
#include "kestrum/ui/views/CScreenManager.h"
#include "kestrum/word/assembling/core/ContentValidator.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "kestrum/word/assembling/game/core/WAGameController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

namespace {

using Kestrum::Word::Assembling::Constants;
using Kestrum::Word::Assembling::WAGameController;

constexpr float kTopBarY = 860.0f;
constexpr float kTopButtonScale = 0.8f;

// A round button of the top bar bound to one of the controller's operations: its picture at its
// own pixel size, scaled down a little.
Platform::Image& AddTopButton(Platform::SceneObject& bar, const Platform::SpriteStore& sprites, const char* name,
                              const char* sprite, float x, std::function<void()> onTap) {
    Platform::SceneObject& button = bar.CreateChild(name);
    button.Rect().anchoredPosition = {x, 0.0f};
    auto& image = button.AddComponent<Platform::Image>();
    image.sprite = Art(sprites, sprite);
    image.SetNativeSize();
    button.Rect().localScale = {kTopButtonScale, kTopButtonScale, 1.0f};
    button.AddComponent<GWTapAction>(std::move(onTap));
    return image;
}

// The bar and the level's title under it, with its shadow.
struct TopBar {
    Platform::SceneObject& bar;
    Platform::SceneObject& titleShadow;
    Platform::SceneObject& title;
};

TopBar AddTopBar(Platform::SceneObject& canvas, const Platform::SpriteStore& sprites, WAGameController& controller) {
    Platform::SceneObject& bar = canvas.CreateChild("TopBar");
    bar.Rect().anchoredPosition = {0.0f, kTopBarY};
    bar.Rect().sizeDelta = {1080.0f, 160.0f};
    // A soft dark band keeps the white title readable over any stage picture.
    auto& band = bar.AddComponent<Platform::Image>();
    band.color = Platform::Color(0.05f, 0.08f, 0.2f, 0.28f);

    // The buttons sit on the left; the coin counter takes the right end of the bar.
    AddTopButton(bar, sprites, "BackButton", "btn_back", -468.0f, [&controller] { controller.ToMenuMain(); });
    AddTopButton(bar, sprites, "SelectButton", "btn_menu", -353.0f, [&controller] { controller.ToMenuSelectMode(); });
    controller.m_btnSfx = &AddTopButton(bar, sprites, "SoundButton", "btn_sound", -238.0f, [&controller] { controller.ToggleSfx(); });
    controller.m_btnBgm = &AddTopButton(bar, sprites, "MusicButton", "btn_music", -123.0f, [&controller] { controller.ToggleBgm(); });

    // The level's name under the bar, with a soft shadow for bright skies.
    const auto addTitle = [&canvas](bool shadow) -> Platform::SceneObject& {
        Platform::SceneObject& title = canvas.CreateChild(shadow ? "LevelTitleShadow" : "LevelTitle");
        title.Rect().anchoredPosition = Platform::Vector2(0.0f, kTopBarY - 130.0f) + (shadow ? Platform::Vector2(3, -4) : Platform::Vector2());
        title.Rect().sizeDelta = {900.0f, 90.0f};
        Platform::Text& text =
            AddText(title, "", 60, shadow ? Platform::Color(0.06f, 0.1f, 0.28f, 0.45f) : Platform::Color::White());
        title.AddComponent<GWLevelTitle>().m_text = &text;
        return title;
    };
    Platform::SceneObject& titleShadow = addTitle(true);
    return {bar, titleShadow, addTitle(false)};
}

}  // namespace

int BoardRowsFor(const Kestrum::Word::Assembling::StagesData& content) {
    std::size_t rows = 0;
    for (const auto& stage : content.Stages)
        for (const auto& level : stage.Levels)
            for (const auto& subLevel : level.SubLevels) rows = std::max(rows, subLevel.Words.size());
    return rows == 0 ? Kestrum::Word::Assembling::ContentValidator::kDefaultBoardRows : static_cast<int>(rows);
}

void BuildGameScene(Platform::World& world, const std::vector<Platform::ObjectTemplate>& systems,
                    const GameSceneAssets& assets) {
    world.CreateObject("KesEngine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;

    Platform::SceneObject& canvas = world.CreateObject("MainCanvas");
    auto& canvasComponent = canvas.AddComponent<Platform::Canvas>();
    canvas.AddComponent<GWCanvasScaler>().m_canvasScaler = &canvasComponent;

    Platform::SceneObject& background = canvas.CreateChild("Background");
    Stretch(background);
    auto& backgroundImage = background.AddComponent<Platform::Image>();
    const auto& stages = assets.sprites.Group("bg");
    if (!stages.empty()) backgroundImage.sprite = stages.front();

    Platform::SceneObject& controllerObject = world.CreateObject("GameController");
    auto& controller = controllerObject.AddComponent<WAGameController>();
    controller.m_mainCanvas = &canvas;

    const TopBar top = AddTopBar(canvas, assets.sprites, controller);
    auto& board = BuildBoard(canvas, assets.sprites, BoardRowsFor(assets.content));
    auto& wheel = BuildWheel(canvas, assets.sprites);
    Platform::SceneObject& wordBubble = wheel.m_progress->Owner();
    const HudButtons hud = BuildHud(canvas, assets.sprites, wordBubble);
    // The board takes what the title leaves above the wheel; the word being formed shows in its
    // bubble between the two and stays readable.
    PlaceBoard(board, FreeBandBetween({&top.bar, &top.titleShadow, &top.title},
                                      {&wordBubble, &wheel.Owner(), canvas.Find("ShuffleButton"), &hud.hint.Owner(),
                                       &hud.freeHints.Owner(), &hud.extraWord.Owner()}));
    // Once the board has its band, the bar and the title hang from the top edge as the coin counter
    // does, so a screen taller than the reference layout keeps them together at its top; the band's
    // top edge goes with them, and the board takes the room a taller screen gives.
    for (Platform::SceneObject* object : {&top.bar, &top.titleShadow, &top.title}) HangFromTop(*object);
    StretchToTop(board.Owner());
    GWNotice& notice = hud.notice;
    BuildTutorialHand(wheel, assets.sprites, notice);

    const EndingView ending = BuildEndingView(canvas, assets.sprites);
    const BonusView bonus = BuildBonusView(canvas, assets.sprites);
    const AdsView ads = BuildAdsView(canvas, assets.sprites, wordBubble);
    const WordsView words = BuildBonusWordBook(canvas, assets.sprites, hud.extraWord.Owner());
    words.book.SetInputSystem(assets.input);
    const MeaningView meaning = BuildMeaningCard(canvas, assets.sprites);
    meaning.card.SetInputSystem(assets.input);
    AddBoardWordTaps(board, meaning.card);
    AddBookWordTaps(words.book, meaning.card);
    BuildEndingWords(ending.ending.Owner(), assets.sprites, meaning.card);

    if (auto* keyboard = wheel.Owner().GetComponent<GWKeyboardPlay>()) {
        keyboard->SetInputSystem(assets.input);
        keyboard->m_onBack = [&controller] { controller.ToMenuMain(); };
        // Escape closes a passing message before it leaves the puzzle.
        keyboard->m_dismiss = [&notice, thanks = &ads.screen] {
            if (notice.IsShown()) {
                notice.Hide();
                return true;
            }
            if (thanks->Visible() && thanks->ViewManager() != nullptr)
                return thanks->ViewManager()->SwitchView(Constants::ScreenGameAds, false);
            return false;
        };
    }

    // With larger text chosen in the settings: the board's letters, the level's name, the passing
    // messages, the bonus-word book and the meaning card.
    auto& largerText = canvas.AddComponent<GWLargerText>();
    largerText.m_board = &board;
    largerText.m_notice = &notice;
    largerText.m_card = &meaning.card;
    largerText.m_texts = {top.titleShadow.GetComponent<Platform::Text>(), top.title.GetComponent<Platform::Text>(),
                          words.book.m_panel->Find("Title")->GetComponent<Platform::Text>(), words.book.m_summary,
                          words.book.m_more};
    largerText.m_texts.insert(largerText.m_texts.end(), words.book.m_words.begin(), words.book.m_words.end());
    // The book's long lines keep inside its rim, where a larger one is shrunk to fit.
    for (Platform::Text* line : {words.book.m_summary, words.book.m_more})
        line->Owner().Rect().sizeDelta.x = words.book.m_panel->Rect().sizeDelta.x - 120.0f;

    auto& backgrounds = canvas.AddComponent<GWBgManager>();
    backgrounds.m_bgSprites = BuildBackgroundTable(assets.sprites, assets.content.Stages);
    backgrounds.m_bgMain = &backgroundImage;
    backgrounds.m_bgEnding = &ending.background;

    // Stackable: the ad's thanks, the bonus, the book and the meaning card open over what is shown
    // and leave it there.
    auto& screens = world.CreateObject("ScreenManager").AddComponent<Kestrum::UI::CScreenManager>();
    screens.m_isStackable = true;
    screens.m_viewComponents = {&ending.screen, &bonus.screen, &ads.screen,    &ads.close,
                                &words.screen,  &words.close, &meaning.screen, &meaning.close};

    world.CreateObject("SceneStarter").AddComponent<Kestrum::Core::SceneStarter>().m_sceneControllerObjs = {
        &controllerObject, &screens.Owner()};
}

}  // namespace Glimora::Word
