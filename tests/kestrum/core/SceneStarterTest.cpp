// The scene starter: collecting, initialising, starting and updating a scene's controllers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "kestrum/core/KesEngine.h"
#include "kestrum/core/SceneStarter.h"
#include "support/WorldFixture.h"

namespace {

using Kestrum::Core::ISceneController;
using Kestrum::Core::ISceneStarter;
using Kestrum::Core::SceneStarter;
using Journal = std::vector<std::string>;

// Journals its calls and, while initialising, asks the starter for a controller of its own type.
// That shows whether look-ups already work at this stage.
class Controller : public Platform::ComponentOf<Controller>, public ISceneController {
public:
    Controller(std::string name_, std::shared_ptr<Journal> journal_, bool throwInInit_ = false)
        : name(std::move(name_)), journal(std::move(journal_)), throwInInit(throwInInit_) {}
    void InitSceneController(ISceneStarter& starter) override {
        journal->push_back(name + ".Init");
        // Thrown after the journal entry but before the look-up, so a failing controller still
        // leaves its Init in the journal while its sibling stays null.
        if (throwInInit) throw std::runtime_error(name + " could not initialise");
        sibling = starter.GetController<Controller>();
    }
    void StartSceneController(ISceneStarter&) override { journal->push_back(name + ".Start"); }
    void UpdateSceneController(float) override { journal->push_back(name + ".Update"); }

    std::string name;
    std::shared_ptr<Journal> journal;
    bool throwInInit;
    Controller* sibling = nullptr;
};

class SceneStarterTest : public TestSupport::WorldFixture {
protected:
    std::shared_ptr<Journal> journal = TestSupport::NewJournal();

    // The starter does its work in the first frame, not when it is created, so the list can be
    // filled in after the component is added.
    SceneStarter& MakeStarter(const std::vector<Platform::SceneObject*>& objects) {
        auto& starter = world->CreateObject("Starter").AddComponent<SceneStarter>();
        starter.m_sceneControllerObjs = objects;
        return starter;
    }
    Platform::SceneObject& MakeController(const std::string& name, bool throwInInit = false) {
        Platform::SceneObject& o = world->CreateObject(name);
        o.AddComponent<Controller>(name, journal, throwInInit);
        return o;
    }
};

TEST_F(SceneStarterTest, InitialisesAllThenStartsAllAndUpdatesEachOncePerFrame) {
    Platform::SceneObject& game = MakeController("game");
    Platform::SceneObject& screens = MakeController("screens");
    Platform::SceneObject& plain = world->CreateObject("Decor");
    // The list holds an object without a controller and names game twice. The first is reported
    // and left out, the repeat is dropped silently, and two controllers remain in list order.
    SceneStarter& starter = MakeStarter({&game, &plain, &screens, &game});
    Frames(2);

    EXPECT_EQ(*journal, (Journal{"game.Init", "screens.Init", "game.Start", "screens.Start", "game.Update",
                                 "screens.Update", "game.Update", "screens.Update"}));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"scene controller objects Decor is not a scene controller"}));
    EXPECT_EQ(starter.Controllers().size(), 2u);
    EXPECT_EQ(starter.GetController<Controller>(), game.GetComponent<Controller>());
    // The look-up made by screens during its Init returned game, the first match in list order,
    // not screens itself.
    EXPECT_EQ(screens.GetComponent<Controller>()->sibling, game.GetComponent<Controller>());
    EXPECT_EQ(starter.Engine(), Kestrum::Core::KesEngine::Instance());
}

// The exception is caught and logged as one error. It ends the whole pass, not just the failing
// controller's part: second is never initialised, and first does not reach its Start.
TEST_F(SceneStarterTest, AnExceptionInInitialisationEndsThePassAndIsReported) {
    Platform::SceneObject& first = MakeController("first", true);
    Platform::SceneObject& second = MakeController("second");
    MakeStarter({&first, &second});
    Frames(1);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "second.Init"), 0);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "first.Start"), 0);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("first could not initialise"), std::string::npos);
    Frames(1);  // the program goes on
}

// The starter refers to its controllers by object pointer. Instantiating the template must
// redirect those pointers to the matching objects in the copy; otherwise the copy would drive the
// template's controller.
TEST_F(SceneStarterTest, ACopiedStarterListsTheCopiedControllers) {
    auto templ = std::make_shared<Platform::SceneObject>("Scene");
    Platform::SceneObject& controllerObj = templ->CreateChild("controller");
    controllerObj.AddComponent<Controller>("copy", journal);
    // Points at a child of the template, which is what makes the redirection observable.
    templ->AddComponent<SceneStarter>().m_sceneControllerObjs = {&controllerObj};

    Platform::SceneObject& copy = world->Instantiate(*templ);
    Frames(1);
    auto* starter = copy.GetComponent<SceneStarter>();
    ASSERT_EQ(starter->Controllers().size(), 1u);
    EXPECT_EQ(starter->Controllers()[0], copy.Find("controller")->GetComponent<Controller>());
}

}  // namespace
