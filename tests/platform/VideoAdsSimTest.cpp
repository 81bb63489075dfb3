// The simulated video-ad service: its reports and their timing, its failure modes, the seed that
// makes a run repeat itself, and the full-screen video that blocks the scene below it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/VideoAdsSdk.h"
#include "platform/ads/VideoAdsView.h"
#include "platform/ui/PointerEvents.h"
#include "support/PointerFixture.h"

namespace {

using Platform::VideoAdsSdk;
using Platform::VideoAdsShowCompletionState;
using Platform::VideoAdsSimSettings;

// Twenty frames make one second, so the fixture's latencies can be read as frame counts: 0.2 s is
// four frames, 0.5 s is ten.
constexpr float kFrame = 0.05f;

// Writes every report as one line, and the thread it came on.
class Recorder : public Platform::IVideoAdsInitializationListener,
                 public Platform::IVideoAdsLoadListener,
                 public Platform::IVideoAdsShowListener {
public:
    void OnInitializationComplete() override { Note("init complete"); }
    void OnInitializationFailed(Platform::VideoAdsInitializationError error, const std::string& message) override {
        Note(std::string("init failed ") + Platform::ToString(error) + " " + message);
    }
    void OnAdLoaded(const std::string& placementId) override { Note("loaded " + placementId); }
    void OnAdFailedToLoad(const std::string& placementId, Platform::VideoAdsLoadError error, const std::string&) override {
        Note("load failed " + placementId + " " + Platform::ToString(error));
    }
    void OnShowStart(const std::string& placementId) override { Note("start " + placementId); }
    void OnShowClick(const std::string& placementId) override { Note("click " + placementId); }
    void OnShowComplete(const std::string& placementId, VideoAdsShowCompletionState state) override {
        Note("complete " + placementId + " " + Platform::ToString(state));
    }
    void OnShowFailure(const std::string& placementId, Platform::VideoAdsShowError error, const std::string&) override {
        Note("show failed " + placementId + " " + Platform::ToString(error));
    }

    std::vector<std::string> reports;
    std::vector<std::thread::id> threads;

private:
    // Both lists grow together, so threads[i] is the thread that delivered reports[i].
    void Note(std::string report) {
        reports.push_back(std::move(report));
        threads.push_back(std::this_thread::get_id());
    }
};

// Drives the service frame by frame in the fixture's world. A test adjusts sim first, then calls
// Start() or StartLoaded(), lets time pass with Frames() or Seconds(), and compares what the
// recorder heard.
class VideoAdsSimTest : public TestSupport::PointerFixture {
protected:
    // Handed to the service in Start(), so a test has to change it before that call.
    VideoAdsSimSettings sim = Quick();
    std::shared_ptr<VideoAdsSdk> sdk;
    Recorder recorder;

    // Short times that stay clearly apart at 0.05 s a frame: starting takes 4 frames, a load 10,
    // the skip control 20 and the whole video 60.
    static VideoAdsSimSettings Quick() {
        VideoAdsSimSettings quick;
        quick.initLatencySeconds = 0.2;
        quick.loadLatencySeconds = 0.5;
        quick.videoSeconds = 3.0;
        quick.skippableAfterSeconds = 1.0;
        return quick;
    }
    void Start(const std::string& gameId = "5550001") {
        world->SetScreenSize({1080, 1920});
        sdk = VideoAdsSdk::Create(*world, sim);
        sdk->Initialize(gameId, false, &recorder);
    }
    // Rounds up and adds one frame, so a report due right at the end of the span is not missed
    // through rounding. Seconds(0.3f) runs 7 frames, about 0.35 s.
    void Seconds(float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / kFrame)) + 1;
        Frames(frames, kFrame);
    }
    // Started, with the placement loaded and the reports so far forgotten.
    void StartLoaded(const std::string& placementId = "video") {
        Start();
        // Loading has to wait for the service: 0.3 s gets past the 0.2 s start, and the 0.6 s
        // below gets past the 0.5 s load.
        Seconds(0.3f);
        sdk->Load(placementId, &recorder);
        Seconds(0.6f);
        ASSERT_TRUE(sdk->IsLoaded(placementId));
        // With the setup reports gone, a test can compare the whole list with what its own steps
        // caused.
        recorder.reports.clear();
        recorder.threads.clear();
    }
};

