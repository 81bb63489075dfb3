/*
 * Composes one landscape or city picture from a recipe by painting shapes over each other from
 * back to front: sky, optional rays, one landscape, optional confetti. PaintScene builds a painter
 * whose constructor derives the sky, the size unit and the ground line, and PaintAll then hands
 * over to one landscape method that layers skylines, ranges, water, lawns and plants from shared
 * helpers. Later fills cover earlier ones, so statement order is depth order and many feet and
 * seams are hidden by what follows. Random choices come from one seeded generator, so adding,
 * dropping or moving a draw changes whatever is drawn after it. The ground line is shared state
 * too: the coast and bridge scenes move it before calling helpers that measure from it.
 */
#include "SceneArt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Decor.h"
#include "Random.h"
#include "ScenePainter.h"

namespace Glimora::Art {

// The numbers are read by the painting methods as fractions: sunX and sunHeight place the disc in
// PaintSky, stars scales the star count and brightness, lit is the chance that PaintWindows lights
// a pane in a dark scene, and clouds is the opacity of the clouds. A zero in stars skips
// PaintStars altogether, and with it the random numbers that method would have used.
Sky SkyFor(TimeOfDay time) {
    switch (time) {
        case TimeOfDay::Morning:
            return {.top = Hex(0x86cdf5), .middle = Hex(0xc6ebfa), .horizon = Hex(0xffe4c4), .sun = Hex(0xfff4cf),
                    .sunX = 0.26f, .sunHeight = 0.34f, .moon = false, .tint = Hex(0xffd2ae), .tintAmount = 0.08f,
                    .stars = 0, .lit = 0, .clouds = 0.9f, .cloud = Hex(0xffffff)};
        case TimeOfDay::Day:
            return {.top = Hex(0x4fabef), .middle = Hex(0x98d4f6), .horizon = Hex(0xd6f1fb), .sun = Hex(0xfffbe8),
                    .sunX = 0.76f, .sunHeight = 0.72f, .moon = false, .tint = Hex(0xffffff), .tintAmount = 0,
                    .stars = 0, .lit = 0, .clouds = 0.95f, .cloud = Hex(0xffffff)};
        case TimeOfDay::Golden:
            return {.top = Hex(0x6aaee4), .middle = Hex(0xf2d6a6), .horizon = Hex(0xffbf78), .sun = Hex(0xfff0b4),
                    .sunX = 0.7f, .sunHeight = 0.3f, .moon = false, .tint = Hex(0xff9a58), .tintAmount = 0.13f,
                    .stars = 0, .lit = 0.05f, .clouds = 0.85f, .cloud = Hex(0xfff0dc)};
        case TimeOfDay::Sunset:
            return {.top = Hex(0x5a4fa6), .middle = Hex(0xec7b93), .horizon = Hex(0xffb86c), .sun = Hex(0xffe2a2),
                    .sunX = 0.5f, .sunHeight = 0.14f, .moon = false, .tint = Hex(0x5a2d6a), .tintAmount = 0.3f,
                    .stars = 0.05f, .lit = 0.25f, .clouds = 0.75f, .cloud = Hex(0xffc6bc)};
        // With moon set, the sun fields describe the moon instead: PaintSky keeps the position and
        // colour but uses the smaller radius and cuts a crescent. The water glints and the lit
        // edges of towers follow the same sunX, so they agree with the moon as well.
        case TimeOfDay::Dusk:
            return {.top = Hex(0x1f2a66), .middle = Hex(0x5b4d9c), .horizon = Hex(0xe295aa), .sun = Hex(0xfff2dc),
                    .sunX = 0.22f, .sunHeight = 0.7f, .moon = true, .tint = Hex(0x262c68), .tintAmount = 0.48f,
                    .stars = 0.5f, .lit = 0.55f, .clouds = 0.35f, .cloud = Hex(0xbcaedc)};
        // Leaves the switch to reach the return below it, so the function also yields a sky for a
        // value outside the enumeration, such as one made by a cast.
        case TimeOfDay::Night:
            break;
    }
    return {.top = Hex(0x111c44), .middle = Hex(0x243475), .horizon = Hex(0x4a5a9c), .sun = Hex(0xfff6dc),
            .sunX = 0.76f, .sunHeight = 0.72f, .moon = true, .tint = Hex(0x27306a), .tintAmount = 0.58f,
            .stars = 1, .lit = 0.7f, .clouds = 0.22f, .cloud = Hex(0x8c98ca)};
}

// Derives the measures that the painting methods share. The canvas needs a positive width and
// height: m_unit would otherwise be zero, and counts such as the one in PaintStars divide by a
// square of unit sizes. The generator is seeded from the recipe alone, so equal recipes start from
// the same sequence whatever the canvas size, although counts and loops that depend on the size
// then use it up differently.
ScenePainter::ScenePainter(Canvas& canvas, const SceneRecipe& recipe)
    : m_canvas(canvas),
      m_recipe(recipe),
      m_sky(SkyFor(recipe.time)),
      m_random(recipe.seed ^ 0x5eed),
      m_width(static_cast<float>(canvas.Width())),
      m_height(static_cast<float>(canvas.Height())) {
    // Limiting by width keeps details from growing too large for a tall canvas. A 1600 by 900
    // canvas gives min(900, 1440) / 100 = 9, and a 900 by 1600 one gives min(1600, 810) / 100 =
    // 8.1. A square canvas is also limited by its width, yet counts as landscape on the next line.
    m_unit = std::min(m_height, m_width * 0.9f) / 100.f;
    m_portrait = m_height > m_width;
    // The default for all scenes. PaintSky uses this value for its gradient, sun, stars and
    // clouds; a scene that wants another horizon assigns a new one afterwards, when the sky is
    // already on the canvas.
    m_ground = m_height * 0.8f;
    m_haze = Mix(m_sky.horizon, m_sky.middle, 0.35f);
}

// The order matters at both ends: rays must follow the sky, or its full-canvas fill would erase
// them, and must come before the land so that they stay behind it. Call it once per painter,
// because the generator moves on and a scene may have moved m_ground.
void ScenePainter::PaintAll() {
    PaintSky();
    if (m_recipe.festive) PaintRays();
    // There is no default case, so a compiler that checks enumeration switches can point out a
    // landscape added without a painter. A value that matches no case leaves just the sky and the
    // festive parts.
    switch (m_recipe.land) {
        case Landscape::City: PaintCity(); break;
        case Landscape::Coast: PaintCoast(); break;
        case Landscape::Bridge: PaintBridge(); break;
        case Landscape::Mountains: PaintMountains(); break;
        case Landscape::Desert: PaintDesert(); break;
        case Landscape::Neon: PaintNeon(); break;
        case Landscape::Park: PaintPark(); break;
        case Landscape::Southern: PaintSouthern(); break;
        case Landscape::Hills: PaintHills(); break;
        case Landscape::Street: PaintStreet(); break;
        case Landscape::Harbor: PaintHarbor(); break;
        case Landscape::Canyon: PaintCanyon(); break;
        case Landscape::Falls: PaintFalls(); break;
        case Landscape::Ridges: PaintRidges(); break;
        case Landscape::Swamp: PaintSwamp(); break;
        case Landscape::Farmland: PaintFarmland(); break;
        case Landscape::SeaCliffs: PaintSeaCliffs(); break;
        case Landscape::CraterLake: PaintCraterLake(); break;
        case Landscape::Dam: PaintDam(); break;
        case Landscape::Peak: PaintPeak(); break;
        case Landscape::CarvedFaces: PaintCarvedFaces(); break;
        case Landscape::GraniteValley: PaintGraniteValley(); break;
        case Landscape::RockFins: PaintRockFins(); break;
        case Landscape::CliffDwellings: PaintCliffDwellings(); break;
        case Landscape::Geyser: PaintGeyser(); break;
    }
    // Last, so that the pieces fall in front of the land, and so that their random draws come
    // after the land's: switching festive on leaves the sky and the landscape as they were.
    // PaintRays takes no random numbers for its part.
    if (m_recipe.festive) PaintConfetti();
}

// Paints in depth order: gradient, stars, glow, disc, clouds. The stars come before the glow and
// the moon, which therefore cover them, and the clouds may cross the disc.
void ScenePainter::PaintSky() {
    const float horizon = m_ground;
    // The gradient ends at the ground line, though the fill covers the whole canvas. Scenes paint
    // their own ground over the rest.
    Fill(Everything(), Linear({0, 0}, {0, horizon}, {{0, m_sky.top}, {0.55f, m_sky.middle}, {1, m_sky.horizon}}));
    if (m_sky.stars > 0) PaintStars();
    // A sunHeight of 0 puts the disc on the horizon and 1 puts it U(12) below the top edge. With
    // the horizon at 720 and U(12) at 108, the daytime 0.72 gives 720 - 612 * 0.72, about 279.
    const Vec2 sun{Across(m_sky.sunX), horizon - (horizon - U(12)) * m_sky.sunHeight};
    const float radius = U(m_sky.moon ? 5.5f : 7.f);
    Fill(
        Circle(sun, radius * 5),
        Radial(sun, radius * 5,
               {{0, WithAlpha(m_sky.sun, 0.45f)}, {0.35f, WithAlpha(m_sky.sun, 0.15f)}, {1, WithAlpha(m_sky.sun, 0)}}));
    if (m_sky.moon) {
        // The crescent is the disc minus a slightly smaller circle moved right and up, which
        // leaves the lower left part lit. The sky and the glow painted before show through the
        // bite.
        Fill(Subtract(Circle(sun, radius), Circle(sun + Vec2{radius * 0.45f, -radius * 0.3f}, radius * 0.85f)),
             m_sky.sun, 0.95f);
    } else {
        Fill(Circle(sun, radius),
             Radial(sun + Vec2{-radius * 0.3f, -radius * 0.3f}, radius * 1.4f, {{0, Hex(0xffffff)}, {1, m_sky.sun}}));
    }
    PaintClouds();
}

// Scatters stars over the upper three quarters of the sky and fades them towards the lower limit,
// so that none stops abruptly there. Needs stars above zero to draw anything; PaintSky checks that
// first.
void ScenePainter::PaintStars() {
    // One star for each square of side U(6), scaled by the sky's density and rounded down. For a
    // width of 1600, a ground line at 720 and U(6) = 54, that is 1152000 / 2916 = 395 stars at
    // night and 197 at dusk, where stars is 0.5.
    const int count = static_cast<int>(m_width * m_ground / (U(6) * U(6)) * m_sky.stars);
    for (int i = 0; i < count; ++i) {
        const Vec2 at{m_random.Range(0, m_width), m_random.Range(0, m_ground * 0.75f)};
        const float size = m_random.Range(0.12f, 0.32f);
        const float fade = 1.f - at.y / (m_ground * 0.75f);
        // Sizes run from 0.12 to 0.32, so roughly the top 15 percent become sparkles. Those use a
        // fixed brightness; the round stars draw one more random number for theirs, so moving the
        // threshold shifts the rest of the sequence. The 0.6 minimum radius keeps round stars
        // visible on small canvases.
        if (size > 0.29f)
            Fill(Sparkle(at, U(size * 3.2f)), Hex(0xffffff), 0.8f * fade * m_sky.stars);
        else
            Fill(Circle(at, std::max(U(size), 0.6f)), Hex(0xffffff), m_random.Range(0.4f, 0.9f) * fade * m_sky.stars);
    }
}

// Builds each cloud from overlapping circles above a flat bar, then adds a few birds in daylight
// scenes.
void ScenePainter::PaintClouds() {
    if (m_sky.clouds <= 0) return;
    const int count = m_portrait ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        const float base = m_ground * m_random.Range(0.14f, m_portrait ? 0.58f : 0.5f);
        // The width is split into as many columns as there are clouds, and each cloud stays near
        // its own column's middle, which spreads them without making them regular. For the second
        // of three, a draw of 0.5 gives (1 + 0.5) / 3 = 0.5, the centre of the picture.
        const float x = Across((static_cast<float>(i) + m_random.Range(0.15f, 0.85f)) / static_cast<float>(count));
        const float size = U(m_random.Range(3.8f, 6.f));
        const float width = size * m_random.Range(3.2f, 4.6f);
        std::vector<Shape> puffs{RoundRect({x, base - size * 0.32f}, {width / 2, size * 0.32f}, size * 0.32f)};
        const int bumps = m_random.Between(3, 5);
        const float peak = m_random.Range(-0.2f, 0.15f);
        for (int b = 0; b < bumps; ++b) {
            // Spaces the bumps evenly around the middle: four of them get -0.375, -0.125, 0.125
            // and 0.375. The radius below shrinks with the distance from the random peak, so the
            // cloud swells there and tapers to the ends, with size * 0.35 as the smallest radius.
            const float t = (static_cast<float>(b) + 0.5f) / static_cast<float>(bumps) - 0.5f;
            const float r = size * (1.05f - std::fabs(t - peak) * 1.3f) * m_random.Range(0.85f, 1.1f);
            puffs.push_back(
                Circle({x + t * (width - size), base - std::max(r, size * 0.35f) * 0.75f}, std::max(r, size * 0.35f)));
        }
        // The rectangle ends at base, which cuts the circles off in a straight line and gives the
        // cloud its flat underside.
        const Shape cloud =
            Grow(Grow(Intersect(Union(puffs), Rect(x - width, base - size * 3, x + width, base)), -size * 0.12f),
                 size * 0.12f);
        const Rgba shade = Mix(m_sky.cloud, m_sky.middle, 0.35f);
        Fill(cloud, Vertical(base - size * 1.8f, base, m_sky.cloud, shade), m_sky.clouds, 1.5f);
        // Subtracting a copy moved upwards leaves a thin band along the underside, which serves as
        // the cloud's shadow. The same trick, with the copy moved in another direction, makes the
        // lit rims of lawns, rocks and towers.
        Fill(Intersect(cloud, Subtract(cloud, Move(cloud, {0, -size * 0.22f}))), Darker(shade, 0.05f),
             m_sky.clouds * 0.5f, 2);
    }
    // Leaving here also skips the birds' random draws, so a dark or neon scene continues with a
    // different sequence from a bright one with the same seed.
    if (Dark() || m_recipe.land == Landscape::Neon) return;
    // A few birds far off.
    const int birds = m_random.Between(2, 4);
    // Birds are scattered around one shared point, within 9 units sideways and 4 up or down, so
    // they read as a flock.
    const Vec2 flock{Across(m_random.Range(0.2f, 0.8f)), m_ground * m_random.Range(0.45f, 0.7f)};
    for (int i = 0; i < birds; ++i) {
        const Vec2 at = flock + Vec2{U(m_random.Range(-9, 9)), U(m_random.Range(-4, 4))};
        const float w = U(m_random.Range(0.9f, 1.4f));
        Fill(Polyline({at + Vec2{-w * 1.1f, -w * 0.3f}, at + Vec2{-w * 0.5f, -w * 0.55f}, at,
                       at + Vec2{w * 0.5f, -w * 0.55f}, at + Vec2{w * 1.1f, -w * 0.3f}},
                      std::max(U(0.14f), 0.55f)),
             Lit(Hex(0x4a5a7a), 0.3f), 0.7f);
    }
}

