/*
 * Simulates a video-ad service in frame time. A request settles its outcome when it is made and
 * queues a report; Update counts the delays down, applies the state changes that fall due under
 * m_mutex, then lets Deliver make the listener calls without that lock, on the worker thread if
 * there is one. State is checked at the time of the call, so initialisation must have come due
 * before Load, and the load before Show.
 */
#include "platform/ads/VideoAdsSdk.h"

#include <algorithm>

#include "platform/ads/VideoAdsView.h"
#include "platform/scene/World.h"

namespace Platform {

namespace {

// Reports due within this much of a frame boundary count as due: frame steps are floats.
constexpr double kDueSlack = 1e-6;

// Drives the service from the frame loop and tells it when the world lets it go.
class VideoAdsDriver : public ComponentOf<VideoAdsDriver> {
public:
    // Held weakly so that the world's object does not keep the service alive; with a shared
    // pointer the destructor, which removes this object, would wait for the world to drop it.
    explicit VideoAdsDriver(std::weak_ptr<VideoAdsSdk> sdk) : m_sdk(std::move(sdk)) {}
    void Update(float dt) override {
        if (const auto sdk = m_sdk.lock()) sdk->Update(dt);
    }
    void OnDestroy() override {
        if (const auto sdk = m_sdk.lock()) sdk->DetachFromWorld();
    }

private:
    std::weak_ptr<VideoAdsSdk> m_sdk;
};

}  // namespace

std::shared_ptr<VideoAdsSdk> VideoAdsSdk::Create(World& world, VideoAdsSimSettings settings, const SpriteStore* sprites) {
    // The constructor is private, which rules out make_shared. The shared_ptr must exist before
    // the driver is added, because the driver takes a weak pointer from it.
    std::shared_ptr<VideoAdsSdk> sdk(new VideoAdsSdk(world, std::move(settings), sprites));
    SceneObject& driver = world.CreateObject("VideoAdsService");
    world.MarkPersistent(driver);
    driver.AddComponent<VideoAdsDriver>(sdk);
    sdk->m_driver = &driver;
    // The thread gets a raw pointer: a shared one would keep the service alive and its destructor,
    // which stops the thread, would not run. The destructor joins the thread before any member
    // goes.
    if (sdk->m_settings.callbacksOnWorkerThread) sdk->m_worker = std::thread([raw = sdk.get()] { raw->WorkerLoop(); });
    return sdk;
}

VideoAdsSdk::VideoAdsSdk(World& world, VideoAdsSimSettings settings, const SpriteStore* sprites)
    : m_settings(std::move(settings)), m_sprites(sprites), m_world(&world), m_random(m_settings.seed) {}

VideoAdsSdk::~VideoAdsSdk() {
    if (m_worker.joinable()) {
        {
            const std::lock_guard lock(m_workerMutex);
            // Set under the mutex so that the worker cannot miss it between testing its wait
            // condition and falling asleep.
            m_workerStop = true;
        }
        m_workerSignal.notify_all();
        m_worker.join();
    }
    // The world may still run: take the service's objects out of it.
    if (m_world != nullptr) {
        // Weak pointers to the service have expired by now, so the hooks of the driver and the
        // view find no service to call back.
        if (m_view != nullptr) m_world->Destroy(m_view->Owner());
        if (m_driver != nullptr) m_world->Destroy(*m_driver);
    }
}

// With m_world cleared, a later Show reports InternalError and the destructor leaves the world's
// objects alone.
void VideoAdsSdk::DetachFromWorld() {
    const std::lock_guard lock(m_mutex);
    m_world = nullptr;
    m_driver = nullptr;
}

bool VideoAdsSdk::IsInitialized() const {
    const std::lock_guard lock(m_mutex);
    return m_initState == InitState::Ready;
}

bool VideoAdsSdk::TestMode() const {
    const std::lock_guard lock(m_mutex);
    return m_testMode;
}

bool VideoAdsSdk::IsLoaded(const std::string& placementId) const {
    const std::lock_guard lock(m_mutex);
    return m_loaded.contains(placementId);
}

bool VideoAdsSdk::IsShowing() const {
    const std::lock_guard lock(m_mutex);
    return m_showingPlacement.has_value();
}

VideoAdsView* VideoAdsSdk::ShownView() const {
    const std::lock_guard lock(m_mutex);
    return m_view;
}

// Even a delay of 0 waits for the next Update, so no listener is called from inside its own
// request. The parameters put deliver first, while PendingReport stores settle first.
void VideoAdsSdk::Queue(double delay, const void* listener, std::function<void()> deliver, std::function<void()> settle) {
    m_pending.push_back({delay, listener, std::move(settle), std::move(deliver)});
}

// Rolls lie in [0, 1), so a chance of 1 succeeds and a chance of 0 fails whatever the roll.
bool VideoAdsSdk::Draw(double chance) {
    // Always drawn, so that one request's outcome never shifts the draws of the next.
    const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(m_random);
    return roll < chance;
}

void VideoAdsSdk::Initialize(const std::string& gameId, bool testMode, IVideoAdsInitializationListener* listener) {
    const std::lock_guard lock(m_mutex);
    // The cast yields the address of the complete object, so a class with several listener roles
    // has one identity whichever interface it was passed as. Forget compares these addresses.
    const void* owner = dynamic_cast<const void*>(listener);
    const auto complete = [listener] {
        if (listener != nullptr) listener->OnInitializationComplete();
    };
    // A service already up keeps the test mode it has; the new testMode is ignored.
    if (m_initState == InitState::Ready) {
        Queue(0.0, owner, complete);
        return;
    }
    m_testMode = testMode;
    m_initState = InitState::Initializing;
    if (gameId.empty() || m_settings.initFails) {
        const auto error = gameId.empty() ? VideoAdsInitializationError::InvalidArgument : VideoAdsInitializationError::InternalError;
        const std::string message = gameId.empty() ? "the game id is empty" : "the service could not start";
        Queue(m_settings.initLatencySeconds, owner,
              [listener, error, message] {
                  if (listener != nullptr) listener->OnInitializationFailed(error, message);
              },
              [this] {
                  // Two starts can be pending at once. If one with a valid id has settled first, a
                  // later one with an empty id still reports its failure but leaves the service
                  // Ready.
                  if (m_initState != InitState::Ready) m_initState = InitState::Failed;
              });
        return;
    }
    Queue(m_settings.initLatencySeconds, owner, complete, [this] { m_initState = InitState::Ready; });
}

void VideoAdsSdk::Load(const std::string& placementId, IVideoAdsLoadListener* listener) {
    const std::lock_guard lock(m_mutex);
    const void* owner = dynamic_cast<const void*>(listener);
    const auto fail = [this, owner, listener, placementId](VideoAdsLoadError error, const std::string& message) {
        Queue(m_settings.loadLatencySeconds, owner, [listener, placementId, error, message] {
            if (listener != nullptr) listener->OnAdFailedToLoad(placementId, error, message);
        });
    };
    // The state now decides, not the state when the report goes out: a load requested during
    // start-up fails even if the service is Ready before the latency has passed.
    if (m_initState == InitState::Initializing) return fail(VideoAdsLoadError::Initializing, "the service is still starting");
    if (m_initState != InitState::Ready) return fail(VideoAdsLoadError::NotInitialized, "the service is not initialised");
    if (placementId.empty()) return fail(VideoAdsLoadError::InvalidArgument, "the placement id is empty");
    // With a fill rate of 0.8, a roll of 0.85 is a no-fill. Requests rejected above use no draw.
    if (!Draw(m_settings.fillRate)) return fail(VideoAdsLoadError::NoFill, "no ad to fill placement " + placementId);
    // The placement counts as loaded only when the report falls due, so a Show before that gets
    // NotReady. m_loaded is a set: loading a placement twice still allows one Show.
    Queue(m_settings.loadLatencySeconds, owner,
          [listener, placementId] {
              if (listener != nullptr) listener->OnAdLoaded(placementId);
          },
          [this, placementId] { m_loaded.insert(placementId); });
}

void VideoAdsSdk::Show(const std::string& placementId, IVideoAdsShowListener* listener) {
    VideoAdsViewSetup setup;
    World* world = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        const void* owner = dynamic_cast<const void*>(listener);
        const auto fail = [this, owner, listener, placementId](VideoAdsShowError error, const std::string& message) {
            Queue(0.0, owner, [listener, placementId, error, message] {
                if (listener != nullptr) listener->OnShowFailure(placementId, error, message);
            });
        };
        if (m_initState != InitState::Ready) return fail(VideoAdsShowError::NotInitialized, "the service is not initialised");
        if (m_showingPlacement) return fail(VideoAdsShowError::AlreadyShowing, "another video is on screen");
        if (!m_loaded.contains(placementId)) return fail(VideoAdsShowError::NotReady, "placement " + placementId + " is not loaded");
        // A shown ad is used up, whether it plays or not.
        m_loaded.erase(placementId);
        // A failure rate of 0.25 gives a chance of 0.75 to play, so a roll of 0.8 fails.
        if (!Draw(1.0 - m_settings.showFailureRate)) return fail(VideoAdsShowError::VideoPlayerError, "the video could not be played");
        if (m_world == nullptr) return fail(VideoAdsShowError::InternalError, "there is no screen to show the video on");

        // Claimed before the lock is released, so a Show made while the view is being built gets
        // AlreadyShowing.
        m_showingPlacement = placementId;
        m_showListener = listener;
        // Queued before the view exists, so the start precedes any click or completion: all three
        // have no delay and go out in queue order.
        Queue(0.0, owner, [listener, placementId] {
            if (listener != nullptr) listener->OnShowStart(placementId);
        });
        world = m_world;
        setup.placementId = placementId;
        setup.videoSeconds = static_cast<float>(m_settings.videoSeconds);
        setup.skippableAfterSeconds = static_cast<float>(m_settings.skippableAfterSeconds);
        setup.viewerSkips = m_settings.viewerSkips;
        setup.testMode = m_testMode;
        setup.sprites = m_sprites;
    }
    // The view's callbacks hold the service weakly and do nothing if it has gone.
    const std::weak_ptr<VideoAdsSdk> self = weak_from_this();
    setup.onFinished = [self](VideoAdsShowCompletionState state) {
        if (const auto sdk = self.lock()) sdk->OnVideoFinished(state);
    };
    setup.onClicked = [self] {
        if (const auto sdk = self.lock()) sdk->OnVideoClicked();
    };
    // The view is built outside the lock: building it runs the world's own hooks.
    VideoAdsView& view = VideoAdsView::Open(*world, std::move(setup));
    const std::lock_guard lock(m_mutex);
    m_view = &view;
}

