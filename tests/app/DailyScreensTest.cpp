// The daily puzzle on the shipped game's own screens: the main menu's button before and after the
// day's puzzle, the puzzle's title, and the ending's streak in place of the level's ring.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "app/GameRuntime.h"
#include "glimora/word/core/ending/GWDailyStreak.h"
#include "glimora/word/core/ending/GWEnding.h"
#include "glimora/word/core/game/GWLevelTitle.h"
#include "glimora/word/core/menu/GWDailyButton.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WADailyPersister.h"
#include "platform/config/Settings.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Storage.h"
#include "platform/host/NullHost.h"
#include "platform/host/SoftwareOffscreen.h"
#include "support/WorldFixture.h"

namespace {

// Runs the game on a null host with a software renderer, over a temporary data directory and a
// fixed date, and reads what the screens say from the world's components. The test writes a saved
// streak, Start builds the runtime on it, Play drives the game with script lines, and Find and
// Daily reach into the running game. Saved files go in before the runtime is made, so that it
// starts from them. Assets come from GLIMORA_ASSETS_DIR when that is set, else from the directory
// compiled in.
std::filesystem::path BuiltAssets() {
    if (const char* dir = std::getenv("GLIMORA_ASSETS_DIR")) return dir;
    return GLIMORA_TEST_ASSETS_DIR;
}

class DailyScreensTest : public ::testing::Test {
protected:
    Platform::Log log;
    Platform::MemoryLogSink sink{log};
    Platform::Settings settings;
    TestSupport::TempDirectory data;
    // Declared before the game so that it is destroyed after it, as the game is started with a
    // reference to it.
    std::unique_ptr<Platform::NullHost> host;
    std::unique_ptr<Glimora::App::GameRuntime> game;

    void Start(const Platform::CalendarDate& today) {
        settings.LoadDefaults(BuiltAssets() / "settings.json", log);
        // The rate prompt, answered, stays out of the way.
        ASSERT_TRUE(Platform::Files::WriteText(data.path / "ratedata.txt", R"({"m_stopRateGame":true,"m_counter":0})"));
        host = std::make_unique<Platform::NullHost>(log, Platform::OpenSoftwareOffscreenRenderer);
        game = std::make_unique<Glimora::App::GameRuntime>(log, settings, BuiltAssets(),
                                                           std::make_unique<Platform::Storage>(data.path));
        // Set before the game starts, so that no scene begins on another date.
        game->World().SetFixedDate(today);
        game->LoadSprites();
        // The host is handed the sprite store, so the sprites are loaded first; the game in turn
        // is started on a host already running.
        ASSERT_TRUE(host->Start(Platform::HostOptions{}, game->Sprites()));
        ASSERT_EQ(game->Start(*host, Platform::HostOptions{}), std::nullopt);
    }
    void TearDown() override {
        // Start can stop before the runtime is made, which leaves the pointer empty.
        if (game) game->Finish();
        game.reset();
    }
    void Play(const std::string& text) {
        auto script = Glimora::App::ScriptPlayer::Parse(text, "daily.script");
        ASSERT_TRUE(std::holds_alternative<Glimora::App::ScriptPlayer>(script));
        game->SetScript(std::get<Glimora::App::ScriptPlayer>(std::move(script)));
        // The bound of 3000 frames, 50 seconds of game time, ends the loop when a script never
        // finishes.
        for (int frame = 0; frame < 3000 && game->HasScript(); ++frame) game->Step(1.0f / 60.0f);
        ASSERT_FALSE(game->HasScript()) << "the script did not end";
    }
    template <class T>
    T& Find(bool includeInactive = false) {
        T* found = game->World().FindComponent<T>(includeInactive);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    Kestrum::Word::Assembling::WADailyPersister& Daily() {
        return *Kestrum::Core::KesEngine::Instance()
                    ->GetSystem<Kestrum::Serialization::GamePersisters>()
                    ->GetPersister<Kestrum::Word::Assembling::WADailyPersister>();
    }
};

TEST_F(DailyScreensTest, TheButtonTheTitleAndTheEndingShowTheDayAndItsStreak) {
    // Yesterday's puzzle done, two days in a row.
    ASSERT_TRUE(Platform::Files::WriteText(data.path / "dailydata.txt",
                                           R"({"Version":1,"LastCompleted":"2026-12-24","Streak":2,"BestStreak":2})"));
    Start(Platform::CalendarDate(2026, 12, 25));
    Play("wait 1\n");
    auto& button = Find<Glimora::Word::GWDailyButton>();
    EXPECT_EQ(button.m_month->text, "DEC");
    EXPECT_EQ(button.m_dayOfMonth->text, "25");
    // The saved streak of 2 ended on the 24th, the day before, so it can still be kept on the
    // 25th.
    EXPECT_EQ(button.m_caption->text, "Dec 25 \u00b7 keep your 2-day streak");
    EXPECT_FALSE(button.m_doneMark->ActiveSelf());

    std::string script = "press DailyButton\nwait 1.5\n";
    // The answers are taken from the puzzle of the button's own day, so none are written into the
    // test.
    for (const std::string& word : Daily().PuzzleFor(button.Day())->Words) script += "spell " + word + "\nwait 0.8\n";
    Play(script + "wait 4\n");
    EXPECT_EQ(Find<Glimora::Word::GWLevelTitle>().m_text->text, "Daily \u00b7 Dec 25");
    auto& ending = Find<Glimora::Word::GWEnding>();
    EXPECT_FALSE(ending.ShouldShowStars()) << "no level's ring for the day's puzzle";
    EXPECT_EQ(ending.m_textStageProgress->text, "");
    auto& streak = Find<Glimora::Word::GWDailyStreak>();
    EXPECT_TRUE(streak.Owner().ActiveInHierarchy());
    EXPECT_EQ(streak.m_title->text, "3 days in a row");
    EXPECT_EQ(streak.m_caption->text, "+25 coins for today's puzzle");
    int lit = 0;
    // Each comparison adds 0 or 1, so this counts the stars at full opacity: three for a streak of
    // three days.
    for (const auto* star : streak.m_stars) lit += star->color.a == 1.0f;
    EXPECT_EQ(lit, 3);

    Play("press Next\nwait 1.5\n");
    EXPECT_EQ(game->World().ActiveScene().name, "Menu");
    // Looked up afresh, since the puzzle was played between the two visits to the menu and the
    // first button need not be the one shown now.
    auto& done = Find<Glimora::Word::GWDailyButton>();
    EXPECT_TRUE(done.m_doneMark->ActiveSelf());
    EXPECT_EQ(done.m_caption->text, "Done \u00b7 3 days in a row");
    EXPECT_EQ(sink.Count(Platform::LogLevel::Error), 0u);
}

}  // namespace
