// Records as JSON: a record lists its fields once, and is written with the field names as keys in
// that order (compact or indented) and read back filling only the keys it knows.
//
// A record opts in with a function found next to it by argument-dependent lookup:
//
//     struct IdentityData { std::string Id; std::string Name; };
//     constexpr auto JsonFields(const IdentityData*) {
//         return std::tuple{Platform::JsonField("Id", &IdentityData::Id),
//                           Platform::JsonField("Name", &IdentityData::Name)};
//     }
//
// Supported field types: bool, integers, floating point, std::string, std::vector of any supported
// type, and nested records.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Platform {

template <class Class, class Member>
struct JsonFieldRef {
    std::string_view name;
    Member Class::*member;
};

template <class Class, class Member>
constexpr JsonFieldRef<Class, Member> JsonField(std::string_view name, Member Class::*member) {
    return {name, member};
}

template <class T>
concept JsonRecordType = requires(const T* t) { JsonFields(t); };

// What a read ran into without failing: keys the record does not have, and values of the wrong
// JSON type, which leave their field at its default.
struct JsonReadNotes {
    int unknownKeys = 0;
    int wrongTypes = 0;
};

// The outcome of reading a whole text as a record.
struct JsonReadResult {
    bool ok = false;      // the text is JSON and its top level is an object
    std::string error;    // why not, when not ok
    JsonReadNotes notes;
};

namespace JsonDetail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// The text being written: appends without a function call per character.
class JsonOut {
public:
    JsonOut() { m_buffer.resize(1 << 16); }
    [[gnu::always_inline]] void Put(char c) {
        if (m_length == m_buffer.size()) Grow(1);
        m_buffer[m_length++] = c;
    }
    [[gnu::always_inline]] void Put(std::string_view text) {
        if (m_length + text.size() > m_buffer.size()) Grow(text.size());
        std::memcpy(m_buffer.data() + m_length, text.data(), text.size());
        m_length += text.size();
    }
    std::string Take() {
        m_buffer.resize(m_length);
        return std::move(m_buffer);
    }

private:
    void Grow(std::size_t extra) { m_buffer.resize(std::max(m_buffer.size() * 2, m_length + extra)); }

    std::string m_buffer;
    std::size_t m_length = 0;
};

void AppendString(JsonOut& out, std::string_view text);
void AppendDouble(JsonOut& out, double value);
void AppendNewline(JsonOut& out, int indent);

template <class T>
void Write(JsonOut& out, const T& value, int indent);

template <class Record>
void WriteRecord(JsonOut& out, const Record& record, int indent) {
    const bool pretty = indent >= 0;
    out.Put('{');
    bool first = true;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    if (!first) out.Put(',');
                    first = false;
                    if (pretty) AppendNewline(out, indent + 1);
                    // Field names are the program's own identifiers: nothing in them needs escaping.
                    out.Put('"');
                    out.Put(field.name);
                    out.Put(pretty ? std::string_view("\": ") : std::string_view("\":"));
                    Write(out, record.*(field.member), pretty ? indent + 1 : -1);
                }(),
                ...);
        },
        JsonFields(static_cast<const Record*>(nullptr)));
    if (pretty && !first) AppendNewline(out, indent);
    out.Put('}');
}

// indent < 0 writes compact text; otherwise the current nesting depth of indented text.
template <class T>
void Write(JsonOut& out, const T& value, int indent) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Put(value ? std::string_view("true") : std::string_view("false"));
    } else if constexpr (std::is_integral_v<T>) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        out.Put(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendDouble(out, static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        AppendString(out, value);
    } else if constexpr (IsVector<T>::value) {
        out.Put('[');
        const bool pretty = indent >= 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out.Put(',');
            if (pretty) AppendNewline(out, indent + 1);
            Write(out, value[i], pretty ? indent + 1 : -1);
        }
        if (pretty && !value.empty()) AppendNewline(out, indent);
        out.Put(']');
    } else {
        static_assert(JsonRecordType<T>, "this type cannot be written as JSON; give it JsonFields");
        WriteRecord(out, value, indent);
    }
}

// A forward-only reader over JSON text that checks the grammar as it goes, so records can be filled
// straight from the text without building a document first.
class JsonCursor {
public:
    explicit JsonCursor(std::string_view text) : m_text(text) {}

    enum class Kind { Object, Array, String, Number, Bool, Null, Invalid };
    struct Number {
        bool integral = false;  // written without fraction or exponent and fits 64 bits
        bool negative = false;
        std::uint64_t magnitude = 0;
        double value = 0.0;
    };

    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    bool AtEnd();  // only white space is left
    Kind PeekKind();

