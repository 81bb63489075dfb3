/*
 * Draws icons as single shapes by joining and cutting the primitives from Geometry. A Grid turns
 * coordinates on a unit square, with y pointing down, into pixels, so the same numbers serve at
 * any size. An icon has just an inside and an outside, so inner details such as windows, stripes
 * and highlights are cut out as gaps, and the order of cutting and joining decides what stays
 * whole. Place icons are reached by name through PlaceIcon, while the interface icons are called
 * directly with a centre and a size.
 */
#include "Icons.h"

#include <cmath>
#include <map>

namespace Glimora::Art {

namespace {

// Icons are designed on a unit square around the origin and placed by this.
struct Grid {
    Vec2 centre;
    float size;
    // Parentheses map a position and brackets a length. With the centre at (100, 100) and a size
    // of 40, g(0.25, -0.5) is (110, 80) and g[0.1f] is 4 pixels. Mixing the two up would add the
    // centre to a length or leave it out of a position.
    Vec2 operator()(float x, float y) const { return centre + Vec2{x * size, y * size}; }
    float operator[](float length) const { return length * size; }
};

Shape Rounded(const Shape& shape, float by) { return Grow(Grow(shape, -by), by); }

// Takes corners in grid units, in order around the outline; Polygon closes the last one back to
// the first.
Shape Poly(const Grid& g, std::initializer_list<Vec2> units) {
    std::vector<Vec2> points;
    for (Vec2 u : units) points.push_back(g(u.x, u.y));
    return Polygon(std::move(points));
}

Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float u = 1 - t;
    // The four weights add up to 1, so t = 0 gives a and t = 1 gives d. Halfway they are 1/8, 3/8,
    // 3/8 and 1/8, which pulls the curve towards b and c without reaching them.
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

Shape CurvedStroke(const Grid& g, Vec2 a, Vec2 b, Vec2 c, Vec2 d, float halfWidth) {
    std::vector<Vec2> points;
    // Sixteen straight pieces stand in for the curve, and the round joins of Polyline hide the
    // corners between them. The half width is in grid units and is scaled here, so callers must
    // not scale it themselves.
    for (int i = 0; i <= 16; ++i) {
        const Vec2 u = Bezier(a, b, c, d, static_cast<float>(i) / 16.f);
        points.push_back(g(u.x, u.y));
    }
    return Polyline(points, g[halfWidth]);
}

// A leaf or frond: a pointed shape along a curve from `base` bending towards `tip`.
Shape Leaf(const Grid& g, Vec2 base, Vec2 bend, Vec2 tip, float width) {
    std::vector<Vec2> left, right;
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12.f;
        const Vec2 p = base * ((1 - t) * (1 - t)) + bend * (2 * (1 - t) * t) + tip * (t * t);
        // The derivative of the quadratic curve, needed for its direction. The floor on the length
        // below keeps the normal finite where the derivative vanishes.
        const Vec2 ahead = base * (-2 * (1 - t)) + bend * (2 - 4 * t) + tip * (2 * t);
        const float len = std::max(Length(ahead), 1e-4f);
        const Vec2 normal{-ahead.y / len, ahead.x / len};
        // The sine is zero at both ends, which makes the leaf pointed. The power of 0.8 moves the
        // widest place towards the base, to t of about 0.42, where the two sides together span the
        // full `width`.
        const float half = width * std::sin(kPi * std::pow(t, 0.8f)) * 0.5f;
        left.push_back(g(p.x + normal.x * half, p.y + normal.y * half));
        right.push_back(g(p.x - normal.x * half, p.y - normal.y * half));
    }
    // Reversed so that the outline returns from tip to base along the other side.
    left.insert(left.end(), right.rbegin(), right.rend());
    return Polygon(std::move(left));
}

Shape Palm(const Grid& g) {
    std::vector<Shape> parts{CurvedStroke(g, {0.05f, 0.42f}, {0.06f, 0.1f}, {-0.04f, -0.1f}, {-0.02f, -0.22f}, 0.05f)};
    // The fronds start 0.02 above the end of the trunk's centre line, well within its half width
    // of 0.05, so they join it without a gap.
    const Vec2 top{-0.02f, -0.24f};
    // Each pair holds the bend and the tip of one frond; they all grow from `top`.
    for (const auto& [bend, tip] : std::initializer_list<std::pair<Vec2, Vec2>>{{{-0.25f, -0.4f}, {-0.44f, -0.12f}},
                                                                                {{-0.14f, -0.46f}, {-0.26f, -0.46f}},
                                                                                {{0.12f, -0.48f}, {0.3f, -0.4f}},
                                                                                {{0.24f, -0.36f}, {0.42f, -0.1f}},
                                                                                {{-0.2f, -0.2f}, {-0.3f, 0.06f}},
                                                                                {{0.18f, -0.2f}, {0.26f, 0.08f}}})
        parts.push_back(Leaf(g, top, bend, tip, 0.13f));
    return Union(parts);
}

Shape Building(const Grid& g, float x0, float y0, float x1, float y1) {
    // Each call uses one coordinate of the mapped point, and the 0 passed for the other has no
    // effect. y0 is the upper edge, because y points down.
    return Rect(g(x0, 0).x, g(0, y0).y, g(x1, 0).x, g(0, y1).y);
}

Shape NewYorkIcon(const Grid& g) {
    // Neighbouring blocks touch or overlap so that no seam shows. The middle ones narrow from 0.24
    // to 0.14 to 0.07 wide, and the mast starts at -0.36, inside the top block that ends at -0.38.
    return Union({Building(g, -0.44f, 0.0f, -0.26f, 0.42f), Building(g, -0.28f, -0.12f, -0.12f, 0.42f),
                  Building(g, -0.12f, -0.18f, 0.12f, 0.42f), Building(g, -0.07f, -0.3f, 0.07f, 0.0f),
                  Building(g, -0.035f, -0.38f, 0.035f, 0.0f), Segment(g(0, -0.36f), g(0, -0.5f), g[0.012f]),
                  Building(g, 0.12f, -0.06f, 0.28f, 0.42f), Building(g, 0.26f, 0.08f, 0.44f, 0.42f)});
}

Shape AppleIcon(const Grid& g) {
    const Shape body = Union(Circle(g(-0.14f, 0.06f), g[0.28f]), Circle(g(0.14f, 0.06f), g[0.28f]));
    const Shape notch = Circle(g(0, -0.3f), g[0.09f]);
    // The notch is cut from the body before the stem is added. The stem passes right through the
    // notch, so cutting last would remove part of it.
    return Union({Subtract(Union(body, Circle(g(0, 0.16f), g[0.25f])), notch),
                  Segment(g(0, -0.2f), g(0.05f, -0.4f), g[0.035f]),
                  Leaf(g, {0.06f, -0.3f}, {0.2f, -0.44f}, {0.34f, -0.36f}, 0.14f)});
}

// A five-pointed star of radius 0.48 reaches 0.48 above its centre but only about 0.39 below.
// Lowering it by 0.03 makes it run from -0.45 to about 0.42, closer to the middle of the square.
Shape StarIcon(const Grid& g) { return RoundedStar(g(0, 0.03f), g[0.48f], g[0.22f], g[0.04f]); }

Shape SunIcon(const Grid& g) {
    std::vector<Shape> parts{Circle(g(0, 0), g[0.22f])};
    for (int i = 0; i < 8; ++i) {
        const float a = kPi * static_cast<float>(i) / 4.f;
        const Vec2 dir{std::sin(a), -std::cos(a)};
        // The rays' round ends reach 0.05 further inwards than their start at 0.32, to 0.27, which
        // leaves a gap of 0.05 around the disc of radius 0.22.
        parts.push_back(Segment(g(dir.x * 0.32f, dir.y * 0.32f), g(dir.x * 0.44f, dir.y * 0.44f), g[0.05f]));
    }
    return Union(parts);
}

Shape OrangeIcon(const Grid& g) {
    const Shape fruit = Circle(g(0, 0.08f), g[0.36f]);
    // Shares the fruit's centre, so the highlight follows its edge; the negative angle puts it at
    // the upper left. Its band lies between 0.205 and 0.275, inside the fruit's radius of 0.36.
    const Shape shine = Arc(g(0, 0.08f), g[0.24f], g[0.035f], -0.9f, 0.35f);
    return Union({Subtract(fruit, shine), Leaf(g, {0.02f, -0.26f}, {0.16f, -0.46f}, {0.38f, -0.4f}, 0.16f)});
}

Shape HibiscusIcon(const Grid& g) {
    std::vector<Shape> petals;
    for (int i = 0; i < 5; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 5.f;
        const Vec2 at = g(std::sin(a) * 0.24f, -std::cos(a) * 0.24f + 0.02f);
        // Turning each petal about its own centre by the angle at which it was placed points its
        // long axis away from the flower's middle.
        petals.push_back(Rotate(Ellipse(at, {g[0.17f], g[0.22f]}), at, a));
    }
    const Shape flower = Subtract(Union(petals), Circle(g(0, 0.02f), g[0.09f]));
    // The dot and the stamen are added after the hole of 0.09 has been cut. The dot of 0.045 thus
    // sits in a clear ring, and the stamen crosses that ring unbroken.
    return Union({flower, Circle(g(0, 0.02f), g[0.045f]), Segment(g(0, 0.02f), g(0.2f, -0.24f), g[0.025f]),
                  Circle(g(0.2f, -0.24f), g[0.05f])});
}

Shape BridgeIcon(const Grid& g) {
    // One tower with two openings cut through it; the solid strips left between and around them
    // form the crosspieces. The lower opening ends at 0.16, exactly where the deck begins.
    auto tower = [&](float x) {
        const Shape legs = Subtract(
            Building(g, x - 0.07f, -0.44f, x + 0.07f, 0.38f),
            Union(Building(g, x - 0.03f, -0.36f, x + 0.03f, -0.16f), Building(g, x - 0.03f, -0.08f, x + 0.03f, 0.16f)));
        return legs;
    };
    // The main cable hangs between the tower tops; the side spans run down to the deck ends.
    std::vector<Vec2> cable;
    for (int i = 0; i <= 24; ++i) {
        // With 24 steps, x hits -0.25 and 0.25 exactly at i = 6 and i = 18, so the cable has a
        // point at each tower's axis.
        const float x = -0.5f + static_cast<float>(i) / 24.f;
        const float ax = std::fabs(x);
        // Both formulas give -0.42 at the towers, so the spans meet there. The middle one is a
        // parabola that sags to 0.10 at x = 0, just above the deck, and the outer ones reach the
        // deck's top at 0.16 when x is 0.5 away.
        const float y = ax <= 0.25f ? -0.42f + 0.52f * (1.f - (ax / 0.25f) * (ax / 0.25f))
                                    : -0.42f + 0.58f * ((ax - 0.25f) / 0.25f) * (0.7f + 0.3f * (ax - 0.25f) / 0.25f);
        cable.push_back(g(x, y));
    }
    return Union({tower(-0.25f), tower(0.25f), Building(g, -0.5f, 0.16f, 0.5f, 0.24f), Polyline(cable, g[0.025f])});
}

Shape ChicagoIcon(const Grid& g) {
    // The side blocks stop 0.04 short of the middle one on both sides, so they read as separate
    // buildings. The masts begin on the upper block's top edge and end at different heights.
    return Union({Building(g, -0.2f, -0.22f, 0.2f, 0.44f), Building(g, -0.12f, -0.34f, 0.12f, 0.0f),
                  Segment(g(-0.06f, -0.34f), g(-0.06f, -0.5f), g[0.018f]),
                  Segment(g(0.06f, -0.34f), g(0.06f, -0.46f), g[0.018f]), Building(g, -0.42f, 0.06f, -0.24f, 0.44f),
                  Building(g, 0.24f, -0.04f, 0.42f, 0.44f)});
}

Shape DomeIcon(const Grid& g) {
    const Shape base = Building(g, -0.44f, 0.2f, 0.44f, 0.42f);
    Shape columns = Building(g, -0.3f, 0.0f, 0.3f, 0.2f);
    for (int i = 0; i < 5; ++i) {
        const float x = -0.22f + 0.11f * static_cast<float>(i);
        // Cuts five slots 0.04 wide at steps of 0.11, which leaves pillars 0.07 wide between them.
        // The slots stop short of the block's top and bottom, so the pillars stay joined. Each
        // pass wraps the previous result in another subtraction.
        columns = Subtract(columns, Building(g, x - 0.02f, 0.04f, x + 0.02f, 0.18f));
    }
    // Keeps the part of the ellipse above -0.02, a half dome. The flat bar at the end of the
    // union, from -0.02 to 0.02, covers the seam between it and the columns.
    const Shape dome = Intersect(Ellipse(g(0, 0.0f), {g[0.24f], g[0.3f]}), Building(g, -0.3f, -0.4f, 0.3f, -0.02f));
    return Union({base, columns, dome, Building(g, -0.035f, -0.42f, 0.035f, -0.26f), Circle(g(0, -0.44f), g[0.035f]),
                  Building(g, -0.34f, -0.02f, 0.34f, 0.02f)});
}

Shape SurfIcon(const Grid& g) {
    const Vec2 at = g(-0.04f, -0.06f);
    // Board, stripe and fin turn by the same angle about the same point, so they tilt as one.
    // Changing the angle in one place means changing it in the other two.
    const Shape board = Rotate(Ellipse(at, {g[0.15f], g[0.44f]}), at, 0.55f);
    const Shape stripe = Rotate(Rect(at.x - g[0.016f], at.y - g[0.5f], at.x + g[0.016f], at.y + g[0.5f]), at, 0.55f);
    const Shape fin = Rotate(Poly(g, {{-0.04f, 0.26f}, {0.04f, 0.26f}, {0.0f, 0.36f}}), at, 0.55f);
    // BelowCurve calls the function with x in pixels, so the function converts to grid units and
    // back. It holds its own copy of the grid because the shape keeps calling it after this
    // function has returned.
    const Shape water = BelowCurve(
        g(-0.46f, 0).x, g(0.46f, 0).x,
        [g](float x) {
            const float u = (x - g.centre.x) / g.size;
            return g.centre.y + g.size * (0.3f + 0.035f * std::sin(u * 16.f));
        },
        g(0, 0.44f).y);
    // The stripe is longer than the board, so its cut runs through from end to end. The water
    // loses a slightly larger board, which leaves a gap of about 0.04 around the real one.
    return Union({Subtract(Union(board, fin), Grow(stripe, g[0.005f])), Subtract(water, Grow(board, g[0.04f]))});
}

Shape SailboatIcon(const Grid& g) {
    const Shape hull = Rounded(Poly(g, {{-0.4f, 0.16f}, {0.4f, 0.16f}, {0.28f, 0.32f}, {-0.28f, 0.32f}}), g[0.02f]);
    // The sails' facing edges lie at -0.02 and 0.04, and both end at 0.1 above a hull that starts
    // at 0.16, so gaps of 0.06 separate the three parts.
    const Shape main = Rounded(Poly(g, {{-0.02f, -0.46f}, {-0.02f, 0.1f}, {-0.36f, 0.1f}}), g[0.02f]);
    const Shape jib = Rounded(Poly(g, {{0.04f, -0.38f}, {0.32f, 0.1f}, {0.04f, 0.1f}}), g[0.02f]);
    const Shape wave = CurvedStroke(g, {-0.44f, 0.42f}, {-0.2f, 0.36f}, {0.2f, 0.48f}, {0.44f, 0.42f}, 0.03f);
    return Union({hull, main, jib, wave});
}

Shape BellIcon(const Grid& g) {
    std::vector<Vec2> outline;
    // The bell's half profile from crown to lip, mirrored.
    const std::vector<Vec2> half{{0.0f, -0.34f},  {0.12f, -0.33f}, {0.19f, -0.27f}, {0.22f, -0.16f},
                                 {0.24f, -0.02f}, {0.28f, 0.12f},  {0.36f, 0.22f},  {0.38f, 0.28f}};
    for (Vec2 p : half) outline.push_back(g(p.x, p.y));
    // Walks the profile back from lip to crown with x negated. The outline thus goes down the
    // right side, across the opening and up the left side.
    for (auto it = half.rbegin(); it != half.rend(); ++it) outline.push_back(g(-it->x, it->y));
    const Shape body = Rounded(Polygon(outline), g[0.02f]);
    const Shape crack =
        Polyline({g(0.04f, -0.2f), g(-0.02f, -0.08f), g(0.05f, 0.04f), g(-0.01f, 0.16f), g(0.03f, 0.28f)}, g[0.018f]);
    // The crack is cut from the body alone, so clapper, bar and neck stay whole. The neck runs
    // from -0.4 to -0.3 and bridges the bar, which ends at -0.38, and the crown, which starts at
    // -0.34.
    return Union({Subtract(body, crack), Circle(g(0, 0.36f), g[0.07f]), Building(g, -0.16f, -0.46f, 0.16f, -0.38f),
                  Building(g, -0.04f, -0.4f, 0.04f, -0.3f)});
}

Shape PeachIcon(const Grid& g) {
    const Shape body = Union(Circle(g(-0.1f, 0.08f), g[0.3f]), Circle(g(0.1f, 0.08f), g[0.3f]));
    const Shape crease = CurvedStroke(g, {0.0f, -0.18f}, {-0.1f, -0.02f}, {-0.12f, 0.16f}, {-0.04f, 0.34f}, 0.02f);
    // The third circle trims the sides of the two lobes, which would otherwise reach 0.4 from the
    // middle. Leaf and stem come after the crease has been cut, so it cannot nick them.
    return Union({Subtract(Intersect(body, Circle(g(0, 0.12f), g[0.36f])), crease),
                  Leaf(g, {0.0f, -0.2f}, {-0.2f, -0.42f}, {-0.42f, -0.34f}, 0.15f),
                  Segment(g(0, -0.2f), g(0.06f, -0.36f), g[0.03f])});
}

Shape MountainIcon(const Grid& g) {
    const Shape range =
        Rounded(Poly(g, {{-0.48f, 0.36f}, {-0.1f, -0.36f}, {0.08f, -0.04f}, {0.2f, -0.2f}, {0.48f, 0.36f}}), g[0.02f]);
    // The left line starts and the right line ends beyond the mountain's slopes, so the cuts break
    // through its outer edge and do not stop inside it.
    const Shape snowLine = Polyline(
        {g(-0.4f, -0.06f), g(-0.24f, -0.1f), g(-0.14f, -0.02f), g(-0.04f, -0.12f), g(0.04f, -0.04f)}, g[0.025f]);
    const Shape snowLine2 = Polyline({g(0.1f, -0.07f), g(0.2f, 0.0f), g(0.34f, -0.06f)}, g[0.025f]);
    return Subtract(range, Union(snowLine, snowLine2));
}

Shape DiceIcon(const Grid& g) {
    const Vec2 backAt = g(0.14f, -0.12f), frontAt = g(-0.1f, 0.1f);
    const Shape back = Rotate(RoundRect(backAt, {g[0.22f], g[0.22f]}, g[0.07f]), backAt, 0.35f);
    const Shape front = Rotate(RoundRect(frontAt, {g[0.25f], g[0.25f]}, g[0.08f]), frontAt, -0.2f);
    std::vector<Shape> pips;
    for (Vec2 p : {Vec2{-0.12f, -0.12f}, Vec2{0, 0}, Vec2{0.12f, 0.12f}}) {
        // The spots turn by the same angle as their die, about its centre. The offset is scaled
        // with brackets and not mapped with parentheses, because frontAt already contains the
        // grid's centre.
        const Vec2 at = frontAt + Rotated(Vec2{g[p.x], g[p.y]}, -0.2f);
        pips.push_back(Circle(at, g[0.045f]));
    }
    for (Vec2 p : {Vec2{-0.09f, -0.09f}, Vec2{0.09f, 0.09f}}) {
        const Vec2 at = backAt + Rotated(Vec2{g[p.x], g[p.y]}, 0.35f);
        pips.push_back(Circle(at, g[0.04f]));
    }
    // The rear die first loses a slightly larger copy of the front one, which keeps a gap of 0.04
    // between them. The spots are cut last, from both dice together.
    return Subtract(Union(Subtract(back, Grow(front, g[0.04f])), front), Union(pips));
}

Shape NeedleIcon(const Grid& g) {
    // The corner at (0, 0.1) is an inward one: it opens the gap between the legs while keeping
    // them joined above.
    const Shape legs = Poly(g, {{-0.16f, 0.44f},
                                {-0.03f, -0.06f},
                                {0.03f, -0.06f},
                                {0.16f, 0.44f},
                                {0.08f, 0.44f},
                                {0.0f, 0.1f},
                                {-0.08f, 0.44f}});
    // Only the part of the ellipse above -0.12 is kept, so its underside is flat. The tapered
    // piece begins at that line and ends at -0.04, overlapping the top of the legs by 0.02.
    const Shape saucer = Intersect(Ellipse(g(0, -0.16f), {g[0.3f], g[0.12f]}), Building(g, -0.4f, -0.3f, 0.4f, -0.12f));
    const Shape under = Poly(g, {{-0.22f, -0.12f}, {0.22f, -0.12f}, {0.06f, -0.04f}, {-0.06f, -0.04f}});
    return Union({legs, saucer, under, Building(g, -0.06f, -0.34f, 0.06f, -0.22f),
                  Segment(g(0, -0.34f), g(0, -0.5f), g[0.018f])});
}

Shape LighthouseIcon(const Grid& g) {
    const Shape tower = Poly(g, {{-0.16f, 0.42f}, {-0.1f, -0.14f}, {0.1f, -0.14f}, {0.16f, 0.42f}});
    // The bands are wider than the tower, so subtracting them cuts right through it and leaves
    // three separate pieces.
    const Shape bands = Union(Building(g, -0.3f, 0.02f, 0.3f, 0.08f), Building(g, -0.3f, 0.22f, 0.3f, 0.28f));
    const Shape lamp = Building(g, -0.09f, -0.3f, 0.09f, -0.18f);
    const Shape roof = Poly(g, {{-0.13f, -0.3f}, {0.0f, -0.44f}, {0.13f, -0.3f}});
    // The beams start 0.05 away from the lamp's sides and open from a point to a height of 0.22.
    const Shape beams = Union(Poly(g, {{-0.14f, -0.26f}, {-0.48f, -0.36f}, {-0.48f, -0.14f}}),
                              Poly(g, {{0.14f, -0.26f}, {0.48f, -0.36f}, {0.48f, -0.14f}}));
    return Union({Subtract(tower, bands), lamp, roof, Building(g, -0.16f, -0.16f, 0.16f, -0.12f), beams,
                  Building(g, -0.3f, 0.4f, 0.3f, 0.46f)});
}

Shape CompassIcon(const Grid& g) {
    const Shape ring = Outline(Circle(g(0, 0), g[0.4f]), g[0.04f]);
    const Shape needle = Polygon({g(0, -0.32f), g(0.09f, 0), g(0, 0.32f), g(-0.09f, 0)});
    const Shape cross = Polygon({g(-0.32f, 0), g(0, -0.07f), g(0.32f, 0), g(0, 0.07f)});
    // The hole is cut after both blades are joined, since a blade added later would fill it again.
    // Both turn by the same angle and so stay at right angles to each other.
    return Subtract(Union({ring, Rotate(needle, g(0, 0), 0.5f), Rotate(cross, g(0, 0), 0.5f)}),
                    Circle(g(0, 0), g[0.04f]));
}

Shape PalmIslandIcon(const Grid& g) {
    // The ellipse is centred on the lower edge of the grid, so keeping what lies above 0.5 leaves
    // its upper half as a mound.
    const Shape island = Intersect(Ellipse(g(0.04f, 0.5f), {g[0.42f], g[0.16f]}), Building(g, -0.5f, 0.3f, 0.5f, 0.5f));
    // A second grid, slightly smaller and shifted, reuses the whole palm without changing its
    // numbers. The foot of the trunk still reaches below the top of the island, so the two join.
    const Grid small{g(-0.02f, -0.02f), g.size * 0.9f};
    return Union(
        {Palm(small), island, CurvedStroke(g, {-0.46f, 0.46f}, {-0.3f, 0.42f}, {-0.2f, 0.5f}, {-0.08f, 0.46f}, 0.02f)});
}

Shape AngelesIcon(const Grid& g) {
    // The palm is built twice on the same grid, once enlarged to cut a gap of 0.04 into the sun
    // and once to be drawn. The two grids must stay equal, or the gap would no longer follow the
    // palm.
    const Shape sun =
        Subtract(Circle(g(0.2f, -0.22f), g[0.18f]), Grow(Palm({g(-0.08f, 0.02f), g.size * 0.95f}), g[0.04f]));
    return Union(sun, Palm({g(-0.08f, 0.02f), g.size * 0.95f}));
}

}  // namespace

