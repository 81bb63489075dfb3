/*
 * Takes a word puzzle through a fixed sequence: collect services and game objects, choose the
 * day's puzzle or the stored sub-level, judge words and hints, wait for the game objects to
 * settle, pay, then load another scene. InitSceneController has to run first, because the later
 * steps use the messenger, stores and object lists it fills. Two flags steer the rest:
 * m_isPlayable opens input, and once it drops UpdateSceneController polls the objects until it can
 * set m_isGameEnd. Assembled words and hints meet in OnRevealWord, which notices the solved
 * puzzle. Game objects hear of changes through broadcast events, while coins and progress go to
 * the persister.
 */
#include "kestrum/word/assembling/game/core/WAGameController.h"

#include <algorithm>

#include "kestrum/audio/AudioSystem.h"
#include "kestrum/core/ISceneStarter.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/extensions/MathExtensions.h"
#include "kestrum/extensions/StringExt.h"
#include "kestrum/generics/IObserver.h"
#include "kestrum/word/assembling/core/GameEvents.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Kestrum::Word::Assembling {

void WAGameController::InitSceneController(Core::ISceneStarter& sceneStarter) {
    Platform::World& world = *GetWorld();
    // Created before the canvas is searched, because observers found there are registered with it
    // straight away.
    m_messenger = std::make_unique<Generic::CMessenger>(world.GetLog());

    m_screenManager = sceneStarter.GetController<UI::CScreenManager>();
    if (Core::KesEngine* engine = sceneStarter.Engine()) {
        m_persisters = engine->GetSystem<Serialization::GamePersisters>();
        if (m_persisters) m_persister = m_persisters->GetPersister<WAPersister>();
        if (m_persisters) m_daily = m_persisters->GetPersister<WADailyPersister>();
        if (auto* audio = engine->GetSystem<Audio::AudioSystem>()) {
            m_sfxManager = audio->GetManager<Audio::SfxManager>();
            m_bgmManager = audio->GetManager<Audio::BgmManager>();
        }
    }
    if (m_persister == nullptr) world.GetLog().Error("the game controller finds no progress store");
    // The word list is the one the progress store built at start-up; read only when there is none.
    if (m_persister != nullptr && m_persister->Dictionary()) {
        // Shares ownership with the store instead of parsing the text again. If neither branch
        // finds a list, the member keeps its default empty dictionary, so AssembleWord can still
        // dereference it and simply rejects the word.
        m_dictionary = m_persister->Dictionary();
    } else if (auto text = world.Resources().LoadText(Constants::WordDictionaryId)) {
        m_dictionary = std::make_shared<const CWordDictionary>(std::move(*text));
    } else {
        world.GetLog().Error(std::string("the word list ") + Constants::WordDictionaryId + " is missing; no word is accepted");
    }

    if (m_mainCanvas == nullptr) {
        world.GetLog().Error("the game controller has no main canvas");
    } else {
        for (IGameObject* object : m_mainCanvas->GetComponentsInChildren<IGameObject>(true)) {
            // An object is initialised before it is given this controller, so InitObject cannot
            // count on having it. One object may implement several of the interfaces and then
            // lands in several lists; these hold plain pointers and own nothing.
            object->InitObject(sceneStarter);
            m_gameObjects.push_back(object);
            if (auto* controlled = dynamic_cast<IGameControllerObject*>(object)) controlled->SetCoreController(this);
            if (auto* updateable = dynamic_cast<IUpdateableObject*>(object)) m_updateables.push_back(updateable);
            if (auto* stateable = dynamic_cast<IGameStateable*>(object)) m_stateables.push_back(stateable);
            if (auto* observer = dynamic_cast<Generic::IObserver<>*>(object)) m_messenger->AddObserver(observer);
        }
    }
    // Applies the stored sound settings, so it must follow the lookup of both the persister and
    // the audio managers.
    SetSfx();
    SetBgm();
}

// Walks from stage to level to sub-level, checking each index before it is used on the list below
// it. The result is a sentence fragment that StartSceneController places inside its log line;
// empty means playable.
std::string WAGameController::CheckPuzzle() const {
    if (m_persister == nullptr) return "there is no progress";
    const auto& stages = m_persister->Stages();
    const int s = m_persister->StageIdx(), l = m_persister->LevelIdx(), k = m_persister->SubLevelIdx();
    if (s < 0 || s >= static_cast<int>(stages.size())) return "there is no such stage";
    const auto& levels = stages[static_cast<std::size_t>(s)].Levels;
    if (l < 0 || l >= static_cast<int>(levels.size())) return "there is no such level";
    const auto& subLevels = levels[static_cast<std::size_t>(l)].SubLevels;
    if (k < 0 || k >= static_cast<int>(subLevels.size())) return "there is no such sub-level";
    if (subLevels[static_cast<std::size_t>(k)].Words.empty()) return "the sub-level has no words";
    // StartSceneController dereferences the theme for this same stage and level without another
    // test, so this check is what keeps that pointer valid.
    if (Constants::ThemeFor(stages[static_cast<std::size_t>(s)].StaticData.Identity.Id, l) == nullptr)
        return "the stage has no board theme for this level";
    return {};
}

