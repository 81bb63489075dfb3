// The scene painter's places of their own: streets of frontages, harbours, canyons, falls,
// swamps, farmland, cliffs, lakes, peaks and the like, each a whole scene under the sky.
#include "ScenePainter.h"

#include <cmath>
#include <utility>

namespace Glimora::Art {

// Builds the street from back to front: skyline, houses, pavement, road, lamps, then extras. Later
// fills lie over earlier ones, so the order of calls decides what stands in front. As y grows
// downwards, g lies 6 units above m_ground.
void ScenePainter::PaintStreet() {
    FarSkyline(14, 30, 0.6f);
    const float g = m_ground - U(6);
    const Landmark landmark = m_recipe.landmark;
    // These four landmarks are single structures, so row houses fill the street behind them and
    // the motif goes on top at a smaller distance. Other landmarks are passed to Frontages as the
    // style of the houses themselves; a style its switch does not list, such as RowHouses, comes
    // out as brick.
    if (landmark == Landmark::Market || landmark == Landmark::MarketSign || landmark == Landmark::GaslampArch ||
        landmark == Landmark::Pergola) {
        Frontages(Landmark::RowHouses, g, 0.35f);
        PaintMotif(landmark, Across(0.5f), g, 0.15f);
    } else {
        Frontages(landmark, g, 0.1f);
    }
    // The pavement and the kerb, a lamp post or two.
    Fill(Rect(-2, g, m_width + 2, m_height + 2),
         Vertical(g, m_height, Lit(Hex(0xc8c0b4), 0.f), Lit(Hex(0xa89f94), 0.f)));
    Fill(Rect(-2, g + U(8), m_width + 2, m_height + 2), Lit(Hex(0x6e6e78), 0.f));
    for (float x = U(2); x < m_width; x += U(7))
        Fill(Rect(x, g + U(13), x + U(3.5f), g + U(13.6f)), Lit(Hex(0xf2e2a0), 0.f), 0.8f);
    for (const float fx : {0.08f, 0.92f}) {
        const float lx = Across(fx);
        Fill(Rect(lx - U(0.5f), g - U(18), lx + U(0.5f), g + U(8)), Lit(Hex(0x2e3440), 0.f));
        // The halo is filled before the lamp head, which then stays clear on top of it. The night
        // colours skip Lit, so the scene's lighting does not alter them.
        if (Dark()) Fill(Circle({lx, g - U(19)}, U(4)), Hex(0xffd27a), 0.35f, U(3));
        Fill(RoundRect({lx, g - U(19)}, {U(1.3f), U(1.6f)}, U(0.6f)), Dark() ? Hex(0xffe6a8) : Lit(Hex(0xf2ead0), 0.f));
    }
    if (landmark == Landmark::Pastel) Dominoes(Across(0.5f), g + U(6));
    if (landmark == Landmark::Colonial && Dark()) Witch();
}

// Fills the width with houses standing wall to wall on line g, passing d to Lit as their distance.
// Each pass draws one house of random size and moves x on by its width, so the row has no gaps and
// ends once x passes m_width. The unit size must be positive, or x would never advance.
void ScenePainter::Frontages(Landmark style, float g, float d) {
    static const Rgba brick[] = {Hex(0xa8533e), Hex(0xc0704e), Hex(0x8e4a3c), Hex(0xb8624a)};
    static const Rgba pastel[] = {Hex(0xf6b8c8), Hex(0xfbe08a), Hex(0x9fe0d0),
                                  Hex(0xc8b0f0), Hex(0xf7c08a), Hex(0xa8d8f6)};
    static const Rgba clapboard[] = {Hex(0x4a4e5e), Hex(0x6a5a4a), Hex(0x5a4a5e), Hex(0x3e4a44)};
    static const Rgba adobe[] = {Hex(0xe8c8a0), Hex(0xf0d8b4), Hex(0xd8b088), Hex(0xf2e0c4)};
    float x = -U(m_random.Range(0, 4));
    for (int i = 0; x < m_width; ++i) {
        const float w = U(m_random.Range(11, 15)), h = U(m_random.Range(style == Landmark::Adobe ? 11.f : 18.f,
                                                                        style == Landmark::Adobe ? 15.f : 26.f));
        Rgba c;
        // In the styles with a palette the house index cycles through it, so neighbours differ in
        // colour: pastel house 7 takes entry 7 % 6 = 1. Murals use a single pale wall colour
        // instead.
        switch (style) {
            case Landmark::Balconies:
            case Landmark::Pastel: c = pastel[static_cast<std::size_t>(i) % 6]; break;
            case Landmark::Colonial: c = clapboard[static_cast<std::size_t>(i) % 4]; break;
            case Landmark::Adobe: c = adobe[static_cast<std::size_t>(i) % 4]; break;
            case Landmark::Murals: c = Hex(0xe6e2da); break;
            default: c = brick[static_cast<std::size_t>(i) % 4]; break;
        }
        c = Lit(c, d);
        const float top = g - h;
        // The gable rises by 0.6 of the house's width. On a house 12 units wide the peak is 7.2
        // above the wall and the chimney runs from 3.6 to 9.2 above it, so it stands 2 clear of
        // the peak and must be filled after the roof.
        if (style == Landmark::Colonial) {
            Block(x, top, x + w, g + 1, c);
            Fill(Polygon({{x - U(0.5f), top}, {x + w / 2, top - w * 0.6f}, {x + w + U(0.5f), top}}), Darker(c, 0.3f));
            for (float y = top + U(1); y < g; y += U(1.3f))
                Fill(Rect(x, y, x + w, y + Thin(0.1f)), Darker(c, 0.25f), 0.6f);
            Fill(Rect(x + w / 2 - U(0.8f), top - w * 0.6f - U(2), x + w / 2 + U(0.8f), top - w * 0.3f),
                 Darker(c, 0.4f));
        } else {
            Block(x, top, x + w, g + 1, c);
            Fill(Rect(x - U(0.3f), top - U(1.2f), x + w + U(0.3f), top),
                 style == Landmark::Adobe ? Lit(Hex(0xb8553a), d) : Darker(c, 0.2f));
        }
        if (style == Landmark::Murals) {
            for (int k = 0; k < 6; ++k) {
                // w and h are already scaled, so they are divided by m_unit before they bound a
                // random number that U() scales again. Without the division they would be scaled
                // twice and the paintings would miss the wall.
                const Vec2 at{x + U(m_random.Range(1, w / m_unit - 1)), top + U(m_random.Range(2, h / m_unit - 2))};
                const Rgba paint = Lit(Hsv(m_random.Unit(), 0.75f, 0.95f), d);
                const Shape blob = k % 3 == 0   ? Circle(at, U(m_random.Range(2, 4)))
                                   : k % 3 == 1 ? Polygon(StarPoints(at, U(4), U(1.8f), 5, m_random.Range(0, 1)))
                                                : Rotate(Rect(at.x - U(4), at.y - U(1), at.x + U(4), at.y + U(1)), at,
                                                         m_random.Range(-0.6f, 0.6f));
                // A centre may lie 1 unit from the edge while a circle has a radius of up to 4, so
                // the clip to the wall is what keeps paint off the neighbouring house.
                Fill(Intersect(blob, Rect(x, top, x + w, g)), paint);
            }
        } else {
            WindowRows(x + U(1), top + U(2), x + w - U(1), g - U(4), U(3.4f), U(5.2f),
                       style == Landmark::Adobe ? Hex(0x6a4a32) : Hex(0x5a6478), d);
            Fill(Rect(x + w / 2 - U(1.3f), g - U(4.5f), x + w / 2 + U(1.3f), g + 1), Darker(c, 0.45f));
        }
        if (style == Landmark::Balconies) {
            const Rgba iron = Lit(Hex(0x2a2e36), d);
            // Balconies repeat every 6.5 units while their floor is more than 4 units above the
            // street. A house 20 units tall gets two, at 7 and 13.5 below the roof; one 26 tall
            // gets a third at 20.
            for (float by = top + U(7); by < g - U(4); by += U(6.5f)) {
                Fill(Rect(x - U(0.5f), by, x + w + U(0.5f), by + U(0.6f)), iron);
                Fill(Rect(x - U(0.5f), by - U(2.6f), x + w + U(0.5f), by - U(2.2f)), iron);
                for (float bx = x; bx < x + w; bx += U(1)) Fill(Rect(bx, by - U(2.4f), bx + Thin(0.1f), by), iron);
                for (float fx = x + U(1); fx < x + w; fx += U(3))
                    Fill(Circle({fx, by - U(3)}, U(0.9f)), Lit(Hex(0x4fa85a), d));
            }
        }
        // Every second house starts a line, from the middle of its own roof to x + 1.5w above the
        // next house, so one line ends before another begins. The sine sags it by 2 units halfway.
        // The next house is drawn afterwards and hides the line wherever it is taller.
        if (style == Landmark::Adobe && i % 2 == 0) {
            // Papel picado strung across to the next roof.
            std::vector<Vec2> line;
            for (int k = 0; k <= 8; ++k)
                line.push_back({x + w * 0.5f + w * static_cast<float>(k) / 8.f,
                                top - U(3) + U(2) * std::sin(static_cast<float>(k) / 8.f * kPi)});
            Fill(Polyline(line, Thin(0.08f)), Lit(Hex(0x3a3040), d));
            for (std::size_t k = 0; k + 1 < line.size(); ++k)
                Fill(Polygon({line[k], line[k + 1], Lerp(line[k], line[k + 1], 0.5f) + Vec2{0, U(2.2f)}}),
                     Lit(pastel[k % 6], d));
        }
        x += w;
    }
}

// Draws a parasol, table and five dominoes around x, with y as the foot of the table leg. The pole
// ends and the leg begins 4 units up, at the table top, so these offsets have to change together.
void ScenePainter::Dominoes(float x, float y) {
    const Rgba table = Lit(Hex(0xf2efe6), 0.f), shade = Lit(Hex(0xe8453c), 0.f);
    Fill(Polygon({{x - U(10), y - U(14)}, {x, y - U(19)}, {x + U(10), y - U(14)}}), shade);
    Fill(Rect(x - U(0.3f), y - U(14), x + U(0.3f), y - U(4)), Lit(Hex(0x6a6a6a), 0.f));
    Fill(Ellipse({x, y - U(4)}, {U(6), U(1.5f)}), table);
    Fill(Rect(x - U(0.6f), y - U(4), x + U(0.6f), y), Lit(Hex(0x6a6a6a), 0.f));
    for (int i = -2; i <= 2; ++i)
        Fill(Rect(x + U(static_cast<float>(i) * 1.6f) - U(0.5f), y - U(4.8f),
                  x + U(static_cast<float>(i) * 1.6f) + U(0.5f), y - U(4.2f)),
             Lit(Hex(0x2a2a30), 0.f));
}

// Sets the silhouette beside a moon centre worked out from m_sky: sunHeight 0 puts that centre on
// m_ground, 1 puts it 12 units below the top edge. With the ground at 60 units and sunHeight 0.5,
// y is 60 - 48 * 0.5 = 36.
void ScenePainter::Witch() {
    const Vec2 moon{Across(m_sky.sunX), m_ground - (m_ground - U(12)) * m_sky.sunHeight};
    const Rgba ink = Hex(0x1a1428);
    const Vec2 at = moon + Vec2{U(1), U(1)};
    Fill(Segment(at + Vec2{-U(5), U(1)}, at + Vec2{U(5), -U(1)}, Thin(0.25f)), ink);
    Fill(Polygon({at + Vec2{-U(5), U(0.5f)}, at + Vec2{-U(7.5f), -U(0.5f)}, at + Vec2{-U(7), U(2.5f)}}), ink);
    Fill(Ellipse(at + Vec2{0, -U(1.6f)}, {U(1.2f), U(1.8f)}), ink);
    Fill(Polygon({at + Vec2{-U(1.5f), -U(3)}, at + Vec2{U(0.5f), -U(6.5f)}, at + Vec2{U(1.5f), -U(3)}}), ink);
}

// Paints the far shore, then the water over its feet, then the landmark and gulls on top. It
// overwrites m_ground with the horizon before it calls a helper, so whatever reads m_ground
// afterwards sees the waterline.
void ScenePainter::PaintHarbor() {
    const float horizon = m_height * (m_portrait ? 0.66f : 0.6f);
    m_ground = horizon;
    const Landmark landmark = m_recipe.landmark;
    Shape skyline;
    if (landmark == Landmark::Ferry) {
        Mountains(horizon, 10, 22, Hex(0x9cb2da), 0.6f, true);
        skyline = FarSkyline(4, 14, 0.5f, 0.55f, 0.95f);
        DistantNeedle(Across(0.8f), horizon, 0.5f, 0.45f);
    } else if (landmark == Landmark::Memorial) {
        Fill(Range(horizon, 4, 12, 14, 22).shape, Lit(Hex(0x5f9a5e), 0.6f));
    } else {
        skyline = FarSkyline(landmark == Landmark::Statue ? 8.f : 3.f, landmark == Landmark::Statue ? 22.f : 10.f, 0.6f,
                             landmark == Landmark::Statue ? 0.55f : 0.f, 1.f);
    }
    // The memorial branch leaves skyline default constructed, so there PaintWater receives the
    // address of an empty shape, not the nullptr that some other scenes pass.
    PaintWater(horizon, &skyline, Hex(0x3d8fc6));
    // Things nearer the viewer stand lower on the water. In landscape with a height of 100 the
    // horizon is 60 and near is 60 + 40 * 0.45 = 78, while the statue, at 0.3, stands farther out
    // at 72.
    const float near = horizon + (m_height - horizon) * 0.45f;
    switch (landmark) {
        case Landmark::WharfSign: Wharf(near); break;
        case Landmark::Ferry: Ferry(Across(0.42f), near); break;
        case Landmark::Statue: PaintMotif(landmark, Across(0.32f), horizon + (m_height - horizon) * 0.3f, 0.1f); break;
        default: PaintMotif(landmark, Across(0.48f), near, 0.1f); break;
    }
    // Gulls over the water.
    if (!Dark())
        for (int i = 0; i < 3; ++i) {
            const Vec2 at{Across(m_random.Range(0.1f, 0.9f)), horizon - U(m_random.Range(6, 20))};
            Fill(Polyline({at + Vec2{-U(1.6f), -U(0.5f)}, at, at + Vec2{U(1.6f), -U(0.5f)}}, Thin(0.2f)),
                 Lit(Hex(0xffffff), 0.2f));
        }
}

// One factor scales the whole tower. At 0.45 the shaft ends 12.6 units up and the mast 15.3. The
// foot runs 1 past g so that no gap opens at the shore.
void ScenePainter::DistantNeedle(float x, float g, float d, float scale) {
    const Rgba body = Lit(Hex(0xe8ecf4), d);
    Fill(Polygon({{x - U(2.5f * scale), g + 1},
                  {x - U(0.5f * scale), g - U(28 * scale)},
                  {x + U(0.5f * scale), g - U(28 * scale)},
                  {x + U(2.5f * scale), g + 1}}),
         body);
    Fill(Ellipse({x, g - U(28 * scale)}, {U(4 * scale), U(1.4f * scale)}), body);
    Fill(Segment({x, g - U(29 * scale)}, {x, g - U(34 * scale)}, Thin(0.15f)), body);
}

// Draws a pier across the full width. The piles come first and run off the bottom of the picture,
// then the deck covers their tops. Boats and sign are placed relative to y, so the whole pier
// moves with it.
void ScenePainter::Wharf(float y) {
    const Rgba wood = Lit(Hex(0x8a5e3e), 0.f), blue = Lit(Hex(0x2a5a9a), 0.f), white = Lit(Hex(0xf6f2e8), 0.f);
    for (float x = -U(1); x < m_width; x += U(3.5f)) Fill(Rect(x, y, x + U(0.8f), m_height + 2), Darker(wood, 0.25f));
    Fill(Rect(-2, y - U(2), m_width + 2, y + U(1)), wood);
    // Fishing boats at their moorings, then the ship's wheel sign on its posts.
    for (int i = 0; i < 3; ++i) {
        const float bx = Across(0.12f + 0.2f * static_cast<float>(i)), by = y - U(7);
        Fill(Polygon({{bx - U(6), by - U(3)}, {bx + U(6), by - U(3)}, {bx + U(4.5f), by}, {bx - U(4.5f), by}}),
             Lit(i % 2 ? Hex(0xe8453c) : Hex(0xf6f2e8), 0.3f));
        Block(bx - U(2), by - U(6), bx + U(1.5f), by - U(3), Lit(Hex(0xf6f2e8), 0.3f));
        Fill(Rect(bx + U(0.5f), by - U(14), bx + U(0.9f), by - U(6)), Lit(Hex(0x5a4a3a), 0.3f));
    }
    const Vec2 hub{Across(0.74f), y - U(20)};
    for (const float s : {-1.f, 1.f})
        Fill(Rect(hub.x + s * U(7) - U(0.7f), hub.y, hub.x + s * U(7) + U(0.7f), y), wood);
    // Eight spokes, 45 degrees apart, run 12 units out, past the rim's circle of 9.5, and so form
    // the handles. The blue disc of radius 7 has to be filled after them to hide their inner ends.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        Fill(Segment(hub, hub + Vec2{std::sin(a), std::cos(a)} * U(12), U(0.7f)), wood);
    }
    Fill(Outline(Circle(hub, U(9.5f)), U(1)), wood);
    Fill(Circle(hub, U(7)), blue);
    Fill(Circle(hub, U(4)), white);
    Fill(Ellipse(hub, {U(2.4f), U(1.6f)}), Lit(Hex(0xe8453c), 0.f));
    for (const float s : {-1.f, 1.f})
        Fill(Segment(hub + Vec2{s * U(2), 0}, hub + Vec2{s * U(3.4f), -U(1.4f)}, Thin(0.3f)), Lit(Hex(0xe8453c), 0.f));
}

