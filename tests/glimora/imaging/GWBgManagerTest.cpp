// The game scene's backgrounds: one per stage or one per level, the ending background, and
// stages or levels the table does not cover.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "glimora/word/core/imaging/GWBgManager.h"
#include "support/WorldFixture.h"

namespace {

using Glimora::Word::GameSpriteBgData;
using Glimora::Word::GWBgManager;
using Kestrum::Word::Assembling::InitGameData;
using Platform::SpriteHandle;

// Each call makes a separate sprite object, and the handles compare by pointer. An expectation on
// a handle therefore asks for that very sprite, and two sprites with the same name would still
// differ.
SpriteHandle MakeSprite(const std::string& name) { return std::make_shared<Platform::Sprite>(name, 8, 8); }

// The background manager has no use for the starter.
class NoSceneStarter : public Kestrum::Core::ISceneStarter {
public:
    Kestrum::Core::KesEngine* Engine() const override { return nullptr; }
    const std::vector<Kestrum::Core::ISceneController*>& Controllers() const override { return m_controllers; }

private:
    std::vector<Kestrum::Core::ISceneController*> m_controllers;
};

// Fills in only the stage identity and the level index. Both parts of the identity get the same
// id, so the tests do not depend on which part is matched against the table's key.
InitGameData Puzzle(const std::string& stageId, int levelIdx) {
    InitGameData data;
    data.StageData.Identity = {stageId, stageId};
    data.LevelIdx = levelIdx;
    return data;
}

// A main canvas with the two background images; new_york has one background for the whole
// stage, hawaii one for each of its five levels.
class GWBgManagerTest : public TestSupport::WorldFixture {
protected:
    SpriteHandle newYork = MakeSprite("bg_new_york");
    SpriteHandle newYorkEnding = MakeSprite("ending_new_york");
    // The position in this list is the level index a test asks for: level 2 expects hawaii[2], and
    // 5 is the first index past the end.
    std::vector<SpriteHandle> hawaii{MakeSprite("bg_hawaii_0"), MakeSprite("bg_hawaii_1"), MakeSprite("bg_hawaii_2"),
                                     MakeSprite("bg_hawaii_3"), MakeSprite("bg_hawaii_4")};
    SpriteHandle hawaiiEnding = MakeSprite("ending_hawaii");
    // The two scene sprites appear in no table row. An image that still holds one was not written
    // to, which tells "left alone" apart from "set" and from "cleared to null".
    SpriteHandle sceneMain = MakeSprite("scene_main");
    SpriteHandle sceneEnding = MakeSprite("scene_ending");
    NoSceneStarter starter;
    GWBgManager* manager = nullptr;
    Platform::Image* bgMain = nullptr;
    Platform::Image* bgEnding = nullptr;

    // Builds a new vector on each call, so a test can append rows before handing it to Build. The
    // rows share the fixture's sprite handles, which keeps pointer comparison with the members
    // valid.
    std::vector<GameSpriteBgData> Table() const {
        return {GameSpriteBgData("new_york", {newYork}, newYorkEnding),
                GameSpriteBgData("hawaii", hawaii, hawaiiEnding)};
    }
    // The table and both images must be in place before InitObject, which already reads the table:
    // a repeated key is reported by the time Build returns, before any puzzle starts.
    void Build(std::vector<GameSpriteBgData> table) {
        Platform::SceneObject& canvas = world->CreateObject("MainCanvas");
        bgMain = &canvas.CreateChild("BgMain").AddComponent<Platform::Image>();
        bgEnding = &canvas.CreateChild("BgEnding").AddComponent<Platform::Image>();
        bgMain->sprite = sceneMain;
        bgEnding->sprite = sceneEnding;
        manager = &canvas.AddComponent<GWBgManager>();
        manager->m_bgSprites = std::move(table);
        manager->m_bgMain = bgMain;
        manager->m_bgEnding = bgEnding;
        manager->InitObject(starter);
    }
};

TEST_F(GWBgManagerTest, OneBackgroundServesEveryLevelAndSeveralGoByLevelIndex) {
    Build(Table());
    const struct {
        const char* stage;
        int levelIdx;
        SpriteHandle main;
        SpriteHandle ending;
    } cases[] = {
        {"new_york", 0, newYork, newYorkEnding}, {"new_york", 3, newYork, newYorkEnding},
        {"new_york", 7, newYork, newYorkEnding}, {"hawaii", 2, hawaii[2], hawaiiEnding},
        {"hawaii", 0, hawaii[0], hawaiiEnding},  {"hawaii", 4, hawaii[4], hawaiiEnding},
    };
    // One manager runs through all the cases, so each must replace what the one before it left.
    // The hawaii levels come as 2, 0, 4, which shows that the index picks the sprite and not the
    // number of puzzles started.
    for (const auto& c : cases) {
        manager->OnStartGame(Puzzle(c.stage, c.levelIdx));
        EXPECT_EQ(bgMain->sprite, c.main) << c.stage << " level " << c.levelIdx;
        EXPECT_EQ(bgEnding->sprite, c.ending) << c.stage << " level " << c.levelIdx;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GWBgManagerTest, MissingStageIsReportedAndLeavesBothImages) {
    Build(Table());
    manager->OnStartGame(Puzzle("florida", 0));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"cant find bg sprite data with key = florida"}));
    EXPECT_EQ(bgMain->sprite, sceneMain);
    EXPECT_EQ(bgEnding->sprite, sceneEnding);
}

