// Routes a request for a rewarded video to whichever registered ad service can serve it, and
// hands the reward to the requester from the frame update, a short delay after the service
// reports it.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "kestrum/chrono/Timer.h"
#include "kestrum/monetization/ads/core/IAdsManager.h"
#include "kestrum/monetization/ads/core/IReward.h"
#include "kestrum/monetization/ads/core/IRewardAdListener.h"
#include "platform/scene/Component.h"

namespace Kestrum::Monetization {

class AdRewardManager : public Platform::ComponentOf<AdRewardManager>, public IAdsManager, public IRewardAdListener {
public:
    // Seconds of frame time between the service's report and the requester's reward; the
    // requester hears of it in the first frame update that passes this much.
    static constexpr float kRewardDelay = 0.1f;

    AdRewardManager() = default;
    // A copy starts empty: adapters register with the living manager.
    AdRewardManager(const AdRewardManager& other)
        : ComponentOf(other), IAdsManager(other), IRewardAdListener(other) {}

    // Ignores an adapter already registered.
    void Add(std::shared_ptr<IReward> adapter);
    // Remembers listener for the next reward and asks the adapters, lowest Order first, until one
    // shows a video; true when one did. With no adapter at all the listener is not remembered and
    // never called.
    bool Show(IRewardAdListener* listener);
    // True when some adapter has a video loaded and ready to show.
    bool IsRewardReady() const;
    // A listener that goes away before its reward arrives (its scene was left) withdraws here,
    // so that no reward is handed to it afterwards.
    void ForgetListener(const IRewardAdListener* listener);

    // Called by an adapter when the user has earned the reward; safe from any thread. It only
    // records the report; a second report before the hand-over starts the delay afresh.
    void OnRewarded() override;
    // Frame thread: picks up a reported reward and, once the delay has passed, calls the
    // remembered listener's OnRewarded and forgets it.
    void UpdateAdManager(float dt) override;

    const std::vector<std::shared_ptr<IReward>>& Rewards() const { return m_rewards; }
    IRewardAdListener* RewardListener() const { return m_rewardListener; }

private:
    // True when a report arrived since the last call.
    bool TakeRewardReport();

    // Frame thread only.
    std::vector<std::shared_ptr<IReward>> m_rewards;
    IRewardAdListener* m_rewardListener = nullptr;
    std::optional<Chrono::Timer> m_rewardedTimer;

    // The only state shared with the ad services' threads.
    std::mutex m_reportMutex;
    bool m_rewardReported = false;
};

}  // namespace Kestrum::Monetization