// The point given is the middle of the waterline, and the ship is stacked up from it: hull to 5
// units, decks to 10 and 14, funnel to 19. Each tier begins where the one below ends, so changing
// one height means moving all above it.
void ScenePainter::Ferry(float x, float y) {
    const Rgba white = Lit(Hex(0xf6f6f2), 0.2f), green = Lit(Hex(0x2f7a4a), 0.2f);
    Fill(Polygon({{x - U(22), y - U(5)}, {x + U(22), y - U(5)}, {x + U(19), y}, {x - U(19), y}}), white);
    Fill(Rect(x - U(21), y - U(3), x + U(21), y - U(1.5f)), green);
    Block(x - U(16), y - U(10), x + U(16), y - U(5), white);
    Block(x - U(10), y - U(14), x + U(10), y - U(10), white);
    WindowRows(x - U(15), y - U(9.5f), x + U(15), y - U(5.5f), U(2), U(3.5f), Hex(0x3a4a5a), 0.2f);
    Fill(Rect(x - U(1.5f), y - U(19), x + U(1.5f), y - U(14)), green);
    Fill(Ellipse({x, y + U(0.5f)}, {U(26), U(1.2f)}), Hex(0xffffff), 0.5f);
}

// Paints five rock layers from far to near and cuts the gorge out of the first four, so each
// opening shows what was painted earlier. The pines and the fence come last because they are
// nearest.
void ScenePainter::PaintCanyon() {
    // Layer after layer of rock, paler with distance, split by the gorge.
    const Rgba colours[] = {Hex(0xe8b8a8), Hex(0xe0966e), Hex(0xd0744a), Hex(0xb85a38), Hex(0x9a4a30)};
    const float centre = Across(0.5f);
    for (int layer = 0; layer < 5; ++layer) {
        const float depth = static_cast<float>(layer) / 4.f;
        // The squared term makes the steps grow towards the viewer: relative to m_ground the bases
        // lie at about -18, -12, -2.5, 11 and 28 units. The gorge widens too, with gap going from
        // 4 to 14.
        const float base = m_ground - U(18) + U(30) * depth * depth + U(static_cast<float>(layer) * 4);
        const Shape rock = Plateaus(base, 6 + static_cast<float>(layer) * 2, 14 + static_cast<float>(layer) * 3, 6, 14);
        const float gap = U(4 + 10 * depth);
        const Shape gorge = Polygon({{centre - gap * 2.5f, m_height + 2},
                                     {centre - gap * 0.4f, base - U(30)},
                                     {centre + gap * 0.6f, base - U(30)},
                                     {centre + gap * 2.2f, m_height + 2}});
        // The front layer stays whole and closes the scene. In the others the gorge shifts by -1.5
        // units on even layers and +1.5 on odd ones, so the cuts do not line up and the gorge
        // seems to wind.
        const Shape sides =
            layer == 4 ? rock : Subtract(rock, Move(gorge, {U(static_cast<float>(layer % 2) * 3 - 1.5f), 0}));
        RockLayer(sides, base - U(20), m_height, colours[layer], 0.7f - depth * 0.7f);
        // The river is filled right after the middle layer so that the two nearer layers cover it,
        // leaving it visible through the cut in layer 3 and above the edge of layer 4. Drawn after
        // the loop, it would lie across the front rocks.
        if (layer == 2) {
            const Shape river = Polygon({{centre - U(6), m_height + 2},
                                         {centre - U(1), base},
                                         {centre + U(1), base},
                                         {centre + U(5), m_height + 2}});
            Fill(Intersect(river, Rect(-2, base - U(2), m_width + 2, m_height + 2)), Lit(Hex(0x4a9a9a), 0.4f));
        }
    }
    for (const float fx : {0.06f, 0.94f}) PineTree({Across(fx), m_height + U(1)}, U(14), 0.f);
    Fill(Rect(Across(0.2f), m_height - U(6), Across(0.8f), m_height - U(5.4f)), Lit(Hex(0x5a4a3a), 0.f));
    for (float px = Across(0.2f); px <= Across(0.8f); px += U(6))
        Fill(Rect(px, m_height - U(6), px + U(0.5f), m_height + 2), Lit(Hex(0x5a4a3a), 0.f));
}

