// The persisters' system and the JSON serializer behind it.
#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "kestrum/serialization/GamePersisters.h"
#include "platform/files/Files.h"
#include "support/WorldFixture.h"

namespace {

using Kestrum::Serialization::GamePersisters;
using Kestrum::Serialization::IDataSerializer;
using Kestrum::Serialization::IPersister;
using Journal = std::vector<std::string>;

// The defaulted comparison lets the tests compare whole records in one EXPECT_EQ, including
// against the std::optional that Load returns. The defaults matter too: a field that cannot be
// read keeps them.
struct Record {
    int A = 0;
    bool B = false;
    bool operator==(const Record&) const = default;
};
// The pointer parameter is unnamed and never read; its type alone picks this overload for Record.
// The order in the tuple is the order of the keys in the saved text, {"A":1,"B":true}, which the
// serializer test compares character by character.
constexpr auto JsonFields(const Record*) {
    return std::tuple{Platform::JsonField("A", &Record::A), Platform::JsonField("B", &Record::B)};
}

// Writes one line per call into a journal shared with the fixture. The journal has to outlive the
// persister, since some tests destroy the world first and then read what was saved on the way out.
class JournalPersister : public Platform::ComponentOf<JournalPersister>, public IPersister<Record> {
public:
    JournalPersister(std::string name_, std::shared_ptr<Journal> journal_)
        : name(std::move(name_)), journal(std::move(journal_)) {}
    void Save(IDataSerializer&) override { journal->push_back(name + ".Save"); }
    void Reset(IDataSerializer&) override { journal->push_back(name + ".Reset"); }
    void Init(IDataSerializer&) override { journal->push_back(name + ".Init"); }
    void StartPersister(GamePersisters& persisters) override {
        journal->push_back(name + ".Start");
        owner = &persisters;
    }
    std::string name;
    std::shared_ptr<Journal> journal;
    // Null until StartPersister has run, so a test can tell which system started this persister.
    GamePersisters* owner = nullptr;
};

class GamePersistersTest : public TestSupport::WorldFixture {
protected:
    std::shared_ptr<Journal> journal = TestSupport::NewJournal();
};

TEST_F(GamePersistersTest, FindsPersistersBelowItInHierarchyOrderAndInitialisesAllBeforeStarting) {
    Platform::SceneObject& root = world->CreateObject("GamePersisters");
    auto& system = root.AddComponent<GamePersisters>();
    Platform::SceneObject& hidden = root.CreateChild("Hidden");
    hidden.AddComponent<JournalPersister>("progress", journal);
    // Inactive before InitSystem, yet its entries are expected below: the search must not skip
    // inactive objects, or their data would be neither loaded nor saved.
    hidden.SetActive(false);
    root.CreateChild("Rate").AddComponent<JournalPersister>("rate", journal);

    system.InitSystem();
    // All Init entries come before the first Start, so a persister may use another one's loaded
    // data when it starts. "Hidden" was created before "Rate", which puts progress first in both
    // rounds.
    EXPECT_EQ(*journal, (Journal{"progress.Init", "rate.Init", "progress.Start", "rate.Start"}));
    EXPECT_EQ(hidden.GetComponent<JournalPersister>()->owner, &system);
    // Both persisters have this type, so the lookup must return the first in hierarchy order.
    EXPECT_EQ(system.GetPersister<JournalPersister>()->name, "progress");

    journal->clear();
    system.SaveAll();
    system.ResetPersisters();
    EXPECT_EQ(*journal, (Journal{"progress.Save", "rate.Save", "progress.Reset", "rate.Reset"}));
}

TEST_F(GamePersistersTest, SavesAllOnceWhenTheAppLosesTheFocusIsPausedOrEnds) {
    Platform::SceneObject& root = world->CreateObject("GamePersisters");
    auto& system = root.AddComponent<GamePersisters>();
    root.CreateChild("Progress").AddComponent<JournalPersister>("progress", journal);
    root.CreateChild("Rate").AddComponent<JournalPersister>("rate", journal);
    system.InitSystem();
    const Journal both{"progress.Save", "rate.Save"};
    // The rows run in order on one world and each builds on the state left by the one before.
    // "Paused once more", for instance, saves because "resumed" came first, while "paused again"
    // finds the game already paused and saves nothing. The last row destroys the world, so no row
    // can follow it.
    const struct {
        const char* what;
        std::function<void()> event;
        Journal saves;
    } cases[] = {
        {"frames", [this] { Frames(5); }, {}},
        {"focus lost", [this] { world->NotifyFocus(false); }, both},
        {"focus lost again", [this] { world->NotifyFocus(false); }, {}},
        {"focus gained", [this] { world->NotifyFocus(true); }, {}},
        {"paused", [this] { world->NotifyPause(true); }, both},
        {"paused again, frames while paused", [this] { world->NotifyPause(true), Frames(5); }, {}},
        {"resumed", [this] { world->NotifyPause(false); }, {}},
        {"paused once more", [this] { world->NotifyPause(true); }, both},
        {"quit", [this] { world->NotifyQuit(); }, both},
        {"quit again, and the world's end", [this] { world->NotifyQuit(), world.reset(); }, {}},
    };
    // Drops the Init and Start entries, so the first row starts from an empty journal.
    journal->clear();
    for (const auto& c : cases) {
        c.event();
        EXPECT_EQ(*journal, c.saves) << c.what;
        journal->clear();
    }
}

TEST_F(GamePersistersTest, AWorldEndingWithoutTheQuitNotificationStillSaves) {
    Platform::SceneObject& root = world->CreateObject("GamePersisters");
    auto& system = root.AddComponent<GamePersisters>();
    // The persister sits on the system's own object this time, not on a child, so the search has
    // to cover that object as well.
    root.AddComponent<JournalPersister>("progress", journal);
    system.InitSystem();
    system.InitSystem();  // initialised again: still one save per event
    journal->clear();
    // Destroys the world with no NotifyQuit before it. The journal survives because the fixture
    // holds a share of it, and one entry rather than two shows that the second InitSystem did not
    // register the system twice.
    world.reset();
    EXPECT_EQ(*journal, Journal{"progress.Save"});
}

TEST_F(GamePersistersTest, ADestroyedSystemNoLongerListens) {
    Platform::SceneObject& root = world->CreateObject("GamePersisters");
    root.AddComponent<GamePersisters>();
    root.CreateChild("Progress").AddComponent<JournalPersister>("progress", journal);
    root.GetComponent<GamePersisters>()->InitSystem();
    world->Destroy(root);
    // Lets a frame pass before the events are sent, so that a removal put off until then has taken
    // place.
    Frames(1);
    // Clears whatever was written up to and during the destruction; the test is about the events
    // that follow. A listener left behind would add a Save entry, or be called on a destroyed
    // object.
    journal->clear();
    world->NotifyFocus(false);
    world->NotifyPause(true);
    world.reset();
    EXPECT_TRUE(journal->empty());
}

TEST_F(GamePersistersTest, SerializerSavesLoadsAndDeletes) {
    Kestrum::Serialization::JsonDataSerializer serializer(log);
    const auto path = dataDir.path / "record.txt";
    // A missing file is an ordinary first start: no record, and no error either, as the check at
    // the end of the test confirms.
    EXPECT_EQ(serializer.Load<Record>(path), std::nullopt);
    ASSERT_TRUE(serializer.Save(Record{1, true}, path, false));
    EXPECT_EQ(Platform::Files::ReadText(path), R"({"A":1,"B":true})");
    EXPECT_EQ(serializer.Load<Record>(path), (Record{1, true}));
    EXPECT_TRUE(serializer.Exists(path));
    serializer.Delete(path);
    // Deleting a file that is already gone must pass quietly.
    serializer.Delete(path);
    EXPECT_FALSE(serializer.Exists(path));
    // A folder at the path counts as no record and is not reported as damage.
    std::filesystem::create_directory(dataDir.path / "folder");
    EXPECT_EQ(serializer.Load<Record>(dataDir.path / "folder"), std::nullopt);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GamePersistersTest, DamagedFileIsKeptAsideWithOneErrorAndCountsAsMissing) {
    Kestrum::Serialization::JsonDataSerializer serializer(log);
    const auto path = dataDir.path / "record.txt";
    for (const std::string text : {"", "{\"A\":1,\"B\":tr", "[]", "\x00\x01garbage"}) {
        // Errors from the previous pass would otherwise break the count of exactly one below.
        sink.Clear();
        ASSERT_TRUE(Platform::Files::WriteText(path, text));
        EXPECT_EQ(serializer.Load<Record>(path), std::nullopt);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find(path.string()), std::string::npos);
        EXPECT_NE(Errors()[0].find(".corrupt"), std::string::npos);
        EXPECT_FALSE(serializer.Exists(path)) << "moved, so a fresh save cannot replace it";
    }
    // Four passes damaged the same path, so four files must remain: each one set aside needs a
    // name of its own, or a later one would replace an earlier one.
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.path))
        kept += entry.path().extension() == ".corrupt";
    EXPECT_EQ(kept, 4);
}

