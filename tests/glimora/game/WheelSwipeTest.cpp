// Straight swipes over the wheel the scene setup builds, for the whole shipped content: every word
// of every puzzle, swiped straight from letter centre to letter centre by a pointer that reports
// once a frame, joins exactly its own letters, at the pace of the script's spell, of the bot and
// of a brisk drag, each on its own seeded arrangement of the wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "glimora/word/setup/WheelSetup.h"
#include "kestrum/core/ISceneStarter.h"
#include "kestrum/extensions/ListExt.h"
#include "kestrum/extensions/MathExtensions.h"
#include "kestrum/word/assembling/core/ContentData.h"
#include "kestrum/word/assembling/core/ContentValidator.h"
#include "kestrum/word/assembling/game/assembler/WAWordAssembler.h"
#include "platform/files/Files.h"
#include "platform/input/InputSystem.h"
#include "platform/render/SpriteStore.h"
#include "platform/ui/Canvas.h"
#include "support/WorldFixture.h"

namespace {

namespace WA = Kestrum::Word::Assembling;
using Platform::SceneObject;
using Platform::Vector2;

constexpr float kFrame = 1.0f / 60.0f;

// Seconds a swipe takes from one letter to the next.
struct Pace {
    const char* name;
    float legSeconds;
};
// The script's spell takes 0.12 s per letter of the word, which is at least that per leg; the bot
// 0.11 s per leg; a brisk drag crosses the whole wheel in under a tenth of a second.
constexpr Pace kPaces[] = {{"spell", 0.12f}, {"bot", 0.11f}, {"brisk", 0.075f}};

std::filesystem::path BuiltAssets() {
    if (const char* dir = std::getenv("GLIMORA_ASSETS_DIR")) return dir;
    return GLIMORA_TEST_ASSETS_DIR;
}

// Keeps the last word it was handed and takes none, so that nothing changes between swipes.
class LastWordController : public WA::IGameCoreController {
public:
    bool IsPlayable() const override { return true; }
    bool AssembleWord(const std::string& word) override {
        last = word;
        return false;
    }
    bool UseHint(bool) override { return false; }
    void SetNextLevel() override {}
    void ClaimBonus() override {}

    std::string last;
};

class NoEngine : public Kestrum::Core::ISceneStarter {
public:
    Kestrum::Core::KesEngine* Engine() const override { return nullptr; }
    const std::vector<Kestrum::Core::ISceneController*>& Controllers() const override { return m_none; }

private:
    std::vector<Kestrum::Core::ISceneController*> m_none;
};

// The wheel on the canvas of a 540 x 960 window (half a pixel per canvas unit), rebuilt for each
// puzzle as the game scene is.
class WheelSwipeTest : public TestSupport::WorldFixture {
protected:
    Platform::SpriteStore sprites;
    Platform::InputSystem input{*world};
    LastWordController controller;
    NoEngine starter;
    WA::WAWordAssembler* wheel = nullptr;

    void SetUp() override {
        world->SetScreenSize({540, 960});
        world->RegisterScene("Game", [this](Platform::World& w) {
            SceneObject& canvas = w.CreateObject("Canvas");
            canvas.AddComponent<Platform::Canvas>();
            wheel = &Glimora::Word::BuildWheel(canvas, sprites);
            // The trail drawn behind the finger plays no part in which letters join, and
            // rebuilding its mesh on every move is most of what a swipe costs.
            wheel->m_lineRenderer = nullptr;
        });
    }
    void TearDown() override { world.reset(); }

