// The game's log during a soak: every warning and error is judged against the lines a long,
// random session is expected to write; anything else is a fault. Info lines are only counted, so
// the check itself keeps no growing record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Glimora::Soak {

// A warning or error line the session may write: its level and the start of its text.
struct AllowedLine {
    Platform::LogLevel level;
    std::string prefix;
    std::string why;  // printed in the summary beside the count
    long long seen = 0;

    AllowedLine(Platform::LogLevel level_, std::string prefix_, std::string why_)
        : level(level_), prefix(std::move(prefix_)), why(std::move(why_)) {}
};

// The lines a seeded session of the shipped game writes on purpose.
std::vector<AllowedLine> ExpectedSoakLines();

class SoakLogCheck {
public:
    SoakLogCheck(Platform::Log& log, std::vector<AllowedLine> allowed);
    SoakLogCheck(const SoakLogCheck&) = delete;
    SoakLogCheck& operator=(const SoakLogCheck&) = delete;

    // The frame the next lines belong to, for the report.
    void SetFrame(std::uint64_t frame) { m_frame = frame; }

    long long InfoLines() const { return m_infoLines; }
    long long UnexpectedCount() const { return m_unexpectedCount; }
    // The first unexpected lines, with their frame.
    const std::vector<std::string>& Unexpected() const { return m_unexpected; }
    const std::vector<AllowedLine>& Allowed() const { return m_allowed; }

private:
    void Judge(const Platform::LogEntry& entry);

    std::vector<AllowedLine> m_allowed;
    std::uint64_t m_frame = 0;
    long long m_infoLines = 0;
    long long m_unexpectedCount = 0;
    std::vector<std::string> m_unexpected;
    Platform::Connection m_sink;  // last: the sink goes before what it writes to
};

}  // namespace Glimora::Soak