// A persister that fails while it loads.
class ThrowingPersister : public Platform::ComponentOf<ThrowingPersister>, public IPersister<Record> {
public:
    void Save(IDataSerializer&) override { ++saves; }
    void Reset(IDataSerializer&) override {}
    // Stands for a failure that is not about the file's contents, so it must be reported as a
    // failed load rather than treated as a damaged or missing record.
    void Init(IDataSerializer&) override { throw std::bad_alloc(); }
    void StartPersister(GamePersisters&) override {}
    int saves = 0;
};

TEST_F(GamePersistersTest, APersisterThatThrowsWhileLoadingIsReportedNeverSavedAndEndsTheProgram) {
    Platform::SceneObject& root = world->CreateObject("GamePersisters");
    auto& system = root.AddComponent<GamePersisters>();
    auto& broken = root.CreateChild("Broken").AddComponent<ThrowingPersister>();
    root.CreateChild("Rate").AddComponent<JournalPersister>("rate", journal);
    // The exception must not leave InitSystem. The broken persister comes first in the hierarchy,
    // so the entries of "rate" show that the loop goes on after the failure.
    system.InitSystem();
    EXPECT_EQ(*journal, (Journal{"rate.Init", "rate.Start"})) << "the others load as ever";
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "saved data cannot be loaded (std::bad_alloc); the game cannot start");
    EXPECT_TRUE(world->QuitRequested());
    EXPECT_EQ(world->ExitCode(), 1);
    // Saving a persister whose data was never loaded could replace the player's stored record with
    // defaults, so SaveAll has to pass it over and still save the rest.
    system.SaveAll();
    EXPECT_EQ(broken.saves, 0);
    EXPECT_EQ(journal->back(), "rate.Save");
}

