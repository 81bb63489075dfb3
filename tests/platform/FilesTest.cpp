// Files of the data directory: atomic replacement, reads, deletes and moving damaged files aside.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/files/Files.h"
#include "platform/files/Storage.h"
#include "support/WorldFixture.h"

namespace {

namespace fs = std::filesystem;
namespace Files = Platform::Files;

class FilesTest : public ::testing::Test {
protected:
    TestSupport::TempDirectory dir;
    fs::path Path(const std::string& name) const { return dir.path / name; }
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FilesTest, WriteReplacesTheWholeFileAndLeavesNothingElse) {
    ASSERT_TRUE(Files::WriteText(Path("save.txt"), "a much longer first text"));
    ASSERT_TRUE(Files::WriteText(Path("save.txt"), "short"));
    EXPECT_EQ(Files::ReadText(Path("save.txt")), "short");
    EXPECT_EQ(Listing(), (std::vector<std::string>{"save.txt"})) << "no temporary file stays behind";

    ASSERT_TRUE(Files::WriteBytes(Path("nested/deeper/image.bin"), {0, 255, 7}));
    EXPECT_EQ(Files::ReadBytes(Path("nested/deeper/image.bin")), (std::vector<std::uint8_t>{0, 255, 7}));
    EXPECT_EQ(Files::ReadText(Path("empty.txt")), std::nullopt);
}

TEST_F(FilesTest, AWriteClearsTheTemporariesOfKilledWritersOnly) {
    // A reaped child's process id belongs to nobody (until the system hands it out again).
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string dead = "save.txt.tmp-" + std::to_string(child) + "-42";
    const std::string live = "save.txt.tmp-" + std::to_string(getppid()) + "-42";
    const std::string other = "other.txt.tmp-" + std::to_string(child) + "-42";
    for (const std::string& name : {dead, live, other}) ASSERT_TRUE(Files::WriteText(Path(name), "half"));

    ASSERT_TRUE(Files::WriteText(Path("save.txt"), "whole"));
    std::vector<std::string> expected{live, other, "save.txt"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(), expected);
}

TEST_F(FilesTest, ADirectoryIsNoFile) {
    fs::create_directory(Path("folder"));
    EXPECT_FALSE(Files::Exists(Path("folder")));
    std::string error;
    EXPECT_EQ(Files::ReadText(Path("folder"), &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(Files::Delete(Path("missing.txt")));
}

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesWhatWasThere) {
    // A directory in the way: the final rename fails, and no temporary file is left.
    fs::create_directory(Path("target"));
    std::string error;
    EXPECT_FALSE(Files::WriteText(Path("target"), "new", &error));
    EXPECT_NE(error.find("target"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(Path("target")));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"target"}));
}

TEST_F(FilesTest, MoveAsidePicksAFreeName) {
    ASSERT_TRUE(Files::WriteText(Path("wadata.txt"), "{broken"));
    const auto first = Files::MoveAside(Path("wadata.txt"), "20261223T000000Z");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->filename(), "wadata.txt.20261223T000000Z.corrupt");
    ASSERT_TRUE(Files::WriteText(Path("wadata.txt"), "{again"));
    const auto second = Files::MoveAside(Path("wadata.txt"), "20261223T000000Z");
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->filename(), "wadata.txt.20261223T000000Z-1.corrupt");
    EXPECT_EQ(Files::ReadText(*first), "{broken");
    EXPECT_FALSE(Files::Exists(Path("wadata.txt")));
}

TEST_F(FilesTest, ALimitedReadTellsWhyItReadNothing) {
    using Files::ReadFailure;
    ASSERT_TRUE(Files::WriteText(Path("ten.txt"), "0123456789"));
    fs::create_directory(Path("folder"));
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
    fs::create_symlink("loop", Path("loop"));
    ReadFailure failure = ReadFailure::Missing;
    EXPECT_EQ(Files::ReadText(Path("ten.txt"), 10, &failure), "0123456789") << "exactly the limit";
    const struct {
        const char* name;
        std::size_t limit;
        ReadFailure failure;
    } cases[] = {
        {"ten.txt", 9, ReadFailure::TooLarge},
        {"missing.txt", 100, ReadFailure::Missing},
        {"ten.txt/inside", 100, ReadFailure::Missing},
        {"folder", 100, ReadFailure::NotAFile},
        {"pipe", 100, ReadFailure::NotAFile},  // without a writer: it must not wait for one
        {"loop", 100, ReadFailure::Unreadable},
    };
    for (const auto& c : cases) {
        std::string error;
        failure = ReadFailure::Missing;
        EXPECT_EQ(Files::ReadText(Path(c.name), c.limit, &failure, &error), std::nullopt) << c.name;
        EXPECT_EQ(failure, c.failure) << c.name;
        EXPECT_NE(error.find(Path(c.name).string()), std::string::npos) << error;
    }
}

TEST_F(FilesTest, CopyAsideKeepsTheFileAndNamesTheCopyAsAMoveWould) {
    ASSERT_TRUE(Files::WriteBytes(Path("wadata.txt"), {'{', 0, 255, '}'}));
    ASSERT_TRUE(Files::WriteText(Path("wadata.txt.20261223T000000Z.corrupt"), "taken"));
    const auto copy = Files::CopyAside(Path("wadata.txt"), "20261223T000000Z");
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->filename(), "wadata.txt.20261223T000000Z-1.corrupt");
    EXPECT_EQ(Files::ReadBytes(*copy), (std::vector<std::uint8_t>{'{', 0, 255, '}'}));
    EXPECT_EQ(Files::ReadBytes(Path("wadata.txt")), (std::vector<std::uint8_t>{'{', 0, 255, '}'}));
    std::string error;
    EXPECT_EQ(Files::CopyAside(Path("missing.txt"), "20261223T000000Z", &error), std::nullopt);
    EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, StorageCreatesTheDataDirectoryOnFirstUse) {
    const Platform::Storage storage(dir.path / "fresh" / "glimora-word");
    EXPECT_FALSE(fs::exists(storage.DataDirectory()));
    EXPECT_EQ(storage.PathOf("wadata.txt"), dir.path / "fresh" / "glimora-word" / "wadata.txt");
    EXPECT_TRUE(fs::is_directory(storage.DataDirectory()));
}

}  // namespace
