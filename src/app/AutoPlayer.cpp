#include "app/AutoPlayer.h"

#include <algorithm>
#include <string_view>

#include "app/WheelPath.h"
#include "glimora/word/core/game/GWButtonClaimBonus.h"
#include "glimora/word/core/game/GWButtonHint.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/extensions/StringExt.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/assembler/WAAssemblerLetter.h"
#include "kestrum/word/assembling/game/assembler/WAWordAssembler.h"
#include "kestrum/word/assembling/game/core/WAGameController.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace Glimora::App {

namespace {

constexpr int kPointerId = 7;
constexpr float kThinkSeconds = 0.7f;      // between two moves
constexpr float kLegSeconds = 0.11f;       // from one letter to the next
constexpr float kEndingSeconds = 3.5f;     // the level-complete screen plays out
constexpr float kAdSeconds = 6.0f;         // an ad's countdown runs out
constexpr float kGlanceSeconds = 1.5f;     // a look at a popup before closing it

// A view over the scene that takes every press until it is closed: the object that shows it, the
// control under it that closes it, and how long a player looks before closing it. The control is
// tapped at its centre, or near its top-left corner when the view's panel lies over its centre.
struct Overlay {
    const char* view;
    const char* control;
    float seconds;
    bool atCorner = false;
};

// An ad is watched to its end and then closed, as a patient player would; the rate prompt is closed
// without an answer, so it comes back a few scenes later; the cross-promotion's popup and the
// bonus-word book are closed after a glance (the book by a tap on the dimmed screen around it).
constexpr Overlay kOverlays[] = {
    {"MobileAdsHouseAd", "Close", kAdSeconds},
    {"VideoAdsView", "Skip", kAdSeconds},
    {"RateView", "close", kAdSeconds},
    {"CrossPromoPopup", "Close", kGlanceSeconds},
    {"Words", "Dim", kGlanceSeconds, true},
};

// A point inside the element, a little in from its top-left corner.
Platform::Vector2 NearTopLeftOf(const Platform::SceneObject& object) {
    const Platform::Rect local = object.Rect().LocalRect();
    return object.Rect().WorldMatrix().Apply({local.x + local.width * 0.05f, local.y + local.height * 0.95f});
}

using Kestrum::Word::Assembling::WAGameController;
using Kestrum::Word::Assembling::WAWordAssembler;

// Whether the word is one of the current puzzle's board words and shows on the board in full.
bool IsFoundBoardWord(const WAGameController& game, std::string_view word) {
    for (const auto& w : game.SubLevelData()->Words)
        if (Kestrum::StringExt::IsEqual(w.Word, word)) return w.HasComplete();
    return false;
}

// The stage bonus's claim control while the bonus view shows, else nullptr.
Platform::SceneObject* ShownClaimButton(const Platform::World& world) {
    auto* claim = world.FindComponent<Glimora::Word::GWButtonClaimBonus>();
    return claim && claim->Owner().ActiveInHierarchy() ? &claim->Owner() : nullptr;
}

// The selection's button for the current puzzle: its sub-level's, or on the stage shown as level
// pictures alone (the last), its level's picture.
Platform::SceneObject* CurrentPuzzleButton(const Platform::World& world) {
    const auto* progress = CurrentProgress();
    const int subLevel = progress && progress->SubLevelIdx() >= 0 ? progress->SubLevelIdx() : 0;
    if (auto* button = FindActiveObject(world, "SubLevel" + std::to_string(subLevel + 1))) return button;
    if (progress == nullptr || progress->StageIdx() < 0 ||
        progress->StageIdx() >= static_cast<int>(progress->Stages().size()))
        return nullptr;
    // Each stage's panel is named after the stage.
    const auto& stage = progress->Stages()[static_cast<std::size_t>(progress->StageIdx())];
    Platform::SceneObject* panel = FindActiveObject(world, stage.StaticData.Identity.Id);
    return panel ? FindActiveObjectBelow(*panel, "Level" + std::to_string(progress->LevelIdx())) : nullptr;
}

}  // namespace

std::string WheelLetters(const Kestrum::Word::Assembling::WAWordAssembler& wheel) {
    std::string letters;
    for (const auto* letter : wheel.Letters())
        if (letter && !letter->Letter().empty()) letters += letter->Letter();
    return letters;
}

bool IsBoardWord(const Kestrum::Word::Assembling::WAGameController& game, std::string_view word) {
    for (const auto& w : game.SubLevelData()->Words)
        if (Kestrum::StringExt::IsEqual(w.Word, word)) return true;
    return false;
}

