// A frame-by-frame sprite animation on an image element, set up in the scene and played by
// identifier through a group; it is its own adapter.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kestrum/tween/components/TweenCommonData.h"
#include "kestrum/tween/core/CTween.h"
#include "kestrum/tween/core/ITween.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Kestrum::Tween {

// One frame of the animation.
struct SpriteAnimData {
    Platform::SpriteHandle m_sprite;
    float m_duration = 0.0f;  // seconds the frame is shown
    // When positive, the image takes the sprite's own size and is then fitted within this size.
    float m_maxSize = 0.0f;
    // Added to the image's position when the frame takes over (not for the first frame at the start).
    Platform::Vector2 m_offsetPos;
};

class TweenSpriteAnim : public Platform::ComponentOf<TweenSpriteAnim>,
                        public ITween,
                        public ITweenTarget<TweenAnimData> {
public:
    TweenSpriteAnim() = default;
    // A copy takes the configuration only: it finds its image and builds its tween at its own Setup.
    TweenSpriteAnim(const TweenSpriteAnim& other);
    TweenSpriteAnim& operator=(const TweenSpriteAnim&) = delete;

    const std::string& TweenId() const override { return m_tweenData.m_id; }
    bool IsPlaying() const override { return m_tween != nullptr && m_tween->IsPlaying(); }
    void Setup() override;
    // One linear step from 0 to 1 per clip, over the clip's duration.
    void Play() override;
    void Stop() override;
    void FastForward() override;
    bool UpdateTween(float dt) override { return m_tween != nullptr && m_tween->UpdateTween(dt); }
    void Replay();

    TweenAnimData& GetTargetData(TweenAnimData& data) override;
    // Shows the current clip's sprite; at a value of 1 (a clip has just ended) adds its offset.
    void SetTargetData(TweenAnimData& data) override;

    void RemapReferences(const Platform::CloneMap& map) override { map.Remap(m_tweenData.m_otherTarget); }

    // The image found at the last Setup, or nullptr.
    Platform::Image* AnimatedImage() const { return m_image; }

    TweenCommonData m_tweenData;
    std::vector<SpriteAnimData> m_clips;
    LoopData m_loopData;

private:
    std::unique_ptr<CTween<TweenAnimData>> m_tween;
    Platform::Image* m_image = nullptr;
};

}  // namespace Kestrum::Tween
