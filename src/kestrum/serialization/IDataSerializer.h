// Saves records to files and loads them back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/serialization/JsonRecord.h"

namespace Kestrum::Serialization {

class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;

    // Writes the record to path, replacing what was there; false (with an error line) on failure.
    template <class T>
    bool Save(const T& data, const std::filesystem::path& path, bool isPrettyPrint) {
        return SaveText(Platform::ToJson(data, isPrettyPrint), path);
    }
    // The record saved at path, or none when there is no file. A file that is there but cannot be
    // read as the record is moved aside for recovery (reported) and counts as missing.
    template <class T>
    std::optional<T> Load(const std::filesystem::path& path) {
        const std::optional<std::string> text = LoadText(path);
        if (!text) return std::nullopt;
        T record{};
        const Platform::JsonReadResult result = Platform::FromJson(*text, record);
        if (!result.ok) {
            Quarantine(path, result.error);
            return std::nullopt;
        }
        return record;
    }
    virtual bool Exists(const std::filesystem::path& path) const = 0;
    virtual void Delete(const std::filesystem::path& path) = 0;

protected:
    virtual bool SaveText(const std::string& text, const std::filesystem::path& path) = 0;
    // None when there is no file (or it cannot be read, which is reported).
    virtual std::optional<std::string> LoadText(const std::filesystem::path& path) = 0;
    // Keeps a damaged file for recovery under another name, so a fresh save cannot replace it.
    virtual void Quarantine(const std::filesystem::path& path, const std::string& problem) = 0;
};

}  // namespace Kestrum::Serialization
