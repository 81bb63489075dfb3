// The referee of one puzzle: starts it from the progress store (or the day's puzzle when one is in
// play), judges every word the player forms, gives hints, pays coins, runs the end of the puzzle
// and moves on. The game scene is loaded afresh for every puzzle, so one controller lives for
// exactly one puzzle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kestrum/audio/BgmManager.h"
#include "kestrum/audio/SfxManager.h"
#include "kestrum/core/ISceneController.h"
#include "kestrum/generics/CMessenger.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/ui/views/CScreenManager.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "kestrum/word/assembling/core/ProgressData.h"
#include "kestrum/word/assembling/core/WADailyPersister.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/core/CWordDictionary.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Kestrum::Word::Assembling {

class WAGameController : public Platform::ComponentOf<WAGameController>,
                         public Core::ISceneController,
                         public IGameCoreController {
public:
    static constexpr int m_feeHintUsed = 100;  // coins per paid hint

    WAGameController() = default;
    // A copy takes the scene data; it finds its objects when it is initialised.
    WAGameController(const WAGameController& other)
        : ComponentOf(other),
          ISceneController(other),
          IGameCoreController(other),
          m_mainCanvas(other.m_mainCanvas),
          m_btnSfx(other.m_btnSfx),
          m_btnBgm(other.m_btnBgm) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_mainCanvas);
        map.Remap(m_btnSfx);
        map.Remap(m_btnBgm);
    }

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    bool IsPlayable() const override { return m_isPlayable; }
    bool AssembleWord(const std::string& word) override;
    bool UseHint(bool isFree) override;
    void SetNextLevel() override;
    void ClaimBonus() override;

    // Bound to the buttons of the game scene.
    void ToMenuMain() { ToMenu("main"); }
    void ToMenuSelectMode() { ToMenu("selectmode"); }
    void ToggleSfx();
    void ToggleBgm();

    Generic::CMessenger* Messenger() const { return m_messenger.get(); }
    const std::vector<IGameObject*>& GameObjects() const { return m_gameObjects; }
    // The current sub-level's progress; nullptr before the puzzle starts or when it cannot.
    SubLevelProgressData* SubLevelData() const { return m_subLevelData; }
    bool IsGameEnd() const { return m_isGameEnd; }
    bool IsReplay() const { return m_isReplay; }
    // The puzzle is the day's, not a level's.
    bool IsDaily() const { return m_isDaily; }
    const CWordDictionary& Dictionary() const { return *m_dictionary; }
    // The progress's coins, or 0 without a progress store.
    int Coins() const;

    // Scene data.
    Platform::SceneObject* m_mainCanvas = nullptr;  // the game objects are found below it
    Platform::Image* m_btnSfx = nullptr;
    Platform::Image* m_btnBgm = nullptr;

private:
    template <class T>
    void BroadcastGameEvent(T ev) {
        m_messenger->BroadcastMessage<T>(std::move(ev));
    }

    void SetSfx();
    void SetBgm();
    // Hands the puzzle to every game object and shows its saved state.
    void StartPuzzle(const StaticStageData& stage, const IdentityData& level, int levelIdx, const BoardPinsData& theme,
                     bool isLastStage);
    // The day's puzzle in play; back to the menu when it cannot start.
    void StartDailyPuzzle();
    void SetDailyEndGame();
    const IdentityData& DrawBanner() const;
    void OnRevealWord(WordData& wordData);
    void UseHintInternal();
    void SetPreEndGame();
    void SetEndGame();
    void AddCoins(int value);
    void NextLevel();
    // The current puzzle, just solved for the first time, finishes a stage that has a bonus.
    bool IsBonusDue() const;
    void ShowBonus(bool flag);
    void ToMenu(const std::string& screenId);
    void SwitchView(const std::string& viewId, bool flag);
    void PlaySound(const char* name, int loopCount = 1, float delay = 0.0f);
    // Why the current puzzle cannot be played, or empty when it can.
    std::string CheckPuzzle() const;
    void SetCoins(int coins);

    std::vector<IGameObject*> m_gameObjects;
    std::vector<IUpdateableObject*> m_updateables;
    std::vector<IGameStateable*> m_stateables;
    // The progress store's, built once a run; the controller's own only without a store.
    std::shared_ptr<const CWordDictionary> m_dictionary = std::make_shared<const CWordDictionary>();
    Serialization::GamePersisters* m_persisters = nullptr;
    WAPersister* m_persister = nullptr;
    WADailyPersister* m_daily = nullptr;  // may be absent: then there is no daily puzzle
    SubLevelProgressData* m_subLevelData = nullptr;
    std::unique_ptr<Generic::CMessenger> m_messenger;
    UI::CScreenManager* m_screenManager = nullptr;
    Audio::SfxManager* m_sfxManager = nullptr;
    Audio::BgmManager* m_bgmManager = nullptr;
    bool m_isGameEnd = false;
    bool m_isReplay = false;
    bool m_isLastLevel = false;
    bool m_isPlayable = false;
    bool m_isDaily = false;
    bool m_dailyPays = false;  // the day's puzzle pays when completed (see DailyRules::Pays)
};

}  // namespace Kestrum::Word::Assembling
