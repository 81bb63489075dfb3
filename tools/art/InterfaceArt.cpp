#include "InterfaceArt.h"

#include <cmath>

#include "Decor.h"
#include "Icons.h"
#include "Random.h"

namespace Glimora::Art {

namespace {

const Rgba kShade = Hex(0x2a1a3a, 0.3f);

// ---- letter boxes ----

Shape TileFace() { return RoundRect({80, 74}, {68, 66}, 24); }

RaisedStyle TileStyle(Rgba top, Rgba bottom, Rgba side) {
    RaisedStyle style;
    style.top = top, style.bottom = bottom, style.side = side;
    style.depth = 8, style.shadowDrop = 3, style.shadowSoftness = 10;
    style.shadow = Hex(0x2a1a3a, 0.3f);
    return style;
}

// Wavy darker streaks with a knot, as in a plank.
Rgba WoodGrain(Vec2 p) {
    const Vec2 knot{128, 30};
    const float toKnot = Length({(p.x - knot.x) / 1.6f, p.y - knot.y});
    const float swirl = 10.f * std::exp(-toKnot * toKnot / 260.f) * (p.y < knot.y ? -1.f : 1.f);
    const float wobble = 4.f * std::sin(p.x * 0.045f + 1.3f) + 2.f * std::sin(p.x * 0.12f + 0.4f) + swirl;
    const float v = (p.y + wobble) * 0.45f;
    const float fine = std::pow(0.5f + 0.5f * std::sin(v), 10.f);
    const float broad = std::pow(0.5f + 0.5f * std::sin(v * 0.31f + 2.f), 6.f);
    const float ring = toKnot < 7.f ? 0.5f : 0.f;
    return Hex(0x7a4320, std::min(0.85f, fine * 0.35f + broad * 0.22f + ring));
}

Canvas Tile(const std::string& theme) {
    Canvas canvas(160, 160);
    const Shape face = TileFace();
    RaisedStyle style;
    if (theme == "gold") {
        style = TileStyle(Hex(0xffe68a), Hex(0xf5b43a), Hex(0xc97c1a));
        style.decorate = [face](Canvas& c) {
            c.Fill(Intersect(face, Polygon({{20, 150}, {58, 150}, {150, 40}, {150, 6}})), Hex(0xffffff, 0.16f), 1, 2);
            c.Fill(Intersect(face, Polygon({{66, 150}, {80, 150}, {150, 70}, {150, 52}})), Hex(0xffffff, 0.12f), 1, 2);
            c.Fill(Sparkle({34, 30}, 9), Hex(0xffffff, 0.85f));
        };
    } else if (theme == "gray") {
        style = TileStyle(Hex(0x9ea9bb), Hex(0x7b879c), Hex(0x566074));
    } else if (theme == "sand") {
        style = TileStyle(Hex(0xfdf0d2), Hex(0xf0d9a8), Hex(0xc9a86e));
        style.decorate = [face](Canvas& c) {
            Random random(HashText("sand"));
            for (int i = 0; i < 70; ++i) {
                const Vec2 at{random.Range(18, 142), random.Range(14, 134)};
                const bool dark = random.Chance(0.6f);
                c.Fill(Intersect(face, Circle(at, random.Range(0.9f, 1.8f))),
                       dark ? Hex(0xb08850, 0.35f) : Hex(0xffffff, 0.6f));
            }
        };
    } else if (theme == "white") {
        style = TileStyle(Hex(0xffffff), Hex(0xedf0f7), Hex(0xc3cbdd));
        style.decorate = [face](Canvas& c) { c.Fill(Outline(Grow(face, -1.5f), 1.f), Hex(0xd5dbe8, 0.8f)); };
    } else if (theme == "toast") {
        style = TileStyle(Hex(0xc9793a), Hex(0xa85a24), Hex(0x7c3d16));
        style.decorate = [face](Canvas& c) {
            const Shape crumb = Grow(face, -10);
            c.Fill(crumb, Radial({80, 70}, 80, {{0, Hex(0xf8d99c)}, {0.7f, Hex(0xf0c47e)}, {1, Hex(0xe2a862)}}));
            Random random(HashText("toast"));
            for (int i = 0; i < 40; ++i) {
                const Vec2 at{random.Range(24, 136), random.Range(22, 126)};
                const Vec2 size{random.Range(1.2f, 2.6f), random.Range(0.8f, 1.6f)};
                c.Fill(Intersect(crumb, Ellipse(at, size)), Hex(0xc58a4a, 0.45f));
            }
            c.Fill(Outline(crumb, 1.f), Hex(0x8a4a1c, 0.35f));
        };
    } else {  // wood
        style = TileStyle(Hex(0xdfa66a), Hex(0xbf8046), Hex(0x7d4a22));
        style.decorate = [face](Canvas& c) { c.Fill(face, Paint(WoodGrain)); };
    }
    DrawRaised(canvas, face, style);
    return canvas;
}

// ---- pins, wheel, bubble, swipe dot ----

Canvas Pin(Rgba base) {
    Canvas canvas(180, 180);
    const Vec2 centre{90, 84};
    const Shape face = Circle(centre, 76);
    canvas.Fill(Circle(centre + Vec2{0, 10}, 76), kShade, 1, 16);
    canvas.Fill(Circle(centre + Vec2{0, 6}, 76), Darker(base, 0.32f));
    canvas.Fill(face, Radial(centre + Vec2{-22, -28}, 125,
                             {{0, Lighter(base, 0.38f)}, {0.5f, base}, {1, Darker(base, 0.16f)}}));
    canvas.Fill(Outline(Grow(face, -5), 1.2f), Hex(0xffffff, 0.22f));
    canvas.Fill(Intersect(face, Subtract(face, Move(face, {0, 3}))), Hex(0xffffff), 0.5f, 1.5f);
    DrawGloss(canvas, face, 0.5f);
    return canvas;
}

Canvas Wheel() {
    Canvas canvas(760, 760);
    const Vec2 centre{380, 380};
    canvas.Fill(
        Circle(centre, 372),
        Radial(centre, 372, {{0, Hex(0xffffff, 0.2f)}, {0.8f, Hex(0xffffff, 0.28f)}, {1, Hex(0xffffff, 0.42f)}}));
    canvas.Fill(Outline(Circle(centre, 371), 1.5f), Hex(0xffffff, 0.6f));
    canvas.Fill(Outline(Circle(centre, 348), 2.5f), Hex(0xffffff, 0.5f));
    // A faint shade inside the ring gives the disc some depth.
    canvas.Fill(Outline(Circle(centre, 342), 3.f), Hex(0x3a2a5a, 0.07f), 1, 6);
    return canvas;
}

// The disc as the puzzle shows it: two layers of the light glass keep the letters readable over a
// busy background. Painted together here, the game draws the disc once.
Canvas WheelGlass() {
    Canvas canvas = Wheel();
    canvas.Draw(Wheel());
    return canvas;
}

Canvas Bubble() {
    Canvas canvas(360, 120);
    RaisedStyle style;
    style.top = Hex(0x9b8cff), style.bottom = Hex(0x6f5ae8), style.side = Hex(0x4f3cc4);
    style.depth = 5, style.shadowDrop = 3, style.shadowSoftness = 10, style.gloss = 0.3f;
    DrawRaised(canvas, RoundRect({180, 54}, {170, 46}, 46), style);
    return canvas;
}

Canvas LineDot() {
    Canvas canvas(32, 32);
    canvas.Fill(Circle({16, 16}, 15),
                Radial({16, 16}, 15, {{0, Hex(0xffffff)}, {0.55f, Hex(0xffffff, 0.95f)}, {1, Hex(0xffffff, 0.0f)}}));
    return canvas;
}

// The first puzzle's guide: a pointing hand in a white glove, its fingertip at (86, 20), with a
// blue cuff at the wrist.
Canvas Hand() {
    Canvas canvas(200, 240);
    const Shape finger = Segment({86, 38}, {86, 124}, 20);
    const Shape knuckles = Union({Segment({122, 120}, {122, 138}, 19), Segment({152, 128}, {152, 146}, 17),
                                  Segment({177, 140}, {176, 156}, 14)});
    const Shape thumb = Segment({70, 168}, {44, 130}, 18);
    const Shape palm = RoundRect({122, 170}, {56, 44}, 30);
    const Shape glove = Union({finger, knuckles, thumb, palm});
    const Shape cuff = RoundRect({126, 214}, {50, 16}, 10);
    const Rgba ink = Hex(0x3b2a55);
    canvas.Fill(Move(Union(glove, cuff), {0, 6}), Hex(0x2a1a3a, 0.28f), 1, 10);
    canvas.Fill(Grow(Union(glove, cuff), 5), ink);
    canvas.Fill(glove, Vertical(18, 214, Hex(0xffffff), Hex(0xe4e8f4)));
    // The folds between the curled fingers and at the thumb.
    canvas.Fill(Intersect(glove, Outline(Segment({122, 120}, {122, 138}, 19), 1.8f)), WithAlpha(ink, 0.55f));
    canvas.Fill(Intersect(glove, Outline(Segment({152, 128}, {152, 146}, 17), 1.8f)), WithAlpha(ink, 0.55f));
    canvas.Fill(Intersect(palm, Outline(thumb, 1.8f)), WithAlpha(ink, 0.45f));
    canvas.Fill(Intersect(finger, Ellipse({80, 40}, {7, 11})), Hex(0xffffff, 0.9f), 1, 3);
    canvas.Fill(cuff, Vertical(198, 230, Hex(0x5fb4ff), Hex(0x2f7ee6)));
    canvas.Fill(Intersect(cuff, Subtract(cuff, Move(cuff, {0, 3}))), Hex(0xffffff), 0.5f, 1.5f);
    return canvas;
}

// A fair-weather cloud for the menu's sky: white puffs over a faintly blue underside, with a
// soft shadow.
Canvas Cloud() {
    Canvas canvas(360, 170);
    const Shape cloud = Union({RoundRect({180, 124}, {150, 32}, 32), Circle({108, 104}, 50), Circle({182, 78}, 66),
                               Circle({258, 102}, 48)});
    canvas.Fill(Move(cloud, {0, 8}), Hex(0x5d86b4, 0.22f), 1, 10);
    canvas.Fill(cloud, Vertical(12, 156, Hex(0xffffff), Hex(0xe2ecf7)));
    return canvas;
}

// ---- stars and coin ----

Canvas Star(bool filled) {
    Canvas canvas(160, 160);
    const Vec2 centre{80, 84};
    const Shape star = RoundedStar(centre, 70, 33, 7);
    canvas.Fill(Move(star, {0, 7}), kShade, 1, 12);
    if (filled) {
        canvas.Fill(Grow(star, 5), Vertical(10, 150, Hex(0xf2901a), Hex(0xc45e0c)));
        canvas.Fill(star, Vertical(14, 146, Hex(0xfff07a), Hex(0xffb21a)));
        canvas.Fill(Intersect(star, Subtract(star, Move(star, {0, -4}))), Hex(0xe07a10), 0.5f, 2);
        canvas.Fill(Intersect(star, Subtract(star, Move(star, {0, 3}))), Hex(0xffffff), 0.6f, 1.5f);
        canvas.Fill(Intersect(Grow(star, -6), Ellipse({80, 52}, {44, 34})),
                    Vertical(20, 86, Hex(0xffffff, 0.55f), Hex(0xffffff, 0.05f)), 1, 2);
        canvas.Fill(Sparkle({112, 40}, 11), Hex(0xffffff, 0.9f));
    } else {
        canvas.Fill(Grow(star, 5), Hex(0x8f99b3));
        canvas.Fill(star, Vertical(14, 146, Hex(0xd3d9e6), Hex(0xb6bfd2)));
        canvas.Fill(Intersect(star, Subtract(star, Move(star, {0, 5}))), Hex(0x5f6a86), 0.3f, 3);
        canvas.Fill(Intersect(star, Subtract(star, Move(star, {0, -3}))), Hex(0xffffff), 0.45f, 1.5f);
    }
    return canvas;
}

Canvas Coin() {
    Canvas canvas(128, 128);
    const Vec2 centre{64, 61};
    const Shape face = Circle(centre, 56);
    canvas.Fill(Circle(centre + Vec2{0, 8}, 56), kShade, 1, 10);
    canvas.Fill(Circle(centre + Vec2{0, 5}, 56), Vertical(10, 122, Hex(0xd88a12), Hex(0xa8620a)));
    canvas.Fill(face,
                Radial(centre + Vec2{-16, -20}, 86, {{0, Hex(0xfff0a8)}, {0.45f, Hex(0xffc93c)}, {1, Hex(0xeb9a1a)}}));
    canvas.Fill(Outline(Circle(centre, 45), 2.2f), Hex(0xc97a10, 0.8f));
    canvas.Fill(Outline(Circle(centre + Vec2{0, 1.8f}, 45), 1.2f), Hex(0xfff3b8, 0.7f));
    const Shape star = RoundedStar(centre + Vec2{0, 1}, 27, 12.5f, 3);
    canvas.Fill(Move(star, {0, 2}), Hex(0xfff6c8, 0.85f));
    canvas.Fill(star, Vertical(34, 90, Hex(0xe69618), Hex(0xf0aa2a)));
    canvas.Fill(Intersect(face, Subtract(face, Move(face, {0, 3}))), Hex(0xffffff), 0.6f, 1.5f);
    DrawGloss(canvas, face, 0.4f);
    canvas.Fill(Sparkle({34, 30}, 8), Hex(0xffffff, 0.95f));
    return canvas;
}

// ---- buttons ----

struct Colours {
    Rgba top, bottom;
};

RaisedStyle ButtonStyle(Colours colours) {
    RaisedStyle style;
    style.top = colours.top, style.bottom = colours.bottom, style.side = Darker(colours.bottom, 0.28f);
    style.depth = 8, style.shadowDrop = 5, style.shadowSoftness = 14, style.gloss = 0.4f;
    return style;
}

const Colours kBlue{Hex(0x5fb4ff), Hex(0x2f7ee6)};
const Colours kPurple{Hex(0xb08bff), Hex(0x7649e6)};
const Colours kMuted{Hex(0xb3bbcf), Hex(0x838ea8)};
const Colours kTeal{Hex(0x4fe0cf), Hex(0x17a798)};
const Colours kOrange{Hex(0xffc24d), Hex(0xf28a1a)};
const Colours kGreen{Hex(0x86e46a), Hex(0x3daf3a)};
const Colours kPink{Hex(0xff8cc4), Hex(0xe64b93)};
const Colours kRed{Hex(0xff7b72), Hex(0xe23b3f)};

constexpr Vec2 kButtonCentre{100, 94};

Canvas RoundButton(Colours colours, const Shape& icon) {
    Canvas canvas(200, 200);
    DrawRaised(canvas, Circle(kButtonCentre, 82), ButtonStyle(colours));
    DrawShaded(canvas, icon, Hex(0xffffff), Darker(WithAlpha(colours.bottom, 0.55f), 0.45f), 3, 5);
    return canvas;
}

Canvas FreeHintButton() {
    Canvas canvas = RoundButton(kGreen, BulbIcon(kButtonCentre + Vec2{-6, -4}, 92));
    const Vec2 badge{146, 138};
    canvas.Fill(Circle(badge + Vec2{0, 3}, 28), kShade, 1, 8);
    canvas.Fill(Circle(badge, 28), Hex(0xffffff));
    canvas.Fill(Circle(badge, 23), Vertical(115, 161, Hex(0xff6b6b), Hex(0xe0303a)));
    canvas.Fill(PlayTriangle(badge + Vec2{2, 0}, 26), Hex(0xffffff));
    return canvas;
}

Canvas PillButton(Colours colours, std::u32string_view word, const FontSet& fonts) {
    Canvas canvas(480, 160);
    DrawRaised(canvas, RoundRect({240, 72}, {226, 60}, 60), ButtonStyle(colours));
    TextLayout layout;
    layout.capHeight = 50, layout.reach = 8, layout.tracking = 2;
    const Shape text = TextShape(*fonts.bold, word, {240, 72}, layout);
    const Rgba edge = Darker(colours.bottom, 0.4f);
    canvas.Fill(Move(Grow(text, 3.5f), {0, 3}), WithAlpha(edge, 0.5f), 1, 4);
    canvas.Fill(Grow(text, 3.f), edge);
    canvas.Fill(text, Vertical(47, 97, Hex(0xffffff), Hex(0xfff4dc)));
    return canvas;
}

// A switch of the settings: a sunk pill track, green when on and grey when off, with a raised
// white knob at the end that says which.
Canvas Switch(bool on) {
    Canvas canvas(200, 116);
    const Shape track = RoundRect({100, 56}, {90, 46}, 46);
    const Colours colours = on ? kGreen : kMuted;
    canvas.Fill(Move(track, {0, 4}), kShade, 1, 8);
    canvas.Fill(track, Vertical(10, 102, colours.bottom, colours.top));
    // The inner shadow along the top edge makes the track look sunk.
    canvas.Fill(Intersect(track, Subtract(track, Move(track, {0, 6}))), Darker(colours.bottom, 0.45f), 0.45f, 4);
    const Vec2 knob{on ? 146.0f : 54.0f, 54};
    canvas.Fill(Circle(knob + Vec2{0, 5}, 38), kShade, 1, 8);
    const Shape face = Circle(knob, 38);
    canvas.Fill(face, Vertical(16, 92, Hex(0xffffff), Hex(0xe6e9f2)));
    DrawGloss(canvas, face, 0.35f);
    return canvas;
}

Canvas PopupPanel() {
    Canvas canvas(240, 240);
    const Shape frame = RoundRect({120, 116}, {112, 108}, 46);
    canvas.Fill(Move(frame, {0, 6}), Hex(0x2a1a3a, 0.3f), 1, 14);
    canvas.Fill(frame, Vertical(8, 224, Hex(0xffd27a), Hex(0xf39a3c)));
    canvas.Fill(Intersect(frame, Subtract(frame, Move(frame, {0, 3}))), Hex(0xffffff), 0.55f, 1.5f);
    const Shape face = Grow(frame, -11);
    canvas.Fill(face, Vertical(19, 213, Hex(0xfffbf2), Hex(0xfdf0d9)));
    canvas.Fill(Intersect(face, Subtract(face, Move(face, {0, 4}))), Hex(0xb86a1c), 0.22f, 3);
    return canvas;
}

}  // namespace

std::vector<SpriteJob> InterfaceJobs(const FontSet& fonts) {
    std::vector<SpriteJob> jobs;
    auto add = [&](std::string id, std::function<Canvas()> draw) {
        jobs.push_back({"none", std::move(id), std::move(draw)});
    };
    for (const char* theme : {"gold", "gray", "sand", "white", "toast", "wood"})
        add(theme, [theme] { return Tile(theme); });
    add("pin_yellow", [] { return Pin(Hex(0xffc21f)); });
    add("pin_red", [] { return Pin(Hex(0xf0434f)); });
    add("pin_orange", [] { return Pin(Hex(0xff8a24)); });
    add("pin_pink", [] { return Pin(Hex(0xff5a9e)); });
    add("wheel", Wheel);
    add("wheel_glass", WheelGlass);
    add("bubble", Bubble);
    add("star", [] { return Star(true); });
    add("star_blank", [] { return Star(false); });
    add("coin", Coin);
    const Vec2 c = kButtonCentre;
    add("btn_back", [c] { return RoundButton(kBlue, BackArrowIcon(c, 96)); });
    add("btn_menu", [c] { return RoundButton(kBlue, MenuIcon(c, 96)); });
    add("btn_sound", [c] { return RoundButton(kPurple, SpeakerIcon(c + Vec2{2, 0}, 100)); });
    add("btn_music", [c] { return RoundButton(kPurple, MusicIcon(c, 100)); });
    add("btn_sound_off", [c] { return RoundButton(kMuted, CrossedOut(SpeakerIcon(c + Vec2{2, 0}, 100), c, 100)); });
    add("btn_music_off", [c] { return RoundButton(kMuted, CrossedOut(MusicIcon(c, 100), c, 100)); });
    add("btn_settings", [c] { return RoundButton(kBlue, GearIcon(c, 100)); });
    add("btn_shuffle", [c] { return RoundButton(kTeal, ShuffleIcon(c, 100)); });
    add("btn_hint", [c] { return RoundButton(kOrange, BulbIcon(c, 100)); });
    add("btn_free_hint", FreeHintButton);
    add("btn_extra_words", [c] { return RoundButton(kPink, BookIcon(c, 100)); });
    add("btn_next", [&fonts] { return PillButton(kGreen, U"NEXT", fonts); });
    add("btn_claim", [&fonts] { return PillButton(kOrange, U"CLAIM", fonts); });
    add("btn_close", [c] { return RoundButton(kRed, CloseIcon(c, 96)); });
    add("btn_play", [&fonts] { return PillButton(kGreen, U"PLAY", fonts); });
    add("btn_reset", [&fonts] { return PillButton(kRed, U"RESET", fonts); });
    add("btn_cancel", [&fonts] { return PillButton(kBlue, U"CANCEL", fonts); });
    add("switch_on", [] { return Switch(true); });
    add("switch_off", [] { return Switch(false); });
    add("panel", PopupPanel);
    // The corners and the rim keep their size when a popup stretches the panel.
    jobs.back().border = {64, 64, 64, 64};
    add("line_dot", LineDot);
    add("cloud", Cloud);
    add("hand", Hand);
    return jobs;
}

}  // namespace Glimora::Art
