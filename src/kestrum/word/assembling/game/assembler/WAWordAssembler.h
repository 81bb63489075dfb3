// The letter wheel: the letters of the puzzle's longest word on a circle. A swipe across them, or
// keys typed on a desktop, joins letters into a word that goes to the game controller.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kestrum/audio/SfxManager.h"
#include "kestrum/tween/core/CTweenChainer.h"
#include "kestrum/tween/core/ITween.h"
#include "kestrum/ui/core/CGestureHandler.h"
#include "kestrum/ui/core/SwipeEventData.h"
#include "kestrum/ui/core/UILineRenderer.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "kestrum/word/assembling/game/assembler/WAAssemblerLetter.h"
#include "kestrum/word/assembling/game/assembler/WAAssemblerProgress.h"
#include "platform/core/Math.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace Kestrum::Word::Assembling {

// The collider, the letters' parent and the line share the wheel's origin, so that the finger's
// local point, the collider and the letters are all in the same coordinates.
class WAWordAssembler : public Platform::ComponentOf<WAWordAssembler>,
                        public IGameControllerObject,
                        public IUpdateableObject {
public:
    // Radius of the letter circle, in the wheel's units.
    static constexpr float kLetterRadius = 150.0f;
    static constexpr float kShuffleSeconds = 0.25f;
    // A letter whose new place is this close to its old one spins where it stands.
    static constexpr float kSamePlace = 0.1f;
    // The share of the room between letters that a letter's hit area takes; the rest is the
    // margin a finger may stray off a straight line before it joins a letter it passes.
    static constexpr float kHitShare = 0.6f;
    static constexpr const char* kSfxConnect = "connect";

    WAWordAssembler() = default;
    // A copy takes the scene data only; it hooks itself up when it is initialised.
    WAWordAssembler(const WAWordAssembler& other)
        : IGameObject(other),
          ComponentOf(other),
          IGameControllerObject(other),
          IUpdateableObject(other),
          m_collider(other.m_collider),
          m_letterReference(other.m_letterReference),
          m_lineRenderer(other.m_lineRenderer),
          m_progress(other.m_progress) {}

    // Takes the systems it plays with and hooks the swipe gestures of its own object.
    void InitObject(Core::ISceneStarter& sceneStarter) override;
    // Lays the longest word's letters out on the circle, the reference letter first.
    void OnStartGame(const InitGameData& gameData) override;
    // Advances the letters' animations, then the shuffle's and the word bubble's.
    void UpdateObject(float dt) override;
    IGameCoreController* CoreController() const override { return m_coreController; }
    void SetCoreController(IGameCoreController* controller) override { m_coreController = controller; }

    // Moves the letters to new places; does nothing while the last shuffle still plays.
    void ShuffleLetters();

    // The gesture callbacks. Move and end are ignored while the puzzle is not playable.
    void OnStartSwipe(const UI::SwipeEventData& /*swipeEventData*/) {}
    // A letter answers to the finger within HitRadius() of its centre, anywhere on the finger's
    // way since the previous move (the event's movement). Each move changes at most one letter:
    // the first on that way whose state the move changes (of letters reached at the same point,
    // the first in wheel order). A free letter joins; the letter before the last takes the last
    // one off.
    void OnSwiping(const UI::SwipeEventData& swipeEventData);
    void OnEndSwipe(const UI::SwipeEventData& swipeEventData);

    // The operations a swipe is made of, for other kinds of input; each is ignored while the
    // puzzle is not playable and updates the line and the bubble as a swipe does.
    // Joins the first letter, in wheel order, that shows `letter` (letter case ignored) and is
    // not joined yet; false when there is none.
    bool JoinLetter(std::string_view letter);
    // Takes the last joined letter off; false when none is joined.
    bool TakeLastLetterOff();
    // Hands the word to the controller and clears it, exactly as lifting the finger does.
    void SubmitWord();

    // The circle's places for that many letters, point 0 straight above the centre and the others
    // counter-clockwise, in a new random assignment on every call.
    std::vector<Platform::Vector2> GetLetterPositions(int length) const;
    // Lower letters are drawn over higher ones.
    void RealignLetters();
    // How near a finger must come to a letter's centre on a wheel of that many letters: within
    // the pin's radius, and far enough inside the room between letters that a straight line
    // from one letter to another never comes within reach of a third, nor two neighbours' areas
    // meet.
    static float HitRadiusFor(int letterCount, float pinRadius);
    // This puzzle's hit radius, in the wheel's units.
    float HitRadius() const { return m_hitRadius; }
    // The joined letters in joining order.
    std::string GetAssembledText() const;

    // The wheel's letters in the order of the longest word's characters.
    const std::vector<WAAssemblerLetter*>& Letters() const { return m_letters; }
    // The letters that spell word, in its order, each used once: for every character the first
    // letter not yet taken that shows it (any letter case). Empty when the wheel cannot spell it.
    std::vector<const WAAssemblerLetter*> LettersSpelling(std::string_view word) const;
    // The letters of the word being formed, in joining order.
    const std::vector<WAAssemblerLetter*>& CollidedLetters() const { return m_collidedLetters; }
    // The last shuffle's animation; nullptr before the first shuffle.
    const Tween::CTweenChainer* ChainTween() const { return m_chainTween.get(); }

    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_collider);
        map.Remap(m_letterReference);
        map.Remap(m_lineRenderer);
        map.Remap(m_progress);
    }

    // Scene data.
    Platform::SceneObject* m_collider = nullptr;  // follows the finger; the line ends there
    WAAssemblerLetter* m_letterReference = nullptr;
    UI::UILineRenderer* m_lineRenderer = nullptr;
    WAAssemblerProgress* m_progress = nullptr;

private:
    bool IsPlayable() const { return m_coreController != nullptr && m_coreController->IsPlayable(); }
    bool IsJoined(const WAAssemblerLetter* letter) const;
    void Join(WAAssemblerLetter& letter);
    void UnjoinLast();
    // Draws the line through the joined letters, ending at the finger when there is one, and shows
    // the word in the bubble; with no letter joined, the line and the bubble go away.
    void ShowAssembly(bool toFinger);
    void PlaySound(const char* name) const;

    Platform::ElementRect* m_rect = nullptr;
    std::unique_ptr<UI::CGestureHandler> m_gestureHandler;
    const ISpriteManager* m_spriteManager = nullptr;
    Audio::SfxManager* m_sfxManager = nullptr;
    IGameCoreController* m_coreController = nullptr;
    std::vector<WAAssemblerLetter*> m_letters;
    std::vector<WAAssemblerLetter*> m_collidedLetters;
    float m_hitRadius = 0.0f;
    std::unique_ptr<Tween::CTweenChainer> m_chainTween;
    // The tweens of the last shuffle, which its group only points to.
    std::vector<std::unique_ptr<Tween::ITween>> m_shuffleTweens;
};

}  // namespace Kestrum::Word::Assembling
