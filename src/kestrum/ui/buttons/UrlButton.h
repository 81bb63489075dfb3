// A button that pulses gently for ever and, when tapped, opens the maker's store page.
#pragma once

#include <memory>
#include <string>

#include "kestrum/tween/core/CTweenChainer.h"
#include "kestrum/tween/core/CTweenScale.h"
#include "kestrum/ui/core/CGestureHandler.h"
#include "platform/os/AddressOpener.h"
#include "platform/scene/Component.h"

namespace Kestrum::UI {

class UrlButton : public Platform::ComponentOf<UrlButton> {
public:
    static constexpr float kPulseScale = 1.02f;
    static constexpr float kPulseSeconds = 1.0f;  // each way

    UrlButton() = default;
    // A copy takes the scene data only; it hooks and pulses on its own once it starts.
    UrlButton(const UrlButton& other)
        : ComponentOf<UrlButton>(other),
          LinkAndroid(other.LinkAndroid),
          LinkIOS(other.LinkIOS),
          LinkAmazon(other.LinkAmazon),
          m_opener(other.m_opener) {}

    void Start() override;
    void Update(float dt) override;

    // Opens LinkAmazon on the Amazon build, LinkAndroid on any other; the link is passed on as it is.
    void OnTap();

    // Scene data, filled from the settings by the scene setup.
    std::string LinkAndroid;
    std::string LinkIOS;  // kept with the others; no path of the game opens it
    std::string LinkAmazon;
    Platform::IAddressOpener* m_opener = nullptr;

private:
    std::unique_ptr<CGestureHandler> m_tapHandler;
    std::unique_ptr<Tween::CTweenScale> m_pulse;
    std::unique_ptr<Tween::CTweenChainer> m_tweener;
};

}  // namespace Kestrum::UI
