// Rewarded videos from one AdMob ad unit: holds one loaded video and loads the next after every
// show or failed attempt. The reward goes straight to the listener from the service's thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kestrum/monetization/ads/admob/AdmobData.h"
#include "kestrum/monetization/ads/core/IReward.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Log.h"

namespace Kestrum::Monetization {

class AdMobReward : public IReward, public std::enable_shared_from_this<AdMobReward> {
public:
    // Takes the Android unit id, the show order and the tag flag, then loads the first video.
    static std::shared_ptr<AdMobReward> Create(const RewardAdmobData& data, std::shared_ptr<Platform::MobileAds> sdk,
                                               Platform::Log& log);

    int Order() const override { return m_order; }
    // Remembers the listener, whose OnRewarded must be safe from any thread (the reward
    // manager's is). Without a video that can be shown it loads again and answers false.
    bool ShowReward(IRewardAdListener* listener) override;
    bool IsRewardReady() const override { return m_rewardedAd != nullptr && m_rewardedAd->CanShowAd(); }

    const std::string& UnitId() const { return m_unitID; }
    bool TagForChild() const { return m_tagForChild; }
    bool HasAd() const { return m_rewardedAd != nullptr; }
    IRewardAdListener* Listener() const { return m_listener; }

    AdMobReward(const RewardAdmobData& data, std::shared_ptr<Platform::MobileAds> sdk, Platform::Log& log);

private:
    void Reload();
    // Frame thread, from the service's callbacks.
    void OnLoaded(std::shared_ptr<Platform::RewardedAd> ad, std::optional<Platform::AdError> error);
    void OnClosed(const Platform::RewardedAd* closed);

    std::shared_ptr<Platform::MobileAds> m_sdk;
    Platform::Log& m_log;
    IRewardAdListener* m_listener = nullptr;
    std::shared_ptr<Platform::RewardedAd> m_rewardedAd;
    bool m_tagForChild = false;
    std::string m_unitID;
    int m_order = 0;
};

}  // namespace Kestrum::Monetization