// Paints eight translucent rays and a bright centre over the sky, and over its sun and clouds as
// well. The ray shape is a distance function: negative inside a ray, positive between rays.
void ScenePainter::PaintRays() {
    const Vec2 hub{Across(0.5f), m_height * 0.32f};
    const float sector = 2 * kPi / 16;
    // Alternate sectors around the hub, measured as arc length to the nearest ray edge.
    const Shape rays{[=](Vec2 p) {
                         const Vec2 q = p - hub;
                         // Measures the angle clockwise from straight up, since y grows downwards.
                         // The atan2 result may be negative and fmod would keep that sign, so a
                         // full turn is added first.
                         float angle = std::atan2(q.x, -q.y);
                         if (angle < 0) angle += 2 * kPi;
                         // A ray and the gap after it together span 45 degrees, of which the first
                         // 22.5 are the ray. At 50 degrees local is 5, inside and 5 from the edge;
                         // at 30 degrees it is 30, outside and 7.5 from the nearest edge.
                         const float local = std::fmod(angle, 2 * sector);
                         const float arc = local <= sector ? -std::min(local, sector - local)
                                                           : std::min(local - sector, 2 * sector - local);
                         // Multiplying the angle by the radius turns it into a length in pixels,
                         // so an edge is equally sharp near the hub and far out. The minimum of 1
                         // keeps the distance from collapsing to zero at the hub, where all edges
                         // meet.
                         return arc * std::max(Length(q), 1.f);
                     },
                     {-2, -2, m_width + 2, m_height + 2}};
    const float far = m_width + m_height;
    Fill(rays, Radial(hub, far * 0.5f, {{0, Hex(0xffffff, 0.32f)}, {1, Hex(0xffffff, 0.04f)}}), 1.f, U(1.5f));
    Fill(Circle(hub, U(30)), Radial(hub, U(30), {{0, Hex(0xfff6d8, 0.55f)}, {1, Hex(0xfff6d8, 0)}}));
}

// Drops pieces over the upper 72 percent of the picture and eight sparkles over the upper 60,
// which leaves the foreground clearer.
void ScenePainter::PaintConfetti() {
    static const Rgba colours[] = {Hex(0xff5a7a), Hex(0xffc23a), Hex(0x4fd06a), Hex(0x4aa8ff),
                                   Hex(0xb06bff), Hex(0xff8a3a), Hex(0x3ad0c8)};
    // One piece for each square of side U(10.5), rounded down. On a 1600 by 900 canvas with
    // U(10.5) = 94.5 that makes 161.
    const int count = static_cast<int>(m_width * m_height / (U(10.5f) * U(10.5f)));
    for (int i = 0; i < count; ++i) {
        const Vec2 at{m_random.Range(0, m_width), m_random.Range(0, m_height * 0.72f)};
        // Half a turn is enough, because a rounded rectangle looks the same after 180 degrees. The
        // angle is drawn for round pieces as well, although they make no use of it.
        const float angle = m_random.Range(0, kPi);
        // The upper limit must follow the length of the colour list: seven entries, indices 0 to
        // 6.
        const Rgba colour = colours[m_random.Between(0, 6)];
        const Shape piece = m_random.Chance(0.3f) ? Circle(at, U(0.55f))
                                                  : Rotate(RoundRect(at, {U(1.f), U(0.45f)}, U(0.2f)), at, angle);
        Fill(piece, colour, 0.92f);
    }
    for (int i = 0; i < 8; ++i)
        Fill(Sparkle({m_random.Range(0, m_width), m_random.Range(0, m_height * 0.6f)}, U(m_random.Range(1.2f, 2.2f))),
             Hex(0xffffff), 0.9f);
}

// Lays out a row of overlapping towers from left to right, standing on m_ground, without painting
// anything. The palette needs at least one colour: with none, Between would be asked for 0 to -1
// and take a remainder by zero. minWidth has to exceed 2.5, the largest overlap, so that x moves
// on and the loop ends.
std::vector<Tower> ScenePainter::Towers(float minHeight, float maxHeight, float minWidth, float maxWidth,
                                        const std::vector<Rgba>& palette, float from, float to) {
    std::vector<Tower> towers;
    // Starts up to 6 units early, so that the first tower may be cut by the edge and rows do not
    // all begin alike.
    float x = Across(from) - U(m_random.Range(0, 6));
    while (x < Across(to)) {
        const float w = U(m_random.Range(minWidth, maxWidth));
        const float h = U(m_random.Range(minHeight, maxHeight));
        // The values in braces are evaluated left to right, so the roof is drawn before the
        // colour. The range 0 to 5 covers the six roofs that TowerShape handles; a further roof
        // needs a higher limit here and a case there.
        towers.push_back(
            {x, x + w, m_ground - h, static_cast<Roof>(m_random.Between(0, 5)),
             palette[static_cast<std::size_t>(m_random.Between(0, static_cast<int>(palette.size()) - 1))]});
        // Advances by less than the width, so that neighbours overlap by 0.5 to 2.5 units and no
        // sky shows between them.
        x += w - U(m_random.Range(0.5f, 2.5f));
    }
    return towers;
}

// Joins body and roof into one silhouette, so that a single gradient, rim or reflection covers
// both. Roof parts reach one pixel down into the body, which keeps a hairline gap from appearing
// at the joint. The top field is the height of the body; most roofs rise above it.
Shape ScenePainter::TowerShape(const Tower& t) const {
    const float w = t.x1 - t.x0, mid = (t.x0 + t.x1) / 2;
    // Bodies stop a little below the ground line: whatever lies in front always covers that.
    std::vector<Shape> parts{Rect(t.x0, t.top, t.x1, m_ground + U(3))};
    switch (t.roof) {
        case Roof::Antenna:
            parts.push_back(Segment({mid, t.top}, {mid, t.top - U(5)}, std::max(U(0.22f), 0.7f)));
            break;
        case Roof::Stepped:
            parts.push_back(Rect(t.x0 + w * 0.18f, t.top - U(2.5f), t.x1 - w * 0.18f, t.top + 1));
            parts.push_back(Rect(t.x0 + w * 0.34f, t.top - U(4.5f), t.x1 - w * 0.34f, t.top + 1));
            break;
        case Roof::Gable:
            parts.push_back(Polygon({{t.x0, t.top + 1}, {mid, t.top - w * 0.45f}, {t.x1, t.top + 1}}));
            break;
        case Roof::Dome:
            parts.push_back(
                Intersect(Ellipse({mid, t.top}, {w * 0.4f, w * 0.35f}), Rect(t.x0, t.top - w, t.x1, t.top + 1)));
            break;
        case Roof::RoofBox: parts.push_back(Rect(t.x0 + w * 0.1f, t.top - U(1), t.x0 + w * 0.4f, t.top + 1)); break;
        case Roof::Flat: break;
    }
    return Union(parts);
}

// Paints a centred grid of panes over a tower that is already filled. In dark scenes each pane
// takes one random number to decide whether it is lit; in bright scenes none is drawn.
void ScenePainter::PaintWindows(const Tower& t, float distance) {
    const float w = t.x1 - t.x0;
    const float cellW = U(2.3f), cellH = U(3.f);
    // Keeps a margin and rounds down to whole columns. A tower 10 units wide gets (10 - 1.6) / 2.3
    // = 3 columns, 6.9 units in all, and starts 1.55 in from the side. Below 3.9 units there is no
    // room for one, and the tower stays blank.
    const int columns = static_cast<int>((w - U(1.6f)) / cellW);
    if (columns < 1) return;
    const float start = t.x0 + (w - static_cast<float>(columns) * cellW) / 2;
    for (float y = t.top + U(1.8f); y < m_ground - U(2); y += cellH) {
        for (int i = 0; i < columns; ++i) {
            const float x = start + static_cast<float>(i) * cellW + U(0.55f);
            const Shape pane = Rect(x, y, x + U(1.2f), y + U(1.7f));
            if (Dark()) {
                // Lit panes use just 0.3 of the tower's distance, so that they stay brighter than
                // the walls around them.
                if (m_random.Chance(m_sky.lit))
                    Fill(pane, Lit(Hex(0xffd98a), distance * 0.3f), 0.95f);
                else
                    Fill(pane, Darker(Lit(t.colour, distance), 0.2f), 0.6f);
            } else {
                Fill(pane, Lighter(Lit(t.colour, distance), 0.45f), 0.55f);
            }
        }
    }
}

// Fills the towers as one flat silhouette in a single colour, which makes overlaps invisible and
// the row recede. The palette holds that one colour merely because Towers asks for one. The
// returned shape lets PaintWater mirror the skyline.
Shape ScenePainter::FarSkyline(float minHeight, float maxHeight, float distance, float from, float to) {
    std::vector<Shape> shapes;
    const Rgba colour = Lit(Hex(0x9db2d2), distance);
    for (const Tower& t : Towers(minHeight, maxHeight, 5, 11, {colour}, from, to)) shapes.push_back(TowerShape(t));
    Shape skyline = Union(shapes);
    Fill(skyline, colour);
    return skyline;
}

// Paints each tower completely, with its rim and windows, before the next one, so that a later
// tower hides the overlapped strip of the earlier one together with its panes. Returns the union
// for the reflection in PaintWater.
Shape ScenePainter::NearSkyline(float minHeight, float maxHeight, float distance) {
    static const std::vector<Rgba> palette{Hex(0x6f88b6), Hex(0x7d96c0), Hex(0x5f7aa8), Hex(0x8aa1c6),
                                           Hex(0x9a8fc0), Hex(0xc48f78), Hex(0x7a8cb0)};
    std::vector<Shape> shapes;
    for (const Tower& t : Towers(minHeight, maxHeight, 8, 15, palette)) {
        const Shape shape = TowerShape(t);
        const Rgba colour = Lit(t.colour, distance);
        Fill(shape, Vertical(t.top, m_ground, Lighter(colour, 0.06f), Darker(colour, 0.1f)));
        // A lit edge on the sun's side.
        const float side = m_sky.sunX < 0.5f ? 1.f : -1.f;
        // With the sun on the left, side is 1: the copy moves right and what remains is the strip
        // along the left edges. With the sun on the right it is the reverse.
        Fill(Subtract(shape, Move(shape, {side * U(0.7f), 0})), Lighter(colour, 0.2f), 0.8f);
        PaintWindows(t, distance);
        shapes.push_back(shape);
    }
    return Union(shapes);
}

