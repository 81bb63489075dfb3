// The window as the player left it: kept in windowdata.txt, read back at the next start, and a
// damaged file treated as a damaged progress file is (moved aside, one error line).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/WindowMemory.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "support/WorldFixture.h"

namespace {

using Glimora::App::WindowMemory;
using Platform::LogLevel;

// Checks the round trip of the window record through a real file in a temporary directory. Each
// step builds a new WindowMemory, so what Load returns comes from the file and not from an
// object's state. Tests write or read the raw text around these calls and count error lines and
// .corrupt copies.
class WindowMemoryTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dataDir.path / WindowMemory::kFileName; }
    void Write(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
    std::string Read() const {
        std::ifstream in(File(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The comparison adds 1 for a match and 0 otherwise; just the last extension of the name is
    // looked at.
    int CorruptCopies() const {
        int copies = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path))
            copies += entry.path().extension() == ".corrupt";
        return copies;
    }

    // Order matters: storage takes its path from dataDir and sink attaches to log, so both come
    // after what they need.
    TestSupport::TempDirectory dataDir;
    Platform::Log log;
    Platform::MemoryLogSink sink{log};
    Platform::Storage storage{dataDir.path};
};

TEST_F(WindowMemoryTest, TheWindowComesBackAsItWasLeft) {
    EXPECT_FALSE(WindowMemory(log, storage).Load(64, 4096).has_value()) << "nothing kept on a first start";
    WindowMemory(log, storage).Save({800, 700, true});
    EXPECT_EQ(Read(), R"({"Width":800,"Height":700,"Fullscreen":true})");
    const auto kept = WindowMemory(log, storage).Load(64, 4096);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->width, 800);
    EXPECT_EQ(kept->height, 700);
    EXPECT_TRUE(kept->fullscreen);
    // A missing file is an ordinary first start and must leave no log line, not even a warning.
    EXPECT_TRUE(sink.Entries().empty());
}

TEST_F(WindowMemoryTest, ADamagedFileOrASizeOutOfRangeIsKeptAsideWithOneErrorLine) {
    // One bad value resets both sizes, so an 800 wide window with a height of 90000 comes back
    // with width 0, while a readable Fullscreen is kept. Text that is not JSON gives no record.
    const struct {
        const char* what;
        std::string text;
        bool kept;       // a record comes back
        int width;       // its width (0: the default size)
        bool fullscreen;
    } cases[] = {
        {"not JSON", "{\"Width\":80", false, 0, false},
        {"too small", R"({"Width":10,"Height":700,"Fullscreen":true})", true, 0, true},
        {"too large", R"({"Width":800,"Height":90000,"Fullscreen":false})", true, 0, false},
        {"a size of the wrong type", R"({"Width":"wide","Height":700,"Fullscreen":true})", true, 0, true},
    };
    for (const auto& c : cases) {
        // Removes the copy set aside by the case before, so the count of one belongs to this case.
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path)) std::filesystem::remove(entry.path());
        sink.Clear();
        Write(c.text);
        const auto loaded = WindowMemory(log, storage).Load(64, 4096);
        EXPECT_EQ(loaded.has_value(), c.kept) << c.what;
        if (loaded) {
            EXPECT_EQ(loaded->width, c.width) << c.what;
            EXPECT_EQ(loaded->fullscreen, c.fullscreen) << c.what;
            // Position 1 is right behind the opening brace.
            EXPECT_EQ(Read().find("\"Width\":0,\"Height\":0"), 1u) << c.what << ": the repaired record is saved: " << Read();
        } else {
            EXPECT_FALSE(std::filesystem::exists(File())) << c.what << ": moved aside";
        }
        EXPECT_EQ(sink.Count(LogLevel::Error), 1u) << c.what;
        EXPECT_EQ(CorruptCopies(), 1) << c.what << ": the file as it was is kept";
    }
}

TEST_F(WindowMemoryTest, NothingIsWrittenWhileTheRunDoesNotSave) {
    storage.MakeReadOnly("another copy is running");
    WindowMemory(log, storage).Save({800, 700, false});
    EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
