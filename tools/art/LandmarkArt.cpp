// The scene painter's landmarks: the buildings, monuments and sights that name a place, placed
// by a landscape, and what stands on a beach or out at sea.
#include "ScenePainter.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace Glimora::Art {

void ScenePainter::Block(float x0, float y0, float x1, float y1, Rgba colour) {
    Fill(Rect(x0, y0, x1, y1), Vertical(y0, y1, Lighter(colour, 0.06f), Darker(colour, 0.1f)));
}

void ScenePainter::WindowRows(float x0, float y0, float x1, float y1, float cellW, float cellH, Rgba pane,
                              float distance) {
    for (float y = y0; y + cellH * 0.7f < y1; y += cellH)
        for (float x = x0; x + cellW * 0.7f < x1; x += cellW) {
            const Shape window = Rect(x + cellW * 0.22f, y + cellH * 0.2f, x + cellW * 0.78f, y + cellH * 0.8f);
            const bool lit = Dark() && m_random.Chance(std::min(m_sky.lit + 0.2f, 1.f));
            Fill(window, lit ? Lit(Hex(0xffd98a), distance * 0.3f) : Lit(pane, distance), 0.9f);
        }
}

void ScenePainter::Colonnade(float x0, float x1, float g, float height, int columns, Rgba stone, Rgba shade) {
    const float step = (x1 - x0) / static_cast<float>(columns);
    Fill(Rect(x0 - U(2), g - U(3), x1 + U(2), g + 2), Vertical(g - U(3), g, stone, shade));
    Fill(Rect(x0 - U(1), g - U(4.2f), x1 + U(1), g - U(3)), shade);
    Fill(Rect(x0, g - U(3) - height, x1, g - U(4.2f)), Darker(shade, 0.25f));
    for (int i = 0; i < columns; ++i) {
        const float cx = x0 + step * (static_cast<float>(i) + 0.5f);
        Fill(Rect(cx - step * 0.22f, g - U(3) - height, cx + step * 0.22f, g - U(4.2f)),
             Linear({cx - step * 0.22f, 0}, {cx + step * 0.22f, 0}, Lighter(stone, 0.1f), shade));
    }
    Fill(Rect(x0 - U(1), g - U(6.5f) - height, x1 + U(1), g - U(3) - height), stone);
    Fill(Rect(x0 - U(1), g - U(4) - height, x1 + U(1), g - U(3.2f) - height), shade, 0.8f);
}

void ScenePainter::ReflectingPool(float top, float bottom, float x, float halfWidth) {
    const Shape pool = Rect(Across(0.1f), top, Across(0.9f), bottom);
    Fill(pool, Vertical(top, bottom, Mix(m_sky.horizon, m_sky.middle, 0.5f), m_sky.middle));
    Fill(Intersect(pool, Rect(x - halfWidth, top, x + halfWidth, bottom)), Lit(Hex(0xf1ece2), 0.3f), 0.35f);
    Fill(Outline(pool, Thin(0.3f)), Lit(Hex(0xd9d2c2), 0.1f));
}

Shape ScenePainter::Flag(Vec2 top, float size, Rgba colour) {
    const Shape pole = Segment(top, top + Vec2{0, size * 2.4f}, Thin(0.15f));
    const Shape cloth = Polygon({top, top + Vec2{size * 1.3f, size * 0.15f}, top + Vec2{size * 1.2f, size * 0.75f},
                                 top + Vec2{0, size * 0.7f}});
    Fill(pole, Lit(Hex(0xdddddd), 0.2f));
    Fill(cloth, colour);
    return Union(pole, cloth);
}

void ScenePainter::Bulbs(Vec2 from, Vec2 to, int count, Rgba colour, float radius) {
    for (int i = 0; i <= count; ++i) {
        const Vec2 at = Lerp(from, to, static_cast<float>(i) / static_cast<float>(std::max(count, 1)));
        if (Dark()) Fill(Circle(at, radius * 2.5f), colour, 0.3f, radius * 2);
        Fill(Circle(at, radius), Dark() ? Lighter(colour, 0.5f) : colour);
    }
}

float ScenePainter::MotifScale(Landmark landmark) {
    switch (landmark) {
        case Landmark::Observatory: return 1.7f;
        case Landmark::Museum:
        case Landmark::CastleTower:
        case Landmark::StoneCarvings:
        case Landmark::GoldDome: return 1.4f;
        case Landmark::Memorial: return 1.6f;
        case Landmark::Needle: return 1.4f;
        case Landmark::Spires:
        case Landmark::WhiteHouse: return 1.2f;
        default: return 1.f;
    }
}

void ScenePainter::PaintMotif(Landmark landmark, float x, float g, float d) {
    Scaled(MotifScale(landmark), [&] { PaintMotifAtSize(landmark, x, g, d); });
}

void ScenePainter::PaintMotifAtSize(Landmark landmark, float x, float g, float d) {
    switch (landmark) {
        case Landmark::Flatiron: Flatiron(x, g, d); break;
        case Landmark::GoldSpire: GoldSpire(x, g, d); break;
        case Landmark::CastleTower: CastleTower(x, g, d); break;
        case Landmark::Obelisk: Obelisk(x, d, 1.3f); break;
        case Landmark::Museum: Museum(x, g, d); break;
        case Landmark::GoldDome: PaintLandmark(Landmark::Capitol, x, d, true); break;
        case Landmark::Columns: Temple(x, g, d); break;
        case Landmark::WhiteHouse: WhiteHouse(x, g, d); break;
        case Landmark::Steeple: Steeple(x, g, d); break;
        case Landmark::SpanishTower: SpanishTower(x, g, d); break;
        case Landmark::Castle: Castle(x, g, d); break;
        case Landmark::Mission: Mission(x, g, d); break;
        case Landmark::Observatory: Observatory(x, g, d); break;
        case Landmark::Villa: Villa(x, g, d, false); break;
        case Landmark::GrandHotel: Villa(x, g, d, true); break;
        case Landmark::Statue: Statue(x, g, d); break;
        case Landmark::IslandPrison: IslandPrison(x, g, d); break;
        case Landmark::Memorial: Memorial(x, g, d); break;
        case Landmark::LibertyBell: LibertyBell(x, g, d); break;
        case Landmark::Bean: Bean(x, g, d); break;
        case Landmark::Fountain: Fountain(x, g, d); break;
        case Landmark::Arch: GatewayArch(x, g, d); break;
        case Landmark::HighLine: HighLine(g, d); break;
        case Landmark::ChinaGate: ChinaGate(x, g, d); break;
        case Landmark::ZigzagStreet: ZigzagStreet(g); break;
        case Landmark::YellowBridges: YellowBridges(g); break;
        case Landmark::BowBridge: BowBridge(x, g, d); break;
        case Landmark::Ballpark: Ballpark(x, g, d); break;
        case Landmark::Coaster: Coaster(x, g, d); break;
        case Landmark::HollywoodSign: HollywoodSign(x, g, d); break;
        case Landmark::Spires: Spires(x, g, d); break;
        case Landmark::StoneCarvings: StoneCarvings(x, g, d); break;
        case Landmark::Market:
        case Landmark::MarketSign: Market(x, g, d, landmark == Landmark::MarketSign); break;
        case Landmark::GaslampArch: GaslampArch(x, g, d); break;
        case Landmark::Pergola: Pergola(x, g, d); break;
        case Landmark::Stratosphere: Stratosphere(x, g); break;
        case Landmark::Needle: NeedleTower(x, g, d); break;
        default: PaintLandmark(landmark, x, d); break;
    }
}

void ScenePainter::Flatiron(float x, float g, float d) {
    const Rgba stone = Lit(Hex(0xe2cfae), d), side = Lit(Hex(0xb89f80), d);
    const float top = g - U(58);
    // The narrow prow faces us; both long sides fall away behind it.
    Fill(Polygon({{x - U(11), g + 2}, {x - U(10), top + U(3)}, {x - U(1.5f), top}, {x - U(1.5f), g + 2}}), side);
    Fill(Polygon({{x + U(1.5f), g + 2}, {x + U(1.5f), top}, {x + U(12), top + U(4)}, {x + U(13), g + 2}}),
         Vertical(top, g, Lighter(stone, 0.05f), Darker(stone, 0.08f)));
    Fill(RoundRect({x, (top + g) / 2}, {U(1.8f), (g - top) / 2}, U(1.2f)), Lighter(stone, 0.1f));
    WindowRows(x + U(2), top + U(4), x + U(12), g - U(2), U(1.7f), U(2.6f), Hex(0x6d7f99), d);
    WindowRows(x - U(10), top + U(5), x - U(1.6f), g - U(2), U(1.7f), U(2.6f), Hex(0x55657c), d);
    Fill(Rect(x - U(10.5f), top - U(1), x + U(12.5f), top + U(1.2f)), Darker(stone, 0.12f));
}

void ScenePainter::GoldSpire(float x, float g, float d) {
    const Rgba body = Lit(Hex(0x8a9cbc), d), gold = Lit(Hex(0xf2c04a), d);
    const float top = g - U(46);
    Fill(Rect(x - U(6), top, x + U(6), g + 2), Vertical(top, g, Lighter(body, 0.08f), Darker(body, 0.1f)));
    WindowRows(x - U(5.5f), top + U(2), x + U(5.5f), g - U(1), U(1.6f), U(2.2f), Hex(0xc4d2e8), d);
    // Stepped lattice top, then the gold needle.
    Fill(Polygon({{x - U(6), top + 1}, {x, top - U(10)}, {x + U(6), top + 1}}), Lit(Hex(0xc8cfdc), d));
    for (int i = 1; i < 4; ++i)
        Fill(Rect(x - U(6) + U(1.5f * static_cast<float>(i)), top - U(2.5f * static_cast<float>(i)),
                  x + U(6) - U(1.5f * static_cast<float>(i)), top - U(2.5f * static_cast<float>(i)) + Thin(0.25f)),
             gold, 0.9f);
    Fill(Polygon({{x - U(1.1f), top - U(9)}, {x, top - U(20)}, {x + U(1.1f), top - U(9)}}), gold);
    if (Dark()) Fill(Circle({x, top - U(8)}, U(6)), gold, 0.25f, U(4));
}