void WAGameController::StartSceneController(Core::ISceneStarter& /*sceneStarter*/) {
    // Tested before CheckPuzzle, so a day's puzzle can start even when the stored stage, level or
    // sub-level index is out of range.
    if (m_daily && m_daily->IsPlaying()) return StartDailyPuzzle();
    if (const std::string fault = CheckPuzzle(); !fault.empty()) {
        Platform::World& world = *GetWorld();
        const std::string where = m_persister ? " (stage " + std::to_string(m_persister->StageIdx()) + ", level " +
                                                    std::to_string(m_persister->LevelIdx()) + ", sub-level " +
                                                    std::to_string(m_persister->SubLevelIdx()) + ")"
                                              : std::string();
        world.GetLog().Error("the puzzle cannot start" + where + ": " + fault + "; back to the menu");
        if (m_persister) m_persister->SetSelectedScreenMenu(Constants::ScreenMenuSelectMode);
        world.LoadScene(Constants::SceneMenuId);
        return;
    }
    m_subLevelData = &m_persister->SubLevel();
    // A snapshot from before play. SetEndGame later sets HasComplete, so reading the flag then
    // would make a first win look like a replay and change the reward and the bonus.
    m_isReplay = m_subLevelData->HasComplete;
    const StageProgressData& stage = m_persister->Stage();
    StartPuzzle(stage.StaticData, m_persister->Level().Identity, m_persister->LevelIdx(),
                *Constants::ThemeFor(stage.StaticData.Identity.Id, m_persister->LevelIdx()), m_persister->IsLastStage());
    // A stage bonus offered in an earlier run and never claimed (the app ended on the ending or
    // the bonus screen) is offered again over the puzzle; claiming it closes the view.
    if (m_isPlayable && m_persister->PendingBonusStage() >= 0) ShowBonus(true);
}

void WAGameController::StartPuzzle(const StaticStageData& stage, const IdentityData& level, int levelIdx,
                                   const BoardPinsData& theme, bool isLastStage) {
    std::string longestWord;
    std::vector<WordData*> words;
    // The pointers lead into the sub-level's own word list, so that list must not grow or shrink
    // while game objects use them. Among words of equal length the first one stays the longest.
    for (WordData& word : m_subLevelData->Words) {
        if (word.Word.size() > longestWord.size()) longestWord = word.Word;
        words.push_back(&word);
    }
    // A local that is gone when this method returns: a game object must copy what it wants to
    // keep, not hold a reference to it.
    const InitGameData gameData(std::move(words), longestWord, stage, level, levelIdx, Coins(), m_feeHintUsed, theme,
                                isLastStage, m_isDaily);
    // The puzzle reaches all the objects before the first word event goes out, so an observer
    // already knows the board when saved letters arrive. Input opens only after both loops.
    for (IGameObject* object : m_gameObjects) object->OnStartGame(gameData);
    for (const WordData& word : m_subLevelData->Words) BroadcastGameEvent(RevealedWordEv(word));
    m_isPlayable = true;
    // Progress is also saved when the app is paused or ends, which may happen while the ending
    // plays: every word is shown then but the puzzle is not closed yet. Such a puzzle has nothing
    // left to find, so its ending runs again; extra words already paid are not paid twice.
    const auto& saved = m_subLevelData->Words;
    // An empty list would also pass this test, but CheckPuzzle and StartDailyPuzzle both refuse a
    // puzzle without words.
    if (std::all_of(saved.begin(), saved.end(), [](const WordData& word) { return word.HasComplete(); })) SetPreEndGame();
}

