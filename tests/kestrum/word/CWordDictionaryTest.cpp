// The word dictionary: reading lines of the dictionary text, and membership.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kestrum/word/core/CWordDictionary.h"

namespace {

using Kestrum::Word::CWordDictionary;

// Builds dictionaries from small texts and asks them for membership and word count. LF, CR and
// CRLF each end a line, the first empty line ends the reading, and words are kept exactly as
// written, spaces included. The later tests check letter case, a large generated text, and that
// moving or copying leaves the words usable.
TEST(CWordDictionaryTest, ReadsLinesUpToTheFirstEmptyOne) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> members;
        std::vector<std::string> nonMembers;
        // The number of different words. It catches an extra entry that the list of non-members
        // does not name.
        std::size_t count;
    } cases[] = {
        {"empty text", "", {}, {"", "a"}, 0},
        {"empty first line", "\ncat\ndog", {}, {"cat", "dog", ""}, 0},
        {"LF", "cat\ndog\n", {"cat", "dog"}, {"cat\n", "", "catdog"}, 2},
        {"CR", "cat\rdog\r", {"cat", "dog"}, {"cat\r", "dog\r"}, 2},
        {"CRLF", "cat\r\ndog\r\n", {"cat", "dog"}, {"cat\r", "\ndog"}, 2},
        {"mixed, last line unended", "ant\r\nbee\rcow\ndog", {"ant", "bee", "cow", "dog"}, {"do"}, 4},
        {"LFCR is two line ends", "cat\n\rdog", {"cat"}, {"dog", "\rdog"}, 1},
        {"CR CRLF is an empty line", "cat\r\r\ndog", {"cat"}, {"dog", "\ndog"}, 1},
        {"empty line in the middle", "cat\ndog\n\nemu\nfox", {"cat", "dog"}, {"emu", "fox"}, 2},
        {"empty CRLF line in the middle", "cat\r\n\r\nemu", {"cat"}, {"emu"}, 1},
        {"spaces as they stand", "cat \n ox\nice cream", {"cat ", " ox", "ice cream"}, {"cat", "ox", "ice", " "}, 3},
        {"a line of one space is not empty", "cat\n \ndog", {"cat", " ", "dog"}, {""}, 3},
        {"duplicates count once", "cat\ncat\ndog\ncat", {"cat", "dog"}, {}, 2},
        {"one letter, no line end", "a", {"a"}, {"", "A", "aa"}, 1},
    };
    for (const auto& c : cases) {
        const CWordDictionary dictionary(c.text);
        for (const auto& word : c.members) EXPECT_TRUE(dictionary.Has(word)) << c.name << ": '" << word << "'";
        // The quotes in the message make an empty word or a trailing space visible.
        for (const auto& word : c.nonMembers) EXPECT_FALSE(dictionary.Has(word)) << c.name << ": '" << word << "'";
        EXPECT_EQ(dictionary.Count(), c.count) << c.name;
    }
}

TEST(CWordDictionaryTest, MembershipIsCaseSensitive) {
    const CWordDictionary dictionary("Paris\ncat\nDOG");
    EXPECT_TRUE(dictionary.Has("Paris"));
    EXPECT_TRUE(dictionary.Has("cat"));
    EXPECT_TRUE(dictionary.Has("DOG"));
    for (const char* word : {"paris", "PARIS", "Cat", "dog", "Dog"}) EXPECT_FALSE(dictionary.Has(word)) << word;
}

TEST(CWordDictionaryTest, DefaultIsEmpty) {
    const CWordDictionary dictionary;
    EXPECT_EQ(dictionary.Count(), 0u);
    // The empty word is no member here either, and no text can make it one, since an empty line
    // stops the reading.
    EXPECT_FALSE(dictionary.Has(""));
    EXPECT_FALSE(dictionary.Has("cat"));
}

// Enough words that the table is probed past its first slots, of lengths around the 4- and
// 8-byte steps of the hash and of the line scan, with the three line ends in turn so that some
// CRLF pairs straddle an 8-byte step.
TEST(CWordDictionaryTest, KnowsEveryWordOfALargeText) {
    const char* lineEnds[] = {"\n", "\r", "\r\n"};
    std::vector<std::string> words;
    std::string text;
    for (int i = 0; i < 5000; ++i) {
        // Lengths run from 1 to 19. As 19 and 3 share no factor, every length meets every line
        // end.
        std::string word(1 + i % 19, 'a');
        // Writes i in base 26, lowest digit first, and pads with 'a': 27 gives "bbaaaaaaa". Short
        // words cut digits off, so some repeat and the number of different words is below 5000.
        for (std::size_t k = 0, n = i; k < word.size() && n > 0; ++k, n /= 26) word[k] = static_cast<char>('a' + n % 26);
        words.push_back(word);
        text += word + lineEnds[i % 3];
    }
    const CWordDictionary dictionary(text);
    for (const auto& word : words) {
        ASSERT_TRUE(dictionary.Has(word)) << word;
        ASSERT_FALSE(dictionary.Has(word + "!")) << word;
        // This word would be found if the CR of a line end had been kept as part of the line.
        ASSERT_FALSE(dictionary.Has(word + "\r")) << word;
        ASSERT_FALSE(dictionary.Has("\n" + word)) << word;
    }
    EXPECT_FALSE(dictionary.Has(std::string(20, 'a')));
}

// A short text lives inside the string object: the words must not point into the old one.
TEST(CWordDictionaryTest, AMovedOrCopiedDictionaryStillAnswers) {
    // The first text is short enough for the string's own buffer, and the second has to live on
    // the heap. Moving treats the two differently, so both are tried.
    for (const std::string& text : {std::string("ox\nemu"), std::string(2000, 'x') + "\nemu"}) {
        CWordDictionary original(text);
        CWordDictionary moved(std::move(original));
        EXPECT_TRUE(moved.Has("emu"));
        EXPECT_EQ(moved.Count(), 2u);
        // A dictionary that was moved from is empty and can still be asked.
        EXPECT_EQ(original.Count(), 0u);
        EXPECT_FALSE(original.Has("emu"));

        CWordDictionary assigned;
        assigned = std::move(moved);
        EXPECT_TRUE(assigned.Has("emu"));
        EXPECT_FALSE(assigned.Has("ox\nemu"));

        const CWordDictionary copy = assigned;
        // Replaces the source after the copy was made. The copy must hold its own text, or its
        // words would point into storage that is gone.
        assigned = CWordDictionary("cat");
        EXPECT_TRUE(copy.Has("emu"));
        EXPECT_TRUE(assigned.Has("cat"));
        EXPECT_FALSE(assigned.Has("emu"));
    }
}

}  // namespace
