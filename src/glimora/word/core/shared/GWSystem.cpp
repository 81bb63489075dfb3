/*
 * Wires up the ads of a run from the settings and times the interstitials by scene changes.
 * BuildGWSystem fills the component from the settings and stores two factories; the ad services
 * are made only when StartSystem asks for them. Problems found while reading wait in a list until
 * InitSystem has a world to log them to. StartSystem gives the ad managers their adapters and
 * starts AdMob; a missing ad system ends it early, other gaps cost only what depends on them.
 * Afterwards OnChangeScene counts scene changes, and UpdateSystem makes up for one held back by
 * the rate prompt.
 */
#include "glimora/word/core/shared/GWSystem.h"

#include <limits>

#include "kestrum/core/KesEngine.h"
#include "kestrum/monetization/ads/admob/AdmobControllerSetup.h"
#include "kestrum/monetization/ads/core/AdRewardManager.h"
#include "kestrum/monetization/ads/core/AdSystem.h"
#include "kestrum/monetization/ads/videoads/VideoAdInterstitial.h"
#include "kestrum/monetization/ads/videoads/VideoAdReward.h"
#include "platform/ads/MobileAdsSim.h"
#include "platform/ads/VideoAdsSimSettings.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

namespace {

using Json = Platform::Settings::Json;
using namespace Kestrum::Monetization;

constexpr const char* kWiring = "ads.wiring";

// Reads settings fields by path; a field it cannot take keeps the caller's value, and the reason
// is noted when problems are wanted.
class FieldReader {
public:
    // Keeps a reference to the settings and a plain pointer to the list, so both must outlive the
    // reader; with a null list the reasons are dropped.
    FieldReader(const Platform::Settings& settings, std::vector<std::string>* problems)
        : m_settings(settings), m_problems(problems) {}

    void Read(const std::string& path, bool& field) {
        if (const Json* v = Find(path, "true or false", [](const Json& j) { return j.is_boolean(); })) field = v->get<bool>();
    }
    void Read(const std::string& path, int& field) {
        // The type is tested before the range: 3000000000 is a whole number but above the int
        // limit of 2147483647, so it is refused and the field keeps its value.
        if (const Json* v = Find(path, "a whole number", [](const Json& j) {
                return j.is_number_integer() && j.get<long long>() >= std::numeric_limits<int>::min() &&
                       j.get<long long>() <= std::numeric_limits<int>::max();
            }))
            field = v->get<int>();
    }
    void Read(const std::string& path, std::string& field) {
        if (const Json* v = Find(path, "a text", [](const Json& j) { return j.is_string(); })) field = v->get<std::string>();
    }

    // Each field is looked up by its own path, so a bad entry costs only that field its setting.
    void Read(const std::string& path, VideoAdData& data) {
        Read(path + ".game_id_ios", data.m_gameIdIOS);
        Read(path + ".game_id_android", data.m_gameIdAndroid);
        Read(path + ".show_order", data.m_showOrder);
        Read(path + ".should_load", data.m_shouldLoad);
    }
    // The interstitial and rewarded AdMob records have the same fields.
    template <class AdmobData>
    void ReadAdmob(const std::string& path, AdmobData& data) {
        Read(path + ".unit_id_ios", data.m_unitIdIOS);
        Read(path + ".unit_id_android", data.m_unitIdAndroid);
        Read(path + ".show_order", data.m_showOrder);
        Read(path + ".should_load", data.m_shouldLoad);
        Read(path + ".set_tag_child", data.m_setTagChild);
    }

private:
    // Returns null both for a missing value and for one that accepts refuses; only the noted
    // message tells the two apart.
    template <class Accepts>
    const Json* Find(const std::string& path, const char* kind, Accepts accepts) {
        const Json* value = m_settings.Find(path);
        if (value != nullptr && accepts(*value)) return value;
        if (m_problems != nullptr)
            m_problems->push_back("settings: \"" + path + "\" " + (value == nullptr ? "is missing" : std::string("must be ") + kind) +
                                  "; the default is used");
        return nullptr;
    }

