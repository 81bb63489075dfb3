// Keyboard play on the wheel the scene setup builds: typed letters, Backspace, Enter, Space and
// Escape, keys mixed with a swipe, listening only while the component lives; and the wheel drawn
// offscreen in the middle of a swipe.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "glimora/word/core/game/GWKeyboardPlay.h"
#include "glimora/word/setup/WheelSetup.h"
#include "kestrum/core/ISceneStarter.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/host/sdl/SdlRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/render/SpriteStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/WorldFixture.h"

namespace {

using namespace Kestrum::Word::Assembling;
using Glimora::Word::GWKeyboardPlay;
using Platform::KeyEvent;
using Platform::SceneObject;
using Platform::Vector2;

constexpr float kFrame = 1.0f / 60.0f;

class RecordingController : public IGameCoreController {
public:
    bool IsPlayable() const override { return playable; }
    bool AssembleWord(const std::string& word) override {
        words.push_back(word);
        return false;
    }
    bool UseHint(bool) override { return false; }
    void SetNextLevel() override {}
    void ClaimBonus() override {}

    bool playable = true;
    std::vector<std::string> words;
};

class TestStarter : public Kestrum::Core::ISceneStarter {
public:
    Kestrum::Core::KesEngine* Engine() const override { return Kestrum::Core::KesEngine::Instance(); }
    const std::vector<Kestrum::Core::ISceneController*>& Controllers() const override { return m_none; }

private:
    std::vector<Kestrum::Core::ISceneController*> m_none;
};

class StoreSprites : public Platform::ComponentOf<StoreSprites>, public ISpriteManager {
public:
    explicit StoreSprites(const Platform::SpriteStore* store) : m_store(store) {}
    void InitSystem() override {}
    void StartSystem(Kestrum::Core::KesEngine&) override {}
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}
    Platform::SpriteHandle GetSpriteById(const std::string& groupId, const std::string& id) const override {
        return m_store->Find(groupId, id);
    }

private:
    const Platform::SpriteStore* m_store;
};

// Takes every key that reaches it, to show which keys the keyboard play left alone.
struct KeyLog : Platform::IKeyHandler {
    bool OnKey(const KeyEvent& key) override {
        keys.push_back(key.key);
        return true;
    }
    std::vector<std::string> keys;
};

// The game scene's wheel as the scene setup builds it, on a canvas at one pixel per unit, with an
// engine whose sprite registry reads `sprites`.
class KeyboardPlayTest : public TestSupport::WorldFixture {
protected:
    Platform::SpriteStore sprites;
    Platform::InputSystem input{*world};
    KeyLog below;  // a handler pushed before the keyboard play
    RecordingController controller;
    TestStarter starter;
    SceneObject* canvas = nullptr;
    WAWordAssembler* wheel = nullptr;
    GWKeyboardPlay* keyboard = nullptr;
    int backs = 0;

    void TearDown() override { world.reset(); }

    void Build(const std::string& background = {}) {
        auto spriteSystem = std::make_shared<SceneObject>("Sprites");
        spriteSystem->AddComponent<StoreSprites>(&sprites);
        world->RegisterScene("Game", [this, spriteSystem, background](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = {spriteSystem};
            canvas = &w.CreateObject("Canvas");
            canvas->AddComponent<Platform::Canvas>();
            if (!background.empty()) {
                SceneObject& bg = canvas->CreateChild("Background");
                bg.Rect().sizeDelta = {1080, 1920};
                bg.AddComponent<Platform::Image>().sprite = sprites.Find("bg", background);
            }
            wheel = &Glimora::Word::BuildWheel(*canvas, sprites);
            keyboard = wheel->Owner().GetComponent<GWKeyboardPlay>();
            keyboard->m_onBack = [this] { ++backs; };
        });
        world->LoadScene("Game");
        world->ProcessPendingLoad();
        input.PushKeyHandler(&below);
        ASSERT_NE(keyboard, nullptr);
        keyboard->SetInputSystem(&input);
    }
    void Start(const std::string& word, const BoardPinsData& theme = {{"gold", "font3"}, {"pin_red", "font1"}}) {
        InitGameData data;
        data.LongestWord = word;
        data.BoardPins = theme;
        wheel->InitObject(starter);
        wheel->SetCoreController(&controller);
        wheel->OnStartGame(data);
    }
    void Advance(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            wheel->UpdateObject(kFrame);
            Frames(1, kFrame);
        }
    }
    void Type(const std::string& keys) {
        for (const char c : keys) Press(std::string(1, c));
    }
    void Press(const std::string& key) {
        input.Key(KeyEvent(key, true));
        input.Key(KeyEvent(key, false));
    }

    std::vector<const WAAssemblerLetter*> Joined() const {
        return {wheel->CollidedLetters().begin(), wheel->CollidedLetters().end()};
    }
    const WAAssemblerLetter* LetterAt(std::size_t index) const { return wheel->Letters().at(index); }
    const WAAssemblerLetter& Find(const std::string& text) const {
        for (const WAAssemblerLetter* letter : wheel->Letters())
            if (letter->Letter() == text) return *letter;
        throw std::runtime_error("no letter " + text);
    }
    SceneObject& Bubble() const { return wheel->m_progress->Owner(); }
    const std::vector<Vector2>& Line() const { return *wheel->m_lineRenderer->Points(); }
    // Where a letter sits on the screen.
    static Vector2 OnScreen(const WAAssemblerLetter& letter) { return letter.Rect().WorldPosition(); }
};

