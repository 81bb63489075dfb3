// The letter wheel driven by real pointer input: letter places, the swipe's joins and backtracks,
// submitting on lift, the word bubble, shuffling, and input while the puzzle is not playable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kestrum/audio/AudioSystem.h"
#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/core/ISceneStarter.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/tween/components/TweenColor.h"
#include "kestrum/word/assembling/game/assembler/WAWordAssembler.h"
#include "platform/audio/SimulatedAudioDevice.h"
#include "platform/audio/WavFile.h"
#include "platform/files/Files.h"
#include "platform/render/SpriteStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/PointerFixture.h"

namespace {

using namespace Kestrum::Word::Assembling;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vector2;
namespace Tween = Kestrum::Tween;

// Builds a small world with an engine, a canvas and one letter wheel, then plays swipes on it
// through pointer events and reads the outcome. SetUp loads the scene, whose builder wires the
// wheel to its letter, line, collider and bubble. A test then calls Start, or StartInOrder where
// it needs known places, before it presses, moves or shuffles. Submitted words collect in the
// recording controller, and sounds are counted by the simulated audio device. Animations progress
// only as Advance runs frames, so colours and places are read after enough time has passed.
constexpr float kFrame = 1.0f / 60.0f;
// The pin's colour at the start and the target of the "disconnect" tween. It is darker than kLit
// in the red channel, so a half-finished fade shows as a red value between 0.5 and 1.
const Color kIdle{0.5f, 0.5f, 0.5f, 1.0f};
const Color kLit = Color::White();

// Remembers every word it is handed; playable unless told otherwise.
class RecordingController : public IGameCoreController {
public:
    bool IsPlayable() const override { return playable; }
    // Answers false for every word, so a test sees just what was submitted, in order, with repeats
    // and empty words kept.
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
    // Looked up at the time of the call, because the starter is constructed with the fixture,
    // before the scene load creates the engine.
    Kestrum::Core::KesEngine* Engine() const override { return Kestrum::Core::KesEngine::Instance(); }
    const std::vector<Kestrum::Core::ISceneController*>& Controllers() const override { return m_none; }

private:
    std::vector<Kestrum::Core::ISceneController*> m_none;
};

// The engine's sprite registry, read straight from a sprite store.
class StoreSprites : public Platform::ComponentOf<StoreSprites>, public ISpriteManager {
public:
    // Keeps a plain pointer, so the store has to outlive the component; the fixture's TearDown
    // sees to that.
    explicit StoreSprites(const Platform::SpriteStore* store) : m_store(store) {}
    void InitSystem() override {}
    void StartSystem(Kestrum::Core::KesEngine&) override {}
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}
    // An id that the store lacks gives an empty handle, which the test with the letter "z" relies
    // on.
    Platform::SpriteHandle GetSpriteById(const std::string& groupId, const std::string& id) const override {
        return m_store->Find(groupId, id);
    }

private:
    const Platform::SpriteStore* m_store;
};

// A wheel at (100, -400) on a one-pixel-per-unit canvas, scaled by 1.5, so that the finger's
// screen point has to be turned into the wheel's own units; an engine with the sound effects
// "connect" and "shuffle" and a sprite registry that has no glyph for "z".
class AssemblerTest : public TestSupport::PointerFixture {
protected:
    static constexpr Vector2 kWheelAt{100.0f, -400.0f};
    // With this scale the wheel's place (0, 150) lies 225 pixels above the wheel's centre on
    // screen. A wheel that skipped the conversion would miss its letters.
    static constexpr float kWheelScale = 1.5f;

    TestSupport::TempDirectory assets;
    Platform::SimulatedAudioDevice device;
    Platform::SpriteStore sprites;
    RecordingController controller;
    TestStarter starter;
    WAWordAssembler* wheel = nullptr;
    SceneObject* letters = nullptr;

