/*
 * Shows a list of sprites by running a CTween from 0 to 1 once per clip, with the component itself
 * as the adapter the tween works on. Setup finds the image and builds the tween, Play turns the
 * clips into steps, and SetTargetData shows the clip that CurIdx names. Before Setup, playing and
 * stopping do nothing.
 */
#include "kestrum/tween/components/TweenSpriteAnim.h"

#include "kestrum/extensions/ElementRectExtensions.h"
#include "kestrum/extensions/ImageExtensions.h"
#include "kestrum/tween/core/CEasings.h"
#include "platform/scene/World.h"

namespace Kestrum::Tween {

TweenSpriteAnim::TweenSpriteAnim(const TweenSpriteAnim& other)
    : ComponentOf(other),
      ITween(other),
      ITweenTarget<TweenAnimData>(other),
      m_tweenData(other.m_tweenData),
      m_clips(other.m_clips),
      m_loopData(other.m_loopData) {}

void TweenSpriteAnim::Setup() {
    Platform::SceneObject& target = m_tweenData.GetTweenObject(Owner());
    // Can be null when the target has no image; SetTargetData then returns early and nothing is
    // shown.
    m_image = target.GetComponent<Platform::Image>();
    m_tween =
        std::make_unique<CTween<TweenAnimData>>(static_cast<ITweenTarget<TweenAnimData>&>(*this), m_tweenData.m_id);
    // Reported like a kind built in code without steps.
    if (Platform::World* world = target.GetWorld(); world != nullptr && m_clips.empty())
        world->GetLog().Error("tween '" + m_tweenData.m_id + "': a sprite animation tween without steps will not play");
}

void TweenSpriteAnim::Play() {
    if (m_tween == nullptr) return;
    std::vector<TweenLerpData> steps;
    steps.reserve(m_clips.size());
    for (const SpriteAnimData& clip : m_clips) steps.emplace_back(0.0f, 1.0f, clip.m_duration, 0.0f);
    // An empty clip list leaves the tween idle: it counts as ended at its first update.
    m_tween->Play(std::move(steps), m_loopData);
}

void TweenSpriteAnim::Stop() {
    if (m_tween) m_tween->Stop();
}

void TweenSpriteAnim::FastForward() {
    if (m_tween) m_tween->FastForward();
}

void TweenSpriteAnim::Replay() {
    Stop();
    Play();
}

TweenAnimData& TweenSpriteAnim::GetTargetData(TweenAnimData& data) {
    // The starting value is a fixed 0, matching the start of each step; nothing is read from the
    // image.
    data.TargetData.assign({0.0f});
    return data;
}

void TweenSpriteAnim::SetTargetData(TweenAnimData& data) {
    // m_clips is public and can shrink after Play has built its steps, so the index is checked
    // against the present size.
    if (m_image == nullptr || data.CurIdx < 0 || static_cast<std::size_t>(data.CurIdx) >= m_clips.size()) return;
    const SpriteAnimData& clip = m_clips[static_cast<std::size_t>(data.CurIdx)];
    m_image->sprite = clip.m_sprite;
    // A maximum of 0 or less skips the resizing.
    if (clip.m_maxSize > 0.0f) ImageExtensions::SetMaxSize(*m_image, clip.m_maxSize);
    if (!data.TargetData.empty() && Approximately(data.TargetData[0], 1.0f))
        ElementRectExtensions::AddPos(m_image->Owner().Rect(), clip.m_offsetPos);
}

}  // namespace Kestrum::Tween
