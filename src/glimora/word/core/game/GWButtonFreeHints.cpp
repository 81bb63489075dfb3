#include "glimora/word/core/game/GWButtonFreeHints.h"

#include "kestrum/core/KesEngine.h"
#include "kestrum/monetization/ads/core/AdSystem.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

namespace {

Kestrum::Monetization::AdRewardManager* FindRewardManager(const Kestrum::Core::KesEngine* engine) {
    const auto* ads = engine ? engine->GetSystem<Kestrum::Monetization::AdSystem>() : nullptr;
    return ads ? ads->GetManager<Kestrum::Monetization::AdRewardManager>() : nullptr;
}

}  // namespace

void GWButtonFreeHints::InitObject(Kestrum::Core::ISceneStarter& sceneStarter) {
    m_rewardManager = FindRewardManager(sceneStarter.Engine());
    if (m_rewardManager == nullptr)
        if (Platform::World* world = GetWorld())
            world->GetLog().Error("GWButtonFreeHints on '" + Owner().Name() + "' has no rewarded-ad manager");
    // On an element only the first tap hook counts: initialised again, the button keeps its handler.
    if (m_tapHandler == nullptr) {
        m_tapHandler = std::make_unique<Kestrum::UI::CGestureHandler>(Owner());
        m_tapHandler->SetTappable();
        m_tapHandler->OnTapListeners().push_back([this] { OnTap(); });
        m_tweener.Add(Owner(), false);
    }
}

void GWButtonFreeHints::OnTap() {
    if (m_rewardManager != nullptr && m_rewardManager->Show(this)) return;
    if (m_notice != nullptr) m_notice->Show(kNoVideo);
}

bool GWButtonFreeHints::OfferVideo() {
    if (m_rewardManager == nullptr || !m_rewardManager->IsRewardReady()) return false;
    m_tweener.PlayExistingTween({kTweenOffer});
    return true;
}

void GWButtonFreeHints::OnRewarded() {
    if (m_coreController) m_coreController->UseHint(true);
}

void GWButtonFreeHints::OnDestroy() {
    // Looked up afresh: when the whole world goes down the engine, and the manager with it, may
    // already be gone; the engine lets go of its instance before its systems are deleted.
    if (auto* manager = FindRewardManager(Kestrum::Core::KesEngine::Instance())) manager->ForgetListener(this);
}

}  // namespace Glimora::Word
