#include "platform/files/LogFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace Platform {

namespace fs = std::filesystem;

std::unique_ptr<LogFile> LogFile::Open(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder.string() + ": " + ec.message();
        return nullptr;
    }
    const fs::path newest = folder / kFileName;
    // The oldest kept run is written over by the one after it; a name that is missing is skipped.
    for (int run = kKeptRuns - 1; run >= 1; --run) {
        const fs::path older = run == 1 ? newest : fs::path(newest.string() + "." + std::to_string(run - 1));
        fs::rename(older, newest.string() + "." + std::to_string(run), ec);
    }
    // "e": the programs the game starts (the browser) do not inherit the file.
    std::FILE* file = std::fopen(newest.c_str(), "we");
    if (file == nullptr) {
        error = "cannot open " + newest.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);
    // When the run was, for whoever reads the file later.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char started[64];
    std::strftime(started, sizeof started, "the log of the run started %Y-%m-%d %H:%M:%S UTC\n", &utc);
    std::fputs(started, file);
    return std::unique_ptr<LogFile>(new LogFile(newest, file));
}

LogFile::~LogFile() { std::fclose(m_file); }

LogSink LogFile::Sink() {
    return [file = m_file](const LogEntry& e) {
        const char* prefix = e.level == LogLevel::Warning ? "warning: " : e.level == LogLevel::Error ? "error: " : "";
        std::fprintf(file, "%s%s\n", prefix, e.text.c_str());
    };
}

}  // namespace Platform
