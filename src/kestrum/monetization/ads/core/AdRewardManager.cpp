#include "kestrum/monetization/ads/core/AdRewardManager.h"

#include <algorithm>
#include <utility>

#include "kestrum/monetization/ads/core/AdapterOrder.h"

namespace Kestrum::Monetization {

void AdRewardManager::Add(std::shared_ptr<IReward> adapter) {
    if (adapter == nullptr || std::find(m_rewards.begin(), m_rewards.end(), adapter) != m_rewards.end()) return;
    m_rewards.push_back(std::move(adapter));
}

bool AdRewardManager::Show(IRewardAdListener* listener) {
    if (m_rewards.empty()) return false;
    // Remembered even when no adapter can show now: a later reward still reaches it.
    m_rewardListener = listener;
    return ShowByOrder(m_rewards, [this](IReward& adapter) { return adapter.ShowReward(this); });
}

bool AdRewardManager::IsRewardReady() const {
    return std::any_of(m_rewards.begin(), m_rewards.end(),
                       [](const std::shared_ptr<IReward>& adapter) { return adapter->IsRewardReady(); });
}

void AdRewardManager::ForgetListener(const IRewardAdListener* listener) {
    if (listener != nullptr && m_rewardListener == listener) m_rewardListener = nullptr;
}

void AdRewardManager::OnRewarded() {
    const std::lock_guard lock(m_reportMutex);
    m_rewardReported = true;
}

bool AdRewardManager::TakeRewardReport() {
    const std::lock_guard lock(m_reportMutex);
    return std::exchange(m_rewardReported, false);
}

void AdRewardManager::UpdateAdManager(float dt) {
    // A report restarts the delay from this frame on, as if the timer had been created the
    // moment the service reported.
    if (TakeRewardReport()) m_rewardedTimer.emplace(kRewardDelay);
    if (!m_rewardedTimer || m_rewardedTimer->UpdateTimer(dt)) return;
    m_rewardedTimer.reset();
    // Forgotten before the call, so that the listener may ask for the next video at once.
    if (IRewardAdListener* listener = std::exchange(m_rewardListener, nullptr)) listener->OnRewarded();
}

}  // namespace Kestrum::Monetization