Shape BackArrowIcon(Vec2 c, float s) {
    const Grid g{c, s};
    const float w = 0.085f;
    // The three strokes share the point (-0.3, 0), so their round ends merge into one tip.
    return Union({Segment(g(-0.3f, 0), g(0.02f, -0.3f), g[w]), Segment(g(-0.3f, 0), g(0.02f, 0.3f), g[w]),
                  Segment(g(-0.3f, 0), g(0.34f, 0), g[w])});
}

Shape MenuIcon(Vec2 c, float s) {
    const Grid g{c, s};
    // Bars 0.14 thick at steps of 0.24 leave gaps of 0.10 between them.
    return Union({Segment(g(-0.3f, -0.24f), g(0.3f, -0.24f), g[0.07f]), Segment(g(-0.3f, 0), g(0.3f, 0), g[0.07f]),
                  Segment(g(-0.3f, 0.24f), g(0.3f, 0.24f), g[0.07f])});
}

Shape SpeakerIcon(Vec2 c, float s) {
    const Grid g{c, s};
    const Shape body = Rounded(
        Poly(g, {{-0.4f, -0.13f}, {-0.2f, -0.13f}, {0.02f, -0.34f}, {0.02f, 0.34f}, {-0.2f, 0.13f}, {-0.4f, 0.13f}}),
        g[0.03f]);
    // An angle of kPi / 2 points the arcs to the right. Their bands cover 0.12 to 0.22 and 0.27 to
    // 0.37 from the speaker's front edge, which leaves 0.05 between them.
    return Union({body, Arc(g(0.02f, 0), g[0.17f], g[0.05f], kPi / 2, 0.7f),
                  Arc(g(0.02f, 0), g[0.32f], g[0.05f], kPi / 2, 0.75f)});
}

