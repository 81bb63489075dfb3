/*
 * Loads TrueType fonts through stb_truetype and turns text into shapes that answer how far a point
 * is from the nearest letter. Place walks the text with a pen, centres the ink, optionally bends
 * the line into an arch, and asks Font::Field for a distance grid per glyph. TextShape wraps those
 * glyphs in a function that maps each queried point back into glyph space and samples the grid
 * with GlyphField::At. Font measurements are scaled to output pixels with y pointing down, and
 * every glyph position is relative to its origin on the baseline.
 */
#include "Fonts.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace Glimora::Art {

namespace {

// Below this capital height fields are sampled twice per pixel, so small letters keep crisp corners.
constexpr float kFineBelow = 40.f;

struct PlacedGlyph {
    std::shared_ptr<const GlyphField> field;
    Vec2 origin;  // where the glyph origin lands on the canvas
    float angle = 0;
    Bounds box;  // the field's footprint on the canvas
};

Bounds FieldBox(const GlyphField& f) {
    return {f.corner.x, f.corner.y, f.corner.x + static_cast<float>(f.width) / f.fineness,
            f.corner.y + static_cast<float>(f.height) / f.fineness};
}

}  // namespace

// The font info keeps pointers into the file's bytes, so both live together and the bytes must not
// change once the font is initialised.
struct Font::Data {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

Font::Font() : m_data(std::make_unique<Data>()) {}
// Defined here because the unique_ptr can only destroy Data where its full type is known.
Font::~Font() = default;

std::shared_ptr<const Font> Font::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read font " + file.string();
        return nullptr;
    }
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<Font> font(new Font());
    font->m_data->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const unsigned char* bytes = font->m_data->bytes.data();
    if (font->m_data->bytes.empty() ||
        !stbtt_InitFont(&font->m_data->info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0))) {
        if (error) *error = "not a TrueType font: " + file.string();
        return nullptr;
    }
    return font;
}

// Measures the height of "H" in font units. A font without a usable "H" is scaled by its overall
// height instead, taking capitals as 0.72 of it.
float Font::ScaleForCapHeight(float pixels) const {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!stbtt_GetCodepointBox(&m_data->info, 'H', &x0, &y0, &x1, &y1) || y1 <= y0)
        return stbtt_ScaleForPixelHeight(&m_data->info, pixels / 0.72f);
    return pixels / static_cast<float>(y1 - y0);
}

float Font::Advance(char32_t c, float scale) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&m_data->info, static_cast<int>(c), &advance, &bearing);
    return static_cast<float>(advance) * scale;
}

float Font::Kerning(char32_t left, char32_t right, float scale) const {
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&m_data->info, static_cast<int>(left), static_cast<int>(right))) *
           scale;
}

// Font units have y pointing up, so negating swaps the roles: the box's upper y1 becomes the
// smaller, top coordinate.
std::optional<Bounds> Font::Ink(char32_t c, float scale) const {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!stbtt_GetCodepointBox(&m_data->info, static_cast<int>(c), &x0, &y0, &x1, &y1) || x1 <= x0) return std::nullopt;
    return Bounds{static_cast<float>(x0) * scale, -static_cast<float>(y1) * scale, static_cast<float>(x1) * scale,
                  -static_cast<float>(y0) * scale};
}

std::shared_ptr<const GlyphField> Font::Field(char32_t c, float scale, float reach, int fineness) const {
    // The margin around the glyph is in grid samples. Reach 12 at fineness 2 gives 24 + 2 = 26
    // samples, which is 13 output pixels.
    const int padding = static_cast<int>(std::ceil(reach * fineness)) + 2;
    // Spreads the byte range below the edge value 128 over the whole margin, so a sample at its
    // far end still holds about 1 instead of clipping at 0 early.
    const float perPixel = 127.f / static_cast<float>(padding);
    int width = 0, height = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetCodepointSDF(&m_data->info, scale * static_cast<float>(fineness), static_cast<int>(c),
                                               padding, 128, perPixel, &width, &height, &xoff, &yoff);
    // A glyph without an outline, such as a space, has no field, and callers must expect null.
    if (!sdf) return nullptr;
    auto field = std::make_shared<GlyphField>();
    field->width = width, field->height = height;
    field->fineness = static_cast<float>(fineness);
    field->corner = {static_cast<float>(xoff) / static_cast<float>(fineness),
                     static_cast<float>(yoff) / static_cast<float>(fineness)};
    field->reach = static_cast<float>(padding) / static_cast<float>(fineness);
    field->distance.resize(static_cast<std::size_t>(width * height));
    // Turns bytes back into output pixels, negative inside the glyph and positive outside. With 26
    // samples of margin, a byte of 1 gives 127 / 4.88 / 2, about 13 pixels.
    for (int i = 0; i < width * height; ++i)
        field->distance[static_cast<std::size_t>(i)] =
            (128.f - static_cast<float>(sdf[i])) / perPixel / static_cast<float>(fineness);
    stbtt_FreeSDF(sdf, nullptr);
    return field;
}

