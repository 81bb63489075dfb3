#include "kestrum/word/assembling/core/WAPersister.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>

#include "kestrum/extensions/StringExt.h"
#include "kestrum/word/assembling/core/ContentValidator.h"
#include "kestrum/word/core/CWordDictionary.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/core/Build.h"
#include "platform/files/Storage.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

namespace Kestrum::Word::Assembling {

namespace {

using Serialization::LoadStatus;

// Stage index that the debug build unlocks up to.
constexpr int kDebugUnlockStages = 18;

int Count(std::size_t size) { return static_cast<int>(size); }

std::string Place(int s, int l, int k) {
    return "stage " + std::to_string(s) + ", level " + std::to_string(l) + ", sub-level " + std::to_string(k);
}

// Drops revealed positions that do not name a letter of the word (or name one twice): the board
// reads the word's letters at these positions. Returns how many were dropped.
int DropStrayPositions(WordData& word) {
    const int length = Count(word.Word.size());
    std::vector<int> kept;
    kept.reserve(word.Revealed.size());
    for (const int position : word.Revealed)
        if (position >= 0 && position < length && std::find(kept.begin(), kept.end(), position) == kept.end())
            kept.push_back(position);
    const int dropped = Count(word.Revealed.size() - kept.size());
    if (dropped > 0) word.Revealed = std::move(kept);
    return dropped;
}

// The letters of a puzzle's wheel: each as often as its longest word has it.
class WheelLetters {
public:
    explicit WheelLetters(const std::vector<WordData>& words) {
        const std::string* longest = nullptr;
        for (const WordData& word : words)
            if (longest == nullptr || word.Word.size() > longest->size()) longest = &word.Word;
        if (longest != nullptr)
            for (const char c : *longest) ++m_count[Letter(c)];
    }
    // Each letter of the word taken from the wheel at most as often as the wheel has it.
    bool CanSpell(std::string_view word) {
        std::size_t taken = 0;
        bool spelled = true;
        while (taken < word.size())
            if (m_count[Letter(word[taken++])]-- == 0) {
                spelled = false;
                break;
            }
        for (std::size_t i = 0; i < taken; ++i) ++m_count[Letter(word[i])];
        return spelled;
    }

private:
    static std::size_t Letter(char c) { return static_cast<unsigned char>(c); }
    std::array<int, 256> m_count{};
};

// Keeps the words that a swipe over the wheel can have found as extra words: dictionary words
// the wheel spells, each once. Returns how many were dropped.
int DropImpossibleExtraWords(std::vector<std::string>& words, WheelLetters& wheel, const CWordDictionary& dictionary) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> kept;
    for (std::string& word : words)
        if (wheel.CanSpell(word) && dictionary.Has(word) && seen.insert(word).second) kept.push_back(std::move(word));
    const int dropped = Count(words.size() - kept.size());
    words = std::move(kept);
    return dropped;
}

}  // namespace

std::filesystem::path WAPersister::GetPath() const { return GetWorld()->GetStorage().PathOf(Constants::SavedFileName); }

void WAPersister::Save(Serialization::IDataSerializer& serializer) {
    // Without level content there is no progress record yet, and an empty one would only be
    // thrown away at the next start: a save at quit must not write it.
    if (m_progress.Stages.empty()) return;
    serializer.Save(m_progress, GetPath(), false);
}

