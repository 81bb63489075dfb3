// A run that does not own its data directory (another copy of the game has it, or there is none)
// changes nothing in it: no save, no delete, no damaged file moved aside.
#include <gtest/gtest.h>

#include "kestrum/serialization/GamePersisters.h"
#include "platform/files/Files.h"
#include "support/WorldFixture.h"

namespace {

using Kestrum::Serialization::GamePersisters;
using Kestrum::Serialization::IDataSerializer;
using Kestrum::Serialization::JsonDataSerializer;

struct Count {
    int N = 0;
};
// Chosen by the pointer's type, as the serializer needs a field list for each record type it
// writes.
constexpr auto JsonFields(const Count*) { return std::tuple{Platform::JsonField("N", &Count::N)}; }

// Saves its count at every save, as the progress store does.
class CountPersister : public Platform::ComponentOf<CountPersister>,
                       public Kestrum::Serialization::IPersister<Count> {
public:
    explicit CountPersister(std::filesystem::path path_) : path(std::move(path_)) {}
    // Counts before it writes, and ignores the result, so saves tells how often Save was called
    // even when the serializer refuses to write.
    void Save(IDataSerializer& serializer) override { serializer.Save(Count{++saves}, path, false); }
    void Reset(IDataSerializer& serializer) override { serializer.Delete(path); }
    void Init(IDataSerializer&) override {}
    void StartPersister(GamePersisters&) override {}
    std::filesystem::path path;
    int saves = 0;
};

class ReadOnlyStorageTest : public TestSupport::WorldFixture {
protected:
    std::filesystem::path file = dataDir.path / "record.txt";
    void SetUp() override {
        // Written before the storage becomes read-only. The 7 differs from whatever the tests try
        // to save (8, or the counts 1 to 3), so a write that slipped through would show.
        ASSERT_TRUE(Platform::Files::WriteText(file, R"({"N":7})"));
        storage.MakeReadOnly("another copy of the game saves");
    }
};

TEST_F(ReadOnlyStorageTest, TheSerializerLeavesEveryFileAsItIs) {
    // The storage is passed in here; it is what tells the serializer that it must not write.
    JsonDataSerializer serializer(log, &storage);
    EXPECT_FALSE(serializer.Save(Count{8}, file, false));
    // Delete returns nothing, so the unchanged text read back next is the proof that it was
    // refused.
    serializer.Delete(file);
    EXPECT_EQ(Platform::Files::ReadText(file), R"({"N":7})");
    EXPECT_TRUE(Errors().empty()) << "the run said once, at its start, that it does not save";

    // Platform::Files writes directly and does not ask the storage, which lets the test play the
    // other copy of the game.
    ASSERT_TRUE(Platform::Files::WriteText(file, "{broken"));
    EXPECT_EQ(serializer.Load<Count>(file), std::nullopt);
    EXPECT_EQ(Platform::Files::ReadText(file), "{broken") << "the owner of the directory decides what to do with it";
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("it is left as it is, since this run does not save"), std::string::npos) << Errors()[0];
}

TEST_F(ReadOnlyStorageTest, TheSavesOfTheAppsEventsWriteNothing) {
    Platform::SceneObject& root = world->CreateObject("GamePersisters");
    auto& system = root.AddComponent<GamePersisters>();
    auto& persister = root.CreateChild("Count").AddComponent<CountPersister>(file);
    system.InitSystem();
    world->NotifyFocus(false);
    world->NotifyPause(true);
    system.ResetPersisters();
    world->NotifyQuit();
    // Focus, pause and quit each ask for one save, which makes 3. ResetPersisters goes through
    // Delete and does not count. The persister did its part each time, so the unchanged file is
    // due to the serializer alone.
    EXPECT_EQ(persister.saves, 3);
    EXPECT_EQ(Platform::Files::ReadText(file), R"({"N":7})");
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