void VideoAdsSdk::OnVideoClicked() {
    const std::lock_guard lock(m_mutex);
    if (!m_showingPlacement) return;
    IVideoAdsShowListener* listener = m_showListener;
    Queue(0.0, dynamic_cast<const void*>(listener), [listener, placementId = *m_showingPlacement] {
        if (listener != nullptr) listener->OnShowClick(placementId);
    });
}

// Clearing the placement makes a second call queue nothing, so a show completes at most once. The
// report carries its own copy of the placement id.
void VideoAdsSdk::OnVideoFinished(VideoAdsShowCompletionState state) {
    const std::lock_guard lock(m_mutex);
    m_view = nullptr;
    if (!m_showingPlacement) return;
    IVideoAdsShowListener* listener = std::exchange(m_showListener, nullptr);
    Queue(0.0, dynamic_cast<const void*>(listener), [listener, placementId = *m_showingPlacement, state] {
        if (listener != nullptr) listener->OnShowComplete(placementId, state);
    });
    m_showingPlacement.reset();
}

void VideoAdsSdk::SetMetaData(const std::string& category, const std::string& key, const std::string& value) {
    const std::lock_guard lock(m_mutex);
    m_metaData[category][key] = value;
}

// Uses find because operator[] would insert empty entries and cannot be called on a const map.
std::optional<std::string> VideoAdsSdk::MetaData(const std::string& category, const std::string& key) const {
    const std::lock_guard lock(m_mutex);
    const auto group = m_metaData.find(category);
    if (group == m_metaData.end()) return std::nullopt;
    const auto value = group->second.find(key);
    if (value == group->second.end()) return std::nullopt;
    return value->second;
}

