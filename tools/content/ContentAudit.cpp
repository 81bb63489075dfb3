/*
 * Measures puzzle content against the audit's limits and collects the figures, with a text line
 * for each breach, in one ContentAudit. AuditContent first flattens the stage tree into a list of
 * puzzles in play order and works out the limits that depend on their number. It then hands the
 * list to the passes, which all add to the same ContentAudit, so the limits must be set before
 * they run. AuditDailyPool wraps the pool as a single stage and takes the same path. FormatAudit
 * turns the figures into text but leaves out the problem lines, which a caller prints itself.
 */
#include "ContentAudit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "WordSources.h"
#include "kestrum/word/assembling/core/ContentValidator.h"

namespace Glimora::Content {

namespace {

using Kestrum::Word::Assembling::ContentValidator;
using Kestrum::Word::Assembling::StagesData;

struct Placed {
    std::string place;  // stage/level/sub-level, the sub-level counted from 1
    std::string stageId;
    bool mini = false;
    std::string wheel;
    std::vector<std::string> targets;
};

// The order matters to AuditRamp: it reads an index as the position in the game and expects the
// puzzles of a stage to stand together.
std::vector<Placed> Flatten(const StagesData& content) {
    std::vector<Placed> puzzles;
    for (const auto& stage : content.Stages)
        for (const auto& level : stage.Levels)
            for (std::size_t k = 0; k < level.SubLevels.size(); ++k) {
                const auto& words = level.SubLevels[k].Words;
                // The wheel is not stored in the content, so it is derived here from the longest
                // target; its size is the number of wheel letters.
                puzzles.push_back({stage.StaticData.Identity.Id + "/" + level.Identity.Id + "/" + std::to_string(k + 1),
                                   stage.StaticData.Identity.Id, stage.StaticData.IsMiniGame,
                                   ContentValidator::LongestWord(words), words});
            }
    return puzzles;
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void AuditRepeats(const std::vector<Placed>& puzzles, ContentAudit& audit) {
    std::map<std::string, int> uses;
    // Going through a set counts puzzles rather than occurrences: a word listed twice in one
    // puzzle still adds one.
    for (const Placed& puzzle : puzzles)
        for (const std::string& word : std::set<std::string>(puzzle.targets.begin(), puzzle.targets.end())) ++uses[word];
    std::vector<std::pair<std::string, int>> ranked(uses.begin(), uses.end());
    // The map yields the words alphabetically and the stable sort keeps that order among equal
    // counts, so the report does not vary between runs.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [word, count] : ranked) {
        // Counts only fall from here on, so the first word within the limit ends the search. With
        // a limit of 1 and counts 2, 2, 1, two words are reported.
        if (count <= audit.repeatLimit) break;
        ++audit.wordsOverRepeatLimit;
        audit.problems.push_back("\"" + word + "\" is a target in " + std::to_string(count) + " puzzles (at most " +
                                 std::to_string(audit.repeatLimit) + ")");
    }
    // Cut only after the loop above has seen every word. The min keeps resize from padding a
    // shorter list with empty entries.
    ranked.resize(std::min<std::size_t>(ranked.size(), 5));
    audit.mostRepeated = std::move(ranked);
}

void AuditNearCopies(const std::vector<Placed>& puzzles, ContentAudit& audit) {
    // Puzzles by word, so that only puzzles with a word in common are compared.
    std::map<std::string, std::vector<std::size_t>> byWord;
    for (std::size_t i = 0; i < puzzles.size(); ++i)
        for (const std::string& word : puzzles[i].targets) byWord[word].push_back(i);
    std::vector<bool> near(puzzles.size(), false), inside(puzzles.size(), false);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        // How many targets puzzle i has in common with each other puzzle. This relies on a puzzle
        // not listing a word twice, as a repeat would be counted again.
        std::map<std::size_t, int> shared;
        for (const std::string& word : puzzles[i].targets)
            for (const std::size_t j : byWord[word])
                if (j != i) ++shared[j];
        const int size = static_cast<int>(puzzles[i].targets.size());
        for (const auto& [j, count] : shared) {
            // Strictly more than half, measured against puzzle i's own size: 2 of 3 counts, 2 of 4
            // does not. The relation is therefore one-sided. A 3-word puzzle wholly inside a
            // 7-word one is near and inside, while the larger shares only 3 of 7 and is neither.
            if (2 * count > size) near[i] = true;
            if (count == size) inside[i] = true;
            // Each pair turns up from both sides; j > i counts it once.
            if (count >= 4 && j > i) ++audit.pairsSharingFour;
        }
    }
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        // Summing flags counts a puzzle once, however many others it resembles.
        audit.nearCopies += near[i];
        audit.insideAnother += inside[i];
    }
    if (audit.nearCopies > audit.nearCopyLimit)
        audit.problems.push_back(std::to_string(audit.nearCopies) +
                                 " puzzles share more than half their targets with another (at most " +
                                 std::to_string(audit.nearCopyLimit) + ")");
}

