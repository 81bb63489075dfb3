// The board themes per stage and level.
#include <gtest/gtest.h>

#include "kestrum/word/assembling/game/core/Constants.h"

namespace {

using namespace Kestrum::Word::Assembling;

// Looks up board themes by stage and level and compares them with the expected pins and fonts. A
// stage with one theme gives it for any of the levels tried, while a stage with several picks by
// level. Unknown stages and levels past the last theme give null.
TEST(ConstantsTest, ThemesFollowTheStageAndForSeveralThemesTheLevel) {
    const struct {
        const char* stage;
        int level;
        BoardPinsData theme;
    } cases[] = {
        {"tourist_spots", 7, {{"sand", "font3"}, {"pin_orange", "font1"}}},
        {"tourist_spots", 1, {{"white", "font2"}, {"pin_red", "font1"}}},
        {"hawaii", 0, {{"white", "font2"}, {"pin_red", "font1"}}},
        {"hawaii", 11, {{"white", "font2"}, {"pin_red", "font1"}}},
        {"san_fransisco", 3, {{"gold", "font3"}, {"pin_yellow", "font1"}}},
    };
    for (const auto& c : cases) {
        const BoardPinsData* theme = Constants::ThemeFor(c.stage, c.level);
        ASSERT_NE(theme, nullptr) << c.stage;
        EXPECT_EQ(*theme, c.theme) << c.stage << " " << c.level;
    }
    EXPECT_EQ(Constants::BoardPinsData.at("tourist_spots").size(), 12u);
    EXPECT_EQ(Constants::BoardPinsData.size(), 19u);
    // The twelve themes serve levels 0 to 11, so 12 is the first level without one.
    EXPECT_EQ(Constants::ThemeFor("tourist_spots", 12), nullptr);
    EXPECT_EQ(Constants::ThemeFor("san_francisco", 0), nullptr) << "only the content's spelling";
    EXPECT_EQ(Constants::BannerData[2], (IdentityData{"greatjob", "Great Job"}));
    EXPECT_STREQ(Constants::ScreenMenuMain, Constants::ScreenGameMain);
}

}  // namespace
