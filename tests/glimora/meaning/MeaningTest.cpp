// The meanings at run time: the table the build writes, looked up the way the card asks; the
// card's lines; the ending's chips laid out for a puzzle's words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fstream>

#include "glimora/word/core/meaning/GWEndingWords.h"
#include "glimora/word/core/meaning/GWMeaningBook.h"
#include "glimora/word/core/meaning/GWMeaningCard.h"
#include "glimora/word/core/meaning/GWMeaningTable.h"
#include "kestrum/core/KesEngine.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

namespace {

using namespace Glimora::Word;

TEST(MeaningTableTest, FindsAWordInAnyCaseAndShowsAFormWithItsBasesMeaning) {
    // Out of order, with a comment, a line without a text, a broken line and a second line for a word.
    const GWMeaningTable table(
        "dogs\tPlural of dog\tdog\n# a comment\ncat\tFeline mammal\r\nbare\n\tno word\ndog\tA domestic canine\n"
        "cats\tPlural of cat\tcat\ncat\tA second line for cat\nhits\t-s form of hit\thit\n");
    EXPECT_EQ(table.Size(), 5u);
    ASSERT_TRUE(table.Find("CAT").has_value());
    EXPECT_EQ(table.Find("cat")->text, "Feline mammal");  // the first line of a word holds
    EXPECT_EQ(table.Find("cats")->base, "cat");
    EXPECT_FALSE(table.Find("bare").has_value());
    EXPECT_FALSE(table.Find("ca").has_value());
    EXPECT_FALSE(table.Find("").has_value());

    EXPECT_EQ(table.CardText("Cats"), "Plural of cat\nFeline mammal");
    EXPECT_EQ(table.CardText("dog"), "A domestic canine");
    // A pointer to a base the table lacks still says what the word is.
    EXPECT_EQ(table.CardText("hits"), "-s form of hit");
    EXPECT_EQ(table.CardText("zebra"), GWMeaningTable::kNoMeaning);
    EXPECT_EQ(GWMeaningTable().CardText("cat"), GWMeaningTable::kNoMeaning);
}

TEST(MeaningTableTest, AMovedTableKeepsItsEntries) {
    GWMeaningTable table("ox\tA bovine\n");  // a text short enough to live inside the string itself
    const GWMeaningTable moved = std::move(table);
    ASSERT_TRUE(moved.Find("ox").has_value());
    EXPECT_EQ(moved.Find("ox")->text, "A bovine");
}

TEST(MeaningCardTest, TextWrapsAtSpacesWithEachParagraphOnItsOwnLines) {
    struct Case {
        const char* text;
        std::size_t width, maxLines;
        std::vector<std::string> lines;
    } cases[] = {
        {"Be seated", 20, 3, {"Be seated"}},
        {"Move fast by using one's feet", 12, 5, {"Move fast by", "using one's", "feet"}},
        {"Plural of cat\nFeline mammal", 30, 5, {"Plural of cat", "Feline mammal"}},
        // A word longer than a line stands alone; spaces in a row are one.
        {"a  supercalifragilistic word", 10, 5, {"a", "supercalifragilistic", "word"}},
        // Cut to the lines there are, the last saying that more followed.
        {"one two three four five six", 8, 2, {"one two", "three…"}},
        {"", 10, 3, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, c.width, c.maxLines), c.lines) << c.text;
}

class EndingWordsTest : public TestSupport::WorldFixture {
protected:
    GWEndingWords& Build(int chips) {
        Platform::SceneObject& list = world->CreateObject("PuzzleWords");
        auto& words = list.AddComponent<GWEndingWords>();
        for (int i = 0; i < chips; ++i) {
            Platform::SceneObject& chip = list.CreateChild("Chip" + std::to_string(i));
            words.m_chips.push_back({&chip, &chip.AddComponent<Platform::Text>()});
        }
        return words;
    }
};

TEST_F(EndingWordsTest, ChipsFollowTheWordsInRowsCentredAndTheRestHide) {
    GWEndingWords& words = Build(8);
    words.m_layout = GWEndingWords::Layout{10.0f, 20.0f, 10.0f, 200.0f, 50.0f, 40.0f};
    // Widths 50, 80 and 70: the first two make a row of 140, the third would take it past 200.
    words.Fill({"cat", "walked", "ulcer"});
    const auto& chips = words.m_chips;
    EXPECT_EQ(chips[0].label->text, "CAT");
    EXPECT_EQ(chips[1].label->text, "WALKED");
    EXPECT_EQ(chips[0].object->Rect().anchoredPosition, Platform::Vector2(-45.0f, 0.0f));
    EXPECT_EQ(chips[1].object->Rect().anchoredPosition, Platform::Vector2(30.0f, 0.0f));
    EXPECT_EQ(chips[2].object->Rect().anchoredPosition, Platform::Vector2(0.0f, -50.0f));
    EXPECT_EQ(chips[1].object->Rect().sizeDelta, Platform::Vector2(80.0f, 40.0f));
    EXPECT_TRUE(chips[2].object->ActiveSelf());
    EXPECT_FALSE(chips[3].object->ActiveSelf());
    EXPECT_EQ(words.WordOn(2), "ulcer");
    EXPECT_EQ(words.WordOn(3), "");

    // More words than chips: the chips there are.
    words.Fill({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    EXPECT_TRUE(chips[7].object->ActiveSelf());
    EXPECT_EQ(words.WordOn(8), "");
}

class MeaningBookTest : public TestSupport::WorldFixture {
protected:
    GWMeaningBook& Started() {
        auto& book = world->CreateObject("MeaningBook").AddComponent<GWMeaningBook>();
        book.InitSystem();
        book.StartSystem(engine);
        return book;
    }
    Kestrum::Core::KesEngine engine;
};

TEST_F(MeaningBookTest, ReadsTheMeaningsOnceAndALookUpWaitsForTheReading) {
    std::ofstream(dataDir.path / "meanings_en.txt") << "cat\tFeline mammal\n";
    resources.AddRoot(dataDir.path);
    GWMeaningBook& book = Started();
    // Asked at once, before any frame has picked the reading up.
    EXPECT_EQ(book.CardText("cat"), "Feline mammal");
    book.UpdateSystem(0.0f);
    EXPECT_EQ(book.Table().Size(), 1u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MeaningBookTest, WithoutTheResourceEveryCardSaysSoAndOneErrorTellsWhy) {
    GWMeaningBook& book = Started();
    for (int i = 0; i < 3; ++i) book.UpdateSystem(0.0f);
    EXPECT_EQ(book.CardText("cat"), GWMeaningTable::kNoMeaning);
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "the word meanings meanings_en are missing; every meaning card says that none is known"}));
}

}  // namespace