void VideoAdsSdk::Forget(const void* listener) {
    // Requests made without a listener carry a null address too; without this return, forgetting
    // null would drop all their reports.
    if (listener == nullptr) return;
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_pending, [listener](const PendingReport& r) { return r.listener == listener; });
    // The video itself plays on; its click and completion reports then have nobody to call.
    if (dynamic_cast<const void*>(m_showListener) == listener) m_showListener = nullptr;
}

void VideoAdsSdk::RunOnFrameThread(std::function<void()> action) {
    const std::lock_guard lock(m_mutex);
    m_frameActions.push_back(std::move(action));
}

void VideoAdsSdk::Update(float dt) {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(m_mutex);
        for (PendingReport& report : m_pending) {
            report.remaining -= dt;
            // The slack absorbs rounding: a delay of 0.1 less five steps of 0.02f leaves about
            // 2e-9, which counts as due instead of costing another frame.
            if (report.remaining > kDueSlack) continue;
            // Every due state change is made before the first listener call, so a listener told of
            // a load already finds it in IsLoaded.
            if (report.settle) report.settle();
            due.push_back(std::move(report.deliver));
        }
        // Must be the same test as in the loop: the reports that passed it have had their deliver
        // moved out.
        std::erase_if(m_pending, [](const PendingReport& r) { return r.remaining <= kDueSlack; });
    }
    // Runs without m_mutex, so listeners may call the service. What they queue waits for the next
    // Update, since the due list is already taken.
    if (!due.empty()) Deliver(std::move(due));

    std::vector<std::function<void()>> actions;
    {
        const std::lock_guard lock(m_mutex);
        // Taken after the delivery, so an action that a report has just asked for still runs in
        // this frame.
        actions.swap(m_frameActions);
    }
    // Actions queued while these run wait for the next update.
    for (const auto& action : actions) action();
}

