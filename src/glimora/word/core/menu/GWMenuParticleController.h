// The main menu's fireflies: a fixed number of particles made once from a template, each living
// its own cycle of waiting, showing, drifting and hiding inside an area.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "glimora/word/core/menu/ParticleRangeCustomization.h"
#include "glimora/word/core/menu/ParticleType.h"
#include "kestrum/extensions/MathExtensions.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/ElementRect.h"
#include "platform/ui/Image.h"

namespace Glimora::Word {

class GWMenuParticle;

class GWMenuParticleController : public Platform::ComponentOf<GWMenuParticleController> {
public:
    GWMenuParticleController() = default;
    // A copy takes the scene data; it makes its own particles.
    GWMenuParticleController(const GWMenuParticleController& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    // Makes the m_total particles under this object (the template becomes the first) and starts
    // them all waiting for their first show. Called once, when the main menu is set up.
    void InitParticles();
    // Advances every particle by dt while the controller animates.
    void UpdateParticles(float dt);
    // Shows this object, animates, and sends every particle to wait for its show.
    void OnParticleStart();
    // Every particle has finished its one cycle (looping off).
    void ParticlesDone();
    // Gives the particle being set up the sprite of an index drawn from min to max - 1 at its
    // native size (times m_nativeSizeRatio when above 0) and the colour of that index, if any.
    void SetImage(int min, int max);
    // Puts the particle behaviour of m_type on the template, unless it carries one already.
    void AddParticleScript();
    const std::vector<GWMenuParticle*>& GetParticles() const { return m_particles; }

    bool IsAnimated() const { return m_isAnimated; }
    // Particles that have finished in the current run; back to 0 when the last one finishes.
    int TotalDone() const { return m_totalDone; }

    // Scene data.
    ParticleType m_type = ParticleType::FireFlies;
    std::vector<Platform::SpriteHandle> m_sprites;  // the looks a particle can take
    // Colour per sprite index; an index beyond the list, or a white entry, keeps the template's colour.
    std::vector<Platform::Color> m_colors;
    Platform::SceneObject* m_template = nullptr;  // an image; it becomes the first particle
    Platform::ElementRect* m_area = nullptr;      // none: this object's own rectangle
    bool m_isLoop = false;                        // a hidden particle waits for its next show
    int m_total = 0;
    float m_nativeSizeRatio = 0.0f;
    // Overrides of the particles' own ranges; (0, 0) keeps a particle's default.
    ParticleRangeCustomization m_showDelay;
    ParticleRangeCustomization m_speedXRange;
    ParticleRangeCustomization m_speedYRange;

private:
    friend class GWMenuParticle;  // a particle that finishes counts itself in m_totalDone

    // False, with an error line, when the scene data cannot make a single particle.
    bool CanMakeParticles() const;
    void MakeParticles();
    void ReportError(const std::string& problem) const;

    int m_totalDone = 0;
    std::vector<GWMenuParticle*> m_particles;  // components of the particles' objects, in order
    std::optional<Kestrum::Random> m_rand;
    bool m_isAnimated = false;
    int m_totalColor = -1;  // -1: no colours
    Platform::Image* m_image = nullptr;  // the particle image being set up
};

}  // namespace Glimora::Word