    void SetUp() override {
        WriteClip("audio/sfx/connect.wav");
        WriteClip("audio/sfx/shuffle.wav");
        // The clips are written and their folder is registered before the scene loads, so the
        // audio system can find them by name.
        resources.AddRoot(assets.path);
        world->SetAudioDevice(device);
        AddSprite("none", "pin_red", 16, 16);
        // The glyphs are not square, so a test of the sprite's own size would notice width and
        // height being swapped.
        for (const char* glyph : {"a", "b", "c", "d", "e", "r"}) AddSprite("font1", glyph, 40, 50);

        Kestrum::Audio::AudioSystemSetup audio;
        audio.m_effectPlayers = 8;
        const Platform::ObjectTemplate audioSystem = Kestrum::Audio::BuildAudioSystem(audio);
        auto spriteSystem = std::make_shared<SceneObject>("Sprites");
        spriteSystem->AddComponent<StoreSprites>(&sprites);
        // The builder holds the two system templates by shared pointer, which keeps them alive
        // until the load runs it.
        world->RegisterScene("Game", [this, audioSystem, spriteSystem](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = {audioSystem,
                                                                                                  spriteSystem};
            BuildScene(w);
        });
        world->LoadScene("Game");
        // Here the builder runs. Until then wheel and letters are null and there is no engine
        // instance for the next statement to use.
        world->ProcessPendingLoad();
        Kestrum::Core::KesEngine::Instance()->GetSystem<Kestrum::Audio::AudioSystem>()
            ->GetManager<Kestrum::Audio::SfxManager>()
            ->SetVolume(1.0f);
    }
    // The world belongs to the base fixture, which is destroyed after this class's own members.
    // Resetting it here destroys the scene while the audio device, the sprite store and the
    // controller its objects point to still exist.
    void TearDown() override { world.reset(); }

