// Playing input scripts: parsing, timing over frames, canvas coordinates, outputs and the state dump.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/ScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

namespace {

using Glimora::App::ScriptError;
using Glimora::App::ScriptPlayer;
using Platform::PointerEventType;
using Platform::Vector2;

// Drives ScriptPlayer from script text to its effects in a world. ScriptPlayerTest plays a parsed
// script through Play, whose frame counter stamps the pointer and key events heard by a recording
// target and the key handler, so a test can compare both an effect and its frame. ScriptDumpTest
// plays scripts in the scene from BuildTitle and compares the dumped text as a whole. In both
// loops Step comes before Tick. The array below names the events that the recording target and the
// title button are hooked up to.
constexpr PointerEventType kAllEventTypes[] = {PointerEventType::Click,     PointerEventType::Down,
                                               PointerEventType::Up,        PointerEventType::BeginDrag,
                                               PointerEventType::Drag,      PointerEventType::EndDrag};

// Throws when the text does not parse, so a slip in a test's own script fails that test with the
// parser's message instead of a bad variant access.
ScriptPlayer Parsed(std::string_view text) {
    auto parsed = ScriptPlayer::Parse(text, "play.txt");
    if (const auto* error = std::get_if<ScriptError>(&parsed)) throw std::runtime_error(error->message);
    return std::get<ScriptPlayer>(std::move(parsed));
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fills its parent, or a wide area of the screen when it is a root.
void Stretch(Platform::SceneObject& object) {
    auto& rect = object.Rect();
    // Anchors are fractions of a parent's rectangle, so a root gets a plain size instead, large
    // enough that the tap at (100, -200) without a canvas lands on it.
    if (object.Parent() == nullptr) {
        rect.sizeDelta = {10000.0f, 10000.0f};
        return;
    }
    // Anchors at opposite corners with a zero sizeDelta give exactly the parent's rectangle; under
    // the title canvas that is [-540 -960 1080 1920] in the dump.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
}

// A title screen: a canvas with a heading, a hidden panel, a full-screen button and a muted label.
void BuildTitle(Platform::World& world) {
    auto& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    // Turned on its side near the top, so that its box in the dump is not its own rectangle.
    auto& heading = world.CreateObject("Heading", &canvas);
    heading.AddComponent<Platform::Text>().text = "Glimora \"Word\"\nplay";
    // A 600 by 120 rectangle centred on (100, 700) and turned by 90 degrees covers 120 by 600, so
    // its box starts at 100 - 60 = 40 and 700 - 300 = 400.
    heading.Rect().anchoredPosition = {100.0f, 700.0f};
    heading.Rect().sizeDelta = {600.0f, 120.0f};
    heading.Rect().localRotation = 90.0f;
    auto& hidden = world.CreateObject("Hidden", &canvas);
    world.CreateObject("Inside", &hidden).AddComponent<Platform::Text>().text = "never shown";
    hidden.SetActive(false);
    auto& button = world.CreateObject("Button", &canvas);
    Stretch(button);
    button.AddComponent<Platform::Image>();
    auto& hooks = button.AddComponent<Platform::PointerEventHooks>();
    // One empty callback for each event type makes the button a receiver of the whole sequence, so
    // the dump's event list names it for presses, clicks and drags alike.
    for (const auto type : kAllEventTypes) hooks.entries.push_back({type, {[](const Platform::PointerEventData&) {}}});
    auto& label = world.CreateObject("Label", &button);
    label.AddComponent<Platform::Text>().text = "Play";
    label.Rect().localScale = {0.5f, 0.5f, 1.0f};
    world.CreateObject("Muted", &canvas).AddComponent<Platform::Text>().SetEnabled(false);
}

// Keeps the path of each screenshot asked for, also when it answers with failure, so a test can
// tell a failed attempt from one that was not made.
class FakeRenderer : public Platform::IRenderer {
public:
    void DrawFrame(const Platform::World&) override {}
    bool SaveScreenshot(const std::filesystem::path& path) override {
        saved.push_back(path);
        return succeed;
    }
    Vector2 OutputSize() const override { return {540.0f, 960.0f}; }

    std::vector<std::filesystem::path> saved;
    bool succeed = true;
};

class ScriptPlayerTest : public TestSupport::WorldFixture, public Platform::IKeyHandler {
protected:
    struct Hit {
        int frame;
        PointerEventType type;
        Vector2 position;
    };

    // The fixture is its own key handler. It can register in the constructor's body because input,
    // a member, and the base's world are built by then.
    ScriptPlayerTest() { input.PushKeyHandler(this); }

    bool OnKey(const Platform::KeyEvent& key) override {
        keys.push_back(std::to_string(frame) + ":" + key.key + (key.down ? " down" : " up"));
        return true;
    }

    // Runs the script as the program's frame loop does; returns the frame in which it ended.
    int Play(ScriptPlayer& script, float dt, Platform::IRenderer* renderer = nullptr) {
        // The counter is the member and not a local, because the callbacks read it while Step
        // runs. A script that does not end within 1000 frames gives -1 instead of hanging the
        // test.
        for (frame = 0; frame < 1000; ++frame) {
            // Step goes before Tick, and the frame in which the script ends is ticked as well
            // before its number is returned.
            const bool going = script.Step(dt, *world, input, renderer);
            world->Tick(dt);
            if (!going) return frame;
        }
        return -1;
    }

    // A canvas on a 540 x 960 screen: half a pixel per canvas unit.
    Platform::SceneObject& AddCanvas() {
        world->SetScreenSize({540.0f, 960.0f});
        auto& canvas = world->CreateObject("Canvas");
        canvas.AddComponent<Platform::Canvas>();
        return canvas;
    }

    // An element that records every pointer event it gets.
    void AddTarget(Platform::SceneObject* parent) {
        auto& target = world->CreateObject("Target", parent);
        Stretch(target);
        target.AddComponent<Platform::Image>();
        auto& hooks = target.AddComponent<Platform::PointerEventHooks>();
        // Each callback carries its own copy of type but reads frame through this at the time of
        // the event, so hits are stamped when they arrive and not when the hooks are made.
        for (const auto type : kAllEventTypes)
            hooks.entries.push_back(
                {type, {[this, type](const Platform::PointerEventData& e) { hits.push_back({frame, type, e.position}); }}});
    }

    std::vector<Hit> HitsOf(PointerEventType type) const {
        std::vector<Hit> found;
        for (const Hit& h : hits)
            if (h.type == type) found.push_back(h);
        return found;
    }

    Platform::InputSystem input{*world};
    int frame = 0;
    std::vector<Hit> hits;
    std::vector<std::string> keys;
};

TEST(ScriptParseTest, RejectsABadLineWithItsPlaceAndWhatWasExpected) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"tap 10", "play.txt:1: tap expects two numbers X Y, got \"tap 10\""},
        {"# aim\n\n  \ntap 1 2\n  tap 10  ", "play.txt:5: tap expects two numbers X Y, got \"tap 10\""},
        {"tap 1 2\r\nwait\r\n", "play.txt:2: wait expects one number of SECONDS (zero or more), got \"wait\""},
        {"tap 1 2 3", "play.txt:1: tap expects two numbers X Y, got \"tap 1 2 3\""},
        {"tap left 2", "play.txt:1: tap expects two numbers X Y, got \"tap left 2\""},
        {"tap 1,5 2", "play.txt:1: tap expects two numbers X Y, got \"tap 1,5 2\""},
        {"tap-px 1 nan", "play.txt:1: tap-px expects two numbers X Y, got \"tap-px 1 nan\""},
        {"drag 0 0 1",
         "play.txt:1: drag expects four numbers X1 Y1 X2 Y2 and optionally SECONDS (zero or more), got \"drag 0 0 1\""},
        {"drag 0 0 1 1 -0.5", "play.txt:1: drag expects four numbers X1 Y1 X2 Y2 and optionally SECONDS (zero or "
                              "more), got \"drag 0 0 1 1 -0.5\""},
        {"drag-px 0 0 1 1 0.3 9", "play.txt:1: drag-px expects four numbers X1 Y1 X2 Y2 and optionally SECONDS (zero "
                                  "or more), got \"drag-px 0 0 1 1 0.3 9\""},
        {"swipe 0 0 1", "play.txt:1: swipe expects pairs of numbers X Y for at least two points, got \"swipe 0 0 1\""},
        {"swipe 0 0", "play.txt:1: swipe expects pairs of numbers X Y for at least two points, got \"swipe 0 0\""},
        {"spell", "play.txt:1: spell expects one word to swipe over the letter wheel, got \"spell\""},
        {"wait -1", "play.txt:1: wait expects one number of SECONDS (zero or more), got \"wait -1\""},
        {"wait inf", "play.txt:1: wait expects one number of SECONDS (zero or more), got \"wait inf\""},
        {"wait 1e99", "play.txt:1: wait expects one number of SECONDS (zero or more), got \"wait 1e99\""},
        {"key", "play.txt:1: key expects one key name, got \"key\""},
        {"press-word two words",
         "play.txt:1: press-word expects one word shown on the board or on a label, got \"press-word two words\""},
        {"key a b", "play.txt:1: key expects one key name, got \"key a b\""},
        {"screenshot", "play.txt:1: screenshot expects one file name, got \"screenshot\""},
        {"dump my state.txt", "play.txt:1: dump expects one file name, got \"dump my state.txt\""},
        {"quit now", "play.txt:1: quit expects nothing after it, got \"quit now\""},
        {"focus", "play.txt:1: focus expects on or off, got \"focus\""},
        {"focus lost", "play.txt:1: focus expects on or off, got \"focus lost\""},
        {"pause 2", "play.txt:1: pause expects nothing after it, got \"pause 2\""},
        {"jump 1 2", "play.txt:1: unknown command \"jump\", expected one of tap, tap-px, drag, drag-px, press, "
                     "press-word, swipe, spell, key, wait, screenshot, dump, focus, pause, resume, quit"},
        {"Tap 1 2", "play.txt:1: unknown command \"Tap\", expected one of tap, tap-px, drag, drag-px, press, "
                    "press-word, swipe, spell, key, wait, screenshot, dump, focus, pause, resume, quit"},
    };
    for (const auto& c : cases) {
        const auto parsed = ScriptPlayer::Parse(c.text, "play.txt");
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.text;
        EXPECT_EQ(std::get<ScriptError>(parsed).message, c.message);
    }
}