// Covers the canvas from top down to the bottom edge, which also hides the feet of whatever stands
// at the waterline, so call it after those things and before anything that floats. Pass null for
// reflected when there is nothing to mirror.
void ScenePainter::PaintWater(float top, const Shape* reflected, Rgba sea) {
    const Shape water = Rect(-2, top, m_width + 2, m_height + 2);
    // Warm skies colour the water more than a blue midday sky does.
    const bool warm =
        m_recipe.time == TimeOfDay::Golden || m_recipe.time == TimeOfDay::Sunset || m_recipe.time == TimeOfDay::Dusk;
    // Sets how much sky colour the sea takes on. The far edge gets the full share and the near
    // edge three tenths of it: 0.18 under a warm sky, 0.105 otherwise.
    const float mirror = warm ? 0.6f : 0.35f;
    const Rgba far = Mix(Lit(sea, 0.2f), m_sky.horizon, mirror);
    const Rgba near = Mix(Lit(Darker(sea, 0.12f), 0.f), m_sky.middle, mirror * 0.3f);
    Fill(water, Vertical(top, m_height, far, near));
    // Tower bodies reach a little below the waterline, and mirroring puts that part above it. The
    // intersection removes it, so that the reflection stays on the water.
    if (reflected) Fill(Intersect(MirrorY(*reflected, top), water), Darker(near, 0.25f), 0.28f);
    const float sunX = Across(m_sky.sunX);
    // One glint for each square of side U(7) of water. With top at the bottom edge the count is 0,
    // so the division by the water's height in the loop is not reached.
    const int count = static_cast<int>(m_width * (m_height - top) / (U(7) * U(7)));
    for (int i = 0; i < count; ++i) {
        const float y = m_random.Range(top + U(0.8f), m_height);
        const bool path = m_random.Chance(0.35f);
        // About a third of the glints form a path of light below the sun. It starts 6 units wide
        // to each side and broadens towards the viewer: 20 units below the horizon the factor is
        // 2, so the glints spread over 12. The others lie anywhere.
        const float x =
            path ? sunX + m_random.Range(-U(6), U(6)) * (1 + (y - top) / U(20)) : m_random.Range(0, m_width);
        // The factor grows from about 0.6 at the horizon to 1.6 at the bottom edge, so near glints
        // are longer than far ones.
        const float length = U(m_random.Range(1.5f, 5.f)) * (0.6f + (y - top) / (m_height - top));
        Fill(Segment({x - length, y}, {x + length, y}, std::max(U(0.16f), 0.6f)),
             path ? Lighter(m_sky.sun, 0.2f) : Lighter(far, 0.35f), path ? 0.55f : 0.35f);
    }
    Fill(Rect(-2, top, m_width + 2, top + std::max(U(0.25f), 1.f)), Lighter(far, 0.4f), 0.6f);
}

// Base is the foot of the trunk and the crown reaches 1.75 times size above it. The trunk is
// painted first and runs up into the crown, which hides its top. It takes no random numbers, so
// callers can add or drop trees without disturbing the sequence beyond their own draws.
void ScenePainter::RoundTree(Vec2 base, float size, float distance) {
    const Rgba leaf = Lit(Hex(0x5cbf5e), distance), trunk = Lit(Hex(0x8a5a3a), distance);
    Fill(Rect(base.x - size * 0.09f, base.y - size * 0.9f, base.x + size * 0.09f, base.y + 1), trunk);
    std::vector<Shape> puffs{Circle({base.x, base.y - size * 1.25f}, size * 0.5f)};
    puffs.push_back(Circle({base.x - size * 0.34f, base.y - size * 0.95f}, size * 0.38f));
    puffs.push_back(Circle({base.x + size * 0.36f, base.y - size * 0.98f}, size * 0.36f));
    const Shape crown = Union(puffs);
    Fill(crown, Vertical(base.y - size * 1.75f, base.y - size * 0.6f, Lighter(leaf, 0.12f), Darker(leaf, 0.18f)));
    Fill(Intersect(crown, Circle({base.x - size * 0.18f, base.y - size * 1.42f}, size * 0.3f)), Lighter(leaf, 0.25f),
         0.55f, 2);
}

// Stacks three triangles that narrow upwards. Their bases lie at 0.25, 0.57 and 0.89 of size and
// each is 0.5 high, so a tree of size 10 stands 13.9 tall. They overlap, which leaves no gap
// between tiers.
void ScenePainter::PineTree(Vec2 base, float size, float distance) {
    const Rgba leaf = Lit(Hex(0x2f7d55), distance);
    Fill(Rect(base.x - size * 0.06f, base.y - size * 0.3f, base.x + size * 0.06f, base.y + 1),
         Lit(Hex(0x6a4530), distance));
    std::vector<Shape> tiers;
    for (int i = 0; i < 3; ++i) {
        const float y = base.y - size * (0.25f + 0.32f * static_cast<float>(i));
        const float half = size * (0.34f - 0.08f * static_cast<float>(i));
        tiers.push_back(Polygon({{base.x - half, y}, {base.x, y - size * 0.5f}, {base.x + half, y}}));
    }
    const Shape tree = Union(tiers);
    Fill(tree, leaf);
    Fill(Subtract(tree, Move(tree, {size * 0.06f, 0})), Lighter(leaf, 0.15f), 0.7f);
}

// The sign of lean sets the side the top leans to: the crown ends up lean * height * 0.32 from the
// foot. Thickness and the discs at the crown scale with height relative to U(40), so short palms
// keep the same proportions; fronds scale with height directly.
void ScenePainter::Palm(Vec2 base, float height, float lean, float distance) {
    const Rgba trunk = Lit(Hex(0xb07e52), distance), leaf = Lit(Hex(0x3fae55), distance);
    const Vec2 top = base + Vec2{lean * height * 0.32f, -height};
    const Vec2 bend = base + Vec2{lean * height * 0.02f, -height * 0.55f};
    const float w0 = U(1.25f) * height / U(40), w1 = U(0.75f) * height / U(40);
    const Shape stem = Sweep(base, bend, top, [&](float t) { return w0 + (w1 - w0) * t; });
    Fill(stem, Linear(base + Vec2{-w0, 0}, base + Vec2{w0, 0}, Lighter(trunk, 0.12f), Darker(trunk, 0.15f)));
    for (int i = 1; i < 9; ++i) {
        const float t = static_cast<float>(i) / 9.f, s = 1 - t;
        // The quadratic Bezier formula, with the same three points as the stem, places eight
        // evenly spaced rings along it. Intersecting with the stem trims each ring to the trunk's
        // width.
        const Vec2 p = base * (s * s) + bend * (2 * s * t) + top * (t * t);
        Fill(Intersect(stem, Segment(p + Vec2{-w0 * 2, 0}, p + Vec2{w0 * 2, -w0 * 0.4f}, std::max(U(0.12f), 0.5f))),
             Darker(trunk, 0.25f), 0.6f);
    }
    const float span = height * 0.42f;
    const float angles[] = {-2.3f, -1.6f, -0.75f, 0.1f, 0.8f, 1.6f, 2.35f};
    // Angles are measured from straight up, so 0.1 is nearly vertical and the ones beyond 2 point
    // down on either side; those are shortened to 0.8 to stay clear of the trunk. A part of the
    // lean turns the whole crown with it.
    for (const float a : angles) {
        const Vec2 dir{std::sin(a + lean * 0.3f), -std::cos(a + lean * 0.3f)};
        const float reach = span * (std::fabs(a) > 2.f ? 0.8f : 1.f);
        // The added 0.42 of the reach makes tips droop. Even the frond that points nearly straight
        // up ends only about 0.13 of its reach above the crown, while its middle point sits
        // higher, which bends it into an arc.
        const Vec2 tip = top + Vec2{dir.x * reach, dir.y * reach * 0.55f + reach * 0.42f};
        const Vec2 mid = top + Vec2{dir.x * reach * 0.55f, dir.y * reach * 0.5f - reach * 0.12f};
        const float width = height * 0.05f;
        // The sine is zero at both ends, so a frond starts and ends in a point. Raising t to 0.7
        // moves the widest place to a little over a third of the way out.
        const Shape frond =
            Sweep(top, mid, tip, [&](float t) { return width * std::sin(kPi * std::pow(t, 0.7f)) * (1 - t * 0.3f); });
        Fill(frond, Linear(top, tip, Lighter(leaf, 0.1f), Darker(leaf, 0.15f)));
        Fill(Sweep(top, mid, tip, [&](float t) { return std::max(width * 0.1f * (1 - t), 0.4f); }), Darker(leaf, 0.3f),
             0.6f);
    }
    for (const Vec2 offset : {Vec2{-0.9f, 0.6f}, Vec2{0.8f, 0.7f}, Vec2{0.f, 1.3f}})
        Fill(Circle(top + Vec2{U(offset.x), U(offset.y)} * (height / U(40)), U(0.85f) * height / U(40)),
             Lit(Hex(0x7a4e2a), distance));
}

// Takes nine random numbers: one for the flower colour, which all four flowers of a bush share,
// and two for the place of each flower.
void ScenePainter::Bush(Vec2 base, float size, float distance) {
    static const Rgba flowers[] = {Hex(0xff6f91), Hex(0xffd166), Hex(0xffffff), Hex(0xc77dff)};
    const Rgba leaf = Lit(Hex(0x4fa85a), distance);
    const Shape bush = Union({Circle(base + Vec2{-size * 0.6f, -size * 0.5f}, size * 0.7f),
                              Circle(base + Vec2{0, -size * 0.9f}, size * 0.85f),
                              Circle(base + Vec2{size * 0.65f, -size * 0.5f}, size * 0.65f),
                              Rect(base.x - size * 1.2f, base.y - size * 0.6f, base.x + size * 1.2f, base.y)});
    Fill(bush, Vertical(base.y - size * 1.8f, base.y, Lighter(leaf, 0.12f), Darker(leaf, 0.12f)));
    const Rgba flower = Lit(flowers[m_random.Between(0, 3)], distance);
    for (int i = 0; i < 4; ++i)
        Fill(Circle(base + Vec2{m_random.Range(-1.f, 1.f) * size, -m_random.Range(0.3f, 1.4f) * size}, size * 0.16f),
             flower, 0.9f);
}

// Fills everything from a wavy line down to the bottom edge, so each lawn covers the lower part of
// what came before. Call it from back to front, with top growing. Every call draws a new phase and
// wavelength, so that stacked lawns do not run parallel.
void ScenePainter::Lawn(float top, float wave, float distance, Rgba colour) {
    const float phase = m_random.Range(0, 6.28f), length = U(m_random.Range(28, 40));
    // The curve rises at most wave above top, which is why the gradient below starts at top -
    // wave. The function captures by copy, so the shape does not depend on this method's locals.
    const Shape lawn = BelowCurve(
        -2, m_width + 2, [=](float x) { return top - wave * std::sin(x / length + phase); }, m_height + 2);
    const Rgba c = Lit(colour, distance);
    Fill(lawn, Vertical(top - wave, m_height, Lighter(c, 0.08f), Darker(c, 0.1f)));
    Fill(Intersect(lawn, Subtract(lawn, Move(lawn, {0, U(0.6f)}))), Lighter(c, 0.25f), 0.7f);
}