void ScenePainter::CastleTower(float x, float g, float d) {
    const Rgba stone = Lit(Hex(0xe6d6a8), d), shade = Lit(Hex(0xbfa878), d);
    auto battlement = [&](float x0, float x1, float y) {
        for (float bx = x0; bx < x1 - U(0.5f); bx += U(1.6f)) Fill(Rect(bx, y - U(1.2f), bx + U(0.9f), y + 1), stone);
    };
    Fill(Rect(x - U(12), g - U(14), x + U(12), g + 2), Vertical(g - U(14), g, stone, shade));
    battlement(x - U(12), x + U(12), g - U(14));
    for (const float s : {-1.f, 1.f}) {
        Fill(Rect(x + s * U(10) - U(1.6f), g - U(19), x + s * U(10) + U(1.6f), g - U(13)), stone);
        Fill(Polygon({{x + s * U(10) - U(1.6f), g - U(19)},
                      {x + s * U(10), g - U(22)},
                      {x + s * U(10) + U(1.6f), g - U(19)}}),
             shade);
    }
    Fill(Rect(x - U(3.5f), g - U(34), x + U(3.5f), g - U(13)), Vertical(g - U(34), g, stone, shade));
    battlement(x - U(3.5f), x + U(3.5f), g - U(34));
    Fill(Rect(x - U(2), g - U(42), x + U(2), g - U(34)), stone);
    Fill(Polygon({{x - U(1.4f), g - U(42)}, {x, g - U(48)}, {x + U(1.4f), g - U(42)}}), shade);
    for (float y = g - U(31); y < g - U(15); y += U(5))
        Fill(RoundRect({x, y}, {U(0.8f), U(1.5f)}, U(0.7f)), Dark() ? Hex(0xffd98a) : Darker(shade, 0.3f));
    Fill(RoundRect({x, g - U(4)}, {U(2), U(3.5f)}, U(1.8f)), Darker(shade, 0.35f));
}

void ScenePainter::Temple(float x, float g, float d) {
    const Rgba stone = Lit(Hex(0xf3efe6), d), shade = Lit(Hex(0xcfc7b8), d);
    Colonnade(x - U(22), x + U(22), g, U(16), 12, stone, shade);
    Fill(Rect(x - U(17), g - U(26), x + U(17), g - U(22.4f)), stone);
    Fill(Rect(x - U(17), g - U(24.5f), x + U(17), g - U(24)), shade);
    // The seated figure, dim inside.
    Fill(Ellipse({x, g - U(10)}, {U(2), U(3)}), Darker(shade, 0.35f), 0.8f);
}

void ScenePainter::WhiteHouse(float x, float g, float d) {
    const Rgba white = Lit(Hex(0xf7f5ef), d), shade = Lit(Hex(0xd6d2c8), d);
    Block(x - U(26), g - U(15), x + U(26), g + 2, white);
    Fill(Rect(x - U(27), g - U(16.5f), x + U(27), g - U(15)), shade);
    for (float wx = x - U(24); wx < x + U(24); wx += U(4))
        if (std::fabs(wx + U(1) - x) > U(8))
            for (const float wy : {g - U(12), g - U(6)})
                Fill(Rect(wx + U(1), wy, wx + U(2.6f), wy + U(3)), Dark() ? Hex(0xffe2a0) : Lit(Hex(0x6a7488), d));
    // The round portico under its balustrade.
    Fill(Ellipse({x, g - U(16.5f)}, {U(8), U(1.5f)}), white);
    for (int i = -3; i <= 3; ++i)
        Fill(Rect(x + U(2.2f * static_cast<float>(i)) - U(0.45f), g - U(16),
                  x + U(2.2f * static_cast<float>(i)) + U(0.45f), g),
             Lighter(white, 0.1f));
    Fill(Rect(x - U(8), g - U(19), x + U(8), g - U(16.5f)), white);
    Flag({x, g - U(27)}, U(2.2f), Lit(Hex(0xd8453c), d));
    Fill(Rect(x - U(30), g - U(1), x + U(30), g + 2), Lit(Hex(0xe8e2d4), d));
}

void ScenePainter::Steeple(float x, float g, float d) {
    const Rgba brick = Lit(Hex(0xa9473a), d), white = Lit(Hex(0xf6f3ea), d);
    Block(x - U(9), g - U(16), x + U(9), g + 2, brick);
    Fill(Polygon({{x - U(10), g - U(16)}, {x, g - U(22)}, {x + U(10), g - U(16)}}), Darker(brick, 0.25f));
    for (const float s : {-1.f, 1.f})
        for (const float f : {0.35f, 0.75f})
            Fill(RoundRect({x + s * U(9) * f, g - U(9)}, {U(1.1f), U(2.6f)}, U(1)), Dark() ? Hex(0xffd98a) : white,
                 0.9f);
    Fill(Rect(x - U(3.5f), g - U(30), x + U(3.5f), g - U(14)), brick);
    Fill(Rect(x - U(3), g - U(36), x + U(3), g - U(30)), white);
    Fill(Rect(x - U(2.2f), g - U(41), x + U(2.2f), g - U(36)), white);
    Fill(RoundRect({x, g - U(38.5f)}, {U(0.8f), U(1.6f)}, U(0.7f)), Darker(white, 0.5f));
    Fill(Polygon({{x - U(1.8f), g - U(41)}, {x, g - U(58)}, {x + U(1.8f), g - U(41)}}), white);
    Fill(Segment({x, g - U(58)}, {x, g - U(61)}, Thin(0.2f)), Lit(Hex(0xd0a040), d));
}

void ScenePainter::SpanishTower(float x, float g, float d) {
    const Rgba stone = Lit(Hex(0xf2e6cf), d), shade = Lit(Hex(0xd6c4a2), d), tile = Lit(Hex(0x3f7fc2), d),
               gold = Lit(Hex(0xf0c24a), d);
    Block(x - U(18), g - U(12), x + U(18), g + 2, stone);
    for (float ax = x - U(15); ax < x + U(16); ax += U(5))
        Fill(RoundRect({ax, g - U(4)}, {U(1.6f), U(4)}, U(1.5f)), Darker(shade, 0.2f));
    Fill(Rect(x - U(4.5f), g - U(38), x + U(4.5f), g - U(12)), Vertical(g - U(38), g, stone, shade));
    Fill(Rect(x - U(3.5f), g - U(45), x + U(3.5f), g - U(38)), stone);
    Fill(RoundRect({x, g - U(41)}, {U(1.2f), U(2.4f)}, U(1.1f)), Darker(shade, 0.4f));
    const Shape dome =
        Intersect(Ellipse({x, g - U(45)}, {U(3.6f), U(5)}), Rect(x - U(4), g - U(51), x + U(4), g - U(45)));
    Fill(dome, Vertical(g - U(51), g - U(45), Lighter(tile, 0.2f), tile));
    for (float y = g - U(50); y < g - U(45); y += U(1.4f))
        Fill(Intersect(dome, Rect(x - U(4), y, x + U(4), y + Thin(0.2f))), gold, 0.8f);
    Fill(Segment({x, g - U(50)}, {x, g - U(55)}, Thin(0.25f)), gold);
    Fill(Intersect(Rect(x - U(4.5f), g - U(38), x + U(4.5f), g - U(12)), Rect(x + U(1.5f), g - U(38), x + U(5), g)),
         Darker(shade, 0.1f), 0.6f);
}

void ScenePainter::Castle(float x, float g, float d) {
    const Rgba wall = Lit(Hex(0xf4ecf2), d), shade = Lit(Hex(0xd4c6dc), d), pink = Lit(Hex(0xf28ab8), d),
               blue = Lit(Hex(0x4a7fd8), d), gold = Lit(Hex(0xf4c94a), d);
    auto turret = [&](float tx, float w, float top, Rgba roof) {
        Fill(Rect(tx - w, top, tx + w, g + 2), Linear({tx - w, 0}, {tx + w, 0}, Lighter(wall, 0.05f), shade));
        Fill(Polygon({{tx - w * 1.35f, top + U(0.5f)}, {tx, top - w * 3.6f}, {tx + w * 1.35f, top + U(0.5f)}}),
             Linear({tx - w, 0}, {tx + w, 0}, Lighter(roof, 0.15f), Darker(roof, 0.15f)));
        Fill(Segment({tx, top - w * 3.6f}, {tx, top - w * 3.6f - U(2)}, Thin(0.15f)), gold);
        Fill(RoundRect({tx, top + w * 1.4f}, {w * 0.28f, w * 0.5f}, w * 0.25f),
             Dark() ? Hex(0xffe09a) : Darker(shade, 0.3f));
    };
    Fill(Rect(x - U(18), g - U(12), x + U(18), g + 2), Vertical(g - U(12), g, wall, shade));
    turret(x - U(17), U(2.4f), g - U(18), blue);
    turret(x + U(17), U(2.4f), g - U(18), blue);
    turret(x - U(9), U(3), g - U(26), pink);
    turret(x + U(9), U(3), g - U(26), pink);
    turret(x, U(4.2f), g - U(34), blue);
    turret(x - U(4), U(1.6f), g - U(30), pink);
    turret(x + U(4.5f), U(1.6f), g - U(29), pink);
    Fill(RoundRect({x, g - U(3.5f)}, {U(3), U(4)}, U(2.8f)), Darker(shade, 0.4f));
    if (Dark())
        for (int i = 0; i < 5; ++i) {
            const Vec2 at{x + U(m_random.Range(-26, 26)), g - U(m_random.Range(42, 58))};
            const Rgba spark = Hsv(m_random.Unit(), 0.6f, 1.f);
            for (int r = 0; r < 10; ++r) {
                const float a = static_cast<float>(r) * kPi / 5;
                Fill(Segment(at + Vec2{std::sin(a), std::cos(a)} * U(1.2f), at + Vec2{std::sin(a), std::cos(a)} * U(4),
                             Thin(0.18f)),
                     spark, 0.9f);
            }
        }
}

void ScenePainter::Mission(float x, float g, float d) {
    const Rgba stone = Lit(Hex(0xe4d2b0), d), shade = Lit(Hex(0xbda784), d);
    // The curved hump of the parapet over a plain facade.
    const Shape facade =
        Union({Rect(x - U(20), g - U(20), x + U(20), g + 2),
               Intersect(Ellipse({x, g - U(20)}, {U(9), U(8)}), Rect(x - U(10), g - U(30), x + U(10), g - U(19))),
               Rect(x - U(10), g - U(24), x + U(10), g - U(19))});
    Fill(Grow(Grow(facade, -U(0.6f)), U(0.6f)), Vertical(g - U(28), g, Lighter(stone, 0.05f), shade));
    Fill(Rect(x - U(20), g - U(21), x + U(20), g - U(20)), shade);
    Fill(RoundRect({x, g - U(6)}, {U(3.2f), U(6.5f)}, U(3)), Lit(Hex(0x6a4a32), d));
    for (const float s : {-1.f, 1.f}) {
        Fill(Rect(x + s * U(7) - U(0.7f), g - U(18), x + s * U(7) + U(0.7f), g - U(2)), shade);
        Fill(Rect(x + s * U(11) - U(0.7f), g - U(18), x + s * U(11) + U(0.7f), g - U(2)), shade);
        Fill(RoundRect({x + s * U(9), g - U(13)}, {U(1), U(2.2f)}, U(0.9f)), Darker(shade, 0.35f));
        Fill(RoundRect({x + s * U(16), g - U(10)}, {U(1.2f), U(2)}, U(1)), Darker(shade, 0.3f));
    }
    Fill(RoundRect({x, g - U(24)}, {U(1.2f), U(1.8f)}, U(1)), Darker(shade, 0.35f));
    Flag({x, g - U(36)}, U(2), Lit(Hex(0xd8453c), d));
}