TEST_F(ScriptPlayerTest, LoadsAFileAndNamesItInErrors) {
    const auto file = dataDir.path / "play.txt";
    std::ofstream(file) << "# warm-up\n\tkey a\t\n\n  # done\n";
    auto loaded = ScriptPlayer::Load(file);
    ASSERT_TRUE(std::holds_alternative<ScriptPlayer>(loaded));
    EXPECT_EQ(Play(std::get<ScriptPlayer>(loaded), 0.1f), 0);
    EXPECT_EQ(keys, (std::vector<std::string>{"0:a down", "0:a up"}));

    std::ofstream(file) << "key a\nwait 1\nwait\n";
    const auto bad = ScriptPlayer::Load(file);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(bad));
    EXPECT_EQ(std::get<ScriptError>(bad).message,
              file.string() + ":3: wait expects one number of SECONDS (zero or more), got \"wait\"");

    const auto missing = ScriptPlayer::Load(dataDir.path / "none.txt");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(missing));
    EXPECT_EQ(std::get<ScriptError>(missing).message,
              "cannot read the script: cannot open " + (dataDir.path / "none.txt").string() + ": No such file or directory");

    // Exactly at the limit is a script; a byte more is refused unread.
    std::ofstream(file, std::ios::trunc) << std::string(ScriptPlayer::kMaxFileBytes - 1, ' ') << "\n";
    // The file is kMaxFileBytes - 1 blanks and one line break, a script without a single command,
    // and that is no error.
    EXPECT_TRUE(std::holds_alternative<ScriptPlayer>(ScriptPlayer::Load(file)));
    std::ofstream(file, std::ios::app) << " ";
    const auto large = ScriptPlayer::Load(file);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(large));
    EXPECT_EQ(std::get<ScriptError>(large).message, "cannot read the script: " + file.string() + " is larger than 4 MB");
}

