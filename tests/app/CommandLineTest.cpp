// Parsing the program's options.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using Glimora::App::CommandLine;
using Glimora::App::CommandLineError;
using Glimora::App::ParseCommandLine;

// Feeds argument lists to ParseCommandLine and checks the variant it returns: a CommandLine
// holding the options, or a CommandLineError holding one message. The lists begin with the first
// option, with no program name in front. The first test mixes both spellings in one list, the
// value as the next argument and the value after an equals sign; the second runs a table of bad
// lists.
TEST(CommandLineTest, ReadsEveryOptionInBothSpellings) {
    const auto parsed = ParseCommandLine(
        {"--headless", "--frames", "120", "--data-dir=/tmp/d", "--assets", "a", "--settings=s.json", "--seed=4294967295",
         "--date", "2028-02-29"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
    const auto& c = std::get<CommandLine>(parsed);
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.frames, 120u);
    EXPECT_EQ(c.dataDir, "/tmp/d");
    EXPECT_EQ(c.assetsDir, "a");
    EXPECT_EQ(c.settingsFile, "s.json");
    // The largest 32-bit value is still accepted; one more, 4294967296, is refused in the table
    // below.
    EXPECT_EQ(c.seed, 4294967295u);
    EXPECT_EQ(c.date, Platform::CalendarDate(2028, 2, 29));
    EXPECT_FALSE(c.help);
}

TEST(CommandLineTest, RejectsBadInputWithOneLine) {
    // Messages are compared whole, so a change of wording in the parser has to be made here too.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"game.txt"}, "unknown option 'game.txt' (see --help)"},
        {{"--frames"}, "option --frames needs a value N"},
        {{"--frames", "12x"}, "option --frames needs a whole number of frames, not '12x'"},
        {{"--frames=-1"}, "option --frames needs a whole number of frames, not '-1'"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--seed", "4294967296"}, "option --seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--seed=-3"}, "option --seed needs a whole number from 0 to 4294967295, not '-3'"},
        {{"--data-dir="}, "option --data-dir needs a non-empty path"},
        {{"--date=2027-02-29"}, "option --date needs a day of the calendar as YYYY-MM-DD, not '2027-02-29'"},
        {{"--date", "25.12.2026"}, "option --date needs a day of the calendar as YYYY-MM-DD, not '25.12.2026'"},
        {{"--date"}, "option --date needs a value YYYY-MM-DD"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseCommandLine(c.args);
        // Stops before std::get, which would throw if the list had been accepted.
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << c.args[0];
        EXPECT_EQ(std::get<CommandLineError>(parsed).message, c.message);
    }
}

}  // namespace