// Paints a building centred on x with its foot on m_ground, from stacked boxes whose heights are
// counted up from the ground. A larger distance makes the colours recede. The gilded flag affects
// the dome of the Capitol alone, and a landmark without a case here paints nothing.
void ScenePainter::PaintLandmark(Landmark landmark, float x, float distance, bool gilded) {
    const float g = m_ground;
    const Rgba stone = Lit(Hex(0xf1ece2), distance), shade = Lit(Hex(0xc9c1b4), distance);
    switch (landmark) {
        case Landmark::SteppedSpire: {
            const Rgba body = Lit(Hex(0x8e9fc4), distance);
            // The boxes narrow as they rise, to 30, 38, 44 and 49 units, then a point to 54 and a
            // mast to 60. Each starts at the ground and not on the box below, so there are no
            // joints. The gradient and the shadow on the right half both start at 60 and must
            // follow if the tower grows.
            const Shape tower =
                Union({Rect(x - U(6), g - U(30), x + U(6), g + 2), Rect(x - U(4.5f), g - U(38), x + U(4.5f), g),
                       Rect(x - U(3), g - U(44), x + U(3), g), Rect(x - U(1.8f), g - U(49), x + U(1.8f), g),
                       Polygon({{x - U(1.2f), g - U(49)}, {x, g - U(54)}, {x + U(1.2f), g - U(49)}}),
                       Segment({x, g - U(53)}, {x, g - U(60)}, std::max(U(0.25f), 0.7f))});
            Fill(tower, Vertical(g - U(60), g, Lighter(body, 0.1f), Darker(body, 0.08f)));
            Fill(Intersect(tower, Rect(x, g - U(60), x + U(7), g)), Darker(body, 0.1f), 0.5f);
            if (Dark())
                for (int i = 0; i < 5; ++i)
                    Fill(Rect(x - U(1), g - U(47) + U(static_cast<float>(i) * 3), x + U(1),
                              g - U(46) + U(static_cast<float>(i) * 3)),
                         Hex(0xffe0a0), 0.8f);
            break;
        }
        case Landmark::TwinAntennas: {
            const Rgba body = Lit(Hex(0x4c5468), distance);
            const Shape tower = Union({Rect(x - U(7), g - U(34), x + U(7), g + 2),
                                       Rect(x - U(7), g - U(44), x + U(2), g), Rect(x - U(4), g - U(52), x + U(4), g),
                                       Segment({x - U(2), g - U(52)}, {x - U(2), g - U(62)}, std::max(U(0.3f), 0.7f)),
                                       Segment({x + U(2), g - U(52)}, {x + U(2), g - U(60)}, std::max(U(0.3f), 0.7f))});
            Fill(tower, Vertical(g - U(62), g, Lighter(body, 0.12f), body));
            // Floor lines are clipped by the tower, so a single full-width strip fits the wide
            // lower part and the narrow upper one. In the dark the same strips turn into lit
            // floors.
            for (float y = g - U(50); y < g - U(2); y += U(3.2f))
                Fill(Intersect(tower, Rect(x - U(8), y, x + U(8), y + std::max(U(0.35f), 0.8f))),
                     Dark() ? Hex(0xffd98a) : Lighter(body, 0.3f), Dark() ? 0.5f : 0.4f);
            break;
        }
        case Landmark::Needle: {
            NeedleTower(x, g, distance);
            break;
        }
        case Landmark::Capitol: {
            const Shape base = Rect(x - U(20), g - U(8), x + U(20), g + 2);
            Fill(base, Vertical(g - U(8), g, stone, shade));
            // Seventeen columns, 2.2 units apart: the outermost lie 17.6 from the centre, inside
            // the 20 of the wing.
            for (int i = -8; i <= 8; ++i)
                Fill(Rect(x + U(static_cast<float>(i) * 2.2f) - U(0.4f), g - U(7),
                          x + U(static_cast<float>(i) * 2.2f) + U(0.4f), g - U(1)),
                     shade, 0.8f);
            Fill(Polygon({{x - U(7), g - U(8)}, {x, g - U(11)}, {x + U(7), g - U(8)}}), stone);
            Fill(Rect(x - U(6), g - U(15), x + U(6), g - U(8)), stone);
            for (int i = -2; i <= 2; ++i)
                Fill(Rect(x + U(static_cast<float>(i) * 2.2f) - U(0.35f), g - U(14),
                          x + U(static_cast<float>(i) * 2.2f) + U(0.35f), g - U(9)),
                     shade, 0.8f);
            // Clipping the ellipse at its centre line keeps the upper half, which stands on the
            // drum. The dome peaks 22 units up, and the lantern painted next starts at 21.5 so
            // that it overlaps the top.
            const Shape dome =
                Intersect(Ellipse({x, g - U(15)}, {U(5.6f), U(7)}), Rect(x - U(6), g - U(23), x + U(6), g - U(15)));
            const Rgba gold = Lit(Hex(0xf2c04a), distance);
            Fill(dome, Linear({x - U(5), 0}, {x + U(5), 0}, Lighter(gilded ? gold : stone, 0.05f),
                              gilded ? Darker(gold, 0.2f) : shade));
            Fill(Rect(x - U(0.9f), g - U(25), x + U(0.9f), g - U(21.5f)), stone);
            Fill(Circle({x, g - U(25.5f)}, U(0.9f)), stone);
            break;
        }
        case Landmark::ClockTower: {
            const Rgba brick = Lit(Hex(0xc0644a), distance);
            Fill(Rect(x - U(16), g - U(10), x + U(16), g + 2), Vertical(g - U(10), g, brick, Darker(brick, 0.1f)));
            // The middle opening is left out, below the tower. The outermost ones reach 15 units
            // from the centre, within the 16 of the hall.
            for (int i = -6; i <= 6; ++i)
                if (i != 0)
                    Fill(RoundRect({x + U(static_cast<float>(i) * 2.4f), g - U(5.5f)}, {U(0.6f), U(1.6f)}, U(0.5f)),
                         Dark() ? Hex(0xffd98a) : stone, 0.9f);
            Fill(Polygon({{x - U(17), g - U(10)}, {x, g - U(12.5f)}, {x + U(17), g - U(10)}}), Darker(brick, 0.25f));
            Fill(Rect(x - U(3.5f), g - U(24), x + U(3.5f), g - U(9)), brick);
            Fill(Rect(x - U(2.8f), g - U(30), x + U(2.8f), g - U(24)), stone);
            Fill(Circle({x, g - U(27)}, U(1.7f)), Lit(Hex(0xfff6e0), distance));
            Fill(Segment({x, g - U(27)}, {x, g - U(28.2f)}, std::max(U(0.15f), 0.5f)), Darker(brick, 0.4f));
            Fill(Rect(x - U(2), g - U(34), x + U(2), g - U(30)), stone);
            Fill(Polygon({{x - U(1.6f), g - U(34)}, {x, g - U(42)}, {x + U(1.6f), g - U(34)}}), stone);
            break;
        }
        default: break;
    }
}

// The foot is given as g instead of being read from m_ground, so the tower can stand on another
// level. The legs are a single outline with a notch that rises to 14 units, through which the
// background shows.
void ScenePainter::NeedleTower(float x, float g, float distance) {
    const Rgba body = Lit(Hex(0xf4f6fa), distance), legs = Lit(Hex(0x8a96ae), distance);
    Fill(Polygon({{x - U(5), g + 1},
                  {x - U(0.9f), g - U(28)},
                  {x + U(0.9f), g - U(28)},
                  {x + U(5), g + 1},
                  {x + U(3.4f), g + 1},
                  {x, g - U(14)},
                  {x - U(3.4f), g + 1}}),
         legs);
    Fill(Rect(x - U(0.6f), g - U(40), x + U(0.6f), g - U(26)), legs);
    Fill(Polygon({{x - U(6.5f), g - U(40)},
                  {x + U(6.5f), g - U(40)},
                  {x + U(2.5f), g - U(37.5f)},
                  {x - U(2.5f), g - U(37.5f)}}),
         Darker(body, 0.12f));
    // The upper half of an ellipse on a trapezoid that narrows downwards makes the saucer; both
    // meet at 40 units, and the band painted next covers that seam.
    Fill(Intersect(Ellipse({x, g - U(40)}, {U(7), U(2.6f)}), Rect(x - U(8), g - U(44), x + U(8), g - U(40))), body);
    Fill(Rect(x - U(7), g - U(40.4f), x + U(7), g - U(39.6f)), Dark() ? Hex(0xffd98a) : Darker(body, 0.2f));
    Fill(Segment({x, g - U(42)}, {x, g - U(48)}, std::max(U(0.22f), 0.6f)), body);
}

// Scale multiplies each dimension before conversion, so the shape grows from its foot on m_ground:
// 43 units tall at 1, 21.5 at 0.5.
void ScenePainter::Obelisk(float x, float distance, float scale) {
    const float g = m_ground, s = scale;
    const Rgba stone = Lit(Hex(0xf1ece2), distance);
    Fill(Polygon({{x - U(1.6f * s), g + 1},
                  {x - U(1.1f * s), g - U(40 * s)},
                  {x, g - U(43 * s)},
                  {x + U(1.1f * s), g - U(40 * s)},
                  {x + U(1.6f * s), g + 1}}),
         Linear({x - U(1.6f * s), 0}, {x + U(1.6f * s), 0}, Lighter(stone, 0.05f), Darker(stone, 0.12f)));
}

// Tells PaintCity which arrangement to use. None counts as a tower, so that a city without a
// landmark gets the taller near skyline and not the low one that makes room for a motif in the
// middle.
bool ScenePainter::IsTower(Landmark landmark) {
    switch (landmark) {
        case Landmark::None:
        case Landmark::SteppedSpire:
        case Landmark::TwinAntennas:
        case Landmark::Flatiron:
        case Landmark::GoldSpire: return true;
        default: return false;
    }
}

// A tower motif is painted before the near skyline and rises from behind it, off centre. Other
// motifs are painted after it, in the middle, over buildings kept to 15 units instead of 22 so
// that they stand out.
void ScenePainter::PaintCity() {
    const Landmark landmark = m_recipe.landmark;
    const bool tower = IsTower(landmark);
    if (m_recipe.range) Mountains(m_ground - U(4), 20, 34, Hex(0x9cb2da), 0.65f, true);
    FarSkyline(16, 32, 0.62f);
    if (landmark == Landmark::Needle) PaintRainier();
    if (tower) PaintMotif(landmark, Across(m_portrait ? 0.66f : 0.7f), m_ground, 0.4f);
    // The union is kept because the water branch mirrors it. The motif is not part of it and has
    // no reflection from here.
    const Shape near = NearSkyline(tower ? 7.f : 5.f, tower ? 22.f : 15.f, 0.22f);
    if (!tower && landmark != Landmark::YellowBridges) PaintMotif(landmark, Across(0.5f), m_ground, 0.12f);
    if (m_recipe.water) {
        PaintWater(m_ground, &near, Hex(0x4aa6d8));
        // The bridges have to follow the water, which would cover them; for this reason they are
        // left out of the motif call above and appear only in a recipe with water.
        if (landmark == Landmark::YellowBridges) YellowBridges(m_ground);
    } else if (landmark == Landmark::ZigzagStreet || landmark == Landmark::Bean) {
        Lawn(m_ground + U(9), U(0.6f), 0.f, Hex(0x7fcf68));
    } else {
        Lawn(m_ground + U(1), U(0.8f), 0.1f, Hex(0x7fcf68));
        // The step is random but at least 7 units, so the loop ends. The lawn painted afterwards
        // starts 9 units below the ground line, in front of the trees' feet at 3 to 6.
        for (float x = U(3); x < m_width; x += U(m_random.Range(7, 12)))
            RoundTree({x, m_ground + U(m_random.Range(3, 6))}, U(m_random.Range(5, 7)), 0.1f);
        Lawn(m_ground + U(9), U(1), 0.f, Hex(0x6cc25a));
    }
}

void ScenePainter::PaintRainier() {
    const float x = Across(0.25f), g = m_ground;
    const Shape mountain =
        Polygon({{x - U(40), g + 1}, {x - U(6), g - U(34)}, {x + U(6), g - U(35)}, {x + U(42), g + 1}});
    Fill(mountain, Lit(Hex(0xa9b9da), 0.7f));
    // The upper corners of this outline lie at 40 units, above the summit at 34 to 35, so clipping
    // leaves the mountain's own top edge and only the jagged lower edge of the snow comes from
    // here.
    Fill(Intersect(mountain, Polygon({{x - U(14), g - U(26)},
                                      {x - U(8), g - U(23)},
                                      {x - U(3), g - U(26)},
                                      {x + U(3), g - U(22)},
                                      {x + U(9), g - U(26)},
                                      {x + U(15), g - U(25)},
                                      {x + U(6), g - U(40)},
                                      {x - U(6), g - U(40)}})),
         Lit(Hex(0xffffff), 0.5f));
}

