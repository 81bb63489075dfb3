/*
 * Writes JSON texts and numbers to an output sink and reads JSON values back from a text through a
 * cursor. The appenders repair what JSON cannot hold, while the cursor refuses malformed input.
 * The cursor's state is its position, nesting depth and first error: the readers move the position
 * forward, and a failure records the error and jumps to the end, so callers need to look at the
 * returned bool before using a result. The read context separately counts values that could not be
 * taken over and keeps a few examples with their path.
 */
#include "platform/serialization/JsonRecord.h"

#include <array>

#include "platform/core/FloatChars.h"

namespace Platform::JsonDetail {

namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    // The smallest code point that needs this many bytes. A smaller decoded value means an
    // overlong form: C0 80 decodes to 0, which is below 0x80, and is refused.
    unsigned min = 0;
    unsigned code = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) length = 2, min = 0x80, code = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) length = 3, min = 0x800, code = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) length = 4, min = 0x10000, code = lead & 0x07;
    else return 0;
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Besides overlong forms, values past the last Unicode code point and UTF-16 surrogates are
    // not valid UTF-8, even when the bit pattern fits.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// The bytes written as they are: printable ASCII but the quote and the backslash. The others are
// escaped, or checked as the start of a UTF-8 sequence.
constexpr auto kPlainBytes = [] {
    std::array<bool, 256> plain{};
    // 0x7F counts as plain too: JSON demands escapes only below 0x20 and for the quote and
    // backslash.
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// The cast matters where char is signed: a byte from 0x80 up would otherwise become a negative
// index.
bool IsPlain(char c) { return kPlainBytes[static_cast<unsigned char>(c)]; }

}  // namespace

// Writes text as a quoted JSON string. It alternates between plain runs and single special bytes
// or sequences, and what comes out is valid UTF-8 whatever bytes go in.
template <class Out>
void AppendString(Out& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.Put('"');
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsPlain(text[i])) {
            // Runs of plain characters are copied in one go; most texts are one run.
            std::size_t end = i + 1;
            while (end < text.size() && IsPlain(text[end])) ++end;
            out.Put(text.substr(i, end - i));
            i = end;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"': out.Put("\\\""); break;
            case '\\': out.Put("\\\\"); break;
            case '\b': out.Put("\\b"); break;
            case '\f': out.Put("\\f"); break;
            case '\n': out.Put("\\n"); break;
            case '\r': out.Put("\\r"); break;
            case '\t': out.Put("\\t"); break;
            default:
                if (c < 0x20) {
                    out.Put("\\u00");
                    out.Put(kHex[c >> 4]);
                    out.Put(kHex[c & 0xF]);
                } else if (const std::size_t length = Utf8SequenceLength(text, i); length > 0) {
                    out.Put(text.substr(i, length));
                    i += length;
                    // This continues the while loop, not the switch: i already stands behind the
                    // whole sequence, so the increment below must be skipped.
                    continue;
                } else {
                    // Text that is not UTF-8 would make the whole file unreadable: write a
                    // replacement character instead of the stray byte.
                    out.Put("\xEF\xBF\xBD");
                }
        }
        // Escapes and replacements consume one byte. A three-byte sequence cut after two bytes
        // therefore yields two replacement characters, one for each stray byte.
        ++i;
    }
    out.Put('"');
}