    void WriteClip(const std::string& path) {
        // 735 samples are one sixtieth of a second at 44100 Hz, so the clip lasts six frames. It
        // holds silence, since the tests count plays and do not listen to the sound.
        std::vector<std::int16_t> samples(735 * 6, 0);  // 0.1 s
        ASSERT_TRUE(Platform::Files::WriteBytes(assets.path / path, Platform::EncodeWavPcm16(samples, 44100, 1)));
    }
    void AddSprite(const std::string& group, const std::string& id, int width, int height) {
        // Four bytes per pixel, all 255: a 40 by 50 glyph takes 8000 bytes.
        Platform::ImageData image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255)};
        sprites.AddSprite(group, id, sprites.AddImage(std::move(image)));
    }

    // Creates the objects and wires them through plain pointers. The world owns them all, so wheel
    // and letters are valid only as long as the scene is.
    void BuildScene(Platform::World& w) {
        SceneObject& canvas = w.CreateObject("Canvas");
        canvas.AddComponent<Platform::Canvas>();
        SceneObject& bubble = canvas.CreateChild("Bubble");
        bubble.Rect().anchoredPosition = {0, 300};
        auto& progress = bubble.AddComponent<WAAssemblerProgress>();
        progress.m_text = &bubble.CreateChild("Text").AddComponent<Platform::Text>();

        SceneObject& object = canvas.CreateChild("Wheel");
        object.Rect().anchoredPosition = kWheelAt;
        object.Rect().sizeDelta = {400, 400};
        object.Rect().localScale = {kWheelScale, kWheelScale, 1};
        SceneObject& disc = object.CreateChild("Disc");  // takes the press that starts a swipe
        disc.Rect().sizeDelta = {400, 400};
        disc.AddComponent<Platform::Image>();
        auto& line = object.CreateChild("Trail").AddComponent<Kestrum::UI::UILineRenderer>(20.0f);
        letters = &object.CreateChild("Letters");

        SceneObject& reference = letters->CreateChild("Letter");
        // Half of 96 is 48, the hit radius the tests expect while a wheel has room for the whole
        // pin.
        reference.Rect().sizeDelta = {96, 96};
        SceneObject& pin = reference.CreateChild("Pin");
        auto& pinImage = pin.AddComponent<Platform::Image>();
        // Starts in the colour that "disconnect" fades to, so a letter that was never joined looks
        // like one that was taken off.
        pinImage.color = kIdle;
        auto& glyphImage = reference.CreateChild("Glyph").AddComponent<Platform::Image>();
        for (const auto& [id, to] : {std::pair{"connect", kLit}, std::pair{"disconnect", kIdle}}) {
            auto& tween = reference.AddComponent<Tween::TweenColor>();
            tween.m_tweenData.m_id = id;
            // The tween component sits on the letter but colours its pin child. When the letter is
            // copied, this pointer has to lead to the copy's own pin.
            tween.m_tweenData.m_otherTarget = &pin;
            // The fade is linear and takes 0.1 s, so three frames bring it half way and the 0.2 s
            // that tests commonly wait is well past its end.
            tween.m_colorData = {Tween::ColorData(
                to, Tween::TweenData(Tween::TweenType::To, Tween::Easing::Linear, Kestrum::TimeData(0.1f, 0.0f)))};
        }
        auto& letter = reference.AddComponent<WAAssemblerLetter>();
        letter.m_bg = &pinImage;
        letter.m_letter = &glyphImage;

        SceneObject& collider = object.CreateChild("Collider");
        collider.Rect().sizeDelta = {24, 24};
        wheel = &object.AddComponent<WAWordAssembler>();
        wheel->m_collider = &collider;
        wheel->m_letterReference = &letter;
        wheel->m_lineRenderer = &line;
        wheel->m_progress = &progress;
    }

    void Start(const std::string& word) {
        InitGameData data;
        data.LongestWord = word;
        // The wheel takes its looks from the second pair, the "pin_red" pin and the "font1"
        // glyphs. The first pair names different ones, so mixing the two up would show in the
        // sprites.
        data.BoardPins = BoardPinsData({"gold", "font3"}, {"pin_red", "font1"});
        // The wheel gets its engine and then its controller before the game starts, so both are in
        // place when the letters are laid out and input arrives.
        wheel->InitObject(starter);
        wheel->SetCoreController(&controller);
        wheel->OnStartGame(data);
    }
    // The controller's per-frame call, with the world's frame.
    void Advance(float seconds) {
        // The small tolerance stops rounding in the summed frame times from adding a frame. 0.1 s
        // gives 6 frames and 0.05 s gives 3, while a time between frames is rounded up: 0.125 s
        // gives 8.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            wheel->UpdateObject(kFrame);
            Frames(1, kFrame);
        }
    }

    // Returns the first letter with this text, so it suits words without repeated letters, as
    // those used here are. An unknown letter throws and fails the test at once, so no null
    // reference is used.
    WAAssemblerLetter& Letter(const std::string& text) const {
        for (WAAssemblerLetter* letter : wheel->Letters())
            if (letter->Letter() == text) return *letter;
        throw std::runtime_error("no letter " + text);
    }
    static Vector2 Place(const WAAssemblerLetter& letter) { return letter.Rect().anchoredPosition; }
    // A point in the wheel's units, on the screen.
    Vector2 Screen(Vector2 local) const { return centre + kWheelAt + local * kWheelScale; }
    // "abcd" from the top counter-clockwise: a above the centre, b left, c below, d right.
    void StartInOrder() {
        Start("abcd");
        // Start deals the places out at random, so they are overwritten afterwards. Tests with
        // fixed coordinates need this layout.
        for (std::size_t i = 0; i < 4; ++i) wheel->Letters()[i]->Rect().anchoredPosition = kInOrder[i];
    }
    // The same four places, 150 from the centre, that a four-letter wheel is given, but in wheel
    // order.
    static constexpr Vector2 kInOrder[] = {{0, 150}, {-150, 0}, {0, -150}, {150, 0}};

    // Presses at the wheel's centre, which lies clear of every letter; the first move starts the drag.
    void Press(Vector2 local = {0, 0}) { input.PointerDown(0, Screen(local)); }
    void MoveTo(Vector2 local) { input.PointerMove(0, Screen(local)); }
    // Reads the letter's place at the time of the call, so it works with random layouts. The
    // finger gets there in one straight jump, and whatever lies on the way counts as passed over.
    void MoveOnto(const std::string& text) { MoveTo(Place(Letter(text))); }
    void Release(Vector2 local) { input.PointerUp(0, Screen(local)); }

    // The letters in the order they were joined, which is the order they spell the word in.
    std::vector<std::string> Joined() const {
        std::vector<std::string> joined;
        for (const WAAssemblerLetter* letter : wheel->CollidedLetters()) joined.push_back(letter->Letter());
        return joined;
    }
    // Asks each letter for its own state, where Joined reads the wheel's list. Together they show
    // whether the two agree after a submit.
    std::vector<std::string> Connected() const {
        std::vector<std::string> connected;
        for (const WAAssemblerLetter* letter : wheel->Letters())
            if (letter->IsConnected()) connected.push_back(letter->Letter());
        std::sort(connected.begin(), connected.end());
        return connected;
    }
    SceneObject& Bubble() const { return wheel->m_progress->Owner(); }
    const std::string& BubbleText() const { return wheel->m_progress->m_text->text; }
    const std::vector<Vector2>& Line() const { return *wheel->m_lineRenderer->Points(); }
    int Plays(const char* clip) const { return device.PlaysOf(clip); }
};

