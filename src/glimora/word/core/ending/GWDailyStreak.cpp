/*
 * Fills in the streak line, stars and caption on a daily puzzle's ending from the result the daily
 * persister last recorded. InitObject finds that persister, and OnStartGame notes whether the
 * puzzle is a daily one and shows or hides the object; the ending message relies on both having
 * run.
 */
#include "glimora/word/core/ending/GWDailyStreak.h"

#include <algorithm>

#include "kestrum/core/ISceneStarter.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/serialization/GamePersisters.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

namespace WA = Kestrum::Word::Assembling;

std::string GWDailyStreak::StreakLine(int streak) {
    return std::to_string(streak) + (streak == 1 ? " day in a row" : " days in a row");
}

void GWDailyStreak::InitObject(Kestrum::Core::ISceneStarter& sceneStarter) {
    const Kestrum::Core::KesEngine* engine = sceneStarter.Engine();
    const auto* persisters = engine ? engine->GetSystem<Kestrum::Serialization::GamePersisters>() : nullptr;
    m_daily = persisters ? persisters->GetPersister<WA::WADailyPersister>() : nullptr;
}

void GWDailyStreak::OnStartGame(const WA::InitGameData& gameData) {
    m_isDaily = gameData.IsDaily;
    Owner().SetActive(m_isDaily);
}

void GWDailyStreak::ReceiveMessage(WA::EndingEv /*ev*/) {
    // Without a recorded result, the texts and stars are left as they are.
    if (!m_isDaily || m_daily == nullptr || !m_daily->LastResult()) return;
    const WA::DailyResult& result = *m_daily->LastResult();
    if (m_title) m_title->text = StreakLine(result.Streak);
    // The streak's last week: a day that is part of it has its star.
    const int lit = std::min(result.Streak, kWeek);
    // A streak of 3 lights stars 0 to 2 and dims the rest to 0.28; a streak of 10 is cut to 7,
    // which lights the whole row.
    for (int i = 0; i < static_cast<int>(m_stars.size()); ++i)
        if (Platform::Image* star = m_stars[static_cast<std::size_t>(i)]) star->color.a = i < lit ? 1.0f : 0.28f;
    if (m_caption == nullptr) return;
    switch (result.Kind) {
        case WA::DailyCompletion::FirstToday:
            m_caption->text = "+" + std::to_string(result.Coins) + " coins for today's puzzle";
            break;
        case WA::DailyCompletion::AgainToday: m_caption->text = "Solved again: today's coins are already yours"; break;
        case WA::DailyCompletion::ClockBehind:
            m_caption->text = "The date is before your last daily puzzle: no coins";
            break;
    }
}

}  // namespace Glimora::Word