    const Platform::Settings& m_settings;
    std::vector<std::string>* m_problems;
};

std::string WiringPath(const char* key) { return std::string(kWiring) + "." + key; }

AdmobTestConfig ReadAdmobTestConfig(FieldReader& reader) {
    AdmobTestConfig config;
    reader.Read(WiringPath("admob_test.test_on"), config.m_testOn);
    reader.Read(WiringPath("admob_test.test_device_id"), config.m_testDeviceID);
    return config;
}

}  // namespace

AdmobTestConfig GWSystem::AdmobTestConfigFrom(const Platform::Settings& settings) {
    // No list is passed: BuildGWSystem reads the same two fields with one and notes what is wrong
    // with them there.
    FieldReader reader(settings, nullptr);
    return ReadAdmobTestConfig(reader);
}

void GWSystem::InitSystem() {
    if (Platform::World* world = GetWorld())
        for (const std::string& line : m_settingsProblems) world->GetLog().Warning(line);
}

void GWSystem::StartSystem(Kestrum::Core::KesEngine& engine) {
    Platform::World& world = *GetWorld();
    Platform::Log& log = world.GetLog();
    AdSystem* adSystem = engine.GetSystem<AdSystem>();
    if (adSystem == nullptr) {
        log.Error("GWSystem found no ad system; no ads are shown in this run");
        return;
    }

    auto* rewardManager = adSystem->GetManager<AdRewardManager>();
    if (rewardManager == nullptr) log.Error("GWSystem found no reward manager; no rewarded video is shown in this run");
    // TakeVideoAds is called only inside this branch, so a video that should not load does not
    // cause the service to be made.
    if (rewardManager != nullptr && m_rewardVideo.m_shouldLoad)
        rewardManager->Add(std::make_shared<VideoAdReward>(m_rewardVideo, TakeVideoAds(world), log));

    m_interstitialManager = adSystem->GetManager<AdInterstitialManager>();
    if (m_interstitialManager == nullptr) {
        log.Error("GWSystem found no interstitial manager; no interstitial is shown in this run");
    } else {
        m_interstitialManager->Init(m_interstitialInterval);
        // Needs a game id as well as the load flag; without either the manager is still set up,
        // just without this adapter.
        if (m_interstitialVideo.m_shouldLoad && !m_interstitialVideo.GameId().empty())
            m_interstitialManager->Add(std::make_shared<VideoAdInterstitial>(m_interstitialVideo, TakeVideoAds(world), log));
    }

    // The controller registers its adapters with both managers once AdMob is up, so it needs both.
    if (m_interstitialManager != nullptr && rewardManager != nullptr) {
        // An unset factory ends like one that returns null: AdMob stays off, while the video
        // adapters added above remain.
        std::shared_ptr<Platform::MobileAds> mobileAds = m_mobileAdsFactory ? m_mobileAdsFactory(world) : nullptr;
        if (mobileAds == nullptr) {
            log.Error("GWSystem has no mobile ads service; AdMob is off in this run");
        } else {
            AdmobControllerSetup setup;
            setup.m_interstitialManager = m_interstitialManager;
            setup.m_rewardManager = rewardManager;
            // Unlike the two records that follow, the banner's is fixed here and not read from the
            // settings.
            setup.m_bannerAdmobData = BannerAdmobData("", "", "", false);
            setup.m_interstitialAdmobData = m_interstitialAdmob;
            setup.m_rewardAdmobData = m_rewardAdmob;
            setup.m_hideBanner = true;
            setup.m_hideBannerInMenu = true;
            m_admobController = CreateAdmobController(std::move(mobileAds), log, setup);
            m_admobController->SetSystemFunc(&GWSystem::IsInHideBannerScene, &GWSystem::ShouldShowAds);
            m_admobController->OnStart(m_admobGDPRActive, adSystem->m_admobTestConfig);
        }
    }

    m_ratePrompt = engine.GetSystem<RateGameSystem::RateGameManager>();
    m_appPermissionCntroller = engine.GetSystem<Kestrum::AppPermission::AppPermissionController>();
    if (m_appPermissionCntroller == nullptr)
        log.Error("GWSystem found no permission system; no permission is requested in this run");
    else
        m_appPermissionCntroller->SetAdsStatus(true);
}

