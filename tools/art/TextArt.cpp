/*
 * Prepares jobs that draw lettered sprites: one tile per letter in each of four styles, and a set
 * of ribbon banners with words on them. The job lists are built first, and the drawing happens
 * when a job's function is called, so whatever those functions refer to has to live that long. For
 * letters, the whole alphabet is measured once per style and the resulting fit is shared by that
 * style's tiles, which keeps their size and baseline equal. Both kinds of picture are painted back
 * to front, with shadows first, then outlines, faces and highlights.
 */
#include "TextArt.h"

#include <cmath>

#include "Decor.h"

namespace Glimora::Art {

namespace {

constexpr int kLetterSize = 128;

// A style chooses a typeface in FaceFor and a stack of fills in Letter. A new value without its
// own case would get the plain bold face and an empty canvas, since the switch in Letter has no
// default.
enum class LetterStyle { OnPin, OnWhite, OnWarm, OnGray };

const Font& FaceFor(LetterStyle style, const FontSet& fonts) {
    switch (style) {
        case LetterStyle::OnWarm:
            return *fonts.serifBold;
        case LetterStyle::OnGray:
            return *fonts.condensedBold;
        default:
            return *fonts.bold;
    }
}

// Where a style's capitals sit: one size and one baseline for the whole alphabet, so letters
// line up on the board, as large as the widest and the tallest letter allow.
struct LetterFit {
    // The baseline is a y coordinate in the tile, measured downwards from its top.
    float capHeight, baseline;
};

// Measures every capital at a trial cap height of 72, then scales the results instead of measuring
// again. Ink coordinates are relative to the baseline with y growing downwards, so tops are
// negative and tails positive.
LetterFit FitLetters(const Font& font, const std::vector<std::string>& alphabet) {
    // Room kept free for outlines and shadows, which fall below the letters.
    const float side = 10, above = 7, below = 13, wanted = 72;
    const float scale = font.ScaleForCapHeight(wanted);
    // Starting from a plain capital's extent keeps the height at 72 or more, so the division below
    // is sound even for an empty alphabet.
    float widest = 0, top = -wanted, bottom = 0;
    for (const std::string& letter : alphabet) {
        const std::u32string text = Utf32(letter);
        if (text.empty()) continue;
        const auto ink = font.Ink(CapitalOf(text[0]), scale);
        if (!ink) continue;
        widest = std::max(widest, ink->x1 - ink->x0);
        top = std::min(top, ink->y0), bottom = std::max(bottom, ink->y1);
    }
    // Letters are only ever shrunk, never enlarged. The tile leaves 128 - 20 = 108 both across and
    // down, so a widest letter of 120 gives 108 / 120 = 0.9 and a cap height of 64.8.
    const float shrink = std::min(
        {1.f, (kLetterSize - 2 * side) / std::max(widest, 1.f), (kLetterSize - above - below) / (bottom - top)});
    const float capHeight = wanted * shrink;
    top *= shrink, bottom *= shrink;
    // Capitals centred in the box, unless a tail or an accent would then leave it.
    const float centred = kLetterSize / 2.f + capHeight / 2 - 1;
    // Without tails or accents at full size, the centred baseline is 64 + 36 - 1 = 99, within the
    // limits 79 and 115. A tail reaching 20 below the baseline lowers the upper limit to 95, which
    // then wins. The shrinking above keeps the lower limit from passing the upper one.
    return {capHeight, std::clamp(centred, above - top, kLetterSize - below - bottom)};
}

// Draws one tile. The fills overlap, so their order matters: the glyph itself comes after its
// shadow and outline, which would otherwise cover it.
Canvas Letter(LetterStyle style, char32_t capital, const Font& font, LetterFit fit) {
    Canvas canvas(kLetterSize, kLetterSize);
    TextLayout layout;
    const float capHeight = fit.capHeight;
    layout.capHeight = capHeight, layout.reach = 10;
    // The text is placed by the middle of its capitals, so half the cap height is taken off the
    // baseline to get there.
    const Vec2 centre{kLetterSize / 2.f, fit.baseline - capHeight / 2};
    const Shape glyph = TextShape(font, std::u32string(1, capital), centre, layout);
    const float top = centre.y - capHeight / 2, bottom = centre.y + capHeight / 2;
    switch (style) {
        case LetterStyle::OnPin:
            canvas.Fill(Move(Grow(glyph, 4), {0, 4}), Hex(0x3a1030, 0.4f), 1, 6);
            canvas.Fill(Grow(glyph, 3), Hex(0x6a2438, 0.55f), 1, 1.5f);
            canvas.Fill(glyph, Vertical(top, bottom, Hex(0xffffff), Hex(0xfff1e6)));
            break;
        case LetterStyle::OnWhite:
            canvas.Fill(Move(glyph, {0, 2}), Hex(0x15204c, 0.18f), 1, 3);
            canvas.Fill(glyph, Vertical(top, bottom, Hex(0x2c3d82), Hex(0x17214f)));
            break;
        case LetterStyle::OnWarm:
            // Light catching the lower edge makes the letter look pressed into the box.
            canvas.Fill(Move(glyph, {0, 2.5f}), Hex(0xffffff, 0.5f), 1, 1.5f);
            canvas.Fill(glyph, Vertical(top, bottom, Hex(0x6a3814), Hex(0x3f1d08)));
            break;
        case LetterStyle::OnGray:
            canvas.Fill(Move(Grow(glyph, 2), {0, 3}), Hex(0x1e2636, 0.45f), 1, 5);
            canvas.Fill(Grow(glyph, 1.5f), Hex(0x3b4458, 0.35f));
            canvas.Fill(glyph, Vertical(top, bottom, Hex(0xffffff), Hex(0xeef2f8)));
            break;
    }
    return canvas;
}

// ---- banners ----

struct BannerLook {
    const char* id;
    const char32_t* text;
    Rgba colour;
};

// Builds the ribbon from shapes around a distant hub below the canvas, then paints shadow, tails,
// folds, band and text in that order. The band has to follow the tails because it hides their
// inner ends.
Canvas Banner(const BannerLook& look, const Font& font) {
    Canvas canvas(720, 220);
    // The ribbon is a slice of a wide ring, so it arches gently upwards.
    const float outer = 1630, thickness = 108, halfLength = 262;
    const Vec2 hub{360, 48 + outer};
    // The angle is about 9 degrees to each side, which puts the band's outer corners at x 98 and
    // 622, some 21 pixels lower than its crown at y 48.
    const float middle = outer - thickness / 2, reachAngle = std::asin(halfLength / outer);
    const Shape ring = Subtract(Circle(hub, outer), Circle(hub, outer - thickness));
    // The wedge ends in a straight chord, which lies nearer to the hub than its corners do. The
    // extra 80 keeps that chord outside the ring; with none, it would slice off the top of the
    // arch.
    const float far = outer + 80;
    const Shape wedge = Polygon({hub, hub + Vec2{std::sin(-reachAngle), -std::cos(-reachAngle)} * far,
                                 hub + Vec2{std::sin(reachAngle), -std::cos(reachAngle)} * far});
    const Shape band = Intersect(ring, wedge);

    const Rgba base = look.colour, tailColour = Darker(base, 0.22f), foldColour = Darker(base, 0.5f);
    std::vector<Shape> tails, folds;
    for (const float side : {-1.f, 1.f}) {
        const float angle = side * reachAngle;
        const Vec2 end = hub + Vec2{std::sin(angle), -std::cos(angle)} * middle;
        const Vec2 along = Vec2{std::cos(angle), std::sin(angle)} * side, up{std::sin(angle), -std::cos(angle)};
        // Local coordinates at the band's end: u runs outwards along the ribbon and v away from
        // the hub. Multiplying by side mirrors u, so the same numbers serve both ends.
        auto at = [&](float u, float v) { return end + along * u + up * v; };
        // The band covers v from -54 to 54, so a tail hangs 24 below it and starts 20 behind its
        // end. The point at (56, -26) is halfway down and cuts the swallowtail notch.
        tails.push_back(Polygon({at(-20, 26), at(80, 26), at(56, -26), at(80, -78), at(-20, -78)}));
        folds.push_back(Polygon({at(0, -thickness / 2), at(0, -78), at(26, -thickness / 2 + 2)}));
    }
    const Shape ribbon = Union({band, Union(tails)});
    canvas.Fill(Move(ribbon, {0, 10}), Hex(0x2a1a3a, 0.3f), 1, 16);
    const Bounds b = band.bounds;
    for (const Shape& tail : tails) {
        canvas.Fill(tail, Vertical(b.y0, b.y1 + 30, Lighter(tailColour, 0.1f), Darker(tailColour, 0.1f)));
        // A shape minus its own copy moved down leaves a thin strip along its upper edge, used
        // here as a highlight. The band and the text get theirs the same way, and moving the copy
        // up instead shades the lower edge.
        canvas.Fill(Intersect(tail, Subtract(tail, Move(tail, {0, 3}))), Hex(0xffffff), 0.3f, 1.5f);
    }
    for (const Shape& fold : folds) canvas.Fill(fold, foldColour);
    canvas.Fill(band, Linear({0, b.y0}, {0, b.y0 + thickness + 30},
                             {{0, Lighter(base, 0.3f)}, {0.5f, base}, {1, Darker(base, 0.18f)}}));
    canvas.Fill(Intersect(band, Subtract(band, Move(band, {0, 4}))), Hex(0xffffff), 0.55f, 1.5f);
    canvas.Fill(Intersect(band, Subtract(band, Move(band, {0, -5}))), Darker(base, 0.35f), 0.4f, 2);
    // Stitching along both edges.
    canvas.Fill(Intersect(wedge, Outline(Circle(hub, outer - 9), 1.2f)), Hex(0xffffff, 0.45f));
    canvas.Fill(Intersect(wedge, Outline(Circle(hub, outer - thickness + 9), 1.2f)), Hex(0xffffff, 0.3f));

    TextLayout layout;
    layout.capHeight = 60, layout.reach = 12, layout.tracking = 1;
    const float width = TextWidth(font, look.text, layout);
    const float room = 2 * halfLength - 70;
    // Long words are scaled down to the 454 pixels kept for text: a width of 500 would turn the
    // cap height of 60 into about 54.5.
    if (width > room) layout.capHeight *= room / width;
    // Has to follow the shrinking, since the radius is that of the baseline: half the final cap
    // height inside the band's middle line, so the capitals are centred on the band.
    layout.arcRadius = middle - layout.capHeight / 2;
    const Shape text = TextShape(font, look.text, {360, hub.y - middle}, layout);
    const Rgba edge = Darker(base, 0.5f);
    canvas.Fill(Move(Grow(text, 5), {0, 5}), WithAlpha(Darker(base, 0.65f), 0.55f), 1, 5);
    canvas.Fill(Grow(text, 5), edge);
    const float top = hub.y - middle - layout.capHeight / 2;
    canvas.Fill(text, Vertical(top, top + layout.capHeight, Hex(0xffffff), Hex(0xfff0c8)));
    canvas.Fill(Intersect(text, Subtract(text, Move(text, {0, 3}))), Hex(0xffffff), 0.8f, 1.2f);

    for (const auto& [at, size] :
         std::initializer_list<std::pair<Vec2, float>>{{{112, 36}, 13}, {{612, 28}, 16}, {{646, 62}, 8}, {{80, 70}, 8}})
        canvas.Fill(Sparkle(at, size), Hex(0xffffff, 0.95f));
    return canvas;
}

}  // namespace

char32_t CapitalOf(char32_t letter) {
    // Letters outside these two ranges come back unchanged, ß among them, while é (0xe9) becomes É
    // (0xc9).
    if (letter >= U'a' && letter <= U'z') return letter - U'a' + U'A';
    // Latin-1 lower case letters sit 32 above their capitals; ÷ and ÿ are the exceptions.
    if (letter >= 0xe0 && letter <= 0xfe && letter != 0xf7) return letter - 32;
    return letter;
}

// Jobs keep the letter as the content spells it for their name, though the picture shows its
// capital. Only the first code point of an entry is drawn, and empty entries get no job.
std::vector<SpriteJob> LetterJobs(const FontSet& fonts, const std::vector<std::string>& alphabet) {
    std::vector<SpriteJob> jobs;
    const std::pair<const char*, LetterStyle> groups[] = {{"font1", LetterStyle::OnPin},
                                                          {"font2", LetterStyle::OnWhite},
                                                          {"font3", LetterStyle::OnWarm},
                                                          {"font4", LetterStyle::OnGray}};
    for (const auto& [group, style] : groups) {
        const Font& font = FaceFor(style, fonts);
        const LetterFit fit = FitLetters(font, alphabet);
        for (const std::string& letter : alphabet) {
            const std::u32string text = Utf32(letter);
            if (text.empty()) continue;
            const char32_t capital = CapitalOf(text[0]);
            // The fit is copied because it ends with the loop, but the font is held by reference,
            // so the fonts behind the set must outlive the jobs.
            jobs.push_back(
                {group, letter, [style = style, capital, &font, fit] { return Letter(style, capital, font, fit); }});
        }
    }
    return jobs;
}

std::vector<SpriteJob> BannerJobs(const FontSet& fonts) {
    // Static because the jobs refer to these entries after the function has returned.
    static const BannerLook looks[] = {{"amazing", U"Amazing", Hex(0xf0487e)},
                                       {"fantastic", U"Fantastic", Hex(0x8a56e8)},
                                       {"greatjob", U"Great Job", Hex(0x3cb44a)},
                                       {"keepitup", U"Keep It Up", Hex(0x2f8fe8)},
                                       {"marvelous", U"Marvelous", Hex(0xf57c1f)},
                                       {"super", U"Super", Hex(0xe8413c)},
                                       {"superb", U"Superb", Hex(0x16a89a)},
                                       {"terrific", U"Terrific", Hex(0xe64fb0)},
                                       {"wow", U"Wow", Hex(0xf2a81d)}};
    std::vector<SpriteJob> jobs;
    // The font set itself is held by reference here, so it must stay alive until the last banner
    // is drawn.
    for (const BannerLook& look : looks)
        jobs.push_back({"banner", look.id, [&look, &fonts] { return Banner(look, *fonts.bold); }});
    return jobs;
}

}  // namespace Glimora::Art
