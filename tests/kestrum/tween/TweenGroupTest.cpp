// Tween groups: selection by identifier, the two ways of taking turns, the group's completion
// callbacks and what they may start, registration from scene objects, and the self-driving
// component.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kestrum/tween/components/TweenChainer.h"
#include "kestrum/tween/core/CTweenBase.h"
#include "kestrum/tween/core/CTweenChainer.h"
#include "support/WorldFixture.h"

namespace {

using namespace Kestrum::Tween;
using Platform::SceneObject;
using Journal = std::vector<std::string>;

// What the scripted tweens write to: the update now running and one "<id>@<update>" entry per
// tween update, so a test sees who advanced in which update and in which order.
struct Script {
    int update = 0;
    Journal log;
};

// Ends in its `length`-th update after Play; records every call. Also a component, so a scene
// object can carry it.
class ScriptedTween : public Platform::ComponentOf<ScriptedTween>, public ITween {
public:
    ScriptedTween(std::string id, int length, Script& script) : m_id(std::move(id)), m_length(length), m_script(&script) {}

    const std::string& TweenId() const override { return m_id; }
    bool IsPlaying() const override { return m_left > 0; }
    void Setup() override { ++setups; }
    void Play() override {
        ++plays;
        m_left = m_length;
    }
    void Stop() override {
        ++stops;
        m_left = 0;
    }
    void FastForward() override {
        ++fastForwards;
        m_left = 0;
    }
    bool UpdateTween(float) override {
        if (m_left == 0) return false;
        m_script->log.push_back(m_id + "@" + std::to_string(m_script->update));
        return --m_left > 0;
    }

    int setups = 0, plays = 0, stops = 0, fastForwards = 0;

private:
    std::string m_id;
    int m_length;
    int m_left = 0;
    Script* m_script;
};

class TweenGroupTest : public ::testing::Test {
protected:
    Script script;
    std::vector<std::unique_ptr<ScriptedTween>> tweens;