// Works from the horizon towards the viewer: distant land, water, things at sea, sand, things on
// the beach, plants in the corners. Motifs at sea are painted before the sand so that the beach
// can overlap them, and the others after it so that they stand on it.
void ScenePainter::PaintCoast() {
    // A picture of something out at sea shows more water, one of something on the beach
    // more sand.
    const Landmark motif = m_recipe.landmark;
    const bool atSea = motif == Landmark::WhaleTail || motif == Landmark::TallShip || motif == Landmark::Sailboats ||
                       motif == Landmark::SeaArch || motif == Landmark::Surfboards;
    const bool onSand = motif == Landmark::Lifeguard || motif == Landmark::Buoy || motif == Landmark::BeachCars ||
                        motif == Landmark::Driftwood || motif == Landmark::Cottages || motif == Landmark::Seals;
    // The format is tested first, so motifs change the split in landscape format alone. On a
    // canvas 900 high, the water from horizon to shore runs from 450 to 774 for a motif at sea,
    // 486 to 630 for one on the sand and 540 to 756 otherwise.
    const float horizon = m_height * (m_portrait ? 0.7f : atSea ? 0.5f : onSand ? 0.54f : 0.6f);
    const float shore = m_height * (m_portrait ? 0.86f : atSea ? 0.86f : onSand ? 0.7f : 0.84f);
    // Has to come before FarSkyline, whose towers stand on m_ground. The sky is already painted
    // with the former value.
    m_ground = horizon;
    if (m_recipe.landmark == Landmark::Crater) PaintCrater(horizon);
    const bool town = m_recipe.landmark == Landmark::FarSkyline;
    const Shape skyline = town ? FarSkyline(4, 12, 0.6f) : Shape{};
    PaintWater(horizon, town ? &skyline : nullptr, Hex(0x38bfd8));
    const Landmark landmark = m_recipe.landmark;
    if (landmark == Landmark::Sailboats) PaintSailboats(horizon, shore);
    if (landmark == Landmark::Pier) PaintPier(horizon, shore);
    const bool offshore = landmark == Landmark::FerrisPier || landmark == Landmark::WhaleTail ||
                          landmark == Landmark::TallShip || landmark == Landmark::SeaArch;
    if (offshore) PaintCoastMotif(landmark, horizon, shore);
    const float phase = m_random.Range(0, 6.28f);
    // A gentle wave that also climbs 3 units from left to right, so that the shoreline is not
    // level.
    const Shape sand = BelowCurve(
        -2, m_width + 2,
        [=, this](float x) { return shore + U(1.6f) * std::sin(x / U(24) + phase) - (x / m_width) * U(3); },
        m_height + 2);
    const Rgba sandColour = Lit(Hex(0xf7dfaa), 0.f);
    // The order builds the water's edge: a wider wet band, a faint line of foam further out, the
    // dry sand over the band's inner part, and a bright line of foam close to the sand.
    Fill(Grow(sand, U(1.4f)), Lit(Hex(0xe8c58a), 0.f), 0.6f);
    Fill(Outline(Grow(sand, U(2.4f)), std::max(U(0.3f), 0.8f)), Hex(0xffffff), 0.45f);
    Fill(sand, Vertical(shore - U(2), m_height, sandColour, Darker(sandColour, 0.08f)));
    Fill(Outline(Grow(sand, U(0.5f)), std::max(U(0.45f), 1.f)), Hex(0xffffff), 0.8f);
    if (landmark == Landmark::Lighthouse) PaintLighthouse(shore);
    if (!offshore) PaintCoastMotif(landmark, horizon, shore);
    PaintShells(sand, shore);
    // Palms keep clear of a landmark on the right.
    const bool open = landmark == Landmark::None || landmark == Landmark::Sailboats || landmark == Landmark::Crater ||
                      landmark == Landmark::FarSkyline;
    // The random draw stands first in the condition, so that it is made whatever the motif and the
    // sequence stays in step. When the motif needs the right side free, the palms go left
    // regardless of the result.
    const bool palmsLeft = m_random.Chance(0.5f) || !open || landmark == Landmark::DecoHotels;
    // Used for both the lean and the spacing, so that palms on either side lean and step towards
    // the middle of the picture.
    const float side = palmsLeft ? 1.f : -1.f;
    const float baseX = palmsLeft ? Across(landmark == Landmark::DecoHotels ? 0.9f : 0.12f) : Across(0.88f);
    const float tall = m_portrait ? 44.f : 62.f;
    if (!m_recipe.palms) {
        DuneGrass(baseX);
        return;
    }
    if (landmark == Landmark::DecoHotels) {
        Palm({baseX, m_height - U(2)}, U(tall * 0.8f), -0.5f, 0.f);
        return;
    }
    Palm({baseX, m_height - U(2)}, U(tall), side * 0.5f, 0.f);
    Palm({baseX + side * U(10), m_height + U(1)}, U(tall * 0.75f), side * 0.9f, 0.f);
    // The mirrored place of the first palm, shifted by 4 units: a foot at 0.12 of the width puts
    // this one near 0.88, leaning back inwards. It is painted just where no motif would be
    // covered.
    if (open) Palm({m_width - baseX + side * U(4), m_height}, U(tall * 0.62f), -side * 0.6f, 0.f);
}

void ScenePainter::DuneGrass(float x) {
    const Shape dune = Ellipse({x, m_height + U(4)}, {U(30), U(16)});
    Fill(dune, Vertical(m_height - U(12), m_height, Lit(Hex(0xf0d8a4), 0.f), Lit(Hex(0xe0c48a), 0.f)));
    for (int i = 0; i < 60; ++i) {
        const float px = x + U(m_random.Range(-26, 26));
        float py = m_height - U(10);
        while (py < m_height && dune({px, py}) > 0) py += 1.f;
        const float h = U(m_random.Range(3, 7));
        Fill(Sweep({px, py + U(1)}, {px + U(0.3f), py - h * 0.5f}, {px + U(m_random.Range(-1.5f, 2.5f)), py - h},
                   [this](float t) { return U(0.3f * (1 - t)); }),
             Lit(Mix(Hex(0x8a9a4a), Hex(0xb8b060), m_random.Unit()), 0.f));
    }
    // The middle post stands highest: the outer two are lowered by 2 * 1.5 = 3 units, which
    // follows the curve of the dune.
    for (int i = 0; i < 5; ++i) {
        const float px = x - U(18) + U(static_cast<float>(i) * 7),
                    py = m_height - U(7) + U(std::fabs(static_cast<float>(i) - 2) * 1.5f);
        Fill(Rect(px, py - U(5), px + U(0.8f), py + U(2)), Lit(Hex(0x9a8a74), 0.f));
    }
    Fill(Polyline({{x - U(18), m_height - U(10)}, {x + U(10), m_height - U(8)}}, Thin(0.2f)), Lit(Hex(0x9a8a74), 0.f));
}

// Both coordinates are drawn before the test, so a rejected shell uses as many random numbers as a
// painted one. Fewer than six may appear.
void ScenePainter::PaintShells(const Shape& sand, float shore) {
    for (int i = 0; i < 6; ++i) {
        const Vec2 at{m_random.Range(0, m_width), m_random.Range(shore + U(4), m_height - U(2))};
        // Distances are negative inside a shape, so this keeps the shells at least one unit away
        // from the water's edge.
        if (sand(at) > -U(1)) continue;
        Fill(Ellipse(at, {U(0.8f), U(0.5f)}), Lit(Hex(0xffffff), 0.f), 0.5f);
    }
}

// Stands on the horizon and must be painted before the water, which covers its lower edge. The
// darker folds are clipped by the mountain, so they can start above its outline.
void ScenePainter::PaintCrater(float horizon) {
    const float x = Across(m_portrait ? 0.3f : 0.32f);
    const Shape crater = Polygon({{x - U(46), horizon + 1},
                                  {x - U(20), horizon - U(12)},
                                  {x - U(10), horizon - U(17)},
                                  {x - U(4), horizon - U(14)},
                                  {x + U(6), horizon - U(16)},
                                  {x + U(16), horizon - U(11)},
                                  {x + U(44), horizon + 1}});
    const Shape rounded = Grow(Grow(crater, -U(1)), U(1));
    Fill(rounded, Vertical(horizon - U(17), horizon, Lit(Hex(0x6fa86a), 0.55f), Lit(Hex(0x4f8f5a), 0.5f)));
    for (int i = 0; i < 6; ++i) {
        const float rx = x + U(m_random.Range(-24, 24));
        Fill(Intersect(rounded, Polygon({{rx, horizon - U(18)}, {rx + U(3), horizon + 1}, {rx - U(1), horizon + 1}})),
             Lit(Hex(0x3f7a4c), 0.5f), 0.35f);
    }
}

// Gives each boat its own column, so that boats spread across the picture, and lets one random
// depth set its place, size and haze together.
void ScenePainter::PaintSailboats(float horizon, float shore) {
    const int count = m_portrait ? 3 : 4;
    for (int i = 0; i < count; ++i) {
        // A depth of 0.1 gives a scale of 2.5 units and a distance of 0.45, close to the horizon;
        // 0.7 gives 4.3 units and 0.15, just over half of the way to the shore.
        const float depth = m_random.Range(0.1f, 0.7f);
        const float y = horizon + (shore - horizon) * depth * 0.8f + U(1);
        const float x = Across((static_cast<float>(i) + m_random.Range(0.2f, 0.8f)) / static_cast<float>(count));
        const float s = U(2.2f + depth * 3.f);
        const float distance = 0.5f - depth * 0.5f;
        Fill(
            Polygon({{x - s * 1.2f, y}, {x + s * 1.2f, y}, {x + s * 0.8f, y + s * 0.4f}, {x - s * 0.8f, y + s * 0.4f}}),
            Lit(Hex(0x8a5a3a), distance));
        Fill(Polygon({{x - s * 0.05f, y - s * 2.6f}, {x - s * 0.05f, y - s * 0.15f}, {x - s * 1.1f, y - s * 0.15f}}),
             Lit(Hex(0xffffff), distance));
        Fill(Polygon({{x + s * 0.08f, y - s * 2.2f}, {x + s * 0.9f, y - s * 0.15f}, {x + s * 0.08f, y - s * 0.15f}}),
             Lit(Hex(0xffe0d0), distance));
    }
}

// Runs from 0.38 of the width out past the right edge, so there is no end to draw. The piles come
// first and the deck covers their tops; the hut comes last and hides the railing behind it.
void ScenePainter::PaintPier(float horizon, float shore) {
    const float y = horizon + (shore - horizon) * 0.35f;
    const float x0 = Across(0.38f), x1 = m_width + 2;
    const Rgba wood = Lit(Hex(0x9a6a44), 0.3f);
    for (float x = x0 + U(1); x < x1; x += U(3.2f)) Fill(Rect(x, y, x + U(0.6f), y + U(4.5f)), Darker(wood, 0.15f));
    Fill(Rect(x0, y - U(1.2f), x1, y + U(0.4f)), wood);
    Fill(Rect(x0, y - U(3.2f), x1, y - U(2.7f)), wood, 0.9f);
    for (float x = x0; x < x1; x += U(3.2f)) Fill(Rect(x, y - U(3.2f), x + U(0.4f), y - U(1.2f)), wood, 0.9f);
    const float hx = x0 + U(5);
    Fill(Rect(hx, y - U(8), hx + U(9), y - U(1.2f)), Lit(Hex(0xf4efe6), 0.3f));
    Fill(Polygon({{hx - U(1), y - U(8)}, {hx + U(4.5f), y - U(11.5f)}, {hx + U(10), y - U(8)}}),
         Lit(Hex(0xe2574a), 0.3f));
    Fill(Rect(hx + U(3.5f), y - U(5.5f), hx + U(5.5f), y - U(1.2f)), Lit(Hex(0x3f7fbf), 0.3f));
}

// Paints the rock before the tower, whose foot stands one unit below the rock's highest point so
// that no gap shows between them.
void ScenePainter::PaintLighthouse(float shore) {
    const float x = Across(m_portrait ? 0.78f : 0.8f);
    const float base = shore - U(1);
    const Shape rock = Grow(Grow(Polygon({{x - U(14), base + U(3)},
                                          {x - U(9), base - U(4)},
                                          {x - U(2), base - U(6)},
                                          {x + U(6), base - U(5)},
                                          {x + U(13), base - U(1)},
                                          {x + U(16), base + U(3)}}),
                                 -U(0.8f)),
                            U(0.8f));
    Fill(rock, Vertical(base - U(6), base + U(3), Lit(Hex(0x8d8a96), 0.1f), Lit(Hex(0x6a6674), 0.1f)));
    const float foot = base - U(5), top = foot - U(24);
    const Shape tower = Polygon({{x - U(3.2f), foot}, {x - U(2.2f), top}, {x + U(2.2f), top}, {x + U(3.2f), foot}});
    const Rgba white = Lit(Hex(0xffffff), 0.1f), red = Lit(Hex(0xe24a4a), 0.1f);
    Fill(tower, white);
    // Three bands of 3.5 units, 7.5 apart. The highest ends 22.5 units above the foot, inside the
    // 24 of the tower, and clipping gives the bands its taper.
    for (int i = 0; i < 3; ++i) {
        const float y = foot - U(4) - U(static_cast<float>(i) * 7.5f);
        Fill(Intersect(tower, Rect(x - U(4), y - U(3.5f), x + U(4), y)), red);
    }
    Fill(Intersect(tower, Rect(x, top, x + U(4), foot)), Darker(white, 0.12f), 0.35f);
    Fill(Rect(x - U(3), top - U(0.8f), x + U(3), top + U(0.3f)), Darker(red, 0.2f));
    Fill(Rect(x - U(1.8f), top - U(4), x + U(1.8f), top - U(0.8f)), Dark() ? Hex(0xfff0b0) : Lit(Hex(0xfff6cc), 0.1f));
    Fill(Polygon({{x - U(2.4f), top - U(4)}, {x, top - U(7)}, {x + U(2.4f), top - U(4)}}), red);
    if (Dark()) {
        // The middle of the lantern room, which spans 0.8 to 4 units above the tower. The beam
        // points left, across the picture, since the lighthouse stands near the right side.
        const Vec2 lamp{x, top - U(2.4f)};
        Fill(Polygon({lamp, {x - U(60), top - U(10)}, {x - U(60), top + U(5)}}),
             Radial(lamp, U(60), {{0, Hex(0xfff3c0, 0.45f)}, {1, Hex(0xfff3c0, 0)}}), 1.f, U(1));
        Fill(Circle(lamp, U(5)), Radial(lamp, U(5), {{0, Hex(0xfff6d0, 0.8f)}, {1, Hex(0xfff6d0, 0)}}));
    }
}

