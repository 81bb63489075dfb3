// Files of the data directory: atomic replacement, reads, deletes and moving damaged files aside.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/files/DataDirectory.h"
#include "platform/files/Files.h"
#include "platform/files/Storage.h"
#include "support/WorldFixture.h"

namespace {

namespace fs = std::filesystem;
namespace Files = Platform::Files;

// Each test gets its own fresh temporary directory, so an exact comparison with Listing() states
// everything an operation left behind, stray temporary files included.
class FilesTest : public ::testing::Test {
protected:
    TestSupport::TempDirectory dir;
    fs::path Path(const std::string& name) const { return dir.path / name; }
    // Directory iteration has no defined order, hence the sort before names are compared. Only the
    // top level is listed: a subdirectory appears as one name and its contents do not.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FilesTest, WriteReplacesTheWholeFileAndLeavesNothingElse) {
    // The first text is longer on purpose. Writing "short" over it in place without truncating
    // would leave "shorth longer first text", which the read below would catch.
    ASSERT_TRUE(Files::WriteText(Path("save.txt"), "a much longer first text"));
    ASSERT_TRUE(Files::WriteText(Path("save.txt"), "short"));
    EXPECT_EQ(Files::ReadText(Path("save.txt")), "short");
    EXPECT_EQ(Listing(), (std::vector<std::string>{"save.txt"})) << "no temporary file stays behind";

