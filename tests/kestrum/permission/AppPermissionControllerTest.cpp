// The permission system: the moments of asking, the entries that fire once, the ads switch and the
// settings the system is built from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kestrum/core/KesEngine.h"
#include "kestrum/monetization/ads/core/AdInterstitialManager.h"
#include "kestrum/monetization/ads/core/AdSystem.h"
#include "kestrum/monetization/ads/core/AdSystemTemplate.h"
#include "kestrum/permission/AppPermissionController.h"
#include "kestrum/permission/AppPermissionTemplate.h"
#include "platform/os/Permissions.h"
#include "support/WorldFixture.h"

namespace {

using Kestrum::AppPermission::AppPermissionController;
using Kestrum::AppPermission::PermissionData;
using Kestrum::Core::KesEngine;
using Kestrum::Monetization::AdInterstitialManager;
using Kestrum::Monetization::AdSystem;

// Drives the permission system through an engine and repeated scene changes, counting the requests
// that reach a simulated permission facility. Run puts the ad system, the permission system and a
// small wiring system into a scene and loads it as change 1; ChangeScene loads it again for each
// later change. The wiring switches ads on and passes on the interstitial warning, so whether it
// starts before or after the permission system decides if a start-up request can happen. A second
// fixture builds the controller from JSON settings alone and checks its entries and warnings.
constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

// What the game's ad wiring does for the permission system: switch ads on at start, count the
// interstitial rhythm on every scene change and warn the permissions one change ahead.
class WiringSystem : public Platform::ComponentOf<WiringSystem>, public Kestrum::Core::ISystem {
public:
    explicit WiringSystem(int interval_) : interval(interval_) {}
    void InitSystem() override {}
    // Both systems are looked up and used without a null check, so they must be known to the
    // engine by now. The permission system need not have started yet, which is what wiringFirst
    // relies on.
    void StartSystem(KesEngine& engine) override {
        interstitials = engine.GetSystem<AdSystem>()->GetManager<AdInterstitialManager>();
        interstitials->Init(interval);
        permissions = engine.GetSystem<AppPermissionController>();
        permissions->SetAdsStatus(adsOn);
    }
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {
        // Counting comes first so that the check below sees this change included. With interval 2,
        // change 2 gives the warning and change 3 attempts the ad.
        interstitials->AddInterval();
        if (interstitials->IsBeforeShowInterstitial()) permissions->OnBeforeShowInterstitial();
    }

    int interval;
    bool adsOn = true;
    AdInterstitialManager* interstitials = nullptr;
    AppPermissionController* permissions = nullptr;
};

class AppPermissionControllerTest : public TestSupport::WorldFixture {
protected:
    // The first set holds what is granted from the outset, the second what the player grants when
    // asked. By default storage is not granted yet, but a prompt would succeed.
    std::shared_ptr<Platform::SimulatedPermissions> os =
        std::make_shared<Platform::SimulatedPermissions>(std::set<std::string>{}, std::set<std::string>{kStorage});
    // Run reads this and wiringFirst while building the templates, so a test sets them before
    // calling it.
    bool adsOn = true;
    bool wiringFirst = false;  // the wiring starts before the permission system

