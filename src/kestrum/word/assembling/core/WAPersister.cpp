#include "kestrum/word/assembling/core/WAPersister.h"

#include <algorithm>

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

// Stage index that the debug build unlocks up to.
constexpr int kDebugUnlockStages = 18;

int Count(std::size_t size) { return static_cast<int>(size); }

// Drops revealed positions that do not name a letter of the word (or name one twice): the board
// reads the word's letters at these positions.
bool DropStrayPositions(WordData& word) {
    const int length = Count(word.Word.size());
    std::vector<int> kept;
    kept.reserve(word.Revealed.size());
    for (const int position : word.Revealed)
        if (position >= 0 && position < length && std::find(kept.begin(), kept.end(), position) == kept.end())
            kept.push_back(position);
    if (kept.size() == word.Revealed.size()) return false;
    word.Revealed = std::move(kept);
    return true;
}

}  // namespace

std::filesystem::path WAPersister::GetPath() const { return GetWorld()->GetStorage().PathOf(Constants::SavedFileName); }

void WAPersister::Save(Serialization::IDataSerializer& serializer) {
    // Without level content there is no progress record yet, and an empty one would only be
    // thrown away at the next start: a save at quit must not write it.
    if (m_progress.Stages.empty()) return;
    serializer.Save(m_progress, GetPath(), false);
}

std::optional<StagesData> WAPersister::LoadContent() const {
    Platform::World& world = *GetWorld();
    const auto refuse = [&world](const std::string& problem) {
        world.GetLog().Error(problem + "; the game cannot start");
        world.RequestQuit(1);
        return std::nullopt;
    };
    const std::string what = "the level content \"" + m_path + "\"";
    const std::optional<std::string> text = world.Resources().LoadText(m_path);
    if (!text) return refuse(what + " is missing");
    StagesData content;
    const Platform::JsonReadResult result = Platform::FromJson(*text, content);
    if (!result.ok) return refuse(what + " cannot be read: " + result.error);

    // The same rules the content tools check, so that content the game cannot play is refused
    // here with its reason instead of failing in the middle of a puzzle.
    std::optional<std::string> dictionaryText = world.Resources().LoadText(Constants::WordDictionaryId);
    if (!dictionaryText)
        return refuse(std::string("the dictionary \"") + Constants::WordDictionaryId + "\" is missing");
    const CWordDictionary dictionary(std::move(*dictionaryText));
    const std::vector<std::string> problems = ContentValidator::Check(
        content, m_boardRows, [&dictionary](std::string_view word) { return dictionary.Has(word); });
    if (!problems.empty())
        return refuse(what + " is not playable: " + problems.front() +
                      (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more problems)" : ""));
    return content;
}

void WAPersister::Reset(Serialization::IDataSerializer& serializer) {
    const std::optional<StagesData> content = LoadContent();
    if (!content) return;
    m_progress = GameProgressData(*content);
    Save(serializer);
}

void WAPersister::Init(Serialization::IDataSerializer& serializer) {
    std::optional<GameProgressData> loaded = serializer.Load<GameProgressData>(GetPath());
    if constexpr (Platform::kIsAndroid) {
        for (const std::string& directory : m_legacyDataDirectories) {
            if (loaded) break;
            loaded = serializer.Load<GameProgressData>(std::filesystem::path(directory) / Constants::SavedFileName);
        }
    }

    if (loaded) {
        m_progress = std::move(*loaded);
        const std::optional<StagesData> content = LoadContent();
        if (!content) return;
        if (Reconcile(*content)) Save(serializer);
    } else {
        GetWorld()->GetLog().Info("data doesnt exist, create new");
        Reset(serializer);
        if (m_progress.Stages.empty()) return;  // no content: the program is ending
    }

    if constexpr (Constants::IsDebugMode) {
        UnlockUpToDebugStage();
    } else if (m_progress.CurSubLevel < 0) {
        UnlockNext();
    }
    m_selectedScreenMenu = Constants::ScreenMenuMain;
}

void WAPersister::UnlockUpToDebugStage() {
    while (m_progress.CurStage < kDebugUnlockStages) {
        if (!SetNextLevel()) break;
        Level().HasUnlocked = true;
        SubLevel().HasUnlocked = true;
    }
}

bool WAPersister::Reconcile(const StagesData& content) {
    Platform::Log& log = GetWorld()->GetLog();
    bool changed = ReconcileShape(content);
    // Only a stage before the last one has a bonus to offer.
    if (m_progress.PendingBonusStage != -1 &&
        (m_progress.PendingBonusStage < 0 || m_progress.PendingBonusStage + 1 >= Count(m_progress.Stages.size()))) {
        log.Error("saved stage bonus " + std::to_string(m_progress.PendingBonusStage) +
                  " names no stage with a bonus; it is dropped");
        m_progress.PendingBonusStage = -1;
        changed = true;
    }
    auto& stages = m_progress.Stages;
    for (std::size_t i = 0; i < stages.size() && i < content.Stages.size(); ++i) {
        StageProgressData& stage = stages[i];
        const StageData& contentStage = content.Stages[i];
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
                for (WordData& word : subLevel.Words) changed = DropStrayPositions(word) || changed;
            }
        }
    }
    return changed;
}

bool WAPersister::ReconcileShape(const StagesData& content) {
    // The current puzzle must exist both in the saved progress and in the content. Saved entries
    // beyond the content stay as they are; only the indices move to the nearest puzzle there is.
    auto& p = m_progress;
    const int stages = std::min(Count(p.Stages.size()), Count(content.Stages.size()));
    const int s = std::clamp(p.CurStage, 0, std::max(stages - 1, 0));
    const int levels =
        stages == 0 ? 0 : std::min(Count(p.Stages[Index(s)].Levels.size()), Count(content.Stages[Index(s)].Levels.size()));
    const int l = std::clamp(p.CurLevel, 0, std::max(levels - 1, 0));
    const int subLevels =
        levels == 0 ? 0
                    : std::min(Count(p.Stages[Index(s)].Levels[Index(l)].SubLevels.size()),
                               Count(content.Stages[Index(s)].Levels[Index(l)].SubLevels.size()));
    if (subLevels == 0) {
        // No puzzle of the saved tree can be played: start the tree afresh, keeping coins and switches.
        GameProgressData fresh(content);
        fresh.Coins = p.Coins;
        fresh.IsSfxOn = p.IsSfxOn;
        fresh.IsBgmOn = p.IsBgmOn;
        fresh.HasSeenTutorial = p.HasSeenTutorial;
        p = std::move(fresh);
        GetWorld()->GetLog().Error("saved progress has no puzzle that the level content has; the stages start afresh");
        return true;
    }
    const int k = std::clamp(p.CurSubLevel, -1, subLevels - 1);
    if (s == p.CurStage && l == p.CurLevel && k == p.CurSubLevel) return false;
    GetWorld()->GetLog().Error("saved current puzzle (stage " + std::to_string(p.CurStage) + ", level " +
                               std::to_string(p.CurLevel) + ", sub-level " + std::to_string(p.CurSubLevel) +
                               ") is not in the level content; it is now stage " + std::to_string(s) + ", level " +
                               std::to_string(l) + ", sub-level " + std::to_string(k));
    p.CurStage = s;
    p.CurLevel = l;
    p.CurSubLevel = k;
    return true;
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