    // Neither parent directory exists yet, so the write has to create both. The bytes 0 and 255
    // show that the content is not handled as terminated text.
    ASSERT_TRUE(Files::WriteBytes(Path("nested/deeper/image.bin"), {0, 255, 7}));
    EXPECT_EQ(Files::ReadBytes(Path("nested/deeper/image.bin")), (std::vector<std::uint8_t>{0, 255, 7}));
    // Nothing wrote this file. A missing file gives nullopt, which callers can tell apart from the
    // empty string of a file without content.
    EXPECT_EQ(Files::ReadText(Path("empty.txt")), std::nullopt);
}

TEST_F(FilesTest, AWriteClearsTheTemporariesOfKilledWritersOnly) {
    // A reaped child's process id belongs to nobody (until the system hands it out again).
    const pid_t child = fork();
    // _exit ends the child without running the exit handlers or flushing the stream buffers it
    // inherited from the test process.
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    // Until it is reaped, an exited child still occupies its process id and would look alive to a
    // check by id. Only after this wait does the id count as dead.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string dead = "save.txt.tmp-" + std::to_string(child) + "-42";
    // The parent of the test process stands for a writer that is still running, so its
    // half-written file must survive.
    const std::string live = "save.txt.tmp-" + std::to_string(getppid()) + "-42";
    // The writer is dead here too, but the temporary belongs to another target. Writing save.txt
    // may clear only names that start with its own.
    const std::string other = "other.txt.tmp-" + std::to_string(child) + "-42";
    for (const std::string& name : {dead, live, other}) ASSERT_TRUE(Files::WriteText(Path(name), "half"));

    ASSERT_TRUE(Files::WriteText(Path("save.txt"), "whole"));
    std::vector<std::string> expected{live, other, "save.txt"};
    // Listing() returns sorted names, so the expectation is sorted the same way: other, then
    // save.txt, then live.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(), expected);
}

TEST_F(FilesTest, ADirectoryIsNoFile) {
    fs::create_directory(Path("folder"));
    // Exists answers for files only: the path is there, yet the result is false.
    EXPECT_FALSE(Files::Exists(Path("folder")));
    std::string error;
    EXPECT_EQ(Files::ReadText(Path("folder"), &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    // Deleting something that is already absent counts as success, because the wanted state holds.
    EXPECT_TRUE(Files::Delete(Path("missing.txt")));
}

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesWhatWasThere) {
    // A directory in the way: the final rename fails, and no temporary file is left.
    fs::create_directory(Path("target"));
    std::string error;
    EXPECT_FALSE(Files::WriteText(Path("target"), "new", &error));
    // The message has to name the path, so that a report tells which file could not be written.
    EXPECT_NE(error.find("target"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(Path("target")));
    // The exact listing covers the failure path as well: the temporary written before the rename
    // has to be removed when the rename fails.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"target"}));
}

TEST_F(FilesTest, MoveAsidePicksAFreeName) {
    ASSERT_TRUE(Files::WriteText(Path("wadata.txt"), "{broken"));
    // The caller supplies the time stamp, so using the same one twice forces a name collision
    // without depending on the clock.
    const auto first = Files::MoveAside(Path("wadata.txt"), "20261223T000000Z");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->filename(), "wadata.txt.20261223T000000Z.corrupt");
    ASSERT_TRUE(Files::WriteText(Path("wadata.txt"), "{again"));
    const auto second = Files::MoveAside(Path("wadata.txt"), "20261223T000000Z");
    ASSERT_TRUE(second.has_value());
    // The counter goes between the stamp and the ending, so every name still ends in .corrupt. The
    // plain name is tried first, then -1.
    EXPECT_EQ(second->filename(), "wadata.txt.20261223T000000Z-1.corrupt");
    // The first damaged file keeps its own content, which shows that the second move did not
    // replace it.
    EXPECT_EQ(Files::ReadText(*first), "{broken");
    EXPECT_FALSE(Files::Exists(Path("wadata.txt")));
}

// A FIFO with no writer would hold the open for ever, a device never ends, a huge file would
// be read whole into memory: each is refused at once, with its reason.
TEST_F(FilesTest, OnlyARegularFileWithinTheLimitIsRead) {
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    ASSERT_TRUE(Files::WriteText(Path("ten.txt"), "0123456789"));
    // The whole message is compared, not just a part. The ten-byte file is refused at limit 9 and
    // also at 0: zero is a real limit, and kNoSizeLimit is the value that lifts it.
    const struct {
        fs::path path;
        std::uintmax_t limit;
        std::string error;
    } refused[] = {
        {Path("fifo"), Files::kNoSizeLimit, Path("fifo").string() + " is not a regular file"},
        {"/dev/zero", Files::kNoSizeLimit, "/dev/zero is not a regular file"},
        {Path("ten.txt"), 9, Path("ten.txt").string() + " is larger than 9 bytes"},
        {Path("ten.txt"), 0, Path("ten.txt").string() + " is larger than 0 bytes"},
    };
    for (const auto& c : refused) {
        std::string error;
        EXPECT_EQ(Files::ReadBytes(c.path, &error, c.limit), std::nullopt) << c.path;
        EXPECT_EQ(error, c.error);
    }
    // Ten bytes pass a limit of 10, so only a strictly larger file is refused. The nullptr in
    // second place selects the overload that takes the error text before the limit.
    EXPECT_EQ(Files::ReadText(Path("ten.txt"), nullptr, 10), "0123456789") << "the limit itself is allowed";
}

// The lock is per open file, so a second claim in this process meets the first as another
// copy of the game would; it goes with its holder, and programs the game starts do not keep it.
TEST_F(FilesTest, OneStorageAtATimeOwnsADirectory) {
    // Held by pointer so that the lock can be released in the middle of the test by destroying its
    // holder.
    auto first = std::make_unique<Platform::Storage>(dir.path / "data");
    std::string error;
    ASSERT_EQ(first->ClaimDirectory(&error), Platform::Storage::Claim::Owned) << error;
    // The data directory did not exist before, so claiming it also creates it along with the lock
    // file.
    EXPECT_TRUE(fs::exists(dir.path / "data" / Platform::Storage::kLockFileName));
    Platform::Storage second(dir.path / "data");
    EXPECT_EQ(second.ClaimDirectory(), Platform::Storage::Claim::HeldByAnother);

    // A child that has replaced itself with another program (a browser opening a store page)
    // must not hold the lock on: the pipe closes on its exec, after which it is another program.
    int ready[2];
    // Both ends close on exec, which turns the pipe into a signal: its end of file tells the
    // parent that the child has become the other program.
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    const pid_t child = fork();
    if (child == 0) {
        ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(child, 0);
    ::close(ready[1]);
    char byte;
    // The read returns 0 once no write end is open. The parent has just closed its own copy,
    // without which this would block for ever, and the child's copy closes at its exec.
    EXPECT_EQ(::read(ready[0], &byte, 1), 0);
    ::close(ready[0]);
    // The child is still sleeping at this point. If it had kept the lock's descriptor across exec,
    // the lock would outlive the first storage and the next claim would be refused.
    first.reset();
    // The same object that was refused earlier may try again, and now succeeds.
    EXPECT_EQ(second.ClaimDirectory(), Platform::Storage::Claim::Owned);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // An empty path means there is no data directory at all, which is reported differently from a
    // directory that another holder owns.
    Platform::Storage none{fs::path()};
    EXPECT_EQ(none.ClaimDirectory(&error), Platform::Storage::Claim::NotPossible);
    // Plain joining would turn an empty directory and "wadata.txt" into the relative path
    // "wadata.txt", so PathOf has to return an empty path instead.
    EXPECT_EQ(none.PathOf("wadata.txt"), fs::path()) << "without a directory nothing points at the working directory";
}

TEST_F(FilesTest, AReadOnlyStorageCreatesNothing) {
    Platform::Storage storage(dir.path / "data");
    EXPECT_TRUE(storage.Writable());
    storage.MakeReadOnly("another copy saves");
    EXPECT_FALSE(storage.Writable());
    EXPECT_EQ(storage.ReadOnlyReason(), "another copy saves");
    // A read-only storage still answers with the full path, so existing files can be read. Unlike
    // the writable storage in the last test of this fixture, asking for it creates no directory.
    EXPECT_EQ(storage.PathOf("wadata.txt"), dir.path / "data" / "wadata.txt");
    EXPECT_FALSE(fs::exists(dir.path / "data"));
}

// The XDG base directory rules; with neither variable naming an absolute directory there is no
// data directory, rather than one that depends on where the program was started.
TEST(DataDirectoryTest, FollowsTheXdgRulesAndOtherwiseNamesNone) {
    // The value is copied because the pointer from getenv may become invalid once setenv changes
    // the variable. nullopt keeps an unset variable distinct from an empty one.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    // An absolute XDG_DATA_HOME wins, even without HOME. A relative, empty or unset one is passed
    // over for HOME plus .local/share. HOME has to be absolute too: "also-relative" and "" both
    // end in nullopt.
    const struct {
        const char* xdg;
        const char* home;
        std::optional<fs::path> expected;
    } cases[] = {
        {"/x/data", "/home/p", fs::path("/x/data/glimora-word")},
        {"relative/data", "/home/p", fs::path("/home/p/.local/share/glimora-word")},
        {"", "/home/p", fs::path("/home/p/.local/share/glimora-word")},
        {nullptr, "/home/p", fs::path("/home/p/.local/share/glimora-word")},
        {"/x/data", nullptr, fs::path("/x/data/glimora-word")},
        {nullptr, nullptr, std::nullopt},
        {"relative", "also-relative", std::nullopt},
        {nullptr, "", std::nullopt},
    };
    // A null value removes the variable, as setenv has no way to express that. The 1 makes it
    // overwrite what the previous case left.
    const auto set = [](const char* name, const char* value) {
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    };
    for (const auto& c : cases) {
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);
        // EXPECT rather than ASSERT: a failing case must not leave the function before the saved
        // variables are restored below.
        EXPECT_EQ(Platform::ResolveDataDirectory(std::nullopt), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
        // A directory given explicitly comes back unchanged in every environment, even a relative
        // one.
        EXPECT_EQ(Platform::ResolveDataDirectory(fs::path("given")), fs::path("given"));
    }
    set("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
    set("HOME", home ? home->c_str() : nullptr);
}

TEST_F(FilesTest, ALimitedReadTellsWhyItReadNothing) {
    using Files::ReadFailure;
    ASSERT_TRUE(Files::WriteText(Path("ten.txt"), "0123456789"));
    fs::create_directory(Path("folder"));
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
    // The link points at itself, so resolving it fails with an error other than absence.
    fs::create_symlink("loop", Path("loop"));
    ReadFailure failure = ReadFailure::Missing;
    EXPECT_EQ(Files::ReadText(Path("ten.txt"), 10, &failure), "0123456789") << "exactly the limit";
    // A path that runs through a regular file, ten.txt/inside, counts as Missing just like an
    // absent name. The link loop is Unreadable instead, because something is there that cannot be
    // opened.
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
        // Set again for each case, so that a result from the previous round cannot be taken for
        // this one's.
        failure = ReadFailure::Missing;
        EXPECT_EQ(Files::ReadText(Path(c.name), c.limit, &failure, &error), std::nullopt) << c.name;
        EXPECT_EQ(failure, c.failure) << c.name;
        EXPECT_NE(error.find(Path(c.name).string()), std::string::npos) << error;
    }
}

TEST_F(FilesTest, CopyAsideKeepsTheFileAndNamesTheCopyAsAMoveWould) {
    ASSERT_TRUE(Files::WriteBytes(Path("wadata.txt"), {'{', 0, 255, '}'}));
    // Occupies the name a copy would take first, so the copy has to move on to the -1 name.
    ASSERT_TRUE(Files::WriteText(Path("wadata.txt.20261223T000000Z.corrupt"), "taken"));
    const auto copy = Files::CopyAside(Path("wadata.txt"), "20261223T000000Z");
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->filename(), "wadata.txt.20261223T000000Z-1.corrupt");
    EXPECT_EQ(Files::ReadBytes(*copy), (std::vector<std::uint8_t>{'{', 0, 255, '}'}));
    // The original must stay byte for byte, which is the difference from MoveAside.
    EXPECT_EQ(Files::ReadBytes(Path("wadata.txt")), (std::vector<std::uint8_t>{'{', 0, 255, '}'}));
    std::string error;
    EXPECT_EQ(Files::CopyAside(Path("missing.txt"), "20261223T000000Z", &error), std::nullopt);
    EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, StorageCreatesTheDataDirectoryOnFirstUse) {
    const Platform::Storage storage(dir.path / "fresh" / "glimora-word");
    // Asking for the directory's path does not create it. The PathOf call below does, including
    // the missing parent, so a caller can write to the returned path at once.
    EXPECT_FALSE(fs::exists(storage.DataDirectory()));
    EXPECT_EQ(storage.PathOf("wadata.txt"), dir.path / "fresh" / "glimora-word" / "wadata.txt");
    EXPECT_TRUE(fs::is_directory(storage.DataDirectory()));
}

}  // namespace