void ScenePainter::Observatory(float x, float g, float d) {
    const Rgba white = Lit(Hex(0xf4f1ea), d), copper = Lit(Hex(0x5c8a86), d);
    Fill(Rect(x - U(15), g - U(9), x + U(15), g + 2), Vertical(g - U(9), g, white, Darker(white, 0.12f)));
    auto dome = [&](float dx, float r, float base) {
        Fill(Rect(dx - r, base, dx + r, g - U(8)), white);
        Fill(Intersect(Circle({dx, base}, r), Rect(dx - r, base - r, dx + r, base)),
             Linear({dx - r, 0}, {dx + r, 0}, Lighter(copper, 0.2f), Darker(copper, 0.15f)));
    };
    dome(x, U(6), g - U(14));
    dome(x - U(13), U(3), g - U(10));
    dome(x + U(13), U(3), g - U(10));
    for (float wx = x - U(10); wx <= x + U(10); wx += U(4))
        Fill(RoundRect({wx, g - U(4)}, {U(0.8f), U(2)}, U(0.7f)), Dark() ? Hex(0xffe09a) : Darker(white, 0.35f));
    if (Dark())
        Fill(Polygon({{x, g - U(18)}, {x - U(12), g - U(70)}, {x - U(4), g - U(70)}}), Hex(0xfff4c8), 0.18f, U(2));
}

void ScenePainter::Villa(float x, float g, float d, bool turrets) {
    const Rgba wall = Lit(Hex(turrets ? 0xfbf7ef : 0xf3e3c8), d), roof = Lit(Hex(0xc8553c), d);
    Block(x - U(22), g - U(12), x + U(22), g + 2, wall);
    Fill(Polygon({{x - U(24), g - U(12)}, {x - U(18), g - U(17)}, {x + U(18), g - U(17)}, {x + U(24), g - U(12)}}),
         roof);
    if (turrets) {
        for (const float s : {-1.f, 0.f, 1.f}) {
            const float tx = x + s * U(15), w = s == 0 ? U(5) : U(3.5f);
            Block(tx - w, g - U(s == 0 ? 22.f : 18.f), tx + w, g - U(10), wall);
            Fill(Polygon({{tx - w * 1.2f, g - U(s == 0 ? 22.f : 18.f)},
                          {tx, g - U(s == 0 ? 34.f : 26.f)},
                          {tx + w * 1.2f, g - U(s == 0 ? 22.f : 18.f)}}),
                 roof);
        }
    } else {
        Block(x - U(7), g - U(20), x + U(7), g - U(12), wall);
        Fill(Polygon({{x - U(8.5f), g - U(20)}, {x, g - U(25)}, {x + U(8.5f), g - U(20)}}), roof);
        for (const float s : {-1.f, 1.f}) RoundTree({x + s * U(27), g + U(1)}, U(6), d);
    }
    for (float wx = x - U(20); wx < x + U(20); wx += U(3.5f))
        Fill(RoundRect({wx + U(1.7f), g - U(6)}, {U(0.8f), U(1.8f)}, U(0.7f)),
             Dark() ? Hex(0xffe09a) : Lit(Hex(0x5a6a80), d));
}

void ScenePainter::Museum(float x, float g, float d) {
    const Rgba white = Lit(Hex(0xf6f3ec), d), shade = Lit(Hex(0xd4cfc4), d);
    Block(x - U(30), g - U(8), x - U(6), g + 2, white);
    Block(x + U(4), g - U(11), x + U(30), g + 2, white);
    Fill(Intersect(Circle({x - U(1), g - U(8)}, U(8)), Rect(x - U(10), g - U(16), x + U(8), g + 2)), shade);
    Fill(Rect(x - U(9), g - U(8), x + U(7), g + 2), white);
    for (float y = g - U(6); y < g; y += U(2.2f)) Fill(Rect(x - U(30), y, x + U(30), y + Thin(0.12f)), shade, 0.6f);
    for (float wx = x + U(6); wx < x + U(29); wx += U(3))
        Fill(Rect(wx, g - U(9), wx + U(1.8f), g - U(3)), Lit(Hex(0x7a8aa0), d));
}

void ScenePainter::Statue(float x, float g, float d) {
    const Rgba stone = Lit(Hex(0xd8cba8), d), copper = Lit(Hex(0x74c2a6), d), island = Lit(Hex(0x5c9a5a), d);
    Fill(Ellipse({x, g + U(1)}, {U(18), U(3.5f)}), island);
    for (const float s : {-1.f, 1.f}) RoundTree({x + s * U(13), g + U(0.5f)}, U(3), d);
    // The star-shaped fort, the pedestal, then the figure holding her torch up.
    Fill(Polygon({{x - U(10), g}, {x - U(8), g - U(3)}, {x + U(8), g - U(3)}, {x + U(10), g}}), Darker(stone, 0.15f));
    Fill(
        Polygon({{x - U(4.5f), g - U(3)}, {x - U(3.2f), g - U(20)}, {x + U(3.2f), g - U(20)}, {x + U(4.5f), g - U(3)}}),
        Linear({x - U(4), 0}, {x + U(4), 0}, Lighter(stone, 0.1f), Darker(stone, 0.12f)));
    Fill(Rect(x - U(4), g - U(22), x + U(4), g - U(20)), stone);
    const Shape figure = Union(
        {Polygon(
             {{x - U(2.8f), g - U(22)}, {x - U(1.6f), g - U(37)}, {x + U(1.5f), g - U(37)}, {x + U(2.6f), g - U(22)}}),
         Circle({x, g - U(38.4f)}, U(1.3f)), Segment({x + U(1), g - U(35.5f)}, {x + U(2.6f), g - U(45)}, U(0.6f)),
         Segment({x - U(1.2f), g - U(33)}, {x - U(2.6f), g - U(29.5f)}, U(0.5f)),
         RoundRect({x - U(2.9f), g - U(30.5f)}, {U(0.9f), U(1.9f)}, U(0.3f)),
         Rect(x + U(2.1f), g - U(47), x + U(3.3f), g - U(45))});
    Fill(figure, Linear({x - U(3), 0}, {x + U(3), 0}, Lighter(copper, 0.12f), Darker(copper, 0.18f)));
    for (int i = -2; i <= 2; ++i) {
        const float a = static_cast<float>(i) * 0.42f;
        Fill(Segment({x, g - U(39)}, {x + std::sin(a) * U(2.8f), g - U(39) - std::cos(a) * U(2.8f)}, U(0.32f)), copper);
    }
    const Vec2 flame{x + U(2.7f), g - U(48.6f)};
    if (Dark()) Fill(Circle(flame, U(5)), Hex(0xffd060), 0.35f, U(4));
    Fill(Union(Circle(flame, U(1.1f)),
               Polygon({flame + Vec2{-U(1), 0}, flame + Vec2{0, -U(2.4f)}, flame + Vec2{U(1), 0}})),
         Lit(Hex(0xffc23a), d * 0.5f));
}

void ScenePainter::IslandPrison(float x, float g, float d) {
    const Rgba rock = Lit(Hex(0x8a8478), d), white = Lit(Hex(0xe8e4da), d), green = Lit(Hex(0x5f8c4e), d);
    const Shape island = Grow(Grow(Polygon({{x - U(34), g + U(2)},
                                            {x - U(26), g - U(6)},
                                            {x - U(10), g - U(9)},
                                            {x + U(14), g - U(8)},
                                            {x + U(28), g - U(4)},
                                            {x + U(36), g + U(2)}}),
                                   -U(1)),
                              U(1));
    Fill(island, Vertical(g - U(9), g + U(2), rock, Darker(rock, 0.2f)));
    Fill(Intersect(island, Rect(x - U(40), g - U(10), x + U(40), g - U(6))), green, 0.8f);
    Block(x - U(16), g - U(16), x + U(12), g - U(7), white);
    WindowRows(x - U(15), g - U(15), x + U(11), g - U(8), U(2), U(3), Hex(0x59606e), d);
    Block(x + U(12), g - U(12), x + U(22), g - U(6), Darker(white, 0.08f));
    // The lighthouse and the water tower.
    Fill(Polygon({{x - U(21), g - U(8)}, {x - U(20), g - U(26)}, {x - U(18), g - U(26)}, {x - U(17), g - U(8)}}),
         white);
    Fill(Rect(x - U(20.5f), g - U(29), x - U(17.5f), g - U(26)), Dark() ? Hex(0xfff0b0) : Darker(white, 0.2f));
    Fill(Polygon({{x - U(21), g - U(29)}, {x - U(19), g - U(31)}, {x - U(17), g - U(29)}}), Darker(white, 0.4f));
    for (const float s : {-1.f, 1.f})
        Fill(Segment({x + U(26) + s * U(2), g - U(5)}, {x + U(26) + s * U(1.2f), g - U(14)}, Thin(0.2f)),
             Darker(rock, 0.3f));
    Fill(RoundRect({x + U(26), g - U(16)}, {U(2.6f), U(2.4f)}, U(0.8f)), Darker(white, 0.15f));
}

void ScenePainter::Memorial(float x, float g, float d) {
    const Rgba white = Lit(Hex(0xf6f6f2), d), shade = Lit(Hex(0xcfd6dc), d);
    // Long and white, sagging in the middle, floating over the sunken ship.
    Fill(Ellipse({x, g + U(2)}, {U(26), U(1.4f)}), Lit(Hex(0x5a6a78), d), 0.5f);
    const Shape body = Polygon({{x - U(22), g - U(10)},
                                {x - U(8), g - U(6)},
                                {x + U(8), g - U(6)},
                                {x + U(22), g - U(10)},
                                {x + U(21), g - U(2)},
                                {x - U(21), g - U(2)}});
    Fill(body, Vertical(g - U(10), g - U(2), white, shade));
    for (float wx = x - U(18); wx < x + U(18); wx += U(2.6f))
        Fill(Rect(wx, g - U(6), wx + U(1.4f), g - U(4)), Darker(shade, 0.3f));
    Fill(Rect(x - U(19), g - U(2), x + U(19), g + U(1)), Darker(shade, 0.2f));
    Flag({x + U(24), g - U(18)}, U(2), Lit(Hex(0xd8453c), d));
}

