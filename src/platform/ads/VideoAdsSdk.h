// The video-ad service, simulated: initialise with a game id, load placements, show a loaded
// placement as a full-screen video, and keep metadata by category and key. Reports arrive a
// configurable frame time later, from the service's own thread as on a phone, in a fixed order
// drawn from a seed, so headless runs repeat themselves.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ads/VideoAdsListeners.h"
#include "platform/ads/VideoAdsSimSettings.h"

namespace Platform {

class World;
class SceneObject;
class SpriteStore;
class VideoAdsView;

class VideoAdsSdk : public std::enable_shared_from_this<VideoAdsSdk> {
public:
    // The service of one world. It places a persistent object in the world that drives it every
    // frame; its videos draw with the art of sprites (none: plain shapes), which must outlive it.
    static std::shared_ptr<VideoAdsSdk> Create(World& world, VideoAdsSimSettings settings, const SpriteStore* sprites = nullptr);
    ~VideoAdsSdk();
    VideoAdsSdk(const VideoAdsSdk&) = delete;
    VideoAdsSdk& operator=(const VideoAdsSdk&) = delete;

    // Service calls. Every one is safe from any thread except Show, which opens the video on the
    // frame thread. Listeners must stay alive until they are forgotten or have heard back.
    bool IsInitialized() const;
    // Each caller hears the outcome; a service already up answers at once.
    void Initialize(const std::string& gameId, bool testMode, IVideoAdsInitializationListener* listener);
    void Load(const std::string& placementId, IVideoAdsLoadListener* listener);
    void Show(const std::string& placementId, IVideoAdsShowListener* listener);
    void SetMetaData(const std::string& category, const std::string& key, const std::string& value);
    std::optional<std::string> MetaData(const std::string& category, const std::string& key) const;

    // A listener that goes away: none of its pending reports is delivered any more.
    template <class Listener>
    void ForgetListener(const Listener* listener) {
        Forget(dynamic_cast<const void*>(listener));
    }

    // Runs the action on the frame thread in the service's next update; listeners use it to
    // carry out, outside the service's thread, what a report asks of them.
    void RunOnFrameThread(std::function<void()> action);

    // Frame thread, once a frame (the service's object calls it): advances pending requests,
    // delivers the reports that are due, then runs the frame-thread actions.
    void Update(float dt);

    const VideoAdsSimSettings& SimSettings() const { return m_settings; }
    bool TestMode() const;
    bool IsLoaded(const std::string& placementId) const;
    bool IsShowing() const;
    // The video on screen, or nullptr.
    VideoAdsView* ShownView() const;
    // Called by the service's object when the world lets it go.
    void DetachFromWorld();

private:
    enum class InitState { None, Initializing, Ready, Failed };
    struct PendingReport {
        double remaining = 0.0;     // frame seconds until it is due
        const void* listener = nullptr;
        std::function<void()> settle;   // state change when due, under the lock
        std::function<void()> deliver;  // the listener's call, outside the lock
    };

    VideoAdsSdk(World& world, VideoAdsSimSettings settings, const SpriteStore* sprites);
    // Under m_mutex.
    void Queue(double delay, const void* listener, std::function<void()> deliver, std::function<void()> settle = {});
    bool Draw(double chance);
    void Forget(const void* listener);
    void OnVideoClicked();
    void OnVideoFinished(VideoAdsShowCompletionState state);
    void Deliver(std::vector<std::function<void()>> reports);
    void WorkerLoop();

    const VideoAdsSimSettings m_settings;
    const SpriteStore* const m_sprites;

    mutable std::mutex m_mutex;  // guards everything below up to the worker's own state
    World* m_world;
    SceneObject* m_driver = nullptr;
    VideoAdsView* m_view = nullptr;
    InitState m_initState = InitState::None;
    bool m_testMode = false;
    std::mt19937 m_random;
    std::vector<PendingReport> m_pending;
    std::set<std::string> m_loaded;
    std::map<std::string, std::map<std::string, std::string>> m_metaData;
    std::vector<std::function<void()>> m_frameActions;
    // The video being shown: its placement and who hears about it.
    std::optional<std::string> m_showingPlacement;
    IVideoAdsShowListener* m_showListener = nullptr;

    // The service's thread: runs one batch of reports at a time while the frame waits for it.
    std::thread m_worker;
    std::mutex m_workerMutex;
    std::condition_variable m_workerSignal;
    std::vector<std::function<void()>> m_workerBatch;
    bool m_workerBusy = false;
    bool m_workerStop = false;
};

}  // namespace Platform
