#include "soak/SoakLog.h"

#include <cstdio>

namespace Glimora::Soak {

namespace {

constexpr std::size_t kUnexpectedKept = 50;

const char* LevelName(Platform::LogLevel level) { return level == Platform::LogLevel::Error ? "error" : "warning"; }

}  // namespace

std::vector<AllowedLine> ExpectedSoakLines() {
    // None, on purpose. With the shipped settings the simulated ad services always fill and never
    // fail, the content and the dictionary are complete, and every tap, drag or key the session
    // sends is one a player may send: the game answers all of them without a warning. So every
    // warning or error is a fault. A line that becomes expected (a settings change that makes the
    // ad services fail now and then, say) goes here with its level, the start of its text and why.
    return {};
}

SoakLogCheck::SoakLogCheck(Platform::Log& log, std::vector<AllowedLine> allowed)
    : m_allowed(std::move(allowed)), m_sink(log.AddSink([this](const Platform::LogEntry& entry) { Judge(entry); })) {}

void SoakLogCheck::Judge(const Platform::LogEntry& entry) {
    if (entry.level == Platform::LogLevel::Info) {
        ++m_infoLines;
        return;
    }
    for (AllowedLine& allowed : m_allowed) {
        if (allowed.level != entry.level || entry.text.rfind(allowed.prefix, 0) != 0) continue;
        ++allowed.seen;
        return;
    }
    ++m_unexpectedCount;
    if (m_unexpected.size() >= kUnexpectedKept) return;  // counted; the first ones tell the story
    const std::string line = "frame " + std::to_string(m_frame) + ": " + LevelName(entry.level) + ": " + entry.text;
    std::fprintf(stderr, "soak: unexpected log line at %s\n", line.c_str());
    m_unexpected.push_back(line);
}

}  // namespace Glimora::Soak
