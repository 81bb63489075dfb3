// The pictures' scene data: art groups mapped to the registry's groups, the background table, and
// the shipped content against the art this build draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "glimora/word/core/imaging/GWBgManager.h"
#include "glimora/word/core/imaging/GWSpriteManager.h"
#include "glimora/word/setup/SpriteSetup.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "support/WorldFixture.h"

#ifndef GLIMORA_TEST_ASSETS_DIR
#error "the build names the assets folder of the tests"
#endif

namespace {

using namespace Glimora::Word;
using namespace Kestrum::Word::Assembling;

// Builds the sprite registry and the background table from a sprite store and checks what ends up
// in each. A test fills the store first, either with Draw() or from the shipped manifest, because
// StartRegistry() and BuildBackgroundTable() read it when they are called. StartBackgrounds() then
// puts a finished table into a background manager, so that starting a puzzle shows which picture
// is chosen. The last test runs the same path over the shipped content and the board themes.
class SpriteSetupTest : public TestSupport::WorldFixture {
protected:
    // Shared by the helpers and the tests. Sprites have to be in it before a registry or a table
    // is built from it.
    Platform::SpriteStore store;
    StagesData content;  // the registry's level pictures by level identifier

    Platform::SpriteHandle Draw(const std::string& group, const std::string& id) {
        // One opaque white pixel is enough, since the tests compare handles and never look at the
        // image.
        Platform::ImageData pixel{1, 1, {255, 255, 255, 255}};
        return store.AddSprite(group, id, store.AddImage(std::move(pixel)));
    }
    // The registry as the engine creates it: a copy of the template, initialised.
    GWSpriteManager& StartRegistry() {
        // The template is a temporary that lasts until the end of this statement; the pointer
        // refers to the copy made in the world. No engine runs here, so InitSystem() is called by
        // hand.
        auto* registry = world->Instantiate(*BuildSpriteManager(store, content)).GetComponent<GWSpriteManager>();
        registry->InitSystem();
        return *registry;
    }
    // The game canvas's background manager over `table`, initialised.
    GWBgManager& StartBackgrounds(std::vector<GameSpriteBgData> table) {
        Platform::SceneObject& canvas = world->CreateObject("MainCanvas");
        auto& backgrounds = canvas.AddComponent<GWBgManager>();
        // The table and both images are set before InitObject(), so the manager is complete when
        // it initialises.
        backgrounds.m_bgSprites = std::move(table);
        backgrounds.m_bgMain = &canvas.CreateChild("BgMain").AddComponent<Platform::Image>();
        backgrounds.m_bgEnding = &canvas.CreateChild("BgEnding").AddComponent<Platform::Image>();
        backgrounds.InitObject(starter);
        return backgrounds;
    }

private:
    // The least a starter can be: no engine and an empty list of controllers. The manager has to
    // initialise and start a puzzle without either.
    struct : Kestrum::Core::ISceneStarter {
        Kestrum::Core::KesEngine* Engine() const override { return nullptr; }
        const std::vector<Kestrum::Core::ISceneController*>& Controllers() const override { return none; }
        std::vector<Kestrum::Core::ISceneController*> none;
    } starter;
};

// Makes a stage with just enough data for the background table: each identifier fills both fields
// of its identity, and the levels have no sub-levels. Without levelIds the stage has no levels.
StageData Stage(const std::string& id, const std::vector<std::string>& levelIds = {}) {
    std::vector<LevelData> levels;
    for (const std::string& levelId : levelIds)
        levels.emplace_back(IdentityData(levelId, levelId), std::vector<SubLevelData>{});
    return StageData(StaticStageData({id, id}, false), std::move(levels));
}

TEST_F(SpriteSetupTest, RegistryTakesEachArtGroupUnderTheGameGroupIdentifier) {
    // Two art groups change their name on the way, stage_panel to stage and stage_symbol to
    // symbol; the others keep theirs. Drawing new_york for both shows that the two do not mix.
    const struct {
        const char* artGroup;
        const char* artId;
        const char* group;
    } cases[] = {
        {"stage_panel", "new_york", "stage"},
        {"stage_symbol", "new_york", "symbol"},
        {"level", "new_york_times_square", "level"},
        {"banner", "wow", "banner"},
        {"none", "gold", "none"},
        {"font1", "a", "font1"},
        {"font4", "z", "font4"},
    };
    // Runs parallel to cases: drawn[i] is the sprite made for cases[i], so the loop below can
    // compare handles by index.
    std::vector<Platform::SpriteHandle> drawn;
    for (const auto& c : cases) drawn.push_back(Draw(c.artGroup, c.artId));
    // These two groups are in the store as well, so that the misses further down show they were
    // left out and not merely absent.
    Draw("bg", "new_york");
    Draw("button_art", "play");

    const GWSpriteManager& registry = StartRegistry();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(registry.GetSpriteById(cases[i].group, cases[i].artId), drawn[i]) << cases[i].group;
    // The art group's own name must not work as a second way in: new_york of stage_panel answers
    // to stage alone.
    EXPECT_EQ(registry.GetSpriteById("stage_panel", "new_york"), nullptr) << "only under the game's identifier";
    EXPECT_EQ(registry.GetSpriteById("bg", "new_york"), nullptr) << "backgrounds are not looked up by id";
    EXPECT_EQ(registry.GetSpriteById("button_art", "play"), nullptr);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SpriteSetupTest, BackgroundTableHoldsTheStagesWithAPuzzleBackground) {
    const auto newYork = Draw("bg", "new_york");
    const auto newYorkEnding = Draw("ending_bg", "new_york");
    const auto hawaii = Draw("bg", "hawaii");
    // An ending picture without a puzzle background: it does not earn dc a row of its own.
    Draw("ending_bg", "dc");

    const std::vector<GameSpriteBgData> table =
        BuildBackgroundTable(store, {Stage("new_york"), Stage("dc"), Stage("hawaii")});
    // Stops the test on a wrong size, since the rows are read by index below. They follow the
    // order of the stages passed in, with dc skipped.
    ASSERT_EQ(table.size(), 2u) << "dc has no puzzle background";
    EXPECT_EQ(table[0].Id, "new_york");
    EXPECT_EQ(table[0].SpriteBgMain, std::vector<Platform::SpriteHandle>{newYork});
    EXPECT_EQ(table[0].SpriteBgEnding, newYorkEnding);
    EXPECT_EQ(table[1].Id, "hawaii");
    EXPECT_EQ(table[1].SpriteBgMain, std::vector<Platform::SpriteHandle>{hawaii});
    // A missing ending does not cost the stage its row; the field just stays null.
    EXPECT_EQ(table[1].SpriteBgEnding, nullptr);
}

TEST_F(SpriteSetupTest, BackgroundTableGivesEachLevelItsOwnBackgroundWhenAllAreDrawn) {
    // A level's art is named by the stage and the level joined with an underscore: level canyon of
    // stage spots is spots_canyon.
    const auto canyon = Draw("bg", "spots_canyon");
    const auto falls = Draw("bg", "spots_falls");
    const auto spotsEnding = Draw("ending_bg", "spots");
    const auto city = Draw("bg", "city");
    Draw("bg", "city_harbor");  // one level of two drawn: the stage's background serves both
    Draw("bg", "coast_bay");    // and without the stage's, none

    const std::vector<GameSpriteBgData> table = BuildBackgroundTable(
        store,
        {Stage("spots", {"canyon", "falls"}), Stage("city", {"harbor", "market"}), Stage("coast", {"bay", "dunes"})});
    // Three stages go in and two rows come out. The stage coast has art for bay but not for dunes,
    // and no picture called coast to fall back on.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Id, "spots");
    // The pictures stand in the order of the levels, not of the drawing, because a level's index
    // picks its picture when a puzzle starts.
    EXPECT_EQ(table[0].SpriteBgMain, (std::vector<Platform::SpriteHandle>{canyon, falls}));
    EXPECT_EQ(table[0].SpriteBgEnding, spotsEnding);
    EXPECT_EQ(table[1].Id, "city");
    // A single entry, although city has two levels: city_harbor is not used, because market has no
    // picture of its own.
    EXPECT_EQ(table[1].SpriteBgMain, std::vector<Platform::SpriteHandle>{city});

    // The game shows the level's own background when its puzzle starts.
    GWBgManager& backgrounds = StartBackgrounds(table);
    InitGameData puzzle;
    puzzle.StageData = StaticStageData({"spots", "spots"}, false);
    // Index 1 is the second level, falls. A manager that took the first picture regardless would
    // show canyon.
    puzzle.LevelIdx = 1;
    backgrounds.OnStartGame(puzzle);
    EXPECT_EQ(backgrounds.m_bgMain->sprite, falls);
    EXPECT_TRUE(Errors().empty());
}

// The shipped level content and board themes against the sprites this build draws: every
// background, menu picture, banner, letter-box background and glyph the game asks for exists.
TEST_F(SpriteSetupTest, ShippedArtCoversEveryPictureTheContentAndThemesAskFor) {
    const std::filesystem::path assets = GLIMORA_TEST_ASSETS_DIR;
    // With nothing loaded, each look-up below would miss, so the test stops here and names the
    // folder.
    ASSERT_GT(store.LoadManifest(assets, log), 0) << "the sprites are drawn into " << assets;
    // Adds the text folder as a resource root, so that stagedata is found by its bare name.
    resources.AddRoot(assets / "text");
    const std::optional<std::string> text = resources.LoadText("stagedata");
    ASSERT_TRUE(text.has_value());
    ASSERT_TRUE(Platform::FromJson(*text, content).ok);
    // Empty content would let the loops over stages and levels pass without checking a thing.
    ASSERT_FALSE(content.Stages.empty());

    // Comes after the parsing, because StartRegistry() passes content on to the builder, and after
    // the manifest, which fills the store.
    const GWSpriteManager& registry = StartRegistry();
    GWBgManager& backgrounds = StartBackgrounds(BuildBackgroundTable(store, content.Stages));
    // The table leaves out a stage without a puzzle background, so equal sizes mean that no stage
    // was dropped.
    EXPECT_EQ(backgrounds.m_bgSprites.size(), content.Stages.size()) << "one background set per stage";

    // Turns a look-up into yes or no; here it matters that a picture exists, not which one it is.
    const auto found = [&registry](const std::string& group, const std::string& id) {
        return registry.GetSpriteById(group, id) != nullptr;
    };
    for (const StageData& stage : content.Stages) {
        const std::string& stageId = stage.StaticData.Identity.Id;
        EXPECT_TRUE(found("stage", stageId)) << stageId;
        EXPECT_TRUE(found("symbol", stageId)) << stageId;
        for (int li = 0; li < static_cast<int>(stage.Levels.size()); ++li) {
            const LevelData& level = stage.Levels[static_cast<std::size_t>(li)];
            const std::string where = stageId + " level " + level.Identity.Id;
            // The same picture question is asked under two identifiers, the stage and level
            // joined, as in new_york_times_square, and the level's alone on the next line.
            EXPECT_TRUE(found("level", stageId + "_" + level.Identity.Id)) << where;
            EXPECT_TRUE(found("level", level.Identity.Id)) << where << ", by the level's own identifier";

            // Cleared before each start. Otherwise the picture left by the level before would
            // satisfy the checks when this level has none.
            backgrounds.m_bgMain->sprite = nullptr;
            backgrounds.m_bgEnding->sprite = nullptr;
            InitGameData puzzle;
            puzzle.StageData = stage.StaticData;
            puzzle.LevelIdx = li;
            backgrounds.OnStartGame(puzzle);
            EXPECT_NE(backgrounds.m_bgMain->sprite, nullptr) << where;
            EXPECT_NE(backgrounds.m_bgEnding->sprite, nullptr) << where;

            const BoardPinsData* theme = Constants::ThemeFor(stageId, li);
            // Ends the test on a missing theme, since the theme is followed for its fonts just
            // below.
            ASSERT_NE(theme, nullptr) << where;
            // Gathers the distinct letters of the level's words, so each glyph is looked up once
            // per level however often it occurs: sun and nut give s, u, n and t.
            std::set<char> letters;
            for (const SubLevelData& subLevel : level.SubLevels)
                for (const std::string& word : subLevel.Words) letters.insert(word.begin(), word.end());
            for (const char letter : letters) {
                // Board and pins may name different fonts, so a letter has to exist in both.
                EXPECT_TRUE(found(theme->Board.FontId, std::string(1, letter))) << where << ": " << letter;
                EXPECT_TRUE(found(theme->Pins.FontId, std::string(1, letter))) << where << ": " << letter;
            }
        }
    }
    for (const IdentityData& banner : Constants::BannerData) EXPECT_TRUE(found("banner", banner.Id)) << banner.Id;
    // Goes through the whole theme table by itself, so themes that no shipped level reaches are
    // checked as well.
    for (const auto& [stageId, themes] : Constants::BoardPinsData)
        for (const BoardPinsData& theme : themes) {
            EXPECT_TRUE(found("none", theme.Board.BgId)) << stageId << ": " << theme.Board.BgId;
            EXPECT_TRUE(found("none", theme.Pins.BgId)) << stageId << ": " << theme.Pins.BgId;
            // Takes the full alphabet, more than the content's words need, so a new word in
            // lower-case letters will not meet a missing glyph.
            for (char letter = 'a'; letter <= 'z'; ++letter) {
                EXPECT_TRUE(found(theme.Board.FontId, std::string(1, letter))) << stageId << ": " << theme.Board.FontId;
                EXPECT_TRUE(found(theme.Pins.FontId, std::string(1, letter))) << stageId << ": " << theme.Pins.FontId;
            }
        }
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
