// The program's settings: the shipped defaults define every key and its type; a user's file may
// change values but never add keys or change a type.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace Platform {

class Settings {
public:
    using Json = nlohmann::ordered_json;

    // A settings file holds a few kilobytes; anything past this is refused unread.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
    // Unknown keys warned of one by one; any more are counted in one line.
    static constexpr int kMaxUnknownKeyWarnings = 5;

    Settings() = default;
    explicit Settings(Json defaults) : m_values(std::move(defaults)) {}

    // Reads the defaults. A file that cannot be used (missing, a directory, a device or a pipe,
    // larger than kMaxFileBytes, broken) is one warning line, and the built-in defaults are used
    // instead; without them every part runs on the fallback it carries.
    bool LoadDefaults(const std::filesystem::path& file, Log& log, const Json& builtIn = Json::object());
    // Lays the file's values over the current ones. A file that cannot be read at all (missing, not
    // a regular file, larger than kMaxFileBytes) changes nothing and returns the reason, unlogged:
    // what that means is the caller's to say. A file that is read but does not hold a JSON object
    // is one warning line and changes nothing. Each value of the wrong type is one warning line and
    // the current value is kept; so is each unknown key, up to kMaxUnknownKeyWarnings, and one
    // more line counts the rest.
    [[nodiscard]] std::optional<std::string> ApplyFile(const std::filesystem::path& file, Log& log);
    void Apply(const Json& overrides, Log& log, std::string_view source);

    // JSON text to its value with the keys in file order, in time linear in the text (the
    // library's own ordered parse looks up every key among its siblings); none with the reason.
    static std::optional<Json> Parse(std::string_view text, std::string& problem);

    // Values by dotted path ("frame.fixed_step_seconds"); the fallback when the key is missing or
    // holds another type.
    const Json* Find(std::string_view path) const;
    double GetNumber(std::string_view path, double fallback) const;
    long long GetInt(std::string_view path, long long fallback) const;
    bool GetBool(std::string_view path, bool fallback) const;
    std::string GetString(std::string_view path, const std::string& fallback) const;
    // The texts of a list; entries that are not texts are left out.
    std::vector<std::string> GetStringList(std::string_view path) const;
    // A number that must lie within [min, max]: one warning line and the fallback when it does not.
    double GetNumberInRange(std::string_view path, double fallback, double min, double max, Log& log) const;
    long long GetIntInRange(std::string_view path, long long fallback, long long min, long long max, Log& log) const;

    const Json& Values() const { return m_values; }

private:
    void Merge(Json& target, const Json& overrides, const std::string& prefix, Log& log, std::string_view source,
               int& unknownKeys);

    Json m_values = Json::object();
};

}  // namespace Platform
