// The progress records' own operations and fresh progress from content.
#include <gtest/gtest.h>

#include "kestrum/word/assembling/core/ProgressData.h"

namespace {

using namespace Kestrum::Word::Assembling;

// Order does not count: "cat" has three letters, so {0, 2} leaves it open and {0, 2, 1} completes
// it.
TEST(ProgressDataTest, AWordIsCompleteWhenAsManyPositionsAsLettersAreRevealed) {
    WordData word("cat");
    word.Revealed = {0, 2};
    EXPECT_FALSE(word.HasComplete());
    word.Revealed = {0, 2, 1};
    EXPECT_TRUE(word.HasComplete());
}

// Redeem pays for the words added since the last payment: "tea" and "TEA" give 2, the later "eat"
// gives 1, and with nothing new it gives 0. Redeeming takes no word out of Words, so adding a paid
// word again cannot earn a second coin.
TEST(ProgressDataTest, ExtraWordsAreAddedOnceAndPaidOnce) {
    ExtraWordData extra;
    EXPECT_TRUE(extra.AddNewWord("tea"));
    EXPECT_FALSE(extra.AddNewWord("tea"));
    EXPECT_TRUE(extra.AddNewWord("TEA")) << "another letter case is another word";
    EXPECT_EQ(extra.Words, (std::vector<std::string>{"tea", "TEA"}));
    EXPECT_EQ(extra.Redeem(), 2);
    extra.AddNewWord("eat");
    EXPECT_EQ(extra.Redeem(), 1);
    EXPECT_EQ(extra.Redeem(), 0);
}

TEST(ProgressDataTest, LevelCountsItsCompletedSubLevels) {
    LevelProgressData level;
    EXPECT_TRUE(level.HasComplete()) << "a level without sub-levels";
    level.SubLevels.resize(3);
    // Leaves a gap in the middle, so the expected 2 shows that the count does not stop at the
    // first unsolved sub-level.
    level.SubLevels[0].HasComplete = level.SubLevels[2].HasComplete = true;
    EXPECT_EQ(level.CompletedSubLevelCount(), 2);
    EXPECT_FALSE(level.HasComplete());
    level.SubLevels[1].HasComplete = true;
    EXPECT_EQ(level.CompletedSubLevelCount(), 3);
    EXPECT_TRUE(level.HasComplete());
}

TEST(ProgressDataTest, FreshProgressMirrorsTheContentWithNothingUnlocked) {
    const StagesData content({
        StageData(StaticStageData({"new_york", "New York"}, false),
                  {LevelData({"l1", "One"}, {SubLevelData({"art", "rat"}), SubLevelData({"top"})})}),
        StageData(StaticStageData({"hawaii", "Hawaii"}, true), {LevelData({"l2", "Two"}, {SubLevelData({"sun"})})}),
    });
    // The tree keeps the order of the content, so stage, level and sub-level indices mean the same
    // in both. Current sub-level -1 stands before the first puzzle. Stage 1 has its flag set,
    // unlike stage 0, so comparing its StaticData covers a value other than false.
    const GameProgressData progress(content);
    EXPECT_EQ(progress.Coins, 0);
    EXPECT_EQ(progress.CurSubLevel, -1);
    EXPECT_TRUE(progress.IsSfxOn && progress.IsBgmOn);
    ASSERT_EQ(progress.Stages.size(), 2u);
    EXPECT_EQ(progress.Stages[1].StaticData, content.Stages[1].StaticData);
    EXPECT_EQ(progress.Stages[0].Levels[0].Identity, (IdentityData{"l1", "One"}));
    const auto& subLevels = progress.Stages[0].Levels[0].SubLevels;
    ASSERT_EQ(subLevels.size(), 2u);
    EXPECT_EQ(subLevels[0].Words, (std::vector<WordData>{WordData("art"), WordData("rat")}));
    for (const auto& stage : progress.Stages)
        for (const auto& level : stage.Levels) {
            EXPECT_FALSE(level.HasUnlocked);
            for (const auto& subLevel : level.SubLevels) {
                EXPECT_FALSE(subLevel.HasUnlocked || subLevel.HasComplete);
                EXPECT_TRUE(subLevel.ExtraWords.Words.empty() && subLevel.ExtraWords.Redeemed.empty());
            }
        }
}

}  // namespace
