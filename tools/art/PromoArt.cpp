/*
 * Draws icons and wide thumbnails for a set of puzzle games, writes them as PNG or JPEG, and
 * checks that pictures named by JSON catalogues exist and hold real images. PromoPictures ties
 * file names to drawing closures; DrawPromoPictures picks the closures for the requested names and
 * runs them on several threads, each painting its own canvas. An icon is built as body, then
 * glyphs, then edge finish, and a thumbnail paints a fresh copy of its icon over a scene before
 * adding the lettering. CatalogueImages reads names out of a catalogue and feeds
 * CheckPromoPictures, which decodes the files on disk. Failures come back as lists of messages, so
 * an empty list means success.
 */
#include "PromoArt.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "Decor.h"
#include "Icons.h"
#include "Random.h"
#include "SceneArt.h"

namespace Glimora::Art {

namespace {

// The icon painters place their shapes with literal coordinates for a 256 by 256 canvas, so
// changing this number alone resizes the canvas but not the drawing on it.
constexpr int kIconSize = 256;
// Scene, veil and vertical centring follow these sizes, but the text column in Thumbnail runs
// between fixed x positions and has to be moved by hand if the width changes.
constexpr int kThumbWidth = 900, kThumbHeight = 600;
constexpr int kJpegQuality = 90;

// ---- icons ----

// Stores cut their own corners, but a body with rounded corners of its own looks finished
// wherever the picture is shown.
Shape IconBody() { return RoundRect({128, 128}, {124, 124}, 58); }

struct IconLook {
    Rgba light, deep;  // the body's gradient, top left to bottom right
};

// Has to run before anything else is painted on the icon, because it fills the whole body. The
// body spans 4 to 252 on both axes, which leaves a margin of 4 around it.
void PaintIconBody(Canvas& canvas, const IconLook& look) {
    const Shape body = IconBody();
    canvas.Fill(body,
                Linear({30, 0}, {226, 256}, {{0, Lighter(look.light, 0.12f)}, {0.5f, look.light}, {1, look.deep}}));
    // Light pooling behind the glyph and a few soft discs give the flat gradient some depth.
    canvas.Fill(body, Radial({128, 112}, 150,
                             {{0, Hex(0xffffff, 0.32f)}, {0.6f, Hex(0xffffff, 0.08f)}, {1, Hex(0xffffff, 0)}}));
    // Two of these discs reach past the body, for example the one at (222, 214) with radius 60
    // runs to x = 282, so each is cut to the body to keep the margin and rounded corners clear.
    for (const auto& [at, radius] :
         std::initializer_list<std::pair<Vec2, float>>{{{36, 40}, 46}, {{222, 214}, 60}, {{214, 40}, 22}})
        canvas.Fill(Intersect(body, Circle(at, radius)), Hex(0xffffff, 0.08f), 1, 3);
}

// Runs last, so the edge light and gloss lie over the glyphs as well as the body. Subtracting a
// copy moved down by 4 leaves a thin strip along the top edge, filled white; a copy moved up by 5
// leaves one along the bottom, filled dark. The same trick with Intersect, Subtract and Move makes
// the edge highlights on leaves, letters and ribbon.
void FinishIconBody(Canvas& canvas, const IconLook& look) {
    const Shape body = IconBody();
    canvas.Fill(Intersect(body, Subtract(body, Move(body, {0, 4}))), Hex(0xffffff), 0.45f, 2);
    canvas.Fill(Intersect(body, Subtract(body, Move(body, {0, -5}))), Darker(look.deep, 0.35f), 0.5f, 3);
    DrawGloss(canvas, body, 0.16f);
}

// Callers choose only the three colours; depth, shadow and rim light are fixed here so the tiles
// of the different icons look like one set.
RaisedStyle TileStyle(Rgba top, Rgba bottom, Rgba side) {
    RaisedStyle style;
    style.top = top, style.bottom = bottom, style.side = side;
    style.depth = 5, style.shadowDrop = 3, style.shadowSoftness = 9;
    style.shadow = Hex(0x1a1030, 0.32f);
    style.rimLight = 0.7f;
    return style;
}

Shape LetterGlyph(const Font& font, char32_t letter, Vec2 centre, float capHeight) {
    TextLayout layout;
    layout.capHeight = capHeight, layout.reach = 8;
    return TextShape(font, std::u32string(1, letter), centre, layout);
}

// A tear-shaped leaf pointing along `angle` (0 = up, clockwise).
Shape LeafShape(Vec2 base, float length, float width, float angle) {
    const Vec2 middle = base + Vec2{0, -length / 2};
    // The leaf is the overlap of two circles set to either side of its middle, so a larger width
    // moves them apart and makes the leaf narrower. With length 40 and width 17 the centres sit
    // 15.3 off the axis with radius 24.8, which leaves 9.5 on each side. Once width * 0.9 reaches
    // length * 0.62 nothing is left of the overlap.
    const Shape leaf = Intersect(Circle(middle + Vec2{width * 0.9f, 0}, length * 0.62f),
                                 Circle(middle - Vec2{width * 0.9f, 0}, length * 0.62f));
    // The leaf is built upright with its base below, then turned about the base, so the stem end
    // stays in place at any angle.
    return Rotate(leaf, base, angle);
}

Canvas CrosswordIcon(const FontSet& fonts) {
    Canvas canvas(kIconSize, kIconSize);
    const IconLook look{Hex(0x8ee06a), Hex(0x15925f)};
    PaintIconBody(canvas, look);
    // "MOSS" across and "LOG" down, crossing on the O.
    const float half = 24, step = 54, row = 146;
    struct Cell {
        Vec2 at;
        char32_t letter;
    };
    std::vector<Cell> cells;
    const char32_t across[] = {U'M', U'O', U'S', U'S'};
    // The four tiles are centred on x = 128: with a step of 54 they land at 47, 101, 155 and 209.
    // A tile is 48 wide, so gaps of 6 remain.
    for (int i = 0; i < 4; ++i) cells.push_back({{128 + (static_cast<float>(i) - 1.5f) * step, row}, across[i]});
    // At this point cells[1] is the O at x = 101, which puts the L above it at y = 92. Inserting
    // at the front also makes the L the first tile painted, so the O below it goes over whatever
    // the L's side and shadow spill downwards.
    cells.insert(cells.begin(), Cell{{cells[1].at.x, row - step}, U'L'});
    // The insertion has shifted the row by one, so the O is now cells[2]. The G goes under it at
    // (101, 200). Swapping these two steps would need the indices changed too.
    cells.push_back({{cells[2].at.x, row + step}, U'G'});

    // A sprig of moss leaves growing from behind the last tile, the garden of the name.
    const Vec2 root{204, 124};
    // The sprig is painted before the tiles so that the last S, centred at (209, 146), covers the
    // point where the leaves meet.
    for (const auto& [length, angle] :
         std::initializer_list<std::pair<float, float>>{{70, 0.42f}, {56, -0.32f}, {40, 1.15f}}) {
        const Shape leaf = LeafShape(root, length, 17, angle);
        // Turns the upright tip by the same angle as LeafShape turns the leaf, so the gradient and
        // the vein follow the leaf. The vein stops at 78 percent of the way to this point.
        const Vec2 tip = root + Rotated({0, -length}, angle);
        canvas.Fill(Move(leaf, {0, 5}), Hex(0x0b4a2c, 0.35f), 1, 8);
        canvas.Fill(leaf, Linear(root, tip, Hex(0x138a43), Hex(0x62cf4e)));
        canvas.Fill(Intersect(leaf, Subtract(leaf, Move(leaf, {0, 2.5f}))), Hex(0xe6ffd0), 0.6f, 1.2f);
        canvas.Fill(Segment(root, Lerp(root, tip, 0.78f), 1.5f), Hex(0xd9ffc0, 0.75f));
    }
    for (const Cell& cell : cells) {
        // The crossing is recognised by its letter, which works because O occurs once among the
        // six tiles. Words with a second O would colour more than one tile gold.
        const bool crossing = cell.letter == U'O';
        const Shape face = RoundRect(cell.at, {half, half}, 11);
        RaisedStyle style = crossing ? TileStyle(Hex(0xffe58a), Hex(0xf7b23b), Hex(0xc57a16))
                                     : TileStyle(Hex(0xfffdf6), Hex(0xf1e4c6), Hex(0xbf9d62));
        DrawRaised(canvas, face, style);
        const Shape letter = LetterGlyph(*fonts.bold, cell.letter, cell.at + Vec2{0, 1}, 25);
        const Rgba ink = crossing ? Hex(0x8a4a06) : Hex(0x24663a);
        canvas.Fill(letter, Vertical(cell.at.y - 13, cell.at.y + 13, Lighter(ink, 0.1f), Darker(ink, 0.2f)));
    }
    FinishIconBody(canvas, look);
    return canvas;
}

// The small picture printed on each petal tile of the tile-matching game.
Shape TileSymbol(int kind, Vec2 at, float size) {
    // The remainder lets kinds from 6 upwards repeat the set, so 7 draws the same diamond as 1.
    // The results are bare shapes around `at`, scaled by `size`, and the caller chooses the paint.
    switch (kind % 6) {
        case 0:
            return Circle(at, size * 0.42f);
        case 1:
            return Rotate(RoundRect(at, {size * 0.34f, size * 0.34f}, size * 0.08f), at, kPi / 4);
        case 2:
            return RoundedStar(at, size * 0.5f, size * 0.24f, size * 0.05f);
        case 3:
            // A heart made from two circles for the lobes and a triangle pointing down. At size 30
            // the lobes are centred 6 to each side and 3 above `at`, and the point ends 13.2 below
            // it.
            return Union(
                Circle(at + Vec2{-size * 0.2f, -size * 0.1f}, size * 0.24f),
                Union(Circle(at + Vec2{size * 0.2f, -size * 0.1f}, size * 0.24f),
                      Polygon({at + Vec2{-size * 0.42f, 0}, at + Vec2{size * 0.42f, 0}, at + Vec2{0, size * 0.44f}})));
        case 4:
            return Outline(Circle(at, size * 0.32f), size * 0.1f);
        default:
            return Union(RoundRect(at, {size * 0.4f, size * 0.12f}, size * 0.08f),
                         RoundRect(at, {size * 0.12f, size * 0.4f}, size * 0.08f));
    }
}

Canvas TileFlowerIcon() {
    Canvas canvas(kIconSize, kIconSize);
    const IconLook look{Hex(0xff9bc8), Hex(0xa23bd6)};
    PaintIconBody(canvas, look);
    const Vec2 centre{128, 124};
    const Rgba inks[] = {Hex(0xff5a5f), Hex(0xffae1f), Hex(0x1fbf8f), Hex(0x2f9bff), Hex(0x9b5cff), Hex(0xff5fb4)};
    for (int i = 0; i < 6; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / 6.f;
        // Sine for x and negated cosine for y start at the top and go clockwise, since y grows
        // downwards. Petal 0 lands at (128, 58) and petal 1 at about (185, 91).
        const Vec2 at = centre + Vec2{std::sin(angle), -std::cos(angle)} * 66;
        // The extra eighth of a turn makes a corner of the square, not a side, point away from the
        // centre, which gives the ring its petal look. The symbols are not turned and stay upright
        // on every petal.
        const Shape face = Rotate(RoundRect(at, {30, 30}, 12), at, angle + kPi / 4);
        DrawRaised(canvas, face, TileStyle(Hex(0xffffff), Hex(0xf6e8f4), Hex(0xc48ab8)));
        const Rgba ink = inks[i];
        const Shape symbol = TileSymbol(i, at, 30);
        canvas.Fill(Move(symbol, {0, 1.5f}), Darker(ink, 0.4f), 0.35f, 2);
        canvas.Fill(symbol, Vertical(at.y - 15, at.y + 15, Lighter(ink, 0.2f), ink));
    }
    // The golden heart of the flower.
    const Shape heart = Circle(centre, 30);
    DrawRaised(canvas, heart, TileStyle(Hex(0xffec8f), Hex(0xf8b234), Hex(0xc9781a)));
    canvas.Fill(RoundedStar(centre, 17, 8, 2), Hex(0xffffff, 0.95f));
    canvas.Fill(Sparkle({214, 44}, 14), Hex(0xffffff, 0.9f));
    canvas.Fill(Sparkle({40, 214}, 10), Hex(0xffffff, 0.75f));
    FinishIconBody(canvas, look);
    return canvas;
}

Canvas SudokuIcon(const FontSet& fonts) {
    Canvas canvas(kIconSize, kIconSize);
    const IconLook look{Hex(0x5a8cff), Hex(0x2b2a92)};
    PaintIconBody(canvas, look);
    const Vec2 centre{128, 126};
    const Shape board = RoundRect(centre, {100, 100}, 28);
    canvas.Fill(Move(board, {0, 6}), Hex(0x120d40, 0.35f), 1, 14);
    canvas.Fill(board, Vertical(26, 226, Hex(0x1c2470, 0.55f), Hex(0x14184f, 0.7f)));
    // The nine squares row by row, with 0 for a blank one. The filled squares form an X with the 9
    // in the middle.
    const char32_t digits[] = {U'3', 0, U'7', 0, U'9', 0, U'5', 0, U'1'};
    for (int i = 0; i < 9; ++i) {
        // The column is i % 3 and the row i / 3, both shifted to -1, 0 and 1 around the centre.
        // Square 0 is at (64, 62) and square 5 at (192, 126); a pitch of 64 with squares 56 wide
        // leaves gaps of 8.
        const Vec2 at = centre + Vec2{static_cast<float>(i % 3 - 1) * 64, static_cast<float>(i / 3 - 1) * 64};
        const bool lit = i == 4;
        const Shape face = RoundRect(at, {28, 28}, 10);
        // The lit square glows like a lantern.
        if (lit) canvas.Fill(Grow(face, 12), Hex(0xffd45a), 0.85f, 26);
        DrawRaised(canvas, face,
                   lit ? TileStyle(Hex(0xfff0a0), Hex(0xffb63c), Hex(0xcc7a14))
                       : TileStyle(Hex(0xf6f8ff), Hex(0xd5ddff), Hex(0x8c98d8)));
        // Blank squares keep their raised tile but get no glyph, so this test has to come after
        // DrawRaised.
        if (digits[i] == 0) continue;
        const Shape digit = LetterGlyph(*fonts.bold, digits[i], at + Vec2{0, 1}, lit ? 34 : 28);
        const Rgba ink = lit ? Hex(0x9a4a00) : Hex(0x2f3a9a);
        canvas.Fill(digit, Vertical(at.y - 16, at.y + 16, Lighter(ink, 0.1f), Darker(ink, 0.15f)));
    }
    canvas.Fill(Sparkle({212, 40}, 13), Hex(0xfff6d0, 0.95f));
    canvas.Fill(Sparkle({44, 44}, 8), Hex(0xffffff, 0.7f));
    FinishIconBody(canvas, look);
    return canvas;
}

Canvas TriviaIcon(const FontSet& fonts) {
    Canvas canvas(kIconSize, kIconSize);
    const IconLook look{Hex(0xffc23e), Hex(0xf0463e)};
    PaintIconBody(canvas, look);
    const Vec2 centre{132, 116};
    // Two corners of the tail, (70, 160) and (122, 186), lie inside the circle, about 76 and 71
    // from its centre against a radius of 84. The union therefore has no gap and only the tip at
    // (50, 226) sticks out.
    const Shape bubble = Union(Circle(centre, 84), Polygon({{70, 160}, {50, 226}, {122, 186}}));
    const Shape rounded = Grow(Grow(bubble, -6), 6);
    canvas.Fill(Move(rounded, {0, 8}), Hex(0x8a1a20, 0.35f), 1, 16);
    canvas.Fill(rounded, Vertical(30, 226, Hex(0xffffff), Hex(0xf3eefc)));
    canvas.Fill(Intersect(rounded, Subtract(rounded, Move(rounded, {0, -5}))), Hex(0xc9b8ea), 0.5f, 3);
    TextLayout layout;
    layout.capHeight = 112, layout.reach = 10;
    const Shape mark = TextShape(*fonts.bold, U"?", centre + Vec2{0, 2}, layout);
    canvas.Fill(Move(Grow(mark, 2), {0, 5}), Hex(0x3a1a8a, 0.3f), 1, 6);
    // The gradient runs 56 above and below the centre, half of the cap height of 112 set above, so
    // the two numbers have to change together.
    canvas.Fill(mark, Vertical(centre.y - 56, centre.y + 56, Hex(0xa070ff), Hex(0x5626c9)));
    canvas.Fill(Intersect(mark, Subtract(mark, Move(mark, {0, 3}))), Hex(0xffffff), 0.5f, 1.5f);
    canvas.Fill(Sparkle({214, 52}, 16), Hex(0xffffff, 0.95f));
    canvas.Fill(Sparkle({230, 96}, 8), Hex(0xffffff, 0.8f));
    canvas.Fill(Sparkle({36, 48}, 10), Hex(0xffffff, 0.75f));
    FinishIconBody(canvas, look);
    return canvas;
}

// ---- thumbnails ----

struct ThumbLook {
    // PromoPictures fills these members by position, so a new or moved member means changing the
    // initialisers there as well.
    SceneRecipe scene;
    std::vector<std::u32string> title;  // one or two lines
    std::u32string tagline;
    Rgba accent;  // the outline of the title and the tagline's ribbon
};

// Expects at least one title line, because the layout works with lines - 1 on an unsigned count.
// The layers go from back to front: scene, veils, icon, title, ribbon, sparkles.
Canvas Thumbnail(const ThumbLook& look, const Canvas& icon, const FontSet& fonts) {
    Canvas canvas(kThumbWidth, kThumbHeight);
    PaintScene(canvas, look.scene);
    const float w = kThumbWidth, h = kThumbHeight;
    // A veil of the accent colour on the right keeps the lettering readable on any scene.
    canvas.Fill(Rect(0, 0, w, h), Linear({300, 0}, {w, 0},
                                         {{0, WithAlpha(Darker(look.accent, 0.5f), 0)},
                                          {0.45f, WithAlpha(Darker(look.accent, 0.5f), 0.16f)},
                                          {1, WithAlpha(Darker(look.accent, 0.55f), 0.3f)}}));
    canvas.Fill(Rect(0, h - 140, w, h), Vertical(h - 140, h, Hex(0x000000, 0), Hex(0x0a0620, 0.3f)));

    // The icon, standing off the picture.
    const int iconX = 64, iconY = (kThumbHeight - kIconSize) / 2 - 6;
    const Shape iconBody = Move(IconBody(), {static_cast<float>(iconX), static_cast<float>(iconY)});
    canvas.Fill(Move(iconBody, {0, 14}), Hex(0x0a0620, 0.45f), 1, 30);
    canvas.Fill(Grow(iconBody, 6), Hex(0xffffff, 0.9f));
    canvas.Draw(icon, 1, iconX, iconY);

    // The name in big type, one or two lines, each shrunk to the room there is.
    const float left = 372, right = 872, room = right - left, middle = (left + right) / 2;
    const std::size_t lines = look.title.size();
    const float capHeight = lines > 1 ? 70 : 92, lineGap = capHeight * 1.5f;
    const float tagGap = 62;
    // Centres title and tagline as one block on the picture's height. For two lines that is (70 +
    // 105 + 62 + 24) / 2 = 130.5, so the block starts at 169.5; for one line it is 89 and the
    // start is 211.
    const float blockTop = h / 2 - (capHeight + lineGap * static_cast<float>(lines - 1) + tagGap + 24) / 2;
    const Rgba edge = Darker(look.accent, 0.35f);
    for (std::size_t i = 0; i < lines; ++i) {
        TextLayout layout;
        layout.capHeight = capHeight, layout.reach = 16, layout.tracking = 1;
        const float width = TextWidth(*fonts.bold, look.title[i], layout);
        // A line that is too wide is reduced by the ratio of room to width: 625 wide in a room of
        // 500 turns a cap height of 70 into 56. Each line is measured alone, so two lines may end
        // up with different heights.
        if (width > room) layout.capHeight *= room / width;
        // Uses the common cap height rather than the reduced one, so a shrunk line stays centred
        // in its slot and the other lines do not move.
        const Vec2 at{middle, blockTop + capHeight / 2 + lineGap * static_cast<float>(i)};
        const Shape text = TextShape(*fonts.bold, look.title[i], at, layout);
        const float top = at.y - layout.capHeight / 2;
        // From back to front come a soft shadow, a thick outline in the accent colour, the pale
        // face and a highlight along the upper edges; another order would bury the face under its
        // outline.
        canvas.Fill(Move(Grow(text, 8), {0, 8}), Hex(0x0a0620, 0.45f), 1, 10);
        canvas.Fill(Grow(text, 8), Vertical(top - 8, top + layout.capHeight + 8, Lighter(edge, 0.15f), edge));
        canvas.Fill(text, Vertical(top, top + layout.capHeight, Hex(0xffffff), Hex(0xffeebb)));
        canvas.Fill(Intersect(text, Subtract(text, Move(text, {0, 3}))), Hex(0xffffff), 0.8f, 1.2f);
    }

    // The tagline on a ribbon below the name.
    TextLayout small;
    small.capHeight = 24, small.reach = 6, small.tracking = 0.5f;
    // The ribbon adds 28 at each end, so limiting the text to 440 keeps the ribbon within 496 of
    // the 500 available.
    const float tagRoom = room - 60, naturalWidth = TextWidth(*fonts.bold, look.tagline, small);
    if (naturalWidth > tagRoom) small.capHeight *= tagRoom / naturalWidth;
    const float tagWidth = std::min(naturalWidth, tagRoom);
    const float tagY = blockTop + capHeight + lineGap * static_cast<float>(lines - 1) + tagGap;
    const Shape ribbon = RoundRect({middle, tagY}, {tagWidth / 2 + 28, 26}, 26);
    canvas.Fill(Move(ribbon, {0, 5}), Hex(0x0a0620, 0.35f), 1, 10);
    canvas.Fill(ribbon, Vertical(tagY - 26, tagY + 26, Lighter(look.accent, 0.15f), Darker(look.accent, 0.12f)));
    canvas.Fill(Intersect(ribbon, Subtract(ribbon, Move(ribbon, {0, 3}))), Hex(0xffffff), 0.45f, 1.5f);
    const Shape tagline = TextShape(*fonts.bold, look.tagline, {middle, tagY}, small);
    DrawShaded(canvas, tagline, Hex(0xffffff), WithAlpha(Darker(look.accent, 0.5f), 0.5f), 2, 3);

    for (const auto& [at, size] : std::initializer_list<std::pair<Vec2, float>>{
             {{right - 6, blockTop - 18}, 18}, {{left + 6, tagY + 46}, 11}, {{304, 112}, 14}})
        canvas.Fill(Sparkle(at, size), Hex(0xffffff, 0.9f));
    return canvas;
}

SceneRecipe Scene(Landscape land, TimeOfDay time, bool water, const char* seed) {
    SceneRecipe scene;
    // The seed is derived from a fixed text and not from a clock or counter, so a picture does not
    // depend on when or in what order it is drawn.
    scene.land = land, scene.time = time, scene.water = water, scene.seed = HashText(seed);
    scene.palms = land == Landscape::Coast || land == Landscape::Hills;
    return scene;
}

// ---- writing and checking ----

std::string LastSegment(const std::string& path) {
    // A path ending in a slash gives an empty string, which IsPlainFileName then refuses; a path
    // without a slash is returned whole.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name that stays a plain file inside the catalogue's folder.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string Lowered(std::string text) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool WritePicture(const Canvas& canvas, const std::string& name, const std::filesystem::path& file) {
    // ImageProblem asks IsPngName too, so the format written here is the one later expected for
    // the same name.
    return IsPngName(name) ? canvas.WritePng(file) : WriteJpeg(canvas, file, kJpegQuality);
}

// Returns an empty string for a good picture, otherwise the end of a sentence that the caller puts
// after the file's path.
std::string ImageProblem(const std::string& name, const std::string& bytes) {
    const bool png = IsPngName(name);
    // The signature is compared before decoding because the decoder recognises the format from the
    // content: a JPEG saved under a PNG name would decode well and go unnoticed. The size tests
    // come first so that memcmp does not read past a short file.
    const bool looksRight = png ? bytes.size() > 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0
                                : bytes.size() > 3 && std::memcmp(bytes.data(), "\xff\xd8\xff", 3) == 0;
    if (!looksRight) return png ? "is not a PNG" : "is not a JPEG";
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                  static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) return "cannot be decoded";
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    bool varied = false;
    // Compares the pixels with the first one and stops at the first difference, so a normal
    // picture costs few steps. Four channels were requested, hence the stride of 4 and a
    // comparison that includes alpha. A single-pixel picture counts as flat.
    for (std::size_t i = 1; i < count && !varied; ++i) varied = std::memcmp(pixels + i * 4, pixels, 4) != 0;
    stbi_image_free(pixels);
    return varied ? std::string() : "is one flat colour";
}

}  // namespace

