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
#include <array>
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
#include <utility>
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

// What a read ran into without failing. A value of another JSON type that says the same thing
// (1 or 0 for true or false, 123.0 or "123" for 123) is read and counted as converted; the others
// are losses: the record does not hold them as the text had them.
struct JsonReadNotes {
    int unknownKeys = 0;  // keys the record does not have: passed over
    // Values the field cannot take (an object for a number, 1.5 for an int): the field keeps what
    // it had.
    int wrongTypes = 0;
    int clamped = 0;    // numbers beyond the field's range: read as the nearest value the field holds
    int converted = 0;  // values of another JSON type read without loss
    // Where the first few losses are and what they are, e.g. "Stages[0].HasUnlocked is an object,
    // not true or false".
    std::vector<std::string> lossExamples;

    static constexpr std::size_t kMaxLossExamples = 3;
    int Losses() const { return unknownKeys + wrongTypes + clamped; }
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

// A text is written twice over its record: first into a JsonLength, which only counts the bytes,
// then into a JsonOut of exactly that size. Both passes run the same code, so the count is exact by
// construction, and the text is made in one allocation with no copy on the way.

// Counts the bytes a text would take.
class JsonLength {
public:
    void Put(char) { ++m_length; }
    void Put(std::string_view text) { m_length += text.size(); }
    template <class T>
    void PutInteger(T value) {
        m_length += DecimalLength(value);
    }
    std::size_t Length() const { return m_length; }

