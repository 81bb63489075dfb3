// Records to JSON text and back through their field lists.
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/serialization/JsonRecord.h"

namespace {

// Writes small records as JSON and reads them back, using the list of fields that a JsonFields
// overload gives for each record type. Writing is checked against exact text and buffer size.
// Reading comes in two forms: one fills an existing record and reports what it converted, clamped
// or lost, the other returns a new record, or nothing if the text is refused. An independent
// parser decides what counts as valid JSON.
struct Pair {
    int A = 0;
    bool B = false;
    bool operator==(const Pair&) const = default;
};
// The pointer is never read; its type alone picks the overload. The order of the list is the order
// of the keys in the text.
constexpr auto JsonFields(const Pair*) {
    return std::tuple{Platform::JsonField("A", &Pair::A), Platform::JsonField("B", &Pair::B)};
}

struct Holder {
    std::string Name = "default";
    std::vector<Pair> Pairs;
    // A default that is not empty lets a test tell a list that was read as empty from one that was
    // never touched.
    std::vector<std::string> Tags{"keep"};
    float Scale = 1.5f;
    Pair Single;
    bool operator==(const Holder&) const = default;
};
constexpr auto JsonFields(const Holder*) {
    return std::tuple{Platform::JsonField("Name", &Holder::Name), Platform::JsonField("Pairs", &Holder::Pairs),
                      Platform::JsonField("Tags", &Holder::Tags), Platform::JsonField("Scale", &Holder::Scale),
                      Platform::JsonField("Single", &Holder::Single)};
}

TEST(JsonRecordTest, CompactTextIsOneLineWithKeysInDeclarationOrder) {
    EXPECT_EQ(Platform::ToJson(Pair{1, true}, false), R"({"A":1,"B":true})");
    Holder h;
    h.Pairs = {{1, true}, {-2, false}};
    EXPECT_EQ(Platform::ToJson(h, false),
              R"({"Name":"default","Pairs":[{"A":1,"B":true},{"A":-2,"B":false}],"Tags":["keep"],"Scale":1.5,)"
              R"("Single":{"A":0,"B":false}})");
    EXPECT_EQ(Platform::ToJson(Pair{1, true}, true), "{\n    \"A\": 1,\n    \"B\": true\n}");
}

TEST(JsonRecordTest, RoundTripGivesAnEqualRecordInBothLayouts) {
    Holder h;
    h.Name = "quote \" backslash \\ tab \t newline \n control \x01 caf\xC3\xA9";
    h.Pairs = {{7, true}};
    // A new Holder starts with one tag, so reading the empty list has to clear it for the records
    // to be equal.
    h.Tags = {};
    // 0.1 has no exact binary form, so equality needs enough digits in the text to find the same
    // float again.
    h.Scale = 0.1f;
    h.Single = {2147483647, true};
    for (const bool pretty : {false, true}) {
        const std::string text = Platform::ToJson(h, pretty);
        EXPECT_EQ(Platform::FromJson<Holder>(text), h) << text;
        EXPECT_FALSE(nlohmann::json::parse(text).is_discarded());
    }
}

struct Numbers {
    std::vector<long long> Signed;
    std::vector<unsigned long long> Unsigned;
    // A character type that must come out as numbers, not as letters.
    std::vector<signed char> Small;
};
constexpr auto JsonFields(const Numbers*) {
    return std::tuple{Platform::JsonField("Signed", &Numbers::Signed), Platform::JsonField("Unsigned", &Numbers::Unsigned),
                      Platform::JsonField("Small", &Numbers::Small)};
}

// The writer counts a text's bytes before it writes them into one buffer of that size: a count off
// by one digit or escape would show as a text with room to spare.
TEST(JsonRecordTest, TextIsWrittenIntoABufferOfItsExactSize) {
    // The values sit where the number of digits changes, such as 9 and 10 or 99 and 100, and at
    // the ends of the range. The smallest one is written as a subtraction because
    // 9223372036854775808 does not fit a long long before the minus is applied.
    const Numbers numbers{{0, 9, 10, -1, -9, -10, 99, 100, -100, 9223372036854775807LL, -9223372036854775807LL - 1},
                          {0, 9, 10, 18446744073709551615ULL},
                          {-128, -1, 0, 127}};
    EXPECT_EQ(Platform::ToJson(numbers, false),
              R"({"Signed":[0,9,10,-1,-9,-10,99,100,-100,9223372036854775807,-9223372036854775808],)"
              R"("Unsigned":[0,9,10,18446744073709551615],"Small":[-128,-1,0,127]})");
    for (const bool pretty : {false, true}) {
        const std::string text = Platform::ToJson(numbers, pretty);
        // Equal only if the count was exact: too high leaves room, too low makes the string grow.
        // The text is far longer than a string's built-in small buffer, whose fixed capacity would
        // say nothing.
        EXPECT_EQ(text.capacity(), text.size()) << text;
    }

    Holder h;
    h.Pairs = {{-2147483647 - 1, true}, {5, false}};
    h.Scale = -1e-30f;
    // Each name is counted differently: plain bytes, two-character escapes, six-character escapes
    // for other control characters, whole UTF-8 sequences, and invalid bytes, where a single byte
    // such as FF grows to the three of a replacement character.
    for (const char* name : {"", "plain", "quote \" backslash \\ tab \t", "control \x01\x1f", "caf\xC3\xA9 \xF0\x9F\x98\x80",
                             "bad \xFF byte and cut \xE2\x82", "\xC0\x80 overlong", "\xED\xA0\x80 surrogate"}) {
        h.Name = name;
        h.Tags = {name, name};
        for (const bool pretty : {false, true}) {
            const std::string text = Platform::ToJson(h, pretty);
            EXPECT_EQ(text.capacity(), text.size()) << text;
        }
    }
    // Neither value can be written as a JSON number, so both become 0, and the count has to allow
    // for that one digit.
    for (const float scale : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        h.Scale = scale;
        const std::string text = Platform::ToJson(h, false);
        EXPECT_EQ(text.capacity(), text.size()) << text;
        EXPECT_NE(text.find(R"("Scale":0,)"), std::string::npos) << "JSON has no infinities: " << text;
    }
}

TEST(JsonRecordTest, ReadingFillsKnownKeysAndKeepsDefaultsForTheRest) {
    Holder h;
    const auto result = Platform::FromJson(
        R"({"Unknown":{"deep":[1,2]},"Name":42,"Pairs":"not a list","Scale":2,"Single":{"A":1.5,"B":true,"C":0},)"
        R"("Tags":["a",3,"b"]})",
        h);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(h.Name, "default") << "wrong type keeps the default";
    EXPECT_TRUE(h.Pairs.empty());
    EXPECT_FLOAT_EQ(h.Scale, 2.0f) << "a whole number is a number";
    EXPECT_EQ(h.Single, (Pair{0, true})) << "1.5 is no int";
    EXPECT_EQ(h.Tags, (std::vector<std::string>{"a", "", "b"})) << "a bad element keeps its slot";
    // The two are "Unknown" and "C" inside "Single"; what lies within an unknown value is not
    // counted again. The four wrong types are the name, the pairs, the 1.5 and the 3 among the
    // tags.
    EXPECT_EQ(result.notes.unknownKeys, 2);
    EXPECT_EQ(result.notes.wrongTypes, 4);

}

// Values of another JSON type are read when they say the same thing; numbers beyond the field
// clamp; everything else is a loss that leaves the field as it was. Each loss says where it is.
TEST(JsonRecordTest, ValuesOfAnotherTypeAreReadAsTheySayAndLossesAreNamed) {
    const struct {
        const char* text;
        Pair read;
        // A value counts in one column at most, and clamping goes before conversion: the text
        // "4e9" is 4000000000, above 2147483647, so it is read as that limit with clamped 1 and
        // converted 0. For a bool, a number other than zero is true.
        int converted, clamped, wrongTypes;
    } cases[] = {
        {R"({"A":123,"B":true})", {123, true}, 0, 0, 0},
        {R"({"A":123.0,"B":1})", {123, true}, 2, 0, 0},
        {R"({"A":1.23e2,"B":0})", {123, false}, 2, 0, 0},
        {R"({"A":"123","B":"true"})", {123, true}, 2, 0, 0},
        {R"({"A":" -7 ","B":2.5})", {-7, true}, 2, 0, 0},
        {R"({"A":-0.0,"B":-0})", {0, false}, 2, 0, 0},
        {R"({"A":-2147483648})", {-2147483647 - 1, false}, 0, 0, 0},
        {R"({"A":2147483648})", {2147483647, false}, 0, 1, 0},
        {R"({"A":-99999999999999999999999})", {-2147483647 - 1, false}, 0, 1, 0},
        {R"({"A":1e400})", {2147483647, false}, 0, 1, 0},
        {R"({"A":"4e9"})", {2147483647, false}, 0, 1, 0},
        {R"({"A":1e-400})", {0, false}, 1, 0, 0},
        {R"({"A":12.5,"B":"yes"})", {0, false}, 0, 0, 2},
        {R"({"A":"12a","B":null})", {0, false}, 0, 0, 2},
        {R"({"A":[1],"B":{}})", {0, false}, 0, 0, 2},
        {R"({"A":true,"B":[true]})", {0, false}, 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Pair p;
        const auto result = Platform::FromJson(c.text, p);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(p, c.read);
        EXPECT_EQ(result.notes.converted, c.converted);
        EXPECT_EQ(result.notes.clamped, c.clamped);
        EXPECT_EQ(result.notes.wrongTypes, c.wrongTypes);
        // Conversions leave no example, since nothing is lost by them. No row has more than two
        // losses, which stays below the number of examples kept.
        EXPECT_EQ(result.notes.lossExamples.size(), static_cast<std::size_t>(c.clamped + c.wrongTypes));
    }

    Holder h;
    const auto result = Platform::FromJson(R"({"Pairs":[{"A":1},{"B":"x"},{"A":1,"Z":0}],"Tags":[1,2,3,4],"Q":1})", h);
    // One wrong B, the unknown Z, four tags that are numbers and the unknown Q make 7. The count
    // goes on after the examples stop at three.
    EXPECT_EQ(result.notes.Losses(), 7);
    EXPECT_EQ(result.notes.lossExamples,
              (std::vector<std::string>{"Pairs[1].B is a text, not true or false", "Pairs[2].Z is not a key of its record",
                                        "Tags[0] is a number, not a text"}))
        << "the first few, with their place";
}

TEST(JsonRecordTest, TextThatIsNotAnObjectIsRefused) {
    for (const char* text : {"", "   ", "[1,2]", "42", "{\"A\":1", "{\"A\":1}trailing", "\"text\""}) {
        Pair p;
        EXPECT_FALSE(Platform::FromJson(text, p).ok) << text;
        EXPECT_EQ(Platform::FromJson<Pair>(text), std::nullopt) << text;
    }
}

// The reader checks the grammar itself; it must agree with an established parser on what is JSON.
TEST(JsonRecordTest, AcceptsExactlyTheJsonObjectsAStandardParserAccepts) {
    // Valid and broken forms stand side by side: leading zeros, missing digits, trailing commas,
    // lone surrogates, raw control characters, cut UTF-8. No expected result is noted, because the
    // other parser supplies it.
    const char* texts[] = {
        R"({"A":1,"B":true})", " \n\t{ \"A\" : -0 , \"B\" : false }\r\n", R"({})", R"({"A":1,})", R"({"A":01})",
        R"({"A":1.})", R"({"A":-})", R"({"A":.5})", R"({"A":1e5})", R"({"A":1E+2,"x":[1,{"y":null}]})",
        R"({"A":tru})", R"({"A":nul})", R"({"x":"\u00e9\ud83d\ude00"})", R"({"x":"\ud83d"})", R"({"x":"\udc00x"})",
        R"({"x":"\q"})", "{\"x\":\"tab\there\"}", R"({"x":[1,2,]})", R"({"x":[}})", R"({"A":1}{"A":2})", R"({"A" 1})",
        R"({A:1})", "{\"x\":\"\xC3\xA9\"}", "{\"x\":\"\xC3\"}", "{\"x\":\"\xED\xA0\x80\"}", R"({"x":1e})",
        R"({"x":-01})", R"({"x":123456789012345678901234567890})", R"({"A":2,"A":3})",
    };
    for (const char* text : texts) {
        const bool standard = [&] {
            // The last argument turns exceptions off, so bad text gives a discarded value instead
            // of throwing. The check for an object is needed because the reader refuses any other
            // root.
            const auto json = nlohmann::json::parse(text, nullptr, false);
            return !json.is_discarded() && json.is_object();
        }();
        // Most of these keys are unknown to the record, so this also shows that a skipped value
        // still has its grammar checked.
        EXPECT_EQ(Platform::FromJson<Pair>(text).has_value(), standard) << text;
    }
    EXPECT_EQ(Platform::FromJson<Pair>(R"({"A":2,"A":3})")->A, 3) << "the last of repeated keys wins";

    std::string deep = R"({"x":)";
    // A reader that called itself for each bracket without a bound would run out of stack here.
    for (int i = 0; i < 100000; ++i) deep += '[';
    EXPECT_FALSE(Platform::FromJson<Pair>(deep).has_value()) << "deep nesting is refused, not followed";
}

TEST(JsonRecordTest, TextThatIsNotUtf8IsWrittenReadably) {
    Holder h;
    h.Name = "bad \xFF byte and cut \xE2\x82";
    const std::string text = Platform::ToJson(h, false);
    const auto back = Platform::FromJson<Holder>(text);
    ASSERT_TRUE(back.has_value());
    // Each invalid byte becomes its own U+FFFD, the bytes EF BF BD: one for FF and two for the cut
    // sequence E2 82. Such a name therefore does not come back as it was.
    EXPECT_EQ(back->Name, "bad \xEF\xBF\xBD byte and cut \xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
