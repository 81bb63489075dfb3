#include "platform/render/RasterFont.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "platform/files/Files.h"

namespace Platform {

namespace {

// Larger than any font a game ships; a path that names something else is refused unread.
constexpr std::uintmax_t kMaxFontBytes = 64u << 20;
constexpr char32_t kReplacement = 0xFFFD;
// Far wider than any screen: a runaway text is refused rather than given gigabytes of coverage.
constexpr int kMaxLineWidth = 16384;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            code = lead & 0x07;
        }
        bool wellFormed = length > 0 && i + length <= text.size();
        for (int k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) wellFormed = false;
            code = code << 6 | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode's end are not characters.
        if (wellFormed && ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
                           (code >= 0xD800 && code <= 0xDFFF)))
            wellFormed = false;
        if (!wellFormed) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::unique_ptr<RasterFont> RasterFont::Open(const std::filesystem::path& path, std::string& error) {
    std::string readError;
    auto bytes = Files::ReadBytes(path, &readError, kMaxFontBytes);
    if (!bytes) {
        error = path.string() + ": " + readError;
        return nullptr;
    }
    std::unique_ptr<RasterFont> font(new RasterFont());
    font->m_file = std::move(*bytes);
    font->m_info = std::make_unique<stbtt_fontinfo>();
    const int offset = font->m_file.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(font->m_file.data(), 0);
    if (offset < 0 || stbtt_InitFont(font->m_info.get(), font->m_file.data(), offset) == 0) {
        error = path.string() + ": not a TrueType font";
        return nullptr;
    }
    return font;
}

RasterFont::~RasterFont() = default;

RasterFont::SizedGlyphs& RasterFont::Size(int pixelSize) {
    auto [it, added] = m_sizes.try_emplace(pixelSize);
    SizedGlyphs& size = it->second;
    size.lastFrame = m_frame;
    if (added) {
        // SDL_ttf's sizes are points at 72 dots an inch: the em is that many pixels; the line runs
        // from the ascent, rounded up, to the descent, its height rounded up as a whole.
        size.scale = stbtt_ScaleForMappingEmToPixels(m_info.get(), static_cast<float>(pixelSize));
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(m_info.get(), &ascent, &descent, &gap);
        size.ascent = static_cast<int>(std::ceil(static_cast<float>(ascent) * size.scale));
        size.height = std::max(1, static_cast<int>(std::ceil(static_cast<float>(ascent - descent) * size.scale)));
    }
    return size;
}

const RasterFont::Glyph& RasterFont::GlyphFor(SizedGlyphs& size, char32_t codepoint) {
    if (const auto it = size.glyphs.find(codepoint); it != size.glyphs.end()) return it->second;
    Glyph glyph;
    // A character the font lacks shows its missing-glyph box, glyph 0.
    const int index = stbtt_FindGlyphIndex(m_info.get(), static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(m_info.get(), index, &advance, &bearing);
    // Hinted advances are whole pixels, so the pen stays on the pixel grid.
    glyph.advance = static_cast<int>(std::lround(static_cast<float>(advance) * size.scale));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(m_info.get(), index, size.scale, size.scale, &x0, &y0, &x1, &y1);
    if (x1 > x0 && y1 > y0) {
        glyph.left = x0;
        glyph.top = y0;
        glyph.width = x1 - x0;
        glyph.height = y1 - y0;
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
        stbtt_MakeGlyphBitmap(m_info.get(), glyph.coverage.data(), glyph.width, glyph.height, glyph.width, size.scale,
                              size.scale, index);
    }
    return size.glyphs.emplace(codepoint, std::move(glyph)).first->second;
}

bool RasterFont::RenderLine(std::string_view utf8, int pixelSize, CoverageImage& out) {
    SizedGlyphs& size = Size(pixelSize);
    m_line.clear();
    // Pen positions first: the line is as wide as its advances, widened where ink reaches past
    // them (an italic's overhang, a "j" starting left of its pen).
    int pen = 0, inkLeft = 0, inkRight = 0;
    for (const char32_t codepoint : DecodeUtf8(utf8)) {
        const Glyph& glyph = GlyphFor(size, codepoint);
        m_line.push_back({&glyph, pen});
        if (glyph.width > 0) {
            inkLeft = std::min(inkLeft, pen + glyph.left);
            inkRight = std::max(inkRight, pen + glyph.left + glyph.width);
        }
        pen += glyph.advance;
    }
    const int width = std::max(pen, inkRight) - inkLeft;
    if (width <= 0 || width > kMaxLineWidth) return false;
    out.width = width;
    out.height = size.height;
    out.coverage.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    for (const Placed& placed : m_line) {
        const Glyph& glyph = *placed.glyph;
        const int x = placed.x + glyph.left - inkLeft;
        for (int row = 0; row < glyph.height; ++row) {
            const int y = size.ascent + glyph.top + row;
            if (y < 0 || y >= out.height) continue;  // ink above the ascent or below the descent
            std::uint8_t* target = out.coverage.data() + static_cast<std::size_t>(y) * out.width;
            const std::uint8_t* source = glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width;
            for (int column = 0; column < glyph.width; ++column) {
                const int tx = x + column;
                if (tx < 0 || tx >= out.width) continue;
                // Overlapping glyphs add up, as coverage of one shape would.
                target[tx] = static_cast<std::uint8_t>(std::min(255, target[tx] + source[column]));
            }
        }
    }
    return true;
}

void RasterFont::ForgetSizesUnusedSince(std::uint64_t frame) {
    std::erase_if(m_sizes, [frame](const auto& entry) { return entry.second.lastFrame < frame; });
}

std::size_t RasterFont::CachedGlyphCount() const {
    std::size_t count = 0;
    for (const auto& [pixelSize, size] : m_sizes) count += size.glyphs.size();
    return count;
}

}  // namespace Platform
