// A world with the simulated video-ad service, quick to answer, for the video adapters' tests.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kestrum/monetization/ads/videoads/VideoAdData.h"
#include "platform/ads/VideoAdsSdk.h"
#include "support/WorldFixture.h"

namespace TestSupport {

class VideoAdsFixture : public WorldFixture {
protected:
    static constexpr float kFrame = 0.05f;

    Platform::VideoAdsSimSettings sim = QuickService();
    std::shared_ptr<Platform::VideoAdsSdk> sdk;

    static Platform::VideoAdsSimSettings QuickService() {
        Platform::VideoAdsSimSettings quick;
        quick.initLatencySeconds = 0.2;
        quick.loadLatencySeconds = 0.5;
        quick.videoSeconds = 3.0;
        quick.skippableAfterSeconds = 1.0;
        quick.callbacksOnWorkerThread = true;
        return quick;
    }
    static Kestrum::Monetization::VideoAdData Data(int showOrder = 0, std::string gameIdAndroid = "5550001") {
        return Kestrum::Monetization::VideoAdData("5550002", std::move(gameIdAndroid), showOrder, true);
    }

    // The service with the settings of sim as they are now.
    void StartService() { sdk = Platform::VideoAdsSdk::Create(*world, sim); }
    // At least this much frame time, in frames of kFrame, with extra work after every frame.
    template <class AfterFrame>
    void Seconds(float seconds, AfterFrame afterFrame) {
        const int frames = static_cast<int>(std::ceil(seconds / kFrame)) + 1;
        for (int i = 0; i < frames; ++i) {
            world->Tick(kFrame);
            afterFrame();
        }
    }
    void Seconds(float seconds) {
        Seconds(seconds, [] {});
    }
    std::vector<std::string> Infos() const { return sink.Lines(Platform::LogLevel::Info); }
    bool Logged(const std::string& line) const { return sink.Contains(Platform::LogLevel::Info, line); }
};

}  // namespace TestSupport
