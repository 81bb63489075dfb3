// The main menu's life: its looping tweens, clouds drifting to the left and round again, and the
// fireflies. All of it only decorates: with reduced motion chosen in the settings it stands still.
#pragma once

#include <vector>

#include "glimora/word/core/menu/GWMenuParticleController.h"
#include "glimora/word/core/menu/IMenuSubController.h"
#include "glimora/word/core/settings/GWSettingsPersister.h"
#include "kestrum/tween/core/ITween.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace Glimora::Word {

class GWMainMenuController : public Platform::ComponentOf<GWMainMenuController>, public IMenuSubController {
public:
    GWMainMenuController() = default;
    // A copy takes the scene data; it sets up its own tweens and cloud speeds.
    GWMainMenuController(const GWMainMenuController& other)
        : ComponentOf(other),
          IMenuSubController(other),
          m_tweenObjects(other.m_tweenObjects),
          m_clouds(other.m_clouds),
          m_particles(other.m_particles) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.RemapAll(m_tweenObjects);
        map.RemapAll(m_clouds);
        map.Remap(m_particles);
    }

    IMenuCoreController* MenuController() const override { return m_menuController; }
    void SetMenuController(IMenuCoreController* controller) override { m_menuController = controller; }
    void InitSubMenu(Kestrum::Core::ISceneStarter& sceneStarter) override;
    void UpdateSubMenu(float dt) override;

    const std::vector<float>& CloudSpeeds() const { return m_cloudsSpeed; }

    // Scene data.
    std::vector<Platform::SceneObject*> m_tweenObjects;  // their tweens loop while the menu lives
    std::vector<Platform::SceneObject*> m_clouds;
    GWMenuParticleController* m_particles = nullptr;     // the fireflies; none: no fireflies

private:
    void MoveClouds(float dt);

    std::vector<Kestrum::Tween::ITween*> m_tweens;
    std::vector<float> m_cloudsSpeed;
    float m_areaWidth = 0.0f;
    IMenuCoreController* m_menuController = nullptr;
    const GWSettingsPersister* m_settings = nullptr;
};

}  // namespace Glimora::Word
