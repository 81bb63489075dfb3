// App-open ads: which adapter is the candidate, when it is shown, and the return to the foreground.
#include <gtest/gtest.h>

#include "FakeAdapters.h"
#include "kestrum/monetization/ads/core/AdOpenAppManager.h"
#include "support/WorldFixture.h"

namespace {

using Kestrum::Monetization::AdOpenAppManager;
using TestSupport::AdJournal;
using TestSupport::FakeOpenApp;

class AdOpenAppManagerTest : public TestSupport::WorldFixture {
protected:
    std::shared_ptr<AdJournal> journal = TestSupport::NewAdJournal();
    AdOpenAppManager* manager = &world->CreateObject("Ads").AddComponent<AdOpenAppManager>();

    std::shared_ptr<FakeOpenApp> AddAdapter(const char* name, int order, bool available) {
        auto adapter = std::make_shared<FakeOpenApp>(name, order, available, journal);
        manager->Add(adapter);
        return adapter;
    }
    void TearDown() override { world.reset(); }
};

TEST_F(AdOpenAppManagerTest, AReadyAdapterBecomesTheCandidateOnlyWhenItRanksStrictlyBetter) {
    auto middle = AddAdapter("middle", 5, false);
    auto tie = AddAdapter("tie", 5, false);
    auto best = AddAdapter("best", 1, false);
    EXPECT_EQ(manager->Candidate(), nullptr);

    manager->OnOpenAppReady(middle.get());
    manager->OnOpenAppReady(tie.get());
    EXPECT_EQ(manager->Candidate(), middle.get()) << "an equal order does not replace the candidate";
    manager->OnOpenAppReady(best.get());
    EXPECT_EQ(manager->Candidate(), best.get());
    manager->OnOpenAppReady(middle.get());
    EXPECT_EQ(manager->Candidate(), best.get());

    FakeOpenApp stranger("stranger", 0, true, journal);
    manager->OnOpenAppReady(&stranger);
    EXPECT_EQ(manager->Candidate(), best.get()) << "only registered adapters are shown";
}

TEST_F(AdOpenAppManagerTest, AnAdapterThatAlreadyHoldsAnAdCountsAsReadyWhenRegistered) {
    auto adapter = AddAdapter("loaded early", 3, true);
    EXPECT_EQ(manager->Candidate(), adapter.get());
    manager->Add(adapter);
    EXPECT_EQ(manager->OpenApps().size(), 1u);
}

TEST_F(AdOpenAppManagerTest, ShowAsksTheCandidateUnlessAdsAreUnwantedOrOneIsShowing) {
    manager->Show();
    EXPECT_TRUE(journal->empty()) << "no candidate, no show";

    bool wanted = false;
    manager->Init([&wanted] { return wanted; });
    EXPECT_TRUE(manager->HasInitialized());
    AddAdapter("ad", 0, true);
    manager->Show();
    EXPECT_TRUE(journal->empty());

    wanted = true;
    manager->SetIsShowing(true);
    manager->Show();
    EXPECT_TRUE(journal->empty());

    manager->SetIsShowing(false);
    manager->Show();
    EXPECT_EQ(*journal, (AdJournal{"ad"}));
}

TEST_F(AdOpenAppManagerTest, WithoutAPredicateAdsAreWanted) {
    EXPECT_TRUE(manager->ShouldShowAds());
    manager->Init(nullptr);
    EXPECT_TRUE(manager->ShouldShowAds());
    manager->Init([] { return false; });
    EXPECT_FALSE(manager->ShouldShowAds());
}

TEST_F(AdOpenAppManagerTest, AfterACloseTheBestAvailableAdapterBelowTheCapIsTheCandidate) {
    auto capped = AddAdapter("capped", AdOpenAppManager::kMaxCandidateOrder, false);
    auto empty = AddAdapter("empty", 0, false);
    auto first = AddAdapter("first", 2, false);
    auto second = AddAdapter("second", 2, false);
    capped->available = first->available = second->available = true;

    manager->OnOpenAppClose();
    EXPECT_EQ(manager->Candidate(), first.get()) << "list order breaks the tie; no ad, no candidacy";

    first->available = second->available = false;
    manager->OnOpenAppClose();
    EXPECT_EQ(manager->Candidate(), nullptr) << "an adapter at the cap is never chosen";
}

TEST_F(AdOpenAppManagerTest, ReturningToTheForegroundShowsOnlyAdaptersThatDoNotResumeThemselves) {
    auto adapter = AddAdapter("ad", 0, true);
    world->NotifyFocus(false);
    EXPECT_TRUE(journal->empty()) << "going to the background shows nothing";
    world->NotifyFocus(true);
    EXPECT_EQ(*journal, (AdJournal{"ad"}));

    adapter->SetHasOwnAppResumeMethod(true);
    world->NotifyFocus(false);
    world->NotifyFocus(true);
    EXPECT_EQ(journal->size(), 1u) << "it shows on its own when the app returns";

    adapter->SetHasOwnAppResumeMethod(false);
    manager->Init([] { return false; });
    world->NotifyFocus(false);
    world->NotifyFocus(true);
    EXPECT_EQ(journal->size(), 1u);
}

TEST_F(AdOpenAppManagerTest, ADestroyedManagerNoLongerFollowsTheFocus) {
    AddAdapter("ad", 0, true);
    world->Destroy(manager->Owner());
    Frames(1);
    world->NotifyFocus(false);
    world->NotifyFocus(true);
    EXPECT_TRUE(journal->empty());
}

}  // namespace
