// The content rules: every problem is found and named by its stage, level and sub-level.
#include <gtest/gtest.h>

#include <unordered_set>

#include "kestrum/word/assembling/core/ContentValidator.h"

namespace {

using namespace Kestrum::Word::Assembling;

// Runs the validator on small made-up contents and compares its messages word for word. OneStage
// wraps a test's words in one stage and one level, behind a sub-level that is already correct, so
// word problems are expected at sub-level 1. The words here are the whole dictionary; any other
// word counts as unknown.
const std::unordered_set<std::string> kDictionary = {"art", "rat", "tar", "star", "rats", "arts", "top", "pot", "stop"};

// The set is keyed by std::string, so the view is copied into one for the lookup.
bool InDictionary(std::string_view word) { return kDictionary.count(std::string(word)) > 0; }

StagesData OneStage(const std::string& id, std::vector<std::string> words) {
    return StagesData({StageData(StaticStageData({id, "Stage"}, false),
                                 {LevelData({"one", "One"}, {SubLevelData({"art", "rat", "star"}), SubLevelData(std::move(words))})})});
}

TEST(ContentValidatorTest, PlayableContentHasNoProblems) {
    EXPECT_TRUE(ContentValidator::Check(OneStage("new_york", {"top", "pot", "stop"}), 8, InDictionary).empty());
    // Twelve themed levels fit the stage with twelve themes.
    StagesData tourist = OneStage("tourist_spots", {"top", "stop"});
    // Levels 1 to 11 become copies of level 0, giving one level for each theme.
    tourist.Stages[0].Levels.resize(12, tourist.Stages[0].Levels[0]);
    EXPECT_TRUE(ContentValidator::Check(tourist, 8, InDictionary).empty());
}

TEST(ContentValidatorTest, EachRuleIsReportedWithItsPlace) {
    const struct {
        const char* what;
        StagesData content;
        int rows;
        std::string problem;
    } cases[] = {
        {"unknown stage", OneStage("atlantis", {"top", "stop"}), 8, "stage 0 \"atlantis\": no board theme for this stage"},
        {"not formable", OneStage("new_york", {"top", "stop", "toss"}), 8,
         "stage 0 \"new_york\", level 0, sub-level 1: word \"toss\" cannot be formed from the letters of \"stop\""},
        {"twice", OneStage("new_york", {"top", "stop", "top"}), 8,
         "stage 0 \"new_york\", level 0, sub-level 1: word \"top\" appears twice"},
        {"not in dictionary", OneStage("new_york", {"opt", "stop"}), 8,
         "stage 0 \"new_york\", level 0, sub-level 1: word \"opt\" is not in the dictionary"},
        {"too many rows", OneStage("new_york", {"top", "pot", "stop"}), 2,
         "stage 0 \"new_york\", level 0, sub-level 1: has 3 words but the board has 2 rows"},
        {"letter case", OneStage("new_york", {"TOP", "stop"}), 8,
         "stage 0 \"new_york\", level 0, sub-level 1: word \"TOP\" is not in the letter case of \"stop\""},
        {"no words", OneStage("new_york", {}), 8, "stage 0 \"new_york\", level 0, sub-level 1: has no words"},
    };
    for (const auto& c : cases) {
        const auto problems = ContentValidator::Check(c.content, c.rows, InDictionary);
        ASSERT_FALSE(problems.empty()) << c.what;
        // Looks for the message anywhere in the list, because one word can break several rules:
        // "toss" is also missing from the dictionary.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.what << ": got " << problems.front();
    }

    StagesData tourist = OneStage("tourist_spots", {"top", "stop"});
    // Thirteen levels have indices 0 to 12, so only the last lacks a theme. The whole list is
    // compared, so any further problem would fail the test.
    tourist.Stages[0].Levels.resize(13, tourist.Stages[0].Levels[0]);
    EXPECT_EQ(ContentValidator::Check(tourist, 8, InDictionary),
              (std::vector<std::string>{"stage 0 \"tourist_spots\", level 12: no board theme for this level (the stage has 12)"}));
}

TEST(ContentValidatorTest, WheelAndFormabilityFollowTheLongestWord) {
    EXPECT_EQ(ContentValidator::LongestWord({"art", "star", "rats", "at"}), "star") << "ties keep the earlier word";
    EXPECT_TRUE(ContentValidator::IsFormable("tart", "start"));
    // "tatt" needs three t and "start" has two, whereas "tart" above needs just the two.
    EXPECT_FALSE(ContentValidator::IsFormable("tatt", "start")) << "letters count as a multiset";
    EXPECT_FALSE(ContentValidator::IsFormable("Star", "star")) << "case-sensitive";
}

TEST(ContentValidatorTest, TheDictionaryTextMustNotStopEarly) {
    // A CRLF pair counts as one line end, so mixed line ends do not look like an empty line.
    EXPECT_TRUE(ContentValidator::CheckDictionaryText("art\nrat\r\ntar\rstar\n").empty());
    // Lines are counted from 1 in this message, unlike stages, levels and sub-levels, which count
    // from 0.
    EXPECT_EQ(ContentValidator::CheckDictionaryText("art\n\nrat\n"),
              (std::vector<std::string>{"the dictionary has an empty line at line 2; every word after it would be ignored"}));
    EXPECT_EQ(ContentValidator::CheckDictionaryText(""), (std::vector<std::string>{"the dictionary holds no words"}));
}

}  // namespace
