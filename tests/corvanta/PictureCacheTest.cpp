// The picture cache's folder: its total size and count limits with the least recently used giving
// way, what it keeps from one run to the next, the room it leaves the saves, the pictures it takes
// over from where earlier versions kept them, and the files it leaves alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "corvanta/cross_promo/core/PictureCache.h"
#include "platform/files/Files.h"
#include "support/WorldFixture.h"

namespace {

using Corvanta::CrossPromo::PictureCache;
using Corvanta::CrossPromo::PictureCacheLimits;
namespace fs = std::filesystem;

// Parentheses matter here: braces would make a list of the two numbers instead of count copies of
// value.
std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t value = 7) { return std::vector<std::uint8_t>(count, value); }

// Works in a fresh temporary directory, with the cache's folder one level below it. That leaves
// the directory itself free to play the place where earlier versions kept their pictures.
class PictureCacheTest : public ::testing::Test {
protected:
    TestSupport::TempDirectory dir;
    // Declared after dir, because its initial value is built from dir's path.
    fs::path folder = dir.path / PictureCache::kFolderName;

    // Also checks a rule of the cache on the way: a reason is given exactly when the store is
    // refused.
    static bool Store(PictureCache& cache, const std::string& name, std::size_t bytes) {
        std::string reason;
        const bool stored = cache.Store(name, Bytes(bytes), reason);
        EXPECT_EQ(stored, reason.empty()) << name << ": " << reason;
        return stored;
    }
    // Not a mere look: a successful read counts as a use and changes which picture gives way next.
    static bool Read(PictureCache& cache, const std::string& name) {
        bool moved = false;
        std::string problem;
        return cache.Read(name, moved, problem).has_value();
    }
    // With the error code, a folder that does not exist yields an empty list instead of an
    // exception. The names are sorted because a directory is listed in no particular order.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PictureCacheTest, TheLeastRecentlyUsedGiveWayWhenTheSizeOrTheCountWouldPassItsLimit) {
    struct Case {
        const char* name;
        PictureCacheLimits limits;
    };
    // The limits are total bytes, number of files and the bytes to leave free on the disk. With
    // 250 bytes, a third picture of 100 would make 300; with a count of 2, it would be one too
    // many. Either way b has to go, and the other limit is too wide to matter.
    for (const Case& c : {Case{"size", {250, 10, 0}}, Case{"count", {10000, 2, 0}}}) {
        // The second case must not find the first one's pictures.
        fs::remove_all(folder);
        PictureCache cache(folder, c.limits);
        ASSERT_TRUE(Store(cache, "a.png", 100));
        ASSERT_TRUE(Store(cache, "b.png", 100));
        EXPECT_TRUE(Read(cache, "a.png"));  // a is now the more recent
        ASSERT_TRUE(Store(cache, "c.png", 100));
        EXPECT_EQ(Files(), (std::vector<std::string>{"a.png", "c.png"})) << c.name;
        EXPECT_EQ(cache.TotalBytes(), 200u) << c.name;
        EXPECT_EQ(cache.Count(), 2u) << c.name;
        EXPECT_FALSE(Read(cache, "b.png")) << c.name;
    }
}

TEST_F(PictureCacheTest, TheOrderOfUseAndTheLimitsHoldFromOneRunToTheNext) {
    {
        // The block ends this cache before the next one opens the folder. After the two reads the
        // order of use, oldest first, is c, d, a, b, so the later limit of 200 bytes drops c and d
        // on opening, before anything is stored.
        PictureCache cache(folder, {1000, 10, 0});
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) ASSERT_TRUE(Store(cache, name, 100));
        EXPECT_TRUE(Read(cache, "a.png"));
        EXPECT_TRUE(Read(cache, "b.png"));
    }
    // A later run with a lower limit keeps the two pictures used last.
    PictureCache cache(folder, {200, 10, 0});
    EXPECT_EQ(cache.TotalBytes(), 200u);
    EXPECT_EQ(Files(), (std::vector<std::string>{"a.png", "b.png"}));
}

TEST_F(PictureCacheTest, NothingIsWrittenThatTheCacheOrTheDiskCannotSpare) {
    PictureCache small(folder, {100, 10, 0});
    std::string reason;
    // One byte over the limit, with the folder still empty: making room could not help.
    EXPECT_FALSE(small.Store("big.png", Bytes(101), reason));
    EXPECT_NE(reason.find("more than the cache's limit"), std::string::npos) << reason;

    // However large the disk, no cache may eat into what the saves keep.
    PictureCache greedy(folder, {100, 10, std::uintmax_t{1} << 62});
    // Cleared so that the text of the first refusal cannot pass for the second.
    reason.clear();
    // Ten bytes fit the limits on size and count, so only the room to leave free, 2 to the power
    // of 62 bytes, can refuse them.
    EXPECT_FALSE(greedy.Store("small.png", Bytes(10), reason));
    EXPECT_NE(reason.find("kept for the saves"), std::string::npos) << reason;
    EXPECT_TRUE(Files().empty());
}

TEST_F(PictureCacheTest, APictureAnEarlierVersionLeftInTheDataDirectoryMovesInWhenAskedFor) {
    // The different fill values let the comparison below tell whose bytes came back.
    ASSERT_TRUE(Platform::Files::WriteBytes(dir.path / "a.png", Bytes(50, 1)));
    ASSERT_TRUE(Platform::Files::WriteBytes(dir.path / "huge.png", Bytes(500, 2)));
    ASSERT_TRUE(Platform::Files::WriteText(dir.path / "wadata.txt", "the saves"));
    PictureCache cache(folder, {200, 10, 0}, dir.path);

    bool moved = false;
    std::string problem;
    const auto bytes = cache.Read("a.png", moved, problem);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(moved);
    EXPECT_EQ(*bytes, Bytes(50, 1));
    EXPECT_FALSE(fs::exists(dir.path / "a.png"));
    EXPECT_EQ(Files(), std::vector<std::string>{"a.png"});
    // A picture that moved in counts towards the total like a stored one.
    EXPECT_EQ(cache.TotalBytes(), 50u);

    EXPECT_FALSE(cache.Read("huge.png", moved, problem).has_value()) << "more than the cache holds: left where it is";
    EXPECT_TRUE(fs::exists(dir.path / "huge.png"));
    // Asking for the saves by name does not move them either, although they lie in the same
    // directory and would fit.
    EXPECT_FALSE(cache.Read("wadata.txt", moved, problem).has_value());
    EXPECT_TRUE(fs::exists(dir.path / "wadata.txt"));
}

TEST_F(PictureCacheTest, FilesThatAreNotPicturesAreNeitherCountedNorTouched) {
    // At 500 bytes the note alone is over the limit of 200. Were it counted, the total would not
    // be 0 and the 150 bytes of a.png would find no room; were it treated as a picture, it could
    // be removed to make some.
    ASSERT_TRUE(Platform::Files::WriteText(folder / "notes.txt", std::string(500, 'x')));
    PictureCache cache(folder, {200, 10, 0});
    EXPECT_EQ(cache.TotalBytes(), 0u);
    EXPECT_TRUE(Store(cache, "a.png", 150));
    EXPECT_EQ(Files(), (std::vector<std::string>{"a.png", "notes.txt"}));
}

}  // namespace