// Holds two separate scenes: Cascade paints a narrow woodland fall and returns early, and any
// other landmark gets the wide horseshoe. They share no shapes, so one can be changed without the
// other.
void ScenePainter::PaintFalls() {
    const bool cascade = m_recipe.landmark == Landmark::Cascade;
    if (cascade) {
        // A narrow fall down a rock face in the woods.
        Fill(Range(m_ground - U(22), 10, 26, 12, 18).shape, Lit(Hex(0x5f8f6e), 0.6f));
        const float x = Across(0.5f), top = m_ground - U(50);
        const Shape cliff = Grow(Grow(Polygon({{x - U(26), m_height},
                                               {x - U(14), top + U(4)},
                                               {x - U(4), top},
                                               {x + U(6), top + U(2)},
                                               {x + U(16), top + U(6)},
                                               {x + U(28), m_height}}),
                                      -U(1)),
                                 U(1));
        Fill(cliff, Vertical(top, m_ground, Lit(Hex(0x7a7a80), 0.3f), Lit(Hex(0x5a5a62), 0.2f)));
        for (float y = top + U(8); y < m_ground; y += U(6))
            Fill(Intersect(cliff, Rect(-2, y, m_width + 2, y + U(0.6f))), Lit(Hex(0x4a4a52), 0.2f), 0.6f);
        // The width function gives 1.6 units at t = 0 and 3.4 at t = 1, so the water spreads as it
        // drops. Its end, 4 units below m_ground, lies inside the pool filled afterwards, which
        // hides it.
        const Shape water = Sweep({x, top + U(1)}, {x + U(2), (top + m_ground) / 2}, {x - U(1), m_ground + U(4)},
                                  [this](float t) { return U(1.6f + 1.8f * t); });
        Fill(water, Vertical(top, m_ground, Lit(Hex(0xe8f6fc), 0.1f), Lit(Hex(0xbfe6f6), 0.1f)));
        for (int i = 0; i < 8; ++i) {
            const float y = top + (m_ground - top) * m_random.Unit();
            Fill(Intersect(water, Rect(-2, y, m_width + 2, y + U(1))), Hex(0xffffff), 0.6f);
        }
        Fill(Ellipse({x, m_ground + U(5)}, {U(16), U(3.5f)}), Lit(Hex(0x6ab0c8), 0.1f));
        Fill(Ellipse({x, m_ground + U(3)}, {U(8), U(2.5f)}), Hex(0xffffff), 0.6f, U(2));
        for (float px = U(1); px < m_width; px += U(m_random.Range(4, 7))) {
            // Trees within 20 units of the fall are left out so that they do not hide it. The
            // continue still runs the loop's step, so px moves on.
            if (std::fabs(px - x) < U(20)) continue;
            PineTree({px, m_ground + U(m_random.Range(-4, 6))}, U(m_random.Range(10, 16)), 0.2f);
        }
        Lawn(m_ground + U(10), U(1), 0.f, Hex(0x5fae5a));
        for (const float fx : {0.08f, 0.9f}) RoundTree({Across(fx), m_height + U(1)}, U(9), 0.f);
        return;
    }
    // The horseshoe: a wide curved lip, a wall of falling water, mist and a rainbow.
    FarSkyline(6, 16, 0.6f, 0.6f, 0.95f);
    const float lip = m_ground - U(14), base = m_ground + U(4);
    Fill(Rect(-2, lip - U(4), m_width + 2, lip + U(2)), Lit(Hex(0x5f9a5e), 0.45f));
    const Shape river = Rect(-2, lip - U(3), m_width + 2, lip + U(0.5f));
    Fill(river, Lit(Hex(0x5aa8c8), 0.4f));
    const Shape curtain = BelowCurve(
        Across(0.1f), Across(0.9f),
        [=, this](float px) {
            const float t = (px - Across(0.5f)) / Across(0.4f);
            return lip + U(6) * (1 - t * t);
        },
        base);
    const Shape wall = Union(Rect(Across(0.1f), lip, Across(0.9f), base), curtain);
    Fill(wall, Vertical(lip, base, Lit(Hex(0xdff2f8), 0.2f), Lit(Hex(0xf8feff), 0.1f)));
    for (float px = Across(0.1f); px < Across(0.9f); px += U(1.4f))
        Fill(Intersect(wall, Rect(px, lip, px + Thin(0.2f), base)), Lit(Hex(0x9fcfe0), 0.2f),
             m_random.Range(0.3f, 0.7f));
    // The rock banks reach 1 unit further in than the ends of the falling water. They are filled
    // after it and so cover its straight side edges.
    for (const float fx : {0.f, 0.9f})
        Fill(Rect(Across(fx) - U(1), lip - U(2), Across(fx + 0.1f) + U(1), base), Lit(Hex(0x6a6a60), 0.3f));
    PaintWater(base, nullptr, Hex(0x3f8fa8));
    for (int i = 0; i < 10; ++i)
        Fill(Ellipse({Across(m_random.Range(0.15f, 0.85f)), base - U(m_random.Range(0, 5))},
                     {U(m_random.Range(6, 12)), U(m_random.Range(3, 5))}),
             Hex(0xffffff), Dark() ? 0.25f : 0.55f, U(3));
    if (!Dark()) {
        const Vec2 centre{Across(0.45f), base + U(6)};
        static const Rgba bands[] = {Hex(0xff5a5a), Hex(0xffb03a), Hex(0xfff05a),
                                     Hex(0x5ad86a), Hex(0x4aa8ff), Hex(0x9a6bff)};
        // The rings shrink from a radius of 30 units to 24 in steps of 1.2. Their centre lies 6
        // units below base and the clip removes what is under the waterline, so the outer band
        // rises 24 units above it.
        for (int i = 0; i < 6; ++i)
            Fill(Intersect(Outline(Circle(centre, U(30 - static_cast<float>(i) * 1.2f)), U(0.6f)),
                           Rect(-2, -2, m_width + 2, base)),
                 bands[i], 0.35f, 1.5f);
    }
    // The little tour boat in the spray.
    const Vec2 boat{Across(0.3f), base + (m_height - base) * 0.5f};
    Fill(Polygon({boat + Vec2{-U(6), -U(2)}, boat + Vec2{U(6), -U(2)}, boat + Vec2{U(4.5f), U(0.5f)},
                  boat + Vec2{-U(4.5f), U(0.5f)}}),
         Lit(Hex(0xf6f6f2), 0.f));
    Fill(Rect(boat.x - U(4), boat.y - U(4.5f), boat.x + U(4), boat.y - U(2)), Lit(Hex(0x3a6ac8), 0.f));
}

// Draws six ridges from far to near. The base drops by 9.6 units per layer, from 30 above m_ground
// to 18 below, and each ridge is filled to the bottom of the picture, so the next one simply
// covers its lower part.
void ScenePainter::PaintRidges() {
    // Rolling ridges fading into blue haze, mist pooled in the hollows.
    const Rgba near = Hex(0x2f5e4a), far = Hex(0x9ab6d2);
    for (int layer = 0; layer < 6; ++layer) {
        const float t = static_cast<float>(layer) / 5.f;
        const float base = m_ground - U(30) + U(48) * t;
        const float phase = m_random.Range(0, 6.28f), length = U(m_random.Range(16, 26));
        // Two sine waves shape the crest, and both heights are fractions of length, so long hills
        // are also tall. With a length of 20 units the crest stays between 0.6 below base and 11.4
        // above. Phase and length are drawn once per layer, as a new draw per column would break
        // the line.
        const Shape ridge = BelowCurve(
            -2, m_width + 2,
            [=](float px) {
                return base - length * 0.45f * (0.6f + 0.4f * std::sin(px / length + phase)) -
                       length * 0.12f * std::sin(px / (length * 0.37f) + phase * 2);
            },
            m_height + 2);
        const Rgba c = Mix(far, near, t);
        Fill(ridge, Lit(c, (1 - t) * 0.5f));
        // Circles along the crest suggest treetops on the three nearest layers. Their height
        // expression must match the one in the ridge lambda, or they would drift off the edge. In
        // layer 5 they are 1.2 units apart with a radius of 2.2, so they merge.
        if (layer >= 3)
            for (float px = U(1); px < m_width; px += U(2.2f - t))
                Fill(Circle({px, base - length * 0.45f * (0.6f + 0.4f * std::sin(px / length + phase)) -
                                     length * 0.12f * std::sin(px / (length * 0.37f) + phase * 2) + U(1)},
                            U(1.2f + t)),
                     Lighter(Lit(c, 0), 0.08f), 0.7f);
        // Mist goes over the foot of the ridge just drawn and the next ridge covers part of it, so
        // it seems to lie between them. The last layer gets none, as no ridge follows.
        if (layer < 5)
            for (int m = 0; m < 3; ++m)
                Fill(Ellipse({Across(m_random.Range(0, 1)), base + U(2)}, {U(m_random.Range(16, 30)), U(2.5f)}),
                     Mix(m_sky.horizon, Hex(0xffffff), 0.5f), Dark() ? 0.15f : 0.5f, U(3));
    }
}

// Draws one tree up from its foot at base. Every measure is a fraction of size, so the same code
// serves the small distant trees and the big ones in front.
void ScenePainter::Cypress(Vec2 base, float size, float distance) {
    const Rgba bark = Lit(Hex(0x6a5a4a), distance), leaf = Lit(Hex(0x4a7a4a), distance),
               moss = Lit(Hex(0xa8b89a), distance);
    Fill(Polygon({base + Vec2{-size * 0.12f, 0}, base + Vec2{-size * 0.03f, -size * 0.3f},
                  base + Vec2{-size * 0.02f, -size}, base + Vec2{size * 0.02f, -size},
                  base + Vec2{size * 0.03f, -size * 0.3f}, base + Vec2{size * 0.12f, 0}}),
         bark);
    // Ragged tufts along short limbs, hung with long grey beards of moss.
    std::vector<Shape> tufts;
    // Seven tufts spread from -0.23 to 0.23 of size and rise on a half sine from 0.7 of the height
    // at the ends to full height in the middle. They are collected, not filled one by one, so that
    // the crown takes a single gradient and covers the limb ends.
    for (int i = 0; i < 7; ++i) {
        const float t = static_cast<float>(i) / 6.f;
        const Vec2 at = base + Vec2{size * (t - 0.5f) * 0.46f, -size * (0.7f + 0.3f * std::sin(t * kPi))};
        Fill(Segment(base + Vec2{0, -size * 0.75f}, at, size * 0.012f), bark);
        tufts.push_back(Ellipse(at, {size * m_random.Range(0.07f, 0.11f), size * m_random.Range(0.035f, 0.05f)}));
    }
    const Shape crown = Union(tufts);
    Fill(crown, Vertical(base.y - size * 1.05f, base.y - size * 0.65f, Lighter(leaf, 0.1f), Darker(leaf, 0.15f)));
    for (int i = 0; i < 16; ++i) {
        const float x = base.x + m_random.Range(-0.26f, 0.26f) * size, y = base.y - size * m_random.Range(0.7f, 0.95f);
        Fill(Sweep({x, y}, {x + size * 0.01f, y + size * 0.1f}, {x - size * 0.01f, y + size * m_random.Range(0.16f, 0.32f)},
                   [&](float t) { return size * 0.018f * (1 - t * 0.6f); }),
             moss, 0.85f);
    }
}

