/*
 * Converts colours to hex text and back. HexToColor first strips the prefixes, then reads each
 * component from a fixed pair of digit positions, so missing digits lower a component to 0 instead
 * of failing. ColorWithNewAlpha runs the parser and then the formatter, so its result has the
 * formatter's shape whatever form the input had.
 */
#include "kestrum/extensions/ColorExt.h"

#include <cstdint>

#include "kestrum/extensions/MathExtensions.h"

namespace Kestrum::ColorExt {

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// The byte written by the two digits at offset; digits past the end read as 0.
float HexByteAsUnit(std::string_view digits, std::size_t offset) {
    const auto digitAt = [digits](std::size_t i) { return i < digits.size() ? HexDigitValue(digits[i]) : 0; };
    return static_cast<float>(digitAt(offset) * 16 + digitAt(offset + 1)) / 255.0f;
}

// Works in one pass and does not rescan the joined pieces: removing "0x" from "00xx" leaves "0x".
// The pattern must not be empty, since start would then stop advancing and the loop would not end.
std::string RemoveAll(std::string_view text, std::string_view pattern) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t found = text.find(pattern); found != std::string_view::npos; found = text.find(pattern, start)) {
        out += text.substr(start, found - start);
        start = found + pattern.size();
    }
    out += text.substr(start);
    return out;
}

std::uint8_t UnitToByte(float component) {
    // Clamping first keeps the product within 0 to 255, so the cast cannot overflow. An alpha of
    // 0.5 gives 127.5, which rounds to the even 128.
    return static_cast<std::uint8_t>(MathExtensions::RoundHalfToEven(MathExtensions::Clamp(component, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string ColorToHex(Platform::Color32 color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t byte : {color.r, color.g, color.b, color.a}) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out;
}

Platform::Color HexToColor(std::string_view hex) {
    const std::string digits = RemoveAll(RemoveAll(hex, "0x"), "#");
    // The count is taken after the prefixes are gone: "#FF000080" leaves eight digits and an alpha
    // of 128/255.
    const float alpha = digits.size() == 8 ? HexByteAsUnit(digits, 6) : 1.0f;
    return {HexByteAsUnit(digits, 0), HexByteAsUnit(digits, 2), HexByteAsUnit(digits, 4), alpha};
}

std::string ColorWithNewAlpha(std::string_view hex, float alpha) {
    const Platform::Color color = HexToColor(hex);
    return ColorToHex({UnitToByte(color.r), UnitToByte(color.g), UnitToByte(color.b), UnitToByte(alpha)});
}

std::vector<float> ToFloats(Platform::Color col) { return {col.r, col.g, col.b, col.a}; }

}  // namespace Kestrum::ColorExt
