// The daily puzzle: the pool it is drawn from, the saved streak ("dailydata.txt", loaded or
// created at start-up) and the day's puzzle while it is played.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "kestrum/serialization/IPersister.h"
#include "kestrum/word/assembling/core/DailyPool.h"
#include "kestrum/word/assembling/core/DailyProgressData.h"
#include "kestrum/word/core/CWordDictionary.h"
#include "platform/core/CalendarDate.h"
#include "platform/scene/Component.h"

namespace Kestrum::Word::Assembling {

class WADailyPersister : public Platform::ComponentOf<WADailyPersister>,
                         public Serialization::IPersister<DailyProgressData> {
public:
    static constexpr const char* kFileName = "dailydata.txt";
    // The most the file may hold: a larger one is damaged and kept aside. The record with a
    // puzzle in play and every word its letters spell found is under 8 KB.
    static constexpr std::size_t kMaxFileBytes = std::size_t{256} << 10;

    // The file in the app's persistent data directory.
    std::filesystem::path GetPath() const;

    void Save(Serialization::IDataSerializer& serializer) override;
    // A fresh record, saved at once.
    void Reset(Serialization::IDataSerializer& serializer) override;
    // Reads the pool, then the file: without a usable one, a fresh record is made and saved.
    void Init(Serialization::IDataSerializer& serializer) override;
    void StartPersister(Serialization::GamePersisters&) override {}

    // The pool's puzzle for the day, or nullptr when there is no pool.
    const SubLevelData* PuzzleFor(const Platform::CalendarDate& day) const;
    int PuzzleIndexFor(const Platform::CalendarDate& day) const;
    int PoolSize() const { return static_cast<int>(m_pool.Puzzles.size()); }
    bool IsDone(const Platform::CalendarDate& day) const { return DailyRules::IsDone(m_data, day); }
    int StreakOn(const Platform::CalendarDate& day) const { return DailyRules::StreakOn(m_data, day); }
    const DailyProgressData& Data() const { return m_data; }

    // Makes the day's puzzle the one in play, going on with the saved one when it is that day's;
    // false, with the reason written to the log, when the day has no playable puzzle. A day
    // before the last completed one (the clock set back) is played apart from the saved record,
    // which it leaves as it is.
    bool Open(const Platform::CalendarDate& day, const CWordDictionary* dictionary);
    // The game has left the day's puzzle.
    void Close() {
        m_playing.reset();
        m_playingApart = false;
    }
    bool IsPlaying() const { return m_playing.has_value(); }
    // The day in play; only while IsPlaying.
    const Platform::CalendarDate& PlayingDay() const { return *m_playing; }
    // The puzzle in play, shared with the game: every change is a change of the saved record
    // (except on a day before the last completed one).
    SubLevelProgressData& Puzzle() { return m_playingApart ? m_apart : m_data.Puzzle; }
    // Whether completing the puzzle in play pays (see DailyRules::Pays).
    bool PlayingPays() const { return m_playing && DailyRules::Pays(m_data, *m_playing); }
    // Records the completion of the puzzle in play; its result stays for the ending to show.
    DailyResult Complete();
    const std::optional<DailyResult>& LastResult() const { return m_lastResult; }

    // Scene data.
    std::string m_poolResource = DailyPool::kResourceId;

private:
    // Whether the saved puzzle in play is the day's puzzle as a player can have left it.
    bool CanGoOn(const SubLevelData& puzzle, const CWordDictionary* dictionary) const;

    DailyPoolData m_pool;
    DailyProgressData m_data;
    std::optional<Platform::CalendarDate> m_playing;
    bool m_playingApart = false;
    SubLevelProgressData m_apart;  // the puzzle in play when it is not the saved one
    std::optional<DailyResult> m_lastResult;
    bool m_loaded = false;  // Init or Reset has run
};

}  // namespace Kestrum::Word::Assembling
