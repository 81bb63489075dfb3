// The stage and level selection as the menu's scene setup builds it, driven the way the menu
// controller drives it (init, one progress message, an update per frame) and touched through real
// pointer events; and the selection drawn offscreen with the game's art.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "glimora/word/core/menu/GWLevelContent.h"
#include "glimora/word/core/menu/GWSelectModeController.h"
#include "glimora/word/core/menu/GWStageContent.h"
#include "glimora/word/core/menu/GWStageTopSpots.h"
#include "glimora/word/core/menu/GWSubLevelContent.h"
#include "glimora/word/core/menu/GWSubLevelStar.h"
#include "glimora/word/core/shared/GWConstants.h"
#include "glimora/word/setup/SelectModeSetup.h"
#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/generics/CMessenger.h"
#include "platform/audio/SimulatedAudioDevice.h"
#include "platform/audio/WavFile.h"
#include "platform/files/Files.h"
#include "platform/host/sdl/SdlRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/serialization/JsonRecord.h"
#include "platform/ui/Canvas.h"
#include "support/WorldFixture.h"

namespace {

using namespace Glimora::Word;
namespace WA = Kestrum::Word::Assembling;
using Platform::SceneObject;
using Platform::SpriteHandle;
using Platform::Vector2;

constexpr float kFrame = 1.0f / 60.0f;

// The sprite registry of these tests: only the pictures it was given, by group and identifier.
class TestRegistry : public Platform::ComponentOf<TestRegistry>, public WA::ISpriteManager {
public:
    using Lookup = std::function<SpriteHandle(const std::string& groupId, const std::string& id)>;
    explicit TestRegistry(Lookup lookup) : m_lookup(std::move(lookup)) {}
    // Names ISystem because it is a virtual base, which the most derived class has to initialise
    // itself. The lookup is copied along, so a copy of the registry still answers from the same
    // source as the one it was copied from.
    TestRegistry(const TestRegistry& other)
        : ISystem(other), ComponentOf(other), ISpriteManager(other), m_lookup(other.m_lookup) {}
    void InitSystem() override {}
    void StartSystem(Kestrum::Core::KesEngine&) override {}
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}
    // Asks the lookup afresh on every call and keeps nothing, so the answer follows what the test
    // has registered by then. A null handle is passed on as it is.
    SpriteHandle GetSpriteById(const std::string& groupId, const std::string& id) const override {
        return m_lookup(groupId, id);
    }

private:
    Lookup m_lookup;
};

class EngineOnlyStarter : public Kestrum::Core::ISceneStarter {
public:
    // Fetches the engine at the time of the call, so the starter can be a plain member of the
    // fixture, made before the scene with the engine is loaded.
    Kestrum::Core::KesEngine* Engine() const override { return Kestrum::Core::KesEngine::Instance(); }
    const std::vector<Kestrum::Core::ISceneController*>& Controllers() const override { return m_none; }

private:
    // A member rather than a temporary, because Controllers returns a reference to it.
    std::vector<Kestrum::Core::ISceneController*> m_none;
};

// Stands in for the menu controller: records the puzzles it is asked to start.
class RecordingMenu : public IMenuCoreController {
public:
    void ToGame(int stageIdx, int levelIdx, int subLevelIdx) override {
        // Keeps the calls in order, so an unwanted second start shows up as an additional entry
        // when a test compares the list.
        started.emplace_back(stageIdx, levelIdx, subLevelIdx);
    }
    std::vector<std::tuple<int, int, int>> started;
};

// A stage of the test progress: its identifier, the sub-level count of each level, mini-game or not.
struct StageShape {
    // Also the stem of the level identifiers: stage alpha has levels alpha_level0, alpha_level1
    // and so on.
    std::string id;
    std::vector<int> subLevels;
    bool isMiniGame = false;
};

// The progress of a player at (stage, level, subLevel): everything before it solved, it unlocked,
// everything after it locked.
SelectModeData Progress(const std::vector<StageShape>& shapes, int stage, int level, int subLevel) {
    std::vector<MenuStageData> stages;
    for (int s = 0; s < static_cast<int>(shapes.size()); ++s) {
        const StageShape& shape = shapes[static_cast<std::size_t>(s)];
        std::vector<MenuLevelData> levels;
        for (int l = 0; l < static_cast<int>(shape.subLevels.size()); ++l) {
            std::vector<MenuSubLevelData> subLevels;
            bool complete = true;
            for (int k = 0; k < shape.subLevels[static_cast<std::size_t>(l)]; ++k) {
                // Tuples compare from the left. For a player at (2, 3, 4), the place (2, 3, 3)
                // lies before and is solved, (2, 3, 4) is unlocked but not solved, and (2, 4, 0)
                // is locked although its last number is smaller.
                const auto place = std::make_tuple(s, l, k);
                const auto current = std::make_tuple(stage, level, subLevel);
                subLevels.emplace_back(place <= current, place < current);
                // One unsolved sub-level is enough to leave the level incomplete. A level without
                // sub-levels would keep the initial true.
                complete = complete && place < current;
            }
            const std::string id = shape.id + "_level" + std::to_string(l);
            // The level's own lock compares just stage and level. The player's current level is
            // therefore unlocked while it is still incomplete.
            levels.emplace_back(WA::IdentityData(id, "Level " + std::to_string(l)),
                                std::make_tuple(s, l) <= std::make_tuple(stage, level), complete, std::move(subLevels));
        }
        stages.emplace_back(WA::StaticStageData(WA::IdentityData(shape.id, shape.id + " stage"), shape.isMiniGame),
                            std::move(levels));
    }
    return SelectModeData(std::move(stages), stage, level, subLevel);
}

// Eight regular stages and the last: a column much taller than the screen.
std::vector<StageShape> ManyStages() {
    std::vector<StageShape> shapes;
    for (int s = 0; s < 8; ++s) shapes.push_back({"stage" + std::to_string(s), {10, 10, 10, 10, 10}});
    // Placed last on purpose: the selection gives its last stage a GWStageTopSpots, the others a
    // GWStageContent.
    shapes.push_back({"spots", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}});
    return shapes;
}

// Short enough to tell every panel's progress in one table: the regular stages have 5 * 10 = 50
// sub-levels each and the last one 12 * 5 = 60.
std::vector<StageShape> FiveStages() {
    return {{"alpha", {10, 10, 10, 10, 10}},
            {"beta", {10, 10, 10, 10, 10}},
            {"gamma", {10, 10, 10, 10, 10}},
            {"delta", {10, 10, 10, 10, 10}},
            {"spots", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}}};
}

