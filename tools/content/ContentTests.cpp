// The content tools' rules on small fixtures: which words are forms of one another, which words
// the dictionary accepts, and what the audit counts against the limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "ContentAudit.h"
#include "Vocabulary.h"
#include "WordForms.h"

namespace Glimora::Content {
namespace {

namespace fs = std::filesystem;
using Kestrum::Word::Assembling::IdentityData;
using Kestrum::Word::Assembling::LevelData;
using Kestrum::Word::Assembling::StageData;
using Kestrum::Word::Assembling::StagesData;
using Kestrum::Word::Assembling::StaticStageData;
using Kestrum::Word::Assembling::SubLevelData;

// A WordNet directory with just the lemmas the cases need.
class ContentRules : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("glimora-content-tests-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        Write("index.noun", {"seed", "evening", "tear", "scar", "cat", "hoe", "idiot", "knocker", "dog", "sun", "star",
                             "rat", "art", "tar", "rap", "rape", "ear"});
        Write("index.verb", {"seed", "see", "saw", "use", "tear", "scar", "rap", "rape", "run", "die", "hoe", "throw"});
        Write("index.adj", {"used", "even", "old", "big"});
        Write("index.adv", {});
        for (const char* part : {"noun", "adj", "adv"}) Write(std::string(part) + ".exc", {});
        std::ofstream(m_dir / "verb.exc") << "thrown throw\nsaw see\n";
        m_wordNet = std::make_unique<WordNet>(WordNet::Load(m_dir));
        m_forms = std::make_unique<WordForms>(*m_wordNet);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void Write(const std::string& name, const std::vector<std::string>& lemmas) {
        std::ofstream out(m_dir / name);
        out << "  1 licence text, indented as in the real files\n";
        for (const std::string& lemma : lemmas) out << lemma << " n 1 0 1 0 00000000\n";
    }

    fs::path m_dir;
    std::unique_ptr<WordNet> m_wordNet;
    std::unique_ptr<WordForms> m_forms;
};

TEST_F(ContentRules, FormsAreRegularEndingsExceptWordsOfTheirOwn) {
    struct Case {
        const char* word;
        const char* base;
        bool form;
    };
    const Case cases[] = {
        {"tears", "tear", true},      // a plural the dictionary also lists is still a form
        {"used", "use", true},        // an adjective as well, but not a noun or a verb
        {"died", "die", true},        {"running", "run", true},  {"hoes", "hoe", true},
        {"seed", "see", false},       // a noun and a verb of its own
        {"evening", "even", false},   {"glass", "glas", false},  // -ss is no plural
        {"tear", "tears", false},     // the relation has a direction
        {"thrown", "throw", true},    // irregular, as WordNet lists it
        {"older", "old", true},       {"biggest", "big", true},
        {"forest", "for", false},     // -est only of an adjective
        {"saw", "see", false},        // listed too, but a verb of its own
    };
    for (const Case& c : cases) EXPECT_EQ(m_forms->IsFormOf(c.word, c.base), c.form) << c.word << " / " << c.base;
    EXPECT_TRUE(m_forms->AreForms("scar", "scars"));
    // The likelier base first: a dropped e before a bare cut.
    const auto isWord = [](const std::string& w) { return w == "rap" || w == "rape"; };
    EXPECT_EQ(m_forms->BasesOf("raping", isWord), (std::vector<std::string>{"rape", "rap"}));
}

TEST_F(ContentRules, PartsOfSpeechComeFromLemmasAndTheirRegularForms) {
    EXPECT_TRUE(m_wordNet->IsNounVerbOrAdjective("cats"));
    EXPECT_TRUE(m_wordNet->IsNounVerbOrAdjective("used"));
    EXPECT_FALSE(m_wordNet->IsNounVerbOrAdjective("the"));
    EXPECT_FALSE(m_wordNet->IsLemma("cats", PartOfSpeech::Noun));
}