// Paints either open sawgrass with an airboat or a cypress swamp with a heron. In both, the
// background goes down first, PaintWater covers its feet, and animals and near plants come last.
void ScenePainter::PaintSwamp() {
    const bool sawgrass = m_recipe.landmark == Landmark::Airboat;
    const float water = m_ground - U(2);
    if (sawgrass) {
        Fill(Range(water, 2, 5, 10, 20).shape, Lit(Hex(0x6a9a5a), 0.6f));
        if (m_recipe.palms)
            for (const float fx : {0.7f, 0.78f, 0.84f}) Palm({Across(fx), water}, U(16), 0.1f, 0.5f);
    } else {
        for (float px = U(2); px < m_width; px += U(m_random.Range(5, 9)))
            Cypress({px, water}, U(m_random.Range(14, 22)), 0.55f);
    }
    PaintWater(water, nullptr, Hex(sawgrass ? 0x5a8a8a : 0x3e5e4a));
    if (sawgrass) {
        for (int row = 0; row < 3; ++row) {
            const float y = water + U(4 + static_cast<float>(row) * 6);
            for (float px = U(static_cast<float>(row)); px < m_width; px += U(0.8f)) {
                // Leaves open water in each stretch of 40 units. Row 0 has grass up to 28, row 1
                // up to 25 and row 2 up to 22, so the channel widens towards the viewer.
                if (std::fmod(px / U(1), 40.f) > 28 - static_cast<float>(row) * 3) continue;
                Fill(Segment({px, y + U(2)}, {px + U(m_random.Range(-1, 1)), y - U(m_random.Range(2, 5))}, Thin(0.15f)),
                     Lit(Mix(Hex(0xc8b860), Hex(0x7a9a4a), m_random.Unit()), 0.1f), 0.9f);
            }
        }
        // The airboat with its fan cage.
        const Vec2 boat{Across(0.55f), water + U(12)};
        // Enlarging m_unit makes the same unit sizes give a boat 1.6 times as big. Its position is
        // worked out beforehand and does not shift. The division below must undo exactly this
        // factor, and no return may come between, or all later drawing would be too large.
        m_unit *= 1.6f;
        Fill(Polygon({boat + Vec2{-U(10), -U(1.5f)}, boat + Vec2{U(9), -U(1.5f)}, boat + Vec2{U(11), -U(3)},
                      boat + Vec2{U(10), U(0.5f)}, boat + Vec2{-U(9), U(0.5f)}}),
             Lit(Hex(0xe6e6ea), 0.f));
        Fill(Circle(boat + Vec2{-U(7), -U(7)}, U(4.5f)), Lit(Hex(0x3a3e48), 0.f), 0.35f);
        Fill(Outline(Circle(boat + Vec2{-U(7), -U(7)}, U(4.5f)), Thin(0.3f)), Lit(Hex(0x3a3e48), 0.f));
        Fill(Rect(boat.x - U(2), boat.y - U(6), boat.x - U(0.8f), boat.y - U(1.5f)), Lit(Hex(0x3a3e48), 0.f));
        Fill(Circle(boat + Vec2{U(2), -U(3.5f)}, U(1)), Lit(Hex(0x8a5a3a), 0.f));
        Fill(Ellipse(boat + Vec2{-U(14), 0}, {U(8), U(1)}), Hex(0xffffff), 0.5f);
        m_unit /= 1.6f;
        // An alligator's snout and eyes just above the water.
        const Vec2 gator{Across(0.22f), water + U(15)};
        const Rgba hide = Lit(Hex(0x3e5a3a), 0.f);
        Fill(Ellipse(gator, {U(7), U(0.9f)}), hide);
        for (int i = 0; i < 5; ++i) Fill(Circle(gator + Vec2{U(-4 + 1.6f * static_cast<float>(i)), -U(0.6f)}, U(0.45f)), hide);
        for (const float s : {-1.f, 1.f}) Fill(Circle(gator + Vec2{U(4.5f + s * 0.6f), -U(0.9f)}, U(0.55f)), Darker(hide, 0.2f));
        Fill(Ellipse(gator + Vec2{0, U(0.8f)}, {U(10), U(0.6f)}), Hex(0xffffff), 0.35f);
    } else {
        for (int i = 0; i < 12; ++i)
            Fill(Ellipse({Across(m_random.Range(0, 1)), m_random.Range(water + U(6), m_height)}, {U(1.6f), U(0.6f)}),
                 Lit(Hex(0x5a9a4a), 0.f), 0.9f);
        Cypress({Across(0.1f), m_height + U(2)}, U(m_portrait ? 60 : 74), 0.f);
        Cypress({Across(0.86f), m_height + U(3)}, U(m_portrait ? 48 : 60), 0.f);
        // A heron on a stump.
        const Vec2 heron{Across(0.55f), water + U(7)};
        Fill(Rect(heron.x - U(1.2f), heron.y - U(1), heron.x + U(1.2f), heron.y + U(2)), Lit(Hex(0x5a4a3a), 0.f));
        Fill(Ellipse(heron + Vec2{0, -U(4)}, {U(2.2f), U(1.4f)}), Lit(Hex(0xf0f0f4), 0.f));
        Fill(Segment(heron + Vec2{U(1.5f), -U(5)}, heron + Vec2{U(2.2f), -U(8.5f)}, Thin(0.3f)),
             Lit(Hex(0xf0f0f4), 0.f));
        Fill(Segment(heron + Vec2{U(2.2f), -U(8.5f)}, heron + Vec2{U(4), -U(8)}, Thin(0.2f)), Lit(Hex(0xe8b040), 0.f));
        Fill(Segment(heron + Vec2{0, -U(3)}, heron + Vec2{0, -U(1)}, Thin(0.12f)), Lit(Hex(0x3a3a3a), 0.f));
    }
}

// Shares hills, trees and four field bands between two scenes, then adds either fence, monument
// and cannon or barn, silo and buggy. The battlefield flag also changes the fields: their colours
// are pulled towards one green and the lighter patches are left out.
void ScenePainter::PaintFarmland() {
    const bool battlefield = m_recipe.landmark == Landmark::Cannon;
    Fill(Range(m_ground - U(6), 4, 10, 16, 26).shape, Lit(Hex(0x7fa8a0), 0.6f));
    for (float px = U(2); px < m_width; px += U(m_random.Range(6, 12)))
        RoundTree({px, m_ground - U(4)}, U(m_random.Range(2, 3)), 0.45f);
    // Patchwork fields on the rolling ground.
    static const Rgba crops[] = {Hex(0x8ccf62), Hex(0xd8c070), Hex(0x6ab85a), Hex(0xb8d070), Hex(0x9ac860)};
    // The bands start at -3, 3.5, 10 and 16.5 units from m_ground. Each is filled to the bottom of
    // the picture, so the next covers all but a strip of it.
    for (int band = 0; band < 4; ++band) {
        const float top = m_ground - U(3) + U(static_cast<float>(band) * 6.5f), phase = m_random.Range(0, 6.28f);
        const Shape field = BelowCurve(
            -2, m_width + 2, [=, this](float px) { return top - U(1.5f) * std::sin(px / U(30) + phase); },
            m_height + 2);
        const Rgba c =
            Lit(battlefield ? Mix(crops[band % 5], Hex(0x8ccf62), 0.6f) : crops[(band + m_random.Between(0, 4)) % 5],
                0.3f - static_cast<float>(band) * 0.1f);
        Fill(field, c);
        if (!battlefield)
            for (float px = U(m_random.Range(0, 20)); px < m_width; px += U(m_random.Range(20, 34)))
                Fill(Intersect(field, Rect(px, top - U(3), px + U(m_random.Range(8, 16)), top + U(6.5f))),
                     Lighter(c, 0.15f), 0.8f);
        // The dots repeat the sine of the field's edge with the same phase; if one formula
        // changes, the other has to follow or they leave the edge.
        for (float px = 0; px < m_width; px += U(1.6f))
            Fill(Circle({px, top - U(1.5f) * std::sin(px / U(30) + phase)}, U(0.3f)), Darker(c, 0.2f), 0.6f);
    }
    const float yard = m_height - U(10);
    if (battlefield) {
        // A split-rail fence, the monument, the cannon.
        for (float px = -U(2); px < m_width; px += U(8))
            Fill(Polyline({{px, yard - U(4)}, {px + U(4), yard - U(2.5f)}, {px + U(8), yard - U(4)}}, Thin(0.3f)),
                 Lit(Hex(0x7a5a3a), 0.f));
        const float mx = Across(0.24f), base = m_ground + U(8);
        Fill(Rect(mx - U(4), base - U(5), mx + U(4), base), Lit(Hex(0xd8d2c4), 0.2f));
        Fill(Polygon({{mx - U(2.5f), base - U(5)},
                      {mx - U(1.5f), base - U(26)},
                      {mx + U(1.5f), base - U(26)},
                      {mx + U(2.5f), base - U(5)}}),
             Lit(Hex(0xe8e2d4), 0.2f));
        Fill(Ellipse({mx, base - U(28)}, {U(1.2f), U(2.2f)}), Lit(Hex(0x6a7a6a), 0.2f));
        Flag({Across(0.7f), m_ground - U(2)}, U(2.2f), Lit(Hex(0xd8453c), 0.3f));
        const Vec2 cannon{Across(0.62f), m_height - U(5)};
        const Rgba bronze = Lit(Hex(0x4a4e48), 0.f), wood = Lit(Hex(0x6a4a2c), 0.f);
        Fill(Sweep(cannon + Vec2{-U(8), U(1)}, cannon + Vec2{0, -U(1)}, cannon + Vec2{U(9), -U(4)},
                   [this](float t) { return U(1.6f - 0.7f * t); }),
             bronze);
        Fill(Polygon({cannon + Vec2{-U(10), U(3)}, cannon + Vec2{-U(2), -U(1)}, cannon + Vec2{U(1), U(0.5f)},
                      cannon + Vec2{-U(8), U(4)}}),
             wood);
        Fill(Outline(Circle(cannon + Vec2{-U(3), U(2)}, U(4)), U(0.5f)), wood);
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * kPi / 3;
            Fill(Segment(cannon + Vec2{-U(3), U(2)}, cannon + Vec2{-U(3), U(2)} + Vec2{std::sin(a), std::cos(a)} * U(4),
                         Thin(0.2f)),
                 wood);
        }
    } else {
        // The red barn and its silo, the black buggy on the lane.
        const float bx = Across(0.68f), base = m_ground + U(10);
        const Rgba red = Lit(Hex(0xb8352e), 0.15f), white = Lit(Hex(0xf6f2e8), 0.15f);
        // The silo starts 10 units from the barn's middle, where the eaves end. Its dome is a
        // circle of radius 2.5, half the silo's width, cut off at the top of the tower so that
        // only the upper half remains.
        Block(bx - U(9), base - U(10), bx + U(9), base, red);
        Fill(Polygon({{bx - U(10), base - U(10)},
                      {bx - U(6), base - U(16)},
                      {bx + U(6), base - U(16)},
                      {bx + U(10), base - U(10)}}),
             Darker(red, 0.25f));
        Fill(Rect(bx - U(3), base - U(7), bx + U(3), base), white);
        Fill(Polyline({{bx - U(3), base - U(7)}, {bx + U(3), base}}, Thin(0.2f)), red);
        Fill(Polyline({{bx + U(3), base - U(7)}, {bx - U(3), base}}, Thin(0.2f)), red);
        Block(bx + U(10), base - U(20), bx + U(15), base, Lit(Hex(0xc8c4bc), 0.15f));
        Fill(Intersect(Circle({bx + U(12.5f), base - U(20)}, U(2.5f)),
                       Rect(bx + U(9), base - U(24), bx + U(16), base - U(20))),
             Lit(Hex(0x8a8e96), 0.15f));
        Fill(Rect(-2, yard, m_width + 2, yard + U(2.5f)), Lit(Hex(0xb8a888), 0.f));
        const Vec2 buggy{Across(0.3f), yard};
        Fill(RoundRect(buggy + Vec2{0, -U(5)}, {U(4), U(3.5f)}, U(1)), Lit(Hex(0x2a2a30), 0.f));
        for (const float s : {-1.f, 1.f})
            Fill(Outline(Circle(buggy + Vec2{s * U(3), -U(0.5f)}, U(2.2f)), Thin(0.3f)), Lit(Hex(0x2a2a30), 0.f));
        const Rgba horse = Lit(Hex(0x5a3a2a), 0.f);
        Fill(Ellipse(buggy + Vec2{U(11), -U(5)}, {U(3.5f), U(1.8f)}), horse);
        Fill(Segment(buggy + Vec2{U(13.5f), -U(6)}, buggy + Vec2{U(15.5f), -U(9)}, U(0.9f)), horse);
        for (const float lx : {8.5f, 10.f, 12.f, 13.5f})
            Fill(Segment(buggy + Vec2{U(lx), -U(4)}, buggy + Vec2{U(lx), 0}, Thin(0.3f)), horse);
        Fill(Segment(buggy + Vec2{U(4), -U(3)}, buggy + Vec2{U(8.5f), -U(5)}, Thin(0.15f)), Lit(Hex(0x2a2a30), 0.f));
    }
}

