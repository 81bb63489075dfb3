#include "kestrum/word/assembling/core/WADailyPersister.h"

#include <algorithm>
#include <unordered_set>

#include "kestrum/word/assembling/core/ContentValidator.h"
#include "platform/files/Storage.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

namespace Kestrum::Word::Assembling {

std::filesystem::path WADailyPersister::GetPath() const { return GetWorld()->GetStorage().PathOf(kFileName); }

void WADailyPersister::Save(Serialization::IDataSerializer& serializer) {
    // Not loaded (the game did not start): a save at quit must not write a fresh record over the file.
    if (!m_loaded) return;
    serializer.Save(m_data, GetPath(), false);
}

void WADailyPersister::Reset(Serialization::IDataSerializer& serializer) {
    m_data = DailyProgressData();
    m_playing.reset();
    m_playingApart = false;
    m_lastResult.reset();
    m_loaded = true;
    Save(serializer);
}

void WADailyPersister::Init(Serialization::IDataSerializer& serializer) {
    Platform::World& world = *GetWorld();
    m_pool = DailyPoolData();
    // The game is not starting (the level content is missing, say, which has been reported): no
    // more to say, and nothing to write.
    if (world.QuitRequested()) return;
    // Without the pool the rest of the game plays on; the menu offers no daily puzzle.
    if (const std::optional<std::string> text = world.Resources().LoadText(m_poolResource)) {
        if (const Platform::JsonReadResult read = Platform::FromJson(*text, m_pool); !read.ok) {
            world.GetLog().Error("the daily puzzles \"" + m_poolResource + "\" cannot be read: " + read.error);
            m_pool = DailyPoolData();
        }
    } else {
        world.GetLog().Error("the daily puzzles \"" + m_poolResource + "\" are missing; there is no daily puzzle");
    }

    const std::filesystem::path path = GetPath();
    auto loaded = serializer.LoadRecord<DailyProgressData>(path, kMaxFileBytes);
    m_loaded = true;
    if (loaded.record) {
        m_data = std::move(*loaded.record);
        std::vector<std::string> repairs = std::move(loaded.dropped);
        for (std::string& repair : DailyRules::Repair(m_data)) repairs.push_back(std::move(repair));
        // The file as it was outlives the save of what could be kept of it.
        if (repairs.empty()) return;
        serializer.KeepAside(path, repairs);
        Save(serializer);
        return;
    }
    // A damaged or too large file was moved aside by the serializer and counts as missing; one it
    // cannot read stays, and the serializer does not write over it.
    if (loaded.status != Serialization::LoadStatus::Unreadable) world.GetLog().Info("daily data doesnt exist, create new");
    m_data = DailyProgressData();
    Save(serializer);
}

int WADailyPersister::PuzzleIndexFor(const Platform::CalendarDate& day) const {
    return DailyPool::PuzzleIndexFor(day, PoolSize());
}

const SubLevelData* WADailyPersister::PuzzleFor(const Platform::CalendarDate& day) const {
    if (m_pool.Puzzles.empty()) return nullptr;
    return &m_pool.Puzzles[static_cast<std::size_t>(PuzzleIndexFor(day))];
}

bool WADailyPersister::CanGoOn(const SubLevelData& puzzle, const CWordDictionary* dictionary) const {
    const SubLevelProgressData& saved = m_data.Puzzle;
    if (saved.Words.size() != puzzle.Words.size()) return false;
    for (std::size_t i = 0; i < puzzle.Words.size(); ++i) {
        const WordData& word = saved.Words[i];
        if (word.Word != puzzle.Words[i]) return false;
        std::vector<int> positions = word.Revealed;
        std::sort(positions.begin(), positions.end());
        if (std::adjacent_find(positions.begin(), positions.end()) != positions.end()) return false;
        if (!positions.empty() && (positions.front() < 0 || positions.back() >= static_cast<int>(word.Word.size())))
            return false;
    }
    // The coin counter flies a coin for each extra word: only words the wheel spells, once each.
    const std::string& wheel = ContentValidator::LongestWord(puzzle.Words);
    for (const std::vector<std::string>* words : {&saved.ExtraWords.Words, &saved.ExtraWords.Redeemed}) {
        std::unordered_set<std::string> seen;
        for (const std::string& word : *words)
            if (!ContentValidator::IsFormable(word, wheel) || (dictionary && !dictionary->Has(word)) ||
                !seen.insert(word).second)
                return false;
    }
    return true;
}

bool WADailyPersister::Open(const Platform::CalendarDate& day, const CWordDictionary* dictionary) {
    Platform::Log& log = GetWorld()->GetLog();
    const SubLevelData* puzzle = PuzzleFor(day);
    if (puzzle == nullptr) {
        log.Error("there is no daily puzzle for " + day.ToIso() + ": the pool is empty");
        return false;
    }
    const std::vector<std::string> problems = ContentValidator::CheckWords(
        puzzle->Words, ContentValidator::kDefaultBoardRows,
        dictionary ? ContentValidator::DictionaryLookup([dictionary](std::string_view w) { return dictionary->Has(w); })
                   : ContentValidator::DictionaryLookup());
    if (!problems.empty()) {
        log.Error("the daily puzzle " + std::to_string(PuzzleIndexFor(day)) + " for " + day.ToIso() +
                  " cannot be played: " + problems.front());
        return false;
    }
    m_playing = day;
    m_lastResult.reset();
    m_playingApart = !DailyRules::Pays(m_data, day) && !DailyRules::IsDone(m_data, day);
    if (m_playingApart) {
        m_apart = SubLevelProgressData(*puzzle);
        m_apart.HasUnlocked = true;
        return true;
    }
    const std::string date = day.ToIso();
    if (m_data.PuzzleDate != date || !CanGoOn(*puzzle, dictionary)) {
        if (m_data.PuzzleDate == date) log.Info("the saved daily puzzle of " + date + " is not that day's; it starts afresh");
        m_data.PuzzleDate = date;
        m_data.Puzzle = SubLevelProgressData(*puzzle);
        m_data.Puzzle.HasUnlocked = true;
    }
    return true;
}

DailyResult WADailyPersister::Complete() {
    DailyResult result;
    if (!m_playing) return result;
    Puzzle().HasComplete = true;
    result = DailyRules::Complete(m_data, *m_playing);
    m_lastResult = result;
    return result;
}

}  // namespace Kestrum::Word::Assembling
