/*
 * Hands each log line to the connected sinks and provides two of them, one that stores entries and
 * one that prints them. Log itself keeps no lines, so a sink hears only what is written while it
 * is connected.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace Platform {

void Log::Write(LogLevel level, std::string_view text) {
    // A sink may add or remove sinks; the line goes to the sinks there were when it came in.
    m_sinks.Emit(LogEntry(level, std::string(text)));
}

// The lambda holds this, so the object must stay at its address. m_sink is declared after
// m_entries and is therefore destroyed first.
MemoryLogSink::MemoryLogSink(Log& log) : m_sink(log.AddSink([this](const LogEntry& e) { m_entries.push_back(e); })) {}

std::vector<std::string> MemoryLogSink::Lines(LogLevel level) const {
    std::vector<std::string> lines;
    for (const auto& e : m_entries)
        if (e.level == level) lines.push_back(e.text);
    return lines;
}

std::size_t MemoryLogSink::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [level](const LogEntry& e) { return e.level == level; }));
}

// The whole text must match, not a part of it.
bool MemoryLogSink::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

// showInfo is copied into the sink, and it silences info lines only.
LogSink ConsoleLogSink(bool showInfo) {
    return [showInfo](const LogEntry& e) {
        switch (e.level) {
            case LogLevel::Info:
                if (showInfo) std::fprintf(stdout, "%s\n", e.text.c_str());
                break;
            case LogLevel::Warning:
                std::fprintf(stderr, "warning: %s\n", e.text.c_str());
                break;
            case LogLevel::Error:
                std::fprintf(stderr, "error: %s\n", e.text.c_str());
                break;
        }
    };
}

}  // namespace Platform
