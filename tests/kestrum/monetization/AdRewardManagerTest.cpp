// Routing rewarded-video requests, the delayed hand-over of the reward on the frame thread, and
// reports that arrive from the ad services' own threads.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "FakeAdapters.h"
#include "kestrum/monetization/ads/core/AdRewardManager.h"

namespace {

using Kestrum::Monetization::AdRewardManager;
using Kestrum::Monetization::IRewardAdListener;
using TestSupport::AdJournal;
using TestSupport::FakeReward;

// Frames of 0.04 s: the reward's 0.1 s pass in the third frame, clear of rounding.
constexpr float kFrame = 0.04f;

class CountingListener : public IRewardAdListener {
public:
    void OnRewarded() override {
        ++rewards;
        threads.push_back(std::this_thread::get_id());
        if (onRewarded) onRewarded();
    }
    int rewards = 0;
    std::vector<std::thread::id> threads;
    std::function<void()> onRewarded;
};

class AdRewardManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<AdJournal> journal = TestSupport::NewAdJournal();
    AdRewardManager manager;
    CountingListener listener;

    std::shared_ptr<FakeReward> AddAdapter(const char* name, int order, bool answer) {
        auto adapter = std::make_shared<FakeReward>(name, order, answer, journal);
        manager.Add(adapter);
        return adapter;
    }
    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) manager.UpdateAdManager(dt);
    }
};

TEST_F(AdRewardManagerTest, WithoutAdaptersTheListenerIsNeitherRememberedNorEverCalled) {
    manager.Show(&listener);
    EXPECT_EQ(manager.RewardListener(), nullptr);
    manager.OnRewarded();
    Frames(10);
    EXPECT_EQ(listener.rewards, 0);
}

TEST_F(AdRewardManagerTest, AdaptersAreAskedByOrderWithTheManagerAsTheirListener) {
    auto second = AddAdapter("order1", 1, true);
    auto first = AddAdapter("order0", 0, false);
    AddAdapter("order1", 1, true);  // a distinct adapter with the same name and order
    manager.Add(second);            // already registered
    EXPECT_EQ(manager.Rewards().size(), 3u);

    manager.Show(&listener);
    EXPECT_EQ(*journal, (AdJournal{"order0", "order1"})) << "the refusal falls through to the next, ties to the first registered";
    EXPECT_EQ(first->listener, &manager);
    EXPECT_EQ(second->listener, &manager);
    EXPECT_EQ(manager.RewardListener(), &listener);
}

TEST_F(AdRewardManagerTest, WhenNoAdapterCanShowTheListenerStaysRememberedForALateReward) {
    AddAdapter("a", 0, false);
    AddAdapter("b", 1, false);
    manager.Show(&listener);
    EXPECT_EQ(journal->size(), 2u);
    EXPECT_EQ(manager.RewardListener(), &listener);
    manager.OnRewarded();
    Frames(3);
    EXPECT_EQ(listener.rewards, 1);
}

// The reward is never handed on inside the report, only from a frame update once more than
// 0.1 s of frame time has passed, and only once per request, even for a service that reports
// from inside its show call.
TEST_F(AdRewardManagerTest, TheRewardArrivesOnceInTheFirstFramePastTheDelay) {
    AddAdapter("video", 0, true)->rewardsAtOnce = true;
    manager.Show(&listener);
    EXPECT_EQ(listener.rewards, 0) << "not from inside the report";
    Frames(2);  // 0.08 s
    EXPECT_EQ(listener.rewards, 0);
    Frames(1);  // 0.12 s
    EXPECT_EQ(listener.rewards, 1);
    EXPECT_EQ(manager.RewardListener(), nullptr);

    manager.OnRewarded();  // a second report for the same request
    Frames(10);
    EXPECT_EQ(listener.rewards, 1);
}

TEST_F(AdRewardManagerTest, AFrameOfExactlyTheDelayIsNotYetPastIt) {
    AddAdapter("video", 0, true);
    manager.Show(&listener);
    manager.OnRewarded();
    Frames(1, AdRewardManager::kRewardDelay);
    EXPECT_EQ(listener.rewards, 0);
    Frames(1, 0.001f);
    EXPECT_EQ(listener.rewards, 1);
}

TEST_F(AdRewardManagerTest, ASecondReportBeforeTheHandOverStartsTheDelayAfresh) {
    AddAdapter("video", 0, true);
    manager.Show(&listener);
    manager.OnRewarded();
    Frames(2);  // 0.08 s of the first delay
    manager.OnRewarded();
    Frames(2);  // would be 0.16 s of the first delay, only 0.08 s of the second
    EXPECT_EQ(listener.rewards, 0);
    Frames(1);
    EXPECT_EQ(listener.rewards, 1);
}

TEST_F(AdRewardManagerTest, AReportWithNoListenerIsDroppedAndNotKeptForTheNextRequest) {
    AddAdapter("video", 0, true);
    manager.OnRewarded();
    Frames(3);
    manager.Show(&listener);
    Frames(10);
    EXPECT_EQ(listener.rewards, 0);
}

TEST_F(AdRewardManagerTest, AForgottenListenerGetsNothingAndForgettingAnotherKeepsIt) {
    AddAdapter("video", 0, true);
    CountingListener other;
    manager.Show(&listener);
    manager.ForgetListener(&other);
    EXPECT_EQ(manager.RewardListener(), &listener);
    manager.ForgetListener(&listener);
    manager.OnRewarded();
    Frames(10);
    EXPECT_EQ(listener.rewards, 0);
}

TEST_F(AdRewardManagerTest, AListenerMayAskForTheNextVideoFromItsReward) {
    AddAdapter("video", 0, true);
    listener.onRewarded = [this] { manager.Show(&listener); };
    manager.Show(&listener);
    manager.OnRewarded();
    Frames(3);
    EXPECT_EQ(listener.rewards, 1);
    EXPECT_EQ(manager.RewardListener(), &listener) << "the new request survives the hand-over of the old one";
    EXPECT_EQ(journal->size(), 2u);
}

// An ad service reports from its own thread while the frame thread keeps updating; the reward
// still reaches the listener exactly once, on the frame thread.
TEST_F(AdRewardManagerTest, AReportFromAnotherThreadIsHandedOverOnTheFrameThread) {
    AddAdapter("video", 0, true);
    manager.Show(&listener);
    std::atomic<bool> reported = false;
    std::thread service([&] {
        manager.OnRewarded();
        reported = true;
    });
    // Frames run while the service reports; once it has, the reward is due within a few.
    int framesSinceReport = 0;
    while (listener.rewards == 0 && framesSinceReport < 100) {
        manager.UpdateAdManager(kFrame);
        if (reported) ++framesSinceReport;
    }
    service.join();
    Frames(10);
    EXPECT_EQ(listener.rewards, 1);
    EXPECT_EQ(listener.threads, std::vector{std::this_thread::get_id()});
}

TEST_F(AdRewardManagerTest, ManyReportsFromSeveralThreadsDuringFramesGiveOneReward) {
    AddAdapter("video", 0, true);
    manager.Show(&listener);
    std::atomic<int> running = 4;
    std::vector<std::thread> services;
    for (int t = 0; t < 4; ++t)
        services.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) manager.OnRewarded();
            --running;
        });
    while (running > 0) manager.UpdateAdManager(0.001f);
    for (std::thread& service : services) service.join();
    Frames(3);
    EXPECT_EQ(listener.rewards, 1);
    EXPECT_EQ(listener.threads, std::vector{std::this_thread::get_id()});
}

}  // namespace
