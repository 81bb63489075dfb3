/*
 * Puts serialized text on disk and reads it back, turning each read failure into a LoadStatus. Two
 * gates guard the files: Writable() covers the whole run, and the list m_held covers single paths.
 * Hold and a failed KeepAside add to that list and SaveText consults it; nothing takes a path out
 * again, so it stays refused for the life of the serializer.
 */
#include "kestrum/serialization/JsonDataSerializer.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/files/Files.h"

namespace Kestrum::Serialization {

namespace {

// UTC time as 20261223T034900Z: sorts in time order and is safe in a file name.
std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills the caller's own tm, so no static buffer is shared as it would be with
    // gmtime.
    gmtime_r(&now, &utc);
    char buffer[32];
    // The result is 16 characters and a terminator, which fits the 32 bytes.
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

// The separator goes in once text is non-empty: "a" and "b" give "a; b", and no phrases give an
// empty string.
std::string Joined(const std::vector<std::string>& phrases) {
    std::string text;
    for (const std::string& phrase : phrases) text += (text.empty() ? "" : "; ") + phrase;
    return text;
}

}  // namespace

bool JsonDataSerializer::Exists(const std::filesystem::path& path) const { return Platform::Files::Exists(path); }

void JsonDataSerializer::Delete(const std::filesystem::path& path) {
    if (!Writable()) return;
    if (!Platform::Files::Delete(path)) m_log->Error("cannot delete " + path.string());
}

// Paths are compared by spelling after normalizing: "a/./b" matches "a/b", but the disk is not
// asked, so a relative and an absolute form of one file count as different.
bool JsonDataSerializer::IsHeld(const std::filesystem::path& path) const {
    const std::filesystem::path normal = path.lexically_normal();
    return std::find(m_held.begin(), m_held.end(), normal) != m_held.end();
}

bool JsonDataSerializer::SaveText(const std::string& text, const std::filesystem::path& path) {
    // Said once when the run began; another copy of the game, or none, is saving.
    if (!Writable()) return false;
    if (IsHeld(path)) return false;  // said when the file was found unreadable
    std::string error;
    if (Platform::Files::WriteText(path, text, &error)) return true;
    m_log->Error("save failed: " + error);
    return false;
}

LoadStatus JsonDataSerializer::LoadText(const std::filesystem::path& path, std::size_t maxBytes, std::string& text) {
    using Platform::Files::ReadFailure;
    ReadFailure failure = ReadFailure::Missing;
    std::string error;
    std::optional<std::string> read = Platform::Files::ReadText(path, maxBytes, &failure, &error);
    if (read) {
        text = std::move(*read);
        return LoadStatus::Loaded;
    }
    switch (failure) {
        // A directory or a pipe in the file's place holds no record either; a save replaces it.
        case ReadFailure::Missing:
        case ReadFailure::NotAFile: return LoadStatus::Missing;
        // Discarded is the answer even when Quarantine could not move the file, as in a run that
        // does not write.
        case ReadFailure::TooLarge: Quarantine(path, error); return LoadStatus::Discarded;
        case ReadFailure::Unreadable: break;
    }
    Hold(path, error);
    return LoadStatus::Unreadable;
}

// Reached from LoadText for a file over the limit and from LoadRecord for text that does not
// parse. A successful move leaves the path free and not held, so the next save creates a new file
// there.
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

void JsonDataSerializer::Hold(const std::filesystem::path& path, const std::string& problem) {
    // The check keeps m_held free of duplicates when the same file fails to load again; the error
    // line is still written each time.
    if (!IsHeld(path)) m_held.push_back(path.lexically_normal());
    m_log->Error("saved data " + path.string() + " cannot be read (" + problem +
                 "); it is left as it is, and this run does not save over it");
}

bool JsonDataSerializer::KeepAside(const std::filesystem::path& path, const std::vector<std::string>& dropped) {
    const std::string what = "saved data " + path.string() + " is read in part: " + Joined(dropped);
    if (!Writable()) {
        m_log->Error(what + "; it is left as it is, since this run does not save");
        return false;
    }
    std::string error;
    // A copy, not a move: the original stays at its path until a save replaces it.
    if (const auto aside = Platform::Files::CopyAside(path, TimeStamp(), &error)) {
        m_log->Error(what + "; the file as it was is kept as " + aside->string());
        return true;
    }
    // Without a copy the original is the only place that still has the dropped values, so the path
    // is held and SaveText refuses it.
    if (!IsHeld(path)) m_held.push_back(path.lexically_normal());
    m_log->Error(what + "; the file cannot be kept aside (" + error + "), so this run does not save over it");
    return false;
}

}  // namespace Kestrum::Serialization
