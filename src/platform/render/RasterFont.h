// A TrueType font turned into glyph coverage without any windowing library, at the sizes and line
// metrics SDL_ttf gives the same font, so both backends place a line of text alike.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace Platform {

// One line of text as coverage, 0 (none) to 255 (full ink), rows top to bottom.
struct CoverageImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

class RasterFont {
public:
    // None, with why in error, when the file cannot be read or is not a TrueType font.
    static std::unique_ptr<RasterFont> Open(const std::filesystem::path& path, std::string& error);
    ~RasterFont();
    RasterFont(const RasterFont&) = delete;
    RasterFont& operator=(const RasterFont&) = delete;

    // The UTF-8 line at a pixel size (the em's height in pixels): as wide as its advances and its
    // ink, as tall as the font's ascent to descent. False for a line that covers no width or is
    // wider than any screen. Bytes that are not UTF-8 show as the replacement character. The
    // image's memory is reused.
    bool RenderLine(std::string_view utf8, int pixelSize, CoverageImage& out);

    // Lets go of the glyphs of sizes not drawn since the given frame.
    void ForgetSizesUnusedSince(std::uint64_t frame);
    void SetFrame(std::uint64_t frame) { m_frame = frame; }
    std::size_t CachedGlyphCount() const;

private:
    RasterFont() = default;

    struct Glyph {
        int left = 0;  // of the bitmap, from the pen
        int top = 0;   // of the bitmap, from the baseline, down
        int advance = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };
    struct SizedGlyphs {
        float scale = 0.0f;
        int ascent = 0;  // baseline from the line's top
        int height = 0;  // of the line
        std::uint64_t lastFrame = 0;
        std::unordered_map<char32_t, Glyph> glyphs;
    };
    SizedGlyphs& Size(int pixelSize);
    const Glyph& GlyphFor(SizedGlyphs& size, char32_t codepoint);

    std::vector<std::uint8_t> m_file;  // the font's bytes, read by stb_truetype in place
    std::unique_ptr<stbtt_fontinfo> m_info;
    std::unordered_map<int, SizedGlyphs> m_sizes;
    std::uint64_t m_frame = 0;
    struct Placed {
        const Glyph* glyph;
        int x;
    };
    std::vector<Placed> m_line;  // reused between lines
};

// The code points of UTF-8 text; a byte that does not start a well-formed sequence is U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace Platform
