/*
 * Checks the list helpers: shuffling, swapping, comparing and finding the first present element.
 * The shuffle tests pass in a seeded generator, so their counts repeat from run to run, and only
 * one of them relies on the default generator. The statistical bounds are wide enough for chance
 * but narrow enough to expose a biased shuffle.
 */
#include "kestrum/extensions/ListExt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace List = Kestrum::ListExt;
using Kestrum::Random;

// Two generators with the same seed stay in step only while neither draws more than the other.
// Equal next values therefore show that lists of zero or one element consumed nothing.
TEST(ListExtTest, ShortListsDrawNothing) {
    Random used(5);
    Random untouched(5);
    std::vector<int> one{42};
    std::vector<int> none;
    List::Shuffle(one, used);
    List::Shuffle(none, used);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(used.Next(1000000), untouched.Next(1000000));
}

TEST(ListExtTest, TwoElementsExchangeAboutHalfTheTime) {
    Random random(2024);
    int exchanged = 0;
    for (int run = 0; run < 2000; ++run) {
        std::vector<char> pair{'a', 'b'};
        List::Shuffle(pair, random);
        if (pair.front() == 'b') ++exchanged;
    }
    // About 1000 exchanges are expected with a standard deviation near 22, so the bounds lie more
    // than six deviations away.
    EXPECT_GT(exchanged, 850);
    EXPECT_LT(exchanged, 1150);
}

TEST(ListExtTest, EveryArrangementOfThreeIsEquallyLikely) {
    // A shuffle that draws from the whole list at every step favours some arrangements by a ninth;
    // the bound below is far tighter than that and far wider than the noise of 60000 runs.
    Random random(77);
    std::map<std::string, int> counts;
    for (int run = 0; run < 60000; ++run) {
        std::vector<char> letters{'a', 'b', 'c'};
        List::Shuffle(letters, random);
        ++counts[std::string(letters.begin(), letters.end())];
    }
    // An arrangement that never came up has no entry in the map, so the loop below could not
    // notice it. Drawing from all three places at each step would give 27 equal paths, 4 or 5 per
    // arrangement, hence about 8889 or 11111 instead of 10000.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [arrangement, count] : counts) EXPECT_NEAR(count, 10000, 400) << arrangement;
}

TEST(ListExtTest, DefaultShuffleKeepsTheElements) {
    std::vector<std::string> words{"sun", "moon", "star", "sky", "sea"};
    List::Shuffle(words);
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, (std::vector<std::string>{"moon", "sea", "sky", "star", "sun"}));
}

TEST(ListExtTest, SwapAndCompare) {
    std::vector<int> list{1, 2, 3};
    List::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // Swapping a place with itself must leave the element intact.
    List::Swap(list, 1, 1);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));

    EXPECT_TRUE(List::IsEqual(std::vector<int>{1, 2}, std::vector<int>{1, 2}));
    EXPECT_FALSE(List::IsEqual(std::vector<int>{1, 2}, std::vector<int>{2, 1}));
    EXPECT_FALSE(List::IsEqual(std::vector<int>{1, 2}, std::vector<int>{1, 2, 3}));

    // Containment asks whether the first list holds each value of the second. Order and repeats do
    // not matter, so {1, 1} contains {1, 1, 1}, and an empty second list is contained. The flag
    // additionally demands equal lengths.
    struct Case {
        std::vector<int> list1, list2;
        bool shouldSameSize, expected;
    };
    for (const Case& c : {Case{{1, 2, 3}, {3, 1}, false, true}, Case{{1, 2, 3}, {3, 1}, true, false},
                          Case{{1, 2, 3}, {3, 2, 1}, true, true}, Case{{1, 2}, {2, 4}, false, false},
                          Case{{1, 1}, {1, 1, 1}, false, true}, Case{{1}, {}, false, true}}) {
        EXPECT_EQ(List::IsContain(c.list1, c.list2, c.shouldSameSize), c.expected)
            << c.list1.size() << " / " << c.list2.size() << " same size " << c.shouldSameSize;
    }
}

TEST(ListExtTest, GetNullableFindsTheFirstPresentElement) {
    int a = 1;
    int b = 2;
    EXPECT_EQ(List::GetNullable(std::vector<int*>{nullptr, &a, &b}), &a);
    EXPECT_EQ(List::GetNullable(std::vector<int*>{nullptr, nullptr}), nullptr);
    EXPECT_EQ(List::GetNullable(std::vector<int*>{}), nullptr);

    // An optional holding 0 counts as present: what matters is whether there is a value, not
    // whether that value is zero.
    EXPECT_EQ(List::GetNullable(std::vector<std::optional<int>>{std::nullopt, 0, 5}), 0);
    EXPECT_EQ(List::GetNullable(std::vector<std::optional<int>>{std::nullopt}), std::nullopt);

    const auto shared = std::make_shared<int>(7);
    EXPECT_EQ(List::GetNullable(std::vector<std::shared_ptr<int>>{nullptr, shared}), shared);
}
