// The soak's player: a seeded, random but repeatable stream of taps, drags, swipes and keys over
// whatever the game shows. Most taps go to the buttons that can be pressed right now, many swipes
// spell real words over the wheel letters so puzzles end, and a share is pure noise.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "kestrum/extensions/MathExtensions.h"
#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/input/InputSystem.h"

namespace Platform {
class World;
class SceneObject;
}  // namespace Platform

namespace Glimora::Soak {

// What the player did, for the summary.
struct PlayerTally {
    long long buttonTaps = 0;
    std::map<std::string, long long> tapsByButton;  // the game's named buttons; the rest as "other"
    long long randomTaps = 0;
    long long randomDrags = 0;
    long long scrolls = 0;       // back to the player's own stage in the level selection
    long long wordSwipes = 0;    // board words not found yet
    long long extraSwipes = 0;   // dictionary words that are not on the board
    long long noiseSwipes = 0;   // any letters of the wheel, words or not
    long long keySequences = 0;
    long long keys = 0;
    long long secondFingerTaps = 0;
    long long adCloseTaps = 0;
    long long rateAnswers = 0;   // "ok" or "no"
    long long rateCloses = 0;
    long long appSwitches = 0;   // focus lost and back, or paused and resumed
};

class SoakPlayer {
public:
    explicit SoakPlayer(std::uint32_t seed);

    // Once per frame, before the world ticks.
    void Step(float dt, Platform::World& world, Platform::InputSystem& input);

    const PlayerTally& Tally() const { return m_tally; }

private:
    struct Target {
        Platform::SceneObject* object;
        double weight;
    };

    void Act(Platform::World& world, Platform::InputSystem& input);
    // Over an ad or the rate prompt: true when the turn went to it.
    bool ActOnOverlay(Platform::World& world, Platform::InputSystem& input);
    bool ActInPuzzle(Platform::World& world, Platform::InputSystem& input, double roll);
    void TapSomeButton(Platform::World& world, Platform::InputSystem& input);
    // In the level selection: a drag that brings the current puzzle's stage back into view when
    // the list was scrolled away from it; false when nothing needs to move.
    bool ScrollToCurrentStage(Platform::World& world, Platform::InputSystem& input);
    // Every object with a tap hook that a tap on its centre reaches now, with its weight.
    std::vector<Target> TappableTargets(const Platform::World& world, const Platform::InputSystem& input) const;
    double WeightOf(const Platform::World& world, const Platform::SceneObject& object) const;

    void Tap(Platform::Vector2 point, Platform::InputSystem& input);
    void StartSwipe(std::vector<Platform::Vector2> path, Platform::InputSystem& input);
    void ContinueSwipe(float dt, Platform::InputSystem& input);
    void QueueWordKeys(const std::string& word, bool submit);
    Platform::Vector2 RandomPoint(const Platform::World& world);
    Platform::Vector2 Jitter(Platform::Vector2 point, float pixels);
    void WaitSeconds(float low, float high);
    bool Chance(double p) { return m_random.NextDouble() < p; }

    Kestrum::Random m_random;
    PlayerTally m_tally;
    float m_wait = 0.5f;  // seconds until the next move
    // The swipe under way.
    std::vector<Platform::Vector2> m_path;
    float m_swipeTime = 0.0f;
    float m_legSeconds = 0.1f;
    bool m_pressed = false;
    // Keys still to type, one press and release every few frames.
    std::deque<std::string> m_keys;
    float m_keyWait = 0.0f;
    // The app is away (focus lost or paused) until this many seconds have passed.
    float m_awaySeconds = 0.0f;
    bool m_paused = false;
    // The ad or prompt on top when the player last looked, and how the player meets it.
    const Platform::SceneObject* m_overlay = nullptr;
    float m_overlaySince = 0.0f;
    bool m_patient = true;
    std::uint64_t m_sceneSerial = 0;
    std::uint64_t m_seenSerial = 0;
    bool m_listening = false;
    Platform::Connection m_sceneLoads;
};

}  // namespace Glimora::Soak
