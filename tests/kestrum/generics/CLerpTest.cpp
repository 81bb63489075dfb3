#include "kestrum/generics/CLerp.h"

#include <gtest/gtest.h>

#include <vector>

using Kestrum::Generic::CLerp;
using Platform::Vector2;

namespace {

struct Step {
    Vector2 cur;
    bool lerping;
};

std::vector<Step> Advance(CLerp& lerp, float dt, int steps) {
    std::vector<Step> out;
    for (int i = 0; i < steps; ++i) {
        Vector2 cur{-1.0f, -1.0f};
        const bool lerping = lerp.IsLerping(dt, cur);
        out.push_back({cur, lerping});
    }
    return out;
}

void ExpectSteps(const std::vector<Step>& actual, const std::vector<Step>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_FLOAT_EQ(actual[i].cur.x, expected[i].cur.x) << "step " << i;
        EXPECT_FLOAT_EQ(actual[i].cur.y, expected[i].cur.y) << "step " << i;
        EXPECT_EQ(actual[i].lerping, expected[i].lerping) << "step " << i;
    }
}

}  // namespace

TEST(CLerpTest, ReachesTheEndThenReportsOneLastTrue) {
    CLerp lerp({0, 0}, {10, 20}, 0.25f);
    ExpectSteps(Advance(lerp, 0.125f, 5), {{{5, 10}, true}, {{10, 20}, true}, {{10, 20}, true}, {{0, 0}, false},
                                       {{0, 0}, false}});
}

TEST(CLerpTest, ReplayStartsOverFromTheStart) {
    CLerp lerp({100, 50}, {0, 0}, 1.0f);
    Advance(lerp, 0.6f, 3);
    lerp.Replay();
    ExpectSteps(Advance(lerp, 0.25f, 1), {{{75, 37.5f}, true}});
}

TEST(CLerpTest, ZeroDurationLandsOnTheEndAtTheFirstPositiveStep) {
    CLerp lerp({1, 1}, {3, 5}, 0.0f);
    ExpectSteps(Advance(lerp, 0.016f, 2), {{{3, 5}, true}, {{0, 0}, false}});
}