void ScenePainter::LibertyBell(float x, float g, float d) {
    const Rgba bronze = Lit(Hex(0x8a6a3c), d), wood = Lit(Hex(0x6a4a2c), d), brick = Lit(Hex(0xb65a44), d);
    Block(x - U(40), g - U(22), x + U(40), g + 2, brick);
    WindowRows(x - U(38), g - U(20), x - U(16), g - U(2), U(4), U(7), Hex(0xf2ead8), 0.2f);
    WindowRows(x + U(16), g - U(20), x + U(38), g - U(2), U(4), U(7), Hex(0xf2ead8), 0.2f);
    Fill(Rect(x - U(16), g - U(24), x + U(16), g + 2), Lit(Hex(0xf1ece2), d * 0.5f));
    Fill(Rect(x - U(11), g - U(35), x + U(11), g - U(32)), wood);
    for (const float s : {-1.f, 1.f}) Fill(Rect(x + s * U(10) - U(1), g - U(35), x + s * U(10) + U(1), g + 2), wood);
    const Shape bell = Union(Sweep({x - U(3.5f), g - U(31)}, {x - U(4.5f), g - U(18)}, {x - U(8), g - U(13)},
                                   [this](float t) { return U(0.4f + 1.8f * t); }),
                             Union(Sweep({x + U(3.5f), g - U(31)}, {x + U(4.5f), g - U(18)}, {x + U(8), g - U(13)},
                                         [this](float t) { return U(0.4f + 1.8f * t); }),
                                   Polygon({{x - U(4), g - U(32)},
                                            {x + U(4), g - U(32)},
                                            {x + U(7.4f), g - U(13.5f)},
                                            {x - U(7.4f), g - U(13.5f)}})));
    Fill(bell, Linear({x - U(7), 0}, {x + U(7), 0}, Lighter(bronze, 0.25f), Darker(bronze, 0.25f)));
    Fill(Rect(x - U(8), g - U(15.5f), x + U(8), g - U(14.5f)), Darker(bronze, 0.3f));
    Fill(Polyline(
             {{x + U(0.5f), g - U(14)}, {x + U(1.5f), g - U(18)}, {x + U(0.6f), g - U(21)}, {x + U(1.4f), g - U(25)}},
             Thin(0.22f)),
         Darker(bronze, 0.6f));
}

void ScenePainter::Bean(float x, float g, float d) {
    const Rgba steel = Lit(Hex(0xa8b4c6), d);
    Fill(Rect(-2, g - U(1), m_width + 2, m_height + 2),
         Vertical(g, m_height, Lit(Hex(0xd8d2c8), d), Lit(Hex(0xbcb4a8), 0.f)));
    g += U(12);
    const Shape bean = Union(Ellipse({x, g - U(13)}, {U(22), U(11)}), Ellipse({x, g - U(7)}, {U(17), U(7)}));
    const Shape shaped = Subtract(bean, Ellipse({x, g + U(2)}, {U(8), U(5)}));
    Fill(shaped, Vertical(g - U(24), g, Mix(m_sky.top, steel, 0.4f), Darker(steel, 0.25f)));
    // The skyline bends across its mirror surface.
    Fill(Intersect(shaped, BelowCurve(
                               -2, m_width + 2,
                               [=, this](float px) {
                                   return g - U(11) - U(3) * std::cos((px - x) / U(10)) -
                                          U(1.5f) * std::sin(px / U(2.2f));
                               },
                               g + 2)),
         Lit(Hex(0x6d7f9c), d), 0.55f);
    Fill(Intersect(shaped, Ellipse({x - U(8), g - U(18)}, {U(7), U(2.5f)})), Hex(0xffffff), 0.7f, U(1.5f));
    Fill(Ellipse({x, g + U(1)}, {U(20), U(1.5f)}), Lit(Hex(0x8a8278), 0.f), 0.4f, U(1));
    Fill(Outline(shaped, Thin(0.2f)), Darker(steel, 0.25f), 0.6f);
}

void ScenePainter::Fountain(float x, float g, float d) {
    const Rgba white = Lit(Hex(0xf4f2ec), d), water = Lit(Hex(0x9fd6f0), d);
    Fill(Ellipse({x, g - U(1)}, {U(14), U(3)}), white);
    Fill(Ellipse({x, g - U(1.6f)}, {U(12.5f), U(2)}), water);
    Fill(Rect(x - U(1.2f), g - U(14), x + U(1.2f), g - U(1)), white);
    for (const auto& [y, r] : {std::pair{g - U(8), 7.f}, std::pair{g - U(14), 4.f}}) {
        Fill(Ellipse({x, y}, {U(r), U(r * 0.22f)}), white);
        for (const float s : {-1.f, 1.f})
            Fill(Sweep({x + s * U(r), y}, {x + s * U(r + 1.5f), y + U(1)}, {x + s * U(r + 2), y + U(r * 0.8f)},
                       [this](float) { return U(0.25f); }),
                 water, 0.8f);
    }
    Fill(Rect(x - U(0.6f), g - U(19), x + U(0.6f), g - U(14)), white);
    Fill(Circle({x, g - U(20)}, U(1.2f)), white);
}

void ScenePainter::GatewayArch(float x, float g, float d) {
    const Rgba steel = Lit(Hex(0xdfe6ee), d);
    const float height = U(m_portrait ? 70 : 64), half = height * 0.48f;
    std::vector<Vec2> outer;
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 20.f - 1.f;  // -1 .. 1
        const float shape = std::cosh(t * 1.9f) - 1.f, top = std::cosh(1.9f) - 1.f;
        outer.push_back({x + t * half, g - height + height * shape / top});
    }
    const Shape arch = Polyline(outer, U(1.4f));
    Fill(arch, Linear({x - half, 0}, {x + half, 0}, Lighter(steel, 0.2f), Darker(steel, 0.25f)));
    Fill(Polyline(outer, U(0.35f)), Lighter(steel, 0.35f), 0.8f);
}

void ScenePainter::HighLine(float g, float d) {
    const Rgba steel = Lit(Hex(0x5a5f6e), d), green = Lit(Hex(0x5fae5a), d);
    const float deck = g - U(14);
    for (float px = Across(0.04f); px < m_width; px += U(12))
        Fill(Rect(px, deck, px + U(1.6f), g + 2), Darker(steel, 0.1f));
    Fill(Rect(-2, deck - U(1), m_width + 2, deck + U(2.5f)),
         Vertical(deck - U(1), deck + U(2.5f), steel, Darker(steel, 0.2f)));
    Fill(Rect(-2, deck - U(2.2f), m_width + 2, deck - U(1)), Lit(Hex(0x3c3f48), d));
    for (float px = U(1); px < m_width; px += U(m_random.Range(2.5f, 5)))
        Fill(Ellipse({px, deck - U(2.5f)}, {U(m_random.Range(1.4f, 2.6f)), U(m_random.Range(1, 2))}), green);
    for (float px = U(6); px < m_width; px += U(m_random.Range(12, 20)))
        RoundTree({px, deck - U(2)}, U(m_random.Range(3, 4.5f)), d);
    for (float px = U(3); px < m_width; px += U(m_random.Range(6, 10))) {
        const Rgba coat = Hsv(m_random.Unit(), 0.5f, 0.8f);
        Fill(RoundRect({px, deck - U(3.8f)}, {U(0.45f), U(1.2f)}, U(0.4f)), Lit(coat, d));
        Fill(Circle({px, deck - U(5.5f)}, U(0.5f)), Lit(Hex(0x8a6040), d));
    }
}

void ScenePainter::ChinaGate(float x, float g, float d) {
    const Rgba red = Lit(Hex(0xc8352e), d), tile = Lit(Hex(0x3f9a6a), d), gold = Lit(Hex(0xf2c04a), d);
    auto roof = [&](float cx, float half, float y) {
        Fill(Polygon({{cx - half * 1.15f, y - U(1.5f)},
                      {cx - half * 0.8f, y - U(3.5f)},
                      {cx + half * 0.8f, y - U(3.5f)},
                      {cx + half * 1.15f, y - U(1.5f)},
                      {cx + half, y},
                      {cx - half, y}}),
             Vertical(y - U(3.5f), y, Lighter(tile, 0.15f), Darker(tile, 0.15f)));
        Fill(Rect(cx - half * 0.9f, y, cx + half * 0.9f, y + U(1.2f)), gold);
    };
    for (const float s : {-1.f, 1.f}) {
        Fill(Rect(x + s * U(11) - U(1.2f), g - U(22), x + s * U(11) + U(1.2f), g + 2), red);
        Fill(Rect(x + s * U(19) - U(1), g - U(14), x + s * U(19) + U(1), g + 2), red);
        roof(x + s * U(16), U(5), g - U(16));
    }
    Fill(Rect(x - U(11), g - U(20), x + U(11), g - U(18)), red);
    roof(x, U(12), g - U(24));
    Fill(Rect(x - U(3), g - U(23), x + U(3), g - U(21)), gold);
    // Lanterns strung across the street.
    for (const float s : {-1.f, 1.f}) {
        std::vector<Vec2> line;
        for (int i = 0; i <= 10; ++i) {
            const float t = static_cast<float>(i) / 10.f;
            line.push_back({x + s * (U(21) + t * Across(0.5f)), g - U(18) + U(3) * std::sin(t * kPi)});
        }
        Fill(Polyline(line, Thin(0.1f)), Lit(Hex(0x3a3040), d));
        for (std::size_t i = 1; i < line.size(); i += 2) {
            if (Dark()) Fill(Circle(line[i] + Vec2{0, U(1.6f)}, U(3)), Hex(0xff6040), 0.3f, U(2));
            Fill(Ellipse(line[i] + Vec2{0, U(1.6f)}, {U(1.1f), U(1.4f)}), Lit(Hex(0xe83a2e), d * 0.5f));
        }
    }
}