TEST_F(ScriptPlayerTest, PlaysTheFocusAndPauseOfTheAppToTheWorld) {
    std::vector<std::string> heard;
    const auto focus = world->AddFocusListener([&heard](bool focus) { heard.push_back(focus ? "focus" : "no focus"); });
    const auto pause = world->AddPauseListener([&heard](bool paused) { heard.push_back(paused ? "paused" : "resumed"); });
    // Frame 0 plays focus off and pause, and the wait of 0.2 s takes two frames of 0.1 s, so the
    // rest comes in frame 2. The pause does not stop the script's own clock; otherwise resume
    // would not be reached.
    auto script = Parsed("focus off\npause\nwait 0.2\nresume\nfocus on\n");
    EXPECT_EQ(Play(script, 0.1f), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"no focus", "paused", "resumed", "focus"}));
}

TEST_F(ScriptPlayerTest, TapsInCanvasUnitsLandOnScreenPixels) {
    AddTarget(&AddCanvas());
    // The canvas origin is the screen's centre, (270, 480), and a unit is half a pixel: 100 -200
    // becomes (270 + 50, 480 - 100) = (320, 380). The tap-px position is passed on unchanged.
    auto script = Parsed("tap 0 0\ntap 100 -200\ntap-px 10 20\n");
    EXPECT_EQ(Play(script, 0.1f), 0);  // nothing waits, so all in the first frame

    const auto downs = HitsOf(PointerEventType::Down);
    ASSERT_EQ(downs.size(), 3u);
    EXPECT_EQ(downs[0].position, Vector2(270.0f, 480.0f));
    EXPECT_EQ(downs[1].position, Vector2(320.0f, 380.0f));
    EXPECT_EQ(downs[2].position, Vector2(10.0f, 20.0f));
    EXPECT_EQ(HitsOf(PointerEventType::Click).size(), 3u);
    EXPECT_TRUE(HitsOf(PointerEventType::BeginDrag).empty());
}

