// The player's progress: loaded from the save file (or created from the level content) at
// start-up, brought in line with changed content, navigated and saved.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/serialization/IPersister.h"
#include "kestrum/word/assembling/core/ContentData.h"
#include "kestrum/word/assembling/core/ContentValidator.h"
#include "kestrum/word/assembling/core/ProgressData.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "kestrum/word/core/CWordDictionary.h"
#include "platform/scene/Component.h"

namespace Kestrum::Word::Assembling {

class WAPersister : public Platform::ComponentOf<WAPersister>, public Serialization::IPersister<GameProgressData> {
public:
    // The most a save file may hold: a larger one is damaged and kept aside. The largest save
    // the shipped content allows (every puzzle solved, every extra word its letters spell found
    // and paid) is about 0.5 MB.
    static constexpr std::size_t kMaxSaveBytes = std::size_t{16} << 20;

    // The save file in the app's persistent data directory.
    std::filesystem::path GetPath() const;

    void Save(Serialization::IDataSerializer& serializer) override;
    void Reset(Serialization::IDataSerializer& serializer) override;
    void Init(Serialization::IDataSerializer& serializer) override;
    void StartPersister(Serialization::GamePersisters&) override {}

    // The progress in memory; none of these saves.
    int Coins() const { return m_progress.Coins; }
    // Held between 0 and the most a player may hold.
    void SetCoins(int coins) { m_progress.Coins = Constants::CoinsAfter(coins, 0); }
    int StageIdx() const { return m_progress.CurStage; }
    void SetStageIdx(int index) { m_progress.CurStage = index; }
    int LevelIdx() const { return m_progress.CurLevel; }
    void SetLevelIdx(int index) { m_progress.CurLevel = index; }
    int SubLevelIdx() const { return m_progress.CurSubLevel; }
    void SetSubLevelIdx(int index) { m_progress.CurSubLevel = index; }
    bool IsSfxOn() const { return m_progress.IsSfxOn; }
    void SetIsSfxOn(bool on) { m_progress.IsSfxOn = on; }
    bool IsBgmOn() const { return m_progress.IsBgmOn; }
    void SetIsBgmOn(bool on) { m_progress.IsBgmOn = on; }
    int PendingBonusStage() const { return m_progress.PendingBonusStage; }
    void SetPendingBonusStage(int stage) { m_progress.PendingBonusStage = stage; }
    bool HasSeenTutorial() const { return m_progress.HasSeenTutorial; }
    void SetHasSeenTutorial(bool seen) { m_progress.HasSeenTutorial = seen; }
    const std::vector<StageProgressData>& Stages() const { return m_progress.Stages; }
    std::vector<StageProgressData>& Stages() { return m_progress.Stages; }
    StageProgressData& Stage() { return m_progress.Stages[Index(m_progress.CurStage)]; }
    LevelProgressData& Level() { return Stage().Levels[Index(m_progress.CurLevel)]; }
    SubLevelProgressData& SubLevel() { return Level().SubLevels[Index(m_progress.CurSubLevel)]; }
    const GameProgressData& Progress() const { return m_progress; }
    const std::string& SelectedScreenMenu() const { return m_selectedScreenMenu; }
    void SetSelectedScreenMenu(std::string screenId) { m_selectedScreenMenu = std::move(screenId); }

    // The dictionary the content was checked against, built once for the whole run; none before
    // the content has loaded.
    std::shared_ptr<const CWordDictionary> Dictionary() const { return m_dictionary; }

    // Fresh progress from the level content, as on a first install, but with the sound switches
    // as they are (they are the player's settings, not progress); saved at once. False, with
    // nothing changed, when the content cannot be loaded (reported).
    bool StartAfresh(Serialization::IDataSerializer& serializer);

    // Unlocks the puzzle after the current one; the current indices stay.
    void UnlockNext();
    // Makes the next puzzle current; false, with nothing changed, after the very last puzzle.
    bool SetNextLevel();
    bool IsLastStage() const;
    // The current puzzle is the last of its stage.
    bool IsLastLevel() const;

    // Scene data.
    std::string m_path = "stagedata";  // the text resource of the level content
    // Rows of the game scene's word board: no sub-level may have more words.
    int m_boardRows = ContentValidator::kDefaultBoardRows;
    // Where older versions of the app kept their data; searched on Android only, when there is
    // no save file yet.
    std::vector<std::string> m_legacyDataDirectories;

private:
    struct Content {
        StagesData stages;
        CWordDictionary dictionary;
    };

    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    // The level content and the dictionary its words are checked against; none, with an error
    // line and a request to end the program, when either is missing, unreadable or not playable.
    std::optional<Content> LoadContent() const;
    void KeepDictionary(Content& content);
    // Brings loaded progress in line with the content; true when anything changed. What it has to
    // drop or reset of the player's progress, as the content cannot explain it, goes to repairs.
    bool Reconcile(const Content& content, std::vector<std::string>& repairs);
    void ReconcileShape(const StagesData& content, std::vector<std::string>& repairs);
    // Revealed positions and extra words that no play could have saved.
    void RepairSubLevels(const CWordDictionary& dictionary, std::vector<std::string>& repairs);
    // What a start unlocks: the first puzzle of fresh progress, or every stage up to the debug one.
    void UnlockFirstPuzzles();
    void UnlockUpToDebugStage();

    GameProgressData m_progress;
    std::string m_selectedScreenMenu;
    std::shared_ptr<const CWordDictionary> m_dictionary;
};

}  // namespace Kestrum::Word::Assembling
