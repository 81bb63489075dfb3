/*
 * Plays an ad service inside the process: consent, initialisation, loads, banners and full-screen
 * shows, with delays and failures taken from the config. A request becomes a timed entry in
 * m_pending; Update counts it down, runs its resolve on the frame thread, and the resolve puts the
 * game's callback in m_outbox. At the end of the same Update the outbox goes to the callback
 * thread, and the frame waits for it. m_mutex guards the queues, the config and the flags, because
 * callbacks may call back into the sim from that thread; no callback or resolve runs while it is
 * held.
 */
#include "platform/ads/MobileAdsSim.h"

#include <algorithm>
#include <utility>

#include "platform/ads/MobileAdsHouseAdView.h"
#include "platform/ads/MobileAdsSimDriver.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Platform {

namespace {

// Travels as a plain int through Load and ShownAd; ViewKind turns it into the view's own enum.
enum AdKind { kInterstitial, kRewarded, kAppOpen };

HouseAdContent::Kind ViewKind(int kind) {
    if (kind == kRewarded) return HouseAdContent::Kind::Rewarded;
    if (kind == kAppOpen) return HouseAdContent::Kind::AppOpen;
    return HouseAdContent::Kind::Interstitial;
}

// What a simulated impression earns: a few hundred micros of a dollar.
const AdValue kImpressionValue{250, "USD"};
constexpr const char* kRewardType = "reward";

}  // namespace

// One loaded full-screen ad, shared between the ad object the game holds and the view showing it.
struct MobileAdsSim::ShownAd {
    int kind = kInterstitial;
    std::string unitId;
    std::string responseInfo;
    FullScreenContentEvents events;
    std::function<void(const AdReward&)> onReward;
    // Goes one way: once set, by a real show or a simulated failure to open, the ad cannot be
    // shown again.
    bool shown = false;
    bool destroyed = false;
};

namespace {

// The game's handle on a loaded ad; it lives on the frame thread like every show.
template <class Base>
class SimFullScreenAd : public Base {
public:
    // The handle holds the sim weakly, so an ad the game keeps does not keep the sim alive.
    SimFullScreenAd(std::weak_ptr<MobileAdsSim> sim, std::shared_ptr<MobileAdsSim::ShownAd> ad)
        : m_sim(std::move(sim)), m_ad(std::move(ad)) {}

    // True does not promise a show: Present can still refuse because another ad is up, the world
    // is gone or the config asks for a failure.
    bool CanShowAd() const override { return !m_ad->shown && !m_ad->destroyed && !m_sim.expired(); }
    std::string ResponseInfo() const override { return m_ad->responseInfo; }
    void SetEvents(FullScreenContentEvents events) override { m_ad->events = std::move(events); }
    // Dropping the handlers frees whatever they captured. A view already on screen stays up and
    // closes normally, but no reward or close event is queued for it any more. Callbacks already
    // in the outbox are copies and still run.
    void Destroy() override {
        m_ad->destroyed = true;
        m_ad->events = {};
        m_ad->onReward = nullptr;
    }

protected:
    void ShowWith(std::function<void(const AdReward&)> onReward) {
        // Stored before Present because the view's finished callback reads it from the shared ad,
        // not from this handle.
        m_ad->onReward = std::move(onReward);
        if (auto sim = m_sim.lock()) sim->Present(m_ad);
    }

private:
    std::weak_ptr<MobileAdsSim> m_sim;
    std::shared_ptr<MobileAdsSim::ShownAd> m_ad;
};

class SimInterstitialAd : public SimFullScreenAd<InterstitialAd> {
public:
    using SimFullScreenAd::SimFullScreenAd;
    void Show() override { ShowWith(nullptr); }
};

class SimRewardedAd : public SimFullScreenAd<RewardedAd> {
public:
    using SimFullScreenAd::SimFullScreenAd;
    void Show(std::function<void(const AdReward&)> onReward) override { ShowWith(std::move(onReward)); }
};

class SimAppOpenAd : public SimFullScreenAd<AppOpenAd> {
public:
    using SimFullScreenAd::SimFullScreenAd;
    void Show() override { ShowWith(nullptr); }
};

// A banner: loads, refreshes while it is loaded, and reports each result. Frame thread only.
class SimBannerView : public BannerView, public std::enable_shared_from_this<SimBannerView> {
public:
    SimBannerView(std::weak_ptr<MobileAdsSim> sim, std::string unitId) : m_sim(std::move(sim)), m_unitId(std::move(unitId)) {}