TEST_F(ScriptPlayerTest, WithoutACanvasTapsArePixels) {
    AddTarget(nullptr);
    auto script = Parsed("tap 100 -200\n");
    Play(script, 0.1f);
    const auto clicks = HitsOf(PointerEventType::Click);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].position, Vector2(100.0f, -200.0f));
}

TEST_F(ScriptPlayerTest, DragMovesOncePerFrameAlongTheLineUntilItsTimeIsUp) {
    // Every case runs from screen (70, 480) to (470, 480).
    const struct {
        std::string script;
        float dt;
        std::vector<int> moveFrames;
        std::vector<float> moveXs;
    } cases[] = {
        {"drag -400 0 400 0 0.1", 0.025f, {1, 2, 3, 4}, {170.0f, 270.0f, 370.0f, 470.0f}},
        {"drag -400 0 400 0", 0.1f, {1, 2, 3}, {203.33f, 336.67f, 470.0f}},  // 0.3 s when not given
        {"drag -400 0 400 0 0.1", 0.25f, {1}, {470.0f}},
        {"drag-px 70 480 470 480 0", 0.025f, {0}, {470.0f}},
        {"swipe -400 0 0 0 400 0", 0.06f, {1, 2, 3, 4}, {170.0f, 270.0f, 370.0f, 470.0f}},  // 0.12 s a leg
    };
    AddTarget(&AddCanvas());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script + " at " + std::to_string(c.dt));
        hits.clear();
        keys.clear();
        auto script = Parsed(c.script + "\nkey next");
        const int end = Play(script, c.dt);

        const auto downs = HitsOf(PointerEventType::Down);
        ASSERT_EQ(downs.size(), 1u);
        EXPECT_EQ(downs[0].frame, 0);
        EXPECT_EQ(downs[0].position, Vector2(70.0f, 480.0f));
        const auto drags = HitsOf(PointerEventType::Drag);
        ASSERT_EQ(drags.size(), c.moveFrames.size());
        for (std::size_t i = 0; i < drags.size(); ++i) {
            EXPECT_EQ(drags[i].frame, c.moveFrames[i]) << i;
            // The expected values are rounded: a third of 400 pixels is 133.33, so the first move
            // of the second case ends near 203.33.
            EXPECT_NEAR(drags[i].position.x, c.moveXs[i], 0.01f) << i;
            EXPECT_FLOAT_EQ(drags[i].position.y, 480.0f) << i;
        }
        const auto ends = HitsOf(PointerEventType::EndDrag);
        ASSERT_EQ(ends.size(), 1u);
        // The release falls in the frame of the last move, not in one of its own, and at the exact
        // end point.
        EXPECT_EQ(ends[0].frame, c.moveFrames.back());
        EXPECT_EQ(ends[0].position, Vector2(470.0f, 480.0f));
        EXPECT_TRUE(HitsOf(PointerEventType::Click).empty());
        // The next command follows in the frame of the release.
        EXPECT_EQ(end, c.moveFrames.back());
        EXPECT_EQ(keys.front(), std::to_string(end) + ":next down");
    }
}

