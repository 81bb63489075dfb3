// Listener lists and their connections: the order of the calls, what a dropped, moved or
// orphaned connection does, changes to the list while it is being called, and connections
// dropped on another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Signal.h"

namespace {

using Platform::Connection;
using Platform::Signal;
using Journal = std::vector<std::string>;

TEST(SignalTest, CallsListenersInConnectionOrderUntilTheirConnectionGoes) {
    Signal<int> signal;
    Journal heard;
    auto listener = [&heard](const char* name) {
        return [&heard, name](int value) { heard.push_back(name + std::to_string(value)); };
    };
    Connection a = signal.Connect(listener("a"));
    std::optional<Connection> b(signal.Connect(listener("b")));
    Connection c = signal.Connect(listener("c"));
    signal.Emit(1);
    EXPECT_EQ(heard, (Journal{"a1", "b1", "c1"}));

    b.reset();
    a.Disconnect();
    a.Disconnect();  // twice is harmless
    EXPECT_FALSE(a.Connected());
    signal.Emit(2);
    EXPECT_EQ(heard, (Journal{"a1", "b1", "c1", "c2"}));

    // A move hands the listener over; assigning over a connection drops the listener it held.
    Connection moved = std::move(c);
    EXPECT_FALSE(c.Connected());
    EXPECT_TRUE(moved.Connected());
    Connection d = signal.Connect(listener("d"));
    moved = std::move(d);
    signal.Emit(3);
    EXPECT_EQ(heard, (Journal{"a1", "b1", "c1", "c2", "d3"}));
    EXPECT_EQ(signal.Size(), 1u);
}

TEST(SignalTest, AConnectionOutlivingItsSignalIsHarmless) {
    Connection kept;
    Connection moved;
    {
        Signal<> signal;
        kept = signal.Connect([] {});
        moved = signal.Connect([] {});
        EXPECT_TRUE(kept.Connected());
    }
    EXPECT_FALSE(kept.Connected());
    kept.Disconnect();
    Connection taken = std::move(moved);
    EXPECT_FALSE(taken.Connected());
}

TEST(SignalTest, AnEmissionCallsTheListAsItStoodWhenItBegan) {
    Signal<> signal;
    Journal heard;
    Connection first, second, third, late;
    first = signal.Connect([&] {
        heard.push_back("first");
        first.Disconnect();  // the running listener goes away under its own call
        second.Disconnect();
        late = signal.Connect([&heard] { heard.push_back("late"); });
    });
    second = signal.Connect([&heard] { heard.push_back("second"); });
    bool emitAgain = true;
    third = signal.Connect([&] {
        heard.push_back("third");
        if (std::exchange(emitAgain, false)) signal.Emit();  // from inside a call
    });

    signal.Emit();
    EXPECT_EQ(heard, (Journal{"first", "second", "third", "third", "late"}))
        << "those dropped during the call still hear it, the one connected during it hears the next one";
    heard.clear();
    signal.Emit();
    EXPECT_EQ(heard, (Journal{"third", "late"}));
}

// What a listener holds goes when it is taken off, and may itself hold a connection to the list.
TEST(SignalTest, AListenerOwningAConnectionToItsOwnSignalCanBeDropped) {
    Signal<> signal;
    auto inner = std::make_shared<Connection>(signal.Connect([] {}));
    Connection outer = signal.Connect([inner] {});
    inner.reset();
    EXPECT_EQ(signal.Size(), 2u);
    outer.Disconnect();
    EXPECT_EQ(signal.Size(), 0u);
}

TEST(SignalTest, ConnectionsComeAndGoOnAnotherThreadWhileTheListIsCalled) {
    Signal<int> signal;
    std::atomic<int> calls = 0;
    Connection steady = signal.Connect([&calls](int) { ++calls; });
    std::atomic<bool> done = false;
    std::thread other([&] {
        for (int i = 0; i < 2000; ++i) {
            Connection passing = signal.Connect([&calls](int) { ++calls; });
            if (i % 2 == 0) passing.Disconnect();
        }
        done = true;
    });
    int emissions = 0;
    while (!done || emissions < 100) {
        signal.Emit(emissions);
        ++emissions;
    }
    other.join();
    EXPECT_GE(calls.load(), emissions) << "the steady listener hears every emission";
    EXPECT_EQ(signal.Size(), 1u);
}

}  // namespace