    void SetEvents(BannerEvents events) override { m_events = std::move(events); }
    void Load(const AdRequest&) override { RequestLoad(false); }
    void Show() override { m_visible = !m_destroyed; }
    void Hide() override { m_visible = false; }
    bool IsVisible() const override { return m_visible; }
    void Destroy() override {
        m_destroyed = true;
        m_visible = false;
        m_events = {};
    }

    // The sim's answer to one load or refresh.
    void OnResult(std::optional<AdError> error, float refreshSeconds) {
        if (m_destroyed) return;
        auto sim = m_sim.lock();
        if (sim == nullptr) return;
        if (error) {
            // The handler is copied into the queue, so a SetEvents or Destroy that follows does
            // not change what this result delivers.
            if (m_events.onLoadFailed) sim->Deliver([callback = m_events.onLoadFailed, e = *error] { callback(e); });
        } else if (m_events.onLoaded) {
            sim->Deliver(m_events.onLoaded);
        }
        // A banner that has shown an ad keeps trying to refresh it, failed refreshes included.
        if (!error) m_hasLoaded = true;
        // A first load that fails is not retried; the game has to call Load again. After one
        // success each result asks for the next, until the banner is destroyed or released or the
        // interval is 0. Hide does not stop the chain.
        if (m_hasLoaded && refreshSeconds > 0.0f) RequestLoad(true);
    }
    const std::string& UnitId() const { return m_unitId; }

private:
    void RequestLoad(bool refresh);

    std::weak_ptr<MobileAdsSim> m_sim;
    std::string m_unitId;
    BannerEvents m_events;
    bool m_visible = true;  // a banner view shows from the start, empty until it has loaded
    bool m_destroyed = false;
    bool m_hasLoaded = false;
};

}  // namespace

// ---- construction ----

std::shared_ptr<MobileAdsSim> MobileAdsSim::Create(World& world, MobileAdsSimConfig config, const SpriteStore* sprites) {
    // It has to be owned by a shared_ptr, since ads, banners and views are given weak_from_this().
    std::shared_ptr<MobileAdsSim> sim(new MobileAdsSim(world, config, sprites));
    SceneObject& driver = world.CreateObject("MobileAdsSim");
    // Persistent, so that the driver survives a scene load while requests are still pending.
    world.MarkPersistent(driver);
    driver.AddComponent<MobileAdsSimDriver>(sim);
    return sim;
}

std::shared_ptr<MobileAdsSim> MobileAdsSim::Create(World& world, const Settings& settings, const SpriteStore* sprites) {
    return Create(world, MobileAdsSimConfig::FromSettings(settings, world.GetLog()), sprites);
}

MobileAdsSim::MobileAdsSim(World& world, MobileAdsSimConfig config, const SpriteStore* sprites)
    : m_world(&world), m_sprites(sprites), m_config(config), m_random(config.seed) {}

MobileAdsSim::~MobileAdsSim() = default;

// To be called before the world goes away: both pointers lead into it. Later shows are then
// refused with onFailedToOpen, while loads and consent requests still resolve.
void MobileAdsSim::DetachWorld() {
    m_world = nullptr;
    m_showingView = nullptr;
}

// ---- frame ----

void MobileAdsSim::Schedule(float seconds, std::function<void()> resolve) {
    // Even a delay of 0 waits for an Update, so a request never answers from within its own call.
    const std::lock_guard lock(m_mutex);
    m_pending.push_back({seconds, std::move(resolve)});
}

void MobileAdsSim::Deliver(std::function<void()> callback) {
    // Dropping empty functions here lets callers pass optional events such as onOpened without a
    // test. The lock below means that Deliver must not be called with m_mutex held.
    if (!callback) return;
    const std::lock_guard lock(m_mutex);
    m_outbox.push_back(std::move(callback));
}

void MobileAdsSim::RunInNextFrame(std::function<void()> action) {
    if (!action) return;
    const std::lock_guard lock(m_mutex);
    m_frameActions.push_back(std::move(action));
}