TEST_F(ContentRules, EveryFormSharesItsWordsVerdict) {
    WordSources sources;
    for (const char* word : {"idiot", "idiots", "hoe", "hoes", "hos", "rap", "rape", "raping", "knocker", "knockers",
                             "seed", "see", "cat", "cats", "dog", "dont", "don", "can"})
        sources.scowlAnySpelling[10].insert(word);
    sources.scowlNeutral = sources.scowlAnySpelling;
    sources.profanityRatings = {{"idiot", 2}, {"idiots", 2}, {"hoes", 2}, {"rape", 2}, {"raping", 2}, {"seed", 0}};
    sources.allowList = {"idiot"};
    sources.blockList = {"hos", "knockers"};
    sources.contractionPieces = {"don", "can"};
    sources.contractionTails = {"t"};
    for (const char* word : {"cat", "cats", "dog", "don", "can", "do", "see", "seed", "t", "hoe", "rap"})
        sources.subtitleCounts[word] = 5000;
    sources.subtitleCounts["ca"] = 100;  // "can" of "can't" is the word can; "don" is "do" + n't

    const Vocabulary vocabulary = BuildVocabulary(sources, VocabularyRules{}, *m_forms);
    const auto accepted = [&](const std::string& w) {
        return std::binary_search(vocabulary.dictionary.begin(), vocabulary.dictionary.end(), w);
    };
    for (const char* word : {"idiot", "idiots", "hoe", "hoes", "rap", "knocker", "seed"}) EXPECT_TRUE(accepted(word)) << word;
    for (const char* word : {"hos", "rape", "raping", "knockers"}) EXPECT_FALSE(accepted(word)) << word;

    const auto common = [&](const std::string& w) {
        return std::any_of(vocabulary.common.begin(), vocabulary.common.end(), [&](const Word& c) { return c.text == w; });
    };
    EXPECT_TRUE(common("can"));
    EXPECT_FALSE(common("don"));
    EXPECT_TRUE(vocabulary.neverTargets.count("don"));
    // Contraction pieces are not counted among the commonest words.
    EXPECT_EQ(std::count(vocabulary.mostFrequent.begin(), vocabulary.mostFrequent.end(), "t"), 0);
    EXPECT_EQ(std::count(vocabulary.mostFrequent.begin(), vocabulary.mostFrequent.end(), "don"), 0);
}

StagesData Stages(const std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>>& stages) {
    StagesData content;
    for (const auto& [id, puzzles] : stages) {
        LevelData level(IdentityData(id + "_level", "Level"), {});
        for (const auto& words : puzzles) level.SubLevels.emplace_back(words);
        content.Stages.emplace_back(StaticStageData(IdentityData(id, id), false), std::vector<LevelData>{level});
    }
    return content;
}

TEST_F(ContentRules, TheAuditCountsEachLimitWithItsPlace) {
    const StagesData content = Stages({
        {"first", {{"art", "rat", "star"}, {"art", "rat", "tars"}, {"ear", "scar", "scars"}, {"dog", "die", "died"}}},
        {"second", {{"cat", "act", "tact"}}},
    });
    const std::unordered_set<std::string> dictionary = {"art", "rat", "star", "tar", "tars", "ear", "scar", "scars",
                                                        "dog", "die", "died", "cat", "act", "tact"};
    const std::unordered_set<std::string> frequent = {"act"};
    const std::unordered_set<std::string> never = m_forms->WithForms({"die"}, dictionary);
    AuditRules rules;
    rules.maxShareOfPuzzles = 0.3;   // one puzzle in five
    rules.maxNearCopyShare = 0.2;
    rules.longerWheelWithin = 2;
    const ContentAudit audit = AuditContent(content, {dictionary, *m_forms, *m_wordNet, frequent, never}, rules);

    EXPECT_EQ(audit.repeatLimit, 1);
    EXPECT_EQ(audit.wordsOverRepeatLimit, 2);  // art, rat
    EXPECT_EQ(audit.nearCopies, 2);            // star's and tars' boards share two of three words
    EXPECT_EQ(audit.boardsWithTwoForms, 2);    // scar and scars, die and died
    EXPECT_EQ(audit.formsWithoutBase, 1);      // tars while tar is a bonus word
    EXPECT_EQ(audit.neverTargetsRequired, 2);  // die and its form died
    EXPECT_EQ(audit.puzzlesShortOfContentWords, 0);
    EXPECT_EQ(audit.firstFiveLetterWheel, 3);  // scars
    ASSERT_EQ(audit.ramp.size(), 2u);
    EXPECT_DOUBLE_EQ(audit.ramp[0].meanWheel, 4.25);
    const auto says = [&](const std::string& text) {
        return std::any_of(audit.problems.begin(), audit.problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(says("first/first_level/3: \"scar\" and its form \"scars\" are both targets"));
    EXPECT_TRUE(says("first/first_level/2: \"tars\" is a target while \"tar\" is only a bonus word"));
    EXPECT_TRUE(says("first/first_level/4: \"die\" is on a never-a-target list"));
    EXPECT_TRUE(says("no five-letter wheel among the first 2 puzzles"));
    EXPECT_TRUE(says("the ramp falls from first to second"));
    EXPECT_FALSE(FormatAudit(audit).empty());
}

}  // namespace
}  // namespace Glimora::Content