    // The characters of value in decimal: its digits and its minus sign.
    template <class T>
    static std::size_t DecimalLength(T value) {
        using Unsigned = std::make_unsigned_t<T>;
        std::size_t length = 1;
        Unsigned magnitude = static_cast<Unsigned>(value);
        if constexpr (std::is_signed_v<T>) {
            if (value < 0) {
                magnitude = static_cast<Unsigned>(Unsigned(0) - magnitude);
                ++length;
            }
        }
        for (; magnitude >= 10; magnitude /= 10) ++length;
        return length;
    }

private:
    std::size_t m_length = 0;
};

// The text being written into a buffer of the length counted for it; appends without a function
// call per character. Should the count ever fall short, the buffer grows rather than overflows.
class JsonOut {
public:
    explicit JsonOut(std::size_t length) { m_buffer.resize(length); }
    [[gnu::always_inline]] void Put(char c) {
        if (m_length == m_buffer.size()) Grow(1);
        m_buffer[m_length++] = c;
    }
    [[gnu::always_inline]] void Put(std::string_view text) {
        if (m_buffer.size() - m_length < text.size()) Grow(text.size());
        std::memcpy(m_buffer.data() + m_length, text.data(), text.size());
        m_length += text.size();
    }
    // Straight into the buffer, at the length JsonLength counts for it.
    template <class T>
    [[gnu::always_inline]] void PutInteger(T value) {
        // Single digits, the most common numbers of a record (counts, indices, flags), go as one
        // character.
        if (static_cast<std::make_unsigned_t<T>>(value) < 10) return Put(static_cast<char>('0' + value));
        const std::size_t length = JsonLength::DecimalLength(value);
        if (m_buffer.size() - m_length < length) Grow(length);
        char* const at = m_buffer.data() + m_length;
        std::to_chars(at, at + length, value);
        m_length += length;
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

// Out is JsonLength or JsonOut in all of these.
template <class Out>
void AppendString(Out& out, std::string_view text);
template <class Out>
void AppendDouble(Out& out, double value);

template <class Out>
void AppendNewline(Out& out, int depth) {
    out.Put('\n');
    for (int i = 0; i < depth; ++i) out.Put("    ");
}

// Field names are the program's own identifiers, written as they are.
constexpr bool NeedsNoEscape(std::string_view name) {
    for (const char c : name)
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The key of a record's field I as written, made once when the program is compiled: the quoted name
// and its colon, after the comma that separates it from the field before (indented text puts that
// comma before its line break, and a space after the colon).
template <class Record, std::size_t I, bool Pretty>
struct JsonKey {
    static constexpr std::string_view name = std::get<I>(JsonFields(static_cast<const Record*>(nullptr))).name;
    static_assert(NeedsNoEscape(name), "a field name must not need escaping");
    static constexpr bool comma = I > 0 && !Pretty;
    static constexpr auto chars = [] {
        std::array<char, name.size() + 3 + comma + Pretty> text{};
        std::size_t at = 0;
        if (comma) text[at++] = ',';
        text[at++] = '"';
        for (const char c : name) text[at++] = c;
        text[at++] = '"';
        text[at++] = ':';
        if (Pretty) text[at++] = ' ';
        return text;
    }();
    static constexpr std::string_view text{chars.data(), chars.size()};
};

// Pretty writes indented text, depth being the current nesting; otherwise compact text.
template <bool Pretty, class Out, class T>
void Write(Out& out, const T& value, int depth);

template <bool Pretty, class Out, class Record, std::size_t... I>
void WriteFields(Out& out, const Record& record, [[maybe_unused]] int depth, std::index_sequence<I...>) {
    [[maybe_unused]] constexpr auto fields = JsonFields(static_cast<const Record*>(nullptr));
    (
        [&] {
            if constexpr (Pretty) {
                if constexpr (I > 0) out.Put(',');
                AppendNewline(out, depth + 1);
            }
            out.Put(JsonKey<Record, I, Pretty>::text);
            Write<Pretty>(out, record.*(std::get<I>(fields).member), depth + 1);
        }(),
        ...);
}

template <bool Pretty, class Out, class Record>
void WriteRecord(Out& out, const Record& record, int depth) {
    constexpr std::size_t count = std::tuple_size_v<decltype(JsonFields(static_cast<const Record*>(nullptr)))>;
    out.Put('{');
    WriteFields<Pretty>(out, record, depth, std::make_index_sequence<count>());
    if (Pretty && count > 0) AppendNewline(out, depth);
    out.Put('}');
}

template <bool Pretty, class Out, class T>
void Write(Out& out, const T& value, int depth) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value) out.Put("true");
        else out.Put("false");
    } else if constexpr (std::is_integral_v<T>) {
        out.PutInteger(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendDouble(out, static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        AppendString(out, value);
    } else if constexpr (IsVector<T>::value) {
        out.Put('[');
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out.Put(',');
            if constexpr (Pretty) AppendNewline(out, depth + 1);
            Write<Pretty>(out, value[i], depth + 1);
        }
        if (Pretty && !value.empty()) AppendNewline(out, depth);
        out.Put(']');
    } else {
        static_assert(JsonRecordType<T>, "this type cannot be written as JSON; give it JsonFields");
        WriteRecord<Pretty>(out, value, depth);
    }
}

template <bool Pretty, class T>
std::string WriteText(const T& record) {
    JsonLength length;
    Write<Pretty>(length, record, 0);
    JsonOut out(length.Length());
    Write<Pretty>(out, record, 0);
    return out.Take();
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
    Kind PeekKind() {
        switch (Next()) {
            case '{': return Kind::Object;
            case '[': return Kind::Array;
            case '"': return Kind::String;
            case 't':
            case 'f': return Kind::Bool;
            case 'n': return Kind::Null;
            case '-':
            case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9': return Kind::Number;
            default: return Kind::Invalid;
        }
    }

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
    // The next character after white space, not consumed; 0 at the end. Called before every token,
    // so it is inline: in compact text the first look is the answer.
    char Next() {
        while (m_pos < m_text.size() && IsSpace(m_text[m_pos])) ++m_pos;
        return m_pos < m_text.size() ? m_text[m_pos] : '\0';
    }
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    bool Expect(char c) {
        if (Next() != c) return Unexpected(c);
        ++m_pos;
        return true;
    }
    bool Unexpected(char c);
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

// Where the reader is in the record, so that a note can say where it was taken.
class JsonReadContext {
public:
    explicit JsonReadContext(JsonReadNotes& notes) : m_notes(notes) {}

    JsonReadNotes& Notes() { return m_notes; }
    // key must outlive the step.
    void EnterKey(std::string_view key) { m_path.push_back({key, 0, false}); }
    void EnterIndex(std::size_t index) { m_path.push_back({{}, index, true}); }
    void Leave() { m_path.pop_back(); }
    // Counts a loss of the kind counter names; what describes it after the path ("is a list, not a text").
    void Loss(int JsonReadNotes::*counter, std::string_view what);
    // A value of another kind than the field's, left as the field had it.
    void WrongType(JsonCursor::Kind found, const char* expected);

private:
    struct Step {
        std::string_view key;
        std::size_t index;
        bool isIndex;  // an element of a list, not a member of an object
    };
    std::string Path() const;

    JsonReadNotes& m_notes;
    std::vector<Step> m_path;
};

// What a number makes of an integer field.
enum class IntegerFit {
    Exact,      // written as that integer
    Converted,  // integral, written otherwise (123.0, 1.23e2)
    Clamped,    // beyond the field's range: the nearest limit
    Fraction,   // not integral: nothing is read
};

template <class T>
IntegerFit FitInteger(const JsonCursor::Number& n, T& out) {
    using Limits = std::numeric_limits<T>;
    if (n.integral) {
        const auto largest = static_cast<std::uint64_t>(Limits::max());
        if (!n.negative || n.magnitude == 0) {
            out = n.magnitude <= largest ? static_cast<T>(n.magnitude) : Limits::max();
            return n.magnitude <= largest ? IntegerFit::Exact : IntegerFit::Clamped;
        }
        if constexpr (Limits::is_signed) {
            // -(magnitude - 1) - 1 stays inside the type down to its minimum.
            if (n.magnitude - 1 <= largest) {
                out = static_cast<T>(-static_cast<std::int64_t>(n.magnitude - 1) - 1);
                return IntegerFit::Exact;
            }
        }
        out = Limits::min();
        return IntegerFit::Clamped;
    }
    const double value = n.value;
    if (std::isfinite(value) && value != std::trunc(value)) return IntegerFit::Fraction;
    // 2 to the power of the type's value bits is exact as a double and the first value beyond it.
    if (value >= std::ldexp(1.0, Limits::digits)) {
        out = Limits::max();
        return IntegerFit::Clamped;
    }
    if (value < static_cast<double>(Limits::min())) {
        out = Limits::min();
        return IntegerFit::Clamped;
    }
    out = static_cast<T>(value);
    return IntegerFit::Converted;
}

// A number written as a text ("123"): reads the text, and true with the number when the whole
// text is one JSON number.
bool ReadQuotedNumber(JsonCursor& in, JsonCursor::Number& out);
// A text that says true or false: reads the text, and true with its value when it does.
bool ReadQuotedBool(JsonCursor& in, bool& out);

template <class T>
void Read(JsonCursor& in, T& value, JsonReadContext& context);

template <class Record>
void ReadRecord(JsonCursor& in, Record& record, JsonReadContext& context) {
    if (in.PeekKind() != JsonCursor::Kind::Object) {
        context.WrongType(in.PeekKind(), "an object");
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
                        context.EnterKey(field.name);
                        Read(in, record.*(field.member), context);
                        context.Leave();
                    }(),
                    ...);
            },
            JsonFields(static_cast<const Record*>(nullptr)));
        if (!known) {
            context.EnterKey(key);
            context.Loss(&JsonReadNotes::unknownKeys, "is not a key of its record");
            context.Leave();
            in.SkipValue();
        }
    });
}