void MobileAdsSim::Update(float dt) {
    std::vector<std::function<void()>> actions;
    {
        const std::lock_guard lock(m_mutex);
        // Swapped out and run without the lock, so an action may use the sim freely. One that
        // calls RunInNextFrame again adds to the emptied list and so waits for the next frame.
        actions.swap(m_frameActions);
    }
    for (auto& action : actions) action();

    // Results fall due in the order they were asked for; a resolve may schedule more (a banner's
    // refresh), which starts counting from the next frame.
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(m_mutex);
        for (Pending& pending : m_pending) {
            // A delay of 0.25 with frames of 0.1 goes to 0.15, 0.05 and -0.05, and so falls due in
            // the third frame.
            pending.remaining -= dt;
            // Only collected here: the resolves take m_mutex themselves through Deliver, Schedule
            // and Config.
            if (pending.remaining <= 0.0f) due.push_back(std::move(pending.resolve));
        }
        std::erase_if(m_pending, [](const Pending& pending) { return !pending.resolve; });
    }
    for (auto& resolve : due) resolve();

    // Taken after the resolves, so their callbacks go out in this same frame. Whatever those
    // callbacks queue in turn waits for the next Update.
    std::vector<std::function<void()>> outbox;
    {
        const std::lock_guard lock(m_mutex);
        outbox.swap(m_outbox);
    }
    m_callbacks.RunAndWait(std::move(outbox));
}

void MobileAdsSim::OnAppFocus(bool hasFocus) {
    const AppState state = hasFocus ? AppState::Foreground : AppState::Background;
    const std::lock_guard lock(m_mutex);
    m_appStateListeners.ForEach([&](const std::function<void(AppState)>& listener) {
        // Pushed directly because the lock is already held and Deliver would take it again. The
        // listener is copied, so one disconnected before delivery still gets this event.
        m_outbox.push_back([listener, state] { listener(state); });
    });
}

Connection MobileAdsSim::AddAppStateListener(std::function<void(AppState)> listener) {
    return m_appStateListeners.Connect(std::move(listener));
}

// ---- consent ----

void MobileAdsSim::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, AdErrorCallback onComplete) {
    float latency = 0.0f;
    {
        const std::lock_guard lock(m_mutex);
        m_lastConsentRequest = parameters;
        // The delay is fixed when the request is made, but the outcome is read when it resolves: a
        // SetConfig in between changes the answer and not the wait.
        latency = m_config.consentLatencySeconds;
    }
    // A bare this is enough, as the resolve is kept in this sim's own list and run by its Update.
    Schedule(latency, [this, onComplete = std::move(onComplete)] {
        std::optional<AdError> error;
        {
            const std::lock_guard lock(m_mutex);
            if (m_config.consentOutcome == SimConsentOutcome::UpdateError)
                error = AdError("Consent information update failed: the consent service could not be reached.");
            else
                m_consentInfoUpdated = true;
        }
        if (onComplete) Deliver([onComplete, error] { onComplete(error); });
    });
}

void MobileAdsSim::LoadAndShowConsentFormIfRequired(AdErrorCallback onDismissed) {
    // No form is drawn; the configured outcome stands for the player's answer. Called right after
    // RequestConsentInfoUpdate with the same latency, this still succeeds: both fall due in one
    // frame and the update, asked for first, resolves first. On an error m_canRequestAds keeps its
    // earlier value.
    Schedule(Config().consentLatencySeconds, [this, onDismissed = std::move(onDismissed)] {
        std::optional<AdError> error;
        {
            const std::lock_guard lock(m_mutex);
            if (!m_consentInfoUpdated)
                error = AdError("Consent form requested before the consent information was updated.");
            else if (m_config.consentOutcome == SimConsentOutcome::FormError)
                error = AdError("Consent form could not be loaded.");
            else
                m_canRequestAds = m_config.consentOutcome != SimConsentOutcome::Denied;
        }
        if (onDismissed) Deliver([onDismissed, error] { onDismissed(error); });
    });
}

bool MobileAdsSim::CanRequestAds() const {
    const std::lock_guard lock(m_mutex);
    return m_canRequestAds;
}

// ---- initialisation and loads ----

void MobileAdsSim::Initialize(std::function<void()> onComplete) {
    Schedule(Config().initLatencySeconds, [this, onComplete = std::move(onComplete)] {
        {
            const std::lock_guard lock(m_mutex);
            m_initialized = true;
        }
        // Queued after the flag is set, so the callback finds IsInitialized() true.
        Deliver(onComplete);
    });
}

