// The engine object: system creation order, duplicates, look-ups and scene notifications.
#include <gtest/gtest.h>

#include "kestrum/core/KesEngine.h"
#include "kestrum/core/SceneStarter.h"
#include "support/WorldFixture.h"

namespace {

using Kestrum::Core::ISceneController;
using Kestrum::Core::ISceneStarter;
using Kestrum::Core::ISystem;
using Kestrum::Core::KesEngine;
using Kestrum::Core::SceneStarter;
using Journal = std::vector<std::string>;

// Has no relation to ISystem, so a look-up by this type must examine the actual system object. The
// virtual destructor makes the type polymorphic, which the dynamic_cast back to JournalSystem
// needs.
struct IAudio {
    virtual ~IAudio() = default;
};

// Writes each life-cycle call to a shared journal as its name and the step, so one list shows the
// order across several systems. Updates are only counted, which keeps the journal independent of
// the number of frames.
class JournalSystem : public Platform::ComponentOf<JournalSystem>, public ISystem, public IAudio {
public:
    JournalSystem(std::string name_, std::shared_ptr<Journal> journal_)
        : name(std::move(name_)), journal(std::move(journal_)) {}
    void Awake() override { journal->push_back(name + ".Awake"); }
    void InitSystem() override { journal->push_back(name + ".Init"); }
    void StartSystem(KesEngine& engine) override {
        journal->push_back(name + ".Start");
        sawEngine = &engine;
    }
    void UpdateSystem(float) override { ++updates; }
    void OnChangeScene(int index) override { journal->push_back(name + ".Scene" + std::to_string(index)); }

    std::string name;
    // Shared, because the engine runs instances made from a template: a copied component still
    // writes to the list that the test reads.
    std::shared_ptr<Journal> journal;
    KesEngine* sawEngine = nullptr;
    int updates = 0;
};

class JournalController : public Platform::ComponentOf<JournalController>, public ISceneController {
public:
    explicit JournalController(std::shared_ptr<Journal> journal_) : journal(std::move(journal_)) {}
    void InitSceneController(ISceneStarter&) override { journal->push_back("controller.Init"); }
    void StartSceneController(ISceneStarter&) override { journal->push_back("controller.Start"); }
    void UpdateSceneController(float) override {}
    std::shared_ptr<Journal> journal;
};

class KesEngineTest : public TestSupport::WorldFixture {
protected:
    std::shared_ptr<Journal> journal = TestSupport::NewJournal();
    std::vector<Platform::ObjectTemplate> templates;

    // Must be called before Load, as the scene builder reads the list of templates when the scene
    // is built. The placement of 7, 9 is there to be recognised on the created system.
    void AddSystemTemplate(const std::string& name) {
        auto t = std::make_shared<Platform::SceneObject>(name);
        t->Rect().anchoredPosition = {7, 9};
        t->AddComponent<JournalSystem>(name, journal);
        templates.push_back(t);
    }
    // Both scenes hold an engine object and a controller.
    void RegisterScenes() {
        // The order of registration gives the scene indices seen in the journal: Menu is 0 and
        // Game is 1.
        for (const char* name : {"Menu", "Game"}) {
            world->RegisterScene(name, [this](Platform::World& w) {
                w.CreateObject("Engine").AddComponent<KesEngine>().m_systemTemplates = templates;
                Platform::SceneObject& controllerObj = w.CreateObject("Controller");
                controllerObj.AddComponent<JournalController>(journal);
                w.CreateObject("Starter").AddComponent<SceneStarter>().m_sceneControllerObjs = {&controllerObj};
            });
        }
    }
    // The single frame after the load is the one in which controllers are initialised and started
    // and systems get their first update.
    void Load(const char* scene) {
        world->LoadScene(scene);
        world->ProcessPendingLoad();
        Frames(1);
    }
    // Ends the world, and the engine with it, before the templates and the journal held by this
    // fixture are destroyed.
    void TearDown() override { world.reset(); }
};

TEST_F(KesEngineTest, EachSystemIsInitialisedAsItIsCreatedAndAllBeforeAnyStarts) {
    AddSystemTemplate("persist");
    AddSystemTemplate("audio");
    RegisterScenes();
    Load("Menu");

    // Each system gets Awake and Init before the next one is created, so a system can't count on
    // later ones in Init. By StartSystem all of them exist. The scene notice comes next, and the
    // controllers follow last.
    EXPECT_EQ(*journal, (Journal{"persist.Awake", "persist.Init", "audio.Awake", "audio.Init", "persist.Start",
                                 "audio.Start", "persist.Scene0", "audio.Scene0", "controller.Init",
                                 "controller.Start"}));
    KesEngine* engine = KesEngine::Instance();
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(engine->Systems().size(), 2u);
    auto* first = dynamic_cast<JournalSystem*>(engine->Systems()[0]);
    EXPECT_EQ(first->sawEngine, engine);
    EXPECT_EQ(first->Owner().Parent(), &engine->Owner()) << "systems live under the engine";
    EXPECT_EQ(first->Owner().Rect().anchoredPosition, Platform::Vector2(7, 9)) << "local placement kept";
    EXPECT_EQ(first->updates, 1);
}

TEST_F(KesEngineTest, ASecondEngineDestroysItselfAndTheFirstKeepsEverything) {
    AddSystemTemplate("persist");
    RegisterScenes();
    Load("Menu");
    KesEngine* engine = KesEngine::Instance();
    auto* messenger = engine->GlobalMessenger();
    // Drops the entries of the first load, so the counts below cover only the two loads of Game.
    journal->clear();

    // Both loads build another engine object beside the one that survived. The newcomer must go
    // without creating systems, while the first engine still passes on each scene change.
    Load("Game");
    Load("Game");
    EXPECT_EQ(KesEngine::Instance(), engine);
    EXPECT_EQ(engine->GlobalMessenger(), messenger);
    EXPECT_EQ(engine->Systems().size(), 1u);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "persist.Start"), 0) << "started once in the run";
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "persist.Scene1"), 2) << "told of every load";
    int engines = 0;
    for (const auto& root : world->Roots()) engines += root->GetComponent<KesEngine>() != nullptr;
    EXPECT_EQ(engines, 1);
    // Systems hear of the scene before its controllers initialise, on every load.
    const auto scene = std::find(journal->begin(), journal->end(), "persist.Scene1");
    const auto init = std::find(journal->begin(), journal->end(), "controller.Init");
    EXPECT_LT(scene - journal->begin(), init - journal->begin());
}