    ScriptedTween& Tween(std::string id, int length) {
        return *tweens.emplace_back(std::make_unique<ScriptedTween>(std::move(id), length, script));
    }
    // A group of fresh tweens, registered in order.
    CTweenChainer Group(TweenerType type, const std::vector<std::pair<std::string, int>>& idsAndLengths) {
        CTweenChainer group(type);
        for (const auto& [id, length] : idsAndLengths) group.Add(Tween(id, length));
        return group;
    }
    // Updates until the group idles (at most limit times); the number of updates it took.
    int RunToEnd(CTweenChainer& group, int limit = 50) {
        for (int i = 1; i <= limit; ++i) {
            ++script.update;
            if (!group.Update(0.25f)) return i;
        }
        return -1;
    }
    // A callback that records the update it fired in under name.
    OnCompleteCallback Note(std::string name) {
        return [this, name] { script.log.push_back(name + "!" + std::to_string(script.update)); };
    }
};

TEST_F(TweenGroupTest, SelectsByIdentifierIgnoringCaseInRequestOrder) {
    CTweenChainer group = Group(TweenerType::Simultaneous,
                                {{"tw_show", 1}, {"tw_hide", 1}, {"tw_show_all", 1}, {"Tw_Show", 1}, {"tw_sho", 1}});

    EXPECT_TRUE(group.PlayExistingTween({"TW_SHOW"}, Note("show")));
    RunToEnd(group);
    EXPECT_EQ(script.log, (Journal{"tw_show@1", "Tw_Show@1", "show!1"}));

    // Each tween once, at the place of the first identifier that named it.
    script.log.clear();
    EXPECT_TRUE(group.PlayExistingTween({"tw_hide", "tw_show", "TW_HIDE"}));
    RunToEnd(group);
    EXPECT_EQ(script.log, (Journal{"tw_hide@2", "tw_show@2", "Tw_Show@2"}));
    EXPECT_EQ(tweens[1]->plays, 1);
}

TEST_F(TweenGroupTest, RequestThatSelectsNothingReturnsFalseAndDropsItsCallback) {
    CTweenChainer group = Group(TweenerType::Simultaneous, {{"pop", 2}});
    EXPECT_FALSE(group.PlayExistingTween({"onpress"}, Note("unknown")));
    EXPECT_FALSE(group.PlayExistingTween({}, Note("empty")));
    EXPECT_FALSE(group.IsPlaying());

    // The dropped callbacks do not ride along when a later request empties the group.
    EXPECT_TRUE(group.PlayExistingTween({"pop"}, Note("pop")));
    RunToEnd(group);
    EXPECT_EQ(script.log, (Journal{"pop@1", "pop@2", "pop!2"}));

    CTweenChainer empty;
    empty.PlayExistingAll(Note("nothing registered"));
    empty.Add(Tween("late", 1)).PlayExistingAll();
    RunToEnd(empty);
    EXPECT_EQ(script.log.back(), "late@3");
}

TEST_F(TweenGroupTest, SimultaneousAdvancesEveryTweenOnceAndStepByStepOnlyTheFront) {
    const struct {
        TweenerType type;
        int updates;
        Journal log;
    } cases[] = {
        // The first one ends in update 2, and the other two still advance in that update.
        {TweenerType::Simultaneous, 4, {"a@1", "b@1", "c@1", "a@2", "b@2", "c@2", "b@3", "c@3", "c@4", "done!4"}},
        // Each takes its first step in the update after the previous one's last.
        {TweenerType::StepByStep, 9, {"a@1", "a@2", "b@3", "b@4", "b@5", "c@6", "c@7", "c@8", "c@9", "done!9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        script = {};
        tweens.clear();
        CTweenChainer group = Group(c.type, {{"a", 2}, {"b", 3}, {"c", 4}});
        group.PlayExistingAll(Note("done"));
        EXPECT_EQ(group.Player().Count(), 3u);
        EXPECT_EQ(RunToEnd(group), c.updates);
        EXPECT_EQ(script.log, c.log);
        EXPECT_FALSE(group.IsPlaying());
        // Every tween was started at the request, also those that wait for their turn.
        for (const auto& tween : tweens) EXPECT_EQ(tween->plays, 1);
    }
}

TEST_F(TweenGroupTest, RepeatedRequestForRunningTweensStartsNothingAndDropsItsCallback) {
    CTweenChainer group = Group(TweenerType::Simultaneous, {{"connect", 3}, {"disconnect", 3}});
    ASSERT_TRUE(group.PlayExistingTween({"connect"}, Note("first")));
    ++script.update;
    group.Update(0.25f);

    EXPECT_TRUE(group.PlayExistingTween({"CONNECT"}, Note("again")));
    EXPECT_EQ(tweens[0]->plays, 1) << "not restarted";
    EXPECT_EQ(group.Player().PendingCallbacks(), 1u);

    // A request that starts at least one new tween keeps its callback; the running one keeps its
    // place at the front and its progress.
    EXPECT_TRUE(group.PlayExistingTween({"disconnect", "connect"}, Note("mixed")));
    EXPECT_EQ(group.Player().Nodes(), (std::vector<ITween*>{tweens[0].get(), tweens[1].get()}));
    RunToEnd(group);
    EXPECT_EQ(script.log, (Journal{"connect@1", "connect@2", "disconnect@2", "connect@3", "disconnect@3",
                                   "disconnect@4", "first!4", "mixed!4"}))
        << "callbacks belong to the group: the first waits for tweens a later request started";
}

TEST_F(TweenGroupTest, FastForwardAndStopKeepCallbacksForTheNextRequest) {
    const struct {
        const char* what;
        void (CTweenChainer::*end)();
        int fastForwards, stops;
    } cases[] = {
        {"fast-forward", &CTweenChainer::FastForward, 1, 0},
        {"stop", &CTweenChainer::Stop, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        script = {};
        tweens.clear();
        CTweenChainer group = Group(TweenerType::StepByStep, {{"tw_show", 5}, {"tw_hide", 2}});
        group.PlayExistingTween({"tw_show"}, Note("old"));
        ++script.update;
        group.Update(0.25f);
        (group.*c.end)();
        EXPECT_FALSE(group.IsPlaying());
        EXPECT_EQ(tweens[0]->fastForwards, c.fastForwards);
        EXPECT_EQ(tweens[0]->stops, c.stops);
        EXPECT_FALSE(group.Update(0.25f)) << "an idle group fires nothing";
        EXPECT_EQ(script.log, (Journal{"tw_show@1"}));

        group.PlayExistingTween({"tw_hide"}, Note("new"));
        RunToEnd(group);
        EXPECT_EQ(script.log, (Journal{"tw_show@1", "tw_hide@2", "tw_hide@3", "old!3", "new!3"}));
    }
}

TEST_F(TweenGroupTest, TweensStartedByACallbackTakeTheirFirstStepInThatUpdate) {
    for (TweenerType type : {TweenerType::Simultaneous, TweenerType::StepByStep}) {
        SCOPED_TRACE(static_cast<int>(type));
        script = {};
        tweens.clear();
        CTweenChainer group = Group(type, {{"tw_hide", 2}, {"onhidescreen", 2}, {"tw_show", 1}});
        group.PlayExistingTween({"tw_hide"}, [&] {
            Note("hidden")();
            group.PlayExistingTween({"onhidescreen", "tw_show"}, [&] {
                Note("shown")();
                group.PlayExistingTween({"tw_hide"});
            });
        });
        const Journal simultaneous{"tw_hide@1", "tw_hide@2", "hidden!2", "onhidescreen@2", "tw_show@2",
                                   "onhidescreen@3", "shown!3", "tw_hide@3", "tw_hide@4"};
        const Journal stepByStep{"tw_hide@1", "tw_hide@2", "hidden!2", "onhidescreen@2", "onhidescreen@3",
                                 "tw_show@4", "shown!4", "tw_hide@4", "tw_hide@5"};
        EXPECT_EQ(RunToEnd(group), type == TweenerType::Simultaneous ? 4 : 5);
        EXPECT_EQ(script.log, type == TweenerType::Simultaneous ? simultaneous : stepByStep);
    }
}

// A tween's own completion callback that starts another tween of the same group, while the group
// walks its list.
TEST_F(TweenGroupTest, TweenCallbackMayStartMoreTweensDuringTheUpdate) {
    CTweenChainer group;
    ScriptedTween& next = Tween("next", 1);
    ScriptedTween& other = Tween("other", 3);
    class Chaining : public ITween {
    public:
        Chaining(CTweenChainer& group, ScriptedTween& inner) : m_group(&group), m_inner(&inner) {}
        const std::string& TweenId() const override { return m_inner->TweenId(); }
        bool IsPlaying() const override { return m_inner->IsPlaying(); }
        void Setup() override {}
        void Play() override { m_inner->Play(); }
        void Stop() override { m_inner->Stop(); }
        void FastForward() override { m_inner->FastForward(); }
        bool UpdateTween(float dt) override {
            const bool running = m_inner->UpdateTween(dt);
            if (!running) m_group->PlayExistingTween({"next"});
            return running;
        }

    private:
        CTweenChainer* m_group;
        ScriptedTween* m_inner;
    } first(group, Tween("first", 1));
    group.Add(first).Add(other).Add(next);
    group.PlayExistingTween({"first", "other"}, Note("all"));
    RunToEnd(group);
    EXPECT_EQ(script.log, (Journal{"first@1", "other@1", "next@1", "other@2", "other@3", "all!3"}));
}

TEST_F(TweenGroupTest, PlayOnlyPlaysUnregisteredTweensWithoutSettingThemUp) {
    CTweenChainer group = Group(TweenerType::Simultaneous, {{"pop", 1}});
    ScriptedTween& loose = Tween("loose", 2);
    std::vector<ITween*> only{&loose};
    group.PlayOnly(only, Note("only"));
    RunToEnd(group);
    EXPECT_EQ(script.log, (Journal{"loose@1", "loose@2", "only!2"}));
    EXPECT_EQ(loose.setups, 0);
    EXPECT_EQ(tweens[0]->plays, 0);
}

class TweenGroupSceneTest : public TestSupport::WorldFixture {
protected:
    Script script;

    ScriptedTween& Put(SceneObject& object, std::string id, int length = 1) {
        return object.AddComponent<ScriptedTween>(std::move(id), length, script);
    }
    std::vector<std::string> Ids(const CTweenChainer& group) const {
        std::vector<std::string> ids;
        for (const ITween* tween : group.Tweens()) ids.push_back(tween->TweenId());
        return ids;
    }
};

TEST_F(TweenGroupSceneTest, TakesTweensFromObjectsInHierarchyOrderOncePerTween) {
    SceneObject& panel = world->CreateObject("Panel");
    SceneObject& title = panel.CreateChild("Title");
    SceneObject& icon = title.CreateChild("Icon");
    SceneObject& button = panel.CreateChild("Button");
    Put(panel, "panel");
    Put(title, "title");
    Put(icon, "icon");
    ScriptedTween& buttonTween = Put(button, "button");
    title.SetActive(false);

    CTweenChainer own;
    own.Add(panel, false);
    EXPECT_EQ(Ids(own), (std::vector<std::string>{"panel"}));

    CTweenChainer all;
    all.Add(panel, true).Add(panel, true);
    EXPECT_EQ(Ids(all), (std::vector<std::string>{"panel", "title", "icon", "button"}))
        << "inactive objects included; the second Add keeps each tween once";
    EXPECT_EQ(buttonTween.setups, 2) << "set up at every Add";

    std::vector<SceneObject*> objects{&button, &title, &button};
    CTweenChainer listed;
    listed.Add(objects);
    EXPECT_EQ(Ids(listed), (std::vector<std::string>{"button", "title"})) << "own tweens only, no children";
}

TEST_F(TweenGroupSceneTest, ChainerComponentPlaysItsStartIdentifiersAndDrivesItself) {
    SceneObject& panel = world->CreateObject("Panel");
    auto& chainer = panel.AddComponent<TweenChainer>();
    chainer.m_tweenerType = TweenerType::StepByStep;
    chainer.m_playOnAwake = {"TW_SHOW"};
    SceneObject& child = panel.CreateChild("Child");
    ScriptedTween& show = Put(child, "tw_show", 2);
    ScriptedTween& hide = Put(panel, "tw_hide", 1);

    chainer.Play("tw_hide");  // nothing to play on before the start
    EXPECT_EQ(hide.plays, 0);

    script.update = 1;
    Frames(1);
    ASSERT_NE(chainer.Group(), nullptr);
    EXPECT_EQ(chainer.Group()->Player().Type(), TweenerType::StepByStep);
    EXPECT_EQ(show.setups, 1);
    EXPECT_EQ(hide.plays, 0);
    EXPECT_EQ(script.log, (Journal{"tw_show@1"})) << "started and advanced in its first frame";

    // Replay ends the running show at once and starts it again.
    chainer.Replay();
    EXPECT_EQ(show.fastForwards, 1);
    EXPECT_EQ(show.plays, 2);
    chainer.Play("tw_hide");
    for (script.update = 2; script.update <= 4; ++script.update) Frames(1);
    EXPECT_EQ(script.log, (Journal{"tw_show@1", "tw_show@2", "tw_show@3", "tw_hide@4"}));
    EXPECT_FALSE(chainer.Group()->IsPlaying());

    // A copy carries the scene settings and builds its own group of its own tweens.
    SceneObject& copy = world->Instantiate(panel);
    auto* copied = copy.GetComponent<TweenChainer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->m_playOnAwake, chainer.m_playOnAwake);
    EXPECT_EQ(copied->m_tweenerType, TweenerType::StepByStep);
    EXPECT_EQ(copied->Group(), nullptr);
    Frames(1);
    ASSERT_NE(copied->Group(), nullptr);
    EXPECT_NE(copied->Group(), chainer.Group());
    EXPECT_EQ(copied->Group()->Tweens().size(), 2u);
}

// One To move of the rectangle to `to` over `seconds`, no delay, linear.
class MoveTo : public CTweenBase<TweenMoveData> {
public:
    MoveTo(std::string id, SceneObject& object, Platform::Vector2 to, float seconds)
        : CTweenBase(std::move(id), TargetType::ElementRect, object), m_to(to), m_seconds(seconds) {}
    void Play() override {
        const std::vector<float>& from = m_tween.Values();
        m_tween.Play(TweenLerpData(Platform::Vector2(from[0], from[1]), m_to, m_seconds, 0.0f), m_loop);
    }

private:
    Platform::Vector2 m_to;
    float m_seconds;
};

TEST_F(TweenGroupSceneTest, RealTweensOfHalfAndOneSecondEndTogetherOrInTurn) {
    const struct {
        TweenerType type;
        int callbackUpdate;     // dt 0.25: 0.5 s ends in its 4th update, 1 s in its 6th
        int longFirstMoves;     // the update in which the 1 s move leaves its start
    } cases[] = {
        {TweenerType::Simultaneous, 6, 2},
        {TweenerType::StepByStep, 10, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SceneObject& a = world->CreateObject("A");
        SceneObject& b = world->CreateObject("B");
        MoveTo half("slide", a, {100, 0}, 0.5f);
        MoveTo whole("slide", b, {0, 100}, 1.0f);
        CTweenChainer group(c.type);
        group.Add(half).Add(whole);

        int firedIn = 0, update = 0, longFirstMoves = 0;
        ASSERT_TRUE(group.PlayExistingTween({"Slide"}, [&] { firedIn = update; }));
        while (update < 20) {
            ++update;
            const bool running = group.Update(0.25f);
            if (longFirstMoves == 0 && b.Rect().anchoredPosition.y > 0) longFirstMoves = update;
            EXPECT_EQ(running, firedIn == 0);
            if (!running) break;
        }
        EXPECT_EQ(firedIn, c.callbackUpdate);
        EXPECT_EQ(longFirstMoves, c.longFirstMoves);
        EXPECT_FALSE(group.IsPlaying());
        EXPECT_EQ(a.Rect().anchoredPosition, Platform::Vector2(100, 0));
        EXPECT_EQ(b.Rect().anchoredPosition, Platform::Vector2(0, 100));
    }
}

}  // namespace
