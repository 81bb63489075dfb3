// The ad system inside the engine: its template, its managers, and rewards and interstitials
// driven by the real frame loop and scene loads.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "FakeAdapters.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/monetization/ads/core/AdInterstitialManager.h"
#include "kestrum/monetization/ads/core/AdOpenAppManager.h"
#include "kestrum/monetization/ads/core/AdRewardManager.h"
#include "kestrum/monetization/ads/core/AdSystem.h"
#include "kestrum/monetization/ads/core/AdSystemTemplate.h"
#include "support/WorldFixture.h"

namespace {

using namespace Kestrum::Monetization;
using Kestrum::Core::ISystem;
using Kestrum::Core::KesEngine;
using TestSupport::AdJournal;

// Plays the game's part: sets the interstitial rhythm at start and counts every scene report.
class PacingSystem : public Platform::ComponentOf<PacingSystem>, public ISystem {
public:
    // The journal is shared with the test and with the interstitial made in StartSystem, so scene
    // reports and ad requests land in one ordered list.
    explicit PacingSystem(std::shared_ptr<AdJournal> journal_) : journal(std::move(journal_)) {}
    void InitSystem() override {}
    // Fetches the manager through the engine's AdSystem and follows the returned pointers
    // unchecked, so a scene with this system also needs an AdSystem template that carries an
    // interstitial manager. The adapter added here answers true to every show request.
    void StartSystem(KesEngine& engine) override {
        manager = engine.GetSystem<AdSystem>()->GetManager<AdInterstitialManager>();
        manager->Init(2);
        manager->Add(std::make_shared<TestSupport::FakeInterstitial>("ad", 0, true, journal));
    }
    void UpdateSystem(float) override {}
    // The scene is written down before AddInterval, because that call may show an ad at once; the
    // other order would put "ad" ahead of the scene that caused it.
    void OnChangeScene(int) override {
        journal->push_back("scene");
        manager->AddInterval();
    }
    std::shared_ptr<AdJournal> journal;
    // Not owned, and null until StartSystem has run. OnChangeScene uses it unchecked, so the start
    // must come before the first scene report.
    AdInterstitialManager* manager = nullptr;
};

class RewardCounter : public IRewardAdListener {
public:
    // Both fields are plain, without locking. That holds as long as the report comes on the thread
    // that reads them, which is what the stored thread id lets the test check.
    void OnRewarded() override {
        ++rewards;
        thread = std::this_thread::get_id();
    }
    int rewards = 0;
    std::thread::id thread;
};

class AdSystemTest : public TestSupport::WorldFixture {
protected:
    std::shared_ptr<AdJournal> journal = TestSupport::NewAdJournal();
    AdSystem* ads = nullptr;