// The water level replaces the ground line before FarSkyline reads it. From there the layers go
// from the far bank to the water, cables, deck, towers, fog and finally the near bank, so that the
// towers cover the places where cables and deck pass them.
void ScenePainter::PaintBridge() {
    const float water = m_height * (m_portrait ? 0.76f : 0.74f);
    m_ground = water;
    const float phase = m_random.Range(0, 6.28f);
    const Shape farHills = BelowCurve(
        -2, m_width + 2,
        [=, this](float x) {
            return water - U(9) - U(5) * std::sin(x / U(18) + phase) - U(3) * std::sin(x / U(7) + phase * 2);
        },
        water + 2);
    // The red bridge spans a strait between green hills; the grey one on stone towers spans a
    // river between skylines, its cables braced by diagonal stays.
    const bool stone = m_recipe.landmark == Landmark::StoneTowers;
    if (stone)
        FarSkyline(10, 30, 0.6f);
    else
        Fill(farHills, Lit(Hex(0x8fae7a), 0.6f));
    PaintWater(water, nullptr, Hex(0x3f8fc8));
    const float deck = water - U(6), topY = deck - U(m_portrait ? 34 : 42);
    const float left = Across(m_portrait ? 0.2f : 0.22f), right = Across(m_portrait ? 0.86f : 0.74f);
    const Rgba steel = Lit(Hex(stone ? 0x6a6e7a : 0xd4563a), 0.15f);
    const float line = std::max(U(0.18f), 0.6f);
    std::vector<Vec2> main, outerLeft, outerRight;
    // Samples three cables at 41 points. The main one is a parabola: k runs from -1 to 1, so it
    // touches the tower tops at both ends and hangs 1.5 units above the deck in the middle. The
    // outer two fall from the tops to the deck just outside the picture.
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40.f;
        const float x = left + (right - left) * t;
        const float k = (t - 0.5f) * 2;
        main.push_back({x, deck - U(1.5f) - (deck - U(1.5f) - topY) * k * k});
        const float ol = left * (1 - t) - U(2) * t, or_ = right + (m_width + U(2) - right) * t;
        outerLeft.push_back({ol, topY + (deck - topY) * std::pow(t, 1.3f)});
        outerRight.push_back({or_, topY + (deck - topY) * std::pow(t, 1.3f)});
    }
    // A hanger at every second point, leaving out both ends where the cable meets a tower or the
    // edge: indices 2 to 38, so 19 for each cable. The cables are painted after them and cover
    // their upper ends.
    for (const auto* cable : {&main, &outerLeft, &outerRight})
        for (std::size_t i = 2; i + 1 < cable->size(); i += 2)
            Fill(Segment((*cable)[i], {(*cable)[i].x, deck}, line * 0.7f), steel, 0.8f);
    for (const auto* cable : {&main, &outerLeft, &outerRight}) Fill(Polyline(*cable, line * 1.6f), steel);
    // Six straight stays to each side of each tower, 4.5 units apart on the deck. They cross the
    // vertical hangers, which makes the net between cable and deck.
    if (stone)
        for (const float x : {left, right})
            for (int i = 1; i <= 6; ++i)
                for (const float s : {-1.f, 1.f})
                    Fill(Segment({x, topY + U(2)}, {x + s * U(4.5f) * static_cast<float>(i), deck}, line * 0.6f), steel,
                         0.8f);
    Fill(Rect(-2, deck, m_width + 2, deck + U(1.6f)), steel);
    Fill(Rect(-2, deck + U(1.6f), m_width + 2, deck + U(2.4f)), Darker(steel, 0.3f));
    for (const float x : {left, right}) {
        if (stone) {
            const Rgba granite = Lit(Hex(0xb8aa94), 0.15f);
            const Shape pier = Union(Rect(x - U(4.5f), topY - U(2), x + U(4.5f), water + 1),
                                     Rect(x - U(5.2f), topY - U(3), x + U(5.2f), topY - U(1)));
            const Shape arches = Union(
                {RoundRect({x - U(2), topY + U(12)}, {U(1.2f), U(6)}, U(1.2f)),
                 RoundRect({x + U(2), topY + U(12)}, {U(1.2f), U(6)}, U(1.2f)),
                 Polygon({{x - U(3.2f), topY + U(6.5f)}, {x - U(2), topY + U(4)}, {x - U(0.8f), topY + U(6.5f)}}),
                 Polygon({{x + U(0.8f), topY + U(6.5f)}, {x + U(2), topY + U(4)}, {x + U(3.2f), topY + U(6.5f)}})});
            // The arches are cut out and not painted on, so that the sky and the parts of the
            // bridge painted earlier show through them. The shadow uses the same cut shape, or it
            // would fill the openings.
            Fill(Subtract(pier, arches), Vertical(topY, water, Lighter(granite, 0.08f), Darker(granite, 0.12f)));
            Fill(Intersect(Subtract(pier, arches), Rect(x + U(2.5f), topY - U(3), x + U(6), water)),
                 Darker(granite, 0.15f), 0.6f);
            continue;
        }
        std::vector<Shape> parts{Rect(x - U(2.6f), topY - U(1), x - U(1.1f), water + 1),
                                 Rect(x + U(1.1f), topY - U(1), x + U(2.6f), water + 1)};
        // Three crossbeams, at the top and at 0.3 and 0.6 of the way down to the deck, join the
        // two legs into one shape.
        for (const float f : {0.0f, 0.3f, 0.6f})
            parts.push_back(
                Rect(x - U(2.6f), topY + (deck - topY) * f, x + U(2.6f), topY + (deck - topY) * f + U(1.4f)));
        const Shape tower = Union(parts);
        Fill(tower, Vertical(topY, water, Lighter(steel, 0.08f), Darker(steel, 0.1f)));
        Fill(Intersect(tower, Rect(x + U(1.6f), topY - U(2), x + U(3), water)), Darker(steel, 0.2f), 0.6f);
    }
    // Low fog drifting along the water.
    for (int i = 0; i < 4; ++i) {
        const Vec2 at{Across(m_random.Range(0, 1)), water - U(m_random.Range(1, 8))};
        Fill(Ellipse(at, {U(m_random.Range(18, 30)), U(m_random.Range(2.5f, 4))}), Mix(m_sky.cloud, m_haze, 0.3f),
             Dark() ? 0.15f : 0.35f, U(4));
    }
    // A bell-shaped rise at the left edge: 5 units high across the picture and 11 at 0.05 of the
    // width. The tree on the next lines is rooted 8 units up, inside the mound.
    const Shape bank = BelowCurve(
        -2, m_width + 2,
        [=, this](float x) { return m_height - U(5) - U(6) * std::exp(-std::pow((x - Across(0.05f)) / U(20), 2.f)); },
        m_height + 2);
    Fill(bank, Lit(Hex(0x5ea85a), 0.f));
    RoundTree({Across(0.06f), m_height - U(8)}, U(5), 0.f);
}

// Walks from beyond the left edge to beyond the right one, alternating peaks and valleys, and
// returns the filled shape with the peaks, which Mountains needs for shadows and snow. Steps must
// be positive for the loop to end. Not to be confused with the generator's Range, which returns a
// number.
ScenePainter::Ridge ScenePainter::Range(float base, float minHeight, float maxHeight, float minStep, float maxStep) {
    std::vector<Vec2> ridge{{-U(4), base - U(minHeight)}}, peaks;
    float x = -U(4);
    bool peak = true;
    while (x < m_width + U(4)) {
        x += U(m_random.Range(minStep, maxStep));
        // Valleys take 0.45 to 0.8 of minHeight, so they stay below the lowest possible peak. For
        // a minHeight of 22 they lie between 9.9 and 17.6.
        ridge.push_back({x, base - U(peak ? m_random.Range(minHeight, maxHeight)
                                          : m_random.Range(minHeight * 0.45f, minHeight * 0.8f))});
        if (peak) peaks.push_back(ridge.back());
        peak = !peak;
    }
    return {BelowRidge(std::move(ridge)), std::move(peaks)};
}

// Paints one range with shaded faces and, if asked, snow. Call it for the farthest range first,
// with a larger distance, since the next one is meant to cover its feet.
void ScenePainter::Mountains(float base, float minHeight, float maxHeight, Rgba colour, float distance, bool snow) {
    const Ridge ridge = Range(base, minHeight, maxHeight, 10, 18);
    const Shape& range = ridge.shape;
    const Rgba c = Lit(colour, distance);
    Fill(range, Vertical(base - U(maxHeight), base, Lighter(c, 0.05f), Darker(c, 0.05f)));
    // The shaded face of every peak.
    const float side = m_sky.sunX < 0.5f ? 1.f : -1.f;
    for (const Vec2 top : ridge.peaks) {
        const float depth = base - top.y;
        // A triangle from the peak down to the base on the side away from the sun. Clipping by the
        // range keeps it off the sky where the slope is steeper than the triangle.
        Fill(
            Intersect(range,
                      Polygon({top, {top.x + side * depth * 0.9f, base + 1}, {top.x + side * depth * 0.1f, base + 1}})),
            Darker(c, 0.15f), 0.5f);
        if (!snow || depth < U(minHeight * 0.9f)) continue;
        const float cap = depth * 0.3f;
        // The cap takes the top 0.3 of the peak's height and ends in a zigzag. Its tip is set 2
        // units above the peak, so that after clipping no rock shows at the summit.
        Fill(Intersect(range, Polygon({{top.x - cap * 1.4f, top.y + cap},
                                       {top.x - cap * 0.6f, top.y + cap * 0.7f},
                                       {top.x - cap * 0.1f, top.y + cap * 1.05f},
                                       {top.x + cap * 0.5f, top.y + cap * 0.65f},
                                       {top.x + cap * 1.4f, top.y + cap},
                                       {top.x, top.y - U(2)}})),
             Lit(Hex(0xffffff), distance * 0.8f));
    }
}

// Stacks two ranges, wooded hills and then water or a lawn, with the distance falling from 0.62 to
// 0, and puts trees across the front.
void ScenePainter::PaintMountains() {
    Mountains(m_ground - U(2), 22, 40, Hex(0x9cb2da), 0.62f, true);
    Mountains(m_ground + U(1), 12, 26, Hex(0x6d8fc2), 0.35f, true);
    const Shape hills = Range(m_ground + U(4), 5, 10, 12, 20).shape;
    Fill(hills, Lit(Hex(0x3f8a5e), 0.15f));
    for (float x = U(2); x < m_width; x += U(m_random.Range(3, 6)))
        PineTree({x, m_ground + U(m_random.Range(5, 7))}, U(m_random.Range(6, 9)), 0.15f);
    if (m_recipe.water) {
        PaintWater(m_ground + U(7), nullptr, Hex(0x4a9fd0));
    } else {
        Lawn(m_ground + U(7), U(1), 0.f, Hex(0x8ccf62));
    }
    if (m_recipe.landmark == Landmark::AspenGrove) {
        const float cx = Across(0.62f), base = m_ground + U(12);
        Block(cx - U(7), base - U(8), cx + U(7), base, Lit(Hex(0x8a5a3a), 0.f));
        Fill(Polygon({{cx - U(9), base - U(8)}, {cx, base - U(15)}, {cx + U(9), base - U(8)}}),
             Lit(Hex(0xf4f4f8), 0.f));
        Fill(Rect(cx - U(1.5f), base - U(5), cx + U(1.5f), base), Dark() ? Hex(0xffd98a) : Lit(Hex(0x4a3a2a), 0.f));
        // The random step is taken whether or not a tree is planted, and trees within 10 units of
        // the cabin's centre are left out so that it stays in view.
        for (float x = U(1); x < m_width; x += U(m_random.Range(4, 7)))
            if (std::fabs(x - cx) > U(10))
                AspenTree({x, m_height + U(m_random.Range(-2, 2))}, U(m_random.Range(14, 24)), 0.f);
        return;
    }
    for (float x = U(1); x < m_width; x += U(m_random.Range(12, 22)))
        PineTree({x, m_height + U(1)}, U(m_random.Range(12, 17)), 0.f);
}

