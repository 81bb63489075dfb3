// The mobile ads service as the game sees it: consent, initialisation, full-screen ads, banners.
// A simulated service implements it on desktop and headless builds; a phone build binds the
// vendor's SDK behind the same calls.
//
// Threads: every callback may arrive on a thread of the service, never the frame thread. Work
// that touches the game is handed back with RunInNextFrame. Show and the banner calls are made
// on the frame thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Signal.h"

namespace Platform {

struct AdError {
    std::string message;

    AdError() = default;
    explicit AdError(std::string message_) : message(std::move(message_)) {}
};

using AdErrorCallback = std::function<void(std::optional<AdError>)>;

// ---- consent ----

enum class ConsentDebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    ConsentDebugGeography debugGeography = ConsentDebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;  // only for test devices
};

// The user-messaging part of the service: asks for consent where the law wants it.
class MobileAdsConsent {
public:
    virtual ~MobileAdsConsent() = default;
    // Completion with no error when the consent state is known.
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, AdErrorCallback onComplete) = 0;
    // Shows the consent form when the user has to answer one; dismissal with no error otherwise.
    virtual void LoadAndShowConsentFormIfRequired(AdErrorCallback onDismissed) = 0;
    // Whether the user's answer (or its absence where none is needed) lets ads be requested.
    virtual bool CanRequestAds() const = 0;
};

// ---- ads ----

// An ad request; the game sends empty ones.
struct AdRequest {};

struct AdReward {
    std::string type;
    int amount = 0;
};

// What an impression earned, in micros of the currency.
struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode;
};

// Events of a full-screen ad; unset ones are not reported.
struct FullScreenContentEvents {
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdError&)> onFailedToOpen;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void(const AdValue&)> onPaid;
};

// One loaded full-screen ad; it can be shown once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    // A short description of the response that served the ad, for the log.
    virtual std::string ResponseInfo() const = 0;
    // Replaces the event callbacks; set before Show.
    virtual void SetEvents(FullScreenContentEvents events) = 0;
    // Frees the ad; it can no longer be shown and reports nothing more.
    virtual void Destroy() = 0;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    // onReward: the user watched to the end and earned the reward.
    virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
};

class AppOpenAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

template <class Ad>
using AdLoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

// ---- banners ----

enum class AdPosition { Top, Bottom };

struct AdSize {
    int width = 0;  // device-independent units; kFullWidth spans the screen
    int height = 0;
    bool adaptive = false;

    static constexpr int kFullWidth = -1;
    // The adaptive anchored size for the current orientation across the whole screen width.
    static AdSize AnchoredAdaptiveFullWidth() { return {kFullWidth, 0, true}; }
};

struct BannerEvents {
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void SetEvents(BannerEvents events) = 0;
    // Loads an ad into the view; a loaded banner keeps refreshing and reports every refresh.
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    // Removes the view; it reports nothing more.
    virtual void Destroy() = 0;
};

// ---- the service ----

enum class AppState { Foreground, Background };

// The name an app state is logged with.
inline const char* AppStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

class MobileAds {
public:
    virtual ~MobileAds() = default;

    virtual MobileAdsConsent& Consent() = 0;
    // Completion once the service is ready; it may come on any thread.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // Runs the action once on the frame thread, before the next frame's updates are over.
    // Safe from any thread.
    virtual void RunInNextFrame(std::function<void()> action) = 0;

    virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                  AdLoadCallback<InterstitialAd> onLoaded) = 0;
    virtual void LoadRewarded(const std::string& unitId, const AdRequest& request, AdLoadCallback<RewardedAd> onLoaded) = 0;
    virtual void LoadAppOpen(const std::string& unitId, const AdRequest& request, AdLoadCallback<AppOpenAd> onLoaded) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;

    // The app moving to the foreground or the background, until the connection is dropped.
    virtual Connection AddAppStateListener(std::function<void(AppState)> listener) = 0;
};

}  // namespace Platform