TEST_F(VideoAdsSimTest, ReportsComeAfterTheirLatencyInFrameTime) {
    Start();
    // Three frames are 0.15 s, still short of the 0.2 s start latency; the two after them bring it
    // to 0.25 s.
    Frames(3, kFrame);
    EXPECT_FALSE(sdk->IsInitialized());
    EXPECT_TRUE(recorder.reports.empty());
    Frames(2, kFrame);
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(recorder.reports, std::vector<std::string>{"init complete"});

    sdk->Load("video", &recorder);
    // The same bracketing for the load: nine frames are 0.45 s, under the 0.5 s latency, and
    // eleven are 0.55 s, past it.
    Frames(9, kFrame);
    EXPECT_FALSE(sdk->IsLoaded("video"));
    Frames(2, kFrame);
    EXPECT_TRUE(sdk->IsLoaded("video"));

    sdk->Show("video", &recorder);
    // Longer than the 3 s video, so it plays to its end and completes without a skip.
    Seconds(3.1f);
    EXPECT_EQ(recorder.reports, (std::vector<std::string>{"init complete", "loaded video", "start video", "complete video Completed"}));
    EXPECT_FALSE(sdk->IsLoaded("video"));  // a shown ad is used up
}

// On a phone the service answers from its own thread; the simulation can do either.
TEST_F(VideoAdsSimTest, ReportsArriveOnTheServiceThreadOrOnTheFrameThreadAsSet) {
    for (const bool workerThread : {true, false}) {
        sim.callbacksOnWorkerThread = workerThread;
        // Start() adds its report to this recorder, so a fresh one keeps the count at one for each
        // round.
        recorder = Recorder();
        Start();
        Seconds(0.3f);
        ASSERT_EQ(recorder.threads.size(), 1u);
        // Compares two truths: with the worker thread on, the report must come from another thread
        // than the test's, and with it off from this very one.
        EXPECT_EQ(recorder.threads[0] != std::this_thread::get_id(), workerThread);
        // The service goes before the next round replaces the recorder it reports to.
        sdk.reset();
    }
}

TEST_F(VideoAdsSimTest, FailureModesAreReportedWithTheirKind) {
    // Each case gives the first report expected. The last one follows from the case: a service
    // that did not start answers the load with NotInitialized, while a running one with a fill
    // rate of 0 answers NoFill.
    const struct {
        const char* name;
        std::string gameId;
        bool initFails;
        double fillRate;
        const char* report;
    } cases[] = {
        // A service that failed to start loads nothing either.
        {"empty game id", "", false, 1.0, "init failed InvalidArgument the game id is empty"},
        {"failing service", "1", true, 1.0, "init failed InternalError the service could not start"},
        {"no fill", "1", false, 0.0, "init complete"},
    };
    for (const auto& c : cases) {
        sim.initFails = c.initFails;
        sim.fillRate = c.fillRate;
        recorder = Recorder();
        Start(c.gameId);
        Seconds(0.3f);
        // Asked only after the start has been reported, so the front of the list is the start's
        // outcome and the back is the load's.
        sdk->Load("video", &recorder);
        Seconds(0.6f);
        EXPECT_EQ(recorder.reports.front(), c.report) << c.name << ": " << ::testing::PrintToString(recorder.reports);
        EXPECT_EQ(recorder.reports.back(), c.initFails || c.gameId.empty() ? "load failed video NotInitialized" : "load failed video NoFill")
            << c.name;
        sdk.reset();
    }
}

TEST_F(VideoAdsSimTest, ShowsThatCannotStartFailWithTheReason) {
    // The test compares the exact order of reports from several calls, so they all come on the
    // frame thread.
    sim.callbacksOnWorkerThread = false;
    Start();
    sdk->Load("video", &recorder);  // too early: the service is still starting
    sdk->Show("video", &recorder);
    // Covers both the start and the early load. That load still fails with Initializing although
    // the service is up by the time its report arrives: the state at the call decides.
    Seconds(0.6f);
    sdk->Show("video", &recorder);  // running, but nothing loaded
    sdk->Load("video", &recorder);
    Seconds(0.6f);
    sdk->Show("video", &recorder);
    sdk->Show("video", &recorder);  // the first video is still on screen
    // A few frames are enough here, since the start and the refusal of the second show do not wait
    // for a load latency.
    Seconds(0.1f);
    EXPECT_EQ(recorder.reports,
              (std::vector<std::string>{"show failed video NotInitialized", "init complete", "load failed video Initializing",
                                        "show failed video NotReady", "loaded video", "start video",
                                        "show failed video AlreadyShowing"}));
}