// Outlines flat-topped rock: a level shelf, then a slope to the next height. Three times in ten
// the next height is just 1 to 3 units, which opens a gap between two mesas.
Shape ScenePainter::Plateaus(float base, float minHeight, float maxHeight, float minShelf, float maxShelf) {
    std::vector<Vec2> points;
    float x = -U(4), height = U(m_random.Range(minHeight, maxHeight));
    points.push_back({x, base - height});
    while (x < m_width + U(4)) {
        x += U(m_random.Range(minShelf, maxShelf));
        points.push_back({x, base - height});
        const float next = m_random.Chance(0.3f) ? U(m_random.Range(1, 3)) : U(m_random.Range(minHeight, maxHeight));
        // The slope's width follows its height, so that tall cliffs and low steps look equally
        // steep. A drop from 20 to 2 units is 18 high and takes 4.5 to 10.8 units, plus 0.5 that
        // keeps x moving when two heights are equal.
        x += std::fabs(next - height) * m_random.Range(0.25f, 0.6f) + U(0.5f);
        height = next;
        points.push_back({x, base - height});
    }
    return BelowRidge(std::move(points));
}

// Adds strata and a lit upper edge to any rock shape. The shape itself sets the outline; top and
// base only place the gradient and the bands, so they should match its extent. Each band takes two
// random numbers, one for its thickness and one for the step to the next.
void ScenePainter::RockLayer(const Shape& rock, float top, float base, Rgba colour, float distance) {
    const Rgba c = Lit(colour, distance);
    Fill(rock, Vertical(top, base, Lighter(c, 0.1f), Darker(c, 0.06f)));
    for (float y = top + U(3); y < base; y += U(m_random.Range(2.5f, 4.5f)))
        Fill(Intersect(rock, Rect(-2, y, m_width + 2, y + U(m_random.Range(0.5f, 1.2f)))), Darker(c, 0.12f), 0.5f);
    Fill(Intersect(rock, Subtract(rock, Move(rock, {0, U(0.7f)}))), Lighter(c, 0.25f), 0.8f);
}

// Built from thick line segments: a trunk and two arms, each bent upwards at an elbow where two
// segments share an end point. The light rim is on the left whatever the sun's place.
void ScenePainter::Cactus(Vec2 base, float size, float distance) {
    const Rgba green = Lit(Hex(0x4f9a5a), distance);
    const float w = size * 0.1f;
    const Shape cactus =
        Union({Segment(base, base + Vec2{0, -size}, w),
               Segment(base + Vec2{0, -size * 0.45f}, base + Vec2{-size * 0.3f, -size * 0.45f}, w * 0.75f),
               Segment(base + Vec2{-size * 0.3f, -size * 0.45f}, base + Vec2{-size * 0.3f, -size * 0.75f}, w * 0.75f),
               Segment(base + Vec2{0, -size * 0.6f}, base + Vec2{size * 0.28f, -size * 0.6f}, w * 0.75f),
               Segment(base + Vec2{size * 0.28f, -size * 0.6f}, base + Vec2{size * 0.28f, -size * 0.85f}, w * 0.75f)});
    Fill(cactus, green);
    Fill(Subtract(cactus, Move(cactus, {w * 0.5f, 0})), Lighter(green, 0.2f), 0.8f);
}

// Layers plateaus, buttes, dunes, stones and plants. The dunes start about 2 units below the
// ground line and cover the feet of the rocks.
void ScenePainter::PaintDesert() {
    const bool redRock = m_recipe.landmark == Landmark::JoshuaTrees;
    // The gradient starts 32 units up because the plateaus stand 2 units above the ground line and
    // are at most 30 high.
    RockLayer(Plateaus(m_ground - U(2), 16, 30, 8, 20), m_ground - U(32), m_ground, Hex(redRock ? 0xd86a4a : 0xeea27a),
              0.45f);
    // A float so that the division below is not done in whole numbers, which would put all buttes
    // into the first column.
    const float buttes = m_portrait ? 2 : 3;
    for (int i = 0; i < static_cast<int>(buttes); ++i) {
        const float x = Across((static_cast<float>(i) + m_random.Range(0.25f, 0.75f)) / buttes),
                    h = U(m_random.Range(16, 26)), w = U(m_random.Range(5, 9));
        const float base = m_ground + U(1);
        const Shape butte = Grow(Grow(Polygon({{x - w - h * 0.35f, base + 1},
                                               {x - w * 1.4f, base - h * 0.3f},
                                               {x - w, base - h * 0.35f},
                                               {x - w * 0.9f, base - h},
                                               {x + w * 0.9f, base - h},
                                               {x + w, base - h * 0.35f},
                                               {x + w * 1.6f, base - h * 0.28f},
                                               {x + w + h * 0.4f, base + 1}}),
                                      -U(0.4f)),
                                 U(0.4f));
        RockLayer(butte, base - h, base, Hex(redRock ? 0xc04a32 : 0xdc7f52), 0.3f);
    }
    const float phase = m_random.Range(0, 6.28f);
    const Shape dunes = BelowCurve(
        -2, m_width + 2, [=, this](float x) { return m_ground + U(2) - U(1.2f) * std::sin(x / U(14) + phase); },
        m_height + 2);
    const Rgba sand = Lit(Hex(0xf2c590), 0.05f);
    Fill(dunes, Vertical(m_ground, m_height, sand, Darker(sand, 0.08f)));
    for (int i = 0; i < 10; ++i) {
        const Vec2 at{m_random.Range(0, m_width), m_random.Range(m_ground + U(5), m_height)};
        // Stones shrink towards the horizon: with the ground at 720 and the bottom at 900, one at
        // 810 gets half its drawn size. The rectangle below cuts them a little under their middle,
        // so that they sit on the sand.
        const float r = U(m_random.Range(0.8f, 2.2f)) * (at.y - m_ground) / (m_height - m_ground);
        Fill(Intersect(Ellipse(at, {r * 1.4f, r}), Rect(at.x - r * 2, at.y - r, at.x + r * 2, at.y + r * 0.2f)),
             Lit(Hex(0xc98a5a), 0.f));
    }
    if (redRock) {
        JoshuaTree({Across(0.14f), m_height - U(3)}, U(26));
        JoshuaTree({Across(0.8f), m_height - U(6)}, U(18));
        JoshuaTree({Across(0.6f), m_ground + U(6)}, U(9));
    } else {
        Cactus({Across(0.14f), m_height - U(3)}, U(16), 0.f);
        Cactus({Across(0.84f), m_height - U(1)}, U(11), 0.f);
    }
}

// Paints its own towers instead of using NearSkyline, because their windows glow in the light of a
// random sign colour at any time of day. The street is painted after them and covers their feet.
void ScenePainter::PaintNeon() {
    const Shape hills = Range(m_ground - U(4), 6, 14, 14, 24).shape;
    Fill(hills, Lit(Hex(0x5a4a8a), 0.55f));
    static const std::vector<Rgba> palette{Hex(0x4c4f7a), Hex(0x5a4d80), Hex(0x47608a), Hex(0x6a4a7a)};
    FarSkyline(12, 26, 0.5f);
    const Landmark landmark = m_recipe.landmark;
    if (landmark == Landmark::Stratosphere) Stratosphere(Across(0.3f), m_ground);
    static const Rgba neon[] = {Hex(0xff4fa8), Hex(0x3ae0ff), Hex(0xffd23a), Hex(0x9a6bff), Hex(0x4fff9a)};
    const std::vector<Tower> towers = Towers(10, 30, 9, 15, palette);
    for (const Tower& t : towers) {
        const Shape shape = TowerShape(t);
        const Rgba colour = Lit(t.colour, 0.15f);
        Fill(shape, Vertical(t.top, m_ground, Lighter(colour, 0.08f), Darker(colour, 0.1f)));
        const Rgba light = neon[m_random.Between(0, 4)];
        // Lights about 55 percent of the cells. Each cell takes a random number, so the size of a
        // tower affects everything drawn after it.
        for (float y = t.top + U(2); y < m_ground - U(2); y += U(2.6f))
            for (float x = t.x0 + U(1.2f); x < t.x1 - U(1.6f); x += U(2))
                if (m_random.Chance(0.55f))
                    Fill(Rect(x, y, x + U(1), y + U(1.3f)), Mix(light, Hex(0xffffff), 0.55f), 0.75f);
        if (m_random.Chance(0.6f))
            Glow(Outline(Rect(t.x0 + U(1), t.top + U(1), t.x1 - U(1), t.top + U(4)), U(0.2f)), light);
    }
    if (landmark == Landmark::Billboards) Billboards(m_ground);
    if (landmark == Landmark::Canopy) Canopy(m_ground);
    if (landmark == Landmark::NeonSigns) {
        Fill(Rect(-2, m_ground - U(12), m_width + 2, m_ground), Lit(Hex(0x2a2440), 0.f));
        NeonSigns(m_ground + U(6));
    }
    // The street: a river of lights.
    const Shape street = Rect(-2, m_ground, m_width + 2, m_height + 2);
    Fill(street, Vertical(m_ground, m_height, Lit(Hex(0x3a2f5a), 0.f), Lit(Hex(0x241c3e), 0.f)));
    // One streak for each U(3) of width, white-yellow or red, like head and tail lights.
    for (int i = 0; i < static_cast<int>(m_width / U(3)); ++i) {
        const float y = m_random.Range(m_ground + U(2), m_height - U(1));
        const float x = m_random.Range(0, m_width);
        const Rgba colour = m_random.Chance(0.5f) ? Hex(0xffe6a8) : Hex(0xff5a5a);
        Fill(Segment({x, y}, {x + U(m_random.Range(2, 7)), y}, std::max(U(0.22f), 0.6f)), colour, 0.8f);
    }
    for (int i = 0; i < 14; ++i) {
        const Vec2 at{m_random.Range(0, m_width), m_random.Range(m_ground, m_height)};
        Fill(Circle(at, U(m_random.Range(1.5f, 3.5f))), neon[m_random.Between(0, 4)], 0.22f, U(1.5f));
    }
}

// A wide soft halo first, then the line itself mixed with white over it, so that the middle looks
// brighter than its surroundings.
void ScenePainter::Glow(const Shape& line, Rgba colour) {
    Fill(Grow(line, U(1.2f)), colour, 0.35f, U(2.5f));
    Fill(line, Mix(colour, Hex(0xffffff), 0.45f));
}

