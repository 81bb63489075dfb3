#include "platform/config/Settings.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace Platform {

namespace {

const char* KindName(const Settings::Json& value) {
    if (value.is_boolean()) return "true or false";
    if (value.is_number_integer()) return "a whole number";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a text";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return "null";
}

bool SameKind(const Settings::Json& defaultValue, const Settings::Json& value) {
    if (defaultValue.is_number_integer()) return value.is_number_integer();
    if (defaultValue.is_number()) return value.is_number();
    return defaultValue.type() == value.type();
}

std::optional<Settings::Json> ParseFile(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot be read";
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return Settings::Json::parse(text);
    } catch (const Settings::Json::parse_error& e) {
        problem = "is not valid JSON (at byte " + std::to_string(e.byte) + ")";
        return std::nullopt;
    } catch (const Settings::Json::out_of_range&) {
        // JSON's grammar allows a number such as 1e999, which no double can hold.
        problem = "holds a number out of range";
        return std::nullopt;
    }
}

}  // namespace

bool Settings::LoadDefaults(const std::filesystem::path& file, Log& log) {
    std::string problem;
    auto parsed = ParseFile(file, problem);
    if (parsed && !parsed->is_object()) problem = "does not hold a JSON object";
    if (!parsed || !parsed->is_object()) {
        log.Error("settings: the defaults file " + file.string() + " " + problem);
        m_values = Json::object();
        return false;
    }
    m_values = std::move(*parsed);
    return true;
}

void Settings::ApplyFile(const std::filesystem::path& file, Log& log) {
    std::string problem;
    const auto parsed = ParseFile(file, problem);
    if (parsed && !parsed->is_object()) problem = "does not hold a JSON object";
    if (!parsed || !parsed->is_object()) {
        log.Warning("settings: " + file.string() + " " + problem + "; the defaults are kept");
        return;
    }
    Apply(*parsed, log, file.string());
}

void Settings::Apply(const Json& overrides, Log& log, std::string_view source) {
    if (!overrides.is_object()) return;
    Merge(m_values, overrides, "", log, source);
}

void Settings::Merge(Json& target, const Json& overrides, const std::string& prefix, Log& log,
                     std::string_view source) {
    for (const auto& [key, value] : overrides.items()) {
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        const auto it = target.find(key);
        if (it == target.end()) {
            log.Warning("settings: unknown key \"" + path + "\" in " + std::string(source) + " is ignored");
            continue;
        }
        if (!SameKind(*it, value)) {
            log.Warning("settings: \"" + path + "\" in " + std::string(source) + " must be " + KindName(*it) +
                        "; the default is kept");
            continue;
        }
        if (it->is_object())
            Merge(*it, value, path, log, source);
        else
            *it = value;
    }
}

const Settings::Json* Settings::Find(std::string_view path) const {
    const Json* node = &m_values;
    while (!path.empty()) {
        const auto dot = path.find('.');
        const std::string key(path.substr(0, dot));
        if (!node->is_object()) return nullptr;
        const auto it = node->find(key);
        if (it == node->end()) return nullptr;
        node = &*it;
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return node;
}

double Settings::GetNumber(std::string_view path, double fallback) const {
    const Json* v = Find(path);
    return v && v->is_number() ? v->get<double>() : fallback;
}

long long Settings::GetInt(std::string_view path, long long fallback) const {
    const Json* v = Find(path);
    return v && v->is_number_integer() ? v->get<long long>() : fallback;
}

bool Settings::GetBool(std::string_view path, bool fallback) const {
    const Json* v = Find(path);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string Settings::GetString(std::string_view path, const std::string& fallback) const {
    const Json* v = Find(path);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

std::vector<std::string> Settings::GetStringList(std::string_view path) const {
    std::vector<std::string> list;
    const Json* v = Find(path);
    if (v == nullptr || !v->is_array()) return list;
    for (const auto& entry : *v)
        if (entry.is_string()) list.push_back(entry.get<std::string>());
    return list;
}

}  // namespace Platform