Shape MusicIcon(Vec2 c, float s) {
    const Grid g{c, s};
    const Vec2 leftHead = g(-0.2f, 0.27f), rightHead = g(0.2f, 0.19f);
    const Shape heads = Union(Rotate(Ellipse(leftHead, {g[0.13f], g[0.095f]}), leftHead, -0.35f),
                              Rotate(Ellipse(rightHead, {g[0.13f], g[0.095f]}), rightHead, -0.35f));
    // The stems end 0.02 above the centres of the heads, inside them, so no gap shows. The right
    // note sits 0.08 higher than the left, in keeping with the rising beam.
    const Shape stems = Union(Rect(g(-0.1f, 0).x, g(0, -0.26f).y, g(-0.04f, 0).x, g(0, 0.25f).y),
                              Rect(g(0.3f, 0).x, g(0, -0.34f).y, g(0.36f, 0).x, g(0, 0.17f).y));
    const Shape beam = Poly(g, {{-0.1f, -0.26f}, {0.36f, -0.38f}, {0.36f, -0.24f}, {-0.1f, -0.12f}});
    return Union({heads, stems, beam});
}

Shape CrossedOut(const Shape& icon, Vec2 c, float s) {
    const Grid g{c, s};
    const Shape slash = Segment(g(-0.38f, -0.38f), g(0.38f, 0.38f), g[0.055f]);
    // A wider slash is removed first and the real one is then put into the opening, so a gap of
    // 0.06 remains on both sides. `c` and `s` should be those of the icon itself, or the slash
    // will not fit it.
    return Union(Subtract(icon, Grow(slash, g[0.06f])), slash);
}