// Sets m_ground to sea level, paints the water, then four headlands over it. They overlap one
// another, so the loop has to run from the distant, high one to the near, low one.
void ScenePainter::PaintSeaCliffs() {
    const float sea = m_height * (m_portrait ? 0.74f : 0.72f);
    m_ground = sea;
    PaintWater(sea, nullptr, Hex(0x2f9ac8));
    // Headland after headland stepping out into the sea, the farther ones standing higher
    // behind, each fluted by rain into sharp ribs under a ragged crest.
    for (int i = 0; i < 4; ++i) {
        // From first to last, the left edge moves from 0.74 of the width to 0.08 and the crest
        // sinks from 52 units above the sea to 19, while the foot drops from 1 unit below the
        // horizon to 6.
        const float t = static_cast<float>(i) / 3.f;
        const float x0 = Across(0.74f - 0.22f * static_cast<float>(i)),
                    crest = sea - U(52 - 11 * static_cast<float>(i));
        const float foot = sea + U(1 + 5 * t);
        std::vector<Vec2> ridge{{x0 - U(5), foot}, {x0 + U(2), crest + U(16)}};
        // Each step adds a peak up to 4 units below the crest and, 3 units to its right, a notch 6
        // to 11 below. The step is at least 6, so the points keep running from left to right.
        for (float px = x0 + U(5); px < m_width + U(8); px += U(m_random.Range(6, 10))) {
            ridge.push_back({px, crest + U(m_random.Range(0, 4))});
            ridge.push_back({px + U(3), crest + U(m_random.Range(6, 11))});
        }
        ridge.push_back({m_width + U(10), foot});
        const Shape cliff = Grow(Grow(Polygon(ridge), -U(0.6f)), U(0.6f));
        const Rgba green = Lit(Hex(0x3f8a4a), 0.6f - t * 0.55f);
        Fill(cliff, Vertical(crest, foot, Lighter(green, 0.12f), Darker(green, 0.12f)));
        for (float px = x0 - U(2); px < m_width; px += U(3)) {
            const Shape rib =
                Polygon({{px, crest + U(2)}, {px + U(1), crest + U(1)}, {px + U(2.6f), foot}, {px + U(0.8f), foot}});
            Fill(Intersect(cliff, rib), Darker(green, 0.3f), 0.5f);
        }
        Fill(Intersect(cliff, Rect(-2, foot - U(4), m_width + 2, foot)), Lit(Hex(0x8a6a4a), 0.4f - t * 0.4f), 0.7f);
        Fill(Outline(Rect(x0 - U(6), foot - U(0.2f), m_width + U(6), foot + U(0.4f)), Thin(0.25f)), Hex(0xffffff),
             0.7f);
    }
    // A catamaran sailing past.
    const Vec2 boat{Across(0.2f), sea + (m_height - sea) * 0.5f};
    Fill(Rect(boat.x - U(5), boat.y - U(1), boat.x + U(5), boat.y), Lit(Hex(0xf6f6f2), 0.f));
    Fill(Polygon({boat + Vec2{0, -U(1)}, boat + Vec2{0, -U(12)}, boat + Vec2{U(5), -U(1)}}), Lit(Hex(0xf6f6f2), 0.f));
}

// Works towards the viewer: far rim, snow, lake, island, near rim, pines. The lake hides the foot
// of the far rim, and the near rim hides the lake's lower edge in the middle of the picture.
void ScenePainter::PaintCraterLake() {
    // The caldera's rim all round, the deep blue lake, the cinder cone of an island.
    const float rim = m_ground - U(16);
    Fill(Range(rim, 6, 16, 10, 16).shape, Lit(Hex(0x7a7088), 0.55f));
    for (int i = 0; i < 8; ++i) {
        const float px = Across(m_random.Range(0, 1));
        Fill(Ellipse({px, rim - U(6)}, {U(m_random.Range(3, 6)), U(1)}), Lit(Hex(0xffffff), 0.5f), 0.9f);
    }
    // The half width is 0.56 of the picture's width, more than the distance from the middle to
    // either side, so the lake runs off both edges instead of ending in points.
    const Shape lake = Ellipse({Across(0.5f), m_ground - U(2)}, {Across(0.56f), U(14)});
    Fill(lake, Vertical(m_ground - U(16), m_ground + U(12), Lit(Hex(0x1a5ab8), 0.2f), Lit(Hex(0x0a3a8a), 0.1f)));
    Fill(Intersect(lake, Rect(-2, m_ground - U(16), m_width + 2, m_ground - U(13))), Lit(Hex(0x4a8ad8), 0.3f), 0.5f);
    const float ix = Across(0.36f), iy = m_ground - U(3);
    Fill(Polygon({{ix - U(12), iy + U(2)}, {ix - U(3), iy - U(8)}, {ix + U(2), iy - U(8)}, {ix + U(10), iy + U(2)}}),
         Lit(Hex(0x4a5a48), 0.3f));
    // The pines follow the slope of the cone: at the centre a pine stands 5 units above iy, and 8
    // units to the side only 0.2 above.
    for (float px = ix - U(8); px < ix + U(7); px += U(2.5f))
        PineTree({px, iy + U(1) - U(6) * (1 - std::fabs(px - ix) / U(10))}, U(3), 0.3f);
    Fill(Ellipse({ix, iy + U(2)}, {U(13), U(1)}), Lit(Hex(0x3a7ac8), 0.2f), 0.6f);
    // The near rim in front with its pines.
    const Shape nearRim = BelowCurve(
        -2, m_width + 2,
        [this](float px) {
            // t runs from -0.5 to 0.5 across the picture. In the middle the rim lies 10 - 4 = 6
            // units below m_ground, where the gradient starts, and at the edges about 23.7 below,
            // so it falls away to both sides.
            const float t = px / m_width - 0.5f;
            return m_ground + U(10) - U(4) * std::cos(t * 3) + U(14) * t * t * 4;
        },
        m_height + 2);
    Fill(nearRim, Vertical(m_ground + U(6), m_height, Lit(Hex(0x8a7a6a), 0.1f), Lit(Hex(0x5a4a40), 0.f)));
    for (const float fx : {0.04f, 0.12f, 0.88f, 0.96f})
        PineTree({Across(fx), m_height + U(1)}, U(m_random.Range(16, 22)), 0.f);
}

// Paints the upper lake and mesas, then the dam, then gorge walls, river and bridge in front. Most
// heights hang on two lines, crest and foot, which lie 34 units apart.
void ScenePainter::PaintDam() {
    // Canyon walls, the lake held high behind a pale curved wall, the river far below.
    const float crest = m_ground - U(26), foot = m_ground + U(8);
    Fill(Rect(-2, crest - U(6), m_width + 2, crest + U(1)), Lit(Hex(0x3a7ab8), 0.4f));
    RockLayer(Plateaus(crest - U(2), 4, 10, 10, 18), crest - U(14), crest, Hex(0xd89a6a), 0.55f);
    Fill(Rect(-2, crest - U(3), m_width + 2, crest + U(1)), Lit(Hex(0x2f6aa8), 0.3f));
    const float x0 = Across(0.3f), x1 = Across(0.7f);
    const Shape wall = Polygon({{x0, crest}, {x1, crest}, {x1 - U(4), foot}, {x0 + U(4), foot}});
    Fill(wall, Vertical(crest, foot, Lit(Hex(0xeae4d8), 0.2f), Lit(Hex(0xc8c0b0), 0.15f)));
    for (float y = crest + U(4); y < foot; y += U(4))
        Fill(Intersect(wall, Rect(-2, y, m_width + 2, y + Thin(0.15f))), Lit(Hex(0xb0a898), 0.2f), 0.5f);
    Fill(Rect(x0 - U(1), crest - U(1.5f), x1 + U(1), crest + U(0.5f)), Lit(Hex(0xf4f0e6), 0.2f));
    for (const float fx : {0.36f, 0.44f, 0.56f, 0.64f}) {
        const float tx = Across(fx);
        Fill(Rect(tx - U(1.4f), crest - U(9), tx + U(1.4f), crest), Lit(Hex(0xf0ebe0), 0.25f));
        Fill(Intersect(Circle({tx, crest - U(9)}, U(1.6f)), Rect(tx - U(2), crest - U(11), tx + U(2), crest - U(9))),
             Lit(Hex(0xd8d0c0), 0.25f));
    }
    // The arch bridge downstream, across the gorge.
    std::vector<Vec2> arch;
    // The points trace half a sine whose ends lie 4 units below foot and whose top lies 8 above
    // it, level with the middle of the road deck. They are kept because the uprights further down
    // start from them.
    for (int i = 0; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20.f;
        arch.push_back({Across(0.12f) + t * Across(0.76f), foot + U(4) - U(12) * std::sin(t * kPi)});
    }
    // One loop draws both cliffs, with side choosing the left or right value of each corner. The
    // river filled next uses the same lower corners to close the space between the cliffs, so the
    // two must be changed together.
    for (const float side : {-1.f, 1.f}) {
        const Shape cliff = Polygon({{side < 0 ? -2.f : m_width + 2, crest - U(16)},
                                     {side < 0 ? x0 + U(2) : x1 - U(2), crest - U(4)},
                                     {side < 0 ? x0 + U(5) : x1 - U(5), foot},
                                     {side < 0 ? Across(0.36f) : Across(0.64f), m_height + 2},
                                     {side < 0 ? -2.f : m_width + 2, m_height + 2}});
        RockLayer(Grow(Grow(cliff, -U(1)), U(1)), crest - U(16), m_height, Hex(0xb86a42), 0.15f);
    }
    Fill(Polygon({{Across(0.36f), m_height + 2}, {x0 + U(5), foot}, {x1 - U(5), foot}, {Across(0.64f), m_height + 2}}),
         Lit(Hex(0x3a8a9a), 0.1f));
    Fill(Polyline(arch, U(0.9f)), Lit(Hex(0xe6e0d4), 0.1f));
    Fill(Rect(Across(0.1f), foot - U(8.5f), Across(0.9f), foot - U(7.5f)), Lit(Hex(0xe6e0d4), 0.1f));
    for (std::size_t i = 2; i + 2 < arch.size(); i += 2)
        Fill(Segment(arch[i], {arch[i].x, foot - U(8)}, Thin(0.2f)), Lit(Hex(0xe6e0d4), 0.1f));
}