    // Builds the engine with the given Android entries and loads the first scene (change 1).
    void Run(std::vector<PermissionData> android) {
        auto permissionTemplate = std::make_shared<Platform::SceneObject>("Permissions");
        auto& controller = permissionTemplate->AddComponent<AppPermissionController>();
        controller.m_androidPermission = std::move(android);
        // The controller shares this facility with the fixture, so a test that wants another one
        // replaces os before Run.
        controller.m_permissions = os;
        auto wiringTemplate = std::make_shared<Platform::SceneObject>("Wiring");
        wiringTemplate->AddComponent<WiringSystem>(2).adsOn = adsOn;
        // The ad system leads the list in either order, because the wiring fetches the
        // interstitial manager from it when it starts.
        std::vector<Platform::ObjectTemplate> systems{Kestrum::Monetization::BuildAdSystem({})};
        if (wiringFirst) systems.push_back(wiringTemplate);
        systems.push_back(permissionTemplate);
        if (!wiringFirst) systems.push_back(wiringTemplate);
        // The list is captured by value because the scene builder runs again on each load, long
        // after Run has returned.
        world->RegisterScene("Game", [systems](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<KesEngine>().m_systemTemplates = systems;
        });
        ChangeScene();
    }
    // LoadScene only requests the load and ProcessPendingLoad carries it out; the frame after it
    // lets the systems react. The systems' counts must survive the reload, since the tests number
    // their changes across loads.
    void ChangeScene() {
        world->LoadScene("Game");
        world->ProcessPendingLoad();
        Frames(1);
    }
    AppPermissionController& Controller() const { return *KesEngine::Instance()->GetSystem<AppPermissionController>(); }
    std::size_t Requests() const { return os->Requests().size(); }
    // The world belongs to the base class and would otherwise outlive this fixture's own members,
    // os among them.
    void TearDown() override { world.reset(); }
};

TEST_F(AppPermissionControllerTest, ASceneChangeTargetOfNAsksOnTheNextChangeAndNeverAgain) {
    struct Case {
        int target;
        int askingChange;
    };
    // The first load already counts as change 1, so a target of N asks on change N + 1: target 0
    // on change 1, target 2 on change 3.
    for (const Case c : {Case{2, 3}, Case{0, 1}, Case{4, 5}}) {
        SCOPED_TRACE("target " + std::to_string(c.target));
        // The player grants nothing here, so it is the spent entry and not a granted permission
        // that prevents a second request.
        os = std::make_shared<Platform::SimulatedPermissions>(std::set<std::string>{}, std::set<std::string>{});
        // A new world for each case starts the engine and its change count afresh.
        world = std::make_unique<Platform::World>(log, resources, storage);
        Run({PermissionData(true, "Storage", false, c.target, false)});
        // Eight changes run past the asking change in every case. For target 2 the count is 0
        // after changes 1 and 2, then stays 1 from change 3 to 8.
        for (int change = 1; change <= 8; ++change) {
            if (change > 1) ChangeScene();
            EXPECT_EQ(Requests(), change < c.askingChange ? 0u : 1u) << "after change " << change;
        }
        ASSERT_EQ(Requests(), 1u);
        EXPECT_EQ(os->Requests()[0].permission, kStorage);
        EXPECT_FALSE(Controller().ActivePermission()[0].m_active);
    }
}

TEST_F(AppPermissionControllerTest, TheFirstInterstitialIsPrecededByOneRequestOnTheChangeBeforeIt) {
    // A scene target of -1 switches that trigger off, leaving only the one before the first
    // interstitial.
    Run({PermissionData(true, "Storage", false, -1, true)});
    EXPECT_EQ(Requests(), 0u);
    ChangeScene();  // the next change attempts the first interstitial
    EXPECT_EQ(Requests(), 1u);
    // Interstitial attempts fall on changes 3, 6 and 9. The entry was spent on change 2, so the
    // later cycles must not add a request.
    for (int change = 3; change <= 9; ++change) ChangeScene();  // two more interstitial cycles
    EXPECT_EQ(Requests(), 1u);
    EXPECT_TRUE(os->IsGranted(kStorage));
}

TEST_F(AppPermissionControllerTest, InactiveEntriesAreDroppedAtInitialisationAndNeverFire) {
    wiringFirst = true;  // ads are on before any start-up request
    // The inactive entry has all its triggers set, so it would ask at once if it were kept. The
    // ATT entry is due on change 1 with ads on, yet leads to no request on Android.
    Run({PermissionData(false, "Storage", true, 0, true), PermissionData(true, "ATT", false, 0, false)});
    ASSERT_EQ(Controller().ActivePermission().size(), 1u);
    EXPECT_EQ(Controller().ActivePermission()[0].m_permissionName, "ATT");
    for (int change = 2; change <= 4; ++change) ChangeScene();
    EXPECT_EQ(Requests(), 0u) << "app tracking is not asked for on this platform";
}

TEST_F(AppPermissionControllerTest, WithAdsOffEveryTriggerSpendsItsEntryWithoutAsking) {
    adsOn = false;
    wiringFirst = true;
    // The first entry is spent by its scene trigger on change 1, the second by the interstitial
    // warning on change 2, so one more change is enough to use up both.
    Run({PermissionData(true, "Storage", true, 0, false), PermissionData(true, "Storage", false, -1, true)});
    ChangeScene();
    EXPECT_EQ(Requests(), 0u);
    for (const PermissionData& entry : Controller().ActivePermission()) EXPECT_FALSE(entry.m_active);

    // Switching ads on afterwards finds nothing left to ask.
    Controller().SetAdsStatus(true);
    // These changes include another full interstitial cycle with ads on, so an entry that was
    // still active would show itself.
    for (int change = 3; change <= 6; ++change) ChangeScene();
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(AppPermissionControllerTest, AStoragePermissionAlreadyGrantedCausesNoRequest) {
    os->Grant(kStorage);
    wiringFirst = true;
    // The start-up trigger and the scene trigger of change 1 both come due, and each must find the
    // permission granted and stay silent.
    Run({PermissionData(true, "Storage", true, 0, true)});
    for (int change = 2; change <= 4; ++change) ChangeScene();
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(AppPermissionControllerTest, StartUpRequestsNeedTheWiringToStartFirst) {
    // The start-up trigger leaves the entry active, so its scene trigger asks again later; a
    // player who refused is not shown the prompt a second time.
    os->SetPlayerGrants(kStorage, false);
    wiringFirst = true;
    Run({PermissionData(true, "Storage", true, 1, false)});
    ASSERT_EQ(Requests(), 1u) << "asked at start-up; the first change only counts";
    EXPECT_TRUE(os->Requests()[0].asked);
    ChangeScene();
    // Target 1 fires on change 2. The facility records this second request too, but with asked
    // false, because no prompt was shown.
    ASSERT_EQ(Requests(), 2u);
    EXPECT_FALSE(os->Requests()[1].asked);
    EXPECT_FALSE(os->Requests()[1].granted);

    // Starts the opposite order with fresh counts and no recorded refusal.
    world = std::make_unique<Platform::World>(log, resources, storage);
    os = std::make_shared<Platform::SimulatedPermissions>();
    wiringFirst = false;  // ads are still off when the permission system starts
    // With target -1 and no interstitial trigger only the start-up request is left, and it comes
    // before the wiring has switched ads on.
    Run({PermissionData(true, "Storage", true, -1, false)});
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(AppPermissionControllerTest, UnknownNamesAndAMissingFacilityAskNothingAndDoNotCrash) {
    // No entries are configured, so any request could come only from the direct calls below.
    Run({});
    AppPermissionController& controller = Controller();
    controller.ShowPermission("Camera");
    controller.ShowPermission("storage");  // names are exact
    EXPECT_EQ(Requests(), 0u);
    EXPECT_TRUE(Errors().empty());

    // Without a facility the call must end in a logged error that names the permission, not in a
    // null access.
    controller.m_permissions = nullptr;
    controller.ShowPermission("Storage");
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "AppPermissionController has no permission facility; Storage is not requested"});
}

// The template built from the settings.
class AppPermissionTemplateTest : public TestSupport::WorldFixture {
protected:
    // Sets up the controller without an engine, so it has to call InitSystem itself; that step
    // fills ActivePermission with the active entries. StartSystem is not called, so no request
    // goes out and ads keep their initial off state. The world owns the returned controller.
    const AppPermissionController& Build(const Platform::Settings& settings) {
        const Platform::ObjectTemplate systemTemplate = Kestrum::AppPermission::BuildAppPermissionController(settings);
        Platform::SceneObject& object = world->Instantiate(*systemTemplate);
        auto* controller = object.GetComponent<AppPermissionController>();
        controller->InitSystem();
        return *controller;
    }
    std::vector<std::string> Warnings() const { return sink.Lines(Platform::LogLevel::Warning); }
};

TEST_F(AppPermissionTemplateTest, EntriesAndTheSimulatedGrantsComeFromTheSettings) {
    const Platform::Settings settings(Platform::Settings::Json::parse(R"({
      "permissions": {
        "android": [
          {"active": true, "permission_name": "Storage", "show_in_init": true, "change_scene_target": 2,
           "show_before_first_interstitial_ads": true},
          {"active": false, "permission_name": "Storage", "show_in_init": false, "change_scene_target": -1,
           "show_before_first_interstitial_ads": false}
        ],
        "ios": [{"active": true, "permission_name": "ATT", "show_in_init": true, "change_scene_target": -1,
                 "show_before_first_interstitial_ads": false}]
      },
      "permissions_sim": {"granted": ["android.permission.WRITE_EXTERNAL_STORAGE"], "player_grants": []}
    })"));
    const AppPermissionController& controller = Build(settings);
    // Two Android entries are configured, but the inactive one is gone after InitSystem.
    ASSERT_EQ(controller.ActivePermission().size(), 1u);
    const PermissionData& entry = controller.ActivePermission()[0];
    EXPECT_TRUE(entry.m_active);
    EXPECT_EQ(entry.m_permissionName, "Storage");
    EXPECT_TRUE(entry.m_showInInit);
    EXPECT_EQ(entry.m_changeSceneTarget, 2);
    EXPECT_TRUE(entry.m_showBeforeFirstInterstitialAds);
    // The iOS list is loaded on Android as well, but it stays out of ActivePermission.
    ASSERT_EQ(controller.m_iOSPermission.size(), 1u);
    EXPECT_EQ(controller.m_iOSPermission[0].m_permissionName, "ATT");
    ASSERT_NE(controller.m_permissions, nullptr);
    // The grant comes from the "permissions_sim" block, which the template uses to build the
    // simulated facility.
    EXPECT_TRUE(controller.m_permissions->IsGranted(kStorage));
    EXPECT_FALSE(controller.IsShowAds()) << "ads are off until the wiring says otherwise";
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(AppPermissionTemplateTest, EveryMissingOrWrongTypedFieldKeepsItsDefaultAndIsNamedOnce) {
    const Platform::Settings settings(Platform::Settings::Json::parse(R"({
      "permissions": {
        "android": [
          {"active": true, "permission_name": 7, "change_scene_target": "2",
           "show_before_first_interstitial_ads": true},
          "Storage",
          {"active": true, "permission_name": "Storage", "show_in_init": false,
           "change_scene_target": 4294967296, "show_before_first_interstitial_ads": false}
        ],
        "ios": {}
      }
    })"));
    const AppPermissionController& controller = Build(settings);
    // Warnings follow the order of the settings: field by field within an entry, then the iOS
    // list, then the simulation block. The number 4294967296 is 2^32 and does not fit a 32-bit
    // int; cut down to one it would become 0, a valid target that asks on change 1, so it must be
    // refused like a text.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "settings: \"permissions.android[0].permission_name\" must be a text; the default is used",
                              "settings: \"permissions.android[0].show_in_init\" is missing; the default is used",
                              "settings: \"permissions.android[0].change_scene_target\" must be a whole number; the "
                              "default is used",
                              "settings: \"permissions.android[1]\" must be an object; the entry is left out",
                              "settings: \"permissions.android[2].change_scene_target\" must be a whole number; the "
                              "default is used",
                              "settings: \"permissions.ios\" must be a list; no permission is requested from it",
                              "settings: \"permissions_sim.granted\" is missing; no permission is taken from it",
                              "settings: \"permissions_sim.player_grants\" is missing; no permission is taken from it",
                          }));
    // Only the entry that is not an object is left out. Wrong fields do not cost an entry its
    // place, so index 1 here is settings entry 2.
    ASSERT_EQ(controller.ActivePermission().size(), 2u);
    const PermissionData& first = controller.ActivePermission()[0];
    EXPECT_EQ(first.m_permissionName, "");
    EXPECT_FALSE(first.m_showInInit);
    EXPECT_EQ(first.m_changeSceneTarget, -1);
    // A valid field keeps its configured value even when others in the same entry fall back to
    // their defaults.
    EXPECT_TRUE(first.m_showBeforeFirstInterstitialAds);
    EXPECT_EQ(controller.ActivePermission()[1].m_changeSceneTarget, -1);
    EXPECT_TRUE(controller.m_iOSPermission.empty());
    // A facility is still created when the simulation block is absent; it merely starts with
    // nothing granted.
    EXPECT_NE(controller.m_permissions, nullptr);
}

}  // namespace
