// Text resources by name across asset folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/resources/TextResources.h"

namespace {

namespace fs = std::filesystem;

// Each test works in its own directory tree named after it: SetUp makes the folders a and b, and
// TearDown removes the whole tree.
class TextResourcesTest : public ::testing::Test {
protected:
    // Runs while the fixture is constructed, when googletest has already set the current test, so
    // current_test_info() is not null.
    fs::path dir = fs::temp_directory_path() /
                   ("glimora-res-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir / "a"), fs::create_directories(dir / "b"); }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // test reads it.
    void Write(const fs::path& p, const std::string& text) { std::ofstream(dir / p) << text; }
};

TEST_F(TextResourcesTest, FirstMatchWinsAcrossFoldersAndExtensions) {
    Write("a/stagedata.json", "json in a");
    Write("a/stagedata.txt", "txt in a");
    Write("b/stagedata", "plain in b");
    Write("b/dictionary_en.txt", "cat\ndog\n");
    Platform::TextResources resources({dir / "a", dir / "b"});

    // Three files fit this name: folder a comes before b, and within a the .txt comes before the
    // .json.
    EXPECT_EQ(resources.LoadText("stagedata"), "txt in a");
    EXPECT_EQ(resources.LoadText("dictionary_en"), "cat\ndog\n");
    EXPECT_EQ(resources.LoadText("missing"), std::nullopt);
    EXPECT_EQ(resources.LoadText(""), std::nullopt);
}

}  // namespace