TEST_F(KeyboardPlayTest, TypedLettersJoinTheFirstFreeLetterThatShowsThem) {
    Build();
    Start("hello");
    Type("hel");
    EXPECT_EQ(Joined(), (std::vector<const WAAssemblerLetter*>{LetterAt(0), LetterAt(1), LetterAt(2)}));
    Type("l");
    EXPECT_EQ(Joined().back(), LetterAt(3)) << "the second l, the first being taken";
    Type("lz");  // no free l is left, and there is no z
    EXPECT_EQ(Joined().size(), 4u);
    Press("O");  // letter case does not matter
    EXPECT_EQ(wheel->GetAssembledText(), "hello");
    EXPECT_TRUE(Bubble().ActiveSelf());
    EXPECT_EQ(wheel->m_progress->m_text->text, "HELLO");
    EXPECT_EQ(Bubble().Rect().Size(), Vector2(175, 75));
    // The line runs through the joined letters; without a finger it ends on the last one.
    EXPECT_EQ(Line().front(), LetterAt(0)->Rect().anchoredPosition);
    EXPECT_EQ(Line().back(), LetterAt(4)->Rect().anchoredPosition);
    Advance(0.3f);
    EXPECT_EQ(LetterAt(0)->m_bg->color, Platform::Color::White()) << "a typed letter lights up as a touched one";
    EXPECT_TRUE(below.keys.empty()) << "keyboard play took every key";
    EXPECT_TRUE(controller.words.empty());
}

TEST_F(KeyboardPlayTest, BackspaceTakesTheLastLetterOffAndEnterSubmitsLikeLiftingTheFinger) {
    Build();
    Start("hello");
    Type("he");
    Press("backspace");
    EXPECT_EQ(wheel->GetAssembledText(), "h");
    EXPECT_EQ(wheel->m_progress->m_text->text, "H");
    EXPECT_FALSE(LetterAt(1)->IsConnected());
    Press("backspace");
    EXPECT_TRUE(Joined().empty());
    EXPECT_FALSE(Bubble().ActiveSelf()) << "nothing left to show";
    EXPECT_EQ(Line().size(), 1u);
    Press("backspace");  // nothing to take off
    EXPECT_TRUE(Joined().empty());

    Type("he");
    Press("return");
    EXPECT_EQ(controller.words, (std::vector<std::string>{"he"}));
    EXPECT_TRUE(Joined().empty());
    for (const WAAssemblerLetter* letter : wheel->Letters()) EXPECT_FALSE(letter->IsConnected());
    // The controller took no such word: the bubble keeps it a moment and shakes its head.
    EXPECT_TRUE(wheel->m_progress->IsRejecting());
    EXPECT_TRUE(Bubble().ActiveSelf());
    EXPECT_EQ(wheel->m_progress->m_text->text, "HE");
    Advance(0.1f);
    EXPECT_NE(Bubble().Rect().anchoredPosition.x, 0.0f) << "shaking";
    Advance(0.8f);
    EXPECT_FALSE(Bubble().ActiveSelf());
    EXPECT_EQ(Bubble().Rect().anchoredPosition.x, 0.0f) << "back in its place";
    EXPECT_TRUE(wheel->m_progress->m_text->text.empty());

    Press("keypad enter");  // nothing typed: the empty word, as a lift without letters
    EXPECT_EQ(controller.words, (std::vector<std::string>{"he", ""}));
    Type("h");
    Press("return");  // a single letter is no attempt at a word: no reaction
    EXPECT_FALSE(Bubble().ActiveSelf());
}