TEST_F(GamePersistersTest, LoadingTellsAMissingFileFromAnUnreadableOversizeOrPartlyReadOne) {
    using Kestrum::Serialization::LoadStatus;
    Kestrum::Serialization::JsonDataSerializer serializer(log);
    const auto path = dataDir.path / "record.txt";
    // Counts the files set aside so far. The expected number rises through the test, 0, 1, then 2,
    // since nothing removes them.
    const auto aside = [this] {
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path))
            kept += entry.path().extension() == ".corrupt";
        return kept;
    };
    EXPECT_EQ(serializer.LoadRecord<Record>(path, 64).status, LoadStatus::Missing);

    // Both values have another JSON type than their field, but nothing is lost: 1.0 is the whole
    // number 1, and 1 reads as true. Such a record must not be listed as dropped.
    ASSERT_TRUE(Platform::Files::WriteText(path, R"({"A":1.0,"B":1})"));
    auto read = serializer.LoadRecord<Record>(path, 64);
    EXPECT_EQ(read.status, LoadStatus::Loaded);
    EXPECT_EQ(read.record, (Record{1, true}));
    EXPECT_TRUE(read.dropped.empty()) << "read as they say";

    ASSERT_TRUE(Platform::Files::WriteText(path, R"({"A":[1],"B":true})"));
    read = serializer.LoadRecord<Record>(path, 64);
    // A list cannot become an int, so A keeps its default 0 while B is still read. One bad entry
    // does not cost the whole record.
    EXPECT_EQ(read.record, (Record{0, true}));
    EXPECT_EQ(read.dropped, (std::vector<std::string>{"1 entry not held as written (A is a list, not a whole number)"}));
    EXPECT_EQ(aside(), 0) << "kept aside by the caller, before it saves";
    EXPECT_EQ(serializer.Load<Record>(path), (Record{0, true}));
    EXPECT_EQ(aside(), 1) << "the plain load keeps it aside itself";
    // The single error comes from the plain Load. LoadRecord hands its findings to the caller in
    // dropped and logs nothing for them.
    EXPECT_EQ(Errors().size(), 1u);

    // One byte over the limit of 64 that is passed to LoadRecord.
    ASSERT_TRUE(Platform::Files::WriteText(path, std::string(65, ' ')));
    EXPECT_EQ(serializer.LoadRecord<Record>(path, 64).status, LoadStatus::Discarded);
    EXPECT_FALSE(serializer.Exists(path));
    EXPECT_EQ(aside(), 2);

    sink.Clear();
    // A link to itself: the entry exists, but following it never reaches a file, so opening fails.
    // That differs from Missing, and a save must not take it for a free path. The previous load
    // moved the file away, which leaves the name free for the link.
    std::filesystem::create_symlink(path.filename(), path);
    EXPECT_EQ(serializer.LoadRecord<Record>(path, 64).status, LoadStatus::Unreadable);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(serializer.IsHeld(path));
    // The failed read put a hold on this path, so Save refuses it: what lies there may be a good
    // record that could not be read just now. The refusal adds no second error.
    EXPECT_FALSE(serializer.Save(Record{2, false}, path, false));
    EXPECT_TRUE(std::filesystem::is_symlink(path)) << "never written over";
    EXPECT_EQ(Errors().size(), 1u) << "said once";
    // The hold belongs to the one path; the same serializer still saves elsewhere.
    EXPECT_TRUE(serializer.Save(Record{2, false}, dataDir.path / "other.txt", false));
}

}  // namespace
