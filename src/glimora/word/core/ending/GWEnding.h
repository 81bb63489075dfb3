// The level-complete screen: the level's ring of ten stars with the newest one spinning in, the
// level's progress, a praise banner that pops in, the coins counting up to the new balance, and
// fireworks (which stand still with reduced motion chosen in the settings: they only decorate).
// Its "next" control asks the game controller for the next puzzle.
#pragma once

#include <memory>
#include <vector>

#include "glimora/word/core/imaging/GWSpriteManager.h"
#include "glimora/word/core/settings/GWSettingsPersister.h"
#include "kestrum/generics/IObserver.h"
#include "kestrum/tween/core/CTweenChainer.h"
#include "kestrum/tween/core/ITween.h"
#include "kestrum/word/assembling/core/GameEvents.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

class GWEnding : public Platform::ComponentOf<GWEnding>,
                 public Kestrum::Word::Assembling::IGameControllerObject,
                 public Kestrum::Word::Assembling::IUpdateableObject,
                 public Kestrum::Generic::IObserver<Kestrum::Word::Assembling::EndingEv> {
public:
    static constexpr int kMaxStar = 10;              // stars in the ring
    static constexpr float kRingStepDegrees = 36.0f;  // 360 / kMaxStar
    // The timeline of the ending, in seconds from the ending message.
    static constexpr float kFirstDelay = 0.3f;
    static constexpr float kBannerStepSeconds = 0.25f;
    static constexpr float kStarSeconds = 0.55f;
    static constexpr float kCoinsSeconds = 0.8f;
    static constexpr float kBannerStartScale = 0.01f;
    static constexpr const char* kTweenPopBanner = "pop_banner";
    static constexpr const char* kTweenCoins = "has";

    GWEnding() = default;
    // A copy takes the scene data; it builds its own ring and tweens.
    GWEnding(const GWEnding& other)
        : IGameObject(other), IObserver<void>(other), ComponentOf(other), IGameControllerObject(other),
          IUpdateableObject(other), IObserver<Kestrum::Word::Assembling::EndingEv>(other),
          m_starTemplate(other.m_starTemplate), m_centerPivotStar(other.m_centerPivotStar),
          m_coinText(other.m_coinText), m_textStageName(other.m_textStageName),
          m_textStageProgress(other.m_textStageProgress), m_imageBanner(other.m_imageBanner),
          m_groupFireworks(other.m_groupFireworks), m_ringBackdrop(other.m_ringBackdrop) {}
    void RemapReferences(const Platform::CloneMap& map) override;

    // Takes the sprite registry and sets up the fireworks.
    void InitObject(Kestrum::Core::ISceneStarter& sceneStarter) override;
    // Builds the ring of stars for the puzzle's level, unless the stage shows none; the ring's
    // backdrop shows only with it.
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) override;
    // Advances the ending's tweens, then the fireworks.
    void UpdateObject(float dt) override;
    // The puzzle is solved: starts the ending's timeline.
    void ReceiveMessage(Kestrum::Word::Assembling::EndingEv ev) override;

    Kestrum::Word::Assembling::IGameCoreController* CoreController() const override { return m_coreController; }
    void SetCoreController(Kestrum::Word::Assembling::IGameCoreController* controller) override {
        m_coreController = controller;
    }

    // Bound to the view's "next" control in the scene setup; it does not wait for the tweens.
    void SetNextLevel();

    // What the ending shows, for its owner and for tests.
    bool ShouldShowStars() const { return m_shouldShowStars; }
    bool IsLastStage() const { return m_isLastStage; }
    // The fills of the ring's stars, place 0 first; empty while no ring is built.
    const std::vector<Platform::Image*>& StarFills() const { return m_starFill; }
    // The tweens of the current ending, or nullptr before the first ending message.
    const Kestrum::Tween::CTweenChainer* TweenChain() const { return m_tweenChain.get(); }
    const std::vector<Kestrum::Tween::ITween*>& FireworksTweens() const { return m_tweenFireworks; }

    // Scene data.
    Platform::ObjectTemplate m_starTemplate;  // carries a GWEndingStar
    Platform::SceneObject* m_centerPivotStar = nullptr;
    Platform::SceneObject* m_coinText = nullptr;  // with a text element
    Platform::Text* m_textStageName = nullptr;
    Platform::Text* m_textStageProgress = nullptr;
    Platform::Image* m_imageBanner = nullptr;
    // Every tween under it, inactive ones included, belongs to the fireworks.
    Platform::SceneObject* m_groupFireworks = nullptr;
    // May be absent: what is drawn behind the ring, hidden on the stages that show no ring.
    Platform::SceneObject* m_ringBackdrop = nullptr;

private:
    void BuildRing();
    // Adds the star just earned to the timeline, starting after delay.
    void AnimateNewStar(Platform::Image& fill, float delay);
    template <class Tween, class... Args>
    Tween& AddTween(Args&&... args);
    void ReportError(const std::string& problem) const;

    GWSpriteManager* m_spriteManager = nullptr;
    const GWSettingsPersister* m_settings = nullptr;
    std::vector<Platform::Image*> m_starFill;
    // The tweens of the current ending, owned here; the group only points at them, and goes first.
    std::vector<std::unique_ptr<Kestrum::Tween::ITween>> m_endingTweens;
    std::unique_ptr<Kestrum::Tween::CTweenChainer> m_tweenChain;
    std::vector<Kestrum::Tween::ITween*> m_tweenFireworks;
    bool m_shouldShowStars = false;
    bool m_isLastStage = false;
    bool m_isDaily = false;
    Kestrum::Word::Assembling::IGameCoreController* m_coreController = nullptr;
};

}  // namespace Glimora::Word