TEST_F(KeyboardPlayTest, ANewWordCutsTheRefusedOneShort) {
    Build();
    Start("hello");
    Type("eh");
    Press("return");
    Advance(0.1f);
    ASSERT_TRUE(wheel->m_progress->IsRejecting());
    Type("h");
    EXPECT_FALSE(wheel->m_progress->IsRejecting());
    EXPECT_EQ(wheel->m_progress->m_text->text, "H");
    EXPECT_EQ(Bubble().Rect().anchoredPosition.x, 0.0f);
    Advance(1.0f);
    EXPECT_TRUE(Bubble().ActiveSelf()) << "the word being formed stays";
    EXPECT_EQ(wheel->m_progress->m_text->text, "H");
}

TEST_F(KeyboardPlayTest, SpaceShufflesAndEscapeGoesBackToTheMenu) {
    Build();
    Start("hello");
    Press("space");
    ASSERT_NE(wheel->ChainTween(), nullptr);
    EXPECT_TRUE(wheel->ChainTween()->IsPlaying());
    Press("escape");
    EXPECT_EQ(backs, 1);
    // A message on screen is closed first; the next Escape leaves.
    bool messageShown = true;
    keyboard->m_dismiss = [&messageShown] { return std::exchange(messageShown, false); };
    Press("escape");
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(messageShown);
    Press("escape");
    EXPECT_EQ(backs, 2);

    keyboard->m_dismiss = nullptr;
    keyboard->m_onBack = nullptr;
    Press("escape");
    Press("f5");
    EXPECT_EQ(below.keys, (std::vector<std::string>{"escape", "escape", "f5", "f5"}))
        << "without a back action Escape is not keyboard play's, nor is any other key";
}

TEST_F(KeyboardPlayTest, KeysDoNothingWhileThePuzzleIsNotPlayable) {
    Build();
    Start("hello");
    controller.playable = false;
    Type("he");
    Press("return");
    EXPECT_TRUE(Joined().empty());
    EXPECT_TRUE(controller.words.empty());
    EXPECT_FALSE(Bubble().ActiveSelf());
    input.Key(KeyEvent("h", false));  // a release alone, even while playable, joins nothing
    controller.playable = true;
    input.Key(KeyEvent("h", false));
    EXPECT_TRUE(Joined().empty());
}

TEST_F(KeyboardPlayTest, KeysPassWhileSomethingOverTheSceneCoversTheWheel) {
    Build();
    Start("hello");
    // What an ad or a prompt is: a root of its own over the scene, taking the touches.
    SceneObject& overlay = world->CreateObject("Overlay");
    overlay.AddComponent<Platform::Canvas>();
    SceneObject& dim = overlay.CreateChild("Dim");
    dim.Rect().sizeDelta = {1080, 1920};
    dim.AddComponent<Platform::Image>().raycastTarget = true;
    Type("he");
    Press("escape");
    EXPECT_TRUE(Joined().empty());
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(below.keys.size(), 6u) << "every key went on to the handler below";

    dim.GetComponent<Platform::Image>()->raycastTarget = false;  // a picture that lets touches through
    Type("he");
    EXPECT_EQ(wheel->GetAssembledText(), "he");
    overlay.SetActive(false);
    Press("escape");
    EXPECT_EQ(backs, 1);
}