TEST_F(VideoAdsSimTest, TheSameSeedGivesTheSameFills) {
    // Builds a new service for every run with all else equal, so a difference between two runs can
    // only come from the seed.
    const auto fills = [this](std::uint32_t seed) {
        sim.seed = seed;
        sim.fillRate = 0.5;
        sim.callbacksOnWorkerThread = false;
        recorder = Recorder();
        Start();
        Seconds(0.3f);
        // At a fill rate of one half, 24 loads give a pattern long enough that two seeds are very
        // unlikely to share it. Distinct placement names make each outcome visible in its report.
        for (int i = 0; i < 24; ++i) sdk->Load("p" + std::to_string(i), &recorder);
        Seconds(0.6f);
        sdk.reset();
        return recorder.reports;
    };
    const auto first = fills(11);
    EXPECT_EQ(fills(11), first);
    EXPECT_NE(fills(12), first);
    // One report for the start and one for each of the 24 loads, filled or not.
    EXPECT_EQ(first.size(), 25u);
}

TEST_F(VideoAdsSimTest, TheVideoCoversTheSceneAndTakesItsTaps) {
    int below = 0;
    // The button is as large as the screen, so a tap that got through the video anywhere would be
    // counted in below.
    Platform::SceneObject& button = CentredElement("Button", {1080, 1920});
    button.AddComponent<Platform::PointerEventHooks>().entries.push_back(
        {Platform::PointerEventType::Click, {[&below](const Platform::PointerEventData&) { ++below; }}});
    StartLoaded();
    sdk->Show("video", &recorder);
    // The view is looked up only after a frame has passed since Show().
    Frames(1, kFrame);
    Platform::VideoAdsView* view = sdk->ShownView();
    ASSERT_NE(view, nullptr);

    // Both points are offsets from the screen's centre at (540, 960); the skip control's comes to
    // (920, 1550).
    const Platform::Vector2 videoArea{540, 960 + 70};
    const Platform::Vector2 skipControl{540 + 380, 960 + 590};
    input.PointerDown(0, videoArea);
    input.PointerUp(0, videoArea);
    input.PointerDown(0, {40, 40});  // the shade at the screen's corner
    input.PointerUp(0, {40, 40});
    input.PointerDown(0, skipControl);  // not yet skippable: the control is hidden
    input.PointerUp(0, skipControl);
    Frames(1, kFrame);
    // Three taps, one click report: only the one on the video area counts as a click on the ad.
    // The shade and the place of the hidden control swallow theirs, and none reaches the button.
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(sdk->IsShowing());
    EXPECT_EQ(recorder.reports, (std::vector<std::string>{"start video", "click video"}));

    // Together with the frames already run, this takes the video past the 1 s after which it can
    // be skipped, but leaves it well short of its 3 s end.
    Seconds(1.0f);
    ASSERT_TRUE(view->CanSkip());
    input.PointerDown(0, skipControl);
    input.PointerUp(0, skipControl);
    Frames(2, kFrame);
    EXPECT_FALSE(sdk->IsShowing());
    EXPECT_EQ(world->Find("VideoAdsView"), nullptr);
    EXPECT_EQ(recorder.reports.back(), "complete video Skipped");

    // The same button gets its click once the view is gone, which shows that the video was what
    // held the earlier taps back.
    Tap();
    EXPECT_EQ(below, 1);
}

// The scene under the video may change while it plays; the video stays over the new one.
TEST_F(VideoAdsSimTest, TheVideoStaysOverASceneLoadedUnderIt) {
    int below = 0;
    // The new scene brings its own screen-sized click counter, so the taps below test the video
    // against objects created after it.
    world->RegisterScene("Next", [&below](Platform::World& w) {
        Platform::SceneObject& canvas = w.CreateObject("NextCanvas");
        canvas.AddComponent<Platform::Canvas>();
        Platform::SceneObject& cover = canvas.CreateChild("Cover");
        cover.Rect().sizeDelta = {1080, 1920};
        cover.AddComponent<Platform::Image>();
        cover.AddComponent<Platform::PointerEventHooks>().entries.push_back(
            {Platform::PointerEventType::Click, {[&below](const Platform::PointerEventData&) { ++below; }}});
    });
    StartLoaded();
    sdk->Show("video", &recorder);
    Frames(1, kFrame);
    Platform::VideoAdsView* view = sdk->ShownView();
    ASSERT_NE(view, nullptr);

    world->LoadScene("Next");
    Seconds(1.0f);
    // The pointer must be the same: the video under way survives the scene change and is not
    // replaced by a new view.
    ASSERT_EQ(sdk->ShownView(), view);
    // The view's object has to come last among the roots, after the canvas the new scene has just
    // added.
    EXPECT_EQ(world->Roots().back().get(), &view->Owner());
    Tap();
    EXPECT_EQ(below, 0);
    ASSERT_TRUE(view->CanSkip());
    const Platform::Vector2 skipControl{540 + 380, 960 + 590};
    input.PointerDown(0, skipControl);
    input.PointerUp(0, skipControl);
    Frames(2, kFrame);
    EXPECT_FALSE(sdk->IsShowing());
    EXPECT_EQ(recorder.reports.back(), "complete video Skipped");
    Tap();
    EXPECT_EQ(below, 1);
}