TEST_F(KesEngineTest, LookUpsReturnTheFirstMatchOrNone) {
    RegisterScenes();
    Load("Menu");
    EXPECT_TRUE(KesEngine::Instance()->Systems().empty());
    EXPECT_EQ(KesEngine::Instance()->GetSystem<IAudio>(), nullptr);

    // The old world has to be gone before the new one is built. Assigning the new world directly
    // would construct it while the old engine was still registered as the instance.
    world.reset();  // a new run
    EXPECT_EQ(KesEngine::Instance(), nullptr);
    world = std::make_unique<Platform::World>(log, resources, storage);
    AddSystemTemplate("first");
    AddSystemTemplate("second");
    // Scenes belong to the world, so the new one needs them registered again.
    RegisterScenes();
    Load("Menu");
    // Both systems implement IAudio; the one whose template comes first is returned.
    auto* audio = KesEngine::Instance()->GetSystem<IAudio>();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(dynamic_cast<JournalSystem*>(audio)->name, "first");
    EXPECT_EQ(KesEngine::Instance()->GetSystem<JournalSystem>()->name, "first");
}

// The empty template comes first on purpose: it costs one error message, and the system after it
// is still created.
TEST_F(KesEngineTest, TemplateWithoutASystemIsReportedAndSkipped) {
    templates.push_back(std::make_shared<Platform::SceneObject>("Empty"));
    AddSystemTemplate("audio");
    RegisterScenes();
    Load("Menu");
    EXPECT_EQ(Errors(), (std::vector<std::string>{"system template Empty has no system"}));
    EXPECT_EQ(KesEngine::Instance()->Systems().size(), 1u);
}

struct Ping {
    int value;
};

// Adds up the values, so a message delivered twice or after removal would change the total.
struct PingObserver : Kestrum::Generic::IObserver<Ping> {
    void ReceiveMessage(Ping ev) override { total += ev.value; }
    int total = 0;
};

// Removing an observer that is no longer registered does nothing. The total of 3 shows that the
// first event arrived once and that the second, sent after removal, did not arrive.
TEST_F(KesEngineTest, GlobalMessengerDeliversToRegisteredObservers) {
    RegisterScenes();
    Load("Menu");
    KesEngine& engine = *KesEngine::Instance();
    PingObserver observer;
    engine.AddGlobalObserver(&observer);
    engine.BroadcastGlobalEvent(Ping{3});
    // The observer is registered by address and is a local that ends before the world does, so it
    // has to be removed within the test.
    engine.RemoveGlobalObserver(&observer);
    engine.RemoveGlobalObserver(&observer);
    engine.BroadcastGlobalEvent(Ping{5});
    EXPECT_EQ(observer.total, 3);
}

}  // namespace
