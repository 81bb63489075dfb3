// Saved progress survives the program being killed at any moment: a child saves changed progress
// in a loop and is killed with SIGKILL at random times, again and again; every time the save file
// loads through the real progress store and holds the last save the child reported or the one it
// was making, never a torn, empty or mixed file, and the next child goes on from there.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "crash/SaveLoopRecord.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "platform/files/Files.h"
#include "support/WorldFixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Kestrum::Word::Assembling::WAPersister;

constexpr int kRounds = 500;
constexpr int kMaxKillDelayMicroseconds = 20000;

// A running child with its stdout on a pipe.
class Child {
public:
    Child(const fs::path& dataDir, const fs::path& assetsDir) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        const std::string program = GLIMORA_SAVE_LOOP_CHILD;
        const std::string data = dataDir.string(), assets = assetsDir.string();
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(data.c_str()),
                        const_cast<char*>(assets.c_str()), nullptr};
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        m_out = fds[0];
    }
    ~Child() {
        Kill();
        if (m_out >= 0) ::close(m_out);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Running() const { return m_pid > 0; }
    // The first line, waiting up to the timeout; none when the child said nothing or ended.
    std::optional<std::string> FirstLine(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (m_text.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd p{m_out, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            if (!ReadSome()) return std::nullopt;
        }
        return m_text.substr(0, m_text.find('\n'));
    }
    // Kills the child and waits for it; true when SIGKILL is what ended it.
    bool Kill() {
        if (m_pid <= 0) return false;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    // Everything it wrote, once it has ended.
    const std::string& AllOutput() {
        while (ReadSome()) {
        }
        return m_text;
    }

private:
    bool ReadSome() {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(m_out, buffer, sizeof buffer)) < 0 && errno == EINTR) {
        }
        if (n <= 0) return false;
        m_text.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_text;
};

// The number in the last whole line "saved N", or fallback. Lines this short reach a pipe whole.
int LastSaved(const std::string& output, int fallback) {
    int last = fallback;
    std::size_t pos = 0;
    while (true) {
        const std::size_t end = output.find('\n', pos);
        if (end == std::string::npos) break;
        const std::string line = output.substr(pos, end - pos);
        if (line.rfind("saved ", 0) == 0) last = std::stoi(line.substr(6));
        pos = end + 1;
    }
    return last;
}

class SaveKillTest : public ::testing::Test {
protected:
    TestSupport::TempDirectory assets;
    TestSupport::TempDirectory data;

    void SetUp() override {
        ASSERT_TRUE(Platform::Files::WriteText(assets.path / "stagedata.json", Platform::ToJson(SaveLoop::Content(), true)));
        ASSERT_TRUE(Platform::Files::WriteText(assets.path / "dictionary_en.txt", SaveLoop::kDictionary));
    }

    struct Loaded {
        int coins = -1;
        std::vector<std::string> words;
        std::vector<std::string> errors;
        bool fresh = false;  // nothing was loaded
    };
    // Loads the save file as the game does at start-up, without writing it back.
    Loaded LoadAsTheGameDoes() {
        Platform::Log log;
        Platform::MemoryLogSink sink(log);
        Platform::TextResources resources;
        resources.AddRoot(assets.path);
        Platform::Storage storage(data.path);
        Platform::World world(log, resources, storage);
        Platform::SceneObject& root = world.CreateObject("GamePersisters");
        auto& persisters = root.AddComponent<Kestrum::Serialization::GamePersisters>();
        auto& progress = root.CreateChild("WAPersister").AddComponent<WAPersister>();
        persisters.InitSystem();
        Loaded loaded;
        loaded.errors = sink.Lines(Platform::LogLevel::Error);
        for (const auto& line : sink.Lines(Platform::LogLevel::Info)) loaded.fresh |= line == "data doesnt exist, create new";
        if (!progress.Stages().empty()) {
            loaded.coins = progress.Coins();
            loaded.words = progress.Stages()[0].Levels[0].SubLevels[0].ExtraWords.Words;
        }
        // Gone before the world, so that the end of the world does not save what was just checked.
        world.Destroy(root);
        world.Tick(0.0f);
        return loaded;
    }
    // Temporary files of saves that a kill cut short: counted, then removed.
    int SweepTemporaries() {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(data.path)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("wadata.txt.tmp-", 0) != 0) continue;
            ++count;
            fs::remove(entry.path());
        }
        return count;
    }
    std::vector<std::string> OtherFiles() const {
        std::vector<std::string> others;
        for (const auto& entry : fs::directory_iterator(data.path))
            if (entry.path().filename() != "wadata.txt") others.push_back(entry.path().filename().string());
        return others;
    }
};

TEST_F(SaveKillTest, EveryKillLeavesTheLastSaveOrTheOneBeingMade) {
    std::mt19937 random(20261223u);
    std::uniform_int_distribution<int> delay(0, kMaxKillDelayMicroseconds);
    int expectedStart = 0;
    int cutShort = 0;          // kills that landed inside a save, before its rename
    int renamedUnreported = 0;  // kills after the rename, before the child could say so
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Child child(data.path, assets.path);
        ASSERT_TRUE(child.Running());
        const auto started = child.FirstLine(std::chrono::seconds(10));
        ASSERT_TRUE(started.has_value()) << "the child did not start: " << child.AllOutput();
        ASSERT_EQ(*started, "started " + std::to_string(expectedStart)) << "the child goes on from what loaded";

        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_TRUE(child.Kill()) << "the child ended before it was killed";
        const int reported = LastSaved(child.AllOutput(), expectedStart);
        cutShort += SweepTemporaries();

        const Loaded loaded = LoadAsTheGameDoes();
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        ASSERT_FALSE(loaded.fresh) << "the save file was missing";
        ASSERT_TRUE(loaded.coins == reported || loaded.coins == reported + 1)
            << "loaded " << loaded.coins << " coins, the child last reported saving " << reported;
        renamedUnreported += loaded.coins == reported + 1;
        ASSERT_EQ(loaded.words, loaded.coins == 0 ? std::vector<std::string>{} : SaveLoop::Words(loaded.coins))
            << "the file is not the whole record of one save";
        ASSERT_EQ(OtherFiles(), std::vector<std::string>{}) << "nothing was moved aside or left over";
        expectedStart = loaded.coins;
    }
    std::printf("%d kills, %d saves in all, %d kills inside a save, %d after a rename but before its report\n", kRounds,
                expectedStart, cutShort, renamedUnreported);
    EXPECT_GT(cutShort, 0) << "no kill landed inside a save: the test proves nothing";
}

}  // namespace
