// The program's settings: the shipped defaults define every key and its type; a user's file may
// change values but never add keys or change a type.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace Platform {

class Settings {
public:
    using Json = nlohmann::ordered_json;

    Settings() = default;
    explicit Settings(Json defaults) : m_values(std::move(defaults)) {}

    // Reads the defaults; a missing or broken file leaves the settings empty, with an error line.
    bool LoadDefaults(const std::filesystem::path& file, Log& log);
    // Lays the file's values over the current ones. Each unknown key or value of the wrong type is
    // one warning line, and the current value is kept; a file that cannot be read or parsed is one
    // warning line and changes nothing.
    void ApplyFile(const std::filesystem::path& file, Log& log);
    void Apply(const Json& overrides, Log& log, std::string_view source);

    // Values by dotted path ("frame.fixed_step_seconds"); the fallback when the key is missing or
    // holds another type.
    const Json* Find(std::string_view path) const;
    double GetNumber(std::string_view path, double fallback) const;
    long long GetInt(std::string_view path, long long fallback) const;
    bool GetBool(std::string_view path, bool fallback) const;
    std::string GetString(std::string_view path, const std::string& fallback) const;
    // The texts of a list; entries that are not texts are left out.
    std::vector<std::string> GetStringList(std::string_view path) const;

    const Json& Values() const { return m_values; }

private:
    void Merge(Json& target, const Json& overrides, const std::string& prefix, Log& log, std::string_view source);

    Json m_values = Json::object();
};

}  // namespace Platform
