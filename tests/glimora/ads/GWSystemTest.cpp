// The game's ad wiring: adapters from the settings, AdMob started with its consent step, the
// interstitial rhythm and the permission request one scene change before the first interstitial.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "glimora/word/core/shared/GWSystem.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/monetization/ads/core/AdRewardManager.h"
#include "kestrum/monetization/ads/core/AdSystem.h"
#include "kestrum/monetization/ads/core/AdSystemTemplate.h"
#include "kestrum/monetization/ads/videoads/VideoAdInterstitial.h"
#include "kestrum/monetization/ads/videoads/VideoAdReward.h"
#include "kestrum/permission/AppPermissionController.h"
#include "platform/ads/MobileAdsSim.h"
#include "platform/os/Permissions.h"
#include "support/WorldFixture.h"

namespace {

using Glimora::Word::GWSystem;
using Kestrum::AppPermission::AppPermissionController;
using Kestrum::AppPermission::PermissionData;
using Kestrum::Core::KesEngine;
using Kestrum::Monetization::AdInterstitialManager;
using Kestrum::Monetization::AdmobController;
using Kestrum::Monetization::AdRewardManager;
using Kestrum::Monetization::AdSystem;
using Json = Platform::Settings::Json;

constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

// The shipped shape of the wiring block, with the services answering on the frame thread.
Json TestSettings() {
    // Parsed anew on each call, so a test can erase or overwrite fields in its own copy and start
    // again from the full block by calling this once more.
    return Json::parse(R"({
      "ads": {
        "video_sim": {"callbacks_on_worker_thread": false},
        "admob_sim": {"consent_outcome": "obtained"},
        "wiring": {
          "admob_gdpr_active": true,
          "interstitial_interval": 2,
          "admob_test": {"test_on": true, "test_device_id": "TEST-DEVICE"},
          "reward_video": {"game_id_ios": "i1", "game_id_android": "a1", "show_order": 1, "should_load": true},
          "reward_admob": {"unit_id_ios": "ri", "unit_id_android": "ra", "show_order": 0, "should_load": true,
                           "set_tag_child": false},
          "interstitial_video": {"game_id_ios": "i1", "game_id_android": "a1", "show_order": 1, "should_load": true},
          "interstitial_admob": {"unit_id_ios": "ii", "unit_id_android": "ia", "show_order": 0, "should_load": true,
                                 "set_tag_child": false}
        }
      }
    })");
}

// A test edits settingsJson, calls Run to build the systems and load the first scene, then reads
// the result through the accessors. Edits made after Run change nothing until the next Run,
// because the settings object is built there.
class GWSystemTest : public TestSupport::WorldFixture {
protected:
    Json settingsJson = TestSettings();
    std::shared_ptr<Platform::SimulatedPermissions> os =
        std::make_shared<Platform::SimulatedPermissions>(std::set<std::string>{}, std::set<std::string>{kStorage});
    // Weak, so that watching the service does not keep it alive: the shared pointer goes to
    // whoever called the factory. Tests must lock it before use.
    std::weak_ptr<Platform::MobileAdsSim> mobileAds;

    // Ad system, permission system (storage asked before the first interstitial), then the wiring.
    void Run() {
        const Platform::Settings settings(settingsJson);
        auto permissionTemplate = std::make_shared<Platform::SceneObject>("Permissions");
        auto& permissions = permissionTemplate->AddComponent<AppPermissionController>();
        permissions.m_androidPermission = {PermissionData(true, "Storage", false, -1, true)};
        permissions.m_permissions = os;

        // The template comes back as const; the cast allows its factory to be replaced. This has
        // to happen before the scene is loaded below, since the engine gets its systems from these
        // templates.
        auto wiring = std::const_pointer_cast<Platform::SceneObject>(Glimora::Word::BuildGWSystem(settings));
        // Keep a handle on the AdMob service to watch it.
        wiring->GetComponent<GWSystem>()->m_mobileAdsFactory = [this, settings](Platform::World& w) {
            // The lambda holds its own copy of the settings because the local in Run is gone by
            // the time later code could call the factory. It also holds the fixture's address, so
            // the fixture must outlive it.
            auto sim = Platform::MobileAdsSim::Create(w, settings);
            mobileAds = sim;
            return std::shared_ptr<Platform::MobileAds>(sim);
        };
        const std::vector<Platform::ObjectTemplate> systems{
            Kestrum::Monetization::BuildAdSystem({GWSystem::AdmobTestConfigFrom(settings)}), permissionTemplate, wiring};
        // The list is captured by value: the world keeps this function and runs it again on each
        // later load of the scene, long after Run has returned.
        world->RegisterScene("Game", [systems](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<KesEngine>().m_systemTemplates = systems;
        });
        // This first load counts as change 1 in the interstitial rhythm, so a test that calls
        // ChangeScene next is making change 2.
        ChangeScene();
    }
    void ChangeScene() {
        world->LoadScene("Game");
        world->ProcessPendingLoad();
        Frames(1);
    }
    // These accessors dereference without a check, so they need a loaded scene with the systems in
    // it. They look the system up on every call, which keeps them right after a test has replaced
    // the world.
    KesEngine& Engine() const { return *KesEngine::Instance(); }
    GWSystem& Wiring() const { return *Engine().GetSystem<GWSystem>(); }
    AdInterstitialManager& Interstitials() const {
        return *Engine().GetSystem<AdSystem>()->GetManager<AdInterstitialManager>();
    }
    AdRewardManager& Rewards() const { return *Engine().GetSystem<AdSystem>()->GetManager<AdRewardManager>(); }
    // Ends the world while the fixture's own members still exist. Left to the base class, it would
    // be destroyed after them, although the factory stored in the wiring refers to this fixture.
    void TearDown() override { world.reset(); }
};

