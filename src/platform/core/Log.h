// The engine's log and error log, with pluggable sinks (the console in a run, memory in tests).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"

namespace Platform {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;

    LogEntry() = default;
    LogEntry(LogLevel level_, std::string text_) : level(level_), text(std::move(text_)) {}
};

using LogSink = std::function<void(const LogEntry&)>;

class Log {
public:
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    // The sink hears every line until the connection is dropped.
    Connection AddSink(LogSink sink) { return m_sinks.Connect(std::move(sink)); }

private:
    Signal<const LogEntry&> m_sinks;
};

// Keeps every line in memory; tests read the exact texts back.
class MemoryLogSink {
public:
    explicit MemoryLogSink(Log& log);
    MemoryLogSink(const MemoryLogSink&) = delete;
    MemoryLogSink& operator=(const MemoryLogSink&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_entries; }
    std::vector<std::string> Lines(LogLevel level) const;
    std::size_t Count(LogLevel level) const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { m_entries.clear(); }

private:
    std::vector<LogEntry> m_entries;
    Connection m_sink;
};

// Writes info lines to standard output and warnings and errors to standard error.
LogSink ConsoleLogSink(bool showInfo);

}  // namespace Platform