template <class Out>
void AppendDouble(Out& out, double value) {
    if (!std::isfinite(value)) {
        // JSON has no infinities or NaN; 0 keeps the file readable.
        out.Put('0');
        return;
    }
    char buffer[32];
    const auto end = FormatDouble(buffer, buffer + sizeof buffer, value).ptr;
    // The buffer is not treated as null-terminated; the length comes from the returned end
    // pointer.
    out.Put(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

// The template bodies live in this source file, so each sink type used elsewhere needs its
// instantiation here, or the program does not link.
template void AppendString(JsonLength&, std::string_view);
template void AppendString(JsonOut&, std::string_view);
template void AppendDouble(JsonLength&, double);
template void AppendDouble(JsonOut&, double);

}  // namespace Platform::JsonDetail

namespace Platform::JsonDetail {

namespace {

// Nesting deeper than any record of the program; deeper input is refused rather than followed.
constexpr int kMaxDepth = 256;

// Encodes one code point as one to four bytes: the lead byte carries the top bits, each following
// byte six more. 0x20AC becomes E2 82 AC. It does not check its input; ReadString rules out
// surrogates beforehand, and a surrogate pair cannot exceed 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Returns the digit's value in either letter case, or -1 for any other character, which the caller
// must test before using it.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The wording is made to fit into WrongType's sentence, as in "is a text, not ...".
const char* KindName(JsonCursor::Kind kind) {
    switch (kind) {
        case JsonCursor::Kind::Object: return "an object";
        case JsonCursor::Kind::Array: return "a list";
        case JsonCursor::Kind::String: return "a text";
        case JsonCursor::Kind::Number: return "a number";
        case JsonCursor::Kind::Bool: return "true or false";
        case JsonCursor::Kind::Null: return "null";
        case JsonCursor::Kind::Invalid: break;
    }
    return "no value";
}

// A number that a double cannot hold, which from_chars leaves unset: infinity when it is too
// large, zero when it is too small. The decimal exponent of its first significant digit tells
// which.
double BeyondDouble(const char* first, const char* last) {
    // Expects text that already passed ReadNumber's grammar check, so it is not empty and has a
    // digit after the sign.
    const std::string_view number(first, static_cast<std::size_t>(last - first));
    const bool negative = number.front() == '-';
    std::size_t i = negative ? 1 : 0;
    const std::size_t integerStart = i;
    while (i < number.size() && number[i] >= '0' && number[i] <= '9') ++i;
    long long exponent = 0;
    if (number[integerStart] != '0') {
        // 12345 has five integer digits, so its first one stands for 10^4.
        exponent = static_cast<long long>(i - integerStart) - 1;
    } else if (i < number.size() && number[i] == '.') {
        ++i;
        long long leadingZeros = 0;
        while (i < number.size() && number[i] == '0') ++i, ++leadingZeros;
        // 0.001 has two zeros after the point, so its first significant digit stands for 10^-3.
        exponent = -leadingZeros - 1;
    }
    const std::size_t e = number.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::size_t k = e + 1;
        const bool negativeExponent = k < number.size() && number[k] == '-';
        if (k < number.size() && (number[k] == '-' || number[k] == '+')) ++k;
        long long written = 0;
        // Stopping once the value reaches 10^12 keeps an absurdly long exponent from overflowing
        // the integer; by then its sign alone practically decides the outcome.
        for (; k < number.size() && written < 1000000000000LL; ++k) written = written * 10 + (number[k] - '0');
        exponent += negativeExponent ? -written : written;
    }
    // The value is known to be out of range, so the sign of the exponent is enough: 1e400 gives
    // 400 and infinity, 0.001e-400 gives -403 and zero.
    const double magnitude = exponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

}  // namespace

// The member pointer selects which counter goes up. Every loss is counted, but the path and text
// are built only while there is room for another example, so the counts can exceed the number of
// examples.
void JsonReadContext::Loss(int JsonReadNotes::*counter, std::string_view what) {
    ++(m_notes.*counter);
    if (m_notes.lossExamples.size() < JsonReadNotes::kMaxLossExamples)
        m_notes.lossExamples.push_back(Path() + " " + std::string(what));
}

void JsonReadContext::WrongType(JsonCursor::Kind found, const char* expected) {
    Loss(&JsonReadNotes::wrongTypes, std::string("is ") + KindName(found) + ", not " + expected);
}

// Joins the steps from the outermost inwards: key items, index 2, key name gives items[2].name. An
// index gets no dot before it, nor does a key that comes first.
std::string JsonReadContext::Path() const {
    std::string path;
    for (const Step& step : m_path) {
        if (step.isIndex) {
            path += "[" + std::to_string(step.index) + "]";
            continue;
        }
        if (!path.empty()) path += '.';
        path += step.key;
    }
    return path;
}

// Accepts a number written inside a string, provided the whole string is the number: "12abc" is
// refused by the final AtEnd. A refusal of the content leaves no error in the outer cursor, which
// has already moved past the string. On false, out may already have been overwritten.
bool ReadQuotedNumber(JsonCursor& in, JsonCursor::Number& out) {
    std::string text;
    if (!in.ReadString(text)) return false;
    JsonCursor inner(text);
    return inner.PeekKind() == JsonCursor::Kind::Number && inner.ReadNumber(out) && inner.AtEnd();
}

// Only the exact lower-case words count. As with ReadQuotedNumber, the string is consumed even
// when its content is refused; out then keeps its old value.
bool ReadQuotedBool(JsonCursor& in, bool& out) {
    std::string text;
    if (!in.ReadString(text) || (text != "true" && text != "false")) return false;
    out = text == "true";
    return true;
}

// Keeps the first error, since later ones tend to be consequences of it. The message must be built
// before the position jumps to the end, or it would name the wrong byte. Returning false lets
// readers end with "return Fail(...)".
bool JsonCursor::Fail(const char* what) {
    if (m_error.empty()) m_error = std::string(what) + " at byte " + std::to_string(m_pos);
    m_pos = m_text.size();
    return false;
}

// The position test tells the real end from a NUL byte within the text. Fail also moves to the
// end, so reaching it does not prove that reading succeeded.
bool JsonCursor::AtEnd() { return Next() == '\0' && m_pos >= m_text.size(); }

// Spelled out character by character because c varies; the closing '\0' is needed since Fail takes
// a C string.
bool JsonCursor::Unexpected(char c) {
    const char what[] = {'\'', c, '\'', ' ', 'w', 'a', 's', ' ', 'e', 'x', 'p', 'e', 'c', 't', 'e', 'd', '\0'};
    return Fail(what);
}

// Opens an object or list and counts the level. Nested values are read by recursion, as in
// SkipValue, so without the limit hostile or broken nesting could exhaust the stack.
bool JsonCursor::Enter(char open) {
    if (!Expect(open)) return false;
    if (++m_depth > kMaxDepth) return Fail("nesting too deep");
    return true;
}

bool JsonCursor::ReadLiteral(std::string_view literal) {
    Next();
    // Only the literal's own length is compared, so for truex the cursor stops at the x and leaves
    // it to the next read.
    if (m_text.substr(m_pos, literal.size()) != literal) return Fail("an unknown word");
    m_pos += literal.size();
    return true;
}

bool JsonCursor::ReadBool(bool& out) {
    if (Next() == 't') {
        if (!ReadLiteral("true")) return false;
        out = true;
        return true;
    }
    // Whatever does not start with t is tried as false, so any other word fails here and leaves
    // out unchanged.
    if (!ReadLiteral("false")) return false;
    out = false;
    return true;
}

// Decodes a quoted string into out, replacing its old content. Unlike AppendString, which repairs
// bad UTF-8, it fails on it. After a failure out may hold the part decoded so far.
bool JsonCursor::ReadString(std::string& out) {
    if (!Expect('"')) return false;
    out.clear();
    while (true) {
        // Plain runs are copied in one go.
        std::size_t end = m_pos;
        while (end < m_text.size()) {
            const auto c = static_cast<unsigned char>(m_text[end]);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
            ++end;
        }
        out.append(m_text.data() + m_pos, end - m_pos);
        m_pos = end;
        if (m_pos >= m_text.size()) return Fail("an unterminated text");
        const auto c = static_cast<unsigned char>(m_text[m_pos]);
        if (c == '"') {
            ++m_pos;
            return true;
        }
        // JSON allows control characters in a string only in escaped form.
        if (c < 0x20) return Fail("a control character in a text");
        if (c >= 0x80) {
            std::size_t length = 0;
            if ((c & 0xE0) == 0xC0) length = 2;
            else if ((c & 0xF0) == 0xE0) length = 3;
            else if ((c & 0xF8) == 0xF0) length = 4;
            if (length == 0 || m_pos + length > m_text.size()) return Fail("text that is not UTF-8");
            // The shifted mask strips the length marker from the lead byte: 0x1F for two bytes,
            // 0x0F for three, 0x07 for four.
            std::uint32_t code = c & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k) {
                const auto d = static_cast<unsigned char>(m_text[m_pos + k]);
                if ((d & 0xC0) != 0x80) return Fail("text that is not UTF-8");
                code = (code << 6) | (d & 0x3F);
            }
            // Indexed by sequence length; the first two entries are fillers, as lengths 0 and 1 do
            // not get here.
            static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
            if (code < kMin[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return Fail("text that is not UTF-8");
            out.append(m_text.data() + m_pos, length);
            m_pos += length;
            continue;
        }
        // An escape.
        if (m_pos + 1 >= m_text.size()) return Fail("an unterminated text");
        const char e = m_text[m_pos + 1];
        m_pos += 2;
        switch (e) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '/': out.push_back('/'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u': {
                // Reads four hex digits and moves on only when all four are good.
                const auto hex4 = [this](std::uint32_t& code) {
                    if (m_pos + 4 > m_text.size()) return false;
                    code = 0;
                    for (int k = 0; k < 4; ++k) {
                        const int d = HexDigit(m_text[m_pos + static_cast<std::size_t>(k)]);
                        if (d < 0) return false;
                        code = code * 16 + static_cast<std::uint32_t>(d);
                    }
                    m_pos += 4;
                    return true;
                };
                std::uint32_t code = 0;
                if (!hex4(code)) return Fail("a bad \\u escape");
                if (code >= 0xD800 && code <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (m_text.substr(m_pos, 2) != "\\u") return Fail("a lone surrogate");
                    m_pos += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return Fail("a lone surrogate");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    return Fail("a lone surrogate");
                }
                AppendUtf8(out, code);
                break;
            }
            default: return Fail("an unknown escape");
        }
    }
}

// Checks the JSON grammar by hand first, then converts. A number without fraction or exponent that
// fits magnitude is marked integral and keeps its exact digits; the others get just a double, so
// 1.0 and 1e3 are not integral.
bool JsonCursor::ReadNumber(Number& out) {
    Next();
    const std::size_t start = m_pos;
    const auto digitAt = [this](std::size_t i) { return i < m_text.size() && m_text[i] >= '0' && m_text[i] <= '9'; };
    std::size_t i = m_pos;
    out = Number{};
    if (i < m_text.size() && m_text[i] == '-') {
        out.negative = true;
        ++i;
    }
    const std::size_t digits = i;
    if (!digitAt(i)) return Fail("a malformed number");
    // JSON forbids leading zeros: after a 0 the integer part ends, so 012 is read as 0 and the 1
    // is left for the next read.
    if (m_text[i] == '0') ++i;
    else while (digitAt(i)) ++i;
    const std::size_t integerEnd = i;
    bool fraction = false;
    if (i < m_text.size() && m_text[i] == '.') {
        ++i;
        if (!digitAt(i)) return Fail("a malformed number");
        while (digitAt(i)) ++i;
        fraction = true;
    }
    if (i < m_text.size() && (m_text[i] == 'e' || m_text[i] == 'E')) {
        ++i;
        if (i < m_text.size() && (m_text[i] == '+' || m_text[i] == '-')) ++i;
        if (!digitAt(i)) return Fail("a malformed number");
        while (digitAt(i)) ++i;
        fraction = true;
    }
    m_pos = i;
    if (!fraction) {
        // The conversion starts after the minus sign, which is kept in negative. Digits too large
        // for magnitude leave integral false, and the number falls through to the double path.
        const auto [end, ec] = std::from_chars(m_text.data() + digits, m_text.data() + integerEnd, out.magnitude);
        out.integral = ec == std::errc() && end == m_text.data() + integerEnd;
    }
    if (out.integral) {
        // Converting the integer rounds to the nearest double as parsing the text does, at a
        // fraction of the cost; -0 stays negative.
        const auto magnitude = static_cast<double>(out.magnitude);
        out.value = out.negative ? -magnitude : magnitude;
        return true;
    }
    // Here the range starts at the sign, unlike the integer conversion above.
    const char* first = m_text.data() + start;
    const char* last = m_text.data() + i;
    if (ParseDouble(first, last, out.value).ec == std::errc::result_out_of_range) out.value = BeyondDouble(first, last);
    return true;
}

// Reads a value of any kind and discards it, still checking its syntax. The results of the nested
// calls can be ignored because a failure inside leaves its error in the cursor and moves it to the
// end.
bool JsonCursor::SkipValue() {
    std::string scratch;
    switch (PeekKind()) {
        case Kind::Object: return ReadObject([this](const std::string&) { SkipValue(); });
        case Kind::Array: return ReadArray([this] { SkipValue(); });
        case Kind::String: return ReadString(scratch);
        case Kind::Number: {
            Number n;
            return ReadNumber(n);
        }
        case Kind::Bool: {
            bool b = false;
            return ReadBool(b);
        }
        case Kind::Null: return ReadLiteral("null");
        case Kind::Invalid: break;
    }
    // No kind was recognised: the position decides whether the text stopped short or holds
    // something that starts no value.
    return Fail(m_pos >= m_text.size() ? "the text ends too early" : "a value was expected");
}

}  // namespace Platform::JsonDetail
