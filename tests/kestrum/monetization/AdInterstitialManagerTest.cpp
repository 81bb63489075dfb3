// The interstitial rhythm over scene changes and the choice among interstitial adapters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeAdapters.h"
#include "kestrum/monetization/ads/core/AdInterstitialManager.h"
#include "support/WorldFixture.h"

namespace {

using Kestrum::Monetization::AdInterstitialManager;
using TestSupport::AdJournal;
using TestSupport::FakeInterstitial;

struct RhythmCase {
    int interval;
    std::vector<int> attemptsOn;       // scene changes, counted from 1, that ask the adapter
    std::vector<int> beforeShowAfter;  // scene changes after which IsBeforeShowInterstitial holds
};

class AdIntervalTest : public ::testing::TestWithParam<RhythmCase> {};

// Nine scene changes, the start scene's included, with an adapter that shows or one that has no
// ad: a failed attempt consumes its cycle just like a shown one.
TEST_P(AdIntervalTest, AttemptsFallOnTheSceneChangeAfterTheCountIsFull) {
    const RhythmCase& c = GetParam();
    for (const bool adapterShows : {true, false}) {
        auto journal = TestSupport::NewAdJournal();
        AdInterstitialManager manager;
        manager.Init(c.interval);
        manager.Add(std::make_shared<FakeInterstitial>("ad", 0, adapterShows, journal));

        std::vector<int> attempts, beforeShow;
        for (int change = 1; change <= 9; ++change) {
            const std::size_t asked = journal->size();
            manager.AddInterval();
            if (journal->size() > asked) attempts.push_back(change);
            if (manager.IsBeforeShowInterstitial()) beforeShow.push_back(change);
        }
        EXPECT_EQ(attempts, c.attemptsOn) << "adapter shows: " << adapterShows;
        EXPECT_EQ(beforeShow, c.beforeShowAfter) << "adapter shows: " << adapterShows;
    }
}

INSTANTIATE_TEST_SUITE_P(Intervals, AdIntervalTest,
                         ::testing::Values(RhythmCase{2, {3, 6, 9}, {2, 5, 8}},
                                           RhythmCase{0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                           RhythmCase{1, {2, 4, 6, 8}, {1, 3, 5, 7, 9}}),
                         [](const auto& info) { return "Interval" + std::to_string(info.param.interval); });

TEST(AdInterstitialManagerTest, LowestOrderIsAskedFirstAndARefusalFallsThroughInTheSameCall) {
    auto journal = TestSupport::NewAdJournal();
    AdInterstitialManager manager;
    manager.Init(0);
    auto late = std::make_shared<FakeInterstitial>("order1", 1, false, journal);
    auto early = std::make_shared<FakeInterstitial>("order0", 0, false, journal);
    auto tie = std::make_shared<FakeInterstitial>("order0-second", 0, false, journal);
    manager.Add(late);
    manager.Add(early);
    manager.Add(tie);

    manager.Show();
    EXPECT_EQ(*journal, (AdJournal{"order0", "order0-second", "order1"})) << "no ad anywhere: each asked once";

    journal->clear();
    early->answer = true;
    manager.Show();
    EXPECT_EQ(*journal, (AdJournal{"order0"})) << "the first that shows ends the call";

    journal->clear();
    early->answer = false;
    late->answer = true;
    manager.Show();
    EXPECT_EQ(*journal, (AdJournal{"order0", "order0-second", "order1"}));
}

TEST(AdInterstitialManagerTest, DuplicatesAndMissingAdaptersAreNotRegistered) {
    auto journal = TestSupport::NewAdJournal();
    AdInterstitialManager manager;
    manager.Init(0);
    auto adapter = std::make_shared<FakeInterstitial>("ad", 0, false, journal);
    manager.Add(adapter);
    manager.Add(adapter);
    manager.Add(nullptr);
    EXPECT_EQ(manager.Interstitials().size(), 1u);
    manager.Show();
    EXPECT_EQ(journal->size(), 1u);
}

TEST(AdInterstitialManagerTest, BeforeInitNothingIsCountedOrShown) {
    auto journal = TestSupport::NewAdJournal();
    AdInterstitialManager manager;
    manager.Add(std::make_shared<FakeInterstitial>("ad", 0, true, journal));
    for (int i = 0; i < 5; ++i) manager.AddInterval();
    manager.Show();
    EXPECT_TRUE(journal->empty());
    EXPECT_FALSE(manager.IsBeforeShowInterstitial());
    EXPECT_FALSE(manager.HasInitialized());

    manager.Init(2);
    EXPECT_TRUE(manager.HasInitialized());
    EXPECT_EQ(manager.Interval()->Cur(), 0) << "the rhythm starts at Init";
}

TEST(AdInterstitialManagerTest, WithoutAdaptersAnAttemptStillStartsANewCycle) {
    AdInterstitialManager manager;
    manager.Init(1);
    manager.AddInterval();
    EXPECT_TRUE(manager.IsBeforeShowInterstitial());
    manager.AddInterval();
    EXPECT_EQ(manager.Interval()->Cur(), 0);
}

TEST(AdInterstitialManagerTest, AnAdapterRegisteringAnotherWhileAskedIsSafeAndTheNewOneWaitsItsTurn) {
    auto journal = TestSupport::NewAdJournal();
    AdInterstitialManager manager;
    manager.Init(0);
    auto first = std::make_shared<FakeInterstitial>("first", 0, false, journal);
    first->onShow = [&] {
        for (int i = 0; i < 16; ++i)  // enough to make the list reallocate
            manager.Add(std::make_shared<FakeInterstitial>("added" + std::to_string(i), -1, true, journal));
    };
    manager.Add(first);
    manager.Show();
    EXPECT_EQ(*journal, (AdJournal{"first"})) << "this call only asks the adapters it started with";
    journal->clear();
    first->onShow = nullptr;
    manager.Show();
    EXPECT_EQ(*journal, (AdJournal{"added0"}));
}

class AdInterstitialManagerWorldTest : public TestSupport::WorldFixture {
protected:
    void TearDown() override { world.reset(); }
};

TEST_F(AdInterstitialManagerWorldTest, ANegativeIntervalIsReportedAndAttemptsOnEverySceneChange) {
    auto journal = TestSupport::NewAdJournal();
    auto& manager = world->CreateObject("Ads").AddComponent<AdInterstitialManager>();
    manager.Init(-3);
    manager.Add(std::make_shared<FakeInterstitial>("ad", 0, true, journal));
    manager.AddInterval();
    manager.AddInterval();
    EXPECT_EQ(journal->size(), 2u);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"interstitial interval -3 is negative, using 0"}));
}

}  // namespace
