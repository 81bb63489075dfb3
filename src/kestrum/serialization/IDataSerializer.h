// Saves records to files and loads them back.
#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/serialization/JsonRecord.h"

namespace Kestrum::Serialization {

// How loading a saved record went.
enum class LoadStatus {
    Loaded,      // the record; LoadResult::dropped says what of the file it does not hold
    Missing,     // there is no file
    Discarded,   // the file is damaged or too large: it was moved aside for recovery (reported)
    Unreadable,  // the file is there but cannot be read: it stays, and is never written over (reported)
};

template <class T>
struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    std::optional<T> record;  // when Loaded
    // What of the file the record does not hold as the file had it, one phrase each; empty when
    // the record holds all of it.
    std::vector<std::string> dropped;
};

class IDataSerializer {
public:
    // The most any saved file of the program may hold unless its reader says otherwise.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    virtual ~IDataSerializer() = default;

    // Writes the record to path, replacing what was there; false (with an error line) on failure,
    // and false without one for a file that could not be read, which is never written over.
    template <class T>
    bool Save(const T& data, const std::filesystem::path& path, bool isPrettyPrint) {
        return SaveText(Platform::ToJson(data, isPrettyPrint), path);
    }
    // The record saved at path and how its loading went. A file of more than maxBytes, or one
    // that is not a JSON object, is moved aside; one that cannot be read stays where it is, and
    // this serializer no longer writes there. Values the record cannot take as the file has them
    // are listed in dropped: the caller keeps the file aside (KeepAside) before it saves over it.
    // Nothing is thrown.
    template <class T>
    LoadResult<T> LoadRecord(const std::filesystem::path& path, std::size_t maxBytes) {
        LoadResult<T> result;
        try {
            std::string text;
            result.status = LoadText(path, maxBytes, text);
            if (result.status != LoadStatus::Loaded) return result;
            T record{};
            const Platform::JsonReadResult read = Platform::FromJson(text, record);
            if (!read.ok) {
                Quarantine(path, read.error);
                result.status = LoadStatus::Discarded;
                return result;
            }
            result.record = std::move(record);
            result.dropped = DroppedBy(read.notes);
        } catch (const std::exception& failure) {
            // Out of memory in the middle of a file within its limit: nothing is wrong with the
            // file, so it stays and is not written over.
            Hold(path, failure.what());
            result = LoadResult<T>{LoadStatus::Unreadable, std::nullopt, {}};
        }
        return result;
    }
    // The record saved at path, or none when there is no file or it cannot be used (see
    // LoadRecord). When the record lacks something of the file, the file is kept aside first.
    template <class T>
    std::optional<T> Load(const std::filesystem::path& path, std::size_t maxBytes = kMaxFileBytes) {
        LoadResult<T> result = LoadRecord<T>(path, maxBytes);
        if (!result.dropped.empty()) KeepAside(path, result.dropped);
        return std::move(result.record);
    }
    // Keeps a copy of the file under the name a damaged file is moved to, before a repaired
    // record replaces it, and reports in one line what the record lacks of it. When no copy can be
    // made, the file is not written over either; false then.
    virtual bool KeepAside(const std::filesystem::path& path, const std::vector<std::string>& dropped) = 0;
    virtual bool Exists(const std::filesystem::path& path) const = 0;
    virtual void Delete(const std::filesystem::path& path) = 0;

    // The losses of a read as phrases for KeepAside.
    static std::vector<std::string> DroppedBy(const Platform::JsonReadNotes& notes);

protected:
    virtual bool SaveText(const std::string& text, const std::filesystem::path& path) = 0;
    // Loaded with the file's whole text, or why not: a file over maxBytes is moved aside
    // (Discarded), one that cannot be read is held (Unreadable).
    virtual LoadStatus LoadText(const std::filesystem::path& path, std::size_t maxBytes, std::string& text) = 0;
    // Keeps a damaged file for recovery under another name, so a fresh save cannot replace it.
    virtual void Quarantine(const std::filesystem::path& path, const std::string& problem) = 0;
    // Leaves a file that cannot be read where it is and refuses every later save to it.
    virtual void Hold(const std::filesystem::path& path, const std::string& problem) = 0;
};

}  // namespace Kestrum::Serialization