void WAGameController::StartDailyPuzzle() {
    Platform::World& world = *GetWorld();
    const Platform::CalendarDate day = m_daily->PlayingDay();
    // The day's puzzle wears the look of a stage, another one from day to day.
    const int index = m_daily->PuzzleIndexFor(day);
    const StageProgressData* stage = nullptr;
    if (m_persister && !m_persister->Stages().empty())
        stage = &m_persister->Stages()[static_cast<std::size_t>(index) % m_persister->Stages().size()];
    // Uses the theme of level 0, matching the level index 0 passed to StartPuzzle below. The stage
    // comes from the remainder: index 7 with 3 stages picks stage 1. Without a store the theme
    // stays null and the start is refused.
    const BoardPinsData* theme = stage ? Constants::ThemeFor(stage->StaticData.Identity.Id, 0) : nullptr;
    if (theme == nullptr || m_daily->Puzzle().Words.empty()) {
        world.GetLog().Error("the daily puzzle of " + day.ToIso() + " cannot start: " +
                             (stage == nullptr ? "there is no progress" : theme == nullptr ? "its stage has no board theme"
                                                                                           : "it has no words") +
                             "; back to the menu");
        m_daily->Close();
        if (m_persister) m_persister->SetSelectedScreenMenu(Constants::ScreenMenuMain);
        world.LoadScene(Constants::SceneMenuId);
        return;
    }
    m_isDaily = true;
    // Kept now because SetPreEndGame needs it to decide on the extra words, and that runs before
    // Complete reports the day's result.
    m_dailyPays = m_daily->PlayingPays();
    m_subLevelData = &m_daily->Puzzle();
    m_isReplay = m_subLevelData->HasComplete;
    StartPuzzle(stage->StaticData, IdentityData("daily", "Daily \u00b7 " + day.ShortLabel()), 0, *theme, false);
}

void WAGameController::UpdateSceneController(float dt) {
    // These objects are updated in every state, also after the end; the early return below
    // concerns only the wait for the ending.
    for (IUpdateableObject* object : m_updateables) object->UpdateObject(dt);
    if (m_isPlayable || m_isGameEnd || m_subLevelData == nullptr) return;
    bool busy = false;
    // The call stands left of the || on purpose: every object gets its time step in every frame.
    // With the operands swapped, the first busy object would keep the later ones from running.
    for (IGameStateable* object : m_stateables) busy = object->OnPostGamePlay(dt) || busy;
    if (!busy) {
        // Set before the call so that the payout happens once; from the next frame on, the early
        // return above ends the wait.
        m_isGameEnd = true;
        SetEndGame();
    }
}

// Returns whether the word is accepted, not whether it is new: a word already found, in the puzzle
// or as an extra, still gives true and only the event differs. The dictionary is asked first, so a
// puzzle word it lacks cannot be solved by forming it.
bool WAGameController::AssembleWord(const std::string& word) {
    if (!m_isPlayable || !m_dictionary->Has(word)) return false;
    for (WordData& candidate : m_subLevelData->Words) {
        if (!StringExt::IsEqual(candidate.Word, word)) continue;
        if (candidate.HasComplete()) {
            BroadcastGameEvent(CompletedWordEv(word));
            return true;
        }
        // Rebuilt from scratch so that letters shown by hints are not listed twice: "cat" with {0}
        // revealed becomes {0, 1, 2}.
        candidate.Revealed.clear();
        for (int i = 0; i < static_cast<int>(candidate.Word.size()); ++i) candidate.Revealed.push_back(i);
        OnRevealWord(candidate);
        return true;
    }
    if (m_subLevelData->ExtraWords.AddNewWord(word)) BroadcastGameEvent(ExtraWordNewEv(word));
    else BroadcastGameEvent(ExtraWordExistEv(word));
    return true;
}

// Runs after a whole word and after a single hinted letter alike, so either can finish the puzzle.
// The first incomplete word ends the check.
void WAGameController::OnRevealWord(WordData& wordData) {
    PlaySound(Constants::SfxWordRevealed);
    BroadcastGameEvent(RevealedWordEv(wordData));
    for (const WordData& word : m_subLevelData->Words)
        if (!word.HasComplete()) return;
    SetPreEndGame();
}

void WAGameController::SetPreEndGame() {
    // Closes words, hints and the menu buttons, and at the same time lets UpdateSceneController
    // begin waiting for the ending.
    m_isPlayable = false;
    // Redeemed even when nothing will be paid; the daily rule below changes only the sum.
    const int redeemed = m_subLevelData->ExtraWords.Redeem();
    // A day's puzzle that pays nothing (done before that day, or the clock set back) pays no
    // extra words either.
    const int paid = m_isDaily && !m_dailyPays ? 0 : redeemed;
    BroadcastGameEvent(ExtraWordEndEv(paid));
    SetCoins(Constants::CoinsAfter(Coins(), paid));
}

const IdentityData& WAGameController::DrawBanner() const {
    Random random = MathExtensions::GetRandom();
    return Constants::BannerData[static_cast<std::size_t>(random.Next(0, 9))];
}