void ScenePainter::ZigzagStreet(float g) {
    // A steep hillside rising to the right, the road switching back through flower beds.
    const Shape hill =
        Polygon({{-2, m_height + 2}, {-2, g + U(6)}, {m_width + 2, g - U(30)}, {m_width + 2, m_height + 2}});
    Fill(hill, Lit(Hex(0x6fbf5e), 0.1f));
    const float x0 = Across(0.3f), x1 = Across(0.62f);
    std::vector<Vec2> road;
    const int turns = 7;
    for (int i = 0; i <= turns; ++i) {
        const float t = static_cast<float>(i) / turns;
        const float y = m_height - U(2) - t * (m_height - g + U(18));
        road.push_back({i % 2 ? x1 + t * U(14) : x0 + t * U(14), y});
    }
    Fill(Polyline(road, U(1.6f)), Lit(Hex(0x9a4a3c), 0.1f));
    Fill(Polyline(road, U(0.2f)), Lit(Hex(0xf0d8c0), 0.1f), 0.7f);
    for (std::size_t i = 0; i + 1 < road.size(); ++i) {
        const Vec2 mid = Lerp(road[i], road[i + 1], 0.5f);
        for (const float s : {-1.f, 1.f}) Bush(mid + Vec2{s * U(5), s * U(1.4f) + U(0.5f)}, U(1.3f), 0.1f);
    }
    // Painted houses up the slope beside it.
    static const Rgba houses[] = {Hex(0xf2d3a8), Hex(0xbfd8ee), Hex(0xf4b8b0), Hex(0xd8e8c4), Hex(0xf2efe6)};
    for (int i = 0; i < 5; ++i) {
        const float hx = Across(0.7f) + U(static_cast<float>(i) * 8);
        const float base = g + U(6) - (hx + U(4)) / m_width * U(36) + U(2);
        const Rgba c = Lit(houses[i], 0.1f);
        Block(hx, base - U(12), hx + U(7.6f), base + U(6), c);
        Fill(Polygon({{hx - U(0.5f), base - U(12)}, {hx + U(3.8f), base - U(16)}, {hx + U(8.1f), base - U(12)}}),
             Darker(c, 0.2f));
        WindowRows(hx + U(0.5f), base - U(11), hx + U(7), base, U(2.2f), U(3.5f), Hex(0x5a6a80), 0.1f);
    }
}

void ScenePainter::YellowBridges(float g) {
    const Rgba yellow = Lit(Hex(0xffcc1a), 0.f);
    for (const auto& [x0, x1, lift] :
         {std::tuple{0.f, 0.34f, 9.f}, std::tuple{0.36f, 0.66f, 11.f}, std::tuple{0.68f, 1.f, 8.f}}) {
        const float a = Across(x0) + U(2), b = Across(x1) - U(2), deck = g + U(4);
        std::vector<Vec2> arch;
        for (int i = 0; i <= 20; ++i) {
            const float t = static_cast<float>(i) / 20.f;
            arch.push_back({a + (b - a) * t, deck - U(lift) * 4 * t * (1 - t) - U(1)});
        }
        for (std::size_t i = 2; i + 2 < arch.size(); i += 2)
            Fill(Segment(arch[i], {arch[i].x, deck}, Thin(0.15f)), yellow);
        Fill(Polyline(arch, U(1.f)), yellow);
        Fill(Rect(a - U(2), deck - U(0.4f), b + U(2), deck + U(1.4f)), yellow);
        for (const float px : {a, b})
            Fill(Rect(px - U(0.8f), deck, px + U(0.8f), deck + U(6)), Lit(Hex(0x9a9488), 0.25f));
    }
}

void ScenePainter::BowBridge(float x, float g, float d) {
    const Rgba iron = Lit(Hex(0xf0e6cc), d);
    std::vector<Vec2> top, under;
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.f;
        top.push_back({x + U(22) * (t * 2 - 1), g - U(6) - U(4) * std::sin(t * kPi)});
        under.push_back({x + U(20) * (t * 2 - 1), g + U(1) - U(7) * std::sin(t * kPi)});
    }
    Fill(Polyline(top, U(0.8f)), iron);
    Fill(Polyline(under, U(0.6f)), iron);
    for (std::size_t i = 1; i < top.size(); i += 2)
        Fill(Segment(top[i], under[std::min(i, under.size() - 1)], Thin(0.15f)), iron, 0.85f);
    std::vector<Vec2> rail = top;
    for (Vec2& p : rail) p.y -= U(2.5f);
    Fill(Polyline(rail, Thin(0.2f)), iron);
}

void ScenePainter::Ballpark(float x, float g, float d) {
    // Wrigley's ivy and red marquee by the lake, Fenway's green wall by the sea.
    const bool wall = !m_recipe.water;
    const Rgba stand = Lit(Hex(0x6e7f99), d), brick = Lit(Hex(0x9a4a3a), d),
               green = Lit(Hex(wall ? 0x2f7a4a : 0x3f8a3a), d);
    const Shape bowl =
        Polygon({{x - U(40), g + 2}, {x - U(36), g - U(16)}, {x + U(36), g - U(16)}, {x + U(40), g + 2}});
    Fill(bowl, Vertical(g - U(16), g, stand, Darker(stand, 0.2f)));
    for (float y = g - U(14); y < g; y += U(2))
        Fill(Intersect(bowl, Rect(-2, y, m_width + 2, y + Thin(0.2f))), Lighter(stand, 0.2f), 0.6f);
    for (const float s : {-1.f, 1.f}) {
        const float tx = x + s * U(30);
        Fill(Rect(tx - U(0.5f), g - U(34), tx + U(0.5f), g - U(14)), Lit(Hex(0xb8bcc6), d));
        Fill(Rect(tx - U(4), g - U(38), tx + U(4), g - U(33)), Dark() ? Hex(0xfff6d8) : Lit(Hex(0xe6e8ee), d));
        if (Dark()) Fill(Circle({tx, g - U(35)}, U(10)), Hex(0xfff6d8), 0.25f, U(6));
    }
    Fill(Rect(x - U(30), g - U(10), x + U(30), g - U(3)), green);
    if (wall) {
        Fill(Rect(x - U(8), g - U(14), x + U(8), g - U(10)), Lit(Hex(0x3a6a4a), d));
        Fill(Rect(x + U(14), g - U(30), x + U(15), g - U(10)), Lit(Hex(0xb8bcc6), d));
        Fill(RoundRect({x + U(14.5f), g - U(32)}, {U(3.5f), U(2.5f)}, U(0.5f)), Lit(Hex(0xffffff), d));
        Fill(Polygon({{x + U(12), g - U(30.5f)}, {x + U(14.5f), g - U(33.5f)}, {x + U(17), g - U(30.5f)}}),
             Lit(Hex(0xd83a2e), d));
    } else {
        for (float px = x - U(29); px < x + U(29); px += U(1.6f))
            Fill(Circle({px, g - U(m_random.Range(4, 9))}, U(1.1f)), Lighter(green, 0.15f), 0.7f);
        Fill(Rect(x - U(10), g - U(28), x + U(10), g - U(20)), Lit(Hex(0xc8302a), d * 0.5f));
        Fill(Rect(x - U(1), g - U(20), x + U(1), g - U(10)), brick);
        for (float px = x - U(8.5f); px < x + U(8.5f); px += U(2.4f))
            Fill(Rect(px, g - U(26.2f), px + U(1.5f), g - U(24.4f)), Lit(Hex(0xfff2c0), 0.2f));
    }
    Fill(Rect(-2, g - U(3), m_width + 2, g + 2), Lit(Hex(0x4fae4a), d * 0.5f));
    Fill(Polygon({{x - U(8), g + 2}, {x, g - U(3)}, {x + U(8), g + 2}}), Lit(Hex(0xc8965a), d * 0.5f));
}

void ScenePainter::Coaster(float x, float g, float d) {
    const Rgba track = Lit(Hex(0xe8453c), d), support = Lit(Hex(0xe8e4dc), d);
    std::vector<Vec2> path;
    for (int i = 0; i <= 80; ++i) {
        const float t = static_cast<float>(i) / 80.f;
        float px = x - U(34) + t * U(68),
              py = g - U(6) - U(26) * std::pow(std::sin(t * kPi * 1.5f), 2.f) * (1 - t * 0.4f);
        if (t > 0.55f && t < 0.85f) {  // a loop
            const float a = (t - 0.55f) / 0.3f * 2 * kPi;
            px = x + U(12) + std::sin(a) * U(7);
            py = g - U(14) + std::cos(a) * U(7);
        }
        path.push_back({px, py});
    }
    for (std::size_t i = 0; i < path.size(); i += 5)
        Fill(Segment(path[i], {path[i].x, g + 1}, Thin(0.18f)), support, 0.9f);
    Fill(Polyline(path, U(0.6f)), track);
    // The great silver globe beside it.
    const Vec2 globe{x - U(22), g - U(16)};
    Fill(Rect(globe.x - U(1), globe.y, globe.x + U(1), g + 1), support);
    Fill(Circle(globe, U(10)),
         Radial(globe + Vec2{-U(3), -U(3)}, U(14), {{0, Lit(Hex(0xffffff), d)}, {1, Lit(Hex(0x9aa6b8), d)}}));
    for (int i = -3; i <= 3; ++i) {
        Fill(Intersect(Circle(globe, U(10)), Rect(-2, globe.y + U(2.8f * static_cast<float>(i)), m_width,
                                                  globe.y + U(2.8f * static_cast<float>(i)) + Thin(0.12f))),
             Lit(Hex(0x7a869a), d), 0.6f);
        Fill(Intersect(Circle(globe, U(10)), Rect(globe.x + U(2.8f * static_cast<float>(i)), -2,
                                                  globe.x + U(2.8f * static_cast<float>(i)) + Thin(0.12f), m_height)),
             Lit(Hex(0x7a869a), d), 0.6f);
    }
}

void ScenePainter::HollywoodSign(float x, float g, float d) {
    const Rgba white = Lit(Hex(0xffffff), d * 0.5f);
    const char* letters = "HOLLYWOOD";
    const float size = U(8.f), step = size * 1.05f;
    for (int i = 0; i < 9; ++i) {
        const float lx = x + (static_cast<float>(i) - 4) * step,
                    ly = g - U(2) - static_cast<float>(i) * U(0.35f) + std::sin(static_cast<float>(i)) * U(0.6f);
        const float w = size * 0.42f, h = size * 0.55f, t = std::max(size * 0.11f, 0.8f);
        Shape glyph;
        switch (letters[i]) {
            case 'H':
                glyph =
                    Union({Rect(lx - w, ly - h * 2, lx - w + t * 2, ly), Rect(lx + w - t * 2, ly - h * 2, lx + w, ly),
                           Rect(lx - w, ly - h - t, lx + w, ly - h + t)});
                break;
            case 'O': glyph = Outline(Ellipse({lx, ly - h}, {w - t, h - t}), t); break;
            case 'L':
                glyph = Union(Rect(lx - w, ly - h * 2, lx - w + t * 2, ly), Rect(lx - w, ly - t * 2, lx + w, ly));
                break;
            case 'Y':
                glyph =
                    Union({Segment({lx - w + t, ly - h * 2 + t}, {lx, ly - h}, t),
                           Segment({lx + w - t, ly - h * 2 + t}, {lx, ly - h}, t), Rect(lx - t, ly - h, lx + t, ly)});
                break;
            case 'W':
                glyph = Polyline({{lx - w, ly - h * 2},
                                  {lx - w * 0.5f, ly},
                                  {lx, ly - h},
                                  {lx + w * 0.5f, ly},
                                  {lx + w, ly - h * 2}},
                                 t);
                break;
            default:
                glyph = Union({Rect(lx - w, ly - h * 2, lx - w + t * 2, ly),
                               Outline(Intersect(Ellipse({lx - w, ly - h}, {w * 1.8f, h - t}),
                                                 Rect(lx - w, ly - h * 2, lx + w + t, ly)),
                                       t)});
                break;
        }
        Fill(Move(glyph, {U(0.4f), U(0.6f)}), Darker(Lit(Hex(0x8a7a5a), d), 0.3f), 0.5f);
        Fill(glyph, white);
        Fill(Segment({lx, ly}, {lx, ly + U(1.5f)}, Thin(0.12f)), Lit(Hex(0x7a7a7a), d));
    }
}

