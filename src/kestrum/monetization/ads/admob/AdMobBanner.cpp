/*
 * Builds a banner view once the ad service has initialised, requests an ad for it and shows it
 * when the ad arrives. Create starts this chain, and each later step runs from a callback of the
 * one before. The callbacks are given a weak reference to the adapter, and the destructor destroys
 * the view.
 */
#include "kestrum/monetization/ads/admob/AdMobBanner.h"

#include <utility>

#include "kestrum/monetization/ads/admob/AdmobFrameThread.h"

namespace Kestrum::Monetization {

std::shared_ptr<AdMobBanner> AdMobBanner::Create(const BannerAdmobData& data, std::shared_ptr<Platform::MobileAds> sdk) {
    auto banner = std::make_shared<AdMobBanner>(data, std::move(sdk));
    // Not possible in the constructor: weak_from_this is empty until a shared_ptr owns the object.
    banner->m_sdk->Initialize(OnFrameThread(*banner->m_sdk, banner->weak_from_this(), &AdMobBanner::CreateBannerView));
    return banner;
}

AdMobBanner::AdMobBanner(const BannerAdmobData& data, std::shared_ptr<Platform::MobileAds> sdk)
    : m_sdk(std::move(sdk)), m_unitId(data.UnitId()), m_tagForChild(data.m_setTagChild) {}

AdMobBanner::~AdMobBanner() {
    if (m_banner != nullptr) m_banner->Destroy();
}

void AdMobBanner::CreateBannerView() {
    if (m_banner != nullptr) m_banner->Destroy();
    m_banner = m_sdk->CreateBanner(m_unitId, Platform::AdSize::AnchoredAdaptiveFullWidth(), Platform::AdPosition::Top);
    Platform::BannerEvents events;
    events.onLoaded = OnFrameThread(*m_sdk, weak_from_this(), &AdMobBanner::OnBannerLoaded);
    // Attached before Load, so the loaded event cannot arrive without its handler.
    m_banner->SetEvents(std::move(events));
    m_banner->Load(Platform::AdRequest{});
}

void AdMobBanner::OnBannerLoaded() {
    if (m_banner != nullptr) m_banner->Show();
}

}  // namespace Kestrum::Monetization