// Returns nullopt for a fill. An empty id and the forced failures return before the draw, so they
// use up no random number and leave the sequence for later loads unchanged.
std::optional<AdError> MobileAdsSim::DrawLoadResult(const std::string& unitId) {
    const std::lock_guard lock(m_mutex);
    if (unitId.empty()) return AdError("Invalid ad unit id.");
    if (m_config.loadFailure == SimLoadFailure::Network) return AdError("Network error.");
    if (m_config.loadFailure == SimLoadFailure::Internal) return AdError("Internal error.");
    // 24 random bits: the same draw on every standard library.
    const double draw = static_cast<double>(m_random() >> 8) / 16777216.0;
    // The draw lies in [0, 1): a fillRate of 1 always fills and 0 never does. A generator value of
    // 0x80000000 gives 8388608 / 16777216 = 0.5, which fills at a rate of 0.6 but not at 0.4.
    if (draw >= m_config.fillRate) return AdError("No fill.");
    return std::nullopt;
}

// Ad is the interface the game receives, SimAd the class built for it. The callback gets either an
// ad or an error, never both.
template <class Ad, class SimAd>
void MobileAdsSim::Load(const std::string& unitId, AdLoadCallback<Ad> onLoaded, int kind) {
    float latency = 0.0f;
    {
        const std::lock_guard lock(m_mutex);
        ++m_loadRequests;
        latency = m_config.loadLatencySeconds;
    }
    Schedule(latency, [this, unitId, kind, onLoaded = std::move(onLoaded)] {
        // Without a callback there is nobody to take the ad, so the load ends before the draw; it
        // has still been counted in m_loadRequests.
        if (!onLoaded) return;
        if (std::optional<AdError> error = DrawLoadResult(unitId)) {
            Deliver([onLoaded, e = *error] { onLoaded(nullptr, e); });
            return;
        }
        auto shown = std::make_shared<ShownAd>();
        shown->kind = kind;
        shown->unitId = unitId;
        {
            const std::lock_guard lock(m_mutex);
            shown->responseInfo = "simulated response " + std::to_string(++m_responses) + " for " + unitId;
        }
        // The sim keeps no pointer to the ad. The game has to store the one it is given, or the ad
        // is gone once the callback has been released.
        std::shared_ptr<Ad> ad = std::make_shared<SimAd>(weak_from_this(), std::move(shown));
        Deliver([onLoaded, ad] { onLoaded(ad, std::nullopt); });
    });
}

void MobileAdsSim::LoadInterstitial(const std::string& unitId, const AdRequest&, AdLoadCallback<InterstitialAd> onLoaded) {
    Load<InterstitialAd, SimInterstitialAd>(unitId, std::move(onLoaded), kInterstitial);
}

void MobileAdsSim::LoadRewarded(const std::string& unitId, const AdRequest&, AdLoadCallback<RewardedAd> onLoaded) {
    Load<RewardedAd, SimRewardedAd>(unitId, std::move(onLoaded), kRewarded);
}

void MobileAdsSim::LoadAppOpen(const std::string& unitId, const AdRequest&, AdLoadCallback<AppOpenAd> onLoaded) {
    Load<AppOpenAd, SimAppOpenAd>(unitId, std::move(onLoaded), kAppOpen);
}

// ---- banners ----

void SimBannerView::RequestLoad(bool refresh) {
    auto sim = m_sim.lock();
    if (sim == nullptr || m_destroyed) return;
    // Holding the banner weakly lets the game end a refresh chain by releasing it: the pending
    // result then finds no banner and asks for nothing more.
    sim->LoadBanner(m_unitId, refresh, [weak = weak_from_this()](std::optional<AdError> error, float refreshSeconds) {
        if (auto banner = weak.lock()) banner->OnResult(std::move(error), refreshSeconds);
    });
}

void MobileAdsSim::LoadBanner(const std::string& unitId, bool refresh,
                              std::function<void(std::optional<AdError>, float refreshSeconds)> onResult) {
    float latency = 0.0f;
    {
        const std::lock_guard lock(m_mutex);
        ++m_loadRequests;
        // A refresh waits the refresh interval in place of the load latency. With a latency of 0.5
        // and an interval of 30, results come after about 0.5, 30.5 and 60.5 seconds.
        latency = refresh ? m_config.bannerRefreshSeconds : m_config.loadLatencySeconds;
    }
    Schedule(latency, [this, unitId, onResult = std::move(onResult)] {
        std::optional<AdError> error = DrawLoadResult(unitId);
        // Called directly on the frame thread, not through Deliver; the banner itself queues the
        // game's callback.
        onResult(std::move(error), Config().bannerRefreshSeconds);
    });
}

