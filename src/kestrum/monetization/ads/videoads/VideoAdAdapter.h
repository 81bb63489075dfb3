// What the video-ad service's interstitial and rewarded adapters share: initialising the service,
// keeping one ad of their placement loaded, and answering show requests by that readiness.
// The service's reports may come from its own thread: there they only record readiness and hand
// the rest (log lines, the next load, rewards) to the frame thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "kestrum/monetization/ads/videoads/VideoAdData.h"
#include "platform/ads/VideoAdsSdk.h"
#include "platform/core/Log.h"

namespace Kestrum::Monetization {

class VideoAdAdapter : public Platform::IVideoAdsInitializationListener,
                       public Platform::IVideoAdsLoadListener,
                       public Platform::IVideoAdsShowListener {
public:
    // The log lines that tell the two adapters apart.
    struct LogLines {
        std::string init;
        std::string initCompleted;
        std::string initFailed;  // followed by the service's message
        std::string loadEntry;
        std::string alreadyLoaded;
        std::string loadFailed;  // followed by the service's message
        std::string showRequest;
        std::string showFailed;  // followed by "<placement>: <error> - <message>"
    };

    ~VideoAdAdapter() override;
    VideoAdAdapter(const VideoAdAdapter&) = delete;
    VideoAdAdapter& operator=(const VideoAdAdapter&) = delete;

    // Frame thread. Asks the service for the next ad of the placement unless one is loaded.
    void LoadAd();
    bool IsReady() const { return m_ready.load(); }
    const std::string& PlacementId() const { return m_addUnit; }

    // The service's reports; any thread.
    void OnInitializationComplete() override;
    void OnInitializationFailed(Platform::VideoAdsInitializationError error, const std::string& message) override;
    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, Platform::VideoAdsLoadError error, const std::string& message) override;
    void OnShowStart(const std::string& placementId) override;
    void OnShowClick(const std::string& placementId) override;
    void OnShowComplete(const std::string& placementId, Platform::VideoAdsShowCompletionState state) override;
    void OnShowFailure(const std::string& placementId, Platform::VideoAdsShowError error, const std::string& message) override;

protected:
    // Initialises the service unless it already runs; the first show request then starts the
    // first load.
    VideoAdAdapter(std::string placementId, LogLines lines, const VideoAdData& adData,
                   std::shared_ptr<Platform::VideoAdsSdk> sdk, Platform::Log& log);

    // Frame thread. Logs the show request; shows the loaded ad (true) or starts a load (false).
    bool ShowLoadedAd();
    // Runs the action on the frame thread, unless this adapter has gone by then.
    void OnFrameThread(std::function<void()> action);
    // The placement's video ended, on the frame thread.
    virtual void OnVideoEnded(const std::string& /*placementId*/, Platform::VideoAdsShowCompletionState /*state*/) {}

    Platform::Log& m_log;
    const int m_order;

private:
    const std::string m_addUnit;
    const LogLines m_lines;
    const std::shared_ptr<Platform::VideoAdsSdk> m_sdk;
    // The one state the service's thread writes.
    std::atomic<bool> m_ready{false};
    // Frame-thread actions hold a weak reference: an adapter that has gone is left alone.
    const std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace Kestrum::Monetization
