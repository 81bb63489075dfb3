/*
 * Turns JSON settings text into a tree, lays a user's values over it and answers lookups by dotted
 * path. File text is parsed through OrderedBuilder, which assembles the tree event by event, and
 * the result lands in m_values, the one tree that the loaders write and the getters read.
 * LoadDefaults replaces that tree whole, so it has to run before ApplyFile or Apply: Merge only
 * changes keys that are already there, and a later LoadDefaults would discard what was merged. The
 * typed getters go through Find and return their fallback when the value is missing or of another
 * kind.
 */
#include "platform/config/Settings.h"

#include <cstdio>
#include <unordered_map>
#include <utility>

#include "platform/files/Files.h"

namespace Platform {

namespace {

// The words complete "must be ..." in Merge's warning. Integers are tested before numbers because
// is_number() is true for both.
const char* KindName(const Settings::Json& value) {
    if (value.is_boolean()) return "true or false";
    if (value.is_number_integer()) return "a whole number";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a text";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return "null";
}

// %g keeps six significant digits, so 1.0 / 60 reads 0.0166667; its longest output fits easily in
// 32 characters.
std::string NumberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The check is lopsided on purpose: a default of 0.5 accepts 1, but a default of 60 refuses 59.5.
// Integers are not compared by type(), since the library stores signed and unsigned ones as
// different types, and -1 would then be refused where the default is 5.
bool SameKind(const Settings::Json& defaultValue, const Settings::Json& value) {
    if (defaultValue.is_number_integer()) return value.is_number_integer();
    if (defaultValue.is_number()) return value.is_number();
    return defaultValue.type() == value.type();
}

// Builds the value from the parser's events. Each open object keeps an index of its keys, so a
// key costs the same however many siblings it has; a repeated key's last value wins, in the place
// of its first, as with the library's own parse.
class OrderedBuilder {
public:
    using Json = Settings::Json;
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(number_integer_t value) { return Add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) { return Add(Json(value)); }
    bool number_float(number_float_t value, const string_t&) { return Add(Json(value)); }
    bool string(string_t& value) { return Add(Json(std::move(value))); }
    bool binary(binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(string_t& name) {
        OpenContainer& object = m_open.back();
        auto& members = object.value->get_ref<Json::object_t&>();
        // members.size() is read before the append, so it is the index a new member will get. For
        // the keys a, b, a the indexes are 0, 1 and again 0, and the third value overwrites the
        // first.
        const auto [at, added] = object.keys.try_emplace(name, members.size());
        // The index has copied the name by now, so it can be moved. The null only holds the place
        // until the value's event arrives.
        if (added) members.emplace_back(std::move(name), nullptr);
        // ordered_map's own [] looks the key up; the vector beneath it is indexed directly.
        m_member = &(members.begin() + static_cast<std::ptrdiff_t>(at->second))->second;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        // JSON's grammar allows a number such as 1e999, which no double can hold.
        if (dynamic_cast<const Json::out_of_range*>(&error) != nullptr)
            m_problem = "holds a number out of range";
        else
            m_problem = "is not valid JSON (at byte " + std::to_string(position) + ")";
        // Returning false stops the parser and makes sax_parse return false, which sends Parse to
        // Problem().
        return false;
    }

    Json& Result() { return m_root; }
    const std::string& Problem() const { return m_problem; }

private:
    struct OpenContainer {
        Json* value;
        std::unordered_map<std::string, std::size_t> keys;  // of an object: where each member is
    };

    // Where the next value goes: the root, the end of the open array, or the member just named.
    Json* Place(Json value) {
        // With no container open, the value is the document's root.
        if (m_open.empty()) return &(m_root = std::move(value));
        Json& container = *m_open.back().value;
        if (container.is_array()) {
            auto& elements = container.get_ref<Json::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        // Assigning replaces whatever a repeated key held before, so two objects under one key are
        // not merged.
        return &(*m_member = std::move(value));
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    // A container's place never moves while it is open: only the innermost open one grows.
    bool Open(Json empty) {
        // Place runs before the push, while m_open.back() is still the parent; the pointer it
        // returns is the container inside the tree, which later events fill directly.
        m_open.push_back({Place(std::move(empty)), {}});
        return true;
    }
    bool Close() {
        // Only the bookkeeping goes; the finished container already sits in its parent.
        m_open.pop_back();
        return true;
    }

    Json m_root;
    std::vector<OpenContainer> m_open;
    // Set by key() and used by the value event that follows. A later append to the same object may
    // move its members, so key() takes the pointer afresh each time.
    Json* m_member = nullptr;
    std::string m_problem;
};

// Failures come back as text in problem for LoadDefaults to log. Parse knows no file name, so the
// path is put in front of its reason here.
std::optional<Settings::Json> ReadFile(const std::filesystem::path& file, std::string& problem) {
    std::string error;
    const std::optional<std::string> text = Files::ReadText(file, &error, Settings::kMaxFileBytes);
    if (!text) {
        problem = error;
        return std::nullopt;
    }
    std::string parseProblem;
    auto parsed = Settings::Parse(*text, parseProblem);
    if (!parsed) problem = file.string() + " " + parseProblem;
    else if (!parsed->is_object()) problem = file.string() + " does not hold a JSON object";
    else return parsed;
    return std::nullopt;
}

}  // namespace

std::optional<Settings::Json> Settings::Parse(std::string_view text, std::string& problem) {
    OrderedBuilder builder;
    if (!Json::sax_parse(text, &builder)) {
        problem = builder.Problem();
        return std::nullopt;
    }
    // Result() is a reference to a member, so without the move the whole tree would be copied.
    return std::move(builder.Result());
}

bool Settings::LoadDefaults(const std::filesystem::path& file, Log& log, const Json& builtIn) {
    std::string problem;
    auto parsed = ReadFile(file, problem);
    if (!parsed) {
        log.Warning("settings: the defaults file cannot be used (" + problem + "); the built-in defaults are used");
        // m_values has to be an object for Merge and Find to work on. If it is empty, overrides
        // count as unknown keys and the getters return their fallbacks.
        m_values = builtIn.is_object() ? builtIn : Json::object();
        return false;
    }
    // The built-in defaults do not fill gaps: a key missing from a usable file stays missing.
    m_values = std::move(*parsed);
    return true;
}

// Only an unreadable file yields a reason. Broken JSON is logged here and returns nullopt, just as
// success does, so nullopt does not prove that the values were applied.
std::optional<std::string> Settings::ApplyFile(const std::filesystem::path& file, Log& log) {
    std::string error;
    const std::optional<std::string> text = Files::ReadText(file, &error, kMaxFileBytes);
    if (!text) return error;
    std::string problem;
    const auto parsed = Parse(*text, problem);
    // Parse succeeded and left no reason, so one is supplied for the warning below.
    if (parsed && !parsed->is_object()) problem = "does not hold a JSON object";
    if (!parsed || !parsed->is_object()) {
        log.Warning("settings: " + file.string() + " " + problem + "; the defaults are kept");
        return std::nullopt;
    }
    Apply(*parsed, log, file.string());
    return std::nullopt;
}

void Settings::Apply(const Json& overrides, Log& log, std::string_view source) {
    if (!overrides.is_object()) return;
    // One counter runs through the whole recursion, so the limit holds per call and not per nested
    // object. Eight unknown keys give five single warnings and one line counting 3 more.
    int unknownKeys = 0;
    Merge(m_values, overrides, "", log, source, unknownKeys);
    if (unknownKeys > kMaxUnknownKeyWarnings)
        log.Warning("settings: " + std::to_string(unknownKeys - kMaxUnknownKeyWarnings) + " more unknown keys in " +
                    std::string(source) + " are ignored");
}

void Settings::Merge(Json& target, const Json& overrides, const std::string& prefix, Log& log,
                     std::string_view source, int& unknownKeys) {
    for (const auto& [key, value] : overrides.items()) {
        // The path is only for the messages; the lookup uses the bare key within target.
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        const auto it = target.find(key);
        if (it == target.end()) {
            // The count goes on past the limit because Apply needs the total. An unknown object
            // counts once, as its members are never visited.
            if (++unknownKeys <= kMaxUnknownKeyWarnings)
                log.Warning("settings: unknown key \"" + path + "\" in " + std::string(source) + " is ignored");
            continue;
        }
        if (!SameKind(*it, value)) {
            log.Warning("settings: \"" + path + "\" in " + std::string(source) + " must be " + KindName(*it) +
                        "; the default is kept");
            continue;
        }
        // Objects are merged member by member, so members the overrides leave out keep their
        // values; a list is replaced whole.
        if (it->is_object())
            Merge(*it, value, path, log, source, unknownKeys);
        else
            *it = value;
    }
}

// Walks down one object per path segment. An empty path gives the root, and a key that itself
// contains a dot cannot be reached. The pointer leads into m_values, so it must not be kept across
// a load or merge.
const Settings::Json* Settings::Find(std::string_view path) const {
    const Json* node = &m_values;
    while (!path.empty()) {
        const auto dot = path.find('.');
        // Without a dot, substr(0, npos) takes the rest of the path as the last key.
        const std::string key(path.substr(0, dot));
        // Lists have no named members, so a path cannot step into one.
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
    // is_number() also accepts integers, so a stored 2 is returned as 2.0.
    return v && v->is_number() ? v->get<double>() : fallback;
}

long long Settings::GetInt(std::string_view path, long long fallback) const {
    const Json* v = Find(path);
    // A fractional number is not truncated: 2.5, and even 2.0, gives the fallback.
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
    // A missing key and a value that is not a list both look like an empty list to the caller.
    if (v == nullptr || !v->is_array()) return list;
    for (const auto& entry : *v)
        if (entry.is_string()) list.push_back(entry.get<std::string>());
    return list;
}

double Settings::GetNumberInRange(std::string_view path, double fallback, double min, double max, Log& log) const {
    const double value = GetNumber(path, fallback);
    // Both bounds are allowed, and a NaN fails the comparisons. The fallback is checked too when
    // the key is missing, so one outside the range is warned of and still returned.
    if (value >= min && value <= max) return value;
    log.Warning("settings: \"" + std::string(path) + "\" must be from " + NumberText(min) + " to " + NumberText(max) +
                ", not " + NumberText(value) + "; the default " + NumberText(fallback) + " is used");
    return fallback;
}

long long Settings::GetIntInRange(std::string_view path, long long fallback, long long min, long long max,
                                  Log& log) const {
    const long long value = GetInt(path, fallback);
    if (value >= min && value <= max) return value;
    // std::to_string writes every digit, where NumberText would show 1234567 as 1.23457e+06.
    log.Warning("settings: \"" + std::string(path) + "\" must be from " + std::to_string(min) + " to " +
                std::to_string(max) + ", not " + std::to_string(value) + "; the default " + std::to_string(fallback) +
                " is used");
    return fallback;
}

}  // namespace Platform