    void StartPuzzle(const std::string& longestWord) {
        world->LoadScene("Game");
        world->ProcessPendingLoad();
        WA::InitGameData data;
        data.LongestWord = longestWord;
        wheel->InitObject(starter);
        wheel->SetCoreController(&controller);
        wheel->OnStartGame(data);
        Frames(1);  // the canvas takes the screen's size
    }
    // The circle's places handed out again in an order the seed decides.
    void Arrange(Kestrum::Random& random) {
        std::vector<Vector2> places = wheel->GetLetterPositions(static_cast<int>(wheel->Letters().size()));
        std::sort(places.begin(), places.end(),
                  [](Vector2 a, Vector2 b) { return std::atan2(a.y, a.x) < std::atan2(b.y, b.x); });
        Kestrum::ListExt::Shuffle(places, random);
        for (std::size_t i = 0; i < places.size(); ++i) wheel->Letters()[i]->Rect().anchoredPosition = places[i];
    }
    // The screen centres of the letters that spell the word, each the first free one that shows
    // its character in wheel order, as the script's spell picks them.
    std::optional<std::vector<Vector2>> PathFor(const std::string& word) const {
        const auto& letters = wheel->Letters();
        std::vector<bool> used(letters.size(), false);
        std::vector<Vector2> path;
        for (const char c : word) {
            std::size_t i = 0;
            while (i < letters.size() && (used[i] || letters[i]->Letter() != std::string(1, c))) ++i;
            if (i == letters.size()) return std::nullopt;
            used[i] = true;
            path.push_back(letters[i]->Rect().WorldPosition());
        }
        return path;
    }
    // Pressed on the first letter, then one move a frame along the legs, and lifted on the last.
    std::string Swipe(const std::vector<Vector2>& path, float legSeconds) {
        input.PointerDown(0, path.front());
        const float total = legSeconds * static_cast<float>(path.size() - 1);
        for (float t = kFrame; t < total; t += kFrame) {
            const float at = t / legSeconds;
            const auto leg = std::min(static_cast<std::size_t>(at), path.size() - 2);
            input.PointerMove(0, Vector2::Lerp(path[leg], path[leg + 1], at - static_cast<float>(leg)));
        }
        input.PointerMove(0, path.back());
        input.PointerUp(0, path.back());
        return controller.last;
    }
};

TEST_F(WheelSwipeTest, EveryWordOfTheContentJoinsExactlyItsLettersOnStraightSwipes) {
    const std::optional<std::string> text = Platform::Files::ReadText(BuiltAssets() / "text/stagedata.json");
    ASSERT_TRUE(text.has_value()) << "the build copies the content to " << BuiltAssets();
    WA::StagesData content;
    ASSERT_TRUE(Platform::FromJson(*text, content).ok);

    struct Tally {
        int swipes = 0;
        int wrong = 0;
        std::vector<std::string> examples;
    };
    Tally tally[std::size(kPaces)];
    Kestrum::Random random(20260118u);
    for (const WA::StageData& stage : content.Stages) {
        for (const WA::LevelData& level : stage.Levels) {
            for (const WA::SubLevelData& puzzle : level.SubLevels) {
                const std::string& longest = WA::ContentValidator::LongestWord(puzzle.Words);
                StartPuzzle(longest);
                // One arrangement for each pace.
                for (std::size_t p = 0; p < std::size(kPaces); ++p) {
                    Arrange(random);
                    for (const std::string& word : puzzle.Words) {
                        const auto path = PathFor(word);
                        ASSERT_TRUE(path.has_value()) << word << " on " << longest;
                        const std::string joined = Swipe(*path, kPaces[p].legSeconds);
                        ++tally[p].swipes;
                        if (joined == word) continue;
                        ++tally[p].wrong;
                        if (tally[p].examples.size() < 5)
                            tally[p].examples.push_back(word + " became " + joined + " on " + longest);
                    }
                }
            }
        }
    }
    for (std::size_t p = 0; p < std::size(kPaces); ++p) {
        std::ostringstream examples;
        for (const std::string& example : tally[p].examples) examples << "\n  " << example;
        EXPECT_EQ(tally[p].wrong, 0) << "at the pace of the " << kPaces[p].name << ", "
                                     << 100.0 * (tally[p].swipes - tally[p].wrong) / tally[p].swipes << " % of "
                                     << tally[p].swipes << " swipes joined exactly their word" << examples.str();
    }
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