void AuditBoard(const Placed& puzzle, const AuditInputs& inputs, ContentAudit& audit) {
    const auto& targets = puzzle.targets;
    const std::set<std::string> required(targets.begin(), targets.end());
    int content = 0;
    bool twoForms = false, formWithoutBase = false;
    for (const std::string& word : targets) {
        // Forms need no separate test here, because LoadAuditSources has already added them to the
        // set.
        if (inputs.neverTargets.count(word)) {
            ++audit.neverTargetsRequired;
            audit.problems.push_back(puzzle.place + ": \"" + word + "\" is on a never-a-target list");
        }
        if (!inputs.mostFrequent.count(word) && inputs.wordNet.IsNounVerbOrAdjective(word)) ++content;
        // Only bases the player could really enter matter: those in the dictionary that the
        // wheel's letters can spell.
        const auto bases = inputs.forms.BasesOf(word, [&](const std::string& base) {
            return inputs.dictionary.count(base) > 0 && ContentValidator::IsFormable(base, puzzle.wheel);
        });
        for (const std::string& base : bases) {
            if (required.count(base)) {
                twoForms = true;
                audit.problems.push_back(puzzle.place + ": \"" + base + "\" and its form \"" + word + "\" are both targets");
            } else if (!inputs.neverTargets.count(base)) {
                formWithoutBase = true;
                audit.problems.push_back(puzzle.place + ": \"" + word + "\" is a target while \"" + base +
                                         "\" is only a bonus word");
            }
        }
    }
    // These two count boards, while the problem lines above name each pair, so one board can give
    // several lines but adds at most one to each figure.
    audit.boardsWithTwoForms += twoForms;
    audit.formsWithoutBase += formWithoutBase;
    // Integer division rounds the half down: 3 targets need 1 content word, 5 need 2 and 7 need 3.
    const int wanted = static_cast<int>(targets.size()) / 2;
    if (content < wanted) {
        ++audit.puzzlesShortOfContentWords;
        audit.problems.push_back(puzzle.place + ": " + std::to_string(content) + " of " +
                                 std::to_string(targets.size()) +
                                 " targets are nouns, verbs or adjectives beyond the commonest words (at least " +
                                 std::to_string(wanted) + ")");
    }
}

void AuditRamp(const std::vector<Placed>& puzzles, const AuditRules& rules, ContentAudit& audit) {
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const Placed& puzzle = puzzles[i];
        if (audit.firstFiveLetterWheel == 0 && puzzle.wheel.size() >= 5) audit.firstFiveLetterWheel = static_cast<int>(i) + 1;
        // A new row starts whenever the stage id differs from that of the last row.
        if (audit.ramp.empty() || audit.ramp.back().id != puzzle.stageId) {
            StageRamp stage;
            stage.id = puzzle.stageId;
            stage.mini = puzzle.mini;
            // A start above any real size, so that the first puzzle sets the minimum; the maximum
            // can start from 0.
            stage.minWheel = stage.minTargets = 1 << 20;
            audit.ramp.push_back(stage);
        }
        // Taken after the push_back, which may move the rows and would leave an earlier reference
        // dangling.
        StageRamp& stage = audit.ramp.back();
        const int wheel = static_cast<int>(puzzle.wheel.size()), targets = static_cast<int>(puzzle.targets.size());
        ++stage.puzzles;
        // The means hold plain sums until the loop below divides them. A row exists only once it
        // has a puzzle, so the divisor is at least 1.
        stage.meanWheel += wheel;
        stage.meanTargets += targets;
        stage.minWheel = std::min(stage.minWheel, wheel), stage.maxWheel = std::max(stage.maxWheel, wheel);
        stage.minTargets = std::min(stage.minTargets, targets), stage.maxTargets = std::max(stage.maxTargets, targets);
    }
    for (StageRamp& stage : audit.ramp) {
        stage.meanWheel /= stage.puzzles;
        stage.meanTargets /= stage.puzzles;
    }
    if (audit.firstFiveLetterWheel == 0 || audit.firstFiveLetterWheel > rules.longerWheelWithin)
        audit.problems.push_back("no five-letter wheel among the first " + std::to_string(rules.longerWheelWithin) +
                                 " puzzles");
    // The full stages rise one after another; a mini stage is a breather and may dip.
    const StageRamp* previous = nullptr;
    // With a tolerance of 0.05, a fall from 5.50 to 5.46 passes and one to 5.44 is reported. A
    // fall in either mean is enough.
    for (const StageRamp& stage : audit.ramp) {
        if (stage.mini) continue;
        if (previous && (stage.meanWheel + rules.rampTolerance < previous->meanWheel ||
                         stage.meanTargets + rules.rampTolerance < previous->meanTargets))
            audit.problems.push_back("the ramp falls from " + previous->id + " to " + stage.id + " (wheel " +
                                     Fixed(previous->meanWheel, 2) + " to " + Fixed(stage.meanWheel, 2) + ", targets " +
                                     Fixed(previous->meanTargets, 2) + " to " + Fixed(stage.meanTargets, 2) + ")");
        // Moves on even after a fall, so a stage is compared with the full stage just before it
        // and not with the highest so far. Pointing into the ramp is sound because this loop adds
        // only to the problems.
        previous = &stage;
    }
}

}  // namespace

