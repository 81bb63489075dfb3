// A world with the simulated mobile ads service and the two ad managers, for the AdMob adapter
// tests. Results fall due after a tenth of a second of frame time.
#pragma once

#include <memory>

#include "kestrum/monetization/ads/core/AdInterstitialManager.h"
#include "kestrum/monetization/ads/core/AdRewardManager.h"
#include "kestrum/monetization/ads/core/IRewardAdListener.h"
#include "platform/ads/MobileAdsHouseAdView.h"
#include "platform/ads/MobileAdsSim.h"
#include "support/WorldFixture.h"

namespace TestSupport {

inline Platform::MobileAdsSimConfig QuickSimConfig() {
    Platform::MobileAdsSimConfig config;
    config.loadLatencySeconds = 0.1f;
    config.initLatencySeconds = 0.1f;
    config.consentLatencySeconds = 0.1f;
    config.countdownSeconds = 1.0f;
    config.bannerRefreshSeconds = 0.0f;
    return config;
}

class AdmobFixture : public WorldFixture {
protected:
    // Enough frames for one result to fall due and its work to run on the frame thread.
    static constexpr int kSettle = 12;

    std::shared_ptr<Platform::MobileAdsSim> sim = Platform::MobileAdsSim::Create(*world, QuickSimConfig());
    Platform::SceneObject& managers = MakeManagers();
    Kestrum::Monetization::AdInterstitialManager& interstitials =
        managers.AddComponent<Kestrum::Monetization::AdInterstitialManager>();
    Kestrum::Monetization::AdRewardManager& rewards = managers.AddComponent<Kestrum::Monetization::AdRewardManager>();

    // Frames with the reward manager updated as the ad system would.
    void Run(int count) {
        for (int i = 0; i < count; ++i) {
            world->Tick(1.0f / 60.0f);
            rewards.UpdateAdManager(1.0f / 60.0f);
        }
    }
    void Settle() { Run(kSettle); }
    void WithConfig(void (*change)(Platform::MobileAdsSimConfig&)) {
        Platform::MobileAdsSimConfig config = sim->Config();
        change(config);
        sim->SetConfig(config);
    }
    // Watches the shown ad to its end (or not) and closes it.
    void FinishShownAd(bool watchToEnd) {
        Platform::MobileAdsHouseAdView* view = sim->ShowingView();
        ASSERT_NE(view, nullptr);
        if (watchToEnd) Run(static_cast<int>(view->Content().countdownSeconds * 60.0f) + 2);
        view->Close();
    }
    bool Logged(const std::string& text) const { return sink.Contains(Platform::LogLevel::Info, text); }
    bool LoggedError(const std::string& text) const { return sink.Contains(Platform::LogLevel::Error, text); }

private:
    Platform::SceneObject& MakeManagers() {
        Platform::SceneObject& object = world->CreateObject("Managers");
        world->MarkPersistent(object);
        return object;
    }
};

// Counts the rewards handed to it.
class CountingListener : public Kestrum::Monetization::IRewardAdListener {
public:
    void OnRewarded() override { ++rewards; }
    int rewards = 0;
};

}  // namespace TestSupport
