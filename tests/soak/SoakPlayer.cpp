/*
 * Turns one stream of seeded random draws into taps, swipes, typed keys and app switches, one Step
 * call per frame. Step runs whatever is still going on, such as a held swipe or a queue of keys,
 * and calls Act for something new only once that is over and the wait has run out. Act lets a
 * full-screen view take the turn first, then chooses among random input, puzzle moves, scrolling
 * and weighted button taps. Swipes and keys are only stored when chosen, and later Steps play them
 * out. An added, removed or reordered draw changes every choice after it for the same seed.
 */
#include "soak/SoakPlayer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "app/AutoPlayer.h"
#include "app/WheelPath.h"
#include "glimora/word/core/menu/GWLevelContent.h"
#include "glimora/word/core/menu/GWSelectModeStageBase.h"
#include "glimora/word/core/menu/GWSubLevelContent.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/extensions/StringExt.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/assembler/WAAssemblerLetter.h"
#include "kestrum/word/assembling/game/assembler/WAWordAssembler.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "kestrum/word/assembling/game/core/WAGameController.h"
#include "platform/ads/MobileAdsHouseAdView.h"
#include "platform/scene/World.h"
#include "platform/ui/PointerEvents.h"

namespace Glimora::Soak {

namespace {

// Taps and swipes share one finger. The stray taps made during a swipe need an id of their own, so
// that they land while the first finger is still down.
constexpr int kFinger = 1;
constexpr int kSecondFinger = 2;
// A patient viewer still gives up on an ad that stays this long.
constexpr float kLongestAdSeconds = 15.0f;

using Kestrum::Word::Assembling::WAGameController;
using Kestrum::Word::Assembling::WAWordAssembler;

using Glimora::App::CurrentProgress;
using Glimora::App::IsBoardWord;
using Glimora::App::WheelLetters;

// The stage panel of the level selection that holds the object, or nullptr.
const Glimora::Word::GWSelectModeStageBase* StageOf(const Platform::SceneObject& object) {
    // The search starts at the parent, so an object that is itself a stage panel does not find
    // itself. The nearest panel above wins.
    for (const Platform::SceneObject* o = object.Parent(); o != nullptr; o = o->Parent())
        if (const auto* stage = o->GetComponent<Glimora::Word::GWSelectModeStageBase>()) return stage;
    return nullptr;
}

// The soak's main loop looks for the same three root names, so a new full-screen view has to be
// added in both places.
bool IsOverlay(const std::string& name) { return name == "MobileAdsHouseAd" || name == "VideoAdsView" || name == "RateView"; }

}  // namespace

SoakPlayer::SoakPlayer(std::uint32_t seed) : m_random(seed) {}

// Replaces the wait rather than adding to it. It counts down only in Steps with no swipe and no
// keys left, so a wait set along with queued keys starts after the last key.
void SoakPlayer::WaitSeconds(float low, float high) {
    m_wait = low + static_cast<float>(m_random.NextDouble()) * (high - low);
}

Platform::Vector2 SoakPlayer::RandomPoint(const Platform::World& world) {
    const Platform::Vector2 size = world.ScreenSize();
    return {static_cast<float>(m_random.NextDouble()) * size.x, static_cast<float>(m_random.NextDouble()) * size.y};
}

// Each axis moves on its own by up to the given pixels either way, so the result lies in a square
// around the point, not in a circle.
Platform::Vector2 SoakPlayer::Jitter(Platform::Vector2 point, float pixels) {
    return {point.x + static_cast<float>(m_random.NextDouble() * 2.0 - 1.0) * pixels,
            point.y + static_cast<float>(m_random.NextDouble() * 2.0 - 1.0) * pixels};
}

// Press and release fall in the same frame and m_pressed stays false, so the next Step has nothing
// to continue.
void SoakPlayer::Tap(Platform::Vector2 point, Platform::InputSystem& input) {
    input.PointerDown(kFinger, point);
    input.PointerUp(kFinger, point);
}

// The path must hold at least one point, since the press lands on its first. The pace is drawn
// once per swipe, 0.04 to 0.14 s for each point.
void SoakPlayer::StartSwipe(std::vector<Platform::Vector2> path, Platform::InputSystem& input) {
    m_path = std::move(path);
    m_swipeTime = 0.0f;
    m_legSeconds = 0.04f + static_cast<float>(m_random.NextDouble()) * 0.1f;
    m_pressed = true;
    input.PointerDown(kFinger, m_path.front());
}

// Time is shared out by points, not by legs, so the finger rests on the last point for one share
// before it lifts. With 3 points at 0.1 s each the swipe takes 0.3 s: at 0.15 s the position is
// 1.5, halfway between the second and third points, and from 0.2 s on it is held at 2, the last
// point.
void SoakPlayer::ContinueSwipe(float dt, Platform::InputSystem& input) {
    m_swipeTime += dt;
    const float seconds = m_legSeconds * static_cast<float>(m_path.size());
    if (m_swipeTime < seconds && m_path.size() > 1) {
        const float legs = static_cast<float>(m_path.size() - 1);
        const float at = std::min(m_swipeTime / seconds * (legs + 1.0f), legs);
        const auto leg = std::min(static_cast<std::size_t>(at), m_path.size() - 2);
        input.PointerMove(kFinger, Platform::Vector2::Lerp(m_path[leg], m_path[leg + 1], std::min(at - static_cast<float>(leg), 1.0f)));
        return;
    }
    if (m_swipeTime < seconds) return;  // a press on one letter, held a moment
    // A long frame can jump past the rest of the path, so the finger is put on the last point
    // before it lifts.
    input.PointerMove(kFinger, m_path.back());
    input.PointerUp(kFinger, m_path.back());
    m_pressed = false;
    WaitSeconds(0.15f, 0.9f);
}

// Adds to the queue without sending anything. The draw for the submit key is made only when submit
// is set.
void SoakPlayer::QueueWordKeys(const std::string& word, bool submit) {
    for (const char c : word) m_keys.emplace_back(1, c);
    if (submit) m_keys.emplace_back(Chance(0.8) ? "return" : "keypad enter");
}

// The checks run in order of priority, and an away spell, a held swipe or waiting keys end the
// Step before the later ones are reached. That keeps a new action from starting while an older one
// is unfinished.
void SoakPlayer::Step(float dt, Platform::World& world, Platform::InputSystem& input) {
    // The world is first known here, so the listener is added on the first Step and loads before
    // that go unnoticed. It captures this, so the player must stay at the same address while the
    // listener is connected.
    if (!m_listening) {
        m_sceneLoads =
            world.AddSceneLoadedListener([this](const Platform::SceneInfo&, Platform::LoadSceneMode) { ++m_sceneSerial; });
        m_listening = true;
    }
    // Nothing is sent while the player is away. The return undoes exactly the call Act made, pause
    // or focus, which m_paused remembers, and play goes on in the next Step.
    if (m_awaySeconds > 0.0f) {
        m_awaySeconds -= dt;
        if (m_awaySeconds <= 0.0f) {
            if (m_paused) world.NotifyPause(false);
            else world.NotifyFocus(true);
        }
        return;
    }
    // Several loads between two Steps count as one change. Keys meant for the old scene are
    // dropped, but a finger that stays down plays the rest of its old path over the new scene.
    if (m_sceneSerial != m_seenSerial) {
        m_seenSerial = m_sceneSerial;
        // Mostly the finger leaves with the old scene; now and then it stays down on the new one.
        if (m_pressed && Chance(0.8)) {
            input.CancelPointers();
            m_pressed = false;
        }
        m_keys.clear();
        WaitSeconds(0.1f, 1.0f);
    }
    if (m_pressed) {
        // Drawn on every frame of a swipe, so a swipe of 30 frames has a chance of about 6 percent
        // to meet a second finger.
        if (Chance(0.002)) {
            const Platform::Vector2 point = RandomPoint(world);
            input.PointerDown(kSecondFinger, point);
            input.PointerUp(kSecondFinger, point);
            ++m_tally.secondFingerTaps;
        }
        ContinueSwipe(dt, input);
        return;
    }
    // One key goes down and up per Step, then 0.03 to 0.23 s pass before the next. The name is
    // copied because pop_front destroys the queue's own.
    if (!m_keys.empty()) {
        m_keyWait -= dt;
        if (m_keyWait > 0.0f) return;
        const std::string key = m_keys.front();
        m_keys.pop_front();
        input.Key(Platform::KeyEvent(key, true));
        input.Key(Platform::KeyEvent(key, false));
        ++m_tally.keys;
        m_keyWait = 0.03f + static_cast<float>(m_random.NextDouble()) * 0.2f;
        return;
    }
    m_wait -= dt;
    if (m_wait > 0.0f) return;
    Act(world, input);
}

// One roll is split into ranges and handed on: below 0.004 an app switch, up to 0.10 a random tap,
// up to 0.15 a random drag. ActInPuzzle therefore sees only rolls from 0.15 up, and its limits of
// 0.62 and 0.72 mean 47 and 10 percent of the turns, not 62 and 72. A helper that returns false
// passes the turn on, in the end to a button tap.
void SoakPlayer::Act(Platform::World& world, Platform::InputSystem& input) {
    if (ActOnOverlay(world, input)) return;
    const double roll = m_random.NextDouble();
    if (roll < 0.004) {
        // The player switches apps for a moment: the press is lost, the game hears about it.
        input.CancelPointers();
        m_paused = Chance(0.5);
        if (m_paused) world.NotifyPause(true);
        else world.NotifyFocus(false);
        m_awaySeconds = 0.3f + static_cast<float>(m_random.NextDouble()) * 4.0f;
        ++m_tally.appSwitches;
        return;
    }
    if (roll < 0.10) {
        Tap(RandomPoint(world), input);
        ++m_tally.randomTaps;
        WaitSeconds(0.1f, 0.8f);
        return;
    }
    if (roll < 0.15) {
        std::vector<Platform::Vector2> path;
        // The upper bound is left out, so a drag has 2 to 5 points.
        const int points = m_random.Next(2, 6);
        for (int i = 0; i < points; ++i) path.push_back(RandomPoint(world));
        StartSwipe(std::move(path), input);
        ++m_tally.randomDrags;
        return;
    }
    if (world.ActiveScene().name == Kestrum::Word::Assembling::Constants::SceneGameId && ActInPuzzle(world, input, roll))
        return;
    if (roll < 0.45 && ScrollToCurrentStage(world, input)) return;
    TapSomeButton(world, input);
}

// Returns true when the view used up the turn, even if no control was found to tap, and false when
// Act should go on with the scene.
bool SoakPlayer::ActOnOverlay(Platform::World& world, Platform::InputSystem& input) {
    // The topmost of the full-screen views takes the turn: the last root is drawn last.
    Platform::SceneObject* overlay = nullptr;
    for (auto it = world.Roots().rbegin(); it != world.Roots().rend() && overlay == nullptr; ++it)
        if ((*it)->ActiveSelf() && !(*it)->IsDestroyPending() && IsOverlay((*it)->Name())) overlay = it->get();
    if (overlay == nullptr) return false;
    // Patience is drawn once per view and kept. Drawn anew each turn, it would soon run out and
    // few ads would be watched to their end.
    if (overlay != m_overlay) {
        m_overlay = overlay;
        m_overlaySince = world.Time();
        m_patient = Chance(0.7);
    }
    if (Chance(0.1)) return false;  // the turn goes on as if nothing covered the scene
    if (Chance(0.05)) {
        // Keys hammered while the view is up: they reach whatever listens below it.
        static constexpr std::array<const char*, 5> kKeys{"escape", "return", "backspace", "space", "e"};
        m_keys.emplace_back(kKeys[static_cast<std::size_t>(m_random.Next(static_cast<int>(kKeys.size())))]);
        ++m_tally.keySequences;
        WaitSeconds(0.2f, 1.0f);
        return true;
    }

    if (overlay->Name() == "RateView") {
        const double answer = m_random.NextDouble();
        // 3 percent "ok", 3 percent "no" and the rest "close". The tally below tells them apart by
        // the first letter, which only "close" begins with c.
        const char* name = answer < 0.03 ? "ok" : answer < 0.06 ? "no" : "close";
        if (Platform::SceneObject* button = Glimora::App::FindActiveObjectBelow(*overlay, name)) {
            Tap(Jitter(Glimora::App::ScreenCentreOf(*button), 8.0f), input);
            if (name[0] == 'c') ++m_tally.rateCloses;
            else ++m_tally.rateAnswers;
        }
        WaitSeconds(0.2f, 1.2f);
        return true;
    }
    // An impatient viewer closes at once (a rewarded video then pays nothing); a patient one waits
    // for the end. A video closes itself at its end; a house ad needs its close control.
    const bool houseAd = overlay->Name() == "MobileAdsHouseAd";
    bool close = !m_patient || world.Time() - m_overlaySince > kLongestAdSeconds;
    if (const auto* view = overlay->GetComponentInChildren<Platform::MobileAdsHouseAdView>(true); houseAd && view)
        close = close || view->Finished();
    if (close) {
        // Without an active control nothing is tapped, and a later turn tries again after the
        // wait.
        if (Platform::SceneObject* control = Glimora::App::FindActiveObjectBelow(*overlay, houseAd ? "Close" : "Skip")) {
            Tap(Jitter(Glimora::App::ScreenCentreOf(*control), 6.0f), input);
            ++m_tally.adCloseTaps;
        }
    }
    WaitSeconds(0.3f, 1.5f);
    return true;
}

// Returns false when the puzzle takes no input, when no path was found or when the roll is 0.72 or
// more. Act then carries on with the same roll.
bool SoakPlayer::ActInPuzzle(Platform::World& world, Platform::InputSystem& input, double roll) {
    auto* game = world.FindComponent<WAGameController>();
    auto* wheel = world.FindComponent<WAWordAssembler>();
    if (game == nullptr || wheel == nullptr || game->SubLevelData() == nullptr || !game->IsPlayable()) return false;
    const std::string letters = WheelLetters(*wheel);
    if (letters.size() < 2) return false;

    std::vector<std::string> missing;
    for (const auto& word : game->SubLevelData()->Words)
        if (!word.HasComplete()) missing.push_back(word.Word);
    // Shuffles the wheel's letters and cuts the result to a random length, so no letter is used
    // more often than the wheel has it. With four letters and a shortest of 3 the candidate has 3
    // or 4.
    const auto randomLetters = [this, &letters](int shortest) {
        std::string candidate = letters;
        for (std::size_t i = candidate.size(); i > 1; --i)
            std::swap(candidate[i - 1], candidate[static_cast<std::size_t>(m_random.Next(static_cast<int>(i)))]);
        candidate.resize(static_cast<std::size_t>(m_random.Next(shortest, static_cast<int>(letters.size()) + 1)));
        return candidate;
    };

    if (roll < 0.62) {
        const double kind = m_random.NextDouble();
        std::optional<std::vector<Platform::Vector2>> path;
        long long* counter = &m_tally.noiseSwipes;
        // With every board word complete, the share meant for them falls to the extra words, which
        // then get 75 percent of the swipes instead of 20.
        if (kind < 0.55 && !missing.empty()) {
            path = Glimora::App::WheelPathFor(world, missing[static_cast<std::size_t>(m_random.Next(static_cast<int>(missing.size())))]);
            counter = &m_tally.wordSwipes;
        } else if (kind < 0.75) {
            // Guesses by shuffling until a candidate is in the dictionary, is not on the board and
            // has a path on the wheel. After 60 misses the path stays empty and the swipe is given
            // up.
            for (int attempt = 0; attempt < 60 && !path; ++attempt) {
                const std::string candidate = randomLetters(3);
                if (game->Dictionary().Has(candidate) && !IsBoardWord(*game, candidate))
                    path = Glimora::App::WheelPathFor(world, candidate);
            }
            counter = &m_tally.extraSwipes;
        } else {
            path = Glimora::App::WheelPathFor(world, randomLetters(1));
        }
        // Nothing has been counted yet, so the tally holds only swipes that really start.
        if (!path) return false;
        for (Platform::Vector2& point : *path) point = Jitter(point, 14.0f);
        StartSwipe(std::move(*path), input);
        ++*counter;
        return true;
    }
    if (roll < 0.72) {
        const double kind = m_random.NextDouble();
        if (kind < 0.55 && !missing.empty()) {
            QueueWordKeys(missing[static_cast<std::size_t>(m_random.Next(static_cast<int>(missing.size())))], true);
        } else if (kind < 0.8) {
            std::string typed = randomLetters(1);
            if (Chance(0.3)) typed += static_cast<char>('a' + m_random.Next(26));  // a letter the wheel may lack
            QueueWordKeys(typed, false);
            if (Chance(0.5)) m_keys.emplace_back("backspace");
            m_keys.emplace_back("return");
        } else if (kind < 0.95) {
            m_keys.emplace_back("space");
        } else {
            m_keys.emplace_back("escape");
        }
        ++m_tally.keySequences;
        // Clears the gap left from earlier typing, so the first key goes out in the next Step.
        m_keyWait = 0.0f;
        WaitSeconds(0.2f, 1.0f);
        return true;
    }
    return false;
}

// Acts only in the menu with the level selection open, and only when the centre of the current
// stage's panel is off the screen vertically.
bool SoakPlayer::ScrollToCurrentStage(Platform::World& world, Platform::InputSystem& input) {
    const auto* progress = CurrentProgress();
    if (progress == nullptr || world.ActiveScene().name != Kestrum::Word::Assembling::Constants::SceneMenuId ||
        Glimora::App::FindActiveObject(world, "SelectMode") == nullptr)
        return false;
    const Glimora::Word::GWSelectModeStageBase* panel = nullptr;
    for (const auto& root : world.Roots())
        for (auto* stage : root->GetComponentsInChildren<Glimora::Word::GWSelectModeStageBase>())
            if (panel == nullptr && stage->StageIdx() == progress->StageIdx()) panel = stage;
    if (panel == nullptr) return false;
    // The list has been scrolled away from the player's own stage: back to it, as a person would.
    const Platform::Vector2 screen = world.ScreenSize();
    const float y = Glimora::App::ScreenCentreOf(panel->Owner()).y;
    if (y > 0.0f && y < screen.y) return false;
    // The drag is at most 40 percent of the screen's height and centred on its middle, so it stays
    // on the screen. With a height of 960 and the panel at 1500, the wanted -1020 becomes -384 and
    // the finger goes from 672 to 288. A panel farther away needs several turns.
    const float distance = std::clamp(screen.y * 0.5f - y, -screen.y * 0.4f, screen.y * 0.4f);
    const Platform::Vector2 from(screen.x * (0.3f + 0.4f * static_cast<float>(m_random.NextDouble())),
                                 screen.y * 0.5f - distance * 0.5f);
    std::vector<Platform::Vector2> path;
    for (int i = 0; i <= 5; ++i) path.push_back({from.x, from.y + distance * static_cast<float>(i) / 5.0f});
    StartSwipe(std::move(path), input);
    ++m_tally.scrolls;
    return true;
}

// Weights count only against those of the other targets: 6 beside two of 1 is picked three times
// in four. Names are tested first, so a listed button keeps its weight whatever components it has.
double SoakPlayer::WeightOf(const Platform::World& world, const Platform::SceneObject& object) const {
    const std::string& name = object.Name();
    const bool inGame = world.ActiveScene().name == Kestrum::Word::Assembling::Constants::SceneGameId;
    if (name == "Next" || name == "Claim") return 6.0;
    if (name == "PlayButton") return 4.0;
    if (name == "HintButton" || name == "FreeHintButton") return 1.5;
    // Leaving a puzzle half done now and then, not all the time.
    if (name == "BackButton" || name == "SelectButton") return inGame ? 0.2 : 0.7;
    if (name == "SoundButton" || name == "MusicButton") return 0.3;
    // In the level selection the open puzzles draw the finger, the current one most.
    const auto* progress = CurrentProgress();
    const Glimora::Word::GWSelectModeStageBase* stage = StageOf(object);
    const bool currentStage = stage && progress && stage->StageIdx() == progress->StageIdx();
    if (const auto* subLevel = object.GetComponent<Glimora::Word::GWSubLevelContent>()) {
        if (!subLevel->IsUnlocked()) return 0.5;
        // A negative sub-level index in the progress is taken as the first puzzle. The stage
        // pointer may be used here because currentStage is true only when a stage was found.
        const bool current = currentStage && stage->LevelIdx() == progress->LevelIdx() &&
                             subLevel->SubLevelIdx() == std::max(progress->SubLevelIdx(), 0);
        return current ? 8.0 : 3.0;
    }
    // Levels are many: each alone is a small share, or the open level's grid would rarely be used;
    // the current puzzle's level, when its grid is not open yet, draws the finger most.
    if (const auto* level = object.GetComponent<Glimora::Word::GWLevelContent>()) {
        // The stage's own level index tells which grid is open. Once it is the current level's,
        // another tap there gains little and the weight drops from 6 to 0.3.
        if (currentStage && level->LevelIndex() == progress->LevelIdx())
            return stage->LevelIdx() == level->LevelIndex() ? 0.3 : 6.0;
        return level->Data().IsUnlocked ? 0.8 : 0.2;
    }
    return 1.0;
}

// Walks the tree with a stack, pushing in reverse so that objects come out first to last. The
// order matters, because the weighted pick goes through the list in turn and the same seed must
// meet the same order.
std::vector<SoakPlayer::Target> SoakPlayer::TappableTargets(const Platform::World& world,
                                                           const Platform::InputSystem& input) const {
    std::vector<Target> targets;
    const Platform::Vector2 screen = world.ScreenSize();
    std::vector<Platform::SceneObject*> stack;
    for (auto it = world.Roots().rbegin(); it != world.Roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Platform::SceneObject* object = stack.back();
        stack.pop_back();
        // Skipping here leaves out everything below the object too. An object that only lacks a
        // click handler is passed over further down, after its children were pushed.
        if (!object->ActiveSelf() || object->IsDestroyPending()) continue;
        for (auto it = object->Children().rbegin(); it != object->Children().rend(); ++it) stack.push_back(it->get());
        const auto* hooks = object->GetComponent<Platform::PointerEventHooks>();
        if (hooks == nullptr || !hooks->Enabled() || !hooks->Handles(Platform::PointerEventType::Click)) continue;
        const Platform::Vector2 centre = Glimora::App::ScreenCentreOf(*object);
        if (centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.x || centre.y > screen.y) continue;
        // Only what a tap on it reaches: not covered by another element, not scrolled away.
        if (Platform::InputSystem::HandlerFor(input.Raycast(centre), Platform::PointerEventType::Click) != object) continue;
        targets.push_back({object, WeightOf(world, *object)});
    }
    return targets;
}

void SoakPlayer::TapSomeButton(Platform::World& world, Platform::InputSystem& input) {
    const std::vector<Target> targets = TappableTargets(world, input);
    double total = 0.0;
    for (const Target& target : targets) total += target.weight;
    // With nothing to tap, a random point keeps the session going, and it counts as a random tap,
    // not a button tap.
    if (targets.empty() || total <= 0.0) {
        Tap(RandomPoint(world), input);
        ++m_tally.randomTaps;
        WaitSeconds(0.2f, 1.0f);
        return;
    }
    // Each weight is a stretch of the total, and the pick falls in one of them. With weights 6,
    // 1.5 and 1 and a pick of 7, the first is passed, 1 is left, and the second is chosen.
    // Starting from the last target covers a pick that rounding pushes past the end.
    double pick = m_random.NextDouble() * total;
    const Target* chosen = &targets.back();
    for (const Target& target : targets) {
        if (pick < target.weight) {
            chosen = &target;
            break;
        }
        pick -= target.weight;
    }
    Tap(Jitter(Glimora::App::ScreenCentreOf(*chosen->object), 6.0f), input);
    ++m_tally.buttonTaps;
    // Only these names get a line of their own in the tally. The other buttons are grouped by
    // component, which keeps the printed list short however many levels there are.
    static const std::array<std::string_view, 10> kNamed{"PlayButton", "Next",        "Claim",       "HintButton",
                                                         "FreeHintButton", "BackButton", "SelectButton", "SoundButton",
                                                         "MusicButton",    "ExtraWordButton"};
    const std::string& name = chosen->object->Name();
    const bool named = std::find(kNamed.begin(), kNamed.end(), name) != kNamed.end();
    const bool subLevel = chosen->object->GetComponent<Glimora::Word::GWSubLevelContent>() != nullptr;
    const bool level = chosen->object->GetComponent<Glimora::Word::GWLevelContent>() != nullptr;
    ++m_tally.tapsByButton[named ? name : subLevel ? "a sub-level" : level ? "a level" : "other"];
    WaitSeconds(0.2f, 1.2f);
}

}  // namespace Glimora::Soak