// The closures keep a pointer to the fonts, not a copy, so `fonts` must outlive the returned list
// and anything its closures are moved into. Nothing is painted until a closure is called.
std::vector<PromoPicture> PromoPictures(const FontSet& fonts) {
    const FontSet* f = &fonts;
    // Takes the icon painter as a plain function pointer and stores the look by value. The icon is
    // painted anew on each call, so thumbnail closures share no canvas and can run at the same
    // time.
    auto withIcon = [](Canvas (*icon)(const FontSet&), const FontSet* f, ThumbLook look) {
        return [icon, f, look] { return Thumbnail(look, icon(*f), *f); };
    };
    // TileFlowerIcon prints no letters and takes no fonts; this wrapper gives it the signature
    // that withIcon expects.
    auto flowerIcon = [](const FontSet&) { return TileFlowerIcon(); };
    return {
        {"lettermoss_icon.png", [f] { return CrosswordIcon(*f); }},
        {"lettermoss_thumb.jpg", withIcon(CrosswordIcon, f,
                                          {Scene(Landscape::Park, TimeOfDay::Morning, true, "lettermoss"),
                                           {U"Lettermoss", U"Crosswords"},
                                           U"A garden of words",
                                           Hex(0x1f9a5a)})},
        {"tilebloom.PNG", [] { return TileFlowerIcon(); }},
        {"tilebloom_thumb.jpg", withIcon(flowerIcon, f,
                                         {Scene(Landscape::Coast, TimeOfDay::Sunset, true, "tilebloom"),
                                          {U"Tilebloom"},
                                          U"Match tiles, grow blossoms",
                                          Hex(0xc03fc8)})},
        {"ninelight_icon.png", [f] { return SudokuIcon(*f); }},
        {"ninelight_thumb.jpg", withIcon(SudokuIcon, f,
                                         {Scene(Landscape::City, TimeOfDay::Night, true, "ninelight"),
                                          {U"Ninelight", U"Sudoku"},
                                          U"Light up every grid",
                                          Hex(0x3b47d8)})},
        {"brainbrook_icon.png", [f] { return TriviaIcon(*f); }},
    };
}