// A number for an integer field, or a text holding one.
template <class T>
void ReadInteger(JsonCursor& in, T& value, JsonReadContext& context) {
    using Kind = JsonCursor::Kind;
    const Kind kind = in.PeekKind();
    JsonCursor::Number n;
    if (kind == Kind::Number) {
        if (!in.ReadNumber(n)) return;
    } else if (kind == Kind::String) {
        if (!ReadQuotedNumber(in, n)) {
            if (!in.Failed()) context.WrongType(kind, "a whole number");
            return;
        }
    } else {
        context.WrongType(kind, "a whole number");
        in.SkipValue();
        return;
    }
    T fitted{};
    switch (FitInteger(n, fitted)) {
        case IntegerFit::Exact:
            value = fitted;
            if (kind == Kind::String) ++context.Notes().converted;
            break;
        case IntegerFit::Converted:
            value = fitted;
            ++context.Notes().converted;
            break;
        case IntegerFit::Clamped:
            value = fitted;
            context.Loss(&JsonReadNotes::clamped, "is beyond what its field holds and reads as " + std::to_string(fitted));
            break;
        case IntegerFit::Fraction: context.Loss(&JsonReadNotes::wrongTypes, "has a fraction, not a whole number"); break;
    }
}

template <class T>
void Read(JsonCursor& in, T& value, JsonReadContext& context) {
    using Kind = JsonCursor::Kind;
    const Kind kind = in.PeekKind();
    const auto wrongType = [&](const char* expected) {
        context.WrongType(kind, expected);
        in.SkipValue();
    };
    if constexpr (std::is_same_v<T, bool>) {
        JsonCursor::Number n;
        if (kind == Kind::Bool) {
            in.ReadBool(value);
        } else if (kind == Kind::Number) {
            // Its truth value, as C reads a number.
            if (!in.ReadNumber(n)) return;
            value = n.integral ? n.magnitude != 0 : n.value != 0.0;
            ++context.Notes().converted;
        } else if (kind == Kind::String) {
            if (ReadQuotedBool(in, value)) ++context.Notes().converted;
            else if (!in.Failed()) context.WrongType(kind, "true or false");
        } else {
            wrongType("true or false");
        }
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(in, value, context);
    } else if constexpr (std::is_floating_point_v<T>) {
        JsonCursor::Number n;
        if (kind == Kind::Number) {
            if (!in.ReadNumber(n)) return;
        } else if (kind == Kind::String) {
            if (!ReadQuotedNumber(in, n)) {
                if (!in.Failed()) context.WrongType(kind, "a number");
                return;
            }
            ++context.Notes().converted;
        } else {
            return wrongType("a number");
        }
        using Limits = std::numeric_limits<T>;
        if (std::isfinite(n.value) && std::fabs(n.value) <= static_cast<double>(Limits::max())) {
            value = static_cast<T>(n.value);
        } else {
            value = n.value < 0 ? Limits::lowest() : Limits::max();
            context.Loss(&JsonReadNotes::clamped, "is beyond what its field holds and reads as the nearest limit");
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (kind == Kind::String) in.ReadString(value);
        else wrongType("a text");
    } else if constexpr (IsVector<T>::value) {
        if (kind != Kind::Array) return wrongType("a list");
        T items;
        // An element that cannot be read keeps its place as a default, so that the elements after
        // it keep theirs.
        in.ReadArray([&] {
            context.EnterIndex(items.size());
            items.emplace_back();
            Read(in, items.back(), context);
            context.Leave();
        });
        value = std::move(items);
    } else {
        static_assert(JsonRecordType<T>, "this type cannot be read from JSON; give it JsonFields");
        ReadRecord(in, value, context);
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
    JsonReadContext context(notes);
    ReadRecord(in, record, context);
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
    return pretty ? JsonDetail::WriteText<true>(record) : JsonDetail::WriteText<false>(record);
}

// Fills record from text: only the keys present are read, unknown keys are passed over, a value of
// another JSON type is read when it says the same thing (see JsonReadNotes), a number beyond its
// field's range reads as the nearest limit, and any other value leaves its field as it was.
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