    // The scene builder keeps its own copy of the templates because it runs again on later loads,
    // long after this call has returned. The ASSERT at the end leaves this helper alone; it does
    // not return from the calling test.
    void StartEngine(std::vector<Platform::ObjectTemplate> systems) {
        world->RegisterScene("Game", [systems](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<KesEngine>().m_systemTemplates = systems;
        });
        LoadGame();
        ads = KesEngine::Instance()->GetSystem<AdSystem>();
        ASSERT_NE(ads, nullptr);
    }
    // Requests the load, has the world carry it out, then runs one frame so the test sees the
    // scene after an update.
    void LoadGame() {
        world->LoadScene("Game");
        world->ProcessPendingLoad();
        Frames(1);
    }
    // Drops the world here because members of this class are destroyed before those of the base:
    // left to the base destructor, the world would outlive the journal member. The ads pointer
    // must not be used after this.
    void TearDown() override { world.reset(); }
};

TEST_F(AdSystemTest, TheDefaultTemplateCarriesTheInterstitialAndRewardManagersAndTheTestSettings) {
    AdSystemSetup setup;
    setup.m_admobTestConfig = AdmobTestConfig(true, "test-device-7");
    StartEngine({BuildAdSystem(setup)});

    ASSERT_EQ(ads->Managers().size(), 2u);
    EXPECT_EQ(ads->GetManager<AdInterstitialManager>(), ads->Managers()[0]);
    EXPECT_EQ(ads->GetManager<AdRewardManager>(), ads->Managers()[1]);
    EXPECT_EQ(ads->GetManager<AdOpenAppManager>(), nullptr) << "a kind the template lacks";
    ASSERT_TRUE(ads->m_admobTestConfig.has_value());
    EXPECT_TRUE(ads->m_admobTestConfig->m_testOn);
    EXPECT_EQ(ads->m_admobTestConfig->m_testDeviceID, "test-device-7");
    EXPECT_TRUE(Errors().empty());
}

// The root's own component comes first, then the children in the order they were created. The
// inactive child keeps its place, so the order is open app, reward, interstitial.
TEST_F(AdSystemTest, ManagersAreFoundInHierarchyOrderInactiveOnesIncluded) {
    auto root = std::make_shared<Platform::SceneObject>("AdSystem");
    root->AddComponent<AdSystem>();
    root->AddComponent<AdOpenAppManager>();
    Platform::SceneObject& parked = root->CreateChild("Parked");
    parked.SetActive(false);
    parked.AddComponent<AdRewardManager>();
    root->CreateChild("Interstitials").AddComponent<AdInterstitialManager>();
    StartEngine({root});

    ASSERT_EQ(ads->Managers().size(), 3u);
    EXPECT_NE(dynamic_cast<AdOpenAppManager*>(ads->Managers()[0]), nullptr);
    EXPECT_NE(dynamic_cast<AdRewardManager*>(ads->Managers()[1]), nullptr);
    EXPECT_NE(dynamic_cast<AdInterstitialManager*>(ads->Managers()[2]), nullptr);
    EXPECT_FALSE(ads->m_admobTestConfig.has_value());
}

TEST_F(AdSystemTest, TheFrameLoopHandsARewardFromAServiceThreadToTheRequesterOnTheFrameThread) {
    StartEngine({BuildAdSystem({})});
    auto* rewards = ads->GetManager<AdRewardManager>();
    auto adapter = std::make_shared<TestSupport::FakeReward>("video", 0, true, journal);
    rewards->Add(adapter);
    RewardCounter requester;
    rewards->Show(&requester);
    ASSERT_EQ(adapter->listener, rewards);

    // Joining before the next frame makes sure the report has arrived, so the frames below measure
    // the handover and not the thread's start.
    std::thread service([listener = adapter->listener] { listener->OnRewarded(); });
    service.join();
    // Two frames add up to 0.08 s and deliver nothing; the third brings the sum to 0.12 s and the
    // reward with it.
    Frames(2, 0.04f);
    EXPECT_EQ(requester.rewards, 0);
    Frames(1, 0.04f);
    EXPECT_EQ(requester.rewards, 1);
    EXPECT_EQ(requester.thread, std::this_thread::get_id());
    // Thirty more frames check that a delivered reward is not handed over a second time.
    Frames(30);
    EXPECT_EQ(requester.rewards, 1);
}

TEST_F(AdSystemTest, TheInterstitialCountSurvivesSceneLoadsAndTheStartSceneCounts) {
    auto pacing = std::make_shared<Platform::SceneObject>("Pacing");
    pacing->AddComponent<PacingSystem>(journal);
    // PacingSystem asks the engine for the AdSystem in its start, and the ad template stands ahead
    // of it in the list.
    StartEngine({BuildAdSystem({}), pacing});
    // StartEngine made load 1, so this loop makes loads 2 to 6. With Init(2) the third AddInterval
    // shows the ad: loads 1, 2 and 3 give one, loads 4, 5 and 6 the next.
    for (int load = 2; load <= 6; ++load) LoadGame();
    EXPECT_EQ(*journal, (AdJournal{"scene", "scene", "scene", "ad", "scene", "scene", "scene", "ad"}));
}

}  // namespace
