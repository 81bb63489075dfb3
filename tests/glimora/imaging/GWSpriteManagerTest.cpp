// The sprite registry as an engine system: look-ups by group and member, misses, setup faults.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "glimora/word/core/imaging/GWSpriteManager.h"
#include "kestrum/core/KesEngine.h"
#include "support/WorldFixture.h"

namespace {

using Glimora::Word::GWSpriteManager;
using Glimora::Word::WordSpriteData;
using Kestrum::SpriteData;
using Kestrum::Word::Assembling::ISpriteManager;
using Platform::SpriteHandle;

// Looks sprites up through a running engine, not on a bare component. The fixture holds four
// sprite handles, Groups() sorts them into named groups, and StartEngine() moves such groups into
// a registry template that a scene gives the engine as its single system. A test therefore starts
// the engine first and then asks through Registry(), which goes by the engine's current instance.
// Results are compared by handle, so two sprites of the same name and size still count as
// different.
SpriteHandle MakeSprite(const std::string& name) { return std::make_shared<Platform::Sprite>(name, 4, 4); }

class GWSpriteManagerTest : public TestSupport::WorldFixture {
protected:
    SpriteHandle newYorkPanel = MakeSprite("new_york");
    SpriteHandle hawaiiPanel = MakeSprite("hawaii");
    // Shares its name with newYorkPanel on purpose: only the handle tells which group answered.
    SpriteHandle newYorkSymbol = MakeSprite("new_york");
    SpriteHandle glyphA = MakeSprite("a");

    std::vector<WordSpriteData> Groups() const {
        // The identifier new_york occurs in two groups, and banner has no members, so the misses
        // can include an empty group.
        return {WordSpriteData("stage", {SpriteData("new_york", newYorkPanel), SpriteData("hawaii", hawaiiPanel)}),
                WordSpriteData("symbol", {SpriteData("new_york", newYorkSymbol)}),
                WordSpriteData("font1", {SpriteData("a", glyphA)}), WordSpriteData("banner", {})};
    }
    // Creates the engine with the registry as its only system, the way the game starts.
    void StartEngine(std::vector<WordSpriteData> groups) {
        // The template stands outside the world. The groups go in before it is shared as a
        // template, since the engine's system comes from it at load time.
        auto system = std::make_shared<Platform::SceneObject>("SpriteManager");
        system->AddComponent<GWSpriteManager>().m_sprites = std::move(groups);
        const Platform::ObjectTemplate systemTemplate = system;
        world->RegisterScene("Sprites", [systemTemplate](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = {systemTemplate};
        });
        // The load is only requested here and carried out by the next call, so the engine exists
        // once this function returns.
        world->LoadScene("Sprites");
        world->ProcessPendingLoad();
    }
    // Follows the instance and the system without a check, so it may be called only after
    // StartEngine().
    const ISpriteManager& Registry() const {
        return *Kestrum::Core::KesEngine::Instance()->GetSystem<ISpriteManager>();
    }
    // Ends the world, with the engine in it, while the fixture's own members still exist.
    void TearDown() override { world.reset(); }
};

TEST_F(GWSpriteManagerTest, FindsEachMemberOfItsOwnGroupThroughEitherLookUp) {
    StartEngine(Groups());
    auto* engine = Kestrum::Core::KesEngine::Instance();
    ASSERT_NE(engine->GetSystem<ISpriteManager>(), nullptr);
    // Asking by interface and by concrete class must give one object. The assertion before it
    // matters, because two null results would also be equal.
    EXPECT_EQ(engine->GetSystem<ISpriteManager>(), engine->GetSystem<GWSpriteManager>());

    EXPECT_EQ(Registry().GetSpriteById("stage", "new_york"), newYorkPanel);
    EXPECT_EQ(Registry().GetSpriteById("stage", "hawaii"), hawaiiPanel);
    EXPECT_EQ(Registry().GetSpriteById("symbol", "new_york"), newYorkSymbol) << "the same id in another group";
    EXPECT_EQ(Registry().GetSpriteById("font1", "a"), glyphA);
}

TEST_F(GWSpriteManagerTest, UnknownGroupOrMemberIsNoneAndSilent) {
    StartEngine(Groups());
    // Drops whatever starting the engine logged, so the last check sees the look-ups alone. It
    // covers entries of every level, not just errors.
    sink.Clear();
    const struct {
        const char* group;
        const char* id;
    } misses[] = {
        {"stage", "florida"},  // a member the group lacks
        {"level", "new_york"}, // a group that does not exist
        {"symbol", "hawaii"},  // a member of another group
        {"banner", "wow"},     // an empty group
        {"Stage", "new_york"}, // identifiers are exact
        {"stage", "New_York"},
        {"font1", "A"},
        {"", ""},
    };
    for (const auto& miss : misses)
        EXPECT_EQ(Registry().GetSpriteById(miss.group, miss.id), nullptr) << miss.group << "/" << miss.id;
    EXPECT_TRUE(sink.Entries().empty());
}

TEST_F(GWSpriteManagerTest, RepeatedGroupOrMemberIsReportedAndTheFirstStays) {
    // Named and sized like the fixture's sprites, so a later entry replacing the first would show
    // only in the handle.
    const SpriteHandle otherPanel = MakeSprite("new_york");
    const SpriteHandle otherGlyph = MakeSprite("a");
    StartEngine({WordSpriteData("stage", {SpriteData("new_york", newYorkPanel), SpriteData("new_york", otherPanel)}),
                 WordSpriteData("font1", {SpriteData("a", glyphA)}),
                 WordSpriteData("font1", {SpriteData("a", otherGlyph), SpriteData("b", MakeSprite("b"))})});

    // The order counts too: the repeated member of stage comes before the repeated font1 group.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"two sprites of group stage are called new_york",
                                                  "two sprite groups are called font1"}));
    EXPECT_EQ(Registry().GetSpriteById("stage", "new_york"), newYorkPanel);
    EXPECT_EQ(Registry().GetSpriteById("font1", "a"), glyphA);
    EXPECT_EQ(Registry().GetSpriteById("font1", "b"), nullptr) << "the repeated group is left out whole";
}

}  // namespace