// Massif has its own scene and returns early. Other mountains share one outline and foreground:
// granite switches size, colours and snow line and adds the railway, and m_recipe.water chooses
// between a lake and a flower meadow.
void ScenePainter::PaintPeak() {
    const Landmark kind = m_recipe.landmark;
    const float x = Across(kind == Landmark::Massif ? 0.5f : 0.48f), g = m_ground;
    if (kind == Landmark::Massif) {
        // A vast white massif over the tundra.
        const Shape massif = Grow(Grow(Polygon({{-2, g},
                                                {Across(0.1f), g - U(20)},
                                                {x - U(22), g - U(42)},
                                                {x - U(10), g - U(50)},
                                                {x, g - U(58)},
                                                {x + U(12), g - U(48)},
                                                {x + U(26), g - U(44)},
                                                {Across(0.92f), g - U(22)},
                                                {m_width + 2, g}}),
                                       -U(1)),
                                  U(1));
        Fill(massif, Vertical(g - U(58), g, Lit(Hex(0xffffff), 0.45f), Lit(Hex(0xc8d4ec), 0.5f)));
        for (int i = 0; i < 9; ++i) {
            const float rx = x + U(m_random.Range(-40, 40));
            Fill(Intersect(massif,
                           Polygon({{rx, g - U(50)}, {rx + U(m_random.Range(3, 6)), g + 1}, {rx - U(1), g + 1}})),
                 Lit(Hex(0x8a98b8), 0.45f), 0.5f);
        }
        Fill(Range(g + U(2), 4, 10, 10, 16).shape, Lit(Hex(0x5a7a5a), 0.3f));
        Lawn(g + U(8), U(1), 0.f, Hex(0xb8884a));
        Fill(Sweep({Across(0.2f), m_height + 2}, {Across(0.5f), g + U(14)}, {Across(0.7f), g + U(9)},
                   [this](float t) { return U(2.5f - 2 * t); }),
             Lit(Hex(0x8ac0e0), 0.f));
        for (float px = U(2); px < m_width; px += U(m_random.Range(6, 11)))
            PineTree({px, m_height - U(m_random.Range(0, 4))}, U(m_random.Range(7, 11)), 0.f);
        return;
    }
    const bool granite = kind == Landmark::Granite;
    const float top = g - U(granite ? 48.f : 58.f), half = U(granite ? 36.f : 46.f);
    const Shape mountain = Grow(Grow(Polygon({{x - half * 1.4f, g + 1},
                                              {x - half * 0.5f, g - U(28)},
                                              {x - U(6), top + U(2)},
                                              {x, top},
                                              {x + U(7), top + U(3)},
                                              {x + half * 0.55f, g - U(26)},
                                              {x + half * 1.4f, g + 1}}),
                                     -U(1)),
                                U(1));
    Fill(mountain, Vertical(top, g, Lit(Hex(granite ? 0xc89a8a : 0xb8c4e0), 0.5f),
                            Lit(Hex(granite ? 0x9a6a5a : 0x8a9ac0), 0.45f)));
    // The share of the height, measured from the top, that lies under snow: 0.2 of 48 units, or
    // 9.6, for granite and 0.5 of 58, or 29, otherwise. The streaks start 2 units above this line,
    // inside the cap, so they join it without a gap.
    const float snow = granite ? 0.2f : 0.5f;
    Fill(Intersect(mountain, BelowCurve(
                                 -2, m_width + 2, [=, this](float) { return top - U(4); }, top + (g - top) * snow)),
         Lit(Hex(0xffffff), 0.4f));
    for (int i = 0; i < 6; ++i) {
        const float rx = x + U(m_random.Range(-24, 24));
        Fill(Intersect(mountain, Polygon({{rx, top + (g - top) * snow - U(2)},
                                          {rx + U(2), top + (g - top) * (snow + 0.2f)},
                                          {rx - U(2), top + (g - top) * (snow + 0.1f)}})),
             Lit(Hex(0xffffff), 0.4f), 0.9f);
    }
    if (granite) {
        // The cog railway winding up the face.
        std::vector<Vec2> rail;
        for (int i = 0; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12.f;
            // The cosine swings the track from side to side while 1 - t narrows the swing to
            // nothing. At t = 0 it lies 18 + 8 = 26 units right of x at ground level; at t = 1 it
            // ends at x, 4 units below the peak.
            rail.push_back({x + U(30) * (1 - t) * std::cos(t * 9) * 0.6f + U(8) * (1 - t), g - (g - top - U(4)) * t});
        }
        Fill(Polyline(rail, Thin(0.3f)), Lit(Hex(0x5a4a3a), 0.4f), 0.8f);
    }
    Fill(Range(g + U(3), 3, 8, 10, 16).shape, Lit(Hex(0x3f7a52), 0.2f));
    for (float px = U(2); px < m_width; px += U(m_random.Range(3, 5)))
        PineTree({px, g + U(m_random.Range(4, 7))}, U(m_random.Range(5, 8)), 0.15f);
    if (m_recipe.water) {
        PaintWater(g + U(8), &mountain, Hex(0x4a9fd0));
    } else {
        Lawn(g + U(8), U(1), 0.f, Hex(0x8ccf62));
        for (int i = 0; i < 30; ++i)
            Fill(Circle({Across(m_random.Range(0, 1)), m_random.Range(g + U(10), m_height)}, U(0.5f)),
                 Lit(Hsv(m_random.Range(0.7f, 1.05f), 0.6f, 0.95f), 0.f));
    }
    for (float px = U(1); px < m_width; px += U(m_random.Range(14, 24)))
        PineTree({px, m_height + U(1)}, U(m_random.Range(12, 16)), 0.f);
}

// Paints the cliff, builds four heads on it from simple shapes, then adds rubble, pines and lawn
// below. The parts of a face are fractions of w and h around its centre, so span alone resizes it.
void ScenePainter::PaintCarvedFaces() {
    const float g = m_ground;
    const Rgba granite = Lit(Hex(0xc8c4bc), 0.25f), shade = Lit(Hex(0x9a968e), 0.25f);
    const Shape cliff = Grow(Grow(Polygon({{-2, g + 2},
                                           {Across(0.08f), g - U(30)},
                                           {Across(0.22f), g - U(46)},
                                           {Across(0.5f), g - U(52)},
                                           {Across(0.78f), g - U(44)},
                                           {Across(0.94f), g - U(28)},
                                           {m_width + 2, g + 2}}),
                                  -U(2)),
                             U(2));
    Fill(cliff, Vertical(g - U(52), g, granite, shade));
    // Four faces side by side, each a brow, a nose and the shadows of its eyes.
    const float span = std::min(Across(0.16f), U(15));
    for (int i = 0; i < 4; ++i) {
        // Subtracting 1.5 centres the row, at -1.5, -0.5, 0.5 and 1.5 spans. The absolute value
        // lowers the outer two by 3 units and the inner two by 1, following the arched top of the
        // cliff.
        const float fx = Across(0.5f) + (static_cast<float>(i) - 1.5f) * span,
                    fy = g - U(30) + U(std::fabs(static_cast<float>(i) - 1.5f) * 2);
        const float w = span * 0.42f, h = span * 0.62f;
        Fill(Ellipse({fx, fy}, {w, h}), Vertical(fy - h, fy + h, Lighter(granite, 0.12f), granite));
        Fill(Intersect(Ellipse({fx, fy}, {w, h}), Rect(fx + w * 0.3f, fy - h, fx + w * 1.1f, fy + h)), shade, 0.7f);
        Fill(Intersect(Ellipse({fx, fy - h * 0.35f}, {w * 1.05f, h * 0.5f}),
                       Rect(fx - w, fy - h * 1.1f, fx + w, fy - h * 0.55f)),
             Darker(granite, 0.08f));
        Fill(Rect(fx - w * 0.7f, fy - h * 0.3f, fx + w * 0.7f, fy - h * 0.24f), Darker(shade, 0.15f), 0.8f);
        for (const float s : {-1.f, 1.f})
            Fill(Ellipse({fx + s * w * 0.38f, fy - h * 0.14f}, {w * 0.16f, h * 0.06f}), Darker(shade, 0.2f), 0.8f);
        Fill(
            Polygon(
                {{fx - w * 0.05f, fy - h * 0.22f}, {fx + w * 0.16f, fy + h * 0.16f}, {fx - w * 0.14f, fy + h * 0.16f}}),
            Lighter(granite, 0.15f));
        Fill(Rect(fx - w * 0.14f, fy + h * 0.14f, fx + w * 0.16f, fy + h * 0.2f), Darker(shade, 0.2f), 0.8f);
        Fill(Rect(fx - w * 0.3f, fy + h * 0.4f, fx + w * 0.3f, fy + h * 0.44f), Darker(shade, 0.1f), 0.6f);
    }
    // The rubble slope and the pines below.
    Fill(
        BelowCurve(
            -2, m_width + 2, [this](float px) { return m_ground - U(10) + U(4) * std::cos(px / U(14)); }, m_height + 2),
        Lit(Hex(0xb0aaa0), 0.2f));
    for (float px = U(1); px < m_width; px += U(m_random.Range(3, 5)))
        PineTree({px, g + U(m_random.Range(2, 8))}, U(m_random.Range(8, 13)), 0.1f);
    Lawn(g + U(10), U(1), 0.f, Hex(0x6ab85a));
    for (const float fx : {0.05f, 0.95f}) PineTree({Across(fx), m_height + U(1)}, U(20), 0.f);
}