TEST_F(KeyboardPlayTest, KeysAndTheFingerWorkOnTheSameWord) {
    Build();
    Start("hello");
    Type("h");
    const Vector2 middle = wheel->Owner().Rect().WorldPosition();
    input.PointerDown(0, middle);
    input.PointerMove(0, OnScreen(Find("e")));
    EXPECT_EQ(wheel->GetAssembledText(), "he");
    EXPECT_EQ(Line().back(), wheel->m_collider->Rect().anchoredPosition) << "now the line follows the finger";
    Type("l");
    EXPECT_EQ(wheel->GetAssembledText(), "hel");
    input.PointerUp(0, OnScreen(Find("e")));
    EXPECT_EQ(controller.words, (std::vector<std::string>{"hel"}));
}

TEST_F(KeyboardPlayTest, KeyboardPlayListensOnlyWhileItIsEnabledAndAlive) {
    Build();
    Start("hello");
    keyboard->SetInputSystem(nullptr);
    Press("h");
    keyboard->SetEnabled(false);
    keyboard->SetInputSystem(&input);
    Press("e");
    keyboard->SetEnabled(true);
    Press("l");
    EXPECT_EQ(below.keys, (std::vector<std::string>{"h", "h", "e", "e"}));
    EXPECT_EQ(wheel->GetAssembledText(), "l");

    world->Destroy(wheel->Owner());
    Frames(1);
    Press("o");
    EXPECT_EQ(below.keys.back(), "o") << "a destroyed wheel hears no key";
}

// The wheel as a player sees it: the new_york theme on its background, a five-letter word with
// three letters joined and the finger on its way to a fourth. The picture is kept beside the
// other test pictures for a look.
TEST_F(KeyboardPlayTest, TheWheelMidSwipeIsDrawnOffscreen) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path assetsDir = exe.parent_path().parent_path() / "assets";
    ASSERT_TRUE(std::filesystem::exists(assetsDir / "sprites" / "manifest.json"))
        << "the build draws the sprites into " << assetsDir;
    ASSERT_GT(sprites.LoadManifest(assetsDir, log), 0);
    Platform::RendererOptions options;  // 540 x 960: half a pixel per canvas unit
    auto renderer = Platform::SdlRenderer::Create(options, sprites, log);
    ASSERT_NE(renderer, nullptr);
    world->SetScreenSize(renderer->OutputSize());
    Build("new_york");
    Start("plane", *Constants::ThemeFor("new_york", 0));

    input.PointerDown(0, wheel->Owner().Rect().WorldPosition());
    for (const char* letter : {"p", "l", "a"}) {
        input.PointerMove(0, OnScreen(Find(letter)));
        Advance(0.1f);
    }
    const Vector2 from = OnScreen(Find("a"));
    input.PointerMove(0, from + (OnScreen(Find("n")) - from) * 0.55f);
    Advance(0.3f);
    ASSERT_EQ(wheel->GetAssembledText(), "pla");

    renderer->DrawFrame(*world);
    const std::filesystem::path artifacts = std::filesystem::current_path() / "tests_artifacts";
    std::filesystem::create_directories(artifacts);
    const std::filesystem::path shot = artifacts / "wheel.png";
    ASSERT_TRUE(renderer->SaveScreenshot(shot));

    int width = 0, height = 0, channels = 0;
    unsigned char* data = stbi_load(shot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(data, nullptr);
    std::vector<std::uint8_t> rgba(data, data + width * height * 4);
    stbi_image_free(data);
    ASSERT_EQ(width, 540);
    ASSERT_EQ(height, 960);
    // Screen pixels with y up, as the engine counts them.
    const auto pixel = [&](Vector2 at) {
        const auto x = static_cast<std::size_t>(std::lround(at.x));
        const auto y = static_cast<std::size_t>(height - 1 - std::lround(at.y));
        const std::size_t i = (y * 540 + x) * 4;
        return std::array<int, 3>{rgba[i], rgba[i + 1], rgba[i + 2]};
    };
    const auto bubble = pixel({270 - 85 * 0.5f, 480 - 170 * 0.5f});  // left of the text, on the bubble's end
    EXPECT_GT(bubble[2], bubble[1] + 40) << "the bubble shows over the background";
    // Just behind the finger, on the trail's way from the last letter.
    const Vector2 finger = wheel->m_collider->Rect().WorldPosition();
    const auto trail = pixel(finger + (OnScreen(Find("a")) - finger) * 0.1f);
    EXPECT_GT(trail[0], 200);
    EXPECT_LT(trail[2], 170) << "warm orange";
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