// A menu scene with the engine (effects on a simulated device, a sprite registry), a canvas at one
// pixel per unit and the selection view on it; the test plays the menu controller.
class SelectModeTest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempDirectory assets;
    Platform::SimulatedAudioDevice device;
    Platform::SpriteStore sprites;
    // Read by the registry through the lambda that Open hands over. A picture should be entered
    // before Open, since the panels are filled from the message sent there. One that is absent is
    // no error and leaves its image empty.
    std::map<std::pair<std::string, std::string>, SpriteHandle> registered;
    Platform::InputSystem input{*world};
    Kestrum::Generic::CMessenger messenger{log};
    RecordingMenu menu;
    EngineOnlyStarter starter;
    // Set by the scene's builder and owned by the world, so it is null until the scene has been
    // loaded.
    GWSelectModeController* selection = nullptr;

    void SetUp() override {
        // 4410 samples at 44100 a second are a tenth of a second of silence. The device counts
        // plays by the clip's name, so nothing needs to be audible.
        const std::vector<std::int16_t> samples(4410, 0);
        for (const char* clip : {"button", "wrong"})
            ASSERT_TRUE(Platform::Files::WriteBytes(assets.path / "audio/sfx" / (std::string(clip) + ".wav"),
                                                    Platform::EncodeWavPcm16(samples, 44100, 1)));
        resources.AddRoot(assets.path);
        world->SetAudioDevice(device);
        // The canvas maps one unit to one pixel at this size, so the tests can use units and
        // pointer pixels alike: a drag of 600 pixels moves the column by 600 units.
        world->SetScreenSize({1080, 1920});
    }
    // Ends the world while the members of this fixture still exist. Objects in it refer to the
    // audio device, the recording menu and, through the registry's lookup, the map of pictures.
    void TearDown() override { world.reset(); }

    // Small stand-ins for the art the selection's templates use.
    void AddStandInArt() {
        const Platform::ImageData pixels{4, 4, std::vector<std::uint8_t>(64, 255)};
        for (const char* id : {"star", "star_blank", "white", "gray", "line_dot"})
            sprites.AddSprite("none", id, sprites.AddImage(pixels));
        sprites.AddSprite("none", "panel", sprites.AddImage(pixels), {1, 1, 1, 1});
    }
    // Registers a picture of the selection's sprite registry: symbols are square, others wide.
    SpriteHandle Register(const std::string& group, const std::string& id) {
        // The two shapes matter where a picture is fitted: the square symbol of 160 pixels ends up
        // as 60 x 60 units in a star.
        const bool square = group == GWConstants::SpriteGroupSymbol;
        auto sprite = std::make_shared<Platform::Sprite>(group + "/" + id, square ? 160 : 320, square ? 160 : 200);
        registered[{group, id}] = sprite;
        return sprite;
    }
    // Gives each stage a panel picture and a symbol, and each level a picture under its own
    // identifier. Tests that do not look at pictures leave this out and still expect no errors.
    void RegisterAll(const SelectModeData& data) {
        for (const MenuStageData& stage : data.Stages) {
            Register(GWConstants::SpriteGroupStage, stage.StageData.Identity.Id);
            Register(GWConstants::SpriteGroupSymbol, stage.StageData.Identity.Id);
            for (const MenuLevelData& level : stage.Levels) Register(GWConstants::SpriteGroupLevel, level.Id.Id);
        }
    }
    SpriteHandle Registered(const std::string& group, const std::string& id) const {
        const auto it = registered.find({group, id});
        return it == registered.end() ? nullptr : it->second;
    }

    // Loads the scene, then does what the menu controller does: init, then one message.
    void Open(const SelectModeData& data) {
        if (sprites.GroupIds().empty()) AddStandInArt();
        Kestrum::Audio::AudioSystemSetup audio;
        audio.m_effectPlayers = 4;
        auto registry = std::make_shared<SceneObject>("Sprites");
        registry->AddComponent<TestRegistry>(
            [this](const std::string& group, const std::string& id) { return Registered(group, id); });
        // Both systems are built outside the world and given to the engine as templates, so the
        // engine needs nothing else from the scene to offer sounds and pictures.
        const std::vector<Platform::ObjectTemplate> systems{Kestrum::Audio::BuildAudioSystem(audio), registry};
        world->RegisterScene("Menu", [this, systems](Platform::World& w) {
            // The engine's object comes before the selection, which gets its sounds and pictures
            // through it.
            w.CreateObject("KesEngine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
            SceneObject& canvas = w.CreateObject("MenuCanvas");
            canvas.AddComponent<Platform::Canvas>();
            SceneObject& view = canvas.CreateChild("SelectMode");
            view.Rect().anchorMin = {0.0f, 0.0f};
            view.Rect().anchorMax = {1.0f, 1.0f};
            view.Rect().sizeDelta = {0.0f, 0.0f};
            selection = &BuildSelectMode(view, sprites);
        });
        world->LoadScene("Menu");
        world->ProcessPendingLoad();
        // The builder has set the selection by now, so it can be used. The menu controller and the
        // engine are handed over before the message arrives, because the message is what fills the
        // panels; the selection hears it only as an observer that has already been added.
        selection->SetMenuController(&menu);
        selection->InitSubMenu(starter);
        messenger.AddObserver(selection);
        messenger.BroadcastMessage(data);
    }
    void Run(float seconds) {
        // The margin keeps rounding in the float sum from adding a frame. Run(0.1f) gives exactly
        // 6 frames and Run(kFrame) exactly one.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            // The selection updates before the world ticks, once per frame each, and every timing
            // in these tests counts on that pairing.
            selection->UpdateSubMenu(kFrame);
            world->Tick(kFrame);
        }
    }

    // For the stages before the last one only: the last has another class, for which this cast
    // would give null. LastStage is there for it.
    GWStageContent& Stage(int s) const { return *dynamic_cast<GWStageContent*>(selection->StageContents().at(s)); }
    GWStageTopSpots& LastStage() const {
        return *dynamic_cast<GWStageTopSpots*>(selection->StageContents().back());
    }
    static float Height(const GWSelectModeStageBase& panel) { return panel.PanelRect().Size().y; }
    static bool Shown(const SceneObject& object) { return object.ActiveInHierarchy(); }
    // 0 with the column at its top, growing as the column is pushed up, as far as the scroll
    // menu's Limit().y.
    float ColumnY() const { return selection->m_scrollStage->Rect().anchoredPosition.y; }
    // Sounds start playing in the frame after they are asked for.
    int ButtonSounds() {
        // Asking costs one frame, so animations move on as well. The result is the total since the
        // start of the test, which is why tests that tap several times compare it with an earlier
        // total.
        Run(kFrame);
        return device.PlaysOf("button");
    }
    // The soft no of a tap on something locked.
    int RefusalSounds() {
        Run(kFrame);
        return device.PlaysOf("wrong");
    }

    // The centre of the element's rectangle on the screen, whatever its pivot.
    static Vector2 Centre(const SceneObject& element) {
        // The local rectangle is measured from the pivot, so its corner plus half its size is the
        // centre wherever the pivot lies. The world matrix then adds position and scale.
        const Platform::Rect r = element.Rect().LocalRect();
        return element.Rect().WorldMatrix().Apply({r.x + r.width / 2.0f, r.y + r.height / 2.0f});
    }
    // The element's rectangle on the screen (the selection rotates nothing): left, bottom, size.
    static Platform::Rect ScreenRect(const SceneObject& element) {
        const Platform::Rect r = element.Rect().LocalRect();
        // Two opposite corners are enough as long as nothing is rotated. The minimum and the
        // absolute values keep the rectangle valid if a scale should be negative.
        const Vector2 a = element.Rect().WorldMatrix().Apply({r.x, r.y});
        const Vector2 b = element.Rect().WorldMatrix().Apply({r.x + r.width, r.y + r.height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    static bool Inside(const Platform::Rect& inner, const Platform::Rect& outer, float margin = 0.0f) {
        // The margin shrinks the outer rectangle on all four sides. With a margin of 0, touching
        // edges still count as inside.
        return inner.x >= outer.x + margin && inner.y >= outer.y + margin &&
               inner.x + inner.width <= outer.x + outer.width - margin &&
               inner.y + inner.height <= outer.y + outer.height - margin;
    }
    // A finger down and up on the element's centre.
    void Tap(const SceneObject& element) {
        const Vector2 at = Centre(element);
        // Down and up come at the same point with no frame in between. The tap has its effect
        // during PointerUp, so tests can read the started puzzles straight after it.
        input.PointerDown(0, at);
        input.PointerUp(0, at);
    }
    void TapLevel(int s, int l) { Tap(Stage(s).Levels().at(l)->m_imageView->Owner()); }
    // The grid belongs to whichever level the panel has selected, so k counts within that level.
    void TapSubLevel(int s, int k) { Tap(Stage(s).SubLevels().at(k)->m_content->Owner()); }
    // A finger down at from (screen pixels) that moves dy pixels upwards over ten frames.
    void Drag(Vector2 from, float dy) {
        input.PointerDown(0, from);
        // A drag of 600 moves the finger 60 pixels a frame, and a frame runs after each move so
        // that the scrolling sees a speed. The finger lifts without resting first, which is what
        // lets the column coast on. A negative distance drags downwards.
        for (int i = 1; i <= 10; ++i) {
            input.PointerMove(0, from + Vector2(0.0f, dy * static_cast<float>(i) / 10.0f));
            Run(kFrame);
        }
        input.PointerUp(0, from + Vector2(0.0f, dy));
    }
};

// The parameter is true for a mini-game stage and false for a regular one.
class SelectModeOpenTest : public SelectModeTest, public ::testing::WithParamInterface<bool> {};

// Follows the opening of one panel through time: at once, after 0.1 s, just past 0.2 s and about
// 0.05 s later. The checks depend on these steps, so an additional Run between them would shift
// everything after it.
TEST_P(SelectModeOpenTest, OpensAtTheCurrentPuzzleItsPanelExpandingAndItsLevelSelectedWithoutASound) {
    const bool miniGame = GetParam();
    std::vector<StageShape> shapes = ManyStages();
    shapes[2].isMiniGame = miniGame;
    const SelectModeData data = Progress(shapes, 2, 3, 4);
    RegisterAll(data);
    Open(data);

    ASSERT_EQ(selection->StageContents().size(), 9u);
    EXPECT_NE(dynamic_cast<GWStageTopSpots*>(selection->StageContents()[8]), nullptr) << "the last stage";
    EXPECT_EQ(selection->SelectedStageIdx(), 2);
    EXPECT_EQ(ColumnY(), 580.0f);
    GWStageContent& current = Stage(2);
    EXPECT_EQ(current.LevelIdx(), 3);
    // -1 stands for no level selected, as on each panel without the focus.
    EXPECT_EQ(Stage(1).LevelIdx(), -1);

    // A mini-game stage's panel is 100 units lower than a regular one when expanded, and so is its
    // background: 640 and 510 against 740 and 610.
    const float expanded = miniGame ? 640.0f : 740.0f;
    EXPECT_EQ(current.InitialSize(), Vector2(1000.0f, 300.0f));
    EXPECT_EQ(current.ExpandedSize(), Vector2(1000.0f, expanded));
    EXPECT_EQ(current.m_bg->Owner().Rect().Size().y, miniGame ? 510.0f : 610.0f);
    // Opening only sets the panel's goal. Its height is still the collapsed one until updates run.
    EXPECT_EQ(Height(current), 300.0f);
    Run(0.1f);
    EXPECT_EQ(device.PlaysOf("button"), 0) << "the selection's own choice is silent";
    // Half of the growth is 220 units on a regular stage and 170 on a mini-game stage, so the
    // height should be near 520 or 470. The tolerance of 8 leaves room for the exact frame.
    EXPECT_NEAR(Height(current), 300.0f + (expanded - 300.0f) / 2.0f, 8.0f) << "half way after half the time";
    EXPECT_TRUE(current.IsStarRowPopping());
    EXPECT_TRUE(current.SubLevels()[0]->IsPopping());
    // One frame beyond the second half, so that the resizing has surely ended even if the summed
    // steps fall just short of 0.2 s.
    Run(0.1f + kFrame);
    EXPECT_EQ(Height(current), expanded);
    EXPECT_EQ(Height(Stage(1)), 300.0f);
    // The pops outlast the resizing a little, so they are checked as finished only after these
    // additional frames.
    Run(0.05f);
    EXPECT_FALSE(current.IsStarRowPopping());
    EXPECT_EQ(current.m_starGroup->Rect().localScale.x, 1.0f);
    EXPECT_EQ(current.SubLevels()[9]->Owner().Rect().localScale.x, 1.0f);
    EXPECT_FALSE(current.SubLevels()[9]->IsPopping());

    // Level 3 is highlighted with a white bold name; the other names are quieter.
    for (int l = 0; l < 5; ++l) {
        const GWLevelContent& level = *current.Levels()[static_cast<std::size_t>(l)];
        EXPECT_EQ(level.m_highlight->Owner().ActiveSelf(), l == 3) << l;
        EXPECT_EQ(level.m_txtTitle->bold, l == 3) << l;
        EXPECT_EQ(level.m_txtTitle->color, l == 3 ? Platform::Color::White() : GWConstants::LevelContentTextInactive);
    }
    EXPECT_TRUE(Shown(*current.m_subLevelGroup));
    EXPECT_FALSE(Shown(*Stage(1).m_subLevelGroup)) << "only the focused panel shows its grid";
    EXPECT_EQ(Stage(1).m_starGroup->Rect().localScale.x, 0.0f) << "and its stars";
    EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(RegularAndMiniGame, SelectModeOpenTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "MiniGameStage" : "RegularStage"; });

TEST_F(SelectModeTest, ShowsSolvedUnlockedAndLockedPuzzlesAndAMissingPictureStaysEmpty) {
    std::vector<StageShape> shapes = FiveStages();
    shapes[1].isMiniGame = true;
    const SelectModeData data = Progress(shapes, 2, 3, 4);
    RegisterAll(data);
    // Taken out after everything was registered, so that just this one level picture is absent and
    // its neighbours show that the rest still works.
    registered.erase({GWConstants::SpriteGroupLevel, "alpha_level1"});
    Open(data);
    // Longer than the resizing and the pops, so the checks below see the panels at rest.
    Run(0.3f);

    // Stars: filled for solved levels, with the stage's symbol except on a mini-game stage.
    const auto star = [this](int s, int l) {
        // With true the search returns inactive stars too. The position in the result therefore
        // matches the level number even on a stage that hides some of its stars.
        return Stage(s).m_starGroup->GetComponentsInChildren<GWSubLevelStar>(true).at(static_cast<std::size_t>(l));
    };
    EXPECT_EQ(star(0, 4)->m_content->sprite, sprites.Find("none", "star"));
    EXPECT_EQ(star(0, 4)->m_symbol->sprite, Registered("symbol", "alpha"));
    EXPECT_TRUE(star(0, 4)->m_symbol->Owner().ActiveSelf());
    EXPECT_EQ(star(0, 4)->m_symbol->Owner().Rect().Size(), Vector2(60.0f, 60.0f)) << "at most 60 units";
    EXPECT_EQ(star(1, 0)->m_content->sprite, sprites.Find("none", "star"));
    EXPECT_FALSE(star(1, 0)->m_symbol->Owner().ActiveSelf()) << "a mini-game stage shows no symbol";
    // Four of the ten sub-levels are solved, which is not enough: the star is filled only when the
    // whole level is.
    EXPECT_EQ(star(2, 3)->m_content->sprite, sprites.Find("none", "star_blank")) << "the current level";
    EXPECT_FALSE(star(2, 3)->m_symbol->Owner().ActiveSelf());

    // Pictures come from the registry; one it does not have leaves its image empty.
    EXPECT_EQ(Stage(0).m_bg->sprite, Registered("stage", "alpha"));
    EXPECT_EQ(Stage(0).m_symbolImage->sprite, Registered("symbol", "alpha"));
    EXPECT_EQ(Stage(0).Levels()[0]->m_imageView->sprite, Registered("level", "alpha_level0"));
    EXPECT_EQ(Stage(0).Levels()[1]->m_imageView->sprite, nullptr);
    EXPECT_EQ(Stage(0).m_txtStageNames.back()->text, "alpha stage");
    EXPECT_EQ(Stage(0).Levels()[2]->m_txtTitle->text, "Level 2");

    // The current level's buttons: solved ones show the solved picture, the lock follows the
    // unlocked state, and nothing written lies under a lock (it would show through as the view
    // fades).
    for (int k = 0; k < 10; ++k) {
        const GWSubLevelContent& button = *Stage(2).SubLevels()[static_cast<std::size_t>(k)];
        // The picture follows solved, the lock follows unlocked. Button 4, the current puzzle,
        // shows the difference: it has no lock, but it still has m_lockedSprite because it is not
        // solved yet.
        EXPECT_EQ(button.m_content->sprite, k < 4 ? button.m_unlockedSprite : button.m_lockedSprite) << k;
        EXPECT_EQ(button.m_lock->Owner().ActiveSelf(), k > 4) << k;
        // Called without the argument, the search leaves inactive texts out, so a locked button
        // whose number is switched off counts 0.
        EXPECT_EQ(button.Owner().GetComponentsInChildren<Platform::Text>().size(), k > 4 ? 0u : 1u) << k;
    }
    EXPECT_TRUE(Errors().empty());
}

// Measures rectangles on the screen once the panel is at rest, for a full grid of ten buttons and
// for the lower panel of a mini-game stage with eight.
TEST_P(SelectModeOpenTest, TheSubLevelGridKeepsInsideItsSheetBelowTheStars) {
    std::vector<StageShape> shapes = FiveStages();
    shapes[1] = {"mini", {8, 8, 8}, true};
    const int stage = GetParam() ? 1 : 2;
    Open(Progress(shapes, stage, 0, 0));
    Run(0.3f);
    const GWStageContent& panel = Stage(stage);
    const Platform::Rect sheet = ScreenRect(*panel.m_subLevelGroup->Find("Sheet"));
    const Platform::Rect stars = ScreenRect(*panel.m_starGroup);
    EXPECT_LE(sheet.y + sheet.height, stars.y) << "the sheet starts below the star row";
    EXPECT_TRUE(Inside(sheet, ScreenRect(panel.Owner()))) << "and ends inside the card";
    // Without this count the loop would also pass if no button were shown at all.
    int shown = 0;
    for (const GWSubLevelContent* button : panel.SubLevels()) {
        if (!button->Owner().ActiveInHierarchy()) continue;
        ++shown;
        EXPECT_TRUE(Inside(ScreenRect(button->Owner()), sheet, 8.0f)) << "button " << button->SubLevelIdx();
    }
    EXPECT_EQ(shown, GetParam() ? 8 : 10);
}

// A player at a place in the content, and what each panel then tells of its stage: the sub-levels
// solved out of all, or (empty) the padlock of a stage not reached.
struct StageProgressCase {
    int stage, level, subLevel;
    std::vector<std::string> counts;
};

class SelectModeProgressTest : public SelectModeTest, public ::testing::WithParamInterface<StageProgressCase> {};

TEST_P(SelectModeProgressTest, EveryPanelShowsAPadlockUntilItsStageIsReachedAndThenItsSolvedSubLevels) {
    const StageProgressCase& c = GetParam();
    std::vector<StageShape> shapes = FiveStages();
    shapes[1] = {"mini", {8, 8, 8}, true};
    Open(Progress(shapes, c.stage, c.level, c.subLevel));
    Run(0.3f);
    for (std::size_t s = 0; s < c.counts.size(); ++s) {
        // Cast to the shared base class, because the last panel is of another class than the rest
        // but has the same lock and star count.
        const auto& panel = *dynamic_cast<const GWSelectModeStageBase*>(selection->StageContents()[s]);
        const bool reached = !c.counts[s].empty();
        EXPECT_EQ(Shown(*panel.m_stageLock), !reached) << s;
        EXPECT_EQ(Shown(*panel.m_starCount), reached) << s;
        if (reached) {
            EXPECT_EQ(panel.m_txtStarCount.back()->text, c.counts[s]) << s;
        }
    }
    EXPECT_TRUE(Errors().empty());
}

// The counts follow from the place. At (2, 3, 4) stage 2 has 3 * 10 + 4 = 34 of 50 solved, and the
// mini-game stage before it all 3 * 8 = 24. At (4, 11, 2) the last stage has 11 * 5 + 2 = 57 of
// 60. A stage that is reached but has nothing solved shows 0/50, not a padlock.
INSTANTIATE_TEST_SUITE_P(Players, SelectModeProgressTest,
                         ::testing::Values(StageProgressCase{0, 0, 0, {"0/50", "", "", "", ""}},
                                           StageProgressCase{2, 3, 4, {"50/50", "24/24", "34/50", "", ""}},
                                           StageProgressCase{4, 11, 2, {"50/50", "24/24", "50/50", "50/50", "57/60"}}),
                         [](const auto& info) { return "AtStage" + std::to_string(info.param.stage); });

TEST_F(SelectModeTest, TappingTheSelectedLevelAgainDoesNothing) {
    const SelectModeData data = Progress(FiveStages(), 2, 3, 4);
    Open(data);
    Run(0.3f);
    TapLevel(2, 3);
    // This also runs a frame, so a pop or a resize wrongly started by the tap would be visible in
    // the checks below.
    EXPECT_EQ(ButtonSounds(), 0);
    EXPECT_FALSE(Stage(2).SubLevels()[0]->IsPopping()) << "no pop";
    EXPECT_EQ(Stage(2).LevelIdx(), 3);
    EXPECT_EQ(Height(Stage(2)), 740.0f);
    EXPECT_FALSE(Stage(2).IsResizing());
}

TEST_F(SelectModeTest, TappingALevelOfAnotherStageMovesTheFocusThereWithASound) {
    const SelectModeData data = Progress(FiveStages(), 2, 3, 4);
    Open(data);
    Run(0.3f);
    // Stage 3 has not been reached yet, but its levels can be selected all the same. Only the
    // sub-levels in its grid are locked.
    TapLevel(3, 1);
    EXPECT_EQ(ButtonSounds(), 1);
    EXPECT_EQ(selection->SelectedStageIdx(), 3);
    EXPECT_EQ(Stage(2).LevelIdx(), -1);
    EXPECT_EQ(Stage(3).LevelIdx(), 1);
    for (const GWLevelContent* level : Stage(2).Levels()) {
        EXPECT_FALSE(level->m_highlight->Owner().ActiveSelf());
        EXPECT_EQ(level->m_txtTitle->color, Platform::Color::White()) << "names of an unfocused stage are white";
        EXPECT_FALSE(level->m_txtTitle->bold);
    }
    EXPECT_FALSE(Shown(*Stage(2).m_subLevelGroup));
    EXPECT_TRUE(Shown(*Stage(3).m_subLevelGroup));
    EXPECT_TRUE(Stage(3).IsStarRowPopping());
    EXPECT_TRUE(Stage(3).SubLevels()[0]->IsPopping());
    // The star row of the panel that lost the focus is gone within the first frame, while the
    // panel itself takes 0.2 s to shrink.
    EXPECT_EQ(Stage(2).m_starGroup->Rect().localScale.x, 0.0f);
    Run(0.2f);
    EXPECT_EQ(Height(Stage(2)), 300.0f);
    EXPECT_EQ(Height(Stage(3)), 740.0f);
    // Level 1 of a stage not reached yet: every button locked.
    for (const GWSubLevelContent* button : Stage(3).SubLevels()) EXPECT_FALSE(button->IsUnlocked());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SelectModeTest, AStageWithFewerLevelsAndSubLevelsThanPlacesShowsOnlyWhatItHasCentred) {
    // The panels have places for five levels and ten sub-levels. The middle stage fills three and
    // at most eight of them, with a different number in each level.
    const std::vector<StageShape> shapes = {{"alpha", {10, 10, 10, 10, 10}}, {"mini", {6, 8, 4}, true}, {"spots", {5}}};
    const SelectModeData data = Progress(shapes, 0, 2, 0);
    Open(data);
    Run(0.1f);
    GWStageContent& mini = Stage(1);
    ASSERT_EQ(mini.Levels().size(), 5u);
    for (int l = 0; l < 5; ++l) EXPECT_EQ(mini.Levels()[static_cast<std::size_t>(l)]->Owner().ActiveSelf(), l < 3) << l;
    const auto stars = mini.m_starGroup->GetComponentsInChildren<GWSubLevelStar>(true);
    for (int l = 0; l < 5; ++l) EXPECT_EQ(stars[static_cast<std::size_t>(l)]->Owner().ActiveSelf(), l < 3) << l;
    int ready = 0;
    // Reads each button's own state, because the grid around them is still hidden while the stage
    // has no focus. The eight comes from the largest of 6, 8 and 4.
    for (const GWSubLevelContent* button : mini.SubLevels()) ready += button->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(ready, 8) << "as many as the largest level has";
    // With three pictures the middle one stands at 0, so the first is one step of 186 units to its
    // left.
    EXPECT_EQ(mini.Levels()[0]->Owner().Rect().anchoredPosition.x, -186.0f) << "three pictures, centred";

    const auto shownButtons = [&mini] {
        std::vector<int> shown;
        for (const GWSubLevelContent* button : mini.SubLevels())
            if (button->Owner().ActiveSelf()) shown.push_back(button->SubLevelIdx());
        return shown;
    };
    TapLevel(1, 1);
    Run(0.3f);
    EXPECT_EQ(shownButtons(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "8 sub-levels: buttons 8 and 9 hidden";
    // Five buttons fill a row, so eight leave buttons 5, 6 and 7 for the second one. Button 6
    // stands at the centre and button 5 one step of 180 units to its left.
    EXPECT_EQ(mini.SubLevels()[5]->Owner().Rect().anchoredPosition.x, -180.0f) << "the short row is centred";
    EXPECT_EQ(Height(mini), 640.0f);
    // Changes the level within the panel that already has the focus, so the grid has to drop from
    // eight buttons to four without the panel opening anew.
    TapLevel(1, 2);
    Run(0.3f);
    EXPECT_EQ(shownButtons(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Errors().empty());
}

// One long session: every step starts from where the previous one left the column, so the order of
// the drags, the tap and the waits matters.
TEST_F(SelectModeTest, TheColumnScrollsFromTheTopUntilTheLastPanelMeetsTheBottomOfTheScreen) {
    const SelectModeData data = Progress(ManyStages(), 0, 0, 0);
    Open(data);
    Run(0.3f);
    EXPECT_EQ(ColumnY(), 0.0f);

    // Up from a stage picture: the column follows the finger and coasts on after it lifts.
    Drag(Centre(Stage(0).m_bg->Owner()), 600.0f);
    // Exactly the finger's way at the moment it lifts. What the column gains after that is the
    // coasting checked below.
    EXPECT_EQ(ColumnY(), 600.0f);
    Run(1.0f);
    EXPECT_GT(ColumnY(), 650.0f);

    // As far as it goes, the last panel (its card's soft shadow is its lowest edge) ends at the
    // bottom: nothing blank below it, nothing of it under the header.
    const auto lastCard = [this] { return ScreenRect(*LastStage().Owner().Find("Shadow")); };
    // Much further than the column is long, so that the end stops it and not the finger.
    Drag({540.0f, 500.0f}, 8000.0f);
    Run(2.0f);
    EXPECT_EQ(ColumnY(), selection->ScrollMenu()->Limit().y);
    EXPECT_NEAR(lastCard().y, 0.0f, 1.0f);
    Drag({540.0f, 500.0f}, 500.0f);
    Run(1.0f);
    EXPECT_NEAR(lastCard().y, 0.0f, 1.0f) << "no further";

    // The first panel gives the focus to the last one and shrinks: the column comes down with it.
    Tap(LastStage().Levels()[0]->m_imageView->Owner());
    Run(0.5f);
    EXPECT_EQ(selection->SelectedStageIdx(), 8);
    EXPECT_EQ(Height(Stage(0)), 300.0f);
    EXPECT_NEAR(lastCard().y, 0.0f, 1.0f);

    // Down from a level picture: it moves the column too, and is no tap.
    Drag(Centre(LastStage().Levels()[0]->m_imageView->Owner()), -5000.0f);
    EXPECT_EQ(ColumnY(), 0.0f);
    Run(1.0f);
    EXPECT_EQ(ColumnY(), 0.0f);
    // The total over the whole test. The tap on the last stage hit a level that is locked for this
    // player, which gives the refusal sound instead, so there was no button sound and no puzzle
    // was started.
    EXPECT_EQ(ButtonSounds(), 0);
    EXPECT_TRUE(menu.started.empty());
    EXPECT_TRUE(Errors().empty());
}

// A padlock tapped while locked turns either way and comes back upright within the wiggle.
void ExpectWiggle(const std::function<void(float)>& run, const SceneObject& padlock) {
    float widest = 0.0f;
    // Half a second of frames, within which the wiggle must both reach its widest and end.
    for (int frame = 0; frame < 30; ++frame) {
        run(kFrame);
        const float angle = padlock.Rect().localRotation;
        // Measures the turn from upright in either direction, however the angle is stored: 350
        // gives min(350, 10) = 10, and -10 gives min(10, 370) = 10 as well.
        widest = std::max(widest, std::min(std::abs(angle), std::abs(360.0f - angle)));
    }
    EXPECT_GT(widest, 8.0f) << "it wiggles";
    EXPECT_NEAR(std::min(padlock.Rect().localRotation, 360.0f - padlock.Rect().localRotation), 0.0f, 0.01f)
        << "and stands upright again";
}

TEST_F(SelectModeTest, OnlyUnlockedSubLevelsStartTheirPuzzleALockedOneWigglesItsPadlockWithASoftNo) {
    const SelectModeData data = Progress(FiveStages(), 2, 3, 4);
    Open(data);
    Run(0.3f);
    struct Case {
        // Buttons 4 and 5 are the two sides of the border between unlocked and locked. Button 0 is
        // one that is already solved, which must start again like the current one.
        int subLevel;
        bool starts;
    } cases[] = {{7, false}, {5, false}, {4, true}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subLevel);
        menu.started.clear();
        // Totals from before the tap, to be compared with those after it, since the device keeps
        // counting across the cases.
        const int sounds = ButtonSounds();
        const int refusals = RefusalSounds();
        const GWSubLevelContent& button = *Stage(2).SubLevels()[static_cast<std::size_t>(c.subLevel)];
        TapSubLevel(2, c.subLevel);
        if (c.starts) {
            EXPECT_EQ(menu.started, (std::vector<std::tuple<int, int, int>>{{2, 3, c.subLevel}}));
            EXPECT_EQ(ButtonSounds(), sounds + 1);
            EXPECT_FALSE(button.IsWiggling());
        } else {
            EXPECT_TRUE(menu.started.empty());
            EXPECT_EQ(ButtonSounds(), sounds);
            EXPECT_EQ(RefusalSounds(), refusals + 1);
            // The two sound counts above have already run two frames of the wiggle. Enough of it
            // is left for the widest angle to be seen.
            ExpectWiggle([this](float dt) { Run(dt); }, *button.m_padlock);
            EXPECT_FALSE(button.IsWiggling());
        }
    }
    EXPECT_TRUE(Errors().empty());
}

// The last stage has no grid of sub-levels to choose from: a tap on an unlocked level starts it
// directly. The player stands at level 2, so levels 0 and 1 are solved, 2 is open and 3 to 11 are
// locked.
TEST_F(SelectModeTest, TheLastStagesUnlockedLevelsStartAtTheirFirstPuzzleAndItsSolvedOnesAreGrey) {
    const SelectModeData data = Progress(FiveStages(), 4, 2, 3);
    Open(data);
    Run(0.3f);
    GWStageTopSpots& spots = LastStage();
    EXPECT_EQ(selection->SelectedStageIdx(), 4);
    EXPECT_EQ(ColumnY(), selection->ScrollMenu()->Limit().y) << "the column starts as far down as it goes";
    EXPECT_NEAR(ScreenRect(*spots.Owner().Find("Shadow")).y, 0.0f, 1.0f);
    EXPECT_EQ(spots.m_bg->Owner().Rect().Size().y, 640.0f);
    EXPECT_EQ(Height(spots), 740.0f);
    ASSERT_EQ(spots.Levels().size(), 12u);
    for (int l = 0; l < 12; ++l) {
        const GWLevelContent& level = *spots.Levels()[static_cast<std::size_t>(l)];
        EXPECT_EQ(level.m_imageView->greyscale, l < 2) << l;
        EXPECT_EQ(level.m_lock->Owner().ActiveSelf(), l > 2) << l;
    }
    // The selection chooses the current level by itself when it opens, and on this stage choosing
    // by a tap means starting. The two must stay apart.
    EXPECT_TRUE(menu.started.empty()) << "opening there starts nothing";

    Tap(spots.Levels()[5]->m_imageView->Owner());
    EXPECT_TRUE(menu.started.empty()) << "a locked level";
    EXPECT_EQ(ButtonSounds(), 0);
    EXPECT_EQ(device.PlaysOf("wrong"), 1) << "but a soft no";
    ExpectWiggle([this](float dt) { Run(dt); }, *spots.Levels()[5]->m_padlock);
    Tap(spots.Levels()[1]->m_imageView->Owner());
    // The third number is the sub-level, 0 for the level's first puzzle.
    EXPECT_EQ(menu.started, (std::vector<std::tuple<int, int, int>>{{4, 1, 0}})) << "a solved level plays again";
    EXPECT_EQ(ButtonSounds(), 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SelectModeTest, ASelectionWithoutItsTemplatesReportsItAndBuildsNothing) {
    const SelectModeData data = Progress(FiveStages(), 0, 0, 0);
    // A scene with neither an engine nor templates. The column is set, so that what is reported
    // concerns the engine's systems and the templates.
    world->RegisterScene("Bare", [this](Platform::World& w) {
        selection = &w.CreateObject("Selection").AddComponent<GWSelectModeController>();
        selection->m_scrollStage = &w.CreateObject("Column");
    });
    world->LoadScene("Bare");
    world->ProcessPendingLoad();
    selection->InitSubMenu(starter);
    selection->ReceiveMessage(data);
    // An update must also pass when there are no panels and no scroll menu.
    selection->UpdateSubMenu(kFrame);
    EXPECT_TRUE(selection->StageContents().empty());
    EXPECT_EQ(selection->ScrollMenu(), nullptr);
    // Compared as a whole list, so the order of the messages and their number count as well.
    const std::vector<std::string> expected{
        "GWSelectModeController on 'Selection' has no sound effects manager",
        "GWSelectModeController on 'Selection' has no sprite registry",
        "GWSelectModeController on 'Selection' has no stage template with a GWStageContent"};
    EXPECT_EQ(Errors(), expected);
}

TEST_F(SelectModeTest, AProgressPointingPastTheStagesIsReportedAndLeavesEveryPanelCollapsed) {
    SelectModeData data = Progress(FiveStages(), 0, 0, 0);
    // Changed after the progress was built. The locks are still those of a player at the very
    // start, and only the place to open at is wrong: five stages have indices 0 to 4.
    data.CurStageIdx = 7;
    Open(data);
    Run(0.3f);
    // No stage has the focus, as opposed to falling back to the first or the last one.
    EXPECT_EQ(selection->SelectedStageIdx(), -1);
    for (const ISelectModeStage* stage : selection->StageContents())
        EXPECT_EQ(dynamic_cast<const GWSelectModeStageBase*>(stage)->PanelRect().Size().y, 300.0f);
    EXPECT_EQ(ColumnY(), selection->ScrollMenu()->Limit().y) << "as far down as the column goes";
    EXPECT_EQ(Errors(), std::vector<std::string>{"GWSelectModeController on 'StageList' has no stage 7 to start at"});
}

// ---- the selection drawn with the game's art ----

std::filesystem::path BuiltAssets() {
    if (const char* dir = std::getenv("GLIMORA_ASSETS_DIR")) return dir;
    return GLIMORA_TEST_ASSETS_DIR;
}

// A screenshot's pixels, rows from the top.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // The pixel at x, y of the screen (y up, as the scene places things).
    const std::uint8_t* At(int x, int y) const {
        // The rows start at the top, so at a height of 960 the bottom line y = 0 is row 959.
        // Neither coordinate is checked here; callers keep them within the picture.
        const auto row = static_cast<std::size_t>(height - 1 - y);
        return &rgba[(row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    }
};

// The relative luminance of a colour of 0..1 channels, and the contrast ratio of two luminances,
// as the accessibility guidelines define them.
double Luminance(double r, double g, double b) {
    // Undoes the gamma curve of a channel before the three are weighted. The weights add up to 1,
    // so white gives 1 and black 0.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
// Does not depend on the order of its arguments. The added 0.05 prevents a division by zero for
// black: white on black gives 1.05 / 0.05 = 21, and equal colours give 1.
double ContrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The selection built from the shipped content and drawn offscreen with the game's art, in the
// menu's background, for a player at a place in the content.
class SelectModeArtTest : public SelectModeTest {
protected:
    // Created by OpenWithTheGamesArt and null until then, so pictures can be taken only after that
    // has returned true.
    std::unique_ptr<Platform::SdlRenderer> renderer;

    // False when the build drew no art.
    bool OpenWithTheGamesArt(int stage, int level, int subLevel) {
        const std::filesystem::path dir = BuiltAssets();
        if (!std::filesystem::exists(dir / "sprites/manifest.json") || sprites.LoadManifest(dir, log) == 0)
            return false;
        WA::StagesData content;
        const std::optional<std::string> text = Platform::Files::ReadText(dir / "text/stagedata.json");
        EXPECT_TRUE(text.has_value() && Platform::FromJson(*text, content).ok);

        std::vector<StageShape> shapes;
        std::map<std::string, std::string> artOfLevel;  // the art names level pictures after their stage
        for (const WA::StageData& s : content.Stages) {
            StageShape shape{s.StaticData.Identity.Id, {}, s.StaticData.IsMiniGame};
            for (const WA::LevelData& l : s.Levels) {
                shape.subLevels.push_back(static_cast<int>(l.SubLevels.size()));
                // The registry is asked for the level's identifier alone, while the art has the
                // stage's identifier and an underscore in front of it. This map connects the two.
                artOfLevel[l.Identity.Id] = shape.id + "_" + l.Identity.Id;
            }
            shapes.push_back(shape);
        }
        SelectModeData data = Progress(shapes, stage, level, subLevel);
        // Progress makes up names and level identifiers of its own. They are replaced with the
        // shipped ones, so that real texts are drawn and pictures are found. The indices match
        // because the shapes were made from the same content.
        for (std::size_t s = 0; s < data.Stages.size(); ++s) {
            data.Stages[s].StageData.Identity.Name = content.Stages[s].StaticData.Identity.Name;
            for (std::size_t l = 0; l < data.Stages[s].Levels.size(); ++l)
                data.Stages[s].Levels[l].Id = content.Stages[s].Levels[l].Identity;
        }

        renderer = Platform::SdlRenderer::Create(Platform::RendererOptions{}, sprites, log);  // 540 x 960
        EXPECT_NE(renderer, nullptr);
        if (renderer == nullptr) return false;
        // Replaces the size set in SetUp. The picture is half as large, so a canvas unit is half a
        // pixel here, while screen positions still equal pixels of the picture.
        world->SetScreenSize(renderer->OutputSize());
        const std::map<std::string, std::string> groups{{GWConstants::SpriteGroupStage, "stage_panel"},
                                                        {GWConstants::SpriteGroupSymbol, "stage_symbol"}};
        // The registry's groups for stages and symbols have other names in the art. The pictures
        // must be entered before Open, which sends the message that fills the panels.
        for (const auto& [group, artGroup] : groups)
            for (const StageShape& shape : shapes) registered[{group, shape.id}] = sprites.Find(artGroup, shape.id);
        for (const auto& [id, artName] : artOfLevel)
            registered[{GWConstants::SpriteGroupLevel, id}] = sprites.Find("level", artName);
        Open(data);
        SceneObject& background = world->Find("MenuCanvas")->CreateChild("Background");
        // Added after the selection's view, so it has to be moved to the front of the child order
        // to be drawn behind it.
        background.SetSiblingIndex(0);
        background.Rect().sizeDelta = {1080.0f, 1920.0f};
        background.AddComponent<Platform::Image>().sprite = sprites.Find("bg", "new_york");
        Run(0.5f);
        return true;
    }

    // Draws the scene; with a name, the picture is kept as an artefact of the test run.
    Shot Capture(const std::string& name = "") {
        renderer->DrawFrame(*world);
        // Unnamed pictures share one file and overwrite each other. That does no harm, as the
        // pixels are read back before the next one is taken.
        const std::filesystem::path shot = dataDir.path / (name.empty() ? "frame.png" : name);
        EXPECT_TRUE(renderer->SaveScreenshot(shot));
        if (!name.empty()) {
            const std::filesystem::path artifacts = std::filesystem::current_path() / "tests_artifacts";
            std::filesystem::create_directories(artifacts);
            std::filesystem::copy_file(shot, artifacts / name, std::filesystem::copy_options::overwrite_existing);
        }
        Shot result;
        int channels = 0;
        unsigned char* pixels = stbi_load(shot.c_str(), &result.width, &result.height, &channels, 4);
        EXPECT_NE(pixels, nullptr);
        if (pixels == nullptr) return result;
        result.rgba.assign(pixels, pixels + static_cast<std::size_t>(result.width) * result.height * 4);
        stbi_image_free(pixels);
        return result;
    }

    struct TextContrast {
        std::string text;
        // Higher than the greatest possible ratio of 21, so the first pixel measured replaces it.
        double worst = 100.0;  // the lowest ratio over the pixels its letters cover
        int pixels = 0;
    };
    // Every text on the screen (shadows aside: they belong to what lies under their text) against
    // what is drawn under its letters: the frame drawn without the texts tells which pixels the
    // letters cover and what lies there.
    std::vector<TextContrast> MeasureTexts() {
        std::vector<Platform::Text*> texts;
        for (Platform::Text* text : world->Find("MenuCanvas")->GetComponentsInChildren<Platform::Text>())
            if (!text->text.empty() && !text->Owner().Name().ends_with("Shadow")) texts.push_back(text);
        std::vector<float> alphas;
        // Makes the text transparent and keeps its alpha in one go. The object stays active, so
        // nothing else in the picture changes. The alphas are put back in the same order before
        // the second picture, and no frame runs in between.
        for (Platform::Text* text : texts) alphas.push_back(std::exchange(text->color.a, 0.0f));
        const Shot under = Capture();
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->color.a = alphas[i];
        const Shot drawn = Capture();

        std::vector<Platform::Rect> boxes;
        for (const Platform::Text* text : texts) boxes.push_back(ScreenRect(text->Owner()));
        const auto inside = [](const Platform::Rect& r, int x, int y) {
            return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
        };
        std::vector<TextContrast> results;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Platform::Color c = texts[i]->color;
            // The ratio uses the text's own colour, not the drawn pixel. Otherwise the soft edges
            // of the letters, which are half background, would count as poor contrast.
            const double ink = Luminance(c.r, c.g, c.b);
            TextContrast result{texts[i]->text};
            const Platform::Rect& box = boxes[i];
            // Texts can reach beyond the screen, so the box is cut to the picture before its
            // pixels are read. One that lies wholly outside gives no pixels and does not appear in
            // the results.
            const int top = std::min(drawn.height, static_cast<int>(box.y + box.height));
            const int right = std::min(drawn.width, static_cast<int>(box.x + box.width));
            for (int y = std::max(0, static_cast<int>(box.y)); y < top; ++y)
                for (int x = std::max(0, static_cast<int>(box.x)); x < right; ++x) {
                    const std::uint8_t* d = drawn.At(x, y);
                    const std::uint8_t* u = under.At(x, y);
                    // The sum of the differences in three channels, at most 765. Below 60, the
                    // pixel counts as not covered by a letter.
                    if (std::abs(d[0] - u[0]) + std::abs(d[1] - u[1]) + std::abs(d[2] - u[2]) < 60) continue;
                    bool shared = false;
                    // Where another text's box overlaps, the difference may come from that text's
                    // letters, so the pixel is left out for both.
                    for (std::size_t j = 0; j < boxes.size() && !shared; ++j) shared = j != i && inside(boxes[j], x, y);
                    if (shared) continue;
                    const double ratio = ContrastRatio(ink, Luminance(u[0] / 255.0, u[1] / 255.0, u[2] / 255.0));
                    result.worst = std::min(result.worst, ratio);
                    ++result.pixels;
                }
            if (result.pixels > 0) results.push_back(result);
        }
        return results;
    }
};

TEST_F(SelectModeArtTest, DrawsTheSelectionOfANewPlayerOffscreen) {
    // The first level of the first stage: three puzzles solved, the fourth to play, the rest locked.
    if (!OpenWithTheGamesArt(0, 0, 3)) GTEST_SKIP() << "no built art under " << BuiltAssets();
    const Shot shot = Capture("select_mode.png");
    // The mean brightness (0 to 765) of a small square at an element's upper left, clear of its
    // number and its padlock.
    const auto brightness = [&](const SceneObject& element) {
        // The offset is in the element's own units and is scaled to pixels: at half a pixel per
        // unit, 20 units to the left and up are 10 pixels.
        const Vector2 p = Centre(element) + Vector2(-20.0f, 20.0f) * element.Rect().WorldScale().x;
        // Averages 7 x 7 = 49 pixels, so a single odd pixel weighs little. Pure white would give
        // 765.
        long sum = 0, count = 0;
        for (int y = static_cast<int>(p.y) - 3; y <= static_cast<int>(p.y) + 3; ++y)
            for (int x = static_cast<int>(p.x) - 3; x <= static_cast<int>(p.x) + 3; ++x) {
                const std::uint8_t* pixel = shot.At(x, y);
                sum += pixel[0] + pixel[1] + pixel[2];
                ++count;
            }
        return sum / count;
    };
    const GWStageContent& first = Stage(0);
    // Button 3 is the puzzle to play and button 6 a locked one. The limits of 650 and 600 leave a
    // gap, so the two have to be clearly different.
    EXPECT_GT(brightness(first.SubLevels()[3]->m_content->Owner()), 650) << "the white tile to play";
    EXPECT_LT(brightness(first.SubLevels()[6]->m_lock->Owner()), 600) << "a grey locked tile";

    // Places the column at its end directly instead of dragging it there. The frame after it lets
    // the selection take up the new position before the picture is drawn.
    selection->m_scrollStage->Rect().anchoredPosition.y = selection->ScrollMenu()->Limit().y;
    Run(kFrame);
    Capture("select_mode_last_stage.png");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SelectModeArtTest, EveryTextStandsOutFromWhatIsDrawnUnderItsLetters) {
    // A player in the middle of Hawaii: its level names, the selected one and the others, the
    // stages done and those ahead; then further down, and the last stage.
    if (!OpenWithTheGamesArt(4, 1, 3)) GTEST_SKIP() << "no built art under " << BuiltAssets();
    // Read once after opening. Nothing below changes the focus, so the panels keep their heights
    // and the end stays where it is.
    const float end = selection->ScrollMenu()->Limit().y;
    // The place it opens at, the top, the middle and the end. Together they bring texts onto the
    // screen that a single position would leave outside.
    for (const float y : {ColumnY(), 0.0f, 0.5f * end, end}) {
        selection->m_scrollStage->Rect().anchoredPosition.y = y;
        Run(kFrame);
        int measured = 0;
        for (const TextContrast& text : MeasureTexts()) {
            ++measured;
            EXPECT_GE(text.worst, 4.5) << "'" << text.text << "' at column position " << y << " (" << text.pixels
                                       << " pixels)";
        }
        // Guards against passing with nothing measured, since the loop above is silent when no
        // text is found.
        EXPECT_GT(measured, 20) << y;
    }
}

}  // namespace