void ScenePainter::Spires(float x, float g, float d) {
    const Rgba mosaic = Lit(Hex(0x8aa0b0), d);
    for (const auto& [dx, h, w] :
         {std::tuple{0.f, 58.f, 3.2f}, std::tuple{-12.f, 44.f, 2.6f}, std::tuple{11.f, 48.f, 2.6f},
          std::tuple{-22.f, 24.f, 2.f}, std::tuple{21.f, 20.f, 2.f}}) {
        const float sx = x + U(dx), top = g - U(h), half = U(w);
        Fill(Polygon({{sx - half, g + 1}, {sx - U(0.3f), top}, {sx + U(0.3f), top}, {sx + half, g + 1}}), mosaic,
             0.35f);
        for (const float s : {-1.f, 1.f}) Fill(Segment({sx + s * half, g + 1}, {sx, top}, Thin(0.3f)), mosaic);
        for (float y = g - U(4); y > top + U(2); y -= U(4)) {
            const float k = (y - top) / (g - top);
            Fill(Outline(Ellipse({sx, y}, {half * k + U(0.8f), U(0.7f)}), Thin(0.18f)), mosaic);
            Fill(Segment({sx - half * k, y}, {sx + half * k * 0.6f, y - U(4)}, Thin(0.12f)), Lighter(mosaic, 0.2f),
                 0.8f);
        }
    }
    static const Rgba bits[] = {Hex(0xe8453c), Hex(0x3aa0e0), Hex(0x4fb85a), Hex(0xf2c23a)};
    for (int i = 0; i < 30; ++i)
        Fill(Circle({x + U(m_random.Range(-22, 22)), g - U(m_random.Range(2, 40))}, U(0.35f)), Lit(bits[i % 4], d),
             0.9f);
}

void ScenePainter::StoneCarvings(float x, float g, float d) {
    const Rgba coral = Lit(Hex(0xb8a07a), d), shade = Lit(Hex(0x8a7656), d);
    for (float bx = -U(2); bx < m_width; bx += U(5))
        Fill(RoundRect({bx + U(2.4f), g - U(5)}, {U(2.3f), U(5)}, U(1.2f)), Vertical(g - U(10), g, coral, shade));
    // The crescent moon, the great table, a standing slab.
    Fill(Subtract(Circle({x - U(14), g - U(24)}, U(7)), Circle({x - U(11), g - U(26)}, U(6.2f))), coral);
    Fill(Rect(x - U(15), g - U(17), x - U(13), g - U(6)), shade);
    Fill(Ellipse({x + U(6), g - U(7)}, {U(9), U(2)}), coral);
    Fill(Rect(x + U(5), g - U(7), x + U(7), g), shade);
    Fill(RoundRect({x + U(22), g - U(16)}, {U(2), U(11)}, U(1.5f)), Vertical(g - U(27), g, coral, shade));
    Fill(Polygon({{x + U(20), g - U(27)}, {x + U(22), g - U(32)}, {x + U(24), g - U(27)}}), coral);
}

void ScenePainter::Market(float x, float g, float d, bool sign) {
    const Rgba brick = Lit(Hex(sign ? 0x8a5a4a : 0x9a4e3c), d), dark = Lit(Hex(0x2c2a30), d);
    Block(x - U(30), g - U(20), x + U(30), g + 2, brick);
    for (float ax = x - U(27); ax < x + U(28); ax += U(6))
        Fill(RoundRect({ax + U(2), g - U(12)}, {U(1.8f), U(4)}, U(1.6f)),
             Dark() ? Hex(0xffd98a) : Lit(Hex(0x4a5466), d));
    // Awnings over the stalls.
    for (float ax = x - U(30); ax < x + U(30); ax += U(4))
        Fill(Polygon({{ax, g - U(6)}, {ax + U(4), g - U(6)}, {ax + U(4.5f), g - U(3.5f)}, {ax - U(0.5f), g - U(3.5f)}}),
             static_cast<int>((ax - x) / U(4)) % 2 ? Lit(Hex(0xf2f0ea), d) : Lit(Hex(0x3f8a5a), d));
    if (sign) {
        const Rgba neon = Hex(0xff4a3a);
        Fill(Rect(x - U(16), g - U(31), x + U(16), g - U(24)), dark);
        for (float px = x - U(14); px < x + U(14); px += U(2.4f))
            Fill(Rect(px, g - U(29.5f), px + U(1.6f), g - U(25.5f)), Dark() ? Lighter(neon, 0.3f) : neon);
        if (Dark()) Fill(Rect(x - U(17), g - U(32), x + U(17), g - U(23)), neon, 0.25f, U(3));
        Fill(Circle({x, g - U(36)}, U(4)), Lit(Hex(0xf6f2e6), d));
        Fill(Outline(Circle({x, g - U(36)}, U(4)), Thin(0.3f)), neon);
        Fill(Segment({x, g - U(36)}, {x, g - U(38.5f)}, Thin(0.2f)), dark);
        Fill(Segment({x, g - U(36)}, {x + U(1.8f), g - U(36)}, Thin(0.2f)), dark);
        for (const float s : {-1.f, 1.f})
            Fill(Rect(x + s * U(12) - U(0.4f), g - U(24), x + s * U(12) + U(0.4f), g - U(20)), dark);
    } else {
        const float tx = x + U(16);
        for (const float s : {-1.f, 1.f})
            Fill(Segment({tx + s * U(2.5f), g - U(20)}, {tx + s * U(2), g - U(26)}, Thin(0.2f)), dark);
        Fill(RoundRect({tx, g - U(29)}, {U(3), U(3.5f)}, U(0.6f)), Lit(Hex(0x8a6a4a), d));
        Fill(Polygon({{tx - U(3.3f), g - U(32)}, {tx, g - U(35)}, {tx + U(3.3f), g - U(32)}}), Lit(Hex(0x5a4a3a), d));
        Fill(Rect(x - U(14), g - U(19), x + U(8), g - U(16)), Lit(Hex(0xf2efe6), d));
        for (float px = x - U(13); px < x + U(7); px += U(2))
            Fill(Rect(px, g - U(18.4f), px + U(1.2f), g - U(16.6f)), dark);
    }
}

void ScenePainter::GaslampArch(float x, float g, float d) {
    const Rgba iron = Lit(Hex(0x2e3440), d), lamp = Hex(0xffd27a);
    for (const float s : {-1.f, 1.f}) Fill(Rect(x + s * U(18) - U(1), g - U(30), x + s * U(18) + U(1), g + 2), iron);
    std::vector<Vec2> arc;
    for (int i = 0; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20.f;
        arc.push_back({x - U(18) + t * U(36), g - U(30) - U(6) * std::sin(t * kPi)});
    }
    Fill(Polyline(arc, U(1.8f)), iron);
    for (std::size_t i = 1; i < arc.size(); i += 2) {
        if (Dark()) Fill(Circle(arc[i], U(1.6f)), lamp, 0.4f, U(1.5f));
        Fill(Rect(arc[i].x - U(0.5f), arc[i].y - U(0.8f), arc[i].x + U(0.5f), arc[i].y + U(0.8f)),
             Dark() ? lamp : Lit(Hex(0xf2e6c8), d));
    }
    for (const float s : {-1.f, 1.f}) {
        const float lx = x + s * U(26);
        Fill(Rect(lx - U(0.4f), g - U(14), lx + U(0.4f), g + 1), iron);
        if (Dark()) Fill(Circle({lx, g - U(15)}, U(3)), lamp, 0.35f, U(2));
        Fill(RoundRect({lx, g - U(15)}, {U(1), U(1.4f)}, U(0.5f)), Dark() ? lamp : Lit(Hex(0xf2e6c8), d));
    }
}

void ScenePainter::Pergola(float x, float g, float d) {
    const Rgba iron = Lit(Hex(0x3a4a44), d), glass = Lit(Hex(0xbfd8d8), d);
    // The white pointed tower first, behind the old ironwork.
    const float tx = x + U(20);
    Fill(Rect(tx - U(4), g - U(40), tx + U(4), g + 2), Lit(Hex(0xf0ece2), d + 0.1f));
    WindowRows(tx - U(3.5f), g - U(38), tx + U(3.5f), g - U(10), U(1.7f), U(2.4f), Hex(0x7a8aa0), d + 0.1f);
    Fill(Polygon({{tx - U(4), g - U(40)}, {tx, g - U(52)}, {tx + U(4), g - U(40)}}), Lit(Hex(0xe6e0d2), d + 0.1f));
    const float top = g - U(16);
    for (const float px : {x - U(14), x - U(5), x + U(5), x + U(14)})
        Fill(Rect(px - U(0.6f), top, px + U(0.6f), g + 2), iron);
    Fill(Polygon({{x - U(18), top + U(1)}, {x - U(14), top - U(3)}, {x + U(14), top - U(3)}, {x + U(18), top + U(1)}}),
         glass);
    Fill(Outline(
             Polygon(
                 {{x - U(18), top + U(1)}, {x - U(14), top - U(3)}, {x + U(14), top - U(3)}, {x + U(18), top + U(1)}}),
             Thin(0.25f)),
         iron);
    for (float px = x - U(13); px < x + U(14); px += U(2))
        Fill(Segment({px, top - U(3)}, {px * 1.f + (px - x) * 0.25f, top + U(1)}, Thin(0.12f)), iron);
    Fill(Rect(x - U(14), top + U(1), x + U(14), top + U(2)), iron);
    for (float px = x - U(13); px < x + U(14); px += U(3))
        Fill(Outline(Circle({px + U(1.5f), top + U(3)}, U(1.2f)), Thin(0.12f)), iron);
}

void ScenePainter::Stratosphere(float tx, float g) {
    const Rgba concrete = Lit(Hex(0xb9b4d6), 0.3f);
    Fill(Polygon({{tx - U(2.2f), g + 1}, {tx - U(1), g - U(52)}, {tx + U(1), g - U(52)}, {tx + U(2.2f), g + 1}}),
         concrete);
    Fill(RoundRect({tx, g - U(54)}, {U(4.5f), U(2.6f)}, U(1.6f)), concrete);
    Fill(Segment({tx, g - U(56)}, {tx, g - U(64)}, std::max(U(0.25f), 0.7f)), concrete);
    Glow(Outline(RoundRect({tx, g - U(54)}, {U(4.5f), U(2.6f)}, U(1.6f)), U(0.2f)), Hex(0xff5ac8));
}