// The table must cover every level of a stage with several backgrounds; where it does not, the
// puzzle keeps its main image instead of reading past the table.
TEST_F(GWBgManagerTest, LevelBeyondTheStagesBackgroundsIsReportedAndKeepsTheMainImage) {
    std::vector<GameSpriteBgData> table = Table();
    // A row with no main backgrounds and no ending: even level index 0 is out of range here.
    table.emplace_back("dc", std::vector<SpriteHandle>{}, nullptr);
    Build(std::move(table));
    const struct {
        const char* stage;
        int levelIdx;
        const char* error;
    } cases[] = {
        {"hawaii", 5, "bg sprite data with key = hawaii has no main background for level index 5"},
        {"hawaii", -1, "bg sprite data with key = hawaii has no main background for level index -1"},
        {"dc", 0, "bg sprite data with key = dc has no main background for level index 0"},
    };
    for (const auto& c : cases) {
        // Without this the errors of earlier cases would pile up and the exact one-element
        // comparison below would fail from the second case on.
        sink.Clear();
        manager->OnStartGame(Puzzle(c.stage, c.levelIdx));
        EXPECT_EQ(Errors(), (std::vector<std::string>{c.error}));
        EXPECT_EQ(bgMain->sprite, sceneMain) << c.stage << " level " << c.levelIdx;
    }
    // The image started on sceneEnding, so null can only come from a write: the ending is assigned
    // even when the level index finds no main background.
    EXPECT_EQ(bgEnding->sprite, nullptr) << "dc's ending background is still shown: it has none";
}

TEST_F(GWBgManagerTest, RepeatedStageIsReportedAndTheFirstStays) {
    std::vector<GameSpriteBgData> table = Table();
    // The repeated row carries sprites of its own, so the checks below can tell which of the two
    // rows won.
    table.emplace_back("new_york", std::vector<SpriteHandle>{MakeSprite("other")}, MakeSprite("other_ending"));
    Build(std::move(table));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"two bg sprite data have the key new_york"}));
    manager->OnStartGame(Puzzle("new_york", 0));
    EXPECT_EQ(bgMain->sprite, newYork);
    EXPECT_EQ(bgEnding->sprite, newYorkEnding);
}

TEST_F(GWBgManagerTest, CopyOfTheCanvasShowsItsBackgroundsOnItsOwnImages) {
    auto canvas = std::make_shared<Platform::SceneObject>("MainCanvas");
    auto& original = canvas->AddComponent<GWBgManager>();
    original.m_bgSprites = Table();
    original.m_bgMain = &canvas->CreateChild("BgMain").AddComponent<Platform::Image>();
    original.m_bgEnding = &canvas->CreateChild("BgEnding").AddComponent<Platform::Image>();

    // The copy's manager has to end up pointing at the copy's own child images, not at those of
    // the original it was made from.
    Platform::SceneObject& copy = world->Instantiate(*canvas);
    auto* copied = copy.GetComponent<GWBgManager>();
    copied->InitObject(starter);
    copied->OnStartGame(Puzzle("hawaii", 1));
    EXPECT_EQ(copy.Find("BgMain")->GetComponent<Platform::Image>()->sprite, hawaii[1]);
    EXPECT_EQ(copy.Find("BgEnding")->GetComponent<Platform::Image>()->sprite, hawaiiEnding);
    // Had the copied manager kept the original's image pointers, hawaii[1] would have landed here.
    EXPECT_EQ(original.m_bgMain->sprite, nullptr);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
