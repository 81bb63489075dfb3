/*
 * Fills the daily button from the daily store and, on a tap, opens the shown day's puzzle in the
 * game scene. InitSubMenu has to run before Open: it finds the stores and the sound manager and
 * fixes m_day, the one date that the labels, the done mark, the streak and Open all use. The
 * stores, the sound manager and the text fields may be absent, so they are checked for null before
 * use.
 */
#include "glimora/word/core/menu/GWDailyButton.h"

#include <cctype>

#include "kestrum/audio/AudioSystem.h"
#include "kestrum/core/ISceneStarter.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

namespace WA = Kestrum::Word::Assembling;

void GWDailyButton::InitSubMenu(Kestrum::Core::ISceneStarter& sceneStarter) {
    if (const Kestrum::Core::KesEngine* engine = sceneStarter.Engine()) {
        if (const auto* persisters = engine->GetSystem<Kestrum::Serialization::GamePersisters>()) {
            m_daily = persisters->GetPersister<WA::WADailyPersister>();
            m_progress = persisters->GetPersister<WA::WAPersister>();
        }
        if (auto* audio = engine->GetSystem<Kestrum::Audio::AudioSystem>())
            m_sfxManager = audio->GetManager<Kestrum::Audio::SfxManager>();
    }
    // No daily store and an empty pool are treated alike: the whole button is switched off, and
    // the date and texts are left as they were.
    if (m_daily == nullptr || m_daily->PoolSize() == 0) {
        Owner().SetActive(false);
        return;
    }
    // The day is read once per menu: a menu left open past midnight still opens the day it shows.
    m_day = GetWorld()->Today();
    std::string month = m_day.ShortLabel().substr(0, 3);
    for (char& c : month) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (m_month) m_month->text = month;
    if (m_dayOfMonth) m_dayOfMonth->text = std::to_string(m_day.day);
    const bool done = m_daily->IsDone(m_day);
    if (m_doneMark) m_doneMark->SetActive(done);
    if (m_caption) {
        // Done with a streak of 1 reads "1 day in a row", with 3 "3 days in a row"; not done, 3
        // reads "keep your 3-day streak" and 0 offers the coins instead.
        const int streak = m_daily->StreakOn(m_day);
        if (done)
            m_caption->text = "Done \u00b7 " + std::to_string(streak) + (streak == 1 ? " day" : " days") + " in a row";
        else if (streak > 0)
            m_caption->text = m_day.ShortLabel() + " \u00b7 keep your " + std::to_string(streak) + "-day streak";
        else
            m_caption->text = m_day.ShortLabel() + " \u00b7 +" + std::to_string(WA::DailyRules::kCoins) + " coins";
    }
}

void GWDailyButton::Open() {
    if (m_daily == nullptr) return;
    // Kept in a local so that the raw pointer handed to Open stays valid during the call; without
    // a progress store that pointer is null.
    const auto dictionary = m_progress ? m_progress->Dictionary() : nullptr;
    // When the store refuses the day, the menu stays as it is, with neither sound nor scene
    // change.
    if (!m_daily->Open(m_day, dictionary.get())) return;
    if (m_sfxManager) m_sfxManager->PlaySound(WA::Constants::SfxButton, 1, 0.0f, false, nullptr);
    GetWorld()->LoadScene(WA::Constants::SceneGameId);
}

}  // namespace Glimora::Word