const Kestrum::Word::Assembling::WAPersister* CurrentProgress() {
    const auto* engine = Kestrum::Core::KesEngine::Instance();
    const auto* persisters = engine ? engine->GetSystem<Kestrum::Serialization::GamePersisters>() : nullptr;
    return persisters ? persisters->GetPersister<Kestrum::Word::Assembling::WAPersister>() : nullptr;
}

Platform::Vector2 ScreenCentreOf(const Platform::SceneObject& object) {
    const Platform::Rect local = object.Rect().LocalRect();
    return object.Rect().WorldMatrix().Apply({local.x + local.width / 2, local.y + local.height / 2});
}

Platform::SceneObject* FindActiveObjectBelow(Platform::SceneObject& top, const std::string& name) {
    if (!top.ActiveSelf()) return nullptr;
    if (top.Name() == name) return &top;
    for (const auto& child : top.Children())
        if (auto* found = FindActiveObjectBelow(*child, name)) return found;
    return nullptr;
}

Platform::SceneObject* FindActiveObject(const Platform::World& world, const std::string& name) {
    // Depth first in hierarchy order, so "first" means what the scene lists first.
    std::vector<Platform::SceneObject*> stack;
    for (auto it = world.Roots().rbegin(); it != world.Roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Platform::SceneObject* object = stack.back();
        stack.pop_back();
        if (!object->ActiveSelf()) continue;
        if (object->Name() == name) return object;
        for (auto it = object->Children().rbegin(); it != object->Children().rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

AutoPlayer::AutoPlayer(std::uint32_t seed, std::optional<std::filesystem::path> shotsDirectory)
    : m_random(seed), m_shots(std::move(shotsDirectory)) {}

void AutoPlayer::StartSwipe(std::vector<Platform::Vector2> path, Platform::InputSystem& input) {
    m_path = std::move(path);
    m_swipeTime = 0.0f;
    m_swipeSeconds = kLegSeconds * static_cast<float>(m_path.size());
    m_pressed = true;
    input.PointerDown(kPointerId, m_path.front());
}

void AutoPlayer::Tap(Platform::Vector2 point, Platform::InputSystem& input) {
    input.PointerDown(kPointerId, point);
    input.PointerUp(kPointerId, point);
    m_idle = 0.0f;
}

void AutoPlayer::Shoot(const Platform::World& world, Platform::IRenderer* renderer, const std::string& what) {
    if (!m_shots || renderer == nullptr) return;
    std::error_code ec;
    std::filesystem::create_directories(*m_shots, ec);
    char name[64];
    std::snprintf(name, sizeof name, "%03d-%s.png", m_puzzlesFinished + 1, what.c_str());
    renderer->DrawFrame(world);
    renderer->SaveScreenshot(*m_shots / name);
}

void AutoPlayer::Step(float dt, Platform::World& world, Platform::InputSystem& input, Platform::IRenderer* renderer) {
    if (!m_listening) {
        // Every load counts, the game scene's reload for the next puzzle included.
        m_sceneLoads =
            world.AddSceneLoadedListener([this](const Platform::SceneInfo&, Platform::LoadSceneMode) { ++m_sceneSerial; });
        m_listening = true;
    }
    if (m_sceneSerial != m_seenSerial || world.IsSceneLoadPending()) {
        m_seenSerial = m_sceneSerial;
        // A new scene: whatever was under way belongs to the old one.
        if (m_pressed) input.CancelPointers();
        m_pressed = false;
        m_idle = 0.0f;
        m_movesThisPuzzle = 0;
        m_boardWordSwiped.clear();
        m_shotThisPuzzle = m_shotThisEnding = false;
        return;
    }
    if (m_pressed) {
        m_swipeTime += dt;
        if (m_swipeTime < m_swipeSeconds) {
            const float legs = static_cast<float>(m_path.size() - 1);
            const float at = std::min(m_swipeTime / m_swipeSeconds * (legs + 1.0f), legs);
            const auto leg = std::min(static_cast<std::size_t>(at), m_path.size() > 1 ? m_path.size() - 2 : 0);
            const Platform::Vector2 point =
                m_path.size() > 1 ? Platform::Vector2::Lerp(m_path[leg], m_path[leg + 1], std::min(at - leg, 1.0f))
                                  : m_path.front();
            input.PointerMove(kPointerId, point);
        } else {
            input.PointerMove(kPointerId, m_path.back());
            input.PointerUp(kPointerId, m_path.back());
            m_pressed = false;
            m_idle = 0.0f;
            ++m_wordsSwiped;
        }
        return;
    }
    m_idle += dt;

    for (const Overlay& overlay : kOverlays) {
        Platform::SceneObject* view = FindActiveObject(world, overlay.view);
        if (view == nullptr) continue;
        if (m_idle < overlay.seconds) return;
        for (const auto& child : view->Children())
            if (auto* control = FindActiveObjectBelow(*child, overlay.control))
                return Tap(overlay.atCorner ? NearTopLeftOf(*control) : ScreenCentreOf(*control), input);
        return;
    }

    if (world.ActiveScene().name != "Game") {
        // The menu: on to the selection, then the current puzzle's button.
        if (m_idle < 1.0f) return;
        if (FindActiveObject(world, "SelectMode") != nullptr) {
            if (auto* button = CurrentPuzzleButton(world)) Tap(ScreenCentreOf(*button), input);
        } else if (auto* play = FindActiveObject(world, "PlayButton")) {
            Tap(ScreenCentreOf(*play), input);
        }
        return;
    }
    auto* game = world.FindComponent<WAGameController>();
    if (game == nullptr || game->SubLevelData() == nullptr) return;

    if (game->IsGameEnd()) {
        if (m_idle < kEndingSeconds) return;
        if (!m_shotThisEnding) {
            Shoot(world, renderer, "ending");
            m_shotThisEnding = true;
        }
        if (auto* claim = ShownClaimButton(world)) {
            Tap(ScreenCentreOf(*claim), input);
        } else if (auto* next = FindActiveObject(world, "Next")) {
            ++m_puzzlesFinished;
            Tap(ScreenCentreOf(*next), input);
        }
        return;
    }
    // The stage bonus offered when a finished stage is entered again covers the wheel too.
    if (auto* claim = ShownClaimButton(world)) {
        if (m_idle >= kThinkSeconds) Tap(ScreenCentreOf(*claim), input);
        return;
    }
    if (!game->IsPlayable() || m_idle < kThinkSeconds) return;
    if (m_movesThisPuzzle == 2 && !m_shotThisPuzzle) {
        Shoot(world, renderer, "puzzle");
        m_shotThisPuzzle = true;
    }
    if (PlanGameMove(world, input)) ++m_movesThisPuzzle;
}

bool AutoPlayer::PlanGameMove(Platform::World& world, Platform::InputSystem& input) {
    auto* game = world.FindComponent<WAGameController>();
    auto* wheel = world.FindComponent<WAWordAssembler>();
    if (game == nullptr || wheel == nullptr) return false;
    const std::string letters = WheelLetters(*wheel);
    if (letters.size() < 2) return false;

    // A board word its swipe did not find: a person stuck like that buys a hint.
    const bool stuck = !m_boardWordSwiped.empty() && !IsFoundBoardWord(*game, m_boardWordSwiped);
    m_boardWordSwiped.clear();
    if (stuck) {
        auto* hint = world.FindComponent<Glimora::Word::GWButtonHint>();
        if (hint && hint->Owner().ActiveInHierarchy() && game->Coins() >= WAGameController::m_feeHintUsed) {
            Tap(ScreenCentreOf(hint->Owner()), input);
            return true;
        }
    }

    // Now and then a word that is no word at all, or a bonus word.
    const int turn = m_movesThisPuzzle % 6;
    if (turn == 1) {
        std::string wrong = letters.substr(0, std::min<std::size_t>(3, letters.size()));
        std::reverse(wrong.begin(), wrong.end());
        if (!game->Dictionary().Has(wrong)) {
            if (auto path = WheelPathFor(world, wrong)) return StartSwipe(std::move(*path), input), true;
        }
    } else if (turn == 3) {
        for (int attempt = 0; attempt < 200; ++attempt) {
            std::string candidate = letters;
            for (std::size_t i = candidate.size(); i > 1; --i)
                std::swap(candidate[i - 1], candidate[static_cast<std::size_t>(m_random.Next(static_cast<int>(i)))]);
            candidate.resize(static_cast<std::size_t>(m_random.Next(3, static_cast<int>(letters.size()) + 1)));
            if (!game->Dictionary().Has(candidate) || IsBoardWord(*game, candidate)) continue;
            if (auto path = WheelPathFor(world, candidate)) return StartSwipe(std::move(*path), input), true;
        }
    }
    for (const auto& word : game->SubLevelData()->Words) {
        if (word.HasComplete()) continue;
        if (auto path = WheelPathFor(world, word.Word)) {
            m_boardWordSwiped = word.Word;
            return StartSwipe(std::move(*path), input), true;
        }
    }
    return false;
}

}  // namespace Glimora::App
