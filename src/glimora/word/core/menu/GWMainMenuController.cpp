/*
 * Runs the main menu's decoration: tweens, drifting clouds and particles. InitSubMenu gathers the
 * tweens, measures the area and draws a speed for each cloud; UpdateSubMenu then advances all
 * three, or none of them while motion is reduced. Clouds and speeds are matched by index.
 */
#include "glimora/word/core/menu/GWMainMenuController.h"

#include <algorithm>

#include "glimora/word/core/menu/GWMenuParticleController.h"
#include "kestrum/core/ISceneStarter.h"
#include "kestrum/extensions/MathExtensions.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

void GWMainMenuController::InitSubMenu(Kestrum::Core::ISceneStarter& sceneStarter) {
    m_settings = GWSettingsPersister::Of(sceneStarter.Engine());
    m_areaWidth = Owner().Rect().LocalRect().width;
    for (Platform::SceneObject* object : m_tweenObjects) {
        if (object == nullptr) continue;
        for (Kestrum::Tween::ITween* tween : object->GetComponents<Kestrum::Tween::ITween>()) {
            // An object listed twice, or a second initialisation, must not add a tween again, or
            // it would advance twice a frame.
            if (std::find(m_tweens.begin(), m_tweens.end(), tween) != m_tweens.end()) continue;
            tween->Setup();
            tween->Play();
            m_tweens.push_back(tween);
        }
    }
    if (m_particles) m_particles->InitParticles();
    Kestrum::Random random = Kestrum::MathExtensions::GetRandom();
    m_cloudsSpeed.clear();
    // Drawn in tenths: 40 gives 4 units a second, 125 gives 12.5. A null cloud gets a speed too,
    // which keeps the indices in step.
    for (std::size_t i = 0; i < m_clouds.size(); ++i) m_cloudsSpeed.push_back(static_cast<float>(random.Next(40, 200)) * 0.1f);
}

void GWMainMenuController::UpdateSubMenu(float dt) {
    // Read every frame: the switch on the settings screen over the menu takes effect at once.
    if (IsMotionReduced(m_settings)) return;
    for (Kestrum::Tween::ITween* tween : m_tweens) tween->UpdateTween(dt);
    MoveClouds(dt);
    if (m_particles) m_particles->UpdateParticles(dt);
}

void GWMainMenuController::MoveClouds(float dt) {
    const float halfArea = m_areaWidth / 2.0f;
    for (std::size_t i = 0; i < m_clouds.size() && i < m_cloudsSpeed.size(); ++i) {
        if (m_clouds[i] == nullptr) continue;
        Platform::ElementRect& rect = m_clouds[i]->Rect();
        const float halfCloud = rect.LocalRect().width / 2.0f;
        rect.anchoredPosition.x -= m_cloudsSpeed[i] * dt;
        // A cloud wraps only once it is wholly past the left edge, and re-enters just outside the
        // right one. With an area 1000 wide and a cloud 200 wide, it jumps from below -600 to 600.
        if (rect.anchoredPosition.x + halfCloud < -halfArea) rect.anchoredPosition.x = halfArea + halfCloud;
    }
}

}  // namespace Glimora::Word
