// The settings' own file (the rule for damaged files) and the reset of the progress, which moves
// the progress file aside under a name of its own and never over an older one.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "glimora/word/core/settings/GWProgressReset.h"
#include "glimora/word/core/settings/GWSettingsPersister.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "platform/files/Files.h"
#include "support/WorldFixture.h"

namespace {

using Glimora::Word::GWProgressReset;
using Glimora::Word::GWSettingsData;
using Glimora::Word::GWSettingsPersister;
using Kestrum::Word::Assembling::GameProgressData;
using Kestrum::Word::Assembling::WAPersister;
namespace fs = std::filesystem;

class PlayerSettingsTest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempDirectory assets;
    Kestrum::Serialization::GamePersisters* persisters = nullptr;
    WAPersister* progress = nullptr;
    GWSettingsPersister* settings = nullptr;

    void SetUp() override {
        resources.AddRoot(assets.path);
        ASSERT_TRUE(Platform::Files::WriteText(
            assets.path / "stagedata.json",
            R"({"Stages":[{"StaticData":{"Identity":{"Id":"new_york","Name":"New York"},"IsMiniGame":false},)"
            R"("Levels":[{"Identity":{"Id":"one","Name":"One"},"SubLevels":[{"Words":["art","rat"]},{"Words":["top","pot"]}]}]}]})"));
        ASSERT_TRUE(Platform::Files::WriteText(assets.path / "dictionary_en.txt", "art\nrat\ntar\ntop\npot\nopt\n"));
    }
    // The persisters of a run, started as the engine starts them.
    void Start() {
        world = std::make_unique<Platform::World>(log, resources, storage);
        sink.Clear();
        Platform::SceneObject& root = world->CreateObject("GamePersisters");
        persisters = &root.AddComponent<Kestrum::Serialization::GamePersisters>();
        progress = &root.CreateChild("WAPersister").AddComponent<WAPersister>();
        settings = &root.CreateChild("SettingsPersister").AddComponent<GWSettingsPersister>();
        persisters->InitSystem();
    }
    fs::path SettingsFile() const { return dataDir.path / GWSettingsPersister::kFileName; }
    fs::path ProgressFile() const { return dataDir.path / "wadata.txt"; }
    std::string Read(const fs::path& path) const { return Platform::Files::ReadText(path).value_or("<none>"); }
    // Every file of the data directory but the ones named.
    std::vector<fs::path> OtherFiles(std::initializer_list<const char*> names) const {
        std::vector<fs::path> others;
        for (const auto& entry : fs::directory_iterator(dataDir.path)) {
            bool named = false;
            for (const char* name : names) named = named || entry.path().filename() == name;
            if (!named) others.push_back(entry.path());
        }
        return others;
    }
    GWProgressReset::Result Reset() { return GWProgressReset::Run(*progress, persisters->Serializer(), storage, log); }
};

