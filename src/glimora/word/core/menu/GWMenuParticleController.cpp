/*
 * Builds a fixed set of menu particles from one template and drives them as a group. InitParticles
 * checks the scene data, turns the template into the first particle, clones the rest and starts
 * them through OnParticleStart; after that UpdateParticles hands the frame time to the particles,
 * which keep their own timers and states. MakeParticles and SetImage share m_image: the first
 * points it at one particle at a time, the second dresses whatever it points at.
 */
#include "glimora/word/core/menu/GWMenuParticleController.h"

#include <algorithm>

#include "glimora/word/core/menu/GWMenuParticle.h"
#include "glimora/word/core/menu/GWMenuParticleFireFlies.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

// The particle list, the generator and m_isAnimated stay at their defaults: with a copied list,
// two controllers would advance the same particles.
GWMenuParticleController::GWMenuParticleController(const GWMenuParticleController& other)
    : ComponentOf(other),
      m_type(other.m_type),
      m_sprites(other.m_sprites),
      m_colors(other.m_colors),
      m_template(other.m_template),
      m_area(other.m_area),
      m_isLoop(other.m_isLoop),
      m_total(other.m_total),
      m_nativeSizeRatio(other.m_nativeSizeRatio),
      m_showDelay(other.m_showDelay),
      m_speedXRange(other.m_speedXRange),
      m_speedYRange(other.m_speedYRange) {}

// m_area points at a rectangle, not at an object, so its owner is looked up in the map and the
// rectangle of the copy is taken. An area whose owner has no copy in the map stays as it is.
void GWMenuParticleController::RemapReferences(const Platform::CloneMap& map) {
    map.Remap(m_template);
    if (m_area != nullptr && m_area->Owner() != nullptr)
        if (Platform::SceneObject* copy = map.Find(m_area->Owner())) m_area = &copy->Rect();
}

void GWMenuParticleController::InitParticles() {
    m_rand = Kestrum::MathExtensions::GetRandom();
    if (m_area == nullptr) m_area = &Owner().Rect();
    m_totalColor = m_colors.empty() ? -1 : static_cast<int>(m_colors.size());
    if (m_total > 0 && CanMakeParticles()) MakeParticles();
    // Off and on again, so that the particles start from a fresh activation.
    Owner().SetActive(false);
    OnParticleStart();
}

// The first failed check is the one reported, and later checks lean on earlier ones, such as the
// image check on a template that is not null. This object or a parent of it is refused because
// MakeParticles moves the template under this object, which would close a loop in the tree.
bool GWMenuParticleController::CanMakeParticles() const {
    const char* problem = nullptr;
    if (m_template == nullptr) problem = "have no template";
    else if (m_template->GetComponent<Platform::Image>() == nullptr) problem = "have a template without an image";
    else if (m_template == &Owner() || Owner().IsDescendantOf(*m_template))
        problem = "have their own object or a parent of it as the template";
    else if (m_sprites.empty()) problem = "have no sprites";
    else if (std::find(m_sprites.begin(), m_sprites.end(), nullptr) != m_sprites.end()) problem = "miss a sprite";
    else if (m_total > 1 && GetWorld() == nullptr) problem = "are not in a world, where the copies would live";
    if (problem == nullptr) return true;
    ReportError(std::string(problem) + "; no particle is made");
    return false;
}

void GWMenuParticleController::MakeParticles() {
    // Copies are made from the template after it has become the first particle: they are given
    // the template's colour back, so that only the colour of their own sprite index tints them.
    const Platform::Color templateColor = m_template->GetComponent<Platform::Image>()->color;
    m_particles.reserve(static_cast<std::size_t>(m_total));
    for (int b = 0; b < m_total; ++b) {
        Platform::SceneObject* object = m_template;
        if (b == 0) {
            // The behaviour goes on before the first copy is made, so that the copies bring a
            // GWMenuParticle along for the lookup below.
            AddParticleScript();
            object->SetParent(&Owner(), false);
        } else {
            object = &GetWorld()->Instantiate(*m_template, &Owner());
        }
        object->SetName("particle" + std::to_string(b));
        m_image = object->GetComponent<Platform::Image>();
        m_image->raycastTarget = false;
        m_image->color = templateColor;
        SetImage(0, static_cast<int>(m_sprites.size()));
        GWMenuParticle* particle = object->GetComponent<GWMenuParticle>();
        particle->InitParticle(*this, *m_area);
        m_particles.push_back(particle);
    }
    m_image = nullptr;
}

void GWMenuParticleController::UpdateParticles(float dt) {
    if (!m_isAnimated) return;
    for (GWMenuParticle* particle : m_particles) particle->UpdateParticle(dt);
}

void GWMenuParticleController::OnParticleStart() {
    Owner().SetActive(true);
    m_isAnimated = true;
    for (GWMenuParticle* particle : m_particles) particle->OnInitTimerShow();
}

void GWMenuParticleController::ParticlesDone() {
    if (Platform::World* world = GetWorld()) world->GetLog().Info("PARTICLE DONE");
    Owner().SetActive(false);
}

// One index picks sprite and colour together: with 5 sprites and 3 colours, index 1 takes both
// from place 1, while index 4 takes a sprite and leaves the colour alone. The native size is set
// before the ratio is applied, so that a size inherited from the template is replaced and not
// scaled twice.
void GWMenuParticleController::SetImage(int min, int max) {
    if (m_image == nullptr || !m_rand) return;
    const int index = m_rand->Next(min, max);
    if (index < 0 || index >= static_cast<int>(m_sprites.size())) return;
    m_image->sprite = m_sprites[static_cast<std::size_t>(index)];
    m_image->SetNativeSize();
    if (m_nativeSizeRatio > 0.0f) m_image->Owner().Rect().sizeDelta *= m_nativeSizeRatio;
    if (m_totalColor >= 0 && index < m_totalColor) {
        const Platform::Color& color = m_colors[static_cast<std::size_t>(index)];
        if (color != Platform::Color::White()) m_image->color = color;
    }
}

void GWMenuParticleController::AddParticleScript() {
    if (m_template == nullptr || m_template->GetComponent<GWMenuParticle>() != nullptr) return;
    switch (m_type) {
        case ParticleType::FireFlies:
        default:
            m_template->AddComponent<GWMenuParticleFireFlies>();
            break;
    }
}

void GWMenuParticleController::ReportError(const std::string& problem) const {
    if (Platform::World* world = GetWorld()) world->GetLog().Error("menu particles on '" + Owner().Name() + "' " + problem);
}

}  // namespace Glimora::Word