// Sets a sheer wall on the left and a cut dome on the right, then fills the range, pines and
// meadow over their feet. Those later fills hide the edge where the cliffs end just below g.
void ScenePainter::PaintGraniteValley() {
    const float g = m_ground;
    const Rgba granite = Lit(Hex(0xd8d4cc), 0.35f), shade = Lit(Hex(0xa8a49c), 0.35f);
    // El Capitan's sheer wall on the left, Half Dome's sliced dome on the right.
    const Shape capitan = Grow(Grow(Polygon({{-2, g + 2},
                                             {-2, g - U(56)},
                                             {Across(0.18f), g - U(58)},
                                             {Across(0.3f), g - U(50)},
                                             {Across(0.34f), g + 2}}),
                                    -U(1.5f)),
                               U(1.5f));
    // Both points have y = 0, so a point's x alone decides its colour: light at the left edge,
    // shade at the wall's right end.
    Fill(capitan, Linear({0, 0}, {Across(0.34f), 0}, Lighter(granite, 0.08f), shade));
    for (float y = g - U(50); y < g; y += U(7))
        Fill(Intersect(capitan, Rect(-2, y, m_width, y + Thin(0.2f))), Darker(shade, 0.15f), 0.4f);
    const float dx = Across(0.72f);
    // Cutting the ellipse at dx + 4 makes the sheer right face and leaves the left side round. The
    // polygon joined to it adds the sloping shoulder, and the dark strip filled afterwards covers
    // the seam.
    const Shape dome = Intersect(Ellipse({dx, g}, {U(26), U(46)}), Rect(dx - U(30), g - U(50), dx + U(4), g + 2));
    Fill(Union(dome, Polygon({{dx + U(3), g - U(44)}, {dx + U(14), g - U(10)}, {dx + U(30), g + 2}, {dx, g + 2}})),
         Vertical(g - U(46), g, granite, shade));
    Fill(Polygon({{dx - U(0.5f), g - U(46)}, {dx + U(4), g - U(44)}, {dx + U(5), g + 2}, {dx - U(1), g + 2}}),
         Darker(shade, 0.12f));
    Fill(Range(g + U(2), 4, 12, 12, 20).shape, Lit(Hex(0x7aa0a8), 0.45f));
    // Bridalveil's thread of water down the cliff.
    Fill(Sweep({Across(0.32f), g - U(40)}, {Across(0.33f), g - U(20)}, {Across(0.335f), g},
               [this](float t) { return U(0.4f + 0.8f * t); }),
         Hex(0xffffff), 0.8f);
    for (float px = U(1); px < m_width; px += U(m_random.Range(2.5f, 4)))
        PineTree({px, g + U(m_random.Range(3, 7))}, U(m_random.Range(6, 10)), 0.15f);
    Lawn(g + U(8), U(1), 0.f, Hex(0x9ad070));
    Fill(Sweep({-2, g + U(14)}, {Across(0.5f), g + U(9)}, {m_width + 2, g + U(16)}, [this](float) { return U(1.4f); }),
         Lit(Hex(0x6ab8d8), 0.f));
    for (const float fx : {0.06f, 0.9f}) PineTree({Across(fx), m_height + U(1)}, U(22), 0.f);
}

// Paints a far range and PaintRainier's backdrop, then five slabs in front, and finally lawn,
// bushes and pines. The backdrop call has to stay before the loop, or it would be painted over the
// slabs.
void ScenePainter::PaintRockFins() {
    Fill(Range(m_ground - U(8), 10, 22, 14, 22).shape, Lit(Hex(0xa8b8d8), 0.65f));
    PaintRainier();
    // The red fins, tall and thin, each leaning a little, with a pale cap rock.
    static const float fins[][4] = {{0.16f, 38, 9, -0.04f},
                                    {0.34f, 28, 6, 0.03f},
                                    {0.56f, 48, 11, -0.02f},
                                    {0.76f, 34, 7, 0.05f},
                                    {0.9f, 22, 6, -0.03f}};
    // A row holds the position as a share of the width, the height and half width in units, and
    // the angle for Rotate. The third row is a slab at 0.56, 48 units high, with steep sides up to
    // 22 apart.
    for (const auto& fin : fins) {
        // A slab standing on edge: steep sides and a ragged crest of knobs and notches.
        const float x = Across(fin[0]), h = U(fin[1]), w = U(fin[2]), g = m_ground + U(4);
        std::vector<Vec2> outline{{x - w * 1.2f, g}, {x - w, g - h * 0.55f}, {x - w * 0.85f, g - h * 0.9f}};
        // Odd points are knobs at 0.86 to 1 of the height, even ones notches at 0.74 to 0.84, so
        // the crest goes up and down. t runs from 1/6 to 5/6 because the end points are added
        // before and after the loop.
        for (int k = 1; k < 6; ++k) {
            const float t = static_cast<float>(k) / 6.f;
            outline.push_back({x - w * 0.85f + w * 1.7f * t,
                               g - h * (k % 2 ? m_random.Range(0.86f, 1.f) : m_random.Range(0.74f, 0.84f))});
        }
        outline.insert(outline.end(), {{x + w * 0.85f, g - h * 0.82f}, {x + w, g - h * 0.45f}, {x + w * 1.25f, g}});
        Shape rock = Grow(Grow(Polygon(outline), -U(0.6f)), U(0.6f));
        // Turning about the middle of the foot keeps the slab in place while its top leans. The
        // grooves and cap below are not turned, so they are clipped to the rotated rock.
        rock = Rotate(rock, {x, g}, fin[3]);
        RockLayer(rock, g - h, g, Hex(0xd0603a), 0.15f);
        for (float sx = x - w * 0.7f; sx < x + w * 0.8f; sx += U(2.6f))
            Fill(Intersect(rock, Rect(sx, g - h, sx + Thin(0.25f), g)), Lit(Hex(0x9a3a22), 0.15f), 0.45f);
        Fill(Intersect(rock, Rect(-2, g - h - U(2), m_width + 2, g - h * 0.85f)), Lit(Hex(0xf0dcc0), 0.15f), 0.85f);
    }
    Lawn(m_ground + U(6), U(1), 0.f, Hex(0x9ab068));
    for (float px = U(2); px < m_width; px += U(m_random.Range(4, 8)))
        Bush({px, m_ground + U(m_random.Range(8, 14))}, U(m_random.Range(1.4f, 2.2f)), 0.f);
    for (const float fx : {0.08f, 0.93f}) PineTree({Across(fx), m_height + U(1)}, U(14), 0.f);
}

// Fills the picture with a canyon wall, paints a dark alcove over it and sets a row of houses on
// the ledge. Heights count up from g: house floors at 13 units, alcove roof at 42, mesa top at 58.
void ScenePainter::PaintCliffDwellings() {
    const float g = m_ground + U(6);
    const Rgba stone = Lit(Hex(0xd8a878), 0.2f), shade = Lit(Hex(0x8a5a3a), 0.2f);
    // The canyon wall with a deep alcove and the mesa's green top.
    const float top = g - U(58);
    Fill(Rect(-2, top, m_width + 2, m_height + 2), Vertical(top, g, Lighter(stone, 0.08f), Darker(stone, 0.1f)));
    for (float y = top + U(4); y < g; y += U(m_random.Range(3, 6)))
        Fill(Rect(-2, y, m_width + 2, y + U(0.5f)), Darker(stone, 0.12f), 0.5f);
    for (float px = U(1); px < m_width; px += U(m_random.Range(3, 6)))
        RoundTree({px, top + U(1)}, U(m_random.Range(2, 3)), 0.3f);
    // The ellipse alone would reach 14 units below g. The rectangle cuts it at 12 above, which
    // gives the alcove its flat floor, and the ledge is then laid along that cut.
    const Shape alcove = Intersect(Ellipse({Across(0.5f), g - U(14)}, {Across(0.42f), U(28)}),
                                   Rect(-2, g - U(44), m_width + 2, g - U(12)));
    Fill(alcove, Vertical(g - U(42), g - U(12), Darker(shade, 0.35f), shade));
    Fill(Rect(Across(0.08f), g - U(14), Across(0.92f), g - U(12)), Lit(Hex(0xc89868), 0.2f));
    // The dwellings: boxes of laid stone with dark doors, and a round tower.
    float x = Across(0.14f);
    for (int i = 0; x < Across(0.86f); ++i) {
        // The last factor lowers houses away from the centre so that they follow the curved roof:
        // it is 1 in the middle and 0.64 at the left end, where 12 units shrink to about 7.7.
        const float w = U(m_random.Range(6, 10)), h = U(m_random.Range(9, 16)) * (1 - std::fabs(x / m_width - 0.5f));
        const Rgba c = Lit(Mix(Hex(0xe0b888), Hex(0xc89870), m_random.Unit()), 0.15f);
        // The fourth place goes to the tower, which is 5 units wide whatever w was drawn. It has
        // to advance x itself, because continue skips both the door and the step at the end of the
        // loop.
        if (i == 3) {
            Block(x, g - U(14) - h * 1.6f, x + U(5), g - U(13), c);
            x += U(5.4f);
            continue;
        }
        Block(x, g - U(13) - h, x + w, g - U(13), c);
        // The door is a T. In a house 8 units wide and 10 tall the stem is 2.4 wide and 7 high,
        // and the wider part, 4 across, covers its upper 2.5.
        Fill(Union(Rect(x + w * 0.35f, g - U(13) - h * 0.7f, x + w * 0.65f, g - U(13)),
                   Rect(x + w * 0.25f, g - U(13) - h * 0.7f, x + w * 0.75f, g - U(13) - h * 0.45f)),
             Lit(Hex(0x2a1a14), 0.1f));
        x += w + U(0.4f);
    }
    Fill(Rect(-2, g, m_width + 2, m_height + 2), Lit(Hex(0x8a9a5a), 0.f));
    for (float px = U(1); px < m_width; px += U(m_random.Range(5, 9)))
        Bush({px, g + U(m_random.Range(3, 9))}, U(m_random.Range(1.6f, 2.6f)), 0.f);
}

// Works forward from mountains and pines to the lawn, geyser, hot spring, boardwalk and bison.
// Geyser, spring and bison are placed from g, 4 units below m_ground, so they move together.
void ScenePainter::PaintGeyser() {
    Mountains(m_ground - U(4), 8, 20, Hex(0x9cb2da), 0.6f, true);
    for (float px = U(1); px < m_width; px += U(m_random.Range(2, 3.5f)))
        PineTree({px, m_ground + U(m_random.Range(-1, 2))}, U(m_random.Range(5, 8)), 0.4f);
    Lawn(m_ground, U(0.6f), 0.2f, Hex(0xb8c070));
    const float x = Across(0.42f), g = m_ground + U(4);
    // The white sinter mound, then the column of water and steam.
    Fill(Ellipse({x, g}, {U(16), U(3)}), Lit(Hex(0xe8e4dc), 0.1f));
    Fill(Sweep({x, g}, {x + U(0.5f), g - U(20)}, {x + U(1), g - U(44)}, [this](float t) { return U(1.6f + 1.6f * t); }),
         Hex(0xffffff), 0.9f);
    // The cloud grows as it climbs: from first puff to last the height goes from 18 to 58 units,
    // the radius from 4 to 10 and the drift from about 0 to 8. The lower puffs overlap the column,
    // which ends at 44, so no gap shows.
    for (int i = 0; i < 14; ++i) {
        const float t = static_cast<float>(i) / 13.f;
        Fill(Circle({x + U(m_random.Range(-2, 2) + t * 8), g - U(18 + 40 * t)}, U(4 + 6 * t)),
             Mix(Hex(0xffffff), m_sky.cloud, 0.3f), 0.75f - t * 0.4f, U(3));
    }
    // A hot spring in rings of colour.
    const Vec2 pool{Across(0.76f), g + U(7)};
    // The rings come from laying smaller ellipses on larger ones, so they must be filled from the
    // outside in.
    Fill(Ellipse(pool, {U(15), U(3.5f)}), Lit(Hex(0xe8843a), 0.f));
    Fill(Ellipse(pool, {U(12), U(2.7f)}), Lit(Hex(0xf2d04a), 0.f));
    Fill(Ellipse(pool, {U(9), U(2)}), Lit(Hex(0x4ac0b0), 0.f));
    Fill(Ellipse(pool, {U(5.5f), U(1.2f)}), Lit(Hex(0x2a7ad0), 0.f));
    // The boardwalk and a bison.
    Fill(Rect(-2, m_height - U(8), m_width + 2, m_height - U(6.5f)), Lit(Hex(0x9a7a54), 0.f));
    for (float px = 0; px < m_width; px += U(5))
        Fill(Rect(px, m_height - U(6.5f), px + U(0.5f), m_height - U(4)), Lit(Hex(0x7a5a3a), 0.f));
    const Vec2 bison{Across(0.15f), g + U(4)};
    const Rgba fur = Lit(Hex(0x4a3426), 0.f);
    Fill(Union({Ellipse(bison + Vec2{0, -U(3)}, {U(4.5f), U(2.8f)}),
                Ellipse(bison + Vec2{U(3.2f), -U(4)}, {U(2.4f), U(2.8f)}),
                Ellipse(bison + Vec2{U(5.2f), -U(2.6f)}, {U(1.3f), U(1.5f)})}),
         fur);
    for (const float lx : {-3.f, -1.5f, 2.f, 3.5f})
        Fill(Segment(bison + Vec2{U(lx), -U(1)}, bison + Vec2{U(lx), U(1)}, Thin(0.35f)), fur);
}