float GlyphField::At(Vec2 local) const {
    // Grid sample (i, j) is the distance at the centre of fine pixel (i, j).
    const float fx = (local.x - corner.x) * fineness - 0.5f, fy = (local.y - corner.y) * fineness - 0.5f;
    const float cx = std::clamp(fx, 0.f, static_cast<float>(width - 1)),
                cy = std::clamp(fy, 0.f, static_cast<float>(height - 1));
    // Stops one short of the last column so that ix + 1 exists. A grid one sample wide uses index
    // 0, and the lambda below clamps its neighbour.
    const int ix = std::min(static_cast<int>(cx), width - 2 < 0 ? 0 : width - 2);
    const int iy = std::min(static_cast<int>(cy), height - 2 < 0 ? 0 : height - 2);
    const float tx = std::clamp(cx - static_cast<float>(ix), 0.f, 1.f),
                ty = std::clamp(cy - static_cast<float>(iy), 0.f, 1.f);
    auto at = [&](int x, int y) {
        x = std::min(x, width - 1), y = std::min(y, height - 1);
        return distance[static_cast<std::size_t>(y * width + x)];
    };
    const float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    const float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    const float inside = top + (bottom - top) * ty;
    // Beyond the grid the distance keeps growing, so wide outlines stay closed shapes.
    const float outside = Length({(fx - cx) / fineness, (fy - cy) / fineness});
    return inside + outside;
}

namespace {

std::vector<PlacedGlyph> Place(const Font& font, std::u32string_view text, Vec2 centre, const TextLayout& layout) {
    const float scale = font.ScaleForCapHeight(layout.capHeight);
    // Lay out straight from x = 0, then centre the ink.
    std::vector<std::pair<char32_t, float>> pens;
    // The ink limits start reversed, so text with no ink at all is recognised below by inkRight
    // staying less than inkLeft.
    float pen = 0, inkLeft = 1e9f, inkRight = -1e9f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0) pen += font.Kerning(text[i - 1], text[i], scale) + layout.tracking;
        pens.emplace_back(text[i], pen);
        if (const auto ink = font.Ink(text[i], scale)) {
            inkLeft = std::min(inkLeft, pen + ink->x0);
            inkRight = std::max(inkRight, pen + ink->x1);
        }
        pen += font.Advance(text[i], scale);
    }
    if (inkRight < inkLeft) return {};
    const float shift = centre.x - (inkLeft + inkRight) / 2;
    // Centres on the capital height and ignores descenders: centre 100 with capitals of 64 puts
    // the baseline at 132 and the capital tops at 68.
    const float baseline = centre.y + layout.capHeight / 2;
    std::vector<PlacedGlyph> placed;
    for (const auto& [c, x] : pens) {
        auto field = font.Field(c, scale, layout.reach, layout.capHeight < kFineBelow ? 2 : 1);
        if (!field) continue;
        PlacedGlyph glyph{field, {x + shift, baseline}, 0, {}};
        if (layout.arcRadius > 0) {
            // Each glyph turns about the middle of its advance, standing on the arch.
            const float middle = x + shift + font.Advance(c, scale) / 2;
            // Distance along the straight line becomes arc length. With radius 200, a glyph middle
            // 100 pixels right of centre turns 0.5 radians and its foot lands about 96 right and
            // 24.5 below the top of the arch.
            const float angle = (middle - centre.x) / layout.arcRadius;
            const Vec2 hub{centre.x, baseline + layout.arcRadius};
            const Vec2 foot = hub + Vec2{std::sin(angle), -std::cos(angle)} * layout.arcRadius;
            glyph.angle = angle;
            // The field is relative to the glyph's origin, not its middle, so step back half an
            // advance along the turned baseline.
            glyph.origin = foot + Rotated({-font.Advance(c, scale) / 2, 0}, angle);
        }
        placed.push_back(std::move(glyph));
    }
    return placed;
}

}  // namespace

