// The meanings' rules on a small WordNet: which sense is picked, how a gloss is cut to one line,
// and which words point to the word they are a form of.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Meanings.h"

namespace Glimora::Content {
namespace {

namespace fs = std::filesystem;

TEST(ShortDefinition, KeepsTheDefinitionAndCutsItAtAClauseOrAWord) {
    const std::string noBoundary =
        "an optical instrument consisting of a frame that holds a pair of lenses for correcting defective vision";
    struct Case {
        const char* gloss;
        const char* expected;
    } cases[] = {
        {"be seated", "Be seated"},
        // The quoted examples go, and the separators before them.
        {"move fast by using one's feet; \"Don't run--you'll slip\"; \"run for the bus\"", "Move fast by using one's feet"},
        // Too long by a little: what follows the colon only spells it out.
        {"feline mammal usually having thick soft fur and no ability to roar: domestic cats; wildcats",
         "Feline mammal usually having thick soft fur and no ability to roar"},
        // A cut inside brackets ends before them.
        {"the latter part of the day (the period of decreasing daylight from late afternoon until nightfall)",
         "The latter part of the day"},
        {"(comparative of `good') superior to another", "(comparative of 'good') superior to another"},
        {"\"only an example\"", ""},
        {"   ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ShortDefinition(c.gloss), c.expected) << c.gloss;

    // No boundary to cut at: the last whole word that fits, then "…", never part of a word.
    const std::string cut = ShortDefinition(noBoundary, 60);
    EXPECT_LE(cut.size(), 60u);
    ASSERT_GE(cut.size(), 4u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "…");
    const std::string kept = cut.substr(0, cut.size() - 3);
    EXPECT_EQ("A" + noBoundary.substr(1, kept.size() - 1), kept);
    EXPECT_EQ(noBoundary[kept.size()], ' ');
}

// A WordNet directory written out in WordNet's own layout: data files whose synsets sit at the byte
// offsets their index lines name, exception lists and the tag counts.
class MeaningRules : public ::testing::Test {
protected:
    struct Synset {
        std::vector<std::string> lemmas;  // each lists this synset, in this order of its senses
        std::string gloss;
    };

    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("glimora-meaning-tests-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        WritePart("noun", 'n', {{{"cat"}, "feline mammal usually having thick soft fur"},
                                {{"walk"}, "the act of traveling by foot; \"it's a short walk\""},
                                {{"run"}, "a score in baseball"},
                                {{"running"}, "the act of running"},
                                {{"seed"}, "a small hard fruit"},
                                {{"saw"}, "hand tool having a toothed blade"},
                                {{"glass"}, "a brittle transparent solid"},
                                {{"glasses"}, "spectacles"},
                                {{"woman"}, "an adult female person"},
                                {{"mouse"}, "a small rodent"},
                                {{"hi"}, "a state in the Pacific"},
                                {{"go"}, "a board game for two players"},
                                {{"option"}, "the act of choosing"},
                                {{"cat"}, "a whip with nine knotted cords"}});
        WritePart("verb", 'v', {{{"walk"}, "use one's feet to advance"},
                                {{"run"}, "move fast by using one's feet"},
                                {{"see"}, "perceive by sight"},
                                {{"seed"}, "go to seed"},
                                {{"saw"}, "cut with a saw"},
                                {{"go"}, "change location; move"},
                                {{"cat"}, "beat with a cat-o'-nine-tails"}});
        WritePart("adj", 'a', {{{"big"}, "above average in size"}, {{"running"}, "moving or issuing in a stream"}});
        WritePart("adv", 'r', {});
        std::ofstream(m_dir / "noun.exc") << "mice mouse\ngoes go\n";
        std::ofstream(m_dir / "verb.exc") << "running run\nsaw see\nwent go\n";
        std::ofstream(m_dir / "adj.exc") << "bigger big\n";
        std::ofstream(m_dir / "adv.exc") << "";
        // Sense 1 of each lemma and part; "walk" is a verb first, "cat" a noun.
        std::ofstream(m_dir / "cntlist.rev") << "walk%1:04:00:: 1 3\nwalk%2:38:00:: 1 20\ncat%1:05:00:: 1 18\n"
                                                "run%2:38:00:: 1 40\nrunning%1:04:00:: 1 2\nsee%2:39:00:: 1 90\n"
                                                "glasses%1:06:00:: 1 4\ngo%2:38:00:: 1 60\n";
        m_wordNet = std::make_unique<WordNet>(WordNet::Load(m_dir));
        m_glosses = std::make_unique<WordNetGlosses>(WordNetGlosses::Load(m_dir));
        m_picker = std::make_unique<MeaningPicker>(*m_wordNet, *m_glosses);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void WritePart(const std::string& name, char pos, const std::vector<Synset>& synsets) {
        std::string data = "  1 licence text, indented as in the real files\n";
        std::map<std::string, std::vector<std::size_t>> offsets;
        for (const Synset& synset : synsets) {
            for (const std::string& lemma : synset.lemmas) offsets[lemma].push_back(data.size());
            char offset[16];
            std::snprintf(offset, sizeof offset, "%08zu", data.size());
            data += std::string(offset) + " 00 " + pos + " 01 " + synset.lemmas.front() + " 0 000 | " + synset.gloss + "  \n";
        }
        std::ofstream(m_dir / ("data." + name)) << data;
        std::ofstream index(m_dir / ("index." + name));
        index << "  1 licence text, indented as in the real files\n";
        for (const auto& [lemma, at] : offsets) {
            index << lemma << ' ' << pos << ' ' << at.size() << " 1 @ " << at.size() << " 0";
            for (const std::size_t offset : at) {
                char text[16];
                std::snprintf(text, sizeof text, "%08zu", offset);
                index << ' ' << text;
            }
            index << "  \n";
        }
    }

    std::string Says(const std::string& word) const {
        const std::optional<Meaning> meaning = m_picker->For(word);
        if (!meaning) return "(none)";
        return meaning->text + (meaning->base.empty() ? "" : " -> " + meaning->base);
    }

    fs::path m_dir;
    std::unique_ptr<WordNet> m_wordNet;
    std::unique_ptr<WordNetGlosses> m_glosses;
    std::unique_ptr<MeaningPicker> m_picker;
};

TEST_F(MeaningRules, TheCommonestSenseOfTheCommonestPartOfSpeechComesFirst) {
    EXPECT_EQ(Says("cat"), "Feline mammal usually having thick soft fur");  // the noun's first sense, not the whip
    EXPECT_EQ(Says("walk"), "Use one's feet to advance");  // the verb's first sense is the more tagged
    EXPECT_EQ(Says("big"), "Above average in size");
    // Untagged everywhere, with as many senses: the noun.
    EXPECT_EQ(Says("seed"), "A small hard fruit");
    EXPECT_EQ(Says("zebra"), "(none)");
}

TEST_F(MeaningRules, InflectedFormsPointToTheirBase) {
    struct Case {
        const char* word;
        const char* says;
    } cases[] = {
        {"cats", "Plural of cat -> cat"},        {"walks", "-s form of walk -> walk"},  // walk is a verb first
        {"walked", "Past form of walk -> walk"}, {"walking", "-ing form of walk -> walk"},
        {"bigger", "Comparative of big -> big"}, {"biggest", "Superlative of big -> big"},
        {"mice", "Plural of mouse -> mouse"},    {"women", "Plural of woman -> woman"},
        {"went", "Past form of go -> go"},       {"goes", "-s form of go -> go"},  // the verb, not the game's plural
        // A word of its own that WordNet lists as a form points to the commoner base.
        {"running", "-ing form of run -> run"},  {"saw", "Past form of see -> see"},
        // A word of its own that a regular ending only seems to make stays itself.
        {"seed", "A small hard fruit"},
        // A plural that is a noun of its own, seen so in the tagged texts.
        {"glasses", "Spectacles"},
        // A two-letter stem only as a verb: "his" is no plural of "hi".
        {"his", "(none)"},
        // A word WordNet does not know, made by its ending from a word of another part of speech.
        {"optioned", "Past form of option -> option"},
    };
    for (const Case& c : cases) EXPECT_EQ(Says(c.word), c.says) << c.word;
}

TEST_F(MeaningRules, TheResourceHasOneSortedLinePerWordWithItsBase) {
    const std::map<std::string, Meaning> meanings = {{"cats", {"Plural of cat", "cat"}}, {"cat", {"Feline mammal", ""}}};
    EXPECT_EQ(FormatMeanings(meanings), "cat\tFeline mammal\ncats\tPlural of cat\tcat\n");
}

}  // namespace
}  // namespace Glimora::Content
