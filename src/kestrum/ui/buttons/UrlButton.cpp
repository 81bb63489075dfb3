/*
 * Start hooks the tap and sets an endless pulse going, Update advances that pulse, and a tap
 * passes one of the stored links to the opener. The links and the opener are read at the tap, so
 * they may be filled in after Start.
 */
#include "kestrum/ui/buttons/UrlButton.h"

#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Kestrum::UI {

void UrlButton::Start() {
    m_tapHandler = std::make_unique<CGestureHandler>(Owner());
    m_tapHandler->SetTappable();
    m_tapHandler->OnTapListeners().push_back([this] { OnTap(); });

    m_tweener = std::make_unique<Tween::CTweenChainer>(Tween::TweenerType::Simultaneous);
    m_pulse = std::make_unique<Tween::CTweenScale>(Owner(), Platform::Vector2(kPulseScale, kPulseScale),
                                                   kPulseSeconds, 0.0f, Tween::Easing::OutQuad,
                                                   Tween::TargetType::ElementRect);
    m_pulse->SetLoop(Tween::LoopData(-1, Tween::Loop::Yoyo));
    m_tweener->Add(*m_pulse);
    m_tweener->PlayExistingAll();
}

void UrlButton::Update(float dt) {
    // The chainer exists only once Start has run; earlier updates do nothing.
    if (m_tweener) m_tweener->Update(dt);
}

void UrlButton::OnTap() {
    const std::string& address = Word::Assembling::Constants::IsAmazon ? LinkAmazon : LinkAndroid;
    // Without an opener the tap ends here, and the error is logged only when the component has a
    // world.
    if (m_opener == nullptr) {
        if (Platform::World* world = GetWorld())
            world->GetLog().Error("UrlButton on '" + Owner().Name() + "' has no address opener");
        return;
    }
    m_opener->Open(address);
}

}  // namespace Kestrum::UI