Shape TextShape(const Font& font, std::u32string_view text, Vec2 centre, const TextLayout& layout) {
    std::vector<PlacedGlyph> placed = Place(font, text, centre, layout);
    // Starts as a point at the centre, so text without glyphs keeps empty bounds there and its
    // distance stays at 1e9.
    Bounds bounds{centre.x, centre.y, centre.x, centre.y};
    for (PlacedGlyph& g : placed) {
        const Bounds box = FieldBox(*g.field);
        std::vector<Vec2> corners;
        for (Vec2 corner : {Vec2{box.x0, box.y0}, Vec2{box.x1, box.y0}, Vec2{box.x0, box.y1}, Vec2{box.x1, box.y1}})
            corners.push_back(g.origin + Rotated(corner, g.angle));
        // The upright box around the turned corners, needed because an arched glyph's field is no
        // longer aligned with the canvas.
        g.box = Bounds::Of(corners);
        bounds = bounds.Joined(g.box);
    }
    // Shared ownership lets the returned function outlive this call, and copies of it reuse the
    // same glyph grids.
    auto glyphs = std::make_shared<const std::vector<PlacedGlyph>>(std::move(placed));
    return {[glyphs](Vec2 p) {
                float d = 1e9f;
                for (const PlacedGlyph& g : *glyphs) {
                    // A glyph whose footprint is farther than the best distance so far cannot be nearer.
                    const float gap = std::max({g.box.x0 - p.x, p.x - g.box.x1, g.box.y0 - p.y, p.y - g.box.y1});
                    if (gap > d) continue;
                    // Undoes the placement, first the shift and then the turn, because the grid
                    // was sampled for an upright glyph at its own origin.
                    d = std::min(d, g.field->At(Rotated(p - g.origin, -g.angle)));
                }
                return d;
            },
            bounds};
}

// Repeats the pen walk of Place without building fields, so a change to spacing there must be made
// here too. The arch is ignored, and text without ink is 0 wide.
float TextWidth(const Font& font, std::u32string_view text, const TextLayout& layout) {
    const float scale = font.ScaleForCapHeight(layout.capHeight);
    float pen = 0, inkLeft = 1e9f, inkRight = -1e9f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0) pen += font.Kerning(text[i - 1], text[i], scale) + layout.tracking;
        if (const auto ink = font.Ink(text[i], scale)) {
            inkLeft = std::min(inkLeft, pen + ink->x0);
            inkRight = std::max(inkRight, pen + ink->x1);
        }
        pen += font.Advance(text[i], scale);
    }
    return inkRight > inkLeft ? inkRight - inkLeft : 0.f;
}

// All three faces are tried even after one fails, so the error names the last failure.
std::optional<FontSet> FontSet::Load(const std::filesystem::path& dir, std::string* error) {
    FontSet set{Font::Load(dir / "DejaVuSans-Bold.ttf", error), Font::Load(dir / "DejaVuSansCondensed-Bold.ttf", error),
                Font::Load(dir / "DejaVuSerif-Bold.ttf", error)};
    if (!set.bold || !set.condensedBold || !set.serifBold) return std::nullopt;
    return set;
}

std::u32string Utf32(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte >= 0xf0 ? 3 : byte >= 0xe0 ? 2 : byte >= 0xc0 ? 1 : 0;
        // The mask strips the length marker from the lead byte. For "€", E2 82 AC, extra is 2 and
        // the mask 0x0f leaves 2; the loop then adds six bits per byte to reach 0x20AC.
        char32_t c = extra == 0 ? byte : byte & (0x3f >> extra);
        ++i;
        for (; extra > 0 && i < text.size(); --extra, ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3f);
        out.push_back(c);
    }
    return out;
}

}  // namespace Glimora::Art
