// Settings: shipped defaults define the keys; a user's file changes values only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/config/Settings.h"

namespace {

using Platform::LogLevel;
using Platform::Settings;

class SettingsTest : public ::testing::Test {
protected:
    Platform::Log log;
    Platform::MemoryLogSink sink{log};
    Settings settings{Settings::Json::parse(R"({
        "frame": {"fixed_step_seconds": 0.0166, "target_fps": 60},
        "ads": {"enabled": true, "unit": "house"}
    })")};
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("glimora-settings-" + std::to_string(::getpid()) + ".json");
    void TearDown() override { std::filesystem::remove(file); }
    void WriteFile(const std::string& text) { std::ofstream(file) << text; }
};

TEST_F(SettingsTest, KnownKeysOfTheRightTypeReplaceTheDefaults) {
    settings.Apply(Settings::Json::parse(R"({"frame": {"target_fps": 30}, "ads": {"unit": "test"}})"), log, "user");
    EXPECT_EQ(settings.GetInt("frame.target_fps", 0), 30);
    EXPECT_DOUBLE_EQ(settings.GetNumber("frame.fixed_step_seconds", 0), 0.0166);
    EXPECT_EQ(settings.GetString("ads.unit", ""), "test");
    EXPECT_TRUE(settings.GetBool("ads.enabled", false));
    EXPECT_EQ(settings.GetInt("frame.missing", 7), 7);
    EXPECT_TRUE(sink.Entries().empty());
}

TEST_F(SettingsTest, EachUnknownKeyOrWrongTypeIsOneWarningAndKeepsTheDefault) {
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

TEST_F(SettingsTest, AFileThatCannotBeUsedIsOneWarningAndChangesNothing) {
    for (const std::string text : {"{\"frame\": ", "[1, 2]", ""}) {
        sink.Clear();
        WriteFile(text);
        settings.ApplyFile(file, log);
        EXPECT_EQ(sink.Count(LogLevel::Warning), 1u) << text;
        EXPECT_EQ(settings.GetInt("frame.target_fps", 0), 60);
    }
    sink.Clear();
    settings.ApplyFile(file.string() + ".missing", log);
    EXPECT_EQ(sink.Lines(LogLevel::Warning),
              (std::vector<std::string>{"settings: " + file.string() + ".missing cannot be read; the defaults are kept"}));
}

// Found by fuzzing the settings file: a number beyond any double is valid JSON, and the parser's
// exception for it ended the program.
TEST_F(SettingsTest, ANumberNoDoubleCanHoldIsOneLineAndChangesNothing) {
    WriteFile(R"({"frame": {"fixed_step_seconds": 1e999}})");
    settings.ApplyFile(file, log);
    EXPECT_EQ(sink.Lines(LogLevel::Warning),
              (std::vector<std::string>{"settings: " + file.string() + " holds a number out of range; the defaults are kept"}));
    EXPECT_DOUBLE_EQ(settings.GetNumber("frame.fixed_step_seconds", 0), 0.0166);

    sink.Clear();
    Settings defaults;
    EXPECT_FALSE(defaults.LoadDefaults(file, log));
    EXPECT_EQ(sink.Lines(LogLevel::Error),
              (std::vector<std::string>{"settings: the defaults file " + file.string() + " holds a number out of range"}));
}

}  // namespace
