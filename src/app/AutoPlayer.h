// A bot that plays the game through the real pointer, as a person would: it starts the puzzle
// from the menu, swipes the board words over the wheel letters, now and then tries a bonus word
// or a wrong word, buys a hint only when a swipe missed its board word, waits for the
// level-complete screen and goes on to the next puzzle.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestrum/extensions/MathExtensions.h"
#include "platform/core/Math.h"
#include "platform/core/Signal.h"

namespace Platform {
class World;
class InputSystem;
class IRenderer;
class SceneObject;
}  // namespace Platform
namespace Kestrum::Word::Assembling {
class WAGameController;
class WAPersister;
class WAWordAssembler;
}  // namespace Kestrum::Word::Assembling

namespace Glimora::App {

class AutoPlayer {
public:
    // Screenshots of every puzzle mid-play and of every ending go to shotsDirectory when given.
    AutoPlayer(std::uint32_t seed, std::optional<std::filesystem::path> shotsDirectory);

    // Once per frame before the world ticks.
    void Step(float dt, Platform::World& world, Platform::InputSystem& input, Platform::IRenderer* renderer);

    int PuzzlesFinished() const { return m_puzzlesFinished; }
    int WordsSwiped() const { return m_wordsSwiped; }

private:
    // What the bot does next in the game scene; false when there is nothing to do yet.
    bool PlanGameMove(Platform::World& world, Platform::InputSystem& input);
    void StartSwipe(std::vector<Platform::Vector2> path, Platform::InputSystem& input);
    void Tap(Platform::Vector2 point, Platform::InputSystem& input);
    // Draws the world as it stands and saves it.
    void Shoot(const Platform::World& world, Platform::IRenderer* renderer, const std::string& what);

    Kestrum::Random m_random;
    std::optional<std::filesystem::path> m_shots;
    std::vector<Platform::Vector2> m_path;  // the swipe under way, in screen pixels
    float m_swipeTime = 0.0f;
    float m_swipeSeconds = 0.0f;
    bool m_pressed = false;
    float m_idle = 0.0f;  // seconds since the last move
    int m_movesThisPuzzle = 0;
    std::string m_boardWordSwiped;  // the board word of the last swipe, until the bot sees it found or not
    bool m_shotThisPuzzle = false;
    bool m_shotThisEnding = false;
    int m_puzzlesFinished = 0;
    int m_wordsSwiped = 0;
    bool m_listening = false;
    Platform::Connection m_sceneLoads;
    std::uint64_t m_sceneSerial = 0;  // scene loads so far
    std::uint64_t m_seenSerial = ~std::uint64_t{0};
};

// The screen centre (pixels, y up) of an element.
Platform::Vector2 ScreenCentreOf(const Platform::SceneObject& object);
// The first active object of that name in top's subtree (top included), or nullptr.
Platform::SceneObject* FindActiveObjectBelow(Platform::SceneObject& top, const std::string& name);
// The first active object of that name anywhere in the world, or nullptr.
Platform::SceneObject* FindActiveObject(const Platform::World& world, const std::string& name);
// The wheel's letters in wheel order, as one text.
std::string WheelLetters(const Kestrum::Word::Assembling::WAWordAssembler& wheel);
// Whether the word is one of the current puzzle's board words (in any letter case).
bool IsBoardWord(const Kestrum::Word::Assembling::WAGameController& game, std::string_view word);
// The progress store of the running engine, or nullptr.
const Kestrum::Word::Assembling::WAPersister* CurrentProgress();

}  // namespace Glimora::App