void ScenePainter::PaintCoastMotif(Landmark landmark, float horizon, float shore) {
    const float right = Across(m_portrait ? 0.66f : 0.68f);
    switch (landmark) {
        case Landmark::FerrisPier: FerrisPier(horizon, shore); break;
        case Landmark::Lifeguard: Scaled(1.4f, [&] { Lifeguard(right, shore + U(6)); }); break;
        case Landmark::DecoHotels: DecoHotels(shore); break;
        case Landmark::Buoy: Scaled(1.3f, [&] { Buoy(right, shore + U(8)); }); break;
        case Landmark::BeachCars: BeachCars(shore); break;
        case Landmark::Surfboards: Surfboards(horizon, shore); break;
        case Landmark::WhaleTail:
            Scaled(1.7f, [&] { WhaleTail(Across(0.62f), horizon + (shore - horizon) * 0.55f); });
            break;
        case Landmark::SeaArch: SeaArch(right, horizon + (shore - horizon) * 0.7f); break;
        case Landmark::Seals: Seals(right, shore + U(2)); break;
        case Landmark::TallShip: TallShip(Across(0.58f), horizon + (shore - horizon) * 0.5f); break;
        case Landmark::Driftwood: Driftwood(shore); break;
        case Landmark::Cottages: Scaled(1.5f, [&] { Cottages(right, shore + U(3)); }); break;
        case Landmark::GrandHotel: Villa(right, shore + U(1), 0.15f, true); break;
        default: break;
    }
}

void ScenePainter::FerrisPier(float horizon, float shore) {
    const float deck = horizon + (shore - horizon) * 0.4f, x0 = Across(0.3f);
    const Rgba wood = Lit(Hex(0x9a6a44), 0.3f);
    for (float x = x0 + U(1); x < m_width; x += U(3.2f))
        Fill(Rect(x, deck, x + U(0.6f), deck + U(5)), Darker(wood, 0.15f));
    Fill(Rect(x0, deck - U(1.2f), m_width + 2, deck + U(0.4f)), wood);
    const Vec2 hub{Across(0.62f), deck - U(17)};
    const float r = U(15);
    static const Rgba cars[] = {Hex(0xe8453c), Hex(0xf2c23a), Hex(0x3aa0e0), Hex(0x4fb85a), Hex(0xb06bff)};
    for (const float s : {-1.f, 1.f}) Fill(Segment(hub, {hub.x + s * U(6), deck}, U(0.5f)), Lit(Hex(0xe6e6ee), 0.3f));
    Fill(Outline(Circle(hub, r), U(0.45f)), Lit(Hex(0xf4f4f8), 0.25f));
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 6;
        const Vec2 rim = hub + Vec2{std::sin(a), std::cos(a)} * r;
        Fill(Segment(hub, rim, Thin(0.12f)), Lit(Hex(0xe6e6ee), 0.3f));
        if (Dark()) Fill(Circle(rim, U(1.8f)), cars[i % 5], 0.35f, U(1.5f));
        Fill(RoundRect(rim + Vec2{0, U(1.2f)}, {U(1.1f), U(1)}, U(0.4f)), Lit(cars[i % 5], 0.2f));
    }
    Fill(Circle(hub, U(1.2f)), Lit(Hex(0xe8453c), 0.2f));
    // A little coaster along the pier's end.
    std::vector<Vec2> ride;
    for (int i = 0; i <= 30; ++i) {
        const float t = static_cast<float>(i) / 30.f;
        ride.push_back({Across(0.8f) + t * Across(0.22f), deck - U(2) - U(6) * std::fabs(std::sin(t * kPi * 2))});
    }
    Fill(Polyline(ride, Thin(0.3f)), Lit(Hex(0x3a7ad8), 0.2f));
    Fill(Rect(x0 + U(3), deck - U(6), x0 + U(11), deck - U(1.2f)), Lit(Hex(0xf4efe6), 0.3f));
    Fill(Rect(x0 + U(2), deck - U(7.5f), x0 + U(12), deck - U(6)), Lit(Hex(0x3a6ac8), 0.3f));
}

void ScenePainter::Lifeguard(float x, float base) {
    const Rgba post = Lit(Hex(0xe6e0d2), 0.f), hut = Lit(Hex(m_recipe.palms ? 0x5ac8d8 : 0xf2c23a), 0.f);
    for (const float s : {-1.f, 1.f}) Fill(Segment({x + s * U(5), base}, {x + s * U(4), base - U(9)}, U(0.5f)), post);
    Fill(Polygon({{x + U(7), base - U(1)}, {x + U(14), base + U(2)}, {x + U(14), base + U(3)}, {x + U(6), base}}),
         post);
    Fill(Rect(x - U(6), base - U(10), x + U(6), base - U(9)), post);
    Block(x - U(5.5f), base - U(17), x + U(5.5f), base - U(10), hut);
    Fill(Rect(x - U(3.5f), base - U(15.5f), x + U(3.5f), base - U(12.5f)), Lit(Hex(0x2a4a6a), 0.f));
    Fill(Polygon({{x - U(7), base - U(17)}, {x, base - U(20)}, {x + U(7), base - U(17)}}), Lit(Hex(0xe8453c), 0.f));
    Flag({x + U(6), base - U(24)}, U(1.6f), Lit(Hex(0xe8453c), 0.f));
}

void ScenePainter::DecoHotels(float shore) {
    static const Rgba pastel[] = {Hex(0xf7c6d2), Hex(0xbfe6e0), Hex(0xfbe6b0), Hex(0xd8c8f0), Hex(0xc8e6f7)};
    // The hotels stand along the back of the beach, on the left.
    const float base = shore - U(1);
    float x = -U(2);
    for (int i = 0; x < Across(0.62f); ++i) {
        const float w = U(m_random.Range(9, 13)), h = U(m_random.Range(12, 20));
        const Rgba c = Lit(pastel[i % 5], 0.15f);
        Block(x, base - h, x + w, base, c);
        Fill(Rect(x + w * 0.4f, base - h - U(3), x + w * 0.6f, base - h + 1), c);
        Fill(Rect(x, base - h * 0.7f, x + w, base - h * 0.7f + U(0.6f)), Lighter(c, 0.4f));
        for (float y = base - h + U(2); y < base - U(2); y += U(3))
            Fill(Rect(x + U(1.2f), y, x + w - U(1.2f), y + U(0.8f)), Dark() ? Hex(0xffd98a) : Darker(c, 0.25f), 0.7f);
        if (Dark())
            Glow(Outline(Rect(x + U(1), base - h + U(0.6f), x + w - U(1), base - h + U(1.6f)), U(0.15f)),
                 pastel[(i + 2) % 5]);
        x += w + U(1);
    }
}

void ScenePainter::Buoy(float x, float base) {
    const Rgba black = Lit(Hex(0x2a2a30), 0.f), red = Lit(Hex(0xd8352e), 0.f), yellow = Lit(Hex(0xf2c23a), 0.f),
               white = Lit(Hex(0xf6f2e8), 0.f);
    const Shape buoy =
        Union(Polygon({{x - U(6), base}, {x - U(4), base - U(20)}, {x + U(4), base - U(20)}, {x + U(6), base}}),
              Ellipse({x, base - U(20)}, {U(4), U(1.5f)}));
    Fill(buoy, red);
    Fill(Intersect(buoy, Rect(x - U(8), base - U(22), x + U(8), base - U(17))), black);
    Fill(Intersect(buoy, Rect(x - U(8), base - U(6), x + U(8), base)), yellow);
    Fill(Intersect(buoy, Rect(x - U(8), base - U(15.5f), x + U(8), base - U(8))), white);
    Fill(Intersect(buoy, Rect(x - U(8), base - U(14), x + U(8), base - U(13))), black);
    Fill(Intersect(buoy, Rect(x - U(8), base - U(10.5f), x + U(8), base - U(9.5f))), black);
    Fill(Intersect(buoy, Rect(x + U(1.5f), base - U(22), x + U(8), base)), Darker(white, 0.4f), 0.2f);
    Fill(Ellipse({x, base + U(0.5f)}, {U(8), U(1.2f)}), Lit(Hex(0x9a9488), 0.f));
}

void ScenePainter::BeachCars(float shore) {
    static const Rgba paint[] = {Hex(0xe8453c), Hex(0x3a7ad8), Hex(0xf2c23a), Hex(0x2ab8a0)};
    for (int i = 0; i < 4; ++i) {
        const float x = Across(0.3f + 0.17f * static_cast<float>(i)),
                    y = shore + U(3.5f + 2.5f * static_cast<float>(i % 2));
        const float s = U(1.f + 0.1f * static_cast<float>(i));
        const Rgba c = Lit(paint[i], 0.f);
        Fill(RoundRect({x, y - s * 2}, {s * 5, s * 1.4f}, s), c);
        Fill(RoundRect({x - s * 0.5f, y - s * 3.6f}, {s * 2.6f, s * 1.3f}, s * 0.9f), c);
        Fill(RoundRect({x - s * 0.5f, y - s * 3.5f}, {s * 2, s * 0.8f}, s * 0.5f), Lit(Hex(0xbfe0f4), 0.f));
        for (const float w : {-3.f, 3.f}) Fill(Circle({x + s * w, y - s * 0.5f}, s * 1.1f), Lit(Hex(0x2a2a30), 0.f));
        Fill(Segment({x + s * 5.5f, y - s * 0.5f}, {x + s * 12, y}, s * 0.25f), Lit(Hex(0xe8c58a), 0.f), 0.7f);
    }
    Flag({Across(0.2f), shore - U(6)}, U(2.5f), Lit(Hex(0x2a2a30), 0.f));
}

void ScenePainter::Surfboards(float horizon, float shore) {
    static const Rgba boards[] = {Hex(0xf2c23a), Hex(0xe8453c), Hex(0x3ac8d8), Hex(0xf7a0c0), Hex(0x8ad85a)};
    for (int i = 0; i < 5; ++i) {
        const float x = Across(0.5f) + U(static_cast<float>(i) * 5), base = shore + U(3);
        const Shape board =
            Rotate(Ellipse({x, base - U(8)}, {U(1.6f), U(8)}), {x, base}, (static_cast<float>(i) - 2) * 0.08f);
        Fill(board, Lit(boards[i], 0.f));
        Fill(Rotate(Rect(x - U(0.15f), base - U(15), x + U(0.15f), base - U(1)), {x, base},
                    (static_cast<float>(i) - 2) * 0.08f),
             Hex(0xffffff), 0.7f);
    }
    // A surfer out on a curling wave.
    const float wy = horizon + (shore - horizon) * 0.4f, wx = Across(0.3f);
    Fill(BelowCurve(
             wx - U(16), wx + U(16),
             [=, this](float px) { return wy - U(4) * std::exp(-std::pow((px - wx) / U(6), 2.f)); }, wy + U(1.5f)),
         Lit(Hex(0x4ad0e0), 0.2f));
    Fill(Ellipse({wx - U(2), wy - U(4.5f)}, {U(3), U(0.5f)}), Lit(Hex(0xf2c23a), 0.2f));
    Fill(Segment({wx - U(2), wy - U(5)}, {wx - U(1.6f), wy - U(8)}, U(0.5f)), Lit(Hex(0x4a3a2a), 0.2f));
    Fill(Circle({wx - U(1.5f), wy - U(9)}, U(0.7f)), Lit(Hex(0x4a3a2a), 0.2f));
}