TEST_F(ScriptPlayerTest, WaitsLetTheirTimePassInWholeFrames) {
    // A wait ends in the first frame by which its time has passed, and what is left of that frame
    // is not carried over. So 0.1 s at 0.25 s a frame takes one frame, and two waits of 0.05 s at
    // 0.1 s a frame take two, not one.
    const struct {
        std::string script;
        float dt;
        int keyFrame;
    } cases[] = {
        {"wait 0.5\nkey k", 1.0f / 60.0f, 30},
        {"wait 0\nkey k", 1.0f / 60.0f, 0},
        {"wait 0.1\nkey k", 0.25f, 1},
        {"wait 0.3\nkey k", 0.1f, 3},  // three steps of 0.1f fall a hair short of 0.3f
        {"wait 0.05\nwait 0.05\nkey k", 0.1f, 2},
        {"key j\nwait 0.25\nkey k\nwait 0.25", 0.1f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        keys.clear();
        auto script = Parsed(c.script);
        const int end = Play(script, c.dt);
        ASSERT_FALSE(keys.empty());
        EXPECT_EQ(keys.back(), std::to_string(c.keyFrame) + ":k up");
        EXPECT_GE(end, c.keyFrame);
    }
    keys.clear();
    auto trailingWait = Parsed("key k\nwait 0.25");
    EXPECT_EQ(Play(trailingWait, 0.1f), 3);  // the script lasts until its last wait is over
    // Running out of commands ends the script but is no quit, so the world is not asked to stop.
    EXPECT_FALSE(trailingWait.QuitReached());
    EXPECT_FALSE(world->QuitRequested());
}

TEST_F(ScriptPlayerTest, QuitEndsTheScriptAndAsksTheProgramToStop) {
    auto script = Parsed("key a\nquit\nkey b\n");
    // Step is called directly, without Play, so frame stays 0 in the stamps. The keys are heard
    // during Step itself, as the world is not ticked.
    EXPECT_FALSE(script.Step(0.1f, *world, input, nullptr));
    EXPECT_TRUE(script.QuitReached());
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(world->QuitRequested());
    EXPECT_EQ(world->ExitCode(), 0);
    EXPECT_FALSE(script.Step(0.1f, *world, input, nullptr));
    EXPECT_EQ(keys, (std::vector<std::string>{"0:a down", "0:a up"}));
}

TEST_F(ScriptPlayerTest, OutputFailuresAreLoggedAndTheScriptGoesOn) {
    FakeRenderer renderer;
    renderer.succeed = false;
    const auto unwritable = dataDir.path / "missing" / "state.txt";
    // The directory "missing" does not exist, so the dump cannot be written. The path goes into
    // the script unquoted and must hold no blanks, because dump takes a single word.
    auto script = Parsed("screenshot a.png\ndump " + unwritable.string() + "\nscreenshot b.png\nkey k\n");
    Play(script, 0.1f, &renderer);
    EXPECT_EQ(renderer.saved, (std::vector<std::filesystem::path>{"a.png", "b.png"}));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"play.txt:2: cannot write the state dump " + unwritable.string()}));
    EXPECT_EQ(keys.size(), 2u);

    auto headless = Parsed("screenshot a.png\nkey k\n");
    // No renderer is handed over this time: the screenshot becomes a warning with its place in the
    // script, and key k still follows.
    Play(headless, 0.1f);
    EXPECT_EQ(sink.Lines(Platform::LogLevel::Warning),
              (std::vector<std::string>{"play.txt:1: screenshot a.png skipped: there is no renderer"}));
    EXPECT_EQ(keys.size(), 4u);
}