Shape ShuffleIcon(Vec2 c, float s) {
    const Grid g{c, s};
    const float w = 0.06f;
    // The first two control points share one height and the last two another, so the stroke leaves
    // and arrives level. It ends at 0.26, inside the arrowhead that starts at 0.22.
    const Shape rising = Union(CurvedStroke(g, {-0.4f, 0.24f}, {-0.06f, 0.24f}, {-0.04f, -0.24f}, {0.26f, -0.24f}, w),
                               Rounded(Poly(g, {{0.22f, -0.4f}, {0.44f, -0.24f}, {0.22f, -0.08f}}), g[0.02f]));
    const Shape falling = Union(CurvedStroke(g, {-0.4f, -0.24f}, {-0.06f, -0.24f}, {-0.04f, 0.24f}, {0.26f, 0.24f}, w),
                                Rounded(Poly(g, {{0.22f, 0.08f}, {0.44f, 0.24f}, {0.22f, 0.4f}}), g[0.02f]));
    // Cutting an enlarged copy of the rising arrow out of the falling one makes the rising arrow
    // appear to pass in front.
    return Union(Subtract(falling, Grow(rising, g[0.05f])), rising);
}

Shape BulbIcon(Vec2 c, float s) {
    const Grid g{c, s};
    const Shape glass =
        Union(Circle(g(0, -0.1f), g[0.25f]),
              Rounded(Poly(g, {{-0.19f, 0.0f}, {0.19f, 0.0f}, {0.12f, 0.2f}, {-0.12f, 0.2f}}), g[0.02f]));
    const Shape shine = Arc(g(0, -0.1f), g[0.15f], g[0.03f], -0.8f, 0.45f);
    // The highlight is cut from the glass alone. The two bars below it are 0.08 thick, with gaps
    // of 0.03 under the glass and 0.02 between them.
    std::vector<Shape> parts{Subtract(glass, shine), Segment(g(-0.11f, 0.27f), g(0.11f, 0.27f), g[0.04f]),
                             Segment(g(-0.08f, 0.37f), g(0.08f, 0.37f), g[0.04f])};
    // The rays fan out evenly to both sides of straight up. They are centred on the glass, hence
    // the -0.1 added to y, and start clear of its radius of 0.25.
    for (float a : {-1.2f, -0.6f, 0.f, 0.6f, 1.2f}) {
        const Vec2 dir{std::sin(a), -std::cos(a)};
        parts.push_back(
            Segment(g(dir.x * 0.35f, -0.1f + dir.y * 0.35f), g(dir.x * 0.44f, -0.1f + dir.y * 0.44f), g[0.035f]));
    }
    return Union(parts);
}

