// The system address opener refuses anything but web and store addresses, without launching.
#include <gtest/gtest.h>

#include "platform/os/AddressOpener.h"

namespace {

using namespace Platform;

// The scheme is matched as a whole and without regard to letter case: "HTTP" passes, while
// "httpsx" fails although it begins with an accepted one.
TEST(AddressOpenerTest, OnlyWebAndStoreSchemesAreAccepted) {
    for (const char* address : {"https://example.com/apps", "HTTP://example.com", "market://search?q=pub:x",
                                "amzn://apps/android?s=x"})
        EXPECT_TRUE(SystemAddressOpener::IsAllowed(address)) << address;
    // A bare "https" with nothing after it is refused, and so is a good web address with a line
    // break in it, so a known scheme alone is not enough.
    for (const char* address : {"file:///etc/passwd", "javascript:x", "", "; rm -rf /", "https", "-h",
                                "httpsx://example.com", "https://example.com\n--help", "/usr/bin/xterm"})
        EXPECT_FALSE(SystemAddressOpener::IsAllowed(address)) << address;
}

TEST(AddressOpenerTest, ARefusedAddressIsLoggedOnceWithItsReasonAndNotOpened) {
    Log log;
    MemoryLogSink sink(log);
    SystemAddressOpener opener(log);
    struct Case {
        const char* address;
        const char* reason;
    };
    // The last two addresses have accepted schemes, https and market, so the control character has
    // to be what refuses them. \x7f is DEL, a control character that lies above the printable
    // range rather than below it.
    for (const Case& c : {Case{"file:///etc/passwd", "unknown scheme"}, Case{"javascript:x", "unknown scheme"},
                          Case{"", "unknown scheme"}, Case{"; rm -rf /", "unknown scheme"},
                          Case{"https://example.com\n--help", "control character"},
                          Case{"market://details?id=x\x7f", "control character"}}) {
        // The log is shared by the cases, so it is emptied before each one; otherwise the count of
        // one entry would fail from the second case on.
        sink.Clear();
        EXPECT_FALSE(opener.Open(c.address)) << c.address;
        ASSERT_EQ(sink.Entries().size(), 1u) << c.address;
        EXPECT_EQ(sink.Count(LogLevel::Error), 1u) << c.address;
        const std::string& line = sink.Entries()[0].text;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        // One refused address contains a line break; copied raw into the message, it would split
        // the log entry in two.
        EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
    }
}

TEST(AddressOpenerTest, TheHeadlessOpenerLogsWhatItWouldOpenAndRefusesTheSame) {
    Log log;
    MemoryLogSink sink(log);
    LoggingAddressOpener opener(log);
    EXPECT_TRUE(opener.Open("https://example.com/apps"));
    ASSERT_EQ(sink.Entries().size(), 1u);
    EXPECT_EQ(sink.Entries()[0].text, "not opening (headless): https://example.com/apps");
    sink.Clear();
    // The headless opener applies the same refusal, so a bad address shows up as an error in a
    // headless run too.
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_EQ(sink.Count(LogLevel::Error), 1u);
}

}  // namespace