TEST_F(GWSystemTest, StartRegistersTheVideoAdaptersAtOnceAndAdMobsOnceItIsUp) {
    Run();
    ASSERT_EQ(Rewards().Rewards().size(), 1u);
    EXPECT_NE(dynamic_cast<Kestrum::Monetization::VideoAdReward*>(Rewards().Rewards()[0].get()), nullptr);
    // The order 1 comes from the settings; the default is 0, so this shows that the field was
    // really read.
    EXPECT_EQ(Rewards().Rewards()[0]->Order(), 1);
    ASSERT_EQ(Interstitials().Interstitials().size(), 1u);
    EXPECT_NE(dynamic_cast<Kestrum::Monetization::VideoAdInterstitial*>(Interstitials().Interstitials()[0].get()), nullptr);
    ASSERT_TRUE(Interstitials().Interval().has_value());
    EXPECT_EQ(Interstitials().Interval()->Max(), 2);
    EXPECT_EQ(Wiring().InterstitialManager(), &Interstitials());
    EXPECT_TRUE(Engine().GetSystem<AppPermissionController>()->IsShowAds());

    // AdMob: the consent step with the test device, then the adapters.
    const std::shared_ptr<AdmobController>& admob = Wiring().AdmobController();
    ASSERT_NE(admob, nullptr);
    EXPECT_TRUE(admob->HideBanner());
    EXPECT_TRUE(admob->HideBannerInMenu());
    ASSERT_FALSE(mobileAds.expired());
    // The request is already there after the one frame that Run gives, before the sixty frames
    // below in which AdMob comes up.
    const auto consent = mobileAds.lock()->LastConsentRequest();
    ASSERT_TRUE(consent.has_value());
    ASSERT_TRUE(consent->debugSettings.has_value());
    EXPECT_EQ(consent->debugSettings->debugGeography, Platform::ConsentDebugGeography::EEA);
    EXPECT_EQ(consent->debugSettings->testDeviceHashedIds, std::vector<std::string>{"TEST-DEVICE"});
    // Enough frames for the simulated start to finish. Both lists then grow from one adapter to
    // two.
    Frames(60);
    EXPECT_EQ(admob->State(), AdmobController::Stage::Running);
    EXPECT_EQ(Rewards().Rewards().size(), 2u);
    EXPECT_EQ(Interstitials().Interstitials().size(), 2u);
    EXPECT_EQ(admob->Banner(), nullptr) << "the game shows no AdMob banner";
    EXPECT_TRUE(Errors().empty());
}

// With an interval of 2 the count goes 1, 2 on the first two changes, and change 3 makes the
// attempt and starts the count again. An attempt therefore falls on every third change.
TEST_F(GWSystemTest, TheStoragePermissionIsAskedOnTheChangeBeforeTheFirstInterstitial) {
    Run();  // change 1, the start scene
    EXPECT_TRUE(os->Requests().empty());
    ChangeScene();  // change 2: the next one attempts an interstitial
    ASSERT_EQ(os->Requests().size(), 1u);
    EXPECT_EQ(os->Requests()[0].permission, kStorage);
    EXPECT_TRUE(Interstitials().IsBeforeShowInterstitial());
    for (int change = 3; change <= 8; ++change) ChangeScene();
    // The count stands at 2 again after changes 5 and 8, just before another attempt, yet the
    // permission is not requested a second time.
    EXPECT_EQ(os->Requests().size(), 1u);
    EXPECT_EQ(Interstitials().Interval()->Cur(), 2) << "changes 3 and 6 attempted, 7 and 8 counted";
}