// The motif decides the layout. Capitol and the small motifs go behind the first lawn; those
// listed in big stand before it and the row of trees, with their feet covered by the next lawn;
// BowBridge has its own water and returns early.
void ScenePainter::PaintPark() {
    if (m_recipe.range) Mountains(m_ground - U(4), 20, 34, Hex(0x9cb2da), 0.65f, true);
    FarSkyline(10, m_recipe.landmark == Landmark::BowBridge ? 36.f : 24.f, 0.6f);
    const Landmark landmark = m_recipe.landmark;
    // Monuments on the mall stand at the far end of a reflecting pool.
    const bool pool = landmark == Landmark::Obelisk || landmark == Landmark::Columns;
    // Extend this list for a motif that should dominate the picture. Anything not in it, apart
    // from Capitol and BowBridge, is painted at the ground line with a larger distance and ends up
    // behind the trees.
    const bool big = pool || landmark == Landmark::WhiteHouse || landmark == Landmark::Castle ||
                     landmark == Landmark::Spires || landmark == Landmark::LibertyBell ||
                     landmark == Landmark::GoldDome || landmark == Landmark::Ballpark ||
                     landmark == Landmark::Coaster || landmark == Landmark::Mission ||
                     landmark == Landmark::StoneCarvings || landmark == Landmark::Steeple;
    if (landmark == Landmark::Capitol) {
        PaintLandmark(Landmark::Capitol, Across(m_portrait ? 0.34f : 0.3f), 0.35f);
        Obelisk(Across(m_portrait ? 0.8f : 0.72f), 0.45f);
    } else if (landmark == Landmark::BowBridge) {
        PaintWater(m_ground, nullptr, Hex(0x5aa6b8));
        PaintMotif(landmark, Across(0.5f), m_ground + U(4), 0.2f);
        Lawn(m_ground + U(11), U(1.4f), 0.f, Hex(0x74c75c));
        // Trees stay more than 22 units away from the centre to leave the bridge free, but the
        // random step is taken in either case.
        for (float x = U(2); x < m_width; x += U(m_random.Range(8, 14)))
            if (std::fabs(x - Across(0.5f)) > U(22))
                RoundTree({x, m_ground + U(m_random.Range(2, 4))}, U(m_random.Range(4.5f, 6)), 0.2f);
        RoundTree({Across(0.08f), m_height - U(2)}, U(9), 0.f);
        RoundTree({Across(0.93f), m_height}, U(8), 0.f);
        return;
    } else if (!big) {
        PaintMotif(landmark, Across(m_portrait ? 0.6f : 0.62f), m_ground, 0.35f);
    }
    Lawn(m_ground, U(0.6f), 0.25f, Hex(0x86d06a));
    for (float x = U(2); x < m_width; x += U(m_random.Range(8, 14)))
        RoundTree({x, m_ground + U(m_random.Range(2, 4))}, U(m_random.Range(3.5f, 5)), 0.25f);
    if (big) {
        const float x = Across(pool || landmark == Landmark::Ballpark ? 0.5f : 0.56f);
        PaintMotif(landmark, x, m_ground + U(4), 0.2f);
        Lawn(m_ground + U(6), U(0.6f), 0.f, Hex(0x74c75c));
        if (pool) ReflectingPool(m_ground + U(9), m_ground + U(15), x, U(landmark == Landmark::Obelisk ? 2.f : 14.f));
        if (landmark == Landmark::Steeple)
            Fill(Sweep({x, m_ground + U(6)}, {x - U(14), m_ground + U(12)}, {x + U(4), m_height + U(4)},
                       [this](float t) { return U(0.8f + 3.f * t); }),
                 Lit(Hex(0xb8523e), 0.f));
        RoundTree({Across(0.06f), m_height - U(2)}, U(8), 0.f);
        if (landmark == Landmark::StoneCarvings) Palm({Across(0.92f), m_height}, U(34), -0.5f, 0.f);
        return;
    }
    Lawn(m_ground + U(6), U(1.6f), 0.f, Hex(0x74c75c));
    // A path winding down through the lawn.
    const float cx = Across(0.5f);
    // The path widens from 0.6 to 3.8 units towards the viewer and ends 4 units below the picture,
    // so that its end is out of sight.
    Fill(Sweep({cx + U(6), m_ground + U(7)}, {cx - U(16), m_ground + U(13)}, {cx + U(4), m_height + U(4)},
               [this](float t) { return U(0.6f + 3.2f * t); }),
         Lit(Hex(0xf2deb0), 0.f), 0.9f);
    RoundTree({Across(0.08f), m_height - U(2)}, U(9), 0.f);
    RoundTree({Across(0.93f), m_height}, U(8), 0.f);
}

// Paints trunk and limbs, then a broad crown over their tips, then hanging strands. Size is
// roughly the height of the tree, and the crown is wider than it is high.
void ScenePainter::Oak(Vec2 base, float size, float distance) {
    const Rgba bark = Lit(Hex(0x6e5040), distance), leaf = Lit(Hex(0x4f9a4e), distance),
               moss = Lit(Hex(0xb4c2a2), distance);
    const float w = size * 0.07f;
    auto branch = [&](Vec2 from, Vec2 bend, Vec2 to, float width) {
        // The width is copied, because it is a parameter that ends with this call while the shape
        // goes on to be combined and painted.
        return Sweep(from, bend, to, [=](float t) { return width * (1.f - 0.55f * t); });
    };
    const Shape trunk =
        Union({branch(base, base + Vec2{0, -size * 0.3f}, base + Vec2{size * 0.04f, -size * 0.62f}, w * 1.4f),
               branch(base + Vec2{0, -size * 0.36f}, base + Vec2{-size * 0.25f, -size * 0.46f},
                      base + Vec2{-size * 0.52f, -size * 0.62f}, w),
               branch(base + Vec2{0, -size * 0.4f}, base + Vec2{size * 0.28f, -size * 0.48f},
                      base + Vec2{size * 0.56f, -size * 0.66f}, w)});
    Fill(trunk, Linear(base + Vec2{-w, 0}, base + Vec2{w, 0}, Lighter(bark, 0.1f), Darker(bark, 0.1f)));
    const Vec2 middle = base + Vec2{0, -size * 0.78f};
    std::vector<Shape> crown{Ellipse(middle, {size * 0.62f, size * 0.2f})};
    for (int i = 0; i < 13; ++i) {
        // Thirteen circles go from left to right over the upper half of a flat ellipse and give
        // the crown a lumpy top edge.
        const float a = kPi * (static_cast<float>(i) / 12.f);
        const float r = size * m_random.Range(0.14f, 0.2f);
        crown.push_back(Circle(middle + Vec2{-std::cos(a) * size * 0.6f, -std::sin(a) * size * 0.22f}, r));
    }
    const Shape canopy = Union(crown);
    const Bounds b = canopy.bounds;
    Fill(canopy, Vertical(b.y0, b.y1, Lighter(leaf, 0.12f), Darker(leaf, 0.2f)));
    for (int i = 0; i < 6; ++i) {
        const Vec2 at = middle + Vec2{m_random.Range(-0.5f, 0.5f) * size, -m_random.Range(0.05f, 0.22f) * size};
        Fill(Intersect(canopy, Circle(at, size * 0.1f)), Lighter(leaf, 0.22f), 0.5f, 2);
    }
    for (int i = 0; i < 22; ++i) {
        const float x = middle.x + m_random.Range(-0.58f, 0.58f) * size;
        // Finds the underside of the crown by walking down one pixel at a time until the point is
        // outside, with the crown's bounds as a limit. The strand then starts slightly higher, so
        // that it hangs from within the leaves.
        float y = middle.y;
        while (y < b.y1 && canopy({x, y}) < 0) y += 1.f;
        y -= size * 0.02f;
        const float length = size * m_random.Range(0.1f, 0.26f);
        Fill(Sweep({x, y}, {x + size * 0.01f, y + length * 0.5f}, {x - size * 0.01f, y + length},
                   [&](float t) { return size * 0.018f * (1 - t * 0.75f); }),
             moss, 0.85f);
    }
}

// The motif stands on the front lawn, which begins 8 units below the ground line, and the two oaks
// come last to frame it from both sides.
void ScenePainter::PaintSouthern() {
    FarSkyline(8, 22, 0.62f);
    Lawn(m_ground, U(0.5f), 0.2f, Hex(0x9bd070));
    Lawn(m_ground + U(8), U(1.4f), 0.f, Hex(0x84c65e));
    if (m_recipe.landmark != Landmark::None) PaintMotif(m_recipe.landmark, Across(0.5f), m_ground + U(10), 0.1f);
    Oak({Across(0.12f), m_height - U(2)}, U(m_portrait ? 36 : 48), 0.f);
    Oak({Across(0.9f), m_height + U(1)}, U(m_portrait ? 30 : 40), 0.f);
}

// Places a motif or a skyline on dry hills, with a boulevard lined by palms or trees in front. All
// hill curves share one phase, so a single random draw shapes them.
void ScenePainter::PaintHills() {
    const float phase = m_random.Range(0, 6.28f);
    const Shape hills = BelowCurve(
        -2, m_width + 2,
        [=, this](float x) {
            return m_ground - U(16) - U(6) * std::sin(x / U(22) + phase) - U(3) * std::sin(x / U(9) + phase * 3);
        },
        m_height + 2);
    Fill(hills, Lit(Hex(0xd2b27a), 0.4f));
    // The same formula as the shape above, needed to stand things on the crest; change both
    // together, or the sign and the observatory will float or sink. The crest lies between 7 and
    // 25 units above the ground line.
    const auto hillTop = [=, this](float x) {
        return m_ground - U(16) - U(6) * std::sin(x / U(22) + phase) - U(3) * std::sin(x / U(9) + phase * 3);
    };
    const Landmark landmark = m_recipe.landmark;
    if (landmark == Landmark::HollywoodSign) {
        HollywoodSign(Across(0.52f), hillTop(Across(0.52f)) + U(6), 0.3f);
    } else if (landmark == Landmark::Observatory) {
        // An extra mound whose top is 6 units above the crest. The observatory is placed 4 above
        // it, so its foot is inside the mound.
        Fill(Ellipse({Across(0.66f), hillTop(Across(0.66f)) + U(2)}, {U(22), U(8)}), Lit(Hex(0xd2b27a), 0.4f));
        Scaled(MotifScale(landmark), [&] { Observatory(Across(0.66f), hillTop(Across(0.66f)) - U(4), 0.2f); });
    } else {
        // Towers between 0.3 and 0.72 of the width. They stand on the ground line in front of the
        // far hills, and the nearer hills painted next hide their feet.
        FarSkyline(8, 26, 0.42f, 0.3f, 0.72f);
    }
    const Shape nearHills = BelowCurve(
        -2, m_width + 2, [=, this](float x) { return m_ground - U(5) - U(3) * std::sin(x / U(15) + phase * 2); },
        m_height + 2);
    Fill(nearHills, Lit(Hex(0xa9b06e), 0.3f));
    for (float x = U(2); x < m_width; x += U(m_random.Range(5, 10)))
        RoundTree({x, m_ground - U(m_random.Range(1, 4))}, U(m_random.Range(1.6f, 2.4f)), 0.3f);
    if (landmark == Landmark::Villa || landmark == Landmark::Museum)
        PaintMotif(landmark, Across(0.52f), m_ground + U(1), 0.1f);
    // The boulevard: a sidewalk, the road with its lane marks, the lawn in front.
    const float road = m_ground + U(4);
    Fill(Rect(-2, m_ground, m_width + 2, road), Lit(Hex(0xe6dccb), 0.1f));
    Fill(Rect(-2, road, m_width + 2, road + U(8)),
         Vertical(road, road + U(8), Lit(Hex(0x7d7f8f), 0.1f), Lit(Hex(0x6b6d7c), 0.f)));
    // The marks are centred in the road, which is 8 units deep: 3.7 to 4.3. Each is 3.5 long with
    // an equal gap.
    for (float x = U(1); x < m_width; x += U(7))
        Fill(Rect(x, road + U(3.7f), x + U(3.5f), road + U(4.3f)), Lit(Hex(0xf4e3a0), 0.f), 0.9f);
    Lawn(road + U(8), U(0.3f), 0.f, Hex(0x8cc86a));
    for (float x = U(1); x < m_width; x += U(m_random.Range(4, 7)))
        Bush({x, road + U(10.5f)}, U(m_random.Range(1.6f, 2.4f)), 0.f);
    const int count = m_portrait ? 5 : 7;
    for (int i = 0; i < count; ++i) {
        const float x = Across((static_cast<float>(i) + 0.5f) / static_cast<float>(count)) + U(m_random.Range(-2, 2));
        // Drawn even when trees replace the palms, which do not use it.
        const float h = U(m_random.Range(m_portrait ? 36.f : 46.f, m_portrait ? 50.f : 66.f));
        if (m_recipe.palms)
            TallPalm({x, m_ground + U(2)}, h, 0.05f);
        else
            RoundTree({x, m_ground + U(2)}, U(m_random.Range(5, 7)), 0.05f);
    }
    RoundTree({Across(0.9f), m_height + U(1)}, U(7), 0.f);
}

// A slender palm for rows. Its fronds have a fixed reach of 7 units, unlike those of Palm, so
// taller ones get a longer trunk and not a larger crown.
void ScenePainter::TallPalm(Vec2 base, float height, float distance) {
    const Rgba trunk = Lit(Hex(0x8a6a4f), distance), leaf = Lit(Hex(0x3f9a50), distance);
    const Vec2 top = base + Vec2{U(m_random.Range(-1.5f, 1.5f)), -height};
    Fill(Sweep(base, Lerp(base, top, 0.5f), top, [this](float t) { return U(0.55f - 0.25f * t); }), trunk);
    for (int i = 0; i < 11; ++i) {
        // Spreads eleven fronds from about -166 to 166 degrees, 33 apart, and leaves a gap at the
        // bottom where the trunk is. The sixth points straight up. Alternating shades keep
        // neighbours apart.
        const float a = -kPi * 0.92f + kPi * 1.84f * static_cast<float>(i) / 10.f;
        const float reach = U(7.f);
        const Vec2 dir{std::sin(a), -std::cos(a)};
        const Vec2 tip = top + Vec2{dir.x * reach, dir.y * reach * 0.5f + reach * 0.45f};
        Fill(Sweep(top, top + Vec2{dir.x * reach * 0.5f, dir.y * reach * 0.4f - reach * 0.15f}, tip,
                   [this](float t) { return U(1.f) * std::sin(kPi * std::pow(t, 0.7f)); }),
             i % 2 ? leaf : Darker(leaf, 0.12f));
    }
}

// Uses a new painter for each picture, so the random sequence and the ground line start afresh and
// one picture cannot influence the next.
void PaintScene(Canvas& canvas, const SceneRecipe& recipe) { ScenePainter(canvas, recipe).PaintAll(); }

}  // namespace Glimora::Art