// Size and position are ignored, and nothing is added to the world: the banner only keeps state
// and reports events.
std::shared_ptr<BannerView> MobileAdsSim::CreateBanner(const std::string& unitId, AdSize, AdPosition) {
    return std::make_shared<SimBannerView>(weak_from_this(), unitId);
}

// ---- showing ----

void MobileAdsSim::Present(std::shared_ptr<ShownAd> ad) {
    const auto failToOpen = [this, &ad](const char* message) {
        if (ad->events.onFailedToOpen) Deliver([callback = ad->events.onFailedToOpen, e = AdError(message)] { callback(e); });
    };
    // Tested first, so the configured failure wins over the other refusals, and it uses the ad up.
    if (!ad->shown && !ad->destroyed && Config().showFailure) {
        ad->shown = true;
        failToOpen("The ad failed to open.");
        return;
    }
    if (ad->shown || ad->destroyed) return failToOpen("The ad has already been shown or destroyed.");
    // This refusal and the next leave shown false, so the same ad can be tried again later.
    if (m_showingView != nullptr) return failToOpen("Another ad is already showing.");
    if (m_world == nullptr) return failToOpen("There is no screen to show the ad on.");

    ad->shown = true;
    const MobileAdsSimConfig config = Config();
    HouseAdContent content{ViewKind(ad->kind), ad->unitId, config.countdownSeconds, config.autoCloseSeconds};
    // The view belongs to the world and can outlive the sim, so both callbacks test self before
    // they touch this. They hold the ad strongly, so its events still arrive if the game drops its
    // handle during the show.
    std::weak_ptr<MobileAdsSim> self = weak_from_this();
    m_showingView = &MobileAdsHouseAdView::Present(
        *m_world, m_sprites, std::move(content),
        [this, self, ad] {
            // Runs when the countdown ends, not when the view closes, so the reward is queued
            // ahead of onClosed. A skipped video does not get here.
            if (self.expired() || !ad->onReward || ad->destroyed) return;
            Deliver([callback = ad->onReward] { callback(AdReward{kRewardType, 1}); });
        },
        [this, self, ad](bool watchedToEnd) {
            if (!self.expired()) OnViewClosed(ad, watchedToEnd);
        });
    // Queued in the order the game is to see them: opened, impression, paid.
    Deliver(ad->events.onOpened);
    Deliver(ad->events.onImpression);
    if (ad->events.onPaid) Deliver([callback = ad->events.onPaid] { callback(kImpressionValue); });
}

void MobileAdsSim::OnViewClosed(const std::shared_ptr<ShownAd>& ad, bool) {
    // Cleared for a destroyed ad too, as every later show would otherwise be refused. It happens
    // before onClosed is delivered, so a handler that asks for the next ad finds the screen free.
    m_showingView = nullptr;
    if (!ad->destroyed) Deliver(ad->events.onClosed);
}

// ---- inspection ----

MobileAdsSimConfig MobileAdsSim::Config() const {
    const std::lock_guard lock(m_mutex);
    return m_config;
}

void MobileAdsSim::SetConfig(const MobileAdsSimConfig& config) {
    const std::lock_guard lock(m_mutex);
    // Applies to draws and requests from now on. Delays already running keep their length, and the
    // random sequence goes on without being seeded again.
    m_config = config;
}

bool MobileAdsSim::IsInitialized() const {
    const std::lock_guard lock(m_mutex);
    return m_initialized;
}

// Empty until the first consent request; set when the request is made, even if it later fails.
std::optional<ConsentRequestParameters> MobileAdsSim::LastConsentRequest() const {
    const std::lock_guard lock(m_mutex);
    return m_lastConsentRequest;
}

// Counts requests as they are made, banner refreshes and loads that later fail included.
int MobileAdsSim::LoadRequests() const {
    const std::lock_guard lock(m_mutex);
    return m_loadRequests;
}

}  // namespace Platform