// Has no input system of its own: PlayTitle makes one for each play, so the list of events starts
// empty and plays in different worlds can be compared.
class ScriptDumpTest : public TestSupport::WorldFixture {
protected:
    // Plays the script in a fresh title scene at a fixed frame step; returns the file it dumped.
    std::string PlayTitle(Platform::World& target, std::string_view text, float dt) {
        target.SetScreenSize({540.0f, 960.0f});
        // Registered first to take build index 0, so the dump shows index 1 for Title.
        target.RegisterScene("Boot", [](Platform::World&) {});
        target.RegisterScene("Title", BuildTitle);
        target.LoadScene("Title");
        target.ProcessPendingLoad();
        Platform::InputSystem input{target};
        auto script = Parsed(std::string(text) + "\ndump " + dumpFile.string());
        // When Step returns false the loop ends without a Tick, so the world is still in the state
        // that was dumped and the StateDump taken next must equal the file.
        for (int i = 0; i < 1000 && script.Step(dt, target, input, nullptr); ++i) target.Tick(dt);
        EXPECT_EQ(ReadFile(dumpFile), ScriptPlayer::StateDump(target, input));
        return ReadFile(dumpFile);
    }

    const std::filesystem::path dumpFile = dataDir.path / "state.txt";
};

// Every object under a canvas ends with the box round its rectangle in canvas units, origin at the
// centre and y up: [left bottom width height].
TEST_F(ScriptDumpTest, ListsTheSceneTheActiveTreeWithCanvasBoxesAndTheDeliveredEvents) {
    // The drag lasts 0.3 s, some 18 frames at 60 a second, yet its moves stand as one Drag line.
    // Up comes before EndDrag, and no Click follows the second press.
    EXPECT_EQ(PlayTitle(*world, "tap 0 0\ndrag -400 0 400 0", 1.0f / 60.0f),
              "scene: Title (build index 1)\n"
              "objects:\n"
              "  Canvas [-540 -960 1080 1920]\n"
              "    Heading \"Glimora \\\"Word\\\"\\nplay\" [40 400 120 600]\n"
              "    Button [-540 -960 1080 1920]\n"
              "      Label \"Play\" [-25 -25 50 50]\n"
              "    Muted [-50 -50 100 100]\n"
              "events:\n"
              "  Down Button\n"
              "  Up Button\n"
              "  Click Button\n"
              "  Down Button\n"
              "  BeginDrag Button\n"
              "  Drag Button\n"
              "  Up Button\n"
              "  EndDrag Button\n");
}

TEST_F(ScriptDumpTest, IsTheSameAtAnyFrameRate) {
    const std::string script = "tap 0 0\ndrag -400 0 400 0 0.5\nwait 0.3\ndrag 0 0 0 -300\ntap 100 100";
    const std::string atSixty = PlayTitle(*world, script, 1.0f / 60.0f);
    // At 0.2 s a frame the 0.5 s drag has three moves and at 1/144 s it has about 72; the dumps
    // agree because the number of moves does not show in them.
    for (const float dt : {1.0f / 144.0f, 1.0f / 23.0f, 0.2f}) {
        Platform::World other(log, resources, storage);
        EXPECT_EQ(PlayTitle(other, script, dt), atSixty) << dt;
    }
}

}  // namespace
