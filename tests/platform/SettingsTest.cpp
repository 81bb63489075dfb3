// Settings: shipped defaults define the keys; a user's file changes values only.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/config/Settings.h"

namespace {

using Platform::LogLevel;
using Platform::Settings;

// Lays user settings over a set of defaults and checks both the values read back and the lines
// logged. Every test starts with fresh settings, a log whose entries the sink collects, and a path
// for a temporary file. Bad contents in a user file become warnings while the call still returns
// no reason; a file that can't be read returns the reason and logs nothing. Loading the defaults
// differs: a file that can't be used is a warning there, and the built-in values take its place.
class SettingsTest : public ::testing::Test {
protected:
    Platform::Log log;
    // Built from log, so it has to be declared after it.
    Platform::MemoryLogSink sink{log};
    Settings settings{Settings::Json::parse(R"({
        "frame": {"fixed_step_seconds": 0.0166, "target_fps": 60},
        "ads": {"enabled": true, "unit": "house"}
    })")};
    // The process id keeps test programs running side by side from sharing one file.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("glimora-settings-" + std::to_string(::getpid()) + ".json");
    // Also runs after tests that wrote nothing; removing a missing file is not an error.
    void TearDown() override { std::filesystem::remove(file); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line reads it. Earlier contents are replaced.
    void WriteFile(const std::string& text) { std::ofstream(file) << text; }
};

TEST_F(SettingsTest, KnownKeysOfTheRightTypeReplaceTheDefaults) {
    // Sections are merged key by key: a "frame" holding only target_fps leaves fixed_step_seconds
    // at 0.0166.
    settings.Apply(Settings::Json::parse(R"({"frame": {"target_fps": 30}, "ads": {"unit": "test"}})"), log, "user");
    EXPECT_EQ(settings.GetInt("frame.target_fps", 0), 30);
    EXPECT_DOUBLE_EQ(settings.GetNumber("frame.fixed_step_seconds", 0), 0.0166);
    EXPECT_EQ(settings.GetString("ads.unit", ""), "test");
    EXPECT_TRUE(settings.GetBool("ads.enabled", false));
    // A key found nowhere gives the caller's fallback and logs nothing, as the empty sink below
    // confirms.
    EXPECT_EQ(settings.GetInt("frame.missing", 7), 7);
    EXPECT_TRUE(sink.Entries().empty());
}

TEST_F(SettingsTest, EachUnknownKeyOrWrongTypeIsOneWarningAndKeepsTheDefault) {
    // Six values give five warnings, in the order of the text: fixed_step_seconds is accepted,
    // because 1 is a valid number. The 1 for "enabled" is not converted to true.
    settings.Apply(Settings::Json::parse(R"({
        "colour": "red",
        "frame": {"target_fps": "fast", "fixed_step_seconds": 1, "vsync": true},
        "ads": {"enabled": 1, "unit": null}
    })"),
                   log, "user.json");
    EXPECT_EQ(sink.Lines(LogLevel::Warning),
              (std::vector<std::string>{
                  "settings: unknown key \"colour\" in user.json is ignored",
                  "settings: \"frame.target_fps\" in user.json must be a whole number; the default is kept",
                  "settings: unknown key \"frame.vsync\" in user.json is ignored",
                  "settings: \"ads.enabled\" in user.json must be true or false; the default is kept",
                  "settings: \"ads.unit\" in user.json must be a text; the default is kept",
              }));
    EXPECT_EQ(settings.GetInt("frame.target_fps", 0), 60);
    EXPECT_DOUBLE_EQ(settings.GetNumber("frame.fixed_step_seconds", 0), 1.0) << "a whole number is a number";
    EXPECT_TRUE(settings.GetBool("ads.enabled", false));
}

TEST_F(SettingsTest, AFileThatCannotBeParsedIsOneWarningAndChangesNothing) {
    // The texts are JSON cut short, valid JSON that is not an object, and an empty file.
    for (const std::string text : {"{\"frame\": ", "[1, 2]", ""}) {
        sink.Clear();
        WriteFile(text);
        // An empty result says that the file could be read, not that its contents were good.
        EXPECT_EQ(settings.ApplyFile(file, log), std::nullopt) << text;
        EXPECT_EQ(sink.Count(LogLevel::Warning), 1u) << text;
        EXPECT_EQ(settings.GetInt("frame.target_fps", 0), 60);
    }
}

// Whatever is not a regular file of at most the limit is refused unread, and without waiting: a
// FIFO with no writer, a device that never ends, a directory. What that means is the caller's:
// the program makes it a command-line error.
TEST_F(SettingsTest, AFileThatCannotBeReadChangesNothingAndSaysWhy) {
    const std::filesystem::path directory = file.string() + ".d";
    const std::filesystem::path fifo = file.string() + ".fifo";
    std::filesystem::create_directory(directory);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Blanks between the braces keep this valid JSON, so only its size can cause the refusal. If
    // it were read after all, target_fps would turn to 30 and the check in the loop would fail.
    WriteFile("{\"frame\": {\"target_fps\": 30}" + std::string(Settings::kMaxFileBytes, ' ') + "}");
    const struct {
        std::filesystem::path path;
        std::string reason;
    } cases[] = {
        {file.string() + ".missing", "cannot open " + file.string() + ".missing: No such file or directory"},
        {directory, directory.string() + " is a directory, not a file"},
        {fifo, fifo.string() + " is not a regular file"},
        {"/dev/zero", "/dev/zero is not a regular file"},
        {file, file.string() + " is larger than 1 MB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settings.ApplyFile(c.path, log), c.reason);
        EXPECT_EQ(settings.GetInt("frame.target_fps", 0), 60) << c.path;
    }
    // The reason goes only to the caller, who decides how to report it; logging it here too would
    // show it twice.
    EXPECT_TRUE(sink.Entries().empty());
    // TearDown removes only the plain file, so the directory and the FIFO have to go here.
    std::filesystem::remove(directory);
    std::filesystem::remove(fifo);
}

// Found by fuzzing the settings file: a number beyond any double is valid JSON, and the parser's
// exception for it ended the program.
TEST_F(SettingsTest, ANumberNoDoubleCanHoldIsOneLineAndChangesNothing) {
    // The largest double is about 1.8e308, so 1e999 is correct JSON that can't be stored.
    WriteFile(R"({"frame": {"fixed_step_seconds": 1e999}})");
    EXPECT_EQ(settings.ApplyFile(file, log), std::nullopt);
    EXPECT_EQ(sink.Lines(LogLevel::Warning),
              (std::vector<std::string>{"settings: " + file.string() + " holds a number out of range; the defaults are kept"}));
    EXPECT_DOUBLE_EQ(settings.GetNumber("frame.fixed_step_seconds", 0), 0.0166);
}

// The shipped file in a bad state still gives a game with its settings: the copy built into the
// program, and one line.
TEST_F(SettingsTest, DefaultsThatCannotBeUsedAreOneWarningAndTheBuiltInOnesAreUsed) {
    // 50 differs from the fixture's 60, so reading it back proves where the value came from.
    const Settings::Json builtIn = Settings::Json::parse(R"({"frame": {"target_fps": 50}})");
    for (const std::string text : {"{\"frame\": ", "[1, 2]", "{\"frame\": {\"fixed_step_seconds\": 1e999}}"}) {
        sink.Clear();
        WriteFile(text);
        Settings defaults;
        // False means the file was not used; the object is filled from the built-in values all the
        // same.
        EXPECT_FALSE(defaults.LoadDefaults(file, log, builtIn)) << text;
        EXPECT_EQ(sink.Count(LogLevel::Warning), 1u) << text;
        EXPECT_EQ(sink.Entries().size(), 1u) << text;
        EXPECT_EQ(defaults.GetInt("frame.target_fps", 0), 50) << text;
    }
    sink.Clear();
    Settings defaults;
    // The temporary directory serves as a path that exists but is no file. No built-in values are
    // passed, so the settings end up empty.
    EXPECT_FALSE(defaults.LoadDefaults(std::filesystem::temp_directory_path(), log));
    EXPECT_EQ(sink.Lines(LogLevel::Warning),
              (std::vector<std::string>{"settings: the defaults file cannot be used (" +
                                        std::filesystem::temp_directory_path().string() +
                                        " is a directory, not a file); the built-in defaults are used"}));
    EXPECT_TRUE(defaults.Values().empty());
}

// A file of tens of thousands of keys was read in time quadratic in its keys and warned of each
// one: a few are named, the rest counted, and the known ones in among them still count.
TEST_F(SettingsTest, ManyUnknownKeysAreAFewWarningsAndACount) {
    std::string text = "{";
    for (int i = 0; i < 50000; ++i) text += "\"key_" + std::to_string(i) + "\": 1, ";
    // The known section comes last, so it is reached only after all the unknown keys. With
    // "frame.extra" there are 50001 of those; five are named, which leaves 49996 for the count.
    text += "\"frame\": {\"target_fps\": 30, \"extra\": 2}}";
    WriteFile(text);
    // The text is about 790 kB. Above the limit the file would be refused unread and the warnings
    // never tested.
    ASSERT_LT(text.size(), Settings::kMaxFileBytes);
    EXPECT_EQ(settings.ApplyFile(file, log), std::nullopt);
    const std::string name = file.string();
    EXPECT_EQ(sink.Lines(LogLevel::Warning),
              (std::vector<std::string>{
                  "settings: unknown key \"key_0\" in " + name + " is ignored",
                  "settings: unknown key \"key_1\" in " + name + " is ignored",
                  "settings: unknown key \"key_2\" in " + name + " is ignored",
                  "settings: unknown key \"key_3\" in " + name + " is ignored",
                  "settings: unknown key \"key_4\" in " + name + " is ignored",
                  "settings: 49996 more unknown keys in " + name + " are ignored",
              }));
    EXPECT_EQ(settings.GetInt("frame.target_fps", 0), 30);
}

// The settings' own parse gives what the library's ordered parse gives, key order, repeated keys
// and error places included.
TEST(SettingsParseTest, AgreesWithTheLibrarysOrderedParse) {
    for (const std::string text : {
             R"({"b": 1, "a": {"z": [1, {"y": null, "x": true}], "w": "v"}, "c": -2.5e3})",
             R"({"a": 1, "b": 2, "a": {"n": 3}, "a": [4]})",
             R"({"a": {"k": 1, "k": 2, "j": 3}, "b": [[], {}, [{}]]})",
             R"([1, "two", 3.0, 18446744073709551615, -9223372036854775808])",
             R"("t\u00e9xt")",
             "{\"frame\": ",
             "{\"a\" 1}",
             "",
         }) {
        std::string problem;
        const auto ours = Settings::Parse(text, problem);
        Settings::Json theirs;
        std::string theirProblem;
        try {
            theirs = Settings::Json::parse(text);
        } catch (const Settings::Json::parse_error& e) {
            // Puts the library's error into the wording Parse uses, so that the byte position can
            // be compared as well.
            theirProblem = "is not valid JSON (at byte " + std::to_string(e.byte) + ")";
        }
        if (theirProblem.empty()) {
            ASSERT_TRUE(ours.has_value()) << text << ": " << problem;
            // dump() writes keys in their stored order, so a difference in order or in the
            // handling of repeated keys shows up here.
            EXPECT_EQ(ours->dump(), theirs.dump()) << text;
        } else {
            EXPECT_FALSE(ours.has_value()) << text;
            EXPECT_EQ(problem, theirProblem) << text;
        }
    }
}

TEST_F(SettingsTest, ANumberOutOfItsRangeIsOneWarningAndTheDefault) {
    // Zero has the right type, so Apply takes it without a warning; the range is checked only when
    // the value is read.
    settings.Apply(Settings::Json::parse(R"({"frame": {"fixed_step_seconds": 0, "target_fps": 0}})"), log, "user");
    // Out of range gives the default passed in the call, 0.02, neither the nearest limit 0.001 nor
    // the fixture's 0.0166.
    EXPECT_DOUBLE_EQ(settings.GetNumberInRange("frame.fixed_step_seconds", 0.02, 0.001, 1.0, log), 0.02);
    EXPECT_EQ(settings.GetIntInRange("frame.target_fps", 60, 1, 1000, log), 60);
    EXPECT_DOUBLE_EQ(settings.GetNumberInRange("frame.missing", 0.5, 0.001, 1.0, log), 0.5);
    EXPECT_EQ(sink.Lines(LogLevel::Warning),
              (std::vector<std::string>{
                  "settings: \"frame.fixed_step_seconds\" must be from 0.001 to 1, not 0; the default 0.02 is used",
                  "settings: \"frame.target_fps\" must be from 1 to 1000, not 0; the default 60 is used",
              }));
    // Both values now sit exactly on their upper limits, 1 and 1000.
    settings.Apply(Settings::Json::parse(R"({"frame": {"fixed_step_seconds": 1, "target_fps": 1000}})"), log, "user");
    // Drops the two earlier warnings, so that the empty sink at the end speaks for the limit
    // values alone.
    sink.Clear();
    EXPECT_DOUBLE_EQ(settings.GetNumberInRange("frame.fixed_step_seconds", 0.02, 0.001, 1.0, log), 1.0);
    EXPECT_EQ(settings.GetIntInRange("frame.target_fps", 60, 1, 1000, log), 1000);
    EXPECT_TRUE(sink.Entries().empty()) << "the ends of the range are in it";
}

}  // namespace