// Gathers names from the items that are in order and adds a message for each fault, so one bad
// entry does not hide the others. Repeated names are kept, in catalogue order.
std::vector<std::string> CatalogueImages(const std::string& documentText, std::vector<std::string>& problems) {
    // The last argument turns exceptions off: malformed text, including an empty file, gives a
    // discarded value that the next test reports.
    const nlohmann::json document = nlohmann::json::parse(documentText, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        problems.push_back("the catalogue is not a JSON object");
        return {};
    }
    const auto items = document.find("items");
    if (items == document.end() || !items->is_array()) {
        problems.push_back("the catalogue has no \"items\" array");
        return {};
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const nlohmann::json& item = (*items)[i];
        const std::string where = "item " + std::to_string(i + 1);
        if (!item.is_object()) {
            problems.push_back(where + " is not an object");
            continue;
        }
        for (const char* member : {"icon", "thumbnail"}) {
            const auto value = item.find(member);
            if (value != item.end() && !value->is_string()) {
                problems.push_back(where + ": \"" + member + "\" is not a text");
                continue;
            }
            const std::string path = value == item.end() ? std::string() : value->get<std::string>();
            if (path.empty()) {
                // A missing member and an empty text are treated alike. An icon is required, while
                // an item may go without a thumbnail.
                if (std::string(member) == "icon") problems.push_back(where + " has no icon");
                continue;
            }
            const std::string name = LastSegment(path);
            if (!IsPlainFileName(name)) {
                problems.push_back(where + ": \"" + path + "\" does not end in a file name");
                continue;
            }
            names.push_back(name);
        }
    }
    return names;
}