AuditSources LoadAuditSources(const std::filesystem::path& listsDirectory, const std::filesystem::path& wordNetDirectory,
                              const std::unordered_set<std::string>& dictionary) {
    AuditSources sources{WordNet::Load(wordNetDirectory), ReadWordList(listsDirectory / "most_frequent.txt"), {}};
    std::unordered_set<std::string> never = ReadWordList(listsDirectory / "not_targets.txt");
    // Both lists are joined before the forms are added, so that each gets its forms.
    for (const std::string& word : ReadWordList(listsDirectory / "unsuitable.txt")) never.insert(word);
    sources.neverTargets = WordForms(sources.wordNet).WithForms(never, dictionary);
    return sources;
}

ContentAudit AuditContent(const StagesData& content, const AuditInputs& inputs, const AuditRules& rules) {
    const std::vector<Placed> puzzles = Flatten(content);
    ContentAudit audit;
    audit.puzzles = static_cast<int>(puzzles.size());
    // Rounded down: a share of 0.3 over 5 puzzles gives 1. At a share of 0.03, fewer than 34
    // puzzles give a limit of 0, and then every target is over it.
    audit.repeatLimit = static_cast<int>(std::floor(rules.maxShareOfPuzzles * audit.puzzles));
    audit.nearCopyLimit = static_cast<int>(std::floor(rules.maxNearCopyShare * audit.puzzles));
    AuditRepeats(puzzles, audit);
    AuditNearCopies(puzzles, audit);
    for (const Placed& puzzle : puzzles) AuditBoard(puzzle, inputs, audit);
    AuditRamp(puzzles, rules, audit);
    return audit;
}

ContentAudit AuditDailyPool(const Kestrum::Word::Assembling::DailyPoolData& pool, const AuditInputs& inputs,
                            const AuditRules& rules) {
    using namespace Kestrum::Word::Assembling;
    // Stage and level share this identity, so a place reads "daily/daily/7". As there is just one
    // stage, AuditRamp can report no fall between stages.
    const IdentityData daily("daily", "Daily");
    StagesData content({StageData(StaticStageData(daily, false), {LevelData(daily, pool.Puzzles)})});
    return AuditContent(content, inputs, rules);
}

std::string FormatAudit(const ContentAudit& audit) {
    std::string text;
    const auto line = [&](const std::string& s) { text += s + "\n"; };
    std::string repeated;
    for (const auto& [word, count] : audit.mostRepeated)
        repeated += (repeated.empty() ? "" : ", ") + word + " " + std::to_string(count);
    line("most repeated targets: " + repeated + " (limit " + std::to_string(audit.repeatLimit) + " puzzles; " +
         std::to_string(audit.wordsOverRepeatLimit) + " words over it)");
    line("puzzles with fewer than half their targets content words: " + std::to_string(audit.puzzlesShortOfContentWords));
    line("puzzles sharing more than half their targets with another: " + std::to_string(audit.nearCopies) + " (limit " +
         std::to_string(audit.nearCopyLimit) + "); all inside another: " + std::to_string(audit.insideAnother) +
         "; pairs sharing 4 or more: " + std::to_string(audit.pairsSharingFour));
    line("boards with two forms of a word: " + std::to_string(audit.boardsWithTwoForms) +
         "; a form required while its simpler word is a bonus word: " + std::to_string(audit.formsWithoutBase));
    line("never-a-target words required: " + std::to_string(audit.neverTargetsRequired));
    line("first five-letter wheel: puzzle " + std::to_string(audit.firstFiveLetterWheel));
    line("ramp (stage, puzzles, wheel letters mean [min-max], targets mean [min-max]):");
    for (const StageRamp& stage : audit.ramp) {
        char row[160];
        // snprintf cuts a row that is too long for the buffer, so a very long stage id shortens
        // the row instead of overrunning it.
        std::snprintf(row, sizeof row, "  %-18s %3d  wheel %.2f [%d-%d]  targets %.2f [%d-%d]%s", stage.id.c_str(),
                      stage.puzzles, stage.meanWheel, stage.minWheel, stage.maxWheel, stage.meanTargets,
                      stage.minTargets, stage.maxTargets, stage.mini ? "  (mini)" : "");
        line(row);
    }
    return text;
}

}  // namespace Glimora::Content