Shape BookIcon(Vec2 c, float s) {
    const Grid g{c, s};
    const Shape left =
        Rounded(Poly(g, {{-0.42f, -0.28f}, {-0.04f, -0.22f}, {-0.04f, 0.34f}, {-0.42f, 0.28f}}), g[0.03f]);
    const Shape right = Rounded(Poly(g, {{0.04f, -0.22f}, {0.42f, -0.28f}, {0.42f, 0.28f}, {0.04f, 0.34f}}), g[0.03f]);
    std::vector<Shape> lines;
    for (float y : {-0.1f, 0.02f, 0.14f}) {
        // The outer end of each text line is 0.03 higher than the inner end, which follows the
        // slant of the page: 0.06 over a width of 0.38.
        lines.push_back(Segment(g(-0.32f, y - 0.03f), g(-0.14f, y), g[0.022f]));
        lines.push_back(Segment(g(0.14f, y), g(0.32f, y - 0.03f), g[0.022f]));
    }
    return Subtract(Union(left, right), Union(lines));
}

Shape CloseIcon(Vec2 c, float s) {
    const Grid g{c, s};
    return Union(Segment(g(-0.26f, -0.26f), g(0.26f, 0.26f), g[0.09f]),
                 Segment(g(-0.26f, 0.26f), g(0.26f, -0.26f), g[0.09f]));
}

