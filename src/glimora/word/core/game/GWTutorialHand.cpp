#include "glimora/word/core/game/GWTutorialHand.h"

#include <algorithm>
#include <cmath>

#include "kestrum/core/KesEngine.h"
#include "kestrum/extensions/ElementRectExtensions.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/assembler/WAAssemblerLetter.h"

namespace Glimora::Word {

namespace {

using Platform::Vector2;

// One pass: the hand presses on the first letter, glides from letter to letter, lifts and rests.
constexpr float kPressSeconds = 0.35f;
constexpr float kLegSeconds = 0.45f;
constexpr float kHoldSeconds = 0.3f;
constexpr float kLiftSeconds = 0.3f;
constexpr float kRestSeconds = 0.6f;

// Where the hand's fingertip is, and how visible and how large the hand is.
struct Pose {
    Vector2 position;
    float alpha = 0.0f;
    float scale = 1.0f;
};

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float PassSeconds(std::size_t letters) {
    const float legs = letters > 1 ? static_cast<float>(letters - 1) : 0.0f;
    return kPressSeconds + legs * kLegSeconds + kHoldSeconds + kLiftSeconds + kRestSeconds;
}

// The pose after `seconds` of passes over the path's points; a pass repeats after PassSeconds.
Pose PoseAt(const std::vector<Vector2>& path, float seconds) {
    Pose pose;
    if (path.empty()) return pose;
    float t = std::fmod(std::max(seconds, 0.0f), PassSeconds(path.size()));
    pose.position = path.front();
    if (t < kPressSeconds) {
        // Comes down onto the first letter.
        const float s = SmoothStep(t / kPressSeconds);
        pose.alpha = s;
        pose.scale = 1.25f - 0.25f * s;
        return pose;
    }
    t -= kPressSeconds;
    pose.alpha = 1.0f;
    const float legs = static_cast<float>(path.size() - 1) * kLegSeconds;
    if (t < legs) {
        const std::size_t leg = std::min(static_cast<std::size_t>(t / kLegSeconds), path.size() - 2);
        const float s = SmoothStep((t - static_cast<float>(leg) * kLegSeconds) / kLegSeconds);
        pose.position = path[leg] + (path[leg + 1] - path[leg]) * s;
        return pose;
    }
    t -= legs;
    pose.position = path.back();
    if (t < kHoldSeconds) return pose;
    t -= kHoldSeconds;
    // Lifts off and fades, then rests out of sight.
    const float s = SmoothStep(t / kLiftSeconds);
    pose.alpha = 1.0f - s;
    pose.scale = 1.0f + 0.25f * s;
    return pose;
}

}  // namespace

void GWTutorialHand::InitObject(Kestrum::Core::ISceneStarter& sceneStarter) {
    const Kestrum::Core::KesEngine* engine = sceneStarter.Engine();
    m_persisters = engine ? engine->GetSystem<Kestrum::Serialization::GamePersisters>() : nullptr;
    m_persister = m_persisters ? m_persisters->GetPersister<Kestrum::Word::Assembling::WAPersister>() : nullptr;
    if (m_hand != nullptr) m_hand->SetActive(false);
}

void GWTutorialHand::OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) {
    m_showing = false;
    if (m_persister == nullptr || m_wheel == nullptr || m_hand == nullptr || m_persister->HasSeenTutorial() ||
        gameData.IsDaily)
        return;
    const bool firstPuzzle = m_persister->StageIdx() == 0 && m_persister->LevelIdx() == 0 && m_persister->SubLevelIdx() == 0;
    if (!firstPuzzle || m_persister->SubLevel().HasComplete) return;
    const auto unfinished = std::find_if(gameData.Words.begin(), gameData.Words.end(),
                                         [](const auto* word) { return word != nullptr && !word->HasComplete(); });
    if (unfinished == gameData.Words.end()) return;
    m_word = (*unfinished)->Word;
    m_time = 0.0f;
    m_showing = true;
    m_hand->SetActive(true);
    if (m_group != nullptr) m_group->alpha = 0.0f;
    if (m_notice != nullptr) m_notice->Show(kCaption, 1.0e9f);
}

std::vector<Vector2> GWTutorialHand::Path() const {
    std::vector<Vector2> path;
    for (const auto* letter : m_wheel->LettersSpelling(m_word))
        path.push_back(Kestrum::ElementRectExtensions::Pos(letter->Rect()));
    return path;
}

void GWTutorialHand::UpdateObject(float dt) {
    if (!m_showing) return;
    const Kestrum::Word::Assembling::IGameCoreController* controller = m_wheel->CoreController();
    if (!m_wheel->GetAssembledText().empty()) return Finish(true);
    if (controller != nullptr && !controller->IsPlayable()) return Finish(false);
    m_time += dt;
    // The letters' places are read every frame: a shuffle moves them under the hand.
    const Pose pose = PoseAt(Path(), m_time);
    Kestrum::ElementRectExtensions::SetPos(m_hand->Rect(), pose.position);
    Kestrum::ElementRectExtensions::SetScale(m_hand->Rect(), {pose.scale, pose.scale});
    if (m_group != nullptr) m_group->alpha = pose.alpha;
}

void GWTutorialHand::Finish(bool seen) {
    m_showing = false;
    m_hand->SetActive(false);
    if (m_notice != nullptr && m_notice->ShownText() == kCaption) m_notice->Hide();
    if (!seen || m_persister == nullptr) return;
    m_persister->SetHasSeenTutorial(true);
    // Kept at once: a player who has swiped never needs the lesson again, whatever ends the run.
    if (m_persisters != nullptr) m_persisters->SaveAll();
}

}  // namespace Glimora::Word