using Places = std::vector<std::pair<float, float>>;

// Rounded to a hundredth and sorted, so that places compare as a set.
Places Rounded(const std::vector<Vector2>& points) {
    Places rounded;
    for (const Vector2& p : points) rounded.emplace_back(std::round(p.x * 100) / 100, std::round(p.y * 100) / 100);
    // The pairs sort by x and then by y, which is the order the expected tables are written in.
    std::sort(rounded.begin(), rounded.end());
    for (auto& [x, y] : rounded) {
        if (x == 0.0f) x = 0.0f;  // -0 and 0 are one place
        if (y == 0.0f) y = 0.0f;
    }
    return rounded;
}

TEST_F(AssemblerTest, LetterPlacesAreTheCircleFromTheTopCounterClockwiseInAFreshRandomOrder) {
    // The circle has a radius of 150 and the letters share it evenly. With six letters the step is
    // 60 degrees, so the place after the top is 150 * sin 60 = 129.9 to the side and 150 * cos 60
    // = 75 up. No letters give no places.
    const struct {
        int length;
        Places places;
    } cases[] = {
        {0, {}},
        {1, {{0, 150}}},
        {4, {{-150, 0}, {0, -150}, {0, 150}, {150, 0}}},
        {6, {{-129.9f, -75}, {-129.9f, 75}, {0, -150}, {0, 150}, {129.9f, -75}, {129.9f, 75}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Rounded(wheel->GetLetterPositions(c.length)), c.places) << c.length;

    // Which place the first letter gets changes from call to call.
    std::set<std::pair<float, float>> firsts;
    // If the six places are equally likely, 40 draws that all start at the same one are
    // practically impossible, so the test does not depend on luck.
    for (int i = 0; i < 40; ++i) {
        const Vector2 first = wheel->GetLetterPositions(6).front();
        // Rounding to whole units keeps tiny calculation differences from passing as a second
        // place.
        firsts.emplace(std::round(first.x), std::round(first.y));
    }
    EXPECT_GT(firsts.size(), 1u) << "every call draws a new assignment";
}

TEST_F(AssemblerTest, StartLaysTheLongestWordOutFromTheReferenceLetter) {
    Start("zebra");

    ASSERT_EQ(wheel->Letters().size(), 5u);
    EXPECT_EQ(wheel->Letters()[0], wheel->m_letterReference) << "the reference is the first letter";
    std::vector<Vector2> places;
    for (std::size_t i = 0; i < 5; ++i) {
        const WAAssemblerLetter& letter = *wheel->Letters()[i];
        // The list follows the spelling of the word; only the places are random.
        EXPECT_EQ(letter.Letter(), std::string(1, "zebra"[i]));
        EXPECT_EQ(letter.Owner().Name(), letter.Letter());
        EXPECT_EQ(letter.Owner().Parent(), letters);
        EXPECT_EQ(letter.m_bg->sprite, sprites.Find("none", "pin_red"));
        if (i > 0) {
            // A copy that still pointed to the reference's pin would light up the wrong letter
            // when joined.
            EXPECT_NE(letter.m_bg, wheel->m_letterReference->m_bg) << "each copy shows its own pin";
        }
        EXPECT_FALSE(letter.IsConnected());
        places.push_back(Place(letter));
    }
    // Compared as sets, because this second call deals the five places out in another random
    // order.
    EXPECT_EQ(Rounded(places), Rounded(wheel->GetLetterPositions(5)));
    const auto& glyph = *Letter("b").m_letter;
    EXPECT_EQ(glyph.sprite, sprites.Find("font1", "b"));
    EXPECT_EQ(glyph.Owner().Rect().sizeDelta, Vector2(40, 50)) << "the sprite's own size";
    EXPECT_EQ(glyph.Owner().Rect().localScale, Platform::Vector3(0.6f, 0.6f, 0.0f));
    EXPECT_EQ(Letter("z").m_letter->sprite, nullptr) << "a glyph the registry lacks stays empty";

    EXPECT_EQ(Line(), (std::vector<Vector2>{Place(*wheel->Letters()[0])})) << "one point: nothing drawn yet";
    // Lower letters are drawn later, over the higher ones.
    for (std::size_t i = 1; i < letters->ChildCount(); ++i)
        EXPECT_GE(letters->Child(i - 1)->Rect().anchoredPosition.y, letters->Child(i)->Rect().anchoredPosition.y);
    EXPECT_FALSE(Bubble().ActiveSelf()) << "hidden until a letter joins";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AssemblerTest, ASwipeJoinsLettersAndMovingBackTakesThemOffOneAtATime) {
    // The layout is random, yet the swipe is predictable: with four letters, a straight line from
    // one letter to another, or from the centre to a letter, stays out of reach of the others.
    Start("abcd");
    Press();
    MoveOnto("a");
    MoveOnto("b");
    MoveOnto("c");
    EXPECT_EQ(Joined(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(wheel->GetAssembledText(), "abc");
    EXPECT_TRUE(Bubble().ActiveSelf());
    EXPECT_EQ(BubbleText(), "ABC");
    // The width is 35 per letter, so three letters give 105 and the two left after the step back
    // give 70. The height stays the same.
    EXPECT_EQ(Bubble().Rect().Size(), Vector2(105, 75));
    EXPECT_EQ(Line().front(), Place(Letter("a")));
    EXPECT_EQ(Line().back(), wheel->m_collider->Rect().anchoredPosition) << "the line ends at the finger";
    // Compared with a tolerance, since the finger's point goes through the scale of 1.5 and back.
    EXPECT_NEAR(Line().back().x, Place(Letter("c")).x, 1e-3f) << "finger and letter in the same units";
    EXPECT_NEAR(Line().back().y, Place(Letter("c")).y, 1e-3f);
    Advance(0.2f);
    // One sound per letter joined, counted once frames have run.
    EXPECT_EQ(Plays("connect"), 3);
    EXPECT_EQ(Letter("c").m_bg->color, kLit);

    MoveOnto("a");  // not the letter before the last: nothing changes
    EXPECT_EQ(Joined(), (std::vector<std::string>{"a", "b", "c"}));
    // b is the letter before the last, so reaching it takes c off. b itself stays joined and does
    // not join a second time.
    MoveOnto("b");
    EXPECT_EQ(Joined(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(BubbleText(), "AB");
    EXPECT_EQ(Bubble().Rect().Size(), Vector2(70, 75));
    Advance(0.2f);
    EXPECT_FALSE(Letter("c").IsConnected());
    EXPECT_EQ(Letter("c").m_bg->color, kIdle) << "the letter taken off dims again";
    MoveOnto("a");
    EXPECT_EQ(Joined(), (std::vector<std::string>{"a"}));
    MoveOnto("c");
    EXPECT_EQ(Joined(), (std::vector<std::string>{"a", "c"})) << "a letter taken off can join again";

    Release(Place(Letter("c")));
    Advance(0.2f);
    EXPECT_EQ(controller.words, (std::vector<std::string>{"ac"}));
    EXPECT_TRUE(Joined().empty());
    // The letters' own flags must be cleared as well as the wheel's list, or they would still
    // count as joined in the next swipe.
    EXPECT_TRUE(Connected().empty());
    EXPECT_FALSE(Bubble().ActiveSelf());
    EXPECT_EQ(BubbleText(), "");
    EXPECT_EQ(Line().size(), 1u) << "the line is cleared";
    // a, b and c made the first three sounds, and c joining again made the fourth. Taking letters
    // off and submitting add none.
    EXPECT_EQ(Plays("connect"), 4);
}

TEST_F(AssemblerTest, AFiveLetterWordFillsABubbleOf175By75InCapitals) {
    Start("bread");
    Press();
    // Works for any random layout, because with five letters no straight way between two of them
    // touches a third.
    for (const char* letter : {"b", "r", "e", "a", "d"}) MoveOnto(letter);
    EXPECT_EQ(BubbleText(), "BREAD");
    EXPECT_EQ(Bubble().Rect().Size(), Vector2(175, 75));
    Release(Place(Letter("d")));
    EXPECT_EQ(controller.words, (std::vector<std::string>{"bread"})) << "the word as the content spells it";
}

TEST_F(AssemblerTest, ASwipeThatLeavesTheWheelGoesOnAndIsSubmittedWhereverTheFingerLifts) {
    StartInOrder();
    Press();
    MoveOnto("a");
    MoveTo({0, 600});  // straight up, far outside the wheel
    EXPECT_EQ(Joined(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Line().back(), Vector2(0, 600)) << "the line follows the finger out";
    // This way passes no nearer than 424 to the wheel's centre, and the letters lie 150 from it,
    // so nothing joins or comes off out here.
    MoveTo({600, 0});
    MoveOnto("d");
    // The finger lifts away from every letter, and the word is still what was joined before.
    Release({700, -700});
    EXPECT_EQ(controller.words, (std::vector<std::string>{"ad"}));
}

TEST_F(AssemblerTest, LiftingWithoutTouchingALetterSubmitsTheEmptyWord) {
    Start("abcd");
    Press();
    // Both moves stay within 30 of the centre. Letters are 150 out with a reach of 48, so none is
    // touched in any layout.
    MoveTo({0, -30});
    MoveTo({30, 0});
    Release({30, 0});
    // The controller is called even though nothing was joined, so it has to cope with an empty
    // word.
    EXPECT_EQ(controller.words, (std::vector<std::string>{""}));
    EXPECT_FALSE(Bubble().ActiveSelf());
    EXPECT_EQ(Plays("connect"), 0);
}

TEST_F(AssemblerTest, InputWhileThePuzzleIsNotPlayableIsIgnored) {
    Start("abcd");
    controller.playable = false;
    Press();
    MoveOnto("a");
    MoveOnto("b");
    EXPECT_TRUE(Joined().empty());
    Release(Place(Letter("b")));
    // The check also guards direct calls, not just pointer events: joining and taking off report
    // false, and submitting hands nothing to the controller.
    EXPECT_FALSE(wheel->JoinLetter("c"));
    EXPECT_FALSE(wheel->TakeLastLetterOff());
    wheel->SubmitWord();
    EXPECT_TRUE(controller.words.empty());
    EXPECT_FALSE(Bubble().ActiveSelf());
    EXPECT_EQ(wheel->m_collider->Rect().anchoredPosition, Vector2(0, 0)) << "the collider stays put";

    // Whether the puzzle is playable is asked afresh, so the next press works without starting the
    // game again.
    controller.playable = true;
    Press();
    MoveOnto("c");
    EXPECT_EQ(Joined(), (std::vector<std::string>{"c"}));
}

TEST_F(AssemblerTest, ALetterAnswersWithinACircleAboutItsCentreAlongTheWholeWayOfEachMove) {
    StartInOrder();
    EXPECT_FLOAT_EQ(wheel->HitRadius(), 48.0f) << "a four-letter wheel has room for the whole pin";
    // Swept sideways in small steps below a: within the radius it joins; 55 below its centre,
    // which lies inside the square around its pin, it does not.
    for (const auto& [below, joins] : {std::pair{45.0f, true}, std::pair{55.0f, false}}) {
        // The sweeps run at y = 105 and y = 95. They pass a's centre at 45 and 55, either side of
        // the radius of 48, and both start and end out of reach.
        const float y = 150.0f - below;
        Press({-40, y});
        for (float x = -30; x <= 40; x += 10) MoveTo({x, y});
        Release({40, y});
        // Each release adds a word, an empty one too, so the last entry belongs to the sweep just
        // made.
        EXPECT_EQ(controller.words.back(), joins ? "a" : "") << below;
    }

    // One quick move from the centre to well past a, both ends out of its reach.
    Press();
    // The end point is 90 past a's centre and the start is 150 before it. Testing the end points
    // alone would miss the letter, so the whole way has to be checked.
    MoveTo({0, 240});
    EXPECT_EQ(Joined(), (std::vector<std::string>{"a"})) << "a letter the finger went over between two moves";
    Release({0, 240});

    // One move from beyond d to beyond a, along the line through both: d, reached first, joins,
    // though a comes first in wheel order; a joins on the next move.
    Press({187.5f, -37.5f});
    // The way follows the line x + y = 150. It starts about 53 from d's centre, just beyond the
    // radius of 48, so the press itself lies outside d, and it ends as far beyond a.
    MoveTo({-37.5f, 187.5f});
    EXPECT_EQ(Joined(), (std::vector<std::string>{"d"}));
    MoveOnto("a");
    EXPECT_EQ(Joined(), (std::vector<std::string>{"d", "a"}));
    Release({0, 150});
    EXPECT_EQ(controller.words.back(), "da");
}

TEST_F(AssemblerTest, EachMoveChangesAtMostOneLetterAndBacktrackingIsCheckedInWheelOrder) {
    StartInOrder();
    // b carried over a, as a shuffle can: the finger reaches both at once.
    Letter("b").Rect().anchoredPosition = Place(Letter("a"));
    Press();
    MoveTo({0, 150});
    EXPECT_EQ(Joined(), (std::vector<std::string>{"a"})) << "only the first in wheel order";
    // Moving by one unit gives the wheel a fresh move while the finger stays within reach of both
    // letters. a is already the last one joined, so now b gets its turn.
    MoveTo({0, 151});
    EXPECT_EQ(Joined(), (std::vector<std::string>{"a", "b"}));
    // a comes first in wheel order and is now the letter before the last, so this move is a step
    // back that takes b off.
    MoveTo({0, 152});
    EXPECT_EQ(Joined(), (std::vector<std::string>{"a"})) << "a is now the one before the last";
}

TEST_F(AssemblerTest, TheHitRadiusKeepsEveryStraightLineBetweenTwoLettersClearOfAThird) {
    constexpr float kPin = 48.0f;
    // Wheels of up to five letters have room for the whole pin; from six on the room between
    // letters decides.
    const struct {
        int letters;
        // The expected radius is six tenths of the gap between a letter and the line joining its
        // two neighbours, capped at the pin's 48. For six letters the gap is 150 * (1 - cos 60) =
        // 75, giving 45. For five it is 103.6, giving 62, so the cap applies.
        float radius;
    } cases[] = {{1, 48}, {2, 48}, {3, 48}, {4, 48}, {5, 48}, {6, 45}, {7, 33.9f}, {8, 26.4f}};
    for (const auto& c : cases) EXPECT_NEAR(WAWordAssembler::HitRadiusFor(c.letters, kPin), c.radius, 0.05f) << c.letters;

    const auto distanceToSegment = [](Vector2 p, Vector2 a, Vector2 b) {
        const Vector2 ab = b - a;
        // Projects p onto the line and clamps the result to the stretch between a and b. The
        // division needs two different end points, which the caller ensures by skipping i == j.
        const float t = std::clamp(((p - a).x * ab.x + (p - a).y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
        return (p - (a + ab * t)).Length();
    };
    for (int n = 2; n <= 8; ++n) {
        const float radius = WAWordAssembler::HitRadiusFor(n, kPin);
        EXPECT_GE(radius, 20.0f) << n << ": a finger near a letter's centre still joins it";
        const std::vector<Vector2> places = wheel->GetLetterPositions(n);
        // With two letters there is no third, so this start value stays and the margin check below
        // passes.
        float nearest = 1e9f;  // the nearest a line between two letters comes to a third's centre
        for (std::size_t i = 0; i < places.size(); ++i)
            for (std::size_t j = 0; j < places.size(); ++j) {
                if (i == j) continue;
                // Centres more than two radii apart mean that no point is within reach of two
                // letters at once.
                EXPECT_GT((places[i] - places[j]).Length(), 2 * radius) << n << ": neighbours' areas stay apart";
                for (std::size_t k = 0; k < places.size(); ++k)
                    if (k != i && k != j) nearest = std::min(nearest, distanceToSegment(places[k], places[i], places[j]));
            }
        // Eight letters are the tightest case: the gap is 43.9 and the radius 26.4, which leaves
        // about 17.5.
        EXPECT_GE(nearest - radius, 15.0f) << n << ": the margin a finger may stray off the straight line";
    }
}

TEST_F(AssemblerTest, AShuffleMovesTheLettersToNewPlacesAndASecondPressWaitsForIt) {
    Start("abcd");
    EXPECT_EQ(wheel->ChainTween(), nullptr);
    std::vector<Vector2> before;
    for (const WAAssemblerLetter* letter : wheel->Letters()) before.push_back(Place(*letter));

    wheel->ShuffleLetters();
    // Kept to tell whether a second press replaces the running shuffle. It is not used again once
    // the next shuffle has started.
    const Tween::CTweenChainer* shuffle = wheel->ChainTween();
    ASSERT_NE(shuffle, nullptr);
    EXPECT_TRUE(shuffle->IsPlaying());
    Advance(0.1f);
    wheel->ShuffleLetters();  // still playing: nothing happens
    EXPECT_EQ(wheel->ChainTween(), shuffle);
    EXPECT_EQ(Plays("shuffle"), 1);
    // Together with the 0.1 s before, 0.3 s have passed, which is longer than the shuffle takes.
    Advance(0.2f);
    EXPECT_FALSE(shuffle->IsPlaying());

    std::vector<Vector2> after;
    for (const WAAssemblerLetter* letter : wheel->Letters()) after.push_back(Place(*letter));
    // Four letters have the same four places every time, so only who stands where can change.
    EXPECT_EQ(Rounded(after), Rounded(before)) << "the same places, handed out again";
    for (std::size_t i = 1; i < letters->ChildCount(); ++i)
        EXPECT_GE(letters->Child(i - 1)->Rect().anchoredPosition.y, letters->Child(i)->Rect().anchoredPosition.y)
            << "drawing order follows the new places";

    wheel->ShuffleLetters();
    EXPECT_NE(wheel->ChainTween(), nullptr);
    EXPECT_TRUE(wheel->ChainTween()->IsPlaying());
    Advance(0.05f);
    EXPECT_EQ(Plays("shuffle"), 2);
}

TEST_F(AssemblerTest, ALetterThatKeepsItsPlaceSpinsOnceInsteadOfMoving) {
    // A single letter has just one place to go to, so the shuffle is certain to leave it there.
    Start("a");
    const Vector2 place = Place(Letter("a"));
    EXPECT_NEAR(place.y, 150.0f, 1e-3f);
    // The glyph's image turns, not the letter object, so the letter's place and pin are not
    // affected.
    Platform::ElementRect& glyph = Letter("a").m_letter->Owner().Rect();
    wheel->ShuffleLetters();
    Advance(0.125f);
    // Advance rounds 0.125 s up to 8 frames, or 0.133 s. For a steady turn lasting 0.25 s that is
    // 192 degrees, which is why the tolerance is wide.
    EXPECT_NEAR(glyph.localRotation, 180.0f, 20.0f) << "half way round at half time";
    EXPECT_EQ(Place(Letter("a")), place);
    Advance(0.2f);
    // The remainder accepts both 360 and a rotation set back to 0 at the end.
    EXPECT_NEAR(std::fmod(glyph.localRotation, 360.0f), 0.0f, 1e-3f) << "one whole turn";
    EXPECT_EQ(Place(Letter("a")), place);
}

TEST_F(AssemblerTest, ALetterPlaysItsTweensOnlyWhenItsStateChangesAndFinishesTheRunningOne) {
    Start("ab");
    WAAssemblerLetter& letter = Letter("a");
    letter.SetConnect(true);
    Advance(0.05f);
    const Color halfway = letter.m_bg->color;
    EXPECT_GT(halfway.r, kIdle.r);
    EXPECT_LT(halfway.r, kLit.r);
    letter.SetConnect(true);  // already joined: nothing starts again
    EXPECT_EQ(letter.m_bg->color, halfway);
    // A second call that started the tween again would leave two entries here.
    EXPECT_EQ(letter.Tweener()->Player().Count(), 1u);

    letter.SetConnect(false);
    // Read before any frame runs: the unfinished fade jumps to its end colour, and the fade back
    // starts from there.
    EXPECT_EQ(letter.m_bg->color, kLit) << "the join animation finishes at once";
    Advance(0.2f);
    EXPECT_EQ(letter.m_bg->color, kIdle);
    EXPECT_FALSE(letter.Tweener()->IsPlaying());
}

}  // namespace
