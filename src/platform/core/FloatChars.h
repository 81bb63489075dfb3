// Floating-point numbers to and from text, locale-free: std::to_chars and std::from_chars where the
// standard library has their floating forms, else (libc++, which the browser build compiles with)
// the C library's conversions under the C locale, giving the same results.
#pragma once

#include <charconv>

namespace Platform {

// The shortest text that reads back as the same double.
std::to_chars_result FormatDouble(char* first, char* last, double value);
// A number in from_chars's general form (no leading '+' or space, no hexadecimal); one too large
// or too small for the type is result_out_of_range and leaves value as it was.
std::from_chars_result ParseDouble(const char* first, const char* last, double& value);
std::from_chars_result ParseFloat(const char* first, const char* last, float& value);

// The C library's forms, used where the standard library lacks the floating ones; built on every
// platform so that they can be checked against the standard's.
std::to_chars_result FormatDoubleWithPrintf(char* first, char* last, double value);
std::from_chars_result ParseDoubleWithStrtod(const char* first, const char* last, double& value);
std::from_chars_result ParseFloatWithStrtod(const char* first, const char* last, float& value);

}  // namespace Platform