Shape GearIcon(Vec2 c, float s) {
    const Grid g{c, s};
    constexpr int kTeeth = 8;
    std::vector<Shape> parts{Circle(c, g[0.29f])};
    // Each tooth a little narrower at its tip, as a cut cog's teeth are.
    for (int i = 0; i < kTeeth; ++i)
        parts.push_back(Rotate(Poly(g, {{-0.085f, -0.25f}, {-0.065f, -0.43f}, {0.065f, -0.43f}, {0.085f, -0.25f}}), c,
                               2.0f * kPi * static_cast<float>(i) / kTeeth));
    // The hub hole is cut after disc and teeth have been joined.
    return Subtract(Rounded(Union(std::move(parts)), g[0.02f]), Circle(c, g[0.12f]));
}

Shape PlayTriangle(Vec2 c, float s) {
    const Grid g{c, s};
    // The corners span -0.26 to 0.38, so the box sits right of the centre. A triangle's weight
    // lies nearer its flat side, and this shift brings it back: the mean x of the corners is about
    // -0.05.
    return Rounded(Poly(g, {{-0.26f, -0.36f}, {0.38f, 0.0f}, {-0.26f, 0.36f}}), g[0.05f]);
}

// Takes its lengths in pixels and not in grid units, so a caller with a grid has to scale them
// first, as StarIcon does.
Shape RoundedStar(Vec2 centre, float outer, float inner, float rounding) {
    return Rounded(Polygon(StarPoints(centre, outer, inner, 5)), rounding);
}