void WAGameController::SetEndGame() {
    if (m_isDaily) return SetDailyEndGame();
    // Set before the completed sub-levels are counted for the star below.
    m_subLevelData->HasComplete = true;
    // Leftover letters would make every word complete at the next start, and StartPuzzle would
    // then run straight into the ending.
    for (WordData& word : m_subLevelData->Words) word.Revealed.clear();
    const int reward = Constants::CoinsBonus / (m_isReplay ? Constants::CoinsHasCompleteDivider : 1);
    const LevelProgressData& level = m_persister->Level();
    const EndingStarData star(level.CompletedSubLevelCount() - 1, static_cast<int>(level.SubLevels.size()), m_isReplay);
    // Holds the balance before and after the reward, so that the ending can show the change. The
    // event goes out before SetCoins, so a handler that asks Coins() still gets the old balance.
    const RangeData coins(Coins(), Constants::CoinsAfter(Coins(), reward));
    BroadcastGameEvent(EndingEv(star, coins, DrawBanner()));
    SetCoins(coins.To);
    m_persister->UnlockNext();
    // Remembered with the progress, so that a quit from here on does not lose the offer.
    if (IsBonusDue()) m_persister->SetPendingBonusStage(m_persister->StageIdx());
    SwitchView(Constants::ScreenGameEnd, true);
    PlaySound(Constants::SfxEnding);
    PlaySound(Constants::SfxFireworks, -1, 1.0f);
}

void WAGameController::SetDailyEndGame() {
    for (WordData& word : m_subLevelData->Words) word.Revealed.clear();
    // Must precede the event, since both the coins and the star depend on what the daily store
    // answers.
    const DailyResult result = m_daily->Complete();
    const RangeData coins(Coins(), Constants::CoinsAfter(Coins(), result.Coins));
    // No ring of stars for a day's puzzle: one star, earned now or before.
    const EndingStarData star(0, 1, result.Kind != DailyCompletion::FirstToday);
    BroadcastGameEvent(EndingEv(star, coins, DrawBanner()));
    SetCoins(coins.To);
    // The day's coins and its place in the streak reach the disk together, at once.
    if (m_persisters) m_persisters->SaveAll();
    SwitchView(Constants::ScreenGameEnd, true);
    PlaySound(Constants::SfxEnding);
    PlaySound(Constants::SfxFireworks, -1, 1.0f);
}

bool WAGameController::UseHint(bool isFree) {
    if (!m_isPlayable) return false;
    if (!isFree) {
        // With a fee of 100, a player holding 99 coins is refused and one holding exactly 100 is
        // served. A refusal changes nothing.
        if (Coins() < m_feeHintUsed) return false;
        // The fee is settled before the letter is shown. If that letter solves the puzzle,
        // SetPreEndGame adds the extra-word coins to the already reduced balance.
        const RangeData coins(Coins(), Constants::CoinsAfter(Coins(), -m_feeHintUsed));
        BroadcastGameEvent(CoinsUpdatedEv(coins));
        SetCoins(coins.To);
    } else {
        Random random = MathExtensions::GetRandom();
        // The draw decides only whether the ads view opens; the letter is given either way.
        if (random.Next(0, 2) == 0) SwitchView(Constants::ScreenGameAds, true);
    }
    UseHintInternal();
    return true;
}

// Reveals one letter: the lowest hidden position of the first incomplete word. With {0, 1}
// revealed in "table", position 2 is added. It returns right after OnRevealWord, which may have
// ended the puzzle.
void WAGameController::UseHintInternal() {
    for (WordData& word : m_subLevelData->Words) {
        if (word.HasComplete()) continue;
        for (int position = 0; position < static_cast<int>(word.Word.size()); ++position) {
            if (std::find(word.Revealed.begin(), word.Revealed.end(), position) != word.Revealed.end()) continue;
            word.Revealed.push_back(position);
            OnRevealWord(word);
            return;
        }
        return;
    }
}

void WAGameController::SetNextLevel() {
    // Comes before the button sound, which would otherwise be cut off as well.
    if (m_sfxManager) m_sfxManager->StopAllAudio();
    PlaySound(Constants::SfxButton);
    // After the day's puzzle the player goes back to the main menu, where the day shows as done.
    if (m_isDaily) {
        m_daily->Close();
        if (m_persister) m_persister->SetSelectedScreenMenu(Constants::ScreenMenuMain);
        GetWorld()->LoadScene(Constants::SceneMenuId);
        return;
    }
    // Asked before NextLevel, which moves the stored position that the answer depends on.
    const bool offer = IsBonusDue();
    GetWorld()->GetLog().Info(offer ? "True" : "False");
    if (offer) {
        // Tells ClaimBonus to move on after the claim. It stays false for a bonus offered at the
        // start of a puzzle, where claiming only closes the view.
        m_isLastLevel = true;
        ShowBonus(true);
    } else {
        NextLevel();
    }
}