std::optional<WAPersister::Content> WAPersister::LoadContent() const {
    Platform::World& world = *GetWorld();
    const auto refuse = [&world](const std::string& problem) {
        world.GetLog().Error(problem + "; the game cannot start");
        world.RequestQuit(1);
        return std::nullopt;
    };
    const std::string what = "the level content \"" + m_path + "\"";
    const std::optional<std::string> text = world.Resources().LoadText(m_path);
    if (!text) return refuse(what + " is missing");
    Content content;
    const Platform::JsonReadResult result = Platform::FromJson(*text, content.stages);
    if (!result.ok) return refuse(what + " cannot be read: " + result.error);

    // The same rules the content tools check, so that content the game cannot play is refused
    // here with its reason instead of failing in the middle of a puzzle.
    std::optional<std::string> dictionaryText = world.Resources().LoadText(Constants::WordDictionaryId);
    if (!dictionaryText)
        return refuse(std::string("the dictionary \"") + Constants::WordDictionaryId + "\" is missing");
    content.dictionary = CWordDictionary(std::move(*dictionaryText));
    const CWordDictionary& dictionary = content.dictionary;
    const std::vector<std::string> problems = ContentValidator::Check(
        content.stages, m_boardRows, [&dictionary](std::string_view word) { return dictionary.Has(word); });
    if (!problems.empty())
        return refuse(what + " is not playable: " + problems.front() +
                      (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more problems)" : ""));
    return content;
}

void WAPersister::KeepDictionary(Content& content) {
    m_dictionary = std::make_shared<const CWordDictionary>(std::move(content.dictionary));
}

void WAPersister::Reset(Serialization::IDataSerializer& serializer) {
    std::optional<Content> content = LoadContent();
    if (!content) return;
    m_progress = GameProgressData(content->stages);
    KeepDictionary(*content);
    Save(serializer);
}

void WAPersister::Init(Serialization::IDataSerializer& serializer) {
    std::filesystem::path from = GetPath();
    auto loaded = serializer.LoadRecord<GameProgressData>(from, kMaxSaveBytes);
    if constexpr (Platform::kIsAndroid) {
        // Only when this app has no save: one it cannot read is still the player's.
        for (const std::string& directory : m_legacyDataDirectories) {
            if (loaded.record || loaded.status == LoadStatus::Unreadable) break;
            from = std::filesystem::path(directory) / Constants::SavedFileName;
            loaded = serializer.LoadRecord<GameProgressData>(from, kMaxSaveBytes);
        }
    }

    if (loaded.record) {
        m_progress = std::move(*loaded.record);
        std::optional<Content> content = LoadContent();
        if (!content) {
            // The program ends: nothing is saved over the file.
            m_progress = GameProgressData();
            return;
        }
        std::vector<std::string> repairs = std::move(loaded.dropped);
        const bool changed = Reconcile(*content, repairs);
        KeepDictionary(*content);
        // The file as it was outlives a repair that drops anything of it.
        if (!repairs.empty()) serializer.KeepAside(from, repairs);
        if (changed || !repairs.empty()) Save(serializer);
    } else {
        // An unreadable file was reported by the serializer, which also keeps it from being
        // written over: the game runs on fresh progress that it does not save.
        if (loaded.status != LoadStatus::Unreadable) GetWorld()->GetLog().Info("data doesnt exist, create new");
        Reset(serializer);
        if (m_progress.Stages.empty()) return;  // no content: the program is ending
    }

    UnlockFirstPuzzles();
    m_selectedScreenMenu = Constants::ScreenMenuMain;
}

bool WAPersister::StartAfresh(Serialization::IDataSerializer& serializer) {
    std::optional<Content> content = LoadContent();
    if (!content) return false;
    GameProgressData fresh(content->stages);
    fresh.IsSfxOn = m_progress.IsSfxOn;
    fresh.IsBgmOn = m_progress.IsBgmOn;
    m_progress = std::move(fresh);
    KeepDictionary(*content);
    UnlockFirstPuzzles();
    m_selectedScreenMenu = Constants::ScreenMenuMain;
    Save(serializer);
    return true;
}

void WAPersister::UnlockFirstPuzzles() {
    if constexpr (Constants::IsDebugMode) {
        UnlockUpToDebugStage();
    } else if (m_progress.CurSubLevel < 0) {
        UnlockNext();
    }
}

void WAPersister::UnlockUpToDebugStage() {
    while (m_progress.CurStage < kDebugUnlockStages) {
        if (!SetNextLevel()) break;
        Level().HasUnlocked = true;
        SubLevel().HasUnlocked = true;
    }
}

bool WAPersister::Reconcile(const Content& content, std::vector<std::string>& repairs) {
    Platform::Log& log = GetWorld()->GetLog();
    auto& p = m_progress;
    ReconcileShape(content.stages, repairs);
    const int coins = Constants::CoinsAfter(p.Coins, 0);
    if (coins != p.Coins) {
        const std::string bound =
            p.Coins < 0 ? "below 0" : "more than the " + std::to_string(Constants::CoinsMax) + " a player may hold";
        repairs.push_back("coins " + std::to_string(p.Coins) + " are " + bound + ", so they are " + std::to_string(coins));
        p.Coins = coins;
    }
    // Only a stage before the last one has a bonus to offer.
    if (p.PendingBonusStage != -1 && (p.PendingBonusStage < 0 || p.PendingBonusStage + 1 >= Count(p.Stages.size()))) {
        repairs.push_back("stage bonus " + std::to_string(p.PendingBonusStage) +
                          " names no stage with a bonus, so it is dropped");
        p.PendingBonusStage = -1;
    }
    bool changed = false;
    auto& stages = p.Stages;
    for (std::size_t i = 0; i < stages.size() && i < content.stages.Stages.size(); ++i) {
        StageProgressData& stage = stages[i];
        const StageData& contentStage = content.stages.Stages[i];
        if (!StringExt::IsEqual(stage.StaticData.Identity.Name, contentStage.StaticData.Identity.Name)) {
            stage.StaticData.Identity.Name = contentStage.StaticData.Identity.Name;
            log.Info("stage data name is updated = " + stage.StaticData.Identity.Name);
            changed = true;
        }
        for (std::size_t j = 0; j < stage.Levels.size() && j < contentStage.Levels.size(); ++j) {
            LevelProgressData& level = stage.Levels[j];
            const LevelData& contentLevel = contentStage.Levels[j];
            if (!StringExt::IsEqual(level.Identity.Name, contentLevel.Identity.Name)) {
                level.Identity.Name = contentLevel.Identity.Name;
                log.Info("level data name is updated = " + level.Identity.Name);
                changed = true;
            }
            for (std::size_t k = 0; k < level.SubLevels.size() && k < contentLevel.SubLevels.size(); ++k) {
                SubLevelProgressData& subLevel = level.SubLevels[k];
                const std::vector<std::string>& words = contentLevel.SubLevels[k].Words;
                if (subLevel.Words.size() == words.size()) {
                    for (std::size_t w = 0; w < words.size(); ++w) {
                        if (StringExt::IsEqual(subLevel.Words[w].Word, words[w])) continue;
                        subLevel.Words[w].Word = words[w];
                        log.Info("word data is updated because it's different = " + words[w]);
                        changed = true;
                    }
                } else {
                    subLevel.Words.clear();
                    for (const std::string& word : words) {
                        subLevel.Words.emplace_back(word);
                        log.Info("word is updated because of different length = " + word);
                    }
                    changed = true;
                }
            }
        }
    }
    RepairSubLevels(content.dictionary, repairs);
    return changed;
}

void WAPersister::RepairSubLevels(const CWordDictionary& dictionary, std::vector<std::string>& repairs) {
    int strayPositions = 0;
    int impossibleWords = 0;
    std::string firstPlace;
    auto& stages = m_progress.Stages;
    for (std::size_t s = 0; s < stages.size(); ++s) {
        for (std::size_t l = 0; l < stages[s].Levels.size(); ++l) {
            auto& subLevels = stages[s].Levels[l].SubLevels;
            for (std::size_t k = 0; k < subLevels.size(); ++k) {
                SubLevelProgressData& subLevel = subLevels[k];
                for (WordData& word : subLevel.Words) strayPositions += DropStrayPositions(word);
                // A puzzle has no more extra words than its wheel spells, and the coin counter
                // flies one coin for each.
                WheelLetters wheel(subLevel.Words);
                const int dropped = DropImpossibleExtraWords(subLevel.ExtraWords.Words, wheel, dictionary) +
                                    DropImpossibleExtraWords(subLevel.ExtraWords.Redeemed, wheel, dictionary);
                if (dropped > 0 && impossibleWords == 0) firstPlace = Place(Count(s), Count(l), Count(k));
                impossibleWords += dropped;
            }
        }
    }
    if (strayPositions > 0)
        repairs.push_back(std::to_string(strayPositions) +
                          " revealed letter positions that name no letter of their word, or one named before, are dropped");
    if (impossibleWords > 0)
        repairs.push_back(std::to_string(impossibleWords) +
                          " extra words that their puzzle's letters cannot spell, that the dictionary does not hold or "
                          "that repeat are dropped (the first in " + firstPlace + ")");
}

void WAPersister::ReconcileShape(const StagesData& content, std::vector<std::string>& repairs) {
    // The current puzzle must exist both in the saved progress and in the content. Saved entries
    // beyond the content stay as they are; only the indices move to the nearest puzzle there is.
    auto& p = m_progress;
    const auto startAfresh = [&](const std::string& why) {
        // No puzzle of the saved tree can be played: start the tree afresh, keeping coins and switches.
        GameProgressData fresh(content);
        fresh.Coins = p.Coins;
        fresh.IsSfxOn = p.IsSfxOn;
        fresh.IsBgmOn = p.IsBgmOn;
        fresh.HasSeenTutorial = p.HasSeenTutorial;
        p = std::move(fresh);
        repairs.push_back(why + ", so the stages start afresh from the level content");
    };
    if (p.Stages.empty()) return startAfresh("the saved progress has no stages");

    // A saved stage without levels, or a level without sub-levels, has lost them: the content has
    // no such stage or level. They come back fresh, and the rest of the tree stays.
    int refilled = 0;
    for (std::size_t i = 0; i < p.Stages.size() && i < content.Stages.size(); ++i) {
        auto& levels = p.Stages[i].Levels;
        const auto& contentLevels = content.Stages[i].Levels;
        if (levels.empty() && !contentLevels.empty()) {
            for (const LevelData& level : contentLevels) levels.emplace_back(level);
            ++refilled;
            continue;
        }
        for (std::size_t j = 0; j < levels.size() && j < contentLevels.size(); ++j) {
            auto& subLevels = levels[j].SubLevels;
            if (!subLevels.empty() || contentLevels[j].SubLevels.empty()) continue;
            for (const SubLevelData& subLevel : contentLevels[j].SubLevels) subLevels.emplace_back(subLevel);
            ++refilled;
        }
    }
    if (refilled > 0)
        repairs.push_back(std::to_string(refilled) +
                          " saved stages or levels hold no puzzles, so theirs start afresh from the level content");

    const int stages = std::min(Count(p.Stages.size()), Count(content.Stages.size()));
    const int s = std::clamp(p.CurStage, 0, std::max(stages - 1, 0));
    const int levels =
        stages == 0 ? 0 : std::min(Count(p.Stages[Index(s)].Levels.size()), Count(content.Stages[Index(s)].Levels.size()));
    const int l = std::clamp(p.CurLevel, 0, std::max(levels - 1, 0));
    const int subLevels =
        levels == 0 ? 0
                    : std::min(Count(p.Stages[Index(s)].Levels[Index(l)].SubLevels.size()),
                               Count(content.Stages[Index(s)].Levels[Index(l)].SubLevels.size()));
    if (subLevels == 0) return startAfresh("the saved progress has no puzzle that the level content has");
    const int k = std::clamp(p.CurSubLevel, -1, subLevels - 1);
    if (s != p.CurStage || l != p.CurLevel || k != p.CurSubLevel) {
        repairs.push_back("the current puzzle (" + Place(p.CurStage, p.CurLevel, p.CurSubLevel) +
                          ") is not in the level content, so it is now " + Place(s, l, k));
        p.CurStage = s;
        p.CurLevel = l;
        p.CurSubLevel = k;
    }
    // A current puzzle that came back fresh was open to the player.
    if (refilled > 0 && k >= 0) {
        LevelProgressData& level = p.Stages[Index(s)].Levels[Index(l)];
        level.HasUnlocked = true;
        level.SubLevels[Index(k)].HasUnlocked = true;
    }
}

void WAPersister::UnlockNext() {
    auto& p = m_progress;
    int s = p.CurStage;
    int l = p.CurLevel;
    int k = p.CurSubLevel + 1;
    if (k >= Count(Stage().Levels[Index(l)].SubLevels.size())) {
        k = 0;
        ++l;
        if (l >= Count(Stage().Levels.size())) {
            l = 0;
            // After the very last puzzle the first puzzle of the last stage is the one unlocked.
            if (s + 1 < Count(p.Stages.size())) ++s;
        }
    }
    // A damaged or hand-edited save may lack the next level or sub-level (the reconciliation adds
    // none): then nothing is unlocked, and the game goes on with the puzzles the save has.
    auto& levels = p.Stages[Index(s)].Levels;
    if (l >= Count(levels.size()) || k >= Count(levels[Index(l)].SubLevels.size())) {
        GetWorld()->GetLog().Error("the puzzle after stage " + std::to_string(p.CurStage) + ", level " +
                                   std::to_string(p.CurLevel) + ", sub-level " + std::to_string(p.CurSubLevel) +
                                   " is not in the saved progress; nothing is unlocked");
        return;
    }
    LevelProgressData& level = levels[Index(l)];
    level.HasUnlocked = true;
    level.SubLevels[Index(k)].HasUnlocked = true;
}

bool WAPersister::SetNextLevel() {
    auto& p = m_progress;
    const int entryLevel = p.CurLevel;
    const int entrySubLevel = p.CurSubLevel;
    if (++p.CurSubLevel < Count(Level().SubLevels.size())) return true;
    if (++p.CurLevel < Count(Stage().Levels.size())) {
        p.CurSubLevel = 0;
        return true;
    }
    if (p.CurStage + 1 < Count(p.Stages.size())) {
        ++p.CurStage;
        p.CurLevel = 0;
        p.CurSubLevel = 0;
        return true;
    }
    p.CurLevel = entryLevel;
    p.CurSubLevel = entrySubLevel;
    return false;
}

bool WAPersister::IsLastStage() const { return m_progress.CurStage + 1 == Count(m_progress.Stages.size()); }

bool WAPersister::IsLastLevel() const {
    const auto& stage = m_progress.Stages[Index(m_progress.CurStage)];
    const auto& level = stage.Levels[Index(m_progress.CurLevel)];
    return m_progress.CurLevel + 1 == Count(stage.Levels.size()) &&
           m_progress.CurSubLevel + 1 == Count(level.SubLevels.size());
}

}  // namespace Kestrum::Word::Assembling