TEST_F(GWSystemTest, ShouldLoadFlagsAndAnEmptyGameIdDecideTheVideoAdapters) {
    struct Case {
        const char* name;
        bool rewardLoads;
        bool interstitialLoads;
        const char* interstitialGameId;
        std::size_t rewards;
        std::size_t interstitials;
    };
    // The first case leaves the game id in place, so the flags alone keep the adapters out; the
    // second leaves both flags on, so the id alone does. The expected numbers are those before
    // AdMob is up.
    for (const Case c : {Case{"both off", false, false, "a1", 0, 0}, Case{"empty game id", true, true, "", 1, 0},
                         Case{"reward only", true, false, "a1", 1, 0}}) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that adapters and counts from the previous one do not
        // carry over. It must be in place before Run, which registers the scene in it.
        world = std::make_unique<Platform::World>(log, resources, storage);
        // The member still holds the previous case's edits, so it is reset before the new ones are
        // made.
        settingsJson = TestSettings();
        settingsJson["ads"]["wiring"]["admob_gdpr_active"] = false;
        settingsJson["ads"]["wiring"]["reward_video"]["should_load"] = c.rewardLoads;
        settingsJson["ads"]["wiring"]["interstitial_video"]["should_load"] = c.interstitialLoads;
        // The Android id is the one that counts in this run: the iOS id stays filled in, and the
        // adapter is still left out.
        settingsJson["ads"]["wiring"]["interstitial_video"]["game_id_android"] = c.interstitialGameId;
        Run();
        EXPECT_EQ(Rewards().Rewards().size(), c.rewards);
        EXPECT_EQ(Interstitials().Interstitials().size(), c.interstitials);
        EXPECT_FALSE(mobileAds.lock()->LastConsentRequest().has_value()) << "no consent step when it is off";
        Frames(60);  // only AdMob's adapters join, once it is up
        // The AdMob adapters have their own should_load flags, still on here, so "both off" goes
        // from 0 to 1 and "reward only" has 2 rewards and 1 interstitial.
        EXPECT_EQ(Rewards().Rewards().size(), c.rewards + 1);
        EXPECT_EQ(Interstitials().Interstitials().size(), c.interstitials + 1);
    }
}

TEST_F(GWSystemTest, AMissingOrWrongTypedWiringFieldKeepsItsDefaultAndIsNamed) {
    settingsJson["ads"]["wiring"].erase("interstitial_interval");
    settingsJson["ads"]["wiring"]["admob_gdpr_active"] = "yes";
    // A number, but not a whole one. It is refused rather than rounded or cut to 1.
    settingsJson["ads"]["wiring"]["reward_video"]["show_order"] = 1.5;
    settingsJson["ads"]["wiring"]["admob_test"].erase("test_device_id");
    Run();
    // The whole list is compared in order, so an extra, repeated or reordered warning fails the
    // test. The order is not that of the edits above: the consent flag is named before the
    // interval.
    EXPECT_EQ(sink.Lines(Platform::LogLevel::Warning),
              (std::vector<std::string>{
                  "settings: \"ads.wiring.admob_gdpr_active\" must be true or false; the default is used",
                  "settings: \"ads.wiring.interstitial_interval\" is missing; the default is used",
                  "settings: \"ads.wiring.reward_video.show_order\" must be a whole number; the default is used",
                  "settings: \"ads.wiring.admob_test.test_device_id\" is missing; the default is used",
              }));
    EXPECT_TRUE(Wiring().m_admobGDPRActive);
    EXPECT_EQ(Interstitials().Interval()->Max(), 2);
    // The default 0, neither the 1 of the untouched settings nor a 1 cut from 1.5.
    EXPECT_EQ(Rewards().Rewards()[0]->Order(), 0);
}

TEST_F(GWSystemTest, WithoutTheOtherSystemsTheWiringReportsAndScenesStillChange) {
    const Platform::Settings settings(settingsJson);
    // Run is not used here because it would add the ad and permission systems; the engine gets the
    // wiring alone.
    const std::vector<Platform::ObjectTemplate> systems{Glimora::Word::BuildGWSystem(settings)};
    world->RegisterScene("Game", [systems](Platform::World& w) {
        w.CreateObject("Engine").AddComponent<KesEngine>().m_systemTemplates = systems;
    });
    ChangeScene();
    // The second change shows that the wiring copes with later changes too, and that its report is
    // not repeated: the list below holds a single error after both.
    ChangeScene();
    EXPECT_EQ(Errors(), std::vector<std::string>{"GWSystem found no ad system; no ads are shown in this run"});
}

}  // namespace