Shape PlaceIcon(const std::string& kind, Vec2 centre, float size) {
    const Grid g{centre, size};
    using Maker = Shape (*)(const Grid&);
    // Built on the first call and kept afterwards. A new place icon needs a function that takes
    // only a grid, and an entry here.
    static const std::map<std::string, Maker> makers{{"skyline", NewYorkIcon},   {"apple", AppleIcon},
                                                     {"palm_sun", AngelesIcon},  {"star", StarIcon},
                                                     {"sun", SunIcon},           {"orange", OrangeIcon},
                                                     {"hibiscus", HibiscusIcon}, {"bridge", BridgeIcon},
                                                     {"tower", ChicagoIcon},     {"dome", DomeIcon},
                                                     {"surf", SurfIcon},         {"sailboat", SailboatIcon},
                                                     {"bell", BellIcon},         {"peach", PeachIcon},
                                                     {"mountain", MountainIcon}, {"dice", DiceIcon},
                                                     {"needle", NeedleIcon},     {"lighthouse", LighthouseIcon},
                                                     {"compass", CompassIcon},   {"palm_island", PalmIslandIcon}};
    const auto maker = makers.find(kind);
    // An unknown or empty name draws the star, so a caller gets a usable shape but no sign that
    // the name was not found.
    return (maker == makers.end() ? StarIcon : maker->second)(g);
}

}  // namespace Glimora::Art