void VideoAdsSdk::Deliver(std::vector<std::function<void()>> reports) {
    if (!m_worker.joinable()) {
        for (const auto& report : reports) report();
        return;
    }
    // The frame waits for the service's thread: the reports come from another thread, yet the
    // frame sees their effects in a fixed order.
    std::unique_lock lock(m_workerMutex);
    m_workerBatch = std::move(reports);
    m_workerBusy = true;
    m_workerSignal.notify_all();
    // The wait releases the mutex so that the worker can take the batch. A report must not wait
    // for the frame thread, which is blocked here; RunOnFrameThread is the way to reach it.
    m_workerSignal.wait(lock, [this] { return !m_workerBusy; });
}

void VideoAdsSdk::WorkerLoop() {
    std::unique_lock lock(m_workerMutex);
    for (;;) {
        // Both sides wait on the same condition variable, hence the predicates and notify_all.
        // Busy is tested before stop, so a batch already handed over is run before the thread
        // ends.
        m_workerSignal.wait(lock, [this] { return m_workerBusy || m_workerStop; });
        if (m_workerBusy) {
            std::vector<std::function<void()>> batch = std::move(m_workerBatch);
            m_workerBatch.clear();
            // Reports run unlocked, while m_workerBusy stays true and holds the frame in Deliver
            // until the whole batch is done.
            lock.unlock();
            for (const auto& report : batch) report();
            lock.lock();
            m_workerBusy = false;
            m_workerSignal.notify_all();
        } else if (m_workerStop) {
            return;
        }
    }
}

}  // namespace Platform
