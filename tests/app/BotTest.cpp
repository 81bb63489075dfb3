// The bot on the real game and the shipped content: from a save with everything before a stage's
// first puzzle solved, it opens that puzzle from the menu, solves it with swipes over the wheel
// and goes on from its ending, for every stage; its swipes finding their words, it buys no hint.
// Every view that can cover the screen is closed by it, and listed by the state dump while it shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/AutoPlayer.h"
#include "app/GameRuntime.h"
#include "app/GameStateJson.h"
#include "corvanta/cross_promo/view/CVCrossPromo.h"
#include "glimora/rategame/RateGameManager.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/word/assembling/core/ContentData.h"
#include "kestrum/word/assembling/core/ProgressData.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/config/Settings.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Storage.h"
#include "platform/ads/MobileAdsHouseAdView.h"
#include "platform/ads/VideoAdsView.h"
#include "platform/host/NullHost.h"
#include "platform/input/InputSystem.h"
#include "platform/os/AddressOpener.h"
#include "platform/scene/World.h"
#include "platform/serialization/JsonRecord.h"
#include "support/WorldFixture.h"

namespace {

namespace WA = Kestrum::Word::Assembling;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCoins = 500;  // enough for a few hints, were the bot to get stuck
// A seven-letter puzzle takes the bot about 1,300 frames from the menu to its ending's "next".
constexpr int kMaxFrames = 3000;

std::filesystem::path BuiltAssets() {
    if (const char* dir = std::getenv("GLIMORA_ASSETS_DIR")) return dir;
    return GLIMORA_TEST_ASSETS_DIR;
}

// Progress with every puzzle before the stage's first solved, its letters all shown, and that
// puzzle the current one.
WA::GameProgressData SolvedUpTo(const WA::StagesData& content, int stage) {
    WA::GameProgressData progress(content);
    progress.Coins = kCoins;
    progress.CurStage = stage;
    progress.CurLevel = 0;
    progress.CurSubLevel = 0;
    for (std::size_t s = 0; s < progress.Stages.size(); ++s) {
        const bool before = static_cast<int>(s) < stage;
        for (std::size_t l = 0; l < progress.Stages[s].Levels.size(); ++l) {
            WA::LevelProgressData& level = progress.Stages[s].Levels[l];
            const bool current = static_cast<int>(s) == stage && l == 0;
            level.HasUnlocked = before || current;
            for (std::size_t k = 0; k < level.SubLevels.size(); ++k) {
                WA::SubLevelProgressData& subLevel = level.SubLevels[k];
                subLevel.HasUnlocked = before || (current && k == 0);
                subLevel.HasComplete = before;
                if (!before) continue;
                for (WA::WordData& word : subLevel.Words)
                    for (int i = 0; i < static_cast<int>(word.Word.size()); ++i) word.Revealed.push_back(i);
            }
        }
    }
    return progress;
}

// The game as the program runs it, on a data directory of its own, opened on its first scene.
struct RunningGame {
    RunningGame(const std::filesystem::path& assets, const std::filesystem::path& data, Platform::Log& log,
                const Platform::Settings& settings, Platform::IAddressOpener& opener)
        : host(log, nullptr, &opener),
          runtime(log, settings, assets, std::make_unique<Platform::Storage>(data)) {
        runtime.LoadSprites();
        const Platform::HostOptions options;  // 540 x 960
        host.Start(options, runtime.Sprites());
        started = !runtime.Start(host, options).has_value();
    }

    // One frame with the bot's move before it.
    void Step(Glimora::App::AutoPlayer& bot) {
        bot.Step(kFrame, runtime.World(), runtime.Input(), nullptr);
        runtime.Step(kFrame);
    }

    Platform::NullHost host;
    Glimora::App::GameRuntime runtime;
    bool started = false;
};

class BotTest : public ::testing::Test {
protected:
    Platform::Log log;
    Platform::MemoryLogSink sink{log};
    Platform::Settings settings;
    Platform::RecordingAddressOpener opener;
    WA::StagesData content;