void ScenePainter::WhaleTail(float x, float y) {
    const Rgba skin = Lit(Hex(0x3a4a5e), 0.2f);
    const Shape tail =
        Union({Sweep({x, y}, {x - U(1), y - U(5)}, {x, y - U(9)}, [this](float t) { return U(1.6f - 0.8f * t); }),
               Polygon({{x, y - U(8)}, {x - U(9), y - U(13)}, {x - U(7), y - U(10)}, {x - U(1), y - U(8.5f)}}),
               Polygon({{x, y - U(8)}, {x + U(9), y - U(13)}, {x + U(7), y - U(10)}, {x + U(1), y - U(8.5f)}})});
    Fill(tail, skin);
    Fill(Intersect(tail, Rect(x - U(10), y - U(14), x, y)), Lighter(skin, 0.15f), 0.5f);
    for (int i = 0; i < 7; ++i)
        Fill(Circle({x + U(m_random.Range(-6, 6)), y - U(m_random.Range(0, 4))}, U(0.5f)), Hex(0xffffff), 0.8f);
    Fill(Ellipse({x, y + U(0.5f)}, {U(7), U(1)}), Hex(0xffffff), 0.6f);
    // A second whale spouting further out.
    const Vec2 spout{Across(0.25f), y - U(3)};
    Fill(Ellipse(spout + Vec2{0, U(1.5f)}, {U(4), U(0.8f)}), skin);
    for (int i = 0; i < 5; ++i)
        Fill(Circle(spout + Vec2{U(static_cast<float>(i - 2)), -U(3) - U(std::fabs(static_cast<float>(i - 2)))}, U(1)),
             Hex(0xffffff), 0.7f);
}

void ScenePainter::SeaArch(float x, float y) {
    const Rgba rock = Lit(Hex(0x9a7a5e), 0.2f);
    const Shape arch = Subtract(Grow(Grow(Polygon({{x - U(14), y + U(1)},
                                                   {x - U(12), y - U(16)},
                                                   {x - U(4), y - U(21)},
                                                   {x + U(8), y - U(18)},
                                                   {x + U(13), y - U(6)},
                                                   {x + U(14), y + U(1)}}),
                                          -U(1)),
                                     U(1)),
                                RoundRect({x, y - U(3)}, {U(5), U(7)}, U(4.5f)));
    Fill(arch, Vertical(y - U(21), y, Lighter(rock, 0.1f), Darker(rock, 0.2f)));
    Fill(Intersect(arch, Rect(x - U(15), y - U(22), x + U(15), y - U(18))), Lit(Hex(0x6aa85a), 0.2f), 0.8f);
    Fill(Ellipse({x, y + U(1)}, {U(16), U(1.2f)}), Hex(0xffffff), 0.6f);
    // The cove's cliff on the left.
    Fill(Grow(Grow(Polygon({{-2, m_ground - U(14)},
                            {Across(0.14f), m_ground - U(12)},
                            {Across(0.22f), m_height},
                            {-2, m_height}}),
                   -U(1)),
              U(1)),
         Vertical(m_ground - U(14), m_height, rock, Darker(rock, 0.25f)));
}

void ScenePainter::Seals(float x, float base) {
    const Rgba rock = Lit(Hex(0x8a8478), 0.f), seal = Lit(Hex(0x5a4e48), 0.f);
    const Shape rocks = Union(Ellipse({x, base}, {U(16), U(5)}), Ellipse({x + U(10), base - U(2)}, {U(8), U(5)}));
    Fill(rocks, Vertical(base - U(7), base + U(5), Lighter(rock, 0.1f), Darker(rock, 0.2f)));
    for (int i = 0; i < 4; ++i) {
        const Vec2 at{x - U(10) + U(static_cast<float>(i) * 6.5f), base - U(3.5f) - U(static_cast<float>(i % 2) * 2)};
        Fill(Sweep(at + Vec2{-U(3), U(0.5f)}, at + Vec2{0, -U(1)}, at + Vec2{U(2.6f), -U(2.2f)},
                   [this](float t) { return U(1.3f - 0.6f * t); }),
             seal);
        Fill(Circle(at + Vec2{U(2.8f), -U(2.4f)}, U(0.9f)), seal);
    }
    // Sandstone cliffs with their caves behind the cove.
    const Shape cliff = Grow(Grow(Polygon({{-2, m_ground - U(16)},
                                           {Across(0.3f), m_ground - U(14)},
                                           {Across(0.42f), m_ground + U(2)},
                                           {Across(0.38f), m_height},
                                           {-2, m_height}}),
                                  -U(1)),
                             U(1));
    Fill(cliff, Vertical(m_ground - U(16), m_height, Lit(Hex(0xd8b48a), 0.2f), Lit(Hex(0xa8845e), 0.1f)));
    for (const float cx : {0.12f, 0.26f})
        Fill(RoundRect({Across(cx), m_ground + U(1)}, {U(2), U(3)}, U(1.8f)), Lit(Hex(0x4a3a30), 0.2f));
}

void ScenePainter::TallShip(float x, float y) {
    const Rgba hull = Lit(Hex(0x5a3a2a), 0.25f), sail = Lit(Hex(0xf6f0e0), 0.25f);
    Fill(Polygon({{x - U(16), y - U(4)}, {x + U(18), y - U(5)}, {x + U(13), y}, {x - U(13), y}}), hull);
    Fill(Rect(x - U(15), y - U(4.4f), x + U(16), y - U(3.6f)), Lit(Hex(0xe8c050), 0.25f));
    for (const float mx : {-8.f, 4.f}) {
        const float m = x + U(mx);
        Fill(Rect(m - U(0.3f), y - U(30), m + U(0.3f), y - U(4)), hull);
        for (const auto& [top, bottom, half] :
             {std::tuple{28.f, 22.f, 4.f}, std::tuple{21.f, 14.f, 5.f}, std::tuple{13.f, 6.f, 6.f}})
            Fill(Polygon({{m - half, y - U(top)},
                          {m + half, y - U(top)},
                          {m + half * 1.1f, y - U(bottom)},
                          {m - half * 1.1f, y - U(bottom)}}),
                 Vertical(y - U(top), y - U(bottom), sail, Darker(sail, 0.1f)));
    }
    Fill(Polygon({{x + U(5), y - U(27)}, {x + U(22), y - U(6)}, {x + U(6), y - U(6)}}), sail, 0.9f);
    Flag({x - U(8), y - U(34)}, U(1.6f), Lit(Hex(0xd8352e), 0.2f));
}

void ScenePainter::Driftwood(float shore) {
    const Rgba wood = Lit(Hex(0xd8cfc4), 0.f), shade = Lit(Hex(0xa89c90), 0.f);
    for (const auto& [fx, size, lean] :
         {std::tuple{0.62f, 30.f, 0.3f}, std::tuple{0.85f, 22.f, -0.2f}, std::tuple{0.3f, 16.f, 0.5f}}) {
        const Vec2 base{Across(fx), shore + U(4)};
        const Vec2 top = base + Vec2{U(size) * lean * 0.4f, -U(size)};
        Fill(Sweep(base, Lerp(base, top, 0.5f) + Vec2{U(2), 0}, top, [&](float t) { return U(2.2f - 1.6f * t); }),
             wood);
        for (int b = 0; b < 5; ++b) {
            const float t = 0.35f + 0.13f * static_cast<float>(b);
            const Vec2 from = Lerp(base, top, t);
            const float side = b % 2 ? 1.f : -1.f;
            const Vec2 to = from + Vec2{side * U(size * 0.35f), -U(size * 0.2f)};
            Fill(Sweep(from, Lerp(from, to, 0.5f) + Vec2{0, U(1)}, to, [this](float t2) { return U(1.f - 0.7f * t2); }),
                 b % 2 ? wood : shade);
        }
        Fill(Ellipse(base, {U(size * 0.2f), U(1)}), shade, 0.6f);
    }
    Fill(Sweep({Across(0.05f), shore + U(8)}, {Across(0.2f), shore + U(6)}, {Across(0.4f), shore + U(9)},
               [this](float) { return U(1); }),
         shade);
}

void ScenePainter::Cottages(float x, float base) {
    const Rgba shingle = Lit(Hex(0x9a9a98), 0.1f), trim = Lit(Hex(0xffffff), 0.1f), roof = Lit(Hex(0x5a5e66), 0.1f);
    // Dune grass on the bank, then grey shingle cottages with white trim.
    for (float gx = Across(0.2f); gx < m_width; gx += U(1.2f))
        Fill(Segment({gx, base + U(2)}, {gx + U(m_random.Range(-1, 1)), base - U(m_random.Range(2, 4))}, Thin(0.15f)),
             Lit(Hex(0x9aa85a), 0.1f));
    for (int i = 0; i < 3; ++i) {
        const float cx = x - U(20) + U(static_cast<float>(i) * 16), w = U(7 - static_cast<float>(i % 2)), h = U(8);
        Block(cx - w, base - h, cx + w, base, shingle);
        for (float y = base - h + U(1); y < base; y += U(1.3f))
            Fill(Rect(cx - w, y, cx + w, y + Thin(0.1f)), Darker(shingle, 0.2f), 0.6f);
        Fill(Polygon({{cx - w - U(1), base - h}, {cx, base - h - w * 0.8f}, {cx + w + U(1), base - h}}), roof);
        Fill(Rect(cx - U(1.2f), base - U(4), cx + U(1.2f), base), trim);
        for (const float s : {-1.f, 1.f})
            Fill(Rect(cx + s * w * 0.55f - U(1), base - U(6), cx + s * w * 0.55f + U(1), base - U(3.5f)),
                 Dark() ? Hex(0xffd98a) : trim);
    }
    for (float fx = Across(0.2f); fx < m_width; fx += U(2))
        Fill(Rect(fx, base + U(1), fx + U(0.5f), base + U(4)), trim, 0.9f);
    Fill(Rect(Across(0.2f), base + U(2), m_width + 2, base + U(2.5f)), trim, 0.9f);
}

}  // namespace Glimora::Art