TEST_F(PlayerSettingsTest, ChoicesAreSavedAndReadBackByTheNextRun) {
    Start();
    EXPECT_EQ(settings->Data(), GWSettingsData(false, false)) << "a fresh install";
    settings->SetReducedMotion(true);
    settings->SetLargerText(true);
    persisters->SaveAll();
    EXPECT_EQ(Read(SettingsFile()), R"({"ReducedMotion":true,"LargerText":true})");
    Start();
    EXPECT_EQ(settings->Data(), GWSettingsData(true, true));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerSettingsTest, ADamagedFileIsKeptAsideAndTheDefaultsHold) {
    const struct {
        const char* text;
        bool keptAside;  // a copy or the file itself, under a ".corrupt" name
        GWSettingsData read;
    } cases[] = {
        {"not json at all", true, {false, false}},
        {R"({"ReducedMotion":true,)", true, {false, false}},
        {R"([true,true])", true, {false, false}},
        // A value of the wrong kind: the rest is read, the file as it was is kept.
        {R"({"ReducedMotion":true,"LargerText":"yes"})", true, {true, false}},
        // A key this version does not know: a copy of the file keeps it.
        {R"({"ReducedMotion":true,"LargerText":true,"Theme":"dark"})", true, {true, true}},
        {R"({"ReducedMotion":true,"LargerText":false})", false, {true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        world.reset();  // its end saves what it holds
        for (const auto& entry : fs::directory_iterator(dataDir.path)) fs::remove_all(entry.path());
        ASSERT_TRUE(Platform::Files::WriteText(SettingsFile(), c.text));
        Start();
        EXPECT_EQ(settings->Data(), c.read);
        const std::vector<fs::path> aside = OtherFiles({"wadata.txt", GWSettingsPersister::kFileName});
        ASSERT_EQ(aside.size(), c.keptAside ? 1u : 0u);
        if (!c.keptAside) continue;
        EXPECT_EQ(aside.front().extension(), ".corrupt");
        EXPECT_EQ(Read(aside.front()), c.text) << "the file as it was";
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors().front().find(aside.front().string()), std::string::npos) << Errors().front();
        persisters->SaveAll();
        EXPECT_EQ(Platform::Files::ReadText(SettingsFile()), Platform::ToJson(c.read, false)) << "a good file again";
    }
}

TEST_F(PlayerSettingsTest, TheAsideNameSaysWhatAndWhen) {
    std::tm time{};
    time.tm_year = 2026 - 1900, time.tm_mon = 11, time.tm_mday = 25, time.tm_hour = 18, time.tm_min = 30, time.tm_sec = 5;
    EXPECT_EQ(GWProgressReset::AsideName(time), "wadata-2026-12-25-183005");
}

TEST_F(PlayerSettingsTest, AResetMovesTheProgressAsideAndNeverOverAnEarlierOne) {
    Start();
    progress->SetCoins(340);
    progress->SetIsSfxOn(false);
    progress->UnlockNext();
    persisters->SaveAll();
    const std::string played = Read(ProgressFile());
    settings->SetLargerText(true);
    persisters->SaveAll();

    const auto first = Reset();
    ASSERT_TRUE(first.done) << first.error;
    ASSERT_TRUE(first.keptAs.has_value());
    EXPECT_EQ(first.keptAs->parent_path(), dataDir.path);
    EXPECT_EQ(first.keptAs->filename().string().rfind("wadata-", 0), 0u) << *first.keptAs;
    EXPECT_EQ(first.keptAs->extension(), ".txt");
    EXPECT_EQ(Read(*first.keptAs), played) << "the old progress, whole";
    EXPECT_TRUE(sink.Contains(Platform::LogLevel::Info, "progress is reset; the old progress is kept as " + first.keptAs->string()));

    // Fresh progress, as on a first install, saved at once; the sound switch and the settings stay.
    EXPECT_EQ(progress->Coins(), 0);
    EXPECT_FALSE(progress->IsSfxOn());
    EXPECT_FALSE(progress->HasSeenTutorial());
    EXPECT_TRUE(progress->Stages()[0].Levels[0].SubLevels[0].HasUnlocked);
    EXPECT_FALSE(progress->Stages()[0].Levels[0].SubLevels[1].HasUnlocked);
    GameProgressData saved;
    ASSERT_TRUE(Platform::FromJson(Read(ProgressFile()), saved).ok);
    EXPECT_EQ(saved, progress->Progress());
    EXPECT_TRUE(settings->LargerText());

    // At once again, within the same second: a name of its own.
    const std::string fresh = Read(ProgressFile());
    const auto second = Reset();
    ASSERT_TRUE(second.done) << second.error;
    ASSERT_TRUE(second.keptAs.has_value());
    EXPECT_NE(*second.keptAs, *first.keptAs);
    EXPECT_EQ(Read(*first.keptAs), played) << "the first one is not written over";
    EXPECT_EQ(Read(*second.keptAs), fresh);
    EXPECT_EQ(Read(SettingsFile()), R"({"ReducedMotion":false,"LargerText":true})") << "the settings file stays";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerSettingsTest, AResetThatCannotMoveTheFileChangesNothing) {
    Start();
    progress->SetCoins(120);
    persisters->SaveAll();
    const std::string played = Read(ProgressFile());

    // Every free name taken (by directories, which nothing writes over).
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    for (int second = 0; second < 3; ++second) {
        std::tm at = local;
        at.tm_sec += second;
        std::mktime(&at);
        const std::string base = (dataDir.path / GWProgressReset::AsideName(at)).string();
        for (int attempt = 0; attempt < 100; ++attempt)
            fs::create_directory(base + (attempt == 0 ? std::string() : "-" + std::to_string(attempt)) + ".txt");
    }
    const auto blocked = Reset();
    EXPECT_FALSE(blocked.done);
    EXPECT_FALSE(blocked.keptAs.has_value());
    EXPECT_EQ(blocked.error, "no free name to keep " + ProgressFile().string() + " aside");
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors().front(), "progress is not reset: " + blocked.error);
    EXPECT_EQ(Read(ProgressFile()), played);
    EXPECT_EQ(progress->Coins(), 120);

    // A run that does not save keeps everything too: fresh progress could not be kept.
    storage.MakeReadOnly("another copy of the game keeps the data directory");
    const auto readOnly = Reset();
    EXPECT_FALSE(readOnly.done);
    EXPECT_EQ(readOnly.error, "this run does not save (another copy of the game keeps the data directory)");
    EXPECT_EQ(Read(ProgressFile()), played);
    EXPECT_EQ(progress->Coins(), 120);
}

}  // namespace
