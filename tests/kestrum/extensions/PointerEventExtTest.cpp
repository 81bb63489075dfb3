// Pointer-event listeners: one entry per kind of event, and the first listener of a kind wins.
#include "kestrum/extensions/PointerEventExt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::PointerEventData;
using Platform::PointerEventHooks;
using Platform::PointerEventType;
using Kestrum::PointerEventExt::AddPointerEventListener;

// The check is by kind of event, not by callback: a different function for the same kind is
// discarded without replacing or joining the first.
TEST(PointerEventExtTest, SecondListenerOfAKindIsDropped) {
    PointerEventHooks hooks;
    std::vector<std::string> calls;
    // The callbacks hold a reference to the local list, so it has to be alive whenever the hooks
    // are invoked.
    AddPointerEventListener(hooks, PointerEventType::Click, [&calls](const PointerEventData&) { calls.push_back("first"); });
    AddPointerEventListener(hooks, PointerEventType::Click, [&calls](const PointerEventData&) { calls.push_back("second"); });

    ASSERT_EQ(hooks.entries.size(), 1u);
    EXPECT_EQ(hooks.entries[0].callbacks.size(), 1u);
    hooks.Invoke(PointerEventType::Click, {});
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

// New entries are appended in the order of the calls, behind the one already there.
TEST(PointerEventExtTest, EachKindGetsItsOwnEntryInOrder) {
    PointerEventHooks hooks;
    // An entry made elsewhere counts as well.
    hooks.entries.push_back({PointerEventType::Up, {}});
    std::vector<std::string> calls;
    AddPointerEventListener(hooks, PointerEventType::Down, [&calls](const PointerEventData&) { calls.push_back("down"); });
    AddPointerEventListener(hooks, PointerEventType::Drag, [&calls](const PointerEventData&) { calls.push_back("drag"); });
    // The Up entry has no callbacks, yet its presence alone is enough for this listener to be
    // dropped.
    AddPointerEventListener(hooks, PointerEventType::Up, [&calls](const PointerEventData&) { calls.push_back("up"); });

    ASSERT_EQ(hooks.entries.size(), 3u);
    EXPECT_EQ(hooks.entries[1].eventType, PointerEventType::Down);
    EXPECT_EQ(hooks.entries[2].eventType, PointerEventType::Drag);
    EXPECT_TRUE(hooks.entries[0].callbacks.empty());
    hooks.Invoke(PointerEventType::Drag, {});
    hooks.Invoke(PointerEventType::Down, {});
    hooks.Invoke(PointerEventType::Up, {});
    // The order follows the three Invoke calls, not the order of the entries. Invoking Up adds
    // nothing, since its entry stayed empty.
    EXPECT_EQ(calls, (std::vector<std::string>{"drag", "down"}));
}

}  // namespace