void GWSystem::OnChangeScene(int) {
    if (m_interstitialManager == nullptr) return;
    // The rate prompt, an earlier system, has already decided on this scene load: an ad now would
    // lie over it, so the change that would bring one is counted once the prompt is answered.
    if (m_interstitialManager->IsBeforeShowInterstitial() && IsRatePromptShown()) {
        // Only marks that a change is waiting: if further scene changes are held back before the
        // prompt is answered, they all count as one.
        m_interstitialWaiting = true;
        return;
    }
    // This change takes the place of one still waiting, so UpdateSystem does not count a second
    // time.
    m_interstitialWaiting = false;
    CountSceneChange();
}

void GWSystem::UpdateSystem(float) {
    if (!m_interstitialWaiting || IsRatePromptShown()) return;
    m_interstitialWaiting = false;
    CountSceneChange();
}

// Uses the manager without a test: OnChangeScene returns early without one, and sets the waiting
// flag for UpdateSystem only past that point.
void GWSystem::CountSceneChange() {
    m_interstitialManager->AddInterval();
    // Asked after AddInterval, so it goes by the new count, whereas OnChangeScene asks before the
    // change is counted.
    if (m_interstitialManager->IsBeforeShowInterstitial() && m_appPermissionCntroller != nullptr)
        m_appPermissionCntroller->OnBeforeShowInterstitial();
}

// Made at the first request and kept; with no factory set the result is null, which the caller
// passes on to its adapter.
std::shared_ptr<Platform::VideoAdsSdk> GWSystem::TakeVideoAds(Platform::World& world) {
    // Both video adapters share the one service.
    if (m_videoAds == nullptr && m_videoAdsFactory) m_videoAds = m_videoAdsFactory(world);
    return m_videoAds;
}

Platform::ObjectTemplate BuildGWSystem(const Platform::Settings& settings, const Platform::SpriteStore* sprites) {
    auto root = std::make_shared<Platform::SceneObject>("GWSystem");
    auto& system = root->AddComponent<GWSystem>();
    FieldReader reader(settings, &system.m_settingsProblems);
    reader.Read(WiringPath("admob_gdpr_active"), system.m_admobGDPRActive);
    reader.Read(WiringPath("interstitial_interval"), system.m_interstitialInterval);
    reader.Read(WiringPath("reward_video"), system.m_rewardVideo);
    reader.ReadAdmob(WiringPath("reward_admob"), system.m_rewardAdmob);
    reader.Read(WiringPath("interstitial_video"), system.m_interstitialVideo);
    reader.ReadAdmob(WiringPath("interstitial_admob"), system.m_interstitialAdmob);
    ReadAdmobTestConfig(reader);  // only checked here: the ad system's template carries it

    // The services keep their own copies of the settings they need.
    system.m_mobileAdsFactory = [settings, sprites](Platform::World& world) -> std::shared_ptr<Platform::MobileAds> {
        // The settings are captured as a copy but the sprite store as a pointer, so the store must
        // still exist when either factory runs.
        return Platform::MobileAdsSim::Create(world, settings, sprites);
    };
    // These settings are worked out now, at build time, while the factory above hands on the whole
    // settings when it runs.
    system.m_videoAdsFactory = [simSettings = Platform::VideoAdsSimSettings::FromSettings(settings),
                                sprites](Platform::World& world) {
        return Platform::VideoAdsSdk::Create(world, simSettings, sprites);
    };
    return root;
}

}  // namespace Glimora::Word
