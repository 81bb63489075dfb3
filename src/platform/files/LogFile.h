// The log of a run kept in a file a player can send: the last few runs side by side, the newest
// in the plain name.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace Platform {

class LogFile {
public:
    // The file of the newest run; older runs are "<name>.1" (the one before) up to kKeptRuns.
    static constexpr const char* kFileName = "glimora-word.log";
    static constexpr int kKeptRuns = 3;

    // Creates the folder when it is missing, moves the earlier runs' files one name along (the
    // oldest goes) and opens a fresh file. None, with the reason in error, when it cannot be opened.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& folder, std::string& error);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Writes every line as the terminal shows it, warnings and errors with their prefix, a line
    // at a time, so that the file holds everything up to a crash. The sink must not outlive this.
    LogSink Sink();

private:
    LogFile(std::filesystem::path path, std::FILE* file) : m_path(std::move(path)), m_file(file) {}

    std::filesystem::path m_path;
    std::FILE* m_file;
};

}  // namespace Platform
