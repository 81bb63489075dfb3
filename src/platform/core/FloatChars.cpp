#include "platform/core/FloatChars.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

// libc++ 14 declares the floating forms deleted.
#if defined(_LIBCPP_VERSION)
#define GLIMORA_FLOAT_CHARCONV 0
#else
#define GLIMORA_FLOAT_CHARCONV 1
#endif

namespace Platform {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithNoCase(const char* first, const char* last, const char* word) {
    const std::size_t length = std::strlen(word);
    if (static_cast<std::size_t>(last - first) < length) return false;
    for (std::size_t i = 0; i < length; ++i)
        if (std::tolower(static_cast<unsigned char>(first[i])) != word[i]) return false;
    return true;
}

// The end of the longest prefix in from_chars's general form, or first when there is none.
const char* ScanNumber(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (StartsWithNoCase(p, last, "infinity")) return p + 8;
    if (StartsWithNoCase(p, last, "inf")) return p + 3;
    if (StartsWithNoCase(p, last, "nan")) {
        p += 3;
        // nan(chars): taken only when the parenthesis closes.
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
            if (q != last && *q == ')') return q + 1;
        }
        return p;
    }
    const char* digitsStart = p;
    while (p != last && IsDigit(*p)) ++p;
    bool anyDigit = p != digitsStart;
    if (p != last && *p == '.') {
        const char* fraction = ++p;
        while (p != last && IsDigit(*p)) ++p;
        anyDigit = anyDigit || p != fraction;
    }
    if (!anyDigit) return first;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        const char* exponent = q;
        while (q != last && IsDigit(*q)) ++q;
        if (q != exponent) p = q;  // a dangling exponent is not part of the number
    }
    return p;
}

template <class T, class Convert>
std::from_chars_result ParseWithC(const char* first, const char* last, T& value, Convert convert) {
    const char* end = ScanNumber(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    // The C library reads a terminated string; the program never changes the C locale, so the
    // decimal point is '.'.
    const std::string text(first, end);
    errno = 0;
    const T parsed = convert(text.c_str());
    if (errno == ERANGE && (parsed == 0 || std::isinf(parsed))) return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc()};
}

}  // namespace

std::to_chars_result FormatDoubleWithPrintf(char* first, char* last, double value) {
    // Every decimal of up to 15 digits survives the trip through a normal double, so %.15g (which
    // drops trailing zeros) already gives the shortest text whenever it reads back; 17 always does.
    // A subnormal one holds fewer digits: its shortest text is searched from one digit up.
    char buffer[32];
    int length = 0;
    const bool subnormal = value != 0.0 && std::fabs(value) < std::numeric_limits<double>::min();
    for (int precision = subnormal ? 1 : 15; precision <= 17; ++precision) {
        length = std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (precision == 17 || std::strtod(buffer, nullptr) == value) break;
    }
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buffer, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
}

std::from_chars_result ParseDoubleWithStrtod(const char* first, const char* last, double& value) {
    return ParseWithC(first, last, value, [](const char* text) { return std::strtod(text, nullptr); });
}

std::from_chars_result ParseFloatWithStrtod(const char* first, const char* last, float& value) {
    return ParseWithC(first, last, value, [](const char* text) { return std::strtof(text, nullptr); });
}

std::to_chars_result FormatDouble(char* first, char* last, double value) {
#if GLIMORA_FLOAT_CHARCONV
    return std::to_chars(first, last, value);
#else
    return FormatDoubleWithPrintf(first, last, value);
#endif
}

std::from_chars_result ParseDouble(const char* first, const char* last, double& value) {
#if GLIMORA_FLOAT_CHARCONV
    return std::from_chars(first, last, value);
#else
    return ParseDoubleWithStrtod(first, last, value);
#endif
}

std::from_chars_result ParseFloat(const char* first, const char* last, float& value) {
#if GLIMORA_FLOAT_CHARCONV
    return std::from_chars(first, last, value);
#else
    return ParseFloatWithStrtod(first, last, value);
#endif
}

}  // namespace Platform
