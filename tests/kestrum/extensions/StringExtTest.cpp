#include "kestrum/extensions/StringExt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace Str = Kestrum::StringExt;
using Kestrum::ComparisonType;

namespace {

std::string Sorted(std::string text) {
    std::sort(text.begin(), text.end());
    return text;
}

}  // namespace

TEST(StringExtTest, IsEqualIgnoresCaseButNotLength) {
    struct Case {
        const char* lhs;
        const char* rhs;
        bool equal;
    };
    for (const Case& c : {Case{"Apple", "aPPLE", true}, Case{"Apple", "Apples", false}, Case{"", "", true},
                          Case{"new_york", "NEW_YORK", true}, Case{"a1-b", "A1-B", true}, Case{"ab", "ac", false},
                          Case{"@", "`", false}}) {
        EXPECT_EQ(Str::IsEqual(c.lhs, c.rhs), c.equal) << c.lhs << " / " << c.rhs;
    }
}

TEST(StringExtTest, MatchesByComparisonType) {
    struct Case {
        const char* lhs;
        const char* rhs;
        ComparisonType type;
        bool expected;
    };
    for (const Case& c : {Case{"Hello", "hELLO", ComparisonType::Match, true},
                          Case{"Hello", "He", ComparisonType::StartsWith, true},
                          Case{"Hello", "he", ComparisonType::StartsWith, false},
                          Case{"Hello", "llo", ComparisonType::EndsWith, true},
                          Case{"Hello", "LLO", ComparisonType::EndsWith, false},
                          Case{"Hello", "ell", ComparisonType::Contain, true},
                          Case{"Hello", "ELL", ComparisonType::Contain, false},
                          Case{"Hello", "hello", ComparisonType::NotEqual, false},
                          Case{"Hello", "World", ComparisonType::NotEqual, true},
                          Case{"Hello", "Hello", static_cast<ComparisonType>(9), false}}) {
        EXPECT_EQ(Str::Matches(c.lhs, c.rhs, c.type), c.expected)
            << c.lhs << " / " << c.rhs << " type " << static_cast<int>(c.type);
    }
}

TEST(StringExtTest, Rewrites) {
    EXPECT_EQ(Str::ToUnderscore("New York City"), "New_York_City");
    EXPECT_EQ(Str::ToUnderscoreLower("New York"), "new_york");
    EXPECT_EQ(Str::Capitalize("new_york", "_", " "), "New York");
    EXPECT_EQ(Str::Capitalize("a,,b", ",", "-"), "A--B");
    EXPECT_EQ(Str::Capitalize("over-the-top", "-", ""), "OverTheTop");
    EXPECT_EQ(Str::Concat({"ab", "", "cd"}), "abcd");
}

TEST(StringExtTest, ShufflesKeepEveryCharacter) {
    Kestrum::Random random(3);
    std::string utf8 = "héllo wörld";
    Str::Shuffle(utf8, random);
    // Multi-byte characters move whole: both still appear intact.
    EXPECT_NE(utf8.find("é"), std::string::npos);
    EXPECT_NE(utf8.find("ö"), std::string::npos);
    EXPECT_EQ(Sorted(utf8), Sorted("héllo wörld"));

    const std::string parts = Str::SplitAndShuffle("abc,de,,f", ",");
    ASSERT_EQ(parts.size(), 9u);
    EXPECT_EQ(Sorted(parts.substr(0, 3)), "abc");
    EXPECT_EQ(parts[3], ',');
    EXPECT_EQ(Sorted(parts.substr(4, 2)), "de");
    EXPECT_EQ(parts.substr(6), ",,f");
}

TEST(StringExtTest, ReplaceRandomPicksDistinctPositions) {
    const std::string replaced = Str::ReplaceRandom("abcdef", 3, U'*');
    EXPECT_EQ(replaced.size(), 6u);
    EXPECT_EQ(Str::CountChar(replaced, U'*'), 3);
    EXPECT_EQ(Str::ReplaceRandom("abc", 10, U'*'), "***");
    EXPECT_EQ(Str::ReplaceRandom("äb", 2, U'ß'), "ßß");
}

TEST(StringExtTest, CharacterQueries) {
    EXPECT_EQ(Str::CountChar("banana", U'a'), 3);
    EXPECT_EQ(Str::CountChar("naïve ïï", U'ï'), 3);
    EXPECT_EQ(Str::CountChar("", U'a'), 0);
    EXPECT_EQ(Str::CharacterCount("naïve"), 5u);
    EXPECT_EQ(Str::CharacterCount(""), 0u);
    EXPECT_EQ(Str::ToUpper("café tea"), "CAFé TEA") << "only ASCII letters change";

    EXPECT_TRUE(Str::IsEmpty(std::nullopt));
    EXPECT_TRUE(Str::IsEmpty(""));
    EXPECT_FALSE(Str::IsEmpty(" "));

    EXPECT_EQ(Str::Last("word"), "d");
    EXPECT_EQ(Str::Last("café"), "é");
    EXPECT_EQ(Str::Last(""), std::nullopt);
    EXPECT_EQ(Str::Last(std::nullopt), std::nullopt);

    EXPECT_TRUE(Str::EndsWithMulti("image.png", {".jpg", ".png"}));
    EXPECT_FALSE(Str::EndsWithMulti("image.PNG", {".jpg", ".png"}));
    EXPECT_FALSE(Str::EndsWithMulti("image.png", {}));
}

TEST(StringExtTest, DigitHandling) {
    struct Case {
        const char* in;
        int number;
        bool hasDigit;
        const char* withoutDigits;
    };
    for (const Case& c : {Case{"level12", 12, true, "level"}, Case{"a1b2c3", 123, true, "abc"},
                          Case{"  stage 07 ", 7, true, "stage"}, Case{" no digits ", -1, false, " no digits "},
                          Case{"", -1, false, ""}, Case{"99999999999", -1, true, ""}}) {
        EXPECT_EQ(Str::ExtractNumbers(c.in), c.number) << c.in;
        EXPECT_EQ(Str::ContainsDigit(c.in), c.hasDigit) << c.in;
        EXPECT_EQ(Str::RemoveDigit(c.in), c.withoutDigits) << c.in;
    }
    EXPECT_EQ(Str::RemoveNonLetters(" Hello, World! 42 "), "Hello World");
    EXPECT_EQ(Str::RemoveNonLetters("crème-brûlée"), "crèmebrûlée");
}
