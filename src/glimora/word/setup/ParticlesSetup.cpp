#include "glimora/word/setup/ParticlesSetup.h"

#include "glimora/word/setup/SetupParts.h"

namespace Glimora::Word {

namespace {

// The art's soft round dot: white, opaque in the middle and fading to nothing at the rim, so a
// tint makes it glow in that colour.
constexpr const char* kDotSpriteId = "line_dot";
// The dot is drawn 32 pixels wide; each firefly is this much larger, then scaled 0.2 to 0.99.
constexpr float kDotSizeRatio = 2.25f;
// Three looks of the one dot, by sprite index: honey gold, summer lime, and (no colour of its
// own) the template's warm cream.
constexpr Color kHoney{1.0f, 0.82f, 0.35f, 1.0f};
constexpr Color kLime{0.88f, 1.0f, 0.55f, 1.0f};
constexpr Color kCream{1.0f, 0.96f, 0.78f, 1.0f};

}  // namespace

GWMenuParticleController& BuildFireflies(SceneObject& mainMenuView, const Platform::SpriteStore& sprites) {
    SceneObject& object = mainMenuView.CreateChild("Fireflies");
    Stretch(object);
    auto& controller = object.AddComponent<GWMenuParticleController>();

    // The template waits hidden: it becomes the first firefly when the main menu sets them up.
    SceneObject& firefly = object.CreateChild("firefly");
    AddImage(firefly, nullptr, kCream);
    firefly.SetActive(false);

    controller.m_type = ParticleType::FireFlies;
    controller.m_template = &firefly;
    // Without the dot the controller reports that it has no sprites and makes no fireflies.
    if (const SpriteHandle dot = Art(sprites, kDotSpriteId)) controller.m_sprites = {dot, dot, dot};
    controller.m_colors = {kHoney, kLime};
    controller.m_isLoop = true;
    controller.m_total = kFireflyCount;
    controller.m_nativeSizeRatio = kDotSizeRatio;
    // The fireflies' own show delays and drifts.
    controller.m_showDelay = {0, 0};
    controller.m_speedXRange = {0, 0};
    controller.m_speedYRange = {0, 0};
    return controller;
}

}  // namespace Glimora::Word
