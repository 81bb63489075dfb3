#include "kestrum/serialization/JsonDataSerializer.h"

#include <chrono>
#include <ctime>

#include "platform/files/Files.h"

namespace Kestrum::Serialization {

namespace {

// UTC time as 20261223T034900Z: sorts in time order and is safe in a file name.
std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

}  // namespace

bool JsonDataSerializer::Exists(const std::filesystem::path& path) const { return Platform::Files::Exists(path); }

void JsonDataSerializer::Delete(const std::filesystem::path& path) {
    if (!Writable()) return;
    if (!Platform::Files::Delete(path)) m_log->Error("cannot delete " + path.string());
}

bool JsonDataSerializer::SaveText(const std::string& text, const std::filesystem::path& path) {
    // Said once when the run began; another copy of the game, or none, is saving.
    if (!Writable()) return false;
    std::string error;
    if (Platform::Files::WriteText(path, text, &error)) return true;
    m_log->Error("save failed: " + error);
    return false;
}

std::optional<std::string> JsonDataSerializer::LoadText(const std::filesystem::path& path) {
    if (!Platform::Files::Exists(path)) return std::nullopt;
    std::string error;
    auto text = Platform::Files::ReadText(path, &error);
    if (!text) Quarantine(path, error);
    return text;
}

void JsonDataSerializer::Quarantine(const std::filesystem::path& path, const std::string& problem) {
    if (!Writable()) {
        m_log->Error("saved data " + path.string() + " cannot be used (" + problem +
                     "); it is left as it is, since this run does not save");
        return;
    }
    std::string error;
    if (const auto aside = Platform::Files::MoveAside(path, TimeStamp(), &error)) {
        m_log->Error("saved data " + path.string() + " cannot be used (" + problem + "); it is kept as " +
                     aside->string() + " and a fresh record is used instead");
    } else {
        m_log->Error("saved data " + path.string() + " cannot be used (" + problem +
                     ") and cannot be moved aside (" + error + ")");
    }
}

}  // namespace Kestrum::Serialization