    bool ReadString(std::string& out);
    bool ReadNumber(Number& out);
    bool ReadBool(bool& out);
    bool SkipValue();
    // Calls onKey(key) for every member; onKey must consume the member's value.
    template <class OnKey>
    bool ReadObject(OnKey&& onKey) {
        if (!Enter('{')) return false;
        std::string key;
        if (Next() == '}') return ++m_pos, Leave();
        while (true) {
            if (Next() != '"') return Fail("a member name was expected");
            if (!ReadString(key) || !Expect(':')) return false;
            onKey(key);
            if (Failed()) return false;
            const char c = Next();
            ++m_pos;
            if (c == '}') return Leave();
            if (c != ',') return Fail("',' or '}' was expected");
        }
    }
    // Calls onElement() for every element; onElement must consume the element.
    template <class OnElement>
    bool ReadArray(OnElement&& onElement) {
        if (!Enter('[')) return false;
        if (Next() == ']') return ++m_pos, Leave();
        while (true) {
            onElement();
            if (Failed()) return false;
            const char c = Next();
            ++m_pos;
            if (c == ']') return Leave();
            if (c != ',') return Fail("',' or ']' was expected");
        }
    }
    bool Fail(const char* what);

private:
    char Next();  // the next character after white space, not consumed; 0 at the end
    bool Expect(char c);
    bool Enter(char open);
    bool Leave() {
        --m_depth;
        return true;
    }
    bool ReadLiteral(std::string_view literal);

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_depth = 0;
    std::string m_error;
};

template <class T>
void Read(JsonCursor& in, T& value, JsonReadNotes& notes);

template <class Record>
void ReadRecord(JsonCursor& in, Record& record, JsonReadNotes& notes) {
    if (in.PeekKind() != JsonCursor::Kind::Object) {
        ++notes.wrongTypes;
        in.SkipValue();
        return;
    }
    in.ReadObject([&](const std::string& key) {
        bool known = false;
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        if (known || key != field.name) return;
                        known = true;
                        Read(in, record.*(field.member), notes);
                    }(),
                    ...);
            },
            JsonFields(static_cast<const Record*>(nullptr)));
        if (!known) {
            ++notes.unknownKeys;
            in.SkipValue();
        }
    });
}

template <class T>
void Read(JsonCursor& in, T& value, JsonReadNotes& notes) {
    using Kind = JsonCursor::Kind;
    const Kind kind = in.PeekKind();
    const auto wrongType = [&] {
        ++notes.wrongTypes;
        in.SkipValue();
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (kind == Kind::Bool) in.ReadBool(value);
        else wrongType();
    } else if constexpr (std::is_integral_v<T>) {
        // A number that does not fit the field, or has a fraction, is of the wrong type.
        JsonCursor::Number n;
        if (kind != Kind::Number) return wrongType();
        if (!in.ReadNumber(n)) return;
        using Limits = std::numeric_limits<T>;
        const bool fits = n.integral && (n.negative ? (Limits::is_signed && n.magnitude <= static_cast<std::uint64_t>(Limits::max()) + 1)
                                                    : n.magnitude <= static_cast<std::uint64_t>(Limits::max()));
        if (!fits) {
            ++notes.wrongTypes;
            return;
        }
        value = n.negative ? static_cast<T>(-static_cast<std::int64_t>(n.magnitude - 1) - 1) : static_cast<T>(n.magnitude);
    } else if constexpr (std::is_floating_point_v<T>) {
        JsonCursor::Number n;
        if (kind != Kind::Number) return wrongType();
        if (in.ReadNumber(n)) value = static_cast<T>(n.value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (kind == Kind::String) in.ReadString(value);
        else wrongType();
    } else if constexpr (IsVector<T>::value) {
        if (kind != Kind::Array) return wrongType();
        T items;
        in.ReadArray([&] {
            items.emplace_back();
            Read(in, items.back(), notes);
        });
        value = std::move(items);
    } else {
        static_assert(JsonRecordType<T>, "this type cannot be read from JSON; give it JsonFields");
        ReadRecord(in, value, notes);
    }
}

// Fills record from a whole text; false with the reason when the text is not one JSON object.
template <class Record>
bool ReadDocument(std::string_view text, Record& record, JsonReadNotes& notes, std::string& error) {
    JsonCursor in(text);
    if (in.AtEnd()) {
        error = "the text is empty";
        return false;
    }
    if (in.PeekKind() != JsonCursor::Kind::Object) {
        error = "the text does not hold a JSON object";
        return false;
    }
    ReadRecord(in, record, notes);
    if (!in.Failed() && !in.AtEnd()) in.Fail("the object is followed by more text");
    if (in.Failed()) {
        error = "the text is not valid JSON (" + in.Error() + ")";
        return false;
    }
    return true;
}

}  // namespace JsonDetail

// The record as JSON text: compact (no whitespace between tokens) or indented by four spaces.
template <JsonRecordType T>
std::string ToJson(const T& record, bool pretty) {
    JsonDetail::JsonOut out;
    JsonDetail::Write(out, record, pretty ? 0 : -1);
    return out.Take();
}

// Fills record from text: only the keys present are read, unknown keys are passed over, and a
// value of the wrong type leaves its field as it was.
template <JsonRecordType T>
JsonReadResult FromJson(std::string_view text, T& record) {
    JsonReadResult result;
    result.ok = JsonDetail::ReadDocument(text, record, result.notes, result.error);
    return result;
}

// The record read from text, or none when the text is not a JSON object.
template <JsonRecordType T>
std::optional<T> FromJson(std::string_view text) {
    T record{};
    if (!FromJson(text, record).ok) return std::nullopt;
    return record;
}

}  // namespace Platform
