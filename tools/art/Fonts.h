// TrueType glyphs turned into distance fields, and lines of text laid out from them as shapes.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Geometry.h"

namespace Glimora::Art {

// Distances in output pixels around one glyph, sampled on a grid finer than the output.
struct GlyphField {
    int width = 0, height = 0;
    Vec2 corner;         // the grid's top-left from the glyph origin (on the baseline), in pixels
    float fineness = 1;  // grid samples per pixel
    float reach = 0;     // distances saturate beyond this
    std::vector<float> distance;

    float At(Vec2 local) const;
};

class Font {
public:
    static std::shared_ptr<const Font> Load(const std::filesystem::path& file, std::string* error);
    ~Font();

    // The scale at which capital letters are `pixels` tall.
    float ScaleForCapHeight(float pixels) const;
    float Advance(char32_t c, float scale) const;
    float Kerning(char32_t left, char32_t right, float scale) const;
    // The glyph's ink in pixels from its origin, y down; empty for a space.
    std::optional<Bounds> Ink(char32_t c, float scale) const;
    // `fineness` grid samples per pixel: finer keeps the corners of small text sharp.
    std::shared_ptr<const GlyphField> Field(char32_t c, float scale, float reach, int fineness) const;

private:
    Font();
    struct Data;
    std::unique_ptr<Data> m_data;
};

struct TextLayout {
    float capHeight = 64;
    float reach = 12;     // how far outlines and shadows of the text may extend
    float tracking = 0;   // extra pixels between letters
    float arcRadius = 0;  // > 0 bends the baseline into an upward arch of this radius
};

// The text as one shape, its ink centred on `centre` (vertically by the capital height).
Shape TextShape(const Font& font, std::u32string_view text, Vec2 centre, const TextLayout& layout);
// The width of the text's ink when laid out straight.
float TextWidth(const Font& font, std::u32string_view text, const TextLayout& layout);
std::u32string Utf32(std::string_view text);

// The faces the art is lettered in.
struct FontSet {
    std::shared_ptr<const Font> bold, condensedBold, serifBold;

    static std::optional<FontSet> Load(const std::filesystem::path& dir, std::string* error);
};

}  // namespace Glimora::Art
