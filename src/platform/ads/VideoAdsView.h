// The simulated video ad on screen: a full-screen canvas over the current scene with a dark
// panel, the "video" with its progress bar and countdown, and a skip control that appears once
// the video may be skipped. It blocks every pointer event below it and closes itself at the end.
#pragma once

#include <functional>
#include <string>

#include "platform/ads/VideoAdsListeners.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace Platform {

class SpriteStore;
class Text;

struct VideoAdsViewSetup {
    std::string placementId;
    float videoSeconds = 5.0f;
    float skippableAfterSeconds = 2.0f;
    bool viewerSkips = false;  // the simulated viewer skips as soon as it may
    bool testMode = false;
    const SpriteStore* sprites = nullptr;  // none: plain coloured shapes
    // Frame thread. Called once, with how the video ended.
    std::function<void(VideoAdsShowCompletionState)> onFinished;
    // Frame thread. The viewer tapped the video itself.
    std::function<void()> onClicked;
};

class VideoAdsView : public ComponentOf<VideoAdsView> {
public:
    // The video-ad service this view stands in for, as the view names it.
    static constexpr const char* kServiceName = "Vantor Ads";

    // Opens the view as the topmost persistent canvas of the world.
    static VideoAdsView& Open(World& world, VideoAdsViewSetup setup);

    explicit VideoAdsView(VideoAdsViewSetup setup) : m_setup(std::move(setup)) {}

    void Update(float dt) override;
    // Going away unfinished (the world ends, or someone destroys the view) is an undetermined outcome.
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;

    // What the skip control does; nothing before the video may be skipped.
    void Skip();
    void Click();

    bool CanSkip() const { return m_elapsed >= m_setup.skippableAfterSeconds; }
    bool IsFinished() const { return m_finished; }
    float Elapsed() const { return m_elapsed; }
    const std::string& PlacementId() const { return m_setup.placementId; }
    SceneObject* SkipControl() const { return m_skipControl; }
    SceneObject* VideoArea() const { return m_videoArea; }

private:
    void Build();
    void Refresh();
    void Finish(VideoAdsShowCompletionState state);

    VideoAdsViewSetup m_setup;
    float m_elapsed = 0.0f;
    bool m_finished = false;
    SceneObject* m_progressFill = nullptr;
    SceneObject* m_skipControl = nullptr;
    SceneObject* m_videoArea = nullptr;
    Text* m_countdown = nullptr;
};

}  // namespace Platform
