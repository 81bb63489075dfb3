// The simulated ads service's full-screen ad: a persistent canvas over the current scene with a
// panel, a short countdown and a close control, taking every pointer event while it shows.
#pragma once

#include <functional>
#include <string>

#include "platform/render/SpriteStore.h"
#include "platform/scene/Component.h"

namespace Platform {

class Text;

struct HouseAdContent {
    enum class Kind { Interstitial, Rewarded, AppOpen };

    Kind kind = Kind::Interstitial;
    std::string unitId;
    float countdownSeconds = 5.0f;
    // The view closes itself this long after it appeared; 0: only the close control closes it.
    float autoCloseSeconds = 0.0f;
    // The ad service the stand-in plays, named on the view.
    std::string service = "AdMob";
};

class MobileAdsHouseAdView : public ComponentOf<MobileAdsHouseAdView> {
public:
    // The countdown ran out: a rewarded ad has been watched to the end.
    using FinishedCallback = std::function<void()>;
    // watchedToEnd false: closed before the countdown ran out (a skipped video).
    using ClosedCallback = std::function<void(bool watchedToEnd)>;

    // Builds the view as a new persistent root, so that it draws over (and takes the input of)
    // every object that exists now, and survives a scene load while it shows. sprites may be
    // nullptr: the view is then drawn in plain colours.
    static MobileAdsHouseAdView& Present(World& world, const SpriteStore* sprites, HouseAdContent content,
                                         FinishedCallback onFinished, ClosedCallback onClosed);

    MobileAdsHouseAdView(HouseAdContent content, FinishedCallback onFinished, ClosedCallback onClosed);

    void Update(float dt) override;
    // What the close control does: a rewarded ad may be skipped at any time; the others offer
    // the control once their countdown has run out.
    void Close();
    bool CanClose() const;

    const HouseAdContent& Content() const { return m_content; }
    float Remaining() const { return m_remaining; }
    bool Finished() const { return m_finished; }
    bool Closed() const { return m_closed; }
    // The object of the close control (for input and tests).
    SceneObject* CloseControl() const { return m_closeControl; }

private:
    void ShowCountdown();

    HouseAdContent m_content;
    FinishedCallback m_onFinished;
    ClosedCallback m_onClosed;
    float m_remaining = 0.0f;
    float m_shownFor = 0.0f;
    bool m_finished = false;
    bool m_closed = false;
    SceneObject* m_closeControl = nullptr;  // in this view's own subtree
    Text* m_countdown = nullptr;            // in this view's own subtree
};

}  // namespace Platform
