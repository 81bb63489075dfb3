/*
 * Forwards the component's calls to a CTweenChainer that Start builds from the scene settings.
 */
#include "kestrum/tween/components/TweenChainer.h"

namespace Kestrum::Tween {

TweenChainer::TweenChainer(const TweenChainer& other)
    : Platform::ComponentOf<TweenChainer>(other), m_tweenerType(other.m_tweenerType), m_playOnAwake(other.m_playOnAwake) {}

void TweenChainer::Start() {
    m_tweener = std::make_unique<CTweenChainer>(m_tweenerType);
    m_tweener->Add(Owner(), true);
    // Has to follow the creation of the group, since Replay does nothing while m_tweener is null.
    Replay();
}

void TweenChainer::Update(float dt) {
    if (m_tweener) m_tweener->Update(dt);
}

void TweenChainer::Play(const std::string& tweenId) {
    // The braces wrap the single identifier in a list, the form in which Replay passes
    // m_playOnAwake.
    if (m_tweener) m_tweener->PlayExistingTween({tweenId});
}

void TweenChainer::Stop() {
    if (m_tweener) m_tweener->Stop();
}

void TweenChainer::FastForward() {
    if (m_tweener) m_tweener->FastForward();
}

void TweenChainer::Replay() {
    FastForward();
    if (m_tweener) m_tweener->PlayExistingTween(m_playOnAwake);
}

}  // namespace Kestrum::Tween
