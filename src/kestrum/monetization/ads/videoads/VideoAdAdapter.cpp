/*
 * Loads and shows one placement's video through the ad service, with m_ready telling whether one
 * is loaded. Construction starts the service if needed, its completion triggers the first load,
 * and a started or failed show clears m_ready and loads the next video. The service's reports
 * change only m_ready directly; logging and new loads are queued to the frame thread and dropped
 * if the adapter has gone by then.
 */
#include "kestrum/monetization/ads/videoads/VideoAdAdapter.h"

#include <utility>

#include "kestrum/extensions/StringExt.h"

namespace Kestrum::Monetization {

VideoAdAdapter::VideoAdAdapter(std::string placementId, LogLines lines, const VideoAdData& adData,
                               std::shared_ptr<Platform::VideoAdsSdk> sdk, Platform::Log& log)
    : m_log(log), m_order(adData.m_showOrder), m_addUnit(std::move(placementId)), m_lines(std::move(lines)),
      m_sdk(std::move(sdk)) {
    if (m_sdk == nullptr) {
        // Without the service the adapter never becomes ready and answers every request with false.
        m_log.Error("vantor ads : no video ad service for placement " + m_addUnit);
        return;
    }
    // With the service already running there is no Initialize call to report back, so no load
    // starts here; the first LoadAd or ShowLoadedAd call starts it.
    if (m_sdk->IsInitialized()) return;
    m_log.Info(m_lines.init);
    m_sdk->Initialize(adData.GameId(), false, this);
}

VideoAdAdapter::~VideoAdAdapter() {
    // This base comes first in both adapters, so it is the address the service knows them by.
    if (m_sdk != nullptr) m_sdk->ForgetListener(this);
}

void VideoAdAdapter::OnFrameThread(std::function<void()> action) {
    if (m_sdk == nullptr) return;
    // The queued action holds only a weak reference to m_alive; a shared one would keep the token
    // alive, and an action outliving the adapter would then run on a destroyed object.
    m_sdk->RunOnFrameThread([alive = std::weak_ptr<int>(m_alive), action = std::move(action)] {
        if (alive.lock()) action();
    });
}

void VideoAdAdapter::LoadAd() {
    m_log.Info(m_lines.loadEntry);
    if (m_ready) {
        m_log.Info(m_lines.alreadyLoaded);
        return;
    }
    // Not ready already; a loaded report from the service's thread may set it at any moment.
    if (m_sdk != nullptr) m_sdk->Load(m_addUnit, this);
}

bool VideoAdAdapter::ShowLoadedAd() {
    m_log.Info(m_lines.showRequest);
    if (m_ready && m_sdk != nullptr) {
        m_sdk->Show(m_addUnit, this);
        return true;
    }
    LoadAd();
    return false;
}

void VideoAdAdapter::OnInitializationComplete() {
    OnFrameThread([this] {
        m_log.Info(m_lines.initCompleted);
        LoadAd();
    });
}

void VideoAdAdapter::OnInitializationFailed(Platform::VideoAdsInitializationError, const std::string& message) {
    OnFrameThread([this, message] { m_log.Info(m_lines.initFailed + message); });
}

void VideoAdAdapter::OnAdLoaded(const std::string& placementId) {
    if (StringExt::IsEqual(placementId, m_addUnit)) m_ready = true;
}

void VideoAdAdapter::OnAdFailedToLoad(const std::string&, Platform::VideoAdsLoadError, const std::string& message) {
    // The next show request loads again.
    OnFrameThread([this, message] { m_log.Info(m_lines.loadFailed + message); });
}

void VideoAdAdapter::OnShowStart(const std::string&) {
    // LoadAd returns early while m_ready is set, so the flag has to be cleared before the queued
    // load runs.
    m_ready = false;
    OnFrameThread([this] { LoadAd(); });
}

void VideoAdAdapter::OnShowClick(const std::string&) {}

void VideoAdAdapter::OnShowComplete(const std::string& placementId, Platform::VideoAdsShowCompletionState state) {
    OnFrameThread([this, placementId, state] { OnVideoEnded(placementId, state); });
}

void VideoAdAdapter::OnShowFailure(const std::string& placementId, Platform::VideoAdsShowError error, const std::string& message) {
    m_ready = false;
    // The line is built now because the arguments are references that may not outlive this call.
    OnFrameThread([this, line = m_lines.showFailed + placementId + ": " + Platform::ToString(error) + " - " + message] {
        m_log.Info(line);
        LoadAd();
    });
}

}  // namespace Kestrum::Monetization