TEST_F(VideoAdsSimTest, TheSimulatedViewerSkipsWhenSetTo) {
    sim.viewerSkips = true;
    StartLoaded();
    sdk->Show("video", &recorder);
    // Passes the 1 s mark with no pointer input at all, so the skip comes from the simulated
    // viewer. The video would otherwise run for 3 s.
    Seconds(1.1f);
    EXPECT_EQ(recorder.reports, (std::vector<std::string>{"start video", "complete video Skipped"}));
}

TEST_F(VideoAdsSimTest, AVideoThatGoesAwayUnfinishedEndsUndetermined) {
    StartLoaded();
    sdk->Show("video", &recorder);
    Frames(1, kFrame);
    // Takes the view away from outside while the video is playing. The show had already started,
    // so its end is still reported through OnShowComplete, with the state Failed, and not through
    // OnShowFailure.
    world->Destroy(sdk->ShownView()->Owner());
    Frames(2, kFrame);
    EXPECT_EQ(recorder.reports, (std::vector<std::string>{"start video", "complete video Failed"}));
}

TEST_F(VideoAdsSimTest, AForgottenListenerHearsNothingMore) {
    StartLoaded();
    // Leaves a load and a show under way when the listener is forgotten, so the reports of both
    // have to be dropped.
    sdk->Load("other", &recorder);
    sdk->Show("video", &recorder);
    sdk->ForgetListener(&recorder);
    // Outlasts the 0.5 s load and the 3 s video. The video still runs out and closes by itself,
    // only without telling the recorder.
    Seconds(3.5f);
    EXPECT_TRUE(recorder.reports.empty());
    EXPECT_FALSE(sdk->IsShowing());
}

TEST_F(VideoAdsSimTest, TheServiceTakesItsObjectsAlongWhenItGoes) {
    StartLoaded();
    sdk->Show("video", &recorder);
    // Dropped in the middle of a video, so both the view and the service's own object have to
    // leave the world.
    sdk.reset();
    Frames(2, kFrame);
    EXPECT_EQ(world->Find("VideoAdsView"), nullptr);
    EXPECT_EQ(world->Find("VideoAdsService"), nullptr);
}

TEST_F(VideoAdsSimTest, KeepsMetadataByCategoryAndKey) {
    Start();
    sdk->SetMetaData("privacy", "mode", "mixed");
    // A second value under the same category and key replaces the first, while the same key in
    // another category stays unset.
    sdk->SetMetaData("privacy", "mode", "app");
    EXPECT_EQ(sdk->MetaData("privacy", "mode"), "app");
    EXPECT_EQ(sdk->MetaData("user", "mode"), std::nullopt);
}

TEST(VideoAdsSimSettingsTest, ReadsItsBlockAndKeepsValuesInRange) {
    // A fill rate of 1.5 comes back as 1.0 and a latency of -1 as 0. video_seconds is left out on
    // purpose, to see that the default stays.
    Platform::Settings settings(Platform::Settings::Json::parse(R"({"ads": {"video_sim": {
        "seed": 42, "fill_rate": 1.5, "load_latency_seconds": -1.0, "viewer_skips": true,
        "callbacks_on_worker_thread": false}}})"));
    const VideoAdsSimSettings sim = VideoAdsSimSettings::FromSettings(settings);
    EXPECT_EQ(sim.seed, 42u);
    EXPECT_EQ(sim.fillRate, 1.0);
    EXPECT_EQ(sim.loadLatencySeconds, 0.0);
    EXPECT_TRUE(sim.viewerSkips);
    EXPECT_FALSE(sim.callbacksOnWorkerThread);
    EXPECT_EQ(sim.videoSeconds, VideoAdsSimSettings().videoSeconds);
}

}  // namespace