bool IsPngName(const std::string& name) { return Lowered(name).find("png") != std::string::npos; }

// JPEG has no alpha channel, so the picture is laid over white first; otherwise the clear corners
// of an icon would show whatever colour is stored under them.
bool WriteJpeg(const Canvas& canvas, const std::filesystem::path& file, int quality) {
    const std::vector<std::uint8_t> rgba = canvas.ToRgba8();
    std::vector<std::uint8_t> rgb(rgba.size() / 4 * 3);
    for (std::size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) {
        const int alpha = rgba[i + 3];
        // Adding 127 before the division rounds to the nearest value. A channel of 100 at alpha
        // 128 gives (12800 + 32385 + 127) / 255 = 177; alpha 255 keeps the channel unchanged and
        // alpha 0 gives 255.
        for (int k = 0; k < 3; ++k)
            rgb[j + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(
                (rgba[i + static_cast<std::size_t>(k)] * alpha + 255 * (255 - alpha) + 127) / 255);
    }
    return stbi_write_jpg(file.string().c_str(), canvas.Width(), canvas.Height(), 3, rgb.data(), quality) != 0;
}

// Checks the whole request before touching the disk: one unknown name means that no folder is
// created and no picture is written. After that, a failed write is reported but the other pictures
// are still drawn.
std::vector<std::string> DrawPromoPictures(const std::vector<std::string>& names, const FontSet& fonts,
                                           const std::filesystem::path& folder) {
    std::map<std::string, std::function<Canvas()>> drawings;
    for (PromoPicture& picture : PromoPictures(fonts)) drawings.emplace(picture.file, std::move(picture.draw));
    std::vector<std::string> problems, wanted;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        // A repeated name is dropped here, which also keeps two threads from writing the same
        // file.
        if (!seen.insert(name).second) continue;
        if (!IsPlainFileName(name))
            problems.push_back("\"" + name + "\" is not a plain file name");
        else if (!drawings.count(name))
            problems.push_back("there is no drawing for " + name);
        else
            wanted.push_back(name);
    }
    if (!problems.empty()) return problems;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return {"cannot create " + folder.string() + ": " + error.message()};

    // Each picture depends only on its own drawing, so the threads' order changes no byte.
    std::vector<std::string> failures(wanted.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread. A thread that finishes
        // early takes the next picture, so slow thumbnails do not hold up the rest.
        for (std::size_t i = next++; i < wanted.size(); i = next++) {
            const Canvas canvas = drawings.at(wanted[i])();
            if (!WritePicture(canvas, wanted[i], folder / wanted[i]))
                failures[i] = "cannot write " + (folder / wanted[i]).string();
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, which the lower bound raises to
    // 1. The + 1 keeps the upper bound at 1 or more when nothing is wanted, as std::clamp
    // requires.
    const unsigned threads =
        std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(wanted.size() + 1));
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread does its share through the direct call
    // below. The joins must come before `failures` is read.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    for (const std::string& failure : failures)
        if (!failure.empty()) problems.push_back(failure);
    return problems;
}

std::vector<std::string> CheckPromoPictures(const std::filesystem::path& assetsDir) {
    const std::filesystem::path promo = assetsDir / "promo";
    std::error_code error;
    std::vector<std::filesystem::path> catalogues;
    // Looks one level down, for showing.json directly inside the subfolders of promo. The error
    // code overload makes a missing promo folder end the loop at once, and the empty list is then
    // reported.
    for (std::filesystem::directory_iterator it(promo, error), end; !error && it != end; it.increment(error))
        if (it->is_directory() && std::filesystem::exists(it->path() / "showing.json"))
            catalogues.push_back(it->path() / "showing.json");
    if (catalogues.empty()) return {"no cross-promotion catalogue under " + promo.string()};
    // Directory order is unspecified, so sorting keeps the report the same from run to run.
    std::sort(catalogues.begin(), catalogues.end());

    std::vector<std::string> problems;
    for (const std::filesystem::path& catalogue : catalogues) {
        std::ifstream in(catalogue, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::string> found;
        const std::vector<std::string> names = CatalogueImages(text, found);
        for (const std::string& problem : found) problems.push_back(catalogue.string() + ": " + problem);
        for (const std::string& name : names) {
            // Pictures are looked for beside the catalogue under their last path segment; any
            // folders written in the catalogue's path are ignored.
            const std::filesystem::path file = catalogue.parent_path() / name;
            std::ifstream picture(file, std::ios::binary);
            if (!picture) {
                problems.push_back(file.string() + " is missing");
                continue;
            }
            const std::string bytes{std::istreambuf_iterator<char>(picture), std::istreambuf_iterator<char>()};
            const std::string problem = ImageProblem(name, bytes);
            if (!problem.empty()) problems.push_back(file.string() + " " + problem);
        }
    }
    return problems;
}

}  // namespace Glimora::Art