// Draws the central stack, then three boards on each side, then cabs below g. Screen and cab
// colours skip Lit and so do not change with the light; the tower behind the stack does.
void ScenePainter::Billboards(float g) {
    // Towers walled with screens, and the narrow stack of them at the crossroads.
    const float x = Across(0.5f);
    static const Rgba screens[] = {Hex(0xff4a6a), Hex(0x3ad0ff), Hex(0xffd23a),
                                   Hex(0x6aff8a), Hex(0xb06bff), Hex(0xff8a3a)};
    Fill(Rect(x - U(5), g - U(50), x + U(5), g + 1), Lit(Hex(0x3a3e5a), 0.2f));
    for (int i = 0; i < 6; ++i) {
        const float y = g - U(48) + U(static_cast<float>(i) * 7.5f);
        Fill(Rect(x - U(5.5f), y, x + U(5.5f), y + U(6)), screens[(i + 2) % 6], 0.9f);
        Fill(Rect(x - U(4), y + U(1.5f), x + U(2), y + U(2.5f)), Hex(0xffffff), 0.7f);
    }
    for (const float s : {-1.f, 1.f})
        for (int i = 0; i < 3; ++i) {
            // The boards step outwards and down, with centres 10, 21 and 32 units from the middle.
            // They are 16 wide but only 11 apart, so each outer one covers a corner of the one
            // before.
            const float bx = x + s * U(10 + static_cast<float>(i) * 11), w = U(8),
                        y = g - U(40 - static_cast<float>(i) * 9);
            // The comparison counts as 0 or 1, so the left side takes colours 0, 2 and 4 and the
            // right side 1, 3 and 5, and no two boards share one.
            const Rgba c = screens[(i * 2 + (s > 0)) % 6];
            Fill(Rect(bx - w, y - U(1), bx + w, y + U(9)), Hex(0x20223a));
            Fill(Rect(bx - w + U(0.6f), y - U(0.4f), bx + w - U(0.6f), y + U(8.4f)), c, 0.85f);
            Fill(Circle({bx - w * 0.4f, y + U(4)}, U(2.2f)), Hex(0xffffff), 0.5f);
            Fill(Rect(bx, y + U(2.5f), bx + w * 0.7f, y + U(3.5f)), Hex(0xffffff), 0.6f);
        }
    // Yellow cabs on the street.
    for (float px = U(4); px < m_width; px += U(m_random.Range(9, 14))) {
        const float y = g + U(m_random.Range(4, 10));
        Fill(RoundRect({px, y}, {U(3), U(1)}, U(0.5f)), Hex(0xf6c83a));
        Fill(RoundRect({px, y - U(1.2f)}, {U(1.6f), U(0.8f)}, U(0.4f)), Hex(0xf6c83a));
    }
}

// The canopy is the upper half of an ellipse centred on its lower edge. Its half width is 0.75 of
// the picture's width, so the ends lie outside, and at the picture's edges the vault is still
// about 10 of its 14 units high.
void ScenePainter::Canopy(float g) {
    // A long vaulted screen over the street, glowing with colour.
    const float top = g - U(34), bottom = g - U(20);
    const Shape vault =
        Intersect(Ellipse({Across(0.5f), bottom}, {Across(0.75f), bottom - top}), Rect(-2, top, m_width + 2, bottom));
    // The stops spread over the full width: a point at 0.45 lies halfway between those at 0.3 and
    // 0.6 and gets an even blend of the two.
    Fill(vault, Linear({0, 0}, {m_width, 0},
                       {{0, Hex(0xff4fa8)}, {0.3f, Hex(0x6a4aff)}, {0.6f, Hex(0x3ae0ff)}, {1, Hex(0xffd23a)}}));
    for (float px = 0; px < m_width; px += U(3))
        Fill(Intersect(vault, Rect(px, top, px + Thin(0.15f), bottom)), Hex(0x1a1430), 0.5f);
    Fill(Grow(vault, U(2)), Hex(0xb06bff), 0.2f, U(4));
    for (float px = U(3); px < m_width; px += U(12)) Fill(Rect(px, bottom, px + U(1), g + 1), Lit(Hex(0x3a3550), 0.1f));
}

// The arrow and the letters get a dark backing before Glow draws their bright lines on top; in the
// other order the backing would hide the lines. The star has just a post behind it.
void ScenePainter::NeonSigns(float g) {
    // Old signs resting in the yard: an arrow, a star, big letters.
    const Rgba pink = Hex(0xff4fa8), cyan = Hex(0x3ae0ff), gold = Hex(0xffd23a);
    std::vector<Vec2> arrow{{Across(0.1f), g - U(20)},  {Across(0.3f), g - U(20)}, {Across(0.3f), g - U(24)},
                            {Across(0.38f), g - U(17)}, {Across(0.3f), g - U(10)}, {Across(0.3f), g - U(14)},
                            {Across(0.1f), g - U(14)}};
    Fill(Polygon(arrow), Hex(0x3a2a4a));
    Glow(Outline(Polygon(arrow), U(0.3f)), gold);
    for (float px = Across(0.12f); px < Across(0.3f); px += U(2))
        Fill(Circle({px, g - U(17)}, U(0.6f)), Lighter(gold, 0.4f));
    const Vec2 star{Across(0.58f), g - U(32)};
    Fill(Rect(star.x - U(0.6f), star.y, star.x + U(0.6f), g), Hex(0x3a3550));
    Glow(Outline(Polygon(StarPoints(star, U(8), U(3.5f), 5)), U(0.3f)), cyan);
    const char* word = "NEON";
    // Letters are 6.5 units apart and each backing is 6.8 wide, so the plates overlap by 0.3 and
    // form one board. The next plate starts 3.1 units from a letter's centre, past its half width
    // of 2.4, so it does not cover it. The count must match the length of word.
    for (int i = 0; i < 4; ++i) {
        const float lx = Across(0.68f) + U(static_cast<float>(i) * 6.5f), ly = g - U(4);
        const float w = U(2.4f), h = U(5);
        Shape glyph;
        switch (word[i]) {
            case 'N':
                glyph = Polyline({{lx - w, ly}, {lx - w, ly - h * 2}, {lx + w, ly}, {lx + w, ly - h * 2}}, U(0.3f));
                break;
            case 'E':
                glyph =
                    Union({Polyline({{lx + w, ly - h * 2}, {lx - w, ly - h * 2}, {lx - w, ly}, {lx + w, ly}}, U(0.3f)),
                           Segment({lx - w, ly - h}, {lx + w * 0.6f, ly - h}, U(0.3f))});
                break;
            // Letters without a case of their own are drawn as an oval, which suits the O. A new
            // letter in word needs its own case, or it would look like an O too.
            default: glyph = Outline(Ellipse({lx, ly - h}, {w, h}), U(0.3f)); break;
        }
        Fill(Rect(lx - w - U(1), ly - h * 2 - U(1), lx + w + U(1), ly + U(1)), Hex(0x2a2440));
        Glow(glyph, i % 2 ? pink : gold);
    }
}

// One random draw picks a leaf colour between yellow and orange for the whole tree. The crown
// spans about 0.46 to 1.17 of size above base and is filled last, so it hides the upper trunk and
// its marks.
void ScenePainter::AspenTree(Vec2 base, float size, float distance) {
    const Rgba bark = Lit(Hex(0xf0ece4), distance),
               leaf = Lit(Mix(Hex(0xf2c23a), Hex(0xf29a2a), m_random.Unit()), distance);
    Fill(Rect(base.x - size * 0.04f, base.y - size, base.x + size * 0.04f, base.y + 1), bark);
    for (float y = base.y - size * 0.8f; y < base.y; y += size * 0.12f)
        Fill(Rect(base.x - size * 0.04f, y, base.x + size * 0.01f, y + size * 0.02f), Lit(Hex(0x3a3a3a), distance),
             0.7f);
    const Shape crown = Union({Ellipse({base.x, base.y - size * 0.85f}, {size * 0.2f, size * 0.32f}),
                               Circle({base.x - size * 0.12f, base.y - size * 0.6f}, size * 0.14f),
                               Circle({base.x + size * 0.13f, base.y - size * 0.66f}, size * 0.13f)});
    Fill(crown, Vertical(base.y - size * 1.2f, base.y - size * 0.5f, Lighter(leaf, 0.15f), Darker(leaf, 0.1f)));
}

// Raises a trunk to half of size and spreads four limbs from that fork. Each pair gives a tip as
// fractions of size from base, with negative dy pointing up: the third lies 0.05 to the right and
// 1.05 up.
void ScenePainter::JoshuaTree(Vec2 base, float size) {
    const Rgba trunk = Lit(Hex(0x6a5a48), 0.f), leaf = Lit(Hex(0x5a8a4a), 0.f);
    const Vec2 fork = base + Vec2{0, -size * 0.5f};
    Fill(Segment(base, fork, size * 0.06f), trunk);
    for (const auto& [dx, dy] :
         {std::pair{-0.35f, -0.85f}, std::pair{0.3f, -0.95f}, std::pair{0.05f, -1.05f}, std::pair{-0.5f, -0.6f}}) {
        const Vec2 tip = base + Vec2{size * dx, size * dy};
        // The middle point is pushed outwards by a fifth of dx so that the limb bows: for dx =
        // -0.35 it moves from -0.175 to -0.245 of size. The tuft is filled afterwards and covers
        // the limb's end.
        Fill(Sweep(fork, Lerp(fork, tip, 0.5f) + Vec2{size * dx * 0.2f, 0}, tip, [&](float) { return size * 0.04f; }),
             trunk);
        Fill(Polygon(StarPoints(tip, size * 0.12f, size * 0.05f, 9)), leaf);
    }
}

}  // namespace Glimora::Art
