// The meaning card in the shipped game, end to end on the null host: scripts tap a found board
// word, a word not yet found, a bonus word in the book and a word on the ending's list, and the
// game's state dump says which card shows and what it says, against the build's meanings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameRuntime.h"
#include "app/GameStateJson.h"
#include "glimora/word/core/meaning/GWMeaningCard.h"
#include "glimora/word/core/meaning/GWMeaningTable.h"
#include "platform/config/Settings.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Storage.h"
#include "platform/host/NullHost.h"
#include "support/WorldFixture.h"

namespace {

std::filesystem::path BuiltAssets() {
    if (const char* dir = std::getenv("GLIMORA_ASSETS_DIR")) return dir;
    return GLIMORA_TEST_ASSETS_DIR;
}

class MeaningCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.LoadDefaults(BuiltAssets() / "settings.json", log);
        game = std::make_unique<Glimora::App::GameRuntime>(log, settings, BuiltAssets(),
                                                           std::make_unique<Platform::Storage>(data.path));
        game->LoadSprites();
        ASSERT_TRUE(host.Start(options, game->Sprites()));
        ASSERT_EQ(game->Start(host, options), std::nullopt);
        const auto text = Platform::Files::ReadText(BuiltAssets() / "text" / "meanings_en.txt");
        ASSERT_TRUE(text.has_value()) << "the build wrote no meanings";
        meanings = Glimora::Word::GWMeaningTable(*text);
    }
    void TearDown() override { game->Finish(); }

    // Plays the lines to their end, then reads the game's state.
    nlohmann::json Play(const std::string& lines) {
        auto script = Glimora::App::ScriptPlayer::Parse(lines, "meaning.script");
        EXPECT_TRUE(std::holds_alternative<Glimora::App::ScriptPlayer>(script));
        if (!std::holds_alternative<Glimora::App::ScriptPlayer>(script)) return {};
        game->SetScript(std::get<Glimora::App::ScriptPlayer>(std::move(script)));
        for (int frame = 0; frame < 2000 && game->HasScript(); ++frame) game->Step(1.0f / 60.0f);
        EXPECT_FALSE(game->HasScript()) << "the script did not end";
        return nlohmann::json::parse(Glimora::App::GameStateJson(game->World()));
    }
    static nlohmann::json Card(const std::string& word, const std::string& text) {
        return {{"word", word}, {"text", text}};
    }

    Platform::Log log;
    Platform::MemoryLogSink sink{log};
    Platform::Settings settings;
    TestSupport::TempDirectory data;
    Platform::NullHost host{log, nullptr};
    Platform::HostOptions options;
    std::unique_ptr<Glimora::App::GameRuntime> game;
    Glimora::Word::GWMeaningTable meanings;
};

TEST_F(MeaningCardTest, AFoundWordABonusWordAndTheEndingsWordsShowTheirMeanings) {
    // The shipped first puzzle: hit, sit and this, over the letters h, i, t and s.
    auto state = Play("wait 1\npress PlayButton\nwait 1\npress SubLevel1\nwait 2\npress-word sit\nwait 0.5\n");
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_TRUE(state["meaningCard"].is_null()) << "a word not yet found showed its card";

    state = Play("spell hit\nwait 0.8\npress-word hit\nwait 0.5\n");
    EXPECT_EQ(state["meaningCard"], Card("hit", meanings.CardText("hit")));
    EXPECT_EQ(state["openViews"], nlohmann::json::array({"meaning"}));
    EXPECT_EQ(meanings.CardText("hit"), std::string(meanings.Find("hit")->text));
    EXPECT_NE(meanings.CardText("hit"), Glimora::Word::GWMeaningTable::kNoMeaning);

    // Escape closes the card; a swipe on the wheel still plays after it.
    state = Play("key escape\nwait 0.5\nspell hits\nwait 0.8\n");
    EXPECT_TRUE(state["meaningCard"].is_null());
    EXPECT_EQ(state["puzzle"]["extraWords"], nlohmann::json::array({"hits"}));

    // A form of a word: what it is a form of, then that word's own meaning.
    state = Play("press ExtraWordButton\nwait 0.6\npress-word hits\nwait 0.5\n");
    EXPECT_EQ(state["meaningCard"], Card("hits", "-s form of hit\n" + std::string(meanings.Find("hit")->text)));
    EXPECT_EQ(state["openViews"], nlohmann::json::array({"words", "meaning"}));
    // The card closes over the book, which stays.
    state = Play("key escape\nwait 0.5\n");
    EXPECT_TRUE(state["meaningCard"].is_null());
    EXPECT_EQ(state["openViews"], nlohmann::json::array({"words"}));

    state = Play("key escape\nwait 0.5\nspell sit\nwait 0.8\nspell this\nwait 5\npress-word this\nwait 0.5\n");
    EXPECT_EQ(state["openViews"], nlohmann::json::array({"ending", "meaning"}));
    EXPECT_EQ(state["meaningCard"], Card("this", meanings.CardText("this")));
    EXPECT_EQ(sink.Count(Platform::LogLevel::Error), 0u);
    EXPECT_EQ(sink.Count(Platform::LogLevel::Warning), 0u) << "a script line was skipped";
}

TEST_F(MeaningCardTest, WithLargerTextTheCardIsWrittenLargerAndStillWrapsInside) {
    // Larger text chosen on the settings screen takes effect on the next puzzle.
    auto state = Play("wait 1\npress SettingsButton\nwait 0.6\npress LargerTextSwitch\nwait 0.2\n"
                      "press SettingsCloseButton\nwait 0.6\npress PlayButton\nwait 1\npress SubLevel1\nwait 2\n"
                      "spell this\nwait 0.8\npress-word this\nwait 0.5\n");
    ASSERT_EQ(state["settings"]["largerText"], true);
    EXPECT_EQ(state["meaningCard"], Card("this", meanings.CardText("this")));

    const auto* card = game->World().FindComponent<Glimora::Word::GWMeaningCard>();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->m_title, nullptr);
    EXPECT_EQ(card->m_title->fontSize, 86) << "the word is written 1.2 times larger";
    std::vector<const Platform::Text*> shown;
    for (const Platform::Text* line : card->m_lines)
        if (line != nullptr && !line->text.empty()) shown.push_back(line);
    // "The one here or the one just spoken of" takes two of the narrower lines.
    ASSERT_EQ(shown.size(), 2u);
    for (const Platform::Text* line : shown) {
        EXPECT_EQ(line->fontSize, 48);
        EXPECT_LE(line->text.size(), card->m_layout.charactersPerLine) << line->text;
    }
    const float gap = shown[0]->Owner().Rect().anchoredPosition.y - shown[1]->Owner().Rect().anchoredPosition.y;
    EXPECT_GE(gap, 1.2f * 48.0f) << "the larger lines run into each other";
    EXPECT_EQ(sink.Count(Platform::LogLevel::Error), 0u);
    EXPECT_EQ(sink.Count(Platform::LogLevel::Warning), 0u) << "a script line was skipped";
}

}  // namespace