// Relies on the m_isReplay snapshot, so the bonus stays due after SetEndGame has marked the
// sub-level complete.
bool WAGameController::IsBonusDue() const {
    return !m_isDaily && !m_persister->IsLastStage() && m_persister->IsLastLevel() && !m_isReplay &&
           !Constants::IsDebugMode;
}

void WAGameController::ShowBonus(bool flag) { SwitchView(Constants::ScreenGameBonus, flag); }

void WAGameController::ClaimBonus() {
    // The value -1 means no offer, as StartSceneController tests for 0 or more. Cleared before
    // either branch saves, so the withdrawn offer and the paid coins go into the same save.
    if (m_persister) m_persister->SetPendingBonusStage(-1);
    PlaySound(Constants::SfxCling);
    AddCoins(Constants::CoinsBonus);
    if (m_isLastLevel) {
        NextLevel();
    } else {
        ShowBonus(false);
        if (m_persisters) m_persisters->SaveAll();
    }
}

void WAGameController::AddCoins(int value) {
    const RangeData coins(Coins(), Constants::CoinsAfter(Coins(), value));
    BroadcastGameEvent(CoinsUpdatedEv(coins));
    SetCoins(coins.To);
}

void WAGameController::NextLevel() {
    const bool ok = m_persister->SetNextLevel();
    // Saves before any scene change, and also when there is no next level to go to.
    if (m_persisters) m_persisters->SaveAll();
    if (ok) {
        GetWorld()->LoadScene(Constants::SceneGameId);
    } else {
        // ToMenu ignores calls while the puzzle is not playable, and SetPreEndGame has switched
        // that off; without this line the player would stay on the ending.
        m_isPlayable = true;
        ToMenuSelectMode();
    }
}

void WAGameController::ToMenu(const std::string& screenId) {
    // Keeps the menu buttons from leaving between the solved puzzle and the end of its payout.
    if (!m_isPlayable) return;
    if (m_persister) m_persister->SetSelectedScreenMenu(screenId);
    if (m_isDaily) m_daily->Close();
    if (m_sfxManager) m_sfxManager->StopAllAudio();
    PlaySound(Constants::SfxButton);
    GetWorld()->LoadScene(Constants::SceneMenuId);
}

void WAGameController::ToggleSfx() {
    if (m_persister == nullptr) return;
    m_persister->SetIsSfxOn(!m_persister->IsSfxOn());
    // The volume changes before the click is played, so switching on is heard and switching off is
    // silent.
    SetSfx();
    PlaySound(Constants::SfxButton);
}

void WAGameController::ToggleBgm() {
    // Without a store the choice could not be kept, so the button does nothing and the music stays
    // on, as SetBgm assumes.
    if (m_persister == nullptr) return;
    m_persister->SetIsBgmOn(!m_persister->IsBgmOn());
    SetBgm();
}

void WAGameController::SetSfx() {
    const bool on = m_persister == nullptr || m_persister->IsSfxOn();
    if (m_sfxManager) m_sfxManager->SetVolume(on ? 1.0f : 0.0f);
    // The button is dimmed to half opacity, not hidden, so it can still be seen while the sound is
    // off.
    if (m_btnSfx) m_btnSfx->color.a = on ? 1.0f : 0.5f;
}

void WAGameController::SetBgm() {
    const bool on = m_persister == nullptr || m_persister->IsBgmOn();
    if (m_bgmManager) m_bgmManager->SetVolume(on ? 1.0f : 0.0f);
    if (m_btnBgm) m_btnBgm->color.a = on ? 1.0f : 0.5f;
}

void WAGameController::SwitchView(const std::string& viewId, bool flag) {
    // Without a screen manager the view change is skipped, and the game logic around it carries
    // on.
    if (m_screenManager) m_screenManager->ShowScreen(viewId, flag);
}

void WAGameController::PlaySound(const char* name, int loopCount, float delay) {
    if (m_sfxManager) m_sfxManager->PlaySound(name, loopCount, delay, false, nullptr);
}

// The 0 returned without a store also makes UseHint refuse a paid hint.
int WAGameController::Coins() const { return m_persister ? m_persister->Coins() : 0; }

void WAGameController::SetCoins(int coins) {
    // No puzzle starts without a store, so coins earned in play have somewhere to go; the test
    // covers calls made outside a puzzle.
    if (m_persister) m_persister->SetCoins(coins);
}

}  // namespace Kestrum::Word::Assembling