    void SetUp() override {
        const std::filesystem::path assets = BuiltAssets();
        const std::optional<std::string> text = Platform::Files::ReadText(assets / "text/stagedata.json");
        ASSERT_TRUE(text.has_value()) << "the build copies the content to " << assets;
        ASSERT_TRUE(Platform::FromJson(*text, content).ok);
        settings.LoadDefaults(assets / "settings.json", log);
    }
};

TEST_F(BotTest, TheBotFinishesTheFirstPuzzleOfEveryStageWithoutBuyingAHint) {
    const std::filesystem::path assets = BuiltAssets();
    for (int stage = 0; stage < static_cast<int>(content.Stages.size()); ++stage) {
        const std::string& name = content.Stages[static_cast<std::size_t>(stage)].StaticData.Identity.Name;
        TestSupport::TempDirectory data;
        ASSERT_TRUE(Platform::Files::WriteText(data.path / WA::Constants::SavedFileName,
                                               Platform::ToJson(SolvedUpTo(content, stage), false)));
        RunningGame game(assets, data.path, log, settings, opener);
        ASSERT_TRUE(game.started) << name;

        Glimora::App::AutoPlayer bot(20260118u, std::nullopt);
        int frames = 0;
        for (; frames < kMaxFrames && bot.PuzzlesFinished() == 0; ++frames) game.Step(bot);
        const WA::WAPersister* progress = Glimora::App::CurrentProgress();
        ASSERT_NE(progress, nullptr) << name;
        EXPECT_EQ(bot.PuzzlesFinished(), 1) << name << ": no puzzle finished in " << frames << " frames";
        EXPECT_TRUE(progress->Stages()[static_cast<std::size_t>(stage)].Levels[0].SubLevels[0].HasComplete) << name;
        EXPECT_GT(progress->Coins(), kCoins) << name << ": the puzzle pays, and no hint was bought";
    }
    EXPECT_TRUE(sink.Lines(Platform::LogLevel::Error).empty());
}

// Each view over the menu, opened as the game opens it: listed in the dump's open views while it
// shows, and closed by the bot, which then goes on to the puzzles.
TEST_F(BotTest, TheBotClosesEveryViewOverTheScreenAndTheDumpListsItWhileItShows) {
    const std::filesystem::path assets = BuiltAssets();
    struct Case {
        const char* id;
        std::function<void(Platform::World&)> open;
    };
    const auto engine = [] { return Kestrum::Core::KesEngine::Instance(); };
    const Platform::SpriteStore* sprites = nullptr;  // the running game's
    const std::vector<Case> cases{
        {"crosspromo",
         [&](Platform::World&) {
             auto* promo = engine()->GetSystem<Corvanta::CrossPromo::CVCrossPromo>();
             promo->Popup->SetItem({Corvanta::CrossPromo::Item("Other", "", "", "https://a.example", "https://g.example",
                                                               "amzn://apps/android?p=x"),
                                    "https://g.example"});
         }},
        {"rate", [&](Platform::World&) { engine()->GetSystem<RateGameSystem::RateGameManager>()->Show(false); }},
        {"house_ad", [&](Platform::World& w) { Platform::MobileAdsHouseAdView::Present(w, sprites, {}, {}, {}); }},
        {"video_ad", [&](Platform::World& w) { Platform::VideoAdsView::Open(w, Platform::VideoAdsViewSetup{}); }},
    };
    const auto openViews = [](const Platform::World& w) {
        return nlohmann::json::parse(Glimora::App::GameStateJson(w)).at("openViews").get<std::vector<std::string>>();
    };
    const auto lists = [](const std::vector<std::string>& views, const std::string& id) {
        return std::find(views.begin(), views.end(), id) != views.end();
    };
    for (const Case& c : cases) {
        TestSupport::TempDirectory data;
        RunningGame game(assets, data.path, log, settings, opener);
        ASSERT_TRUE(game.started) << c.id;
        sprites = &game.runtime.Sprites();
        Platform::World& world = game.runtime.World();
        world.Tick(kFrame);
        c.open(world);
        world.Tick(kFrame);
        EXPECT_TRUE(lists(openViews(world), c.id)) << c.id << " is on screen";

        Glimora::App::AutoPlayer bot(20260118u, std::nullopt);
        int frames = 0;
        for (; frames < 1200 && lists(openViews(world), c.id); ++frames) game.Step(bot);
        EXPECT_FALSE(lists(openViews(world), c.id)) << "the bot left " << c.id << " open for " << frames << " frames";
        for (int i = 0; i < 600 && world.ActiveScene().name != "Game"; ++i) game.Step(bot);
        EXPECT_EQ(world.ActiveScene().name, "Game") << "after " << c.id << " the bot goes on to play";
    }
}

}  // namespace
