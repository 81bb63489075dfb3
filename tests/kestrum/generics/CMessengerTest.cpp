// The messenger: delivery by type, ordered set semantics, value copies and nested broadcasts.
#include <gtest/gtest.h>

#include <functional>

#include "kestrum/generics/CMessenger.h"

namespace {

using Kestrum::Generic::CMessenger;
using Kestrum::Generic::IObserver;

struct RevealedWordEv {
    int wordIndex;
    std::string word;
};
struct CompletedWordEv {
    int wordIndex;
};

struct BoardObserver : IObserver<RevealedWordEv>, IObserver<CompletedWordEv> {
    void ReceiveMessage(RevealedWordEv ev) override {
        log.push_back("revealed " + ev.word);
        if (onRevealed) onRevealed(ev);
    }
    void ReceiveMessage(CompletedWordEv ev) override { log.push_back("completed " + std::to_string(ev.wordIndex)); }
    std::vector<std::string> log;
    std::function<void(RevealedWordEv&)> onRevealed;
};

struct CompletedOnly : IObserver<CompletedWordEv> {
    void ReceiveMessage(CompletedWordEv) override { ++count; }
    int count = 0;
};

class CMessengerTest : public ::testing::Test {
protected:
    Platform::Log log;
    Platform::MemoryLogSink sink{log};
    CMessenger messenger{log};
};

TEST_F(CMessengerTest, DeliversEachTypeToItsReceiversOnly) {
    messenger.BroadcastMessage(CompletedWordEv{0});  // nobody listens yet
    BoardObserver board;
    CompletedOnly completed;
    messenger.AddObserver(&board);
    messenger.AddObserver(&completed);
    messenger.AddObserver(&board);

    messenger.BroadcastMessage(RevealedWordEv{1, "CAT"});
    messenger.BroadcastMessage(CompletedWordEv{2});
    EXPECT_EQ(board.log, (std::vector<std::string>{"revealed CAT", "completed 2"}));
    EXPECT_EQ(completed.count, 1);
    EXPECT_EQ(messenger.Count(), 2u);

    EXPECT_TRUE(messenger.RemoveObserver(&board));
    EXPECT_FALSE(messenger.RemoveObserver(&board));
    messenger.BroadcastMessage(RevealedWordEv{1, "DOG"});
    EXPECT_EQ(board.log.size(), 2u);
    EXPECT_TRUE(sink.Entries().empty());
}

TEST_F(CMessengerTest, EachReceiverGetsItsOwnCopy) {
    BoardObserver first, second;
    first.onRevealed = [](RevealedWordEv& ev) { ev.word = "CHANGED"; };
    messenger.AddObserver(&first);
    messenger.AddObserver(&second);
    messenger.BroadcastMessage(RevealedWordEv{0, "SUN"});
    EXPECT_EQ(second.log, (std::vector<std::string>{"revealed SUN"}));
}

TEST_F(CMessengerTest, NestedBroadcastCompletesInsideTheOuterHandler) {
    BoardObserver board;
    CompletedOnly after;
    std::vector<std::string> order;
    board.onRevealed = [&](RevealedWordEv&) {
        messenger.BroadcastMessage(CompletedWordEv{after.count});
        order.push_back("inner done, after saw " + std::to_string(after.count));
    };
    messenger.AddObserver(&board);
    messenger.AddObserver(&after);
    messenger.BroadcastMessage(RevealedWordEv{0, "SEA"});
    EXPECT_EQ(order, (std::vector<std::string>{"inner done, after saw 1"}));
    EXPECT_EQ(board.log, (std::vector<std::string>{"revealed SEA", "completed 0"}));
}

TEST_F(CMessengerTest, ChangingTheObserversDuringABroadcastStopsItWithOneError) {
    struct Case {
        const char* what;
        std::function<void(CMessenger&, BoardObserver&)> change;
    };
    const Case cases[] = {
        {"add", [](CMessenger& m, BoardObserver&) { static CompletedOnly extra; m.AddObserver(&extra); }},
        {"remove", [](CMessenger& m, BoardObserver& self) { m.RemoveObserver(&self); }},
        {"clear", [](CMessenger& m, BoardObserver&) { m.Clear(); }},
        {"nested", [](CMessenger& m, BoardObserver& self) {
             self.onRevealed = nullptr;
             m.BroadcastMessage(RevealedWordEv{9, "INNER"});  // the inner broadcast makes no change
             m.Clear();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink.Clear();
        messenger.Clear();
        BoardObserver changer, notReached;
        changer.onRevealed = [&](RevealedWordEv&) { c.change(messenger, changer); };
        messenger.AddObserver(&changer);
        messenger.AddObserver(&notReached);
        messenger.BroadcastMessage(RevealedWordEv{0, "SKY"});
        EXPECT_TRUE(notReached.log.empty() || std::string(c.what) == "nested");
        EXPECT_EQ(std::count(notReached.log.begin(), notReached.log.end(), "revealed SKY"), 0);
        ASSERT_EQ(sink.Count(Platform::LogLevel::Error), 1u);
        EXPECT_EQ(sink.Entries().back().text,
                  "The observers of a messenger changed during a broadcast of RevealedWordEv; the broadcast was "
                  "stopped");
    }
}

}  // namespace
