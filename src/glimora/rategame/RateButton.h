// A button of the rate prompt's view: a tap hands the button's name to the prompt, which plays
// the press and acts on the answer.
#pragma once

#include <memory>
#include <string>

#include "kestrum/ui/core/CGestureHandler.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace RateGameSystem {

class RateGameManager;

class RateButton : public Platform::ComponentOf<RateButton> {
public:
    RateButton() = default;
    RateButton(std::string buttonName, RateGameManager* manager) : m_buttonName(std::move(buttonName)), m_manager(manager) {}
    // A copy takes the scene data; it hooks itself up when it wakes.
    RateButton(const RateButton& other) : ComponentOf(other), m_buttonName(other.m_buttonName), m_manager(other.m_manager) {}
    void RemapReferences(const Platform::CloneMap& map) override { map.Remap(m_manager); }

    void Awake() override;

    // Scene data.
    std::string m_buttonName;
    RateGameManager* m_manager = nullptr;

private:
    std::unique_ptr<Kestrum::UI::CTapHandler> m_tapHandler;
};

}  // namespace RateGameSystem
