// A simulated mobile ads service with its consent component: fill, latency, failures and the
// consent answer come from MobileAdsSimConfig, shown ads are house-ad views drawn over the
// scene, and every callback arrives on the service's own thread. Deterministic for a seed: the
// results fall due in frame time and each frame waits for the callbacks it delivers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/MobileAds.h"
#include "platform/ads/MobileAdsCallbackThread.h"
#include "platform/ads/MobileAdsSimConfig.h"
#include "platform/render/SpriteStore.h"

namespace Platform {

class World;
class MobileAdsHouseAdView;
struct HouseAdContent;

class MobileAdsSim : public MobileAds, public MobileAdsConsent, public std::enable_shared_from_this<MobileAdsSim> {
public:
    // Adds a persistent object that drives the service from the world's frames. sprites may be
    // nullptr (plain colours); it must outlive the service.
    static std::shared_ptr<MobileAdsSim> Create(World& world, MobileAdsSimConfig config, const SpriteStore* sprites = nullptr);
    // The same, configured from the "ads.admob_sim" settings.
    static std::shared_ptr<MobileAdsSim> Create(World& world, const Settings& settings, const SpriteStore* sprites = nullptr);
    ~MobileAdsSim() override;

    // MobileAds
    MobileAdsConsent& Consent() override { return *this; }
    void Initialize(std::function<void()> onComplete) override;
    void RunInNextFrame(std::function<void()> action) override;
    void LoadInterstitial(const std::string& unitId, const AdRequest& request, AdLoadCallback<InterstitialAd> onLoaded) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request, AdLoadCallback<RewardedAd> onLoaded) override;
    void LoadAppOpen(const std::string& unitId, const AdRequest& request, AdLoadCallback<AppOpenAd> onLoaded) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    Connection AddAppStateListener(std::function<void(AppState)> listener) override;

    // MobileAdsConsent
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, AdErrorCallback onComplete) override;
    void LoadAndShowConsentFormIfRequired(AdErrorCallback onDismissed) override;
    bool CanRequestAds() const override;

    // Frame thread, once per frame (the driver calls it): runs the actions handed to the next
    // frame, advances the pending results by dt and delivers those that fall due.
    void Update(float dt);
    // The app's focus, as the driver hears it: losing it sends the app to the background.
    void OnAppFocus(bool hasFocus);
    // The world is going away: nothing more is drawn and no ad can be shown.
    void DetachWorld();

    // Inspection and tuning, for tests and diagnostics.
    MobileAdsSimConfig Config() const;
    void SetConfig(const MobileAdsSimConfig& config);
    bool IsInitialized() const;
    std::optional<ConsentRequestParameters> LastConsentRequest() const;
    int LoadRequests() const;
    // The full-screen ad on the screen now, or nullptr.
    MobileAdsHouseAdView* ShowingView() const { return m_showingView; }
    bool IsCallbackThread() const { return m_callbacks.IsCallbackThread(); }

    // Used by the service's own ad objects (frame thread).
    struct ShownAd;
    void Present(std::shared_ptr<ShownAd> ad);
    // The callback goes out with the next frame's deliveries.
    void Deliver(std::function<void()> callback);
    // A banner's load (or, after the refresh time, its refresh); onResult runs on the frame
    // thread with the result and the refresh time.
    void LoadBanner(const std::string& unitId, bool refresh,
                    std::function<void(std::optional<AdError>, float refreshSeconds)> onResult);

private:
    struct Pending {
        float remaining = 0.0f;
        std::function<void()> resolve;  // runs on the frame thread when due
    };

    MobileAdsSim(World& world, MobileAdsSimConfig config, const SpriteStore* sprites);
    // After the configured latency, on the frame thread.
    void Schedule(float seconds, std::function<void()> resolve);
    // No error when the load fills; draws from the seeded generator.
    std::optional<AdError> DrawLoadResult(const std::string& unitId);
    template <class Ad, class SimAd>
    void Load(const std::string& unitId, AdLoadCallback<Ad> onLoaded, int kind);
    void OnViewClosed(const std::shared_ptr<ShownAd>& ad, bool watchedToEnd);

    World* m_world;  // frame thread; nullptr once the world has gone
    const SpriteStore* m_sprites;
    MobileAdsHouseAdView* m_showingView = nullptr;  // frame thread

    Signal<AppState> m_appStateListeners;  // any thread, like the service's other calls

    mutable std::mutex m_mutex;  // guards everything below
    MobileAdsSimConfig m_config;
    std::mt19937 m_random;
    std::vector<Pending> m_pending;
    std::vector<std::function<void()>> m_outbox;        // to the callback thread
    std::vector<std::function<void()>> m_frameActions;  // to the frame thread
    std::optional<ConsentRequestParameters> m_lastConsentRequest;
    bool m_consentInfoUpdated = false;
    bool m_canRequestAds = false;
    bool m_initialized = false;
    int m_loadRequests = 0;
    int m_responses = 0;

    MobileAdsCallbackThread m_callbacks;  // last: stopped before the state above goes
};

}  // namespace Platform
