#include "SceneArt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Decor.h"
#include "Random.h"

namespace Glimora::Art {

namespace {

struct Sky {
    Rgba top, middle, horizon;
    Rgba sun;
    float sunX, sunHeight;  // across the width; up from the horizon towards the top
    bool moon;
    Rgba tint;  // the colour of the light on everything
    float tintAmount;
    float stars;   // 0..1
    float lit;     // share of windows with their lights on
    float clouds;  // cloud opacity
    Rgba cloud;
};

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
        case TimeOfDay::Dusk:
            return {.top = Hex(0x1f2a66), .middle = Hex(0x5b4d9c), .horizon = Hex(0xe295aa), .sun = Hex(0xfff2dc),
                    .sunX = 0.22f, .sunHeight = 0.7f, .moon = true, .tint = Hex(0x262c68), .tintAmount = 0.48f,
                    .stars = 0.5f, .lit = 0.55f, .clouds = 0.35f, .cloud = Hex(0xbcaedc)};
        case TimeOfDay::Night:
            break;
    }
    return {.top = Hex(0x111c44), .middle = Hex(0x243475), .horizon = Hex(0x4a5a9c), .sun = Hex(0xfff6dc),
            .sunX = 0.76f, .sunHeight = 0.72f, .moon = true, .tint = Hex(0x27306a), .tintAmount = 0.58f,
            .stars = 1, .lit = 0.7f, .clouds = 0.22f, .cloud = Hex(0x8c98ca)};
}

bool IsDark(TimeOfDay time) { return time == TimeOfDay::Dusk || time == TimeOfDay::Night; }

enum class Roof { RoofBox, Antenna, Stepped, Gable, Dome, Flat };

struct Tower {
    float x0, x1, top;
    Roof roof;
    Rgba colour;
};

class Painter {
public:
    Painter(Canvas& canvas, const SceneRecipe& recipe)
        : m_canvas(canvas),
          m_recipe(recipe),
          m_sky(SkyFor(recipe.time)),
          m_random(recipe.seed ^ 0x5eed),
          m_width(static_cast<float>(canvas.Width())),
          m_height(static_cast<float>(canvas.Height())) {
        m_unit = std::min(m_height, m_width * 0.9f) / 100.f;
        m_portrait = m_height > m_width;
        m_ground = m_height * 0.8f;
        m_haze = Mix(m_sky.horizon, m_sky.middle, 0.35f);
    }

    void PaintAll() {
        PaintSky();
        if (m_recipe.festive) PaintRays();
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
        if (m_recipe.festive) PaintConfetti();
    }

private:
    Canvas& m_canvas;
    SceneRecipe m_recipe;
    Sky m_sky;
    Random m_random;
    float m_width, m_height, m_unit = 1, m_ground = 0;
    bool m_portrait = false;
    Rgba m_haze;

    float U(float units) const { return units * m_unit; }
    float Across(float fraction) const { return m_width * fraction; }
    bool Dark() const { return IsDark(m_recipe.time); }

    // A colour as it looks in this light, faded towards the sky with distance (0 near, 1 far).
    Rgba Lit(Rgba day, float distance) const {
        const Rgba lit{day.r * m_sky.tint.r, day.g * m_sky.tint.g, day.b * m_sky.tint.b, day.a};
        const Rgba tinted = Mix(day, lit, m_sky.tintAmount);
        return Mix(tinted, m_haze, std::clamp(distance, 0.f, 1.f) * 0.72f);
    }

    void Fill(const Shape& shape, const Paint& paint, float opacity = 1.f, float feather = 1.f) {
        m_canvas.Fill(shape, paint, opacity, feather);
    }

    Shape Everything() const { return Rect(-2, -2, m_width + 2, m_height + 2); }

    // ---- sky ----

    void PaintSky() {
        const float horizon = m_ground;
        Fill(Everything(), Linear({0, 0}, {0, horizon}, {{0, m_sky.top}, {0.55f, m_sky.middle}, {1, m_sky.horizon}}));
        if (m_sky.stars > 0) PaintStars();
        const Vec2 sun{Across(m_sky.sunX), horizon - (horizon - U(12)) * m_sky.sunHeight};
        const float radius = U(m_sky.moon ? 5.5f : 7.f);
        Fill(Circle(sun, radius * 5), Radial(sun, radius * 5,
                                             {{0, WithAlpha(m_sky.sun, 0.45f)},
                                              {0.35f, WithAlpha(m_sky.sun, 0.15f)},
                                              {1, WithAlpha(m_sky.sun, 0)}}));
        if (m_sky.moon) {
            Fill(Subtract(Circle(sun, radius), Circle(sun + Vec2{radius * 0.45f, -radius * 0.3f}, radius * 0.85f)),
                 m_sky.sun, 0.95f);
        } else {
            Fill(Circle(sun, radius), Radial(sun + Vec2{-radius * 0.3f, -radius * 0.3f}, radius * 1.4f,
                                             {{0, Hex(0xffffff)}, {1, m_sky.sun}}));
        }
        PaintClouds();
    }

    void PaintStars() {
        const int count = static_cast<int>(m_width * m_ground / (U(6) * U(6)) * m_sky.stars);
        for (int i = 0; i < count; ++i) {
            const Vec2 at{m_random.Range(0, m_width), m_random.Range(0, m_ground * 0.75f)};
            const float size = m_random.Range(0.12f, 0.32f);
            const float fade = 1.f - at.y / (m_ground * 0.75f);
            if (size > 0.29f)
                Fill(Sparkle(at, U(size * 3.2f)), Hex(0xffffff), 0.8f * fade * m_sky.stars);
            else
                Fill(Circle(at, std::max(U(size), 0.6f)), Hex(0xffffff),
                     m_random.Range(0.4f, 0.9f) * fade * m_sky.stars);
        }
    }

    void PaintClouds() {
        if (m_sky.clouds <= 0) return;
        const int count = m_portrait ? 4 : 3;
        for (int i = 0; i < count; ++i) {
            const float base = m_ground * m_random.Range(0.14f, m_portrait ? 0.58f : 0.5f);
            const float x = Across((static_cast<float>(i) + m_random.Range(0.15f, 0.85f)) / static_cast<float>(count));
            const float size = U(m_random.Range(3.8f, 6.f));
            const float width = size * m_random.Range(3.2f, 4.6f);
            std::vector<Shape> puffs{RoundRect({x, base - size * 0.32f}, {width / 2, size * 0.32f}, size * 0.32f)};
            const int bumps = m_random.Between(3, 5);
            const float peak = m_random.Range(-0.2f, 0.15f);
            for (int b = 0; b < bumps; ++b) {
                const float t = (static_cast<float>(b) + 0.5f) / static_cast<float>(bumps) - 0.5f;
                const float r = size * (1.05f - std::fabs(t - peak) * 1.3f) * m_random.Range(0.85f, 1.1f);
                puffs.push_back(Circle({x + t * (width - size), base - std::max(r, size * 0.35f) * 0.75f},
                                       std::max(r, size * 0.35f)));
            }
            const Shape cloud =
                Grow(Grow(Intersect(Union(puffs), Rect(x - width, base - size * 3, x + width, base)), -size * 0.12f),
                     size * 0.12f);
            const Rgba shade = Mix(m_sky.cloud, m_sky.middle, 0.35f);
            Fill(cloud, Vertical(base - size * 1.8f, base, m_sky.cloud, shade), m_sky.clouds, 1.5f);
            Fill(Intersect(cloud, Subtract(cloud, Move(cloud, {0, -size * 0.22f}))), Darker(shade, 0.05f),
                 m_sky.clouds * 0.5f, 2);
        }
        if (Dark() || m_recipe.land == Landscape::Neon) return;
        // A few birds far off.
        const int birds = m_random.Between(2, 4);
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

    void PaintRays() {
        const Vec2 hub{Across(0.5f), m_height * 0.32f};
        const float sector = 2 * kPi / 16;
        // Alternate sectors around the hub, measured as arc length to the nearest ray edge.
        const Shape rays{[=](Vec2 p) {
                             const Vec2 q = p - hub;
                             float angle = std::atan2(q.x, -q.y);
                             if (angle < 0) angle += 2 * kPi;
                             const float local = std::fmod(angle, 2 * sector);
                             const float arc = local <= sector ? -std::min(local, sector - local)
                                                               : std::min(local - sector, 2 * sector - local);
                             return arc * std::max(Length(q), 1.f);
                         },
                         {-2, -2, m_width + 2, m_height + 2}};
        const float far = m_width + m_height;
        Fill(rays, Radial(hub, far * 0.5f, {{0, Hex(0xffffff, 0.32f)}, {1, Hex(0xffffff, 0.04f)}}), 1.f, U(1.5f));
        Fill(Circle(hub, U(30)), Radial(hub, U(30), {{0, Hex(0xfff6d8, 0.55f)}, {1, Hex(0xfff6d8, 0)}}));
    }

    void PaintConfetti() {
        static const Rgba colours[] = {Hex(0xff5a7a), Hex(0xffc23a), Hex(0x4fd06a), Hex(0x4aa8ff),
                                       Hex(0xb06bff), Hex(0xff8a3a), Hex(0x3ad0c8)};
        const int count = static_cast<int>(m_width * m_height / (U(10.5f) * U(10.5f)));
        for (int i = 0; i < count; ++i) {
            const Vec2 at{m_random.Range(0, m_width), m_random.Range(0, m_height * 0.72f)};
            const float angle = m_random.Range(0, kPi);
            const Rgba colour = colours[m_random.Between(0, 6)];
            const Shape piece = m_random.Chance(0.3f) ? Circle(at, U(0.55f))
                                                      : Rotate(RoundRect(at, {U(1.f), U(0.45f)}, U(0.2f)), at, angle);
            Fill(piece, colour, 0.92f);
        }
        for (int i = 0; i < 8; ++i)
            Fill(Sparkle({m_random.Range(0, m_width), m_random.Range(0, m_height * 0.6f)},
                         U(m_random.Range(1.2f, 2.2f))),
                 Hex(0xffffff), 0.9f);
    }

    // ---- building blocks ----

    std::vector<Tower> Towers(float minHeight, float maxHeight, float minWidth, float maxWidth,
                              const std::vector<Rgba>& palette, float from = 0.f, float to = 1.f) {
        std::vector<Tower> towers;
        float x = Across(from) - U(m_random.Range(0, 6));
        while (x < Across(to)) {
            const float w = U(m_random.Range(minWidth, maxWidth));
            const float h = U(m_random.Range(minHeight, maxHeight));
            towers.push_back(
                {x, x + w, m_ground - h, static_cast<Roof>(m_random.Between(0, 5)),
                 palette[static_cast<std::size_t>(m_random.Between(0, static_cast<int>(palette.size()) - 1))]});
            x += w - U(m_random.Range(0.5f, 2.5f));
        }
        return towers;
    }

    Shape TowerShape(const Tower& t) const {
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
            case Roof::RoofBox:
                parts.push_back(Rect(t.x0 + w * 0.1f, t.top - U(1), t.x0 + w * 0.4f, t.top + 1));
                break;
            case Roof::Flat:
                break;
        }
        return Union(parts);
    }

    void PaintWindows(const Tower& t, float distance) {
        const float w = t.x1 - t.x0;
        const float cellW = U(2.3f), cellH = U(3.f);
        const int columns = static_cast<int>((w - U(1.6f)) / cellW);
        if (columns < 1) return;
        const float start = t.x0 + (w - static_cast<float>(columns) * cellW) / 2;
        for (float y = t.top + U(1.8f); y < m_ground - U(2); y += cellH) {
            for (int i = 0; i < columns; ++i) {
                const float x = start + static_cast<float>(i) * cellW + U(0.55f);
                const Shape pane = Rect(x, y, x + U(1.2f), y + U(1.7f));
                if (Dark()) {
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

    Shape FarSkyline(float minHeight, float maxHeight, float distance, float from = 0.f, float to = 1.f) {
        std::vector<Shape> shapes;
        const Rgba colour = Lit(Hex(0x9db2d2), distance);
        for (const Tower& t : Towers(minHeight, maxHeight, 5, 11, {colour}, from, to)) shapes.push_back(TowerShape(t));
        Shape skyline = Union(shapes);
        Fill(skyline, colour);
        return skyline;
    }

    Shape NearSkyline(float minHeight, float maxHeight, float distance) {
        static const std::vector<Rgba> palette{Hex(0x6f88b6), Hex(0x7d96c0), Hex(0x5f7aa8), Hex(0x8aa1c6),
                                               Hex(0x9a8fc0), Hex(0xc48f78), Hex(0x7a8cb0)};
        std::vector<Shape> shapes;
        for (const Tower& t : Towers(minHeight, maxHeight, 8, 15, palette)) {
            const Shape shape = TowerShape(t);
            const Rgba colour = Lit(t.colour, distance);
            Fill(shape, Vertical(t.top, m_ground, Lighter(colour, 0.06f), Darker(colour, 0.1f)));
            // A lit edge on the sun's side.
            const float side = m_sky.sunX < 0.5f ? 1.f : -1.f;
            Fill(Subtract(shape, Move(shape, {side * U(0.7f), 0})), Lighter(colour, 0.2f), 0.8f);
            PaintWindows(t, distance);
            shapes.push_back(shape);
        }
        return Union(shapes);
    }

    void PaintWater(float top, const Shape* reflected, Rgba sea) {
        const Shape water = Rect(-2, top, m_width + 2, m_height + 2);
        // Warm skies colour the water more than a blue midday sky does.
        const bool warm = m_recipe.time == TimeOfDay::Golden || m_recipe.time == TimeOfDay::Sunset ||
                          m_recipe.time == TimeOfDay::Dusk;
        const float mirror = warm ? 0.6f : 0.35f;
        const Rgba far = Mix(Lit(sea, 0.2f), m_sky.horizon, mirror);
        const Rgba near = Mix(Lit(Darker(sea, 0.12f), 0.f), m_sky.middle, mirror * 0.3f);
        Fill(water, Vertical(top, m_height, far, near));
        if (reflected) Fill(Intersect(MirrorY(*reflected, top), water), Darker(near, 0.25f), 0.28f);
        const float sunX = Across(m_sky.sunX);
        const int count = static_cast<int>(m_width * (m_height - top) / (U(7) * U(7)));
        for (int i = 0; i < count; ++i) {
            const float y = m_random.Range(top + U(0.8f), m_height);
            const bool path = m_random.Chance(0.35f);
            const float x =
                path ? sunX + m_random.Range(-U(6), U(6)) * (1 + (y - top) / U(20)) : m_random.Range(0, m_width);
            const float length = U(m_random.Range(1.5f, 5.f)) * (0.6f + (y - top) / (m_height - top));
            Fill(Segment({x - length, y}, {x + length, y}, std::max(U(0.16f), 0.6f)),
                 path ? Lighter(m_sky.sun, 0.2f) : Lighter(far, 0.35f), path ? 0.55f : 0.35f);
        }
        Fill(Rect(-2, top, m_width + 2, top + std::max(U(0.25f), 1.f)), Lighter(far, 0.4f), 0.6f);
    }

    void RoundTree(Vec2 base, float size, float distance) {
        const Rgba leaf = Lit(Hex(0x5cbf5e), distance), trunk = Lit(Hex(0x8a5a3a), distance);
        Fill(Rect(base.x - size * 0.09f, base.y - size * 0.9f, base.x + size * 0.09f, base.y + 1), trunk);
        std::vector<Shape> puffs{Circle({base.x, base.y - size * 1.25f}, size * 0.5f)};
        puffs.push_back(Circle({base.x - size * 0.34f, base.y - size * 0.95f}, size * 0.38f));
        puffs.push_back(Circle({base.x + size * 0.36f, base.y - size * 0.98f}, size * 0.36f));
        const Shape crown = Union(puffs);
        Fill(crown, Vertical(base.y - size * 1.75f, base.y - size * 0.6f, Lighter(leaf, 0.12f), Darker(leaf, 0.18f)));
        Fill(Intersect(crown, Circle({base.x - size * 0.18f, base.y - size * 1.42f}, size * 0.3f)),
             Lighter(leaf, 0.25f), 0.55f, 2);
    }

    void PineTree(Vec2 base, float size, float distance) {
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

    void Palm(Vec2 base, float height, float lean, float distance) {
        const Rgba trunk = Lit(Hex(0xb07e52), distance), leaf = Lit(Hex(0x3fae55), distance);
        const Vec2 top = base + Vec2{lean * height * 0.32f, -height};
        const Vec2 bend = base + Vec2{lean * height * 0.02f, -height * 0.55f};
        const float w0 = U(1.25f) * height / U(40), w1 = U(0.75f) * height / U(40);
        const Shape stem = Sweep(base, bend, top, [&](float t) { return w0 + (w1 - w0) * t; });
        Fill(stem, Linear(base + Vec2{-w0, 0}, base + Vec2{w0, 0}, Lighter(trunk, 0.12f), Darker(trunk, 0.15f)));
        for (int i = 1; i < 9; ++i) {
            const float t = static_cast<float>(i) / 9.f, s = 1 - t;
            const Vec2 p = base * (s * s) + bend * (2 * s * t) + top * (t * t);
            Fill(Intersect(stem, Segment(p + Vec2{-w0 * 2, 0}, p + Vec2{w0 * 2, -w0 * 0.4f}, std::max(U(0.12f), 0.5f))),
                 Darker(trunk, 0.25f), 0.6f);
        }
        const float span = height * 0.42f;
        const float angles[] = {-2.3f, -1.6f, -0.75f, 0.1f, 0.8f, 1.6f, 2.35f};
        for (const float a : angles) {
            const Vec2 dir{std::sin(a + lean * 0.3f), -std::cos(a + lean * 0.3f)};
            const float reach = span * (std::fabs(a) > 2.f ? 0.8f : 1.f);
            const Vec2 tip = top + Vec2{dir.x * reach, dir.y * reach * 0.55f + reach * 0.42f};
            const Vec2 mid = top + Vec2{dir.x * reach * 0.55f, dir.y * reach * 0.5f - reach * 0.12f};
            const float width = height * 0.05f;
            const Shape frond = Sweep(
                top, mid, tip, [&](float t) { return width * std::sin(kPi * std::pow(t, 0.7f)) * (1 - t * 0.3f); });
            Fill(frond, Linear(top, tip, Lighter(leaf, 0.1f), Darker(leaf, 0.15f)));
            Fill(Sweep(top, mid, tip, [&](float t) { return std::max(width * 0.1f * (1 - t), 0.4f); }),
                 Darker(leaf, 0.3f), 0.6f);
        }
        for (const Vec2 offset : {Vec2{-0.9f, 0.6f}, Vec2{0.8f, 0.7f}, Vec2{0.f, 1.3f}})
            Fill(Circle(top + Vec2{U(offset.x), U(offset.y)} * (height / U(40)), U(0.85f) * height / U(40)),
                 Lit(Hex(0x7a4e2a), distance));
    }

    void Bush(Vec2 base, float size, float distance) {
        static const Rgba flowers[] = {Hex(0xff6f91), Hex(0xffd166), Hex(0xffffff), Hex(0xc77dff)};
        const Rgba leaf = Lit(Hex(0x4fa85a), distance);
        const Shape bush = Union({Circle(base + Vec2{-size * 0.6f, -size * 0.5f}, size * 0.7f),
                                  Circle(base + Vec2{0, -size * 0.9f}, size * 0.85f),
                                  Circle(base + Vec2{size * 0.65f, -size * 0.5f}, size * 0.65f),
                                  Rect(base.x - size * 1.2f, base.y - size * 0.6f, base.x + size * 1.2f, base.y)});
        Fill(bush, Vertical(base.y - size * 1.8f, base.y, Lighter(leaf, 0.12f), Darker(leaf, 0.12f)));
        const Rgba flower = Lit(flowers[m_random.Between(0, 3)], distance);
        for (int i = 0; i < 4; ++i)
            Fill(
                Circle(base + Vec2{m_random.Range(-1.f, 1.f) * size, -m_random.Range(0.3f, 1.4f) * size}, size * 0.16f),
                flower, 0.9f);
    }

    void Lawn(float top, float wave, float distance, Rgba colour) {
        const float phase = m_random.Range(0, 6.28f), length = U(m_random.Range(28, 40));
        const Shape lawn = BelowCurve(
            -2, m_width + 2, [=](float x) { return top - wave * std::sin(x / length + phase); }, m_height + 2);
        const Rgba c = Lit(colour, distance);
        Fill(lawn, Vertical(top - wave, m_height, Lighter(c, 0.08f), Darker(c, 0.1f)));
        Fill(Intersect(lawn, Subtract(lawn, Move(lawn, {0, U(0.6f)}))), Lighter(c, 0.25f), 0.7f);
    }

    // ---- landmarks ----

    void PaintLandmark(Landmark landmark, float x, float distance, bool gilded = false) {
        const float g = m_ground;
        const Rgba stone = Lit(Hex(0xf1ece2), distance), shade = Lit(Hex(0xc9c1b4), distance);
        switch (landmark) {
            case Landmark::SteppedSpire: {
                const Rgba body = Lit(Hex(0x8e9fc4), distance);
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
                const Shape tower =
                    Union({Rect(x - U(7), g - U(34), x + U(7), g + 2), Rect(x - U(7), g - U(44), x + U(2), g),
                           Rect(x - U(4), g - U(52), x + U(4), g),
                           Segment({x - U(2), g - U(52)}, {x - U(2), g - U(62)}, std::max(U(0.3f), 0.7f)),
                           Segment({x + U(2), g - U(52)}, {x + U(2), g - U(60)}, std::max(U(0.3f), 0.7f))});
                Fill(tower, Vertical(g - U(62), g, Lighter(body, 0.12f), body));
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
                for (int i = -6; i <= 6; ++i)
                    if (i != 0)
                        Fill(RoundRect({x + U(static_cast<float>(i) * 2.4f), g - U(5.5f)}, {U(0.6f), U(1.6f)}, U(0.5f)),
                             Dark() ? Hex(0xffd98a) : stone, 0.9f);
                Fill(Polygon({{x - U(17), g - U(10)}, {x, g - U(12.5f)}, {x + U(17), g - U(10)}}),
                     Darker(brick, 0.25f));
                Fill(Rect(x - U(3.5f), g - U(24), x + U(3.5f), g - U(9)), brick);
                Fill(Rect(x - U(2.8f), g - U(30), x + U(2.8f), g - U(24)), stone);
                Fill(Circle({x, g - U(27)}, U(1.7f)), Lit(Hex(0xfff6e0), distance));
                Fill(Segment({x, g - U(27)}, {x, g - U(28.2f)}, std::max(U(0.15f), 0.5f)), Darker(brick, 0.4f));
                Fill(Rect(x - U(2), g - U(34), x + U(2), g - U(30)), stone);
                Fill(Polygon({{x - U(1.6f), g - U(34)}, {x, g - U(42)}, {x + U(1.6f), g - U(34)}}), stone);
                break;
            }
            default:
                break;
        }
    }

    void NeedleTower(float x, float g, float distance) {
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
        Fill(Intersect(Ellipse({x, g - U(40)}, {U(7), U(2.6f)}), Rect(x - U(8), g - U(44), x + U(8), g - U(40))), body);
        Fill(Rect(x - U(7), g - U(40.4f), x + U(7), g - U(39.6f)), Dark() ? Hex(0xffd98a) : Darker(body, 0.2f));
        Fill(Segment({x, g - U(42)}, {x, g - U(48)}, std::max(U(0.22f), 0.6f)), body);
    }

    void Obelisk(float x, float distance, float scale = 1.f) {
        const float g = m_ground, s = scale;
        const Rgba stone = Lit(Hex(0xf1ece2), distance);
        Fill(Polygon({{x - U(1.6f * s), g + 1},
                      {x - U(1.1f * s), g - U(40 * s)},
                      {x, g - U(43 * s)},
                      {x + U(1.1f * s), g - U(40 * s)},
                      {x + U(1.6f * s), g + 1}}),
             Linear({x - U(1.6f * s), 0}, {x + U(1.6f * s), 0}, Lighter(stone, 0.05f), Darker(stone, 0.12f)));
    }

    // ---- motifs: the landmarks that name a place ----

    float Thin(float units) const { return std::max(U(units), 0.6f); }

    void Block(float x0, float y0, float x1, float y1, Rgba colour) {
        Fill(Rect(x0, y0, x1, y1), Vertical(y0, y1, Lighter(colour, 0.06f), Darker(colour, 0.1f)));
    }

    // Rows of windows across a frontage; lit at night.
    void WindowRows(float x0, float y0, float x1, float y1, float cellW, float cellH, Rgba pane, float distance) {
        for (float y = y0; y + cellH * 0.7f < y1; y += cellH)
            for (float x = x0; x + cellW * 0.7f < x1; x += cellW) {
                const Shape window = Rect(x + cellW * 0.22f, y + cellH * 0.2f, x + cellW * 0.78f, y + cellH * 0.8f);
                const bool lit = Dark() && m_random.Chance(std::min(m_sky.lit + 0.2f, 1.f));
                Fill(window, lit ? Lit(Hex(0xffd98a), distance * 0.3f) : Lit(pane, distance), 0.9f);
            }
    }

    // A row of columns under an entablature, on steps: temples, porticos and halls.
    void Colonnade(float x0, float x1, float g, float height, int columns, Rgba stone, Rgba shade) {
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

    // A long still pool holding the sky and a pale streak of the monument at `x`.
    void ReflectingPool(float top, float bottom, float x, float halfWidth) {
        const Shape pool = Rect(Across(0.1f), top, Across(0.9f), bottom);
        Fill(pool, Vertical(top, bottom, Mix(m_sky.horizon, m_sky.middle, 0.5f), m_sky.middle));
        Fill(Intersect(pool, Rect(x - halfWidth, top, x + halfWidth, bottom)), Lit(Hex(0xf1ece2), 0.3f), 0.35f);
        Fill(Outline(pool, Thin(0.3f)), Lit(Hex(0xd9d2c2), 0.1f));
    }

    Shape Flag(Vec2 top, float size, Rgba colour) {
        const Shape pole = Segment(top, top + Vec2{0, size * 2.4f}, Thin(0.15f));
        const Shape cloth = Polygon({top, top + Vec2{size * 1.3f, size * 0.15f}, top + Vec2{size * 1.2f, size * 0.75f},
                                     top + Vec2{0, size * 0.7f}});
        Fill(pole, Lit(Hex(0xdddddd), 0.2f));
        Fill(cloth, colour);
        return Union(pole, cloth);
    }

    // Light bulbs strung along a line: fairgrounds, signs and festoons.
    void Bulbs(Vec2 from, Vec2 to, int count, Rgba colour, float radius) {
        for (int i = 0; i <= count; ++i) {
            const Vec2 at = Lerp(from, to, static_cast<float>(i) / static_cast<float>(std::max(count, 1)));
            if (Dark()) Fill(Circle(at, radius * 2.5f), colour, 0.3f, radius * 2);
            Fill(Circle(at, radius), Dark() ? Lighter(colour, 0.5f) : colour);
        }
    }
    // Draws with every size in units multiplied by `scale`, about the anchors the drawing is given.
    template <class Draw>
    void Scaled(float scale, const Draw& draw) {
        const float unit = m_unit;
        m_unit *= scale;
        draw();
        m_unit = unit;
    }

    // How much larger than its drawing a landmark is shown, so that the small ones still read in
    // a level picture.
    static float MotifScale(Landmark landmark) {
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

    // The landmarks a landscape places at `x`, standing on `g`, `d` away (0 near, 1 far).
    void PaintMotif(Landmark landmark, float x, float g, float d) {
        Scaled(MotifScale(landmark), [&] { PaintMotifAtSize(landmark, x, g, d); });
    }

    void PaintMotifAtSize(Landmark landmark, float x, float g, float d) {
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

    void Flatiron(float x, float g, float d) {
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

    void GoldSpire(float x, float g, float d) {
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

    void CastleTower(float x, float g, float d) {
        const Rgba stone = Lit(Hex(0xe6d6a8), d), shade = Lit(Hex(0xbfa878), d);
        auto battlement = [&](float x0, float x1, float y) {
            for (float bx = x0; bx < x1 - U(0.5f); bx += U(1.6f))
                Fill(Rect(bx, y - U(1.2f), bx + U(0.9f), y + 1), stone);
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

    void Temple(float x, float g, float d) {
        const Rgba stone = Lit(Hex(0xf3efe6), d), shade = Lit(Hex(0xcfc7b8), d);
        Colonnade(x - U(22), x + U(22), g, U(16), 12, stone, shade);
        Fill(Rect(x - U(17), g - U(26), x + U(17), g - U(22.4f)), stone);
        Fill(Rect(x - U(17), g - U(24.5f), x + U(17), g - U(24)), shade);
        // The seated figure, dim inside.
        Fill(Ellipse({x, g - U(10)}, {U(2), U(3)}), Darker(shade, 0.35f), 0.8f);
    }

    void WhiteHouse(float x, float g, float d) {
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

    void Steeple(float x, float g, float d) {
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

    void SpanishTower(float x, float g, float d) {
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

    void Castle(float x, float g, float d) {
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
                    Fill(Segment(at + Vec2{std::sin(a), std::cos(a)} * U(1.2f),
                                 at + Vec2{std::sin(a), std::cos(a)} * U(4), Thin(0.18f)),
                         spark, 0.9f);
                }
            }
    }

    void Mission(float x, float g, float d) {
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

    void Observatory(float x, float g, float d) {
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

    void Villa(float x, float g, float d, bool turrets) {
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

    // The Getty: long white pavilions and a rotunda along a hilltop.
    void Museum(float x, float g, float d) {
        const Rgba white = Lit(Hex(0xf6f3ec), d), shade = Lit(Hex(0xd4cfc4), d);
        Block(x - U(30), g - U(8), x - U(6), g + 2, white);
        Block(x + U(4), g - U(11), x + U(30), g + 2, white);
        Fill(Intersect(Circle({x - U(1), g - U(8)}, U(8)), Rect(x - U(10), g - U(16), x + U(8), g + 2)), shade);
        Fill(Rect(x - U(9), g - U(8), x + U(7), g + 2), white);
        for (float y = g - U(6); y < g; y += U(2.2f)) Fill(Rect(x - U(30), y, x + U(30), y + Thin(0.12f)), shade, 0.6f);
        for (float wx = x + U(6); wx < x + U(29); wx += U(3))
            Fill(Rect(wx, g - U(9), wx + U(1.8f), g - U(3)), Lit(Hex(0x7a8aa0), d));
    }
    void Statue(float x, float g, float d) {
        const Rgba stone = Lit(Hex(0xd8cba8), d), copper = Lit(Hex(0x74c2a6), d), island = Lit(Hex(0x5c9a5a), d);
        Fill(Ellipse({x, g + U(1)}, {U(18), U(3.5f)}), island);
        for (const float s : {-1.f, 1.f}) RoundTree({x + s * U(13), g + U(0.5f)}, U(3), d);
        // The star-shaped fort, the pedestal, then the figure holding her torch up.
        Fill(Polygon({{x - U(10), g}, {x - U(8), g - U(3)}, {x + U(8), g - U(3)}, {x + U(10), g}}),
             Darker(stone, 0.15f));
        Fill(
            Polygon(
                {{x - U(4.5f), g - U(3)}, {x - U(3.2f), g - U(20)}, {x + U(3.2f), g - U(20)}, {x + U(4.5f), g - U(3)}}),
            Linear({x - U(4), 0}, {x + U(4), 0}, Lighter(stone, 0.1f), Darker(stone, 0.12f)));
        Fill(Rect(x - U(4), g - U(22), x + U(4), g - U(20)), stone);
        const Shape figure = Union({Polygon({{x - U(2.8f), g - U(22)},
                                             {x - U(1.6f), g - U(37)},
                                             {x + U(1.5f), g - U(37)},
                                             {x + U(2.6f), g - U(22)}}),
                                    Circle({x, g - U(38.4f)}, U(1.3f)),
                                    Segment({x + U(1), g - U(35.5f)}, {x + U(2.6f), g - U(45)}, U(0.6f)),
                                    Segment({x - U(1.2f), g - U(33)}, {x - U(2.6f), g - U(29.5f)}, U(0.5f)),
                                    RoundRect({x - U(2.9f), g - U(30.5f)}, {U(0.9f), U(1.9f)}, U(0.3f)),
                                    Rect(x + U(2.1f), g - U(47), x + U(3.3f), g - U(45))});
        Fill(figure, Linear({x - U(3), 0}, {x + U(3), 0}, Lighter(copper, 0.12f), Darker(copper, 0.18f)));
        for (int i = -2; i <= 2; ++i) {
            const float a = static_cast<float>(i) * 0.42f;
            Fill(Segment({x, g - U(39)}, {x + std::sin(a) * U(2.8f), g - U(39) - std::cos(a) * U(2.8f)}, U(0.32f)),
                 copper);
        }
        const Vec2 flame{x + U(2.7f), g - U(48.6f)};
        if (Dark()) Fill(Circle(flame, U(5)), Hex(0xffd060), 0.35f, U(4));
        Fill(Union(Circle(flame, U(1.1f)),
                   Polygon({flame + Vec2{-U(1), 0}, flame + Vec2{0, -U(2.4f)}, flame + Vec2{U(1), 0}})),
             Lit(Hex(0xffc23a), d * 0.5f));
    }

    void IslandPrison(float x, float g, float d) {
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

    void Memorial(float x, float g, float d) {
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

    void LibertyBell(float x, float g, float d) {
        const Rgba bronze = Lit(Hex(0x8a6a3c), d), wood = Lit(Hex(0x6a4a2c), d), brick = Lit(Hex(0xb65a44), d);
        Block(x - U(40), g - U(22), x + U(40), g + 2, brick);
        WindowRows(x - U(38), g - U(20), x - U(16), g - U(2), U(4), U(7), Hex(0xf2ead8), 0.2f);
        WindowRows(x + U(16), g - U(20), x + U(38), g - U(2), U(4), U(7), Hex(0xf2ead8), 0.2f);
        Fill(Rect(x - U(16), g - U(24), x + U(16), g + 2), Lit(Hex(0xf1ece2), d * 0.5f));
        Fill(Rect(x - U(11), g - U(35), x + U(11), g - U(32)), wood);
        for (const float s : {-1.f, 1.f})
            Fill(Rect(x + s * U(10) - U(1), g - U(35), x + s * U(10) + U(1), g + 2), wood);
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
        Fill(Polyline({{x + U(0.5f), g - U(14)},
                       {x + U(1.5f), g - U(18)},
                       {x + U(0.6f), g - U(21)},
                       {x + U(1.4f), g - U(25)}},
                      Thin(0.22f)),
             Darker(bronze, 0.6f));
    }

    void Bean(float x, float g, float d) {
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

    void Fountain(float x, float g, float d) {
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

    void GatewayArch(float x, float g, float d) {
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
    void HighLine(float g, float d) {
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

    void ChinaGate(float x, float g, float d) {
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

    void ZigzagStreet(float g) {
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

    void YellowBridges(float g) {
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

    void BowBridge(float x, float g, float d) {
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

    void Ballpark(float x, float g, float d) {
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

    void Coaster(float x, float g, float d) {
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
            Fill(Intersect(Circle(globe, U(10)),
                           Rect(globe.x + U(2.8f * static_cast<float>(i)), -2,
                                globe.x + U(2.8f * static_cast<float>(i)) + Thin(0.12f), m_height)),
                 Lit(Hex(0x7a869a), d), 0.6f);
        }
    }

    void HollywoodSign(float x, float g, float d) {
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
                    glyph = Union({Rect(lx - w, ly - h * 2, lx - w + t * 2, ly),
                                   Rect(lx + w - t * 2, ly - h * 2, lx + w, ly),
                                   Rect(lx - w, ly - h - t, lx + w, ly - h + t)});
                    break;
                case 'O': glyph = Outline(Ellipse({lx, ly - h}, {w - t, h - t}), t); break;
                case 'L':
                    glyph = Union(Rect(lx - w, ly - h * 2, lx - w + t * 2, ly), Rect(lx - w, ly - t * 2, lx + w, ly));
                    break;
                case 'Y':
                    glyph = Union({Segment({lx - w + t, ly - h * 2 + t}, {lx, ly - h}, t),
                                   Segment({lx + w - t, ly - h * 2 + t}, {lx, ly - h}, t),
                                   Rect(lx - t, ly - h, lx + t, ly)});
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

    void Spires(float x, float g, float d) {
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

    void StoneCarvings(float x, float g, float d) {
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

    void Market(float x, float g, float d, bool sign) {
        const Rgba brick = Lit(Hex(sign ? 0x8a5a4a : 0x9a4e3c), d), dark = Lit(Hex(0x2c2a30), d);
        Block(x - U(30), g - U(20), x + U(30), g + 2, brick);
        for (float ax = x - U(27); ax < x + U(28); ax += U(6))
            Fill(RoundRect({ax + U(2), g - U(12)}, {U(1.8f), U(4)}, U(1.6f)),
                 Dark() ? Hex(0xffd98a) : Lit(Hex(0x4a5466), d));
        // Awnings over the stalls.
        for (float ax = x - U(30); ax < x + U(30); ax += U(4))
            Fill(Polygon(
                     {{ax, g - U(6)}, {ax + U(4), g - U(6)}, {ax + U(4.5f), g - U(3.5f)}, {ax - U(0.5f), g - U(3.5f)}}),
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
            Fill(Polygon({{tx - U(3.3f), g - U(32)}, {tx, g - U(35)}, {tx + U(3.3f), g - U(32)}}),
                 Lit(Hex(0x5a4a3a), d));
            Fill(Rect(x - U(14), g - U(19), x + U(8), g - U(16)), Lit(Hex(0xf2efe6), d));
            for (float px = x - U(13); px < x + U(7); px += U(2))
                Fill(Rect(px, g - U(18.4f), px + U(1.2f), g - U(16.6f)), dark);
        }
    }

    void GaslampArch(float x, float g, float d) {
        const Rgba iron = Lit(Hex(0x2e3440), d), lamp = Hex(0xffd27a);
        for (const float s : {-1.f, 1.f})
            Fill(Rect(x + s * U(18) - U(1), g - U(30), x + s * U(18) + U(1), g + 2), iron);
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

    void Pergola(float x, float g, float d) {
        const Rgba iron = Lit(Hex(0x3a4a44), d), glass = Lit(Hex(0xbfd8d8), d);
        // The white pointed tower first, behind the old ironwork.
        const float tx = x + U(20);
        Fill(Rect(tx - U(4), g - U(40), tx + U(4), g + 2), Lit(Hex(0xf0ece2), d + 0.1f));
        WindowRows(tx - U(3.5f), g - U(38), tx + U(3.5f), g - U(10), U(1.7f), U(2.4f), Hex(0x7a8aa0), d + 0.1f);
        Fill(Polygon({{tx - U(4), g - U(40)}, {tx, g - U(52)}, {tx + U(4), g - U(40)}}), Lit(Hex(0xe6e0d2), d + 0.1f));
        const float top = g - U(16);
        for (const float px : {x - U(14), x - U(5), x + U(5), x + U(14)})
            Fill(Rect(px - U(0.6f), top, px + U(0.6f), g + 2), iron);
        Fill(Polygon(
                 {{x - U(18), top + U(1)}, {x - U(14), top - U(3)}, {x + U(14), top - U(3)}, {x + U(18), top + U(1)}}),
             glass);
        Fill(Outline(Polygon({{x - U(18), top + U(1)},
                              {x - U(14), top - U(3)},
                              {x + U(14), top - U(3)},
                              {x + U(18), top + U(1)}}),
                     Thin(0.25f)),
             iron);
        for (float px = x - U(13); px < x + U(14); px += U(2))
            Fill(Segment({px, top - U(3)}, {px * 1.f + (px - x) * 0.25f, top + U(1)}, Thin(0.12f)), iron);
        Fill(Rect(x - U(14), top + U(1), x + U(14), top + U(2)), iron);
        for (float px = x - U(13); px < x + U(14); px += U(3))
            Fill(Outline(Circle({px + U(1.5f), top + U(3)}, U(1.2f)), Thin(0.12f)), iron);
    }

    void Stratosphere(float tx, float g) {
        const Rgba concrete = Lit(Hex(0xb9b4d6), 0.3f);
        Fill(Polygon({{tx - U(2.2f), g + 1}, {tx - U(1), g - U(52)}, {tx + U(1), g - U(52)}, {tx + U(2.2f), g + 1}}),
             concrete);
        Fill(RoundRect({tx, g - U(54)}, {U(4.5f), U(2.6f)}, U(1.6f)), concrete);
        Fill(Segment({tx, g - U(56)}, {tx, g - U(64)}, std::max(U(0.25f), 0.7f)), concrete);
        Glow(Outline(RoundRect({tx, g - U(54)}, {U(4.5f), U(2.6f)}, U(1.6f)), U(0.2f)), Hex(0xff5ac8));
    }
    // What stands on a beach or out on the water, between the horizon and the shore line.
    void PaintCoastMotif(Landmark landmark, float horizon, float shore) {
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

    void FerrisPier(float horizon, float shore) {
        const float deck = horizon + (shore - horizon) * 0.4f, x0 = Across(0.3f);
        const Rgba wood = Lit(Hex(0x9a6a44), 0.3f);
        for (float x = x0 + U(1); x < m_width; x += U(3.2f))
            Fill(Rect(x, deck, x + U(0.6f), deck + U(5)), Darker(wood, 0.15f));
        Fill(Rect(x0, deck - U(1.2f), m_width + 2, deck + U(0.4f)), wood);
        const Vec2 hub{Across(0.62f), deck - U(17)};
        const float r = U(15);
        static const Rgba cars[] = {Hex(0xe8453c), Hex(0xf2c23a), Hex(0x3aa0e0), Hex(0x4fb85a), Hex(0xb06bff)};
        for (const float s : {-1.f, 1.f})
            Fill(Segment(hub, {hub.x + s * U(6), deck}, U(0.5f)), Lit(Hex(0xe6e6ee), 0.3f));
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

    void Lifeguard(float x, float base) {
        const Rgba post = Lit(Hex(0xe6e0d2), 0.f), hut = Lit(Hex(m_recipe.palms ? 0x5ac8d8 : 0xf2c23a), 0.f);
        for (const float s : {-1.f, 1.f})
            Fill(Segment({x + s * U(5), base}, {x + s * U(4), base - U(9)}, U(0.5f)), post);
        Fill(Polygon({{x + U(7), base - U(1)}, {x + U(14), base + U(2)}, {x + U(14), base + U(3)}, {x + U(6), base}}),
             post);
        Fill(Rect(x - U(6), base - U(10), x + U(6), base - U(9)), post);
        Block(x - U(5.5f), base - U(17), x + U(5.5f), base - U(10), hut);
        Fill(Rect(x - U(3.5f), base - U(15.5f), x + U(3.5f), base - U(12.5f)), Lit(Hex(0x2a4a6a), 0.f));
        Fill(Polygon({{x - U(7), base - U(17)}, {x, base - U(20)}, {x + U(7), base - U(17)}}), Lit(Hex(0xe8453c), 0.f));
        Flag({x + U(6), base - U(24)}, U(1.6f), Lit(Hex(0xe8453c), 0.f));
    }

    void DecoHotels(float shore) {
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
                Fill(Rect(x + U(1.2f), y, x + w - U(1.2f), y + U(0.8f)), Dark() ? Hex(0xffd98a) : Darker(c, 0.25f),
                     0.7f);
            if (Dark())
                Glow(Outline(Rect(x + U(1), base - h + U(0.6f), x + w - U(1), base - h + U(1.6f)), U(0.15f)),
                     pastel[(i + 2) % 5]);
            x += w + U(1);
        }
    }

    void Buoy(float x, float base) {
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

    void BeachCars(float shore) {
        static const Rgba paint[] = {Hex(0xe8453c), Hex(0x3a7ad8), Hex(0xf2c23a), Hex(0x2ab8a0)};
        for (int i = 0; i < 4; ++i) {
            const float x = Across(0.3f + 0.17f * static_cast<float>(i)),
                        y = shore + U(3.5f + 2.5f * static_cast<float>(i % 2));
            const float s = U(1.f + 0.1f * static_cast<float>(i));
            const Rgba c = Lit(paint[i], 0.f);
            Fill(RoundRect({x, y - s * 2}, {s * 5, s * 1.4f}, s), c);
            Fill(RoundRect({x - s * 0.5f, y - s * 3.6f}, {s * 2.6f, s * 1.3f}, s * 0.9f), c);
            Fill(RoundRect({x - s * 0.5f, y - s * 3.5f}, {s * 2, s * 0.8f}, s * 0.5f), Lit(Hex(0xbfe0f4), 0.f));
            for (const float w : {-3.f, 3.f})
                Fill(Circle({x + s * w, y - s * 0.5f}, s * 1.1f), Lit(Hex(0x2a2a30), 0.f));
            Fill(Segment({x + s * 5.5f, y - s * 0.5f}, {x + s * 12, y}, s * 0.25f), Lit(Hex(0xe8c58a), 0.f), 0.7f);
        }
        Flag({Across(0.2f), shore - U(6)}, U(2.5f), Lit(Hex(0x2a2a30), 0.f));
    }

    void Surfboards(float horizon, float shore) {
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

    void WhaleTail(float x, float y) {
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
            Fill(Circle(spout + Vec2{U(static_cast<float>(i - 2)), -U(3) - U(std::fabs(static_cast<float>(i - 2)))},
                        U(1)),
                 Hex(0xffffff), 0.7f);
    }

    void SeaArch(float x, float y) {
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

    void Seals(float x, float base) {
        const Rgba rock = Lit(Hex(0x8a8478), 0.f), seal = Lit(Hex(0x5a4e48), 0.f);
        const Shape rocks = Union(Ellipse({x, base}, {U(16), U(5)}), Ellipse({x + U(10), base - U(2)}, {U(8), U(5)}));
        Fill(rocks, Vertical(base - U(7), base + U(5), Lighter(rock, 0.1f), Darker(rock, 0.2f)));
        for (int i = 0; i < 4; ++i) {
            const Vec2 at{x - U(10) + U(static_cast<float>(i) * 6.5f),
                          base - U(3.5f) - U(static_cast<float>(i % 2) * 2)};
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

    void TallShip(float x, float y) {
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

    void Driftwood(float shore) {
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
                Fill(Sweep(from, Lerp(from, to, 0.5f) + Vec2{0, U(1)}, to,
                           [this](float t2) { return U(1.f - 0.7f * t2); }),
                     b % 2 ? wood : shade);
            }
            Fill(Ellipse(base, {U(size * 0.2f), U(1)}), shade, 0.6f);
        }
        Fill(Sweep({Across(0.05f), shore + U(8)}, {Across(0.2f), shore + U(6)}, {Across(0.4f), shore + U(9)},
                   [this](float) { return U(1); }),
             shade);
    }

    void Cottages(float x, float base) {
        const Rgba shingle = Lit(Hex(0x9a9a98), 0.1f), trim = Lit(Hex(0xffffff), 0.1f), roof = Lit(Hex(0x5a5e66), 0.1f);
        // Dune grass on the bank, then grey shingle cottages with white trim.
        for (float gx = Across(0.2f); gx < m_width; gx += U(1.2f))
            Fill(Segment({gx, base + U(2)}, {gx + U(m_random.Range(-1, 1)), base - U(m_random.Range(2, 4))},
                         Thin(0.15f)),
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
    // ---- places of their own ----

    void PaintStreet() {
        FarSkyline(14, 30, 0.6f);
        const float g = m_ground - U(6);
        const Landmark landmark = m_recipe.landmark;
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
            if (Dark()) Fill(Circle({lx, g - U(19)}, U(4)), Hex(0xffd27a), 0.35f, U(3));
            Fill(RoundRect({lx, g - U(19)}, {U(1.3f), U(1.6f)}, U(0.6f)),
                 Dark() ? Hex(0xffe6a8) : Lit(Hex(0xf2ead0), 0.f));
        }
        if (landmark == Landmark::Pastel) Dominoes(Across(0.5f), g + U(6));
        if (landmark == Landmark::Colonial && Dark()) Witch();
    }

    // A row of frontages in the local style: brick, balconies, colonial clapboard, pastel,
    // adobe or murals.
    void Frontages(Landmark style, float g, float d) {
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
            if (style == Landmark::Colonial) {
                Block(x, top, x + w, g + 1, c);
                Fill(Polygon({{x - U(0.5f), top}, {x + w / 2, top - w * 0.6f}, {x + w + U(0.5f), top}}),
                     Darker(c, 0.3f));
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
                    const Vec2 at{x + U(m_random.Range(1, w / m_unit - 1)), top + U(m_random.Range(2, h / m_unit - 2))};
                    const Rgba paint = Lit(Hsv(m_random.Unit(), 0.75f, 0.95f), d);
                    const Shape blob = k % 3 == 0   ? Circle(at, U(m_random.Range(2, 4)))
                                       : k % 3 == 1 ? Polygon(StarPoints(at, U(4), U(1.8f), 5, m_random.Range(0, 1)))
                                                    : Rotate(Rect(at.x - U(4), at.y - U(1), at.x + U(4), at.y + U(1)),
                                                             at, m_random.Range(-0.6f, 0.6f));
                    Fill(Intersect(blob, Rect(x, top, x + w, g)), paint);
                }
            } else {
                WindowRows(x + U(1), top + U(2), x + w - U(1), g - U(4), U(3.4f), U(5.2f),
                           style == Landmark::Adobe ? Hex(0x6a4a32) : Hex(0x5a6478), d);
                Fill(Rect(x + w / 2 - U(1.3f), g - U(4.5f), x + w / 2 + U(1.3f), g + 1), Darker(c, 0.45f));
            }
            if (style == Landmark::Balconies) {
                const Rgba iron = Lit(Hex(0x2a2e36), d);
                for (float by = top + U(7); by < g - U(4); by += U(6.5f)) {
                    Fill(Rect(x - U(0.5f), by, x + w + U(0.5f), by + U(0.6f)), iron);
                    Fill(Rect(x - U(0.5f), by - U(2.6f), x + w + U(0.5f), by - U(2.2f)), iron);
                    for (float bx = x; bx < x + w; bx += U(1)) Fill(Rect(bx, by - U(2.4f), bx + Thin(0.1f), by), iron);
                    for (float fx = x + U(1); fx < x + w; fx += U(3))
                        Fill(Circle({fx, by - U(3)}, U(0.9f)), Lit(Hex(0x4fa85a), d));
                }
            }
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

    void Dominoes(float x, float y) {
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

    void Witch() {
        const Vec2 moon{Across(m_sky.sunX), m_ground - (m_ground - U(12)) * m_sky.sunHeight};
        const Rgba ink = Hex(0x1a1428);
        const Vec2 at = moon + Vec2{U(1), U(1)};
        Fill(Segment(at + Vec2{-U(5), U(1)}, at + Vec2{U(5), -U(1)}, Thin(0.25f)), ink);
        Fill(Polygon({at + Vec2{-U(5), U(0.5f)}, at + Vec2{-U(7.5f), -U(0.5f)}, at + Vec2{-U(7), U(2.5f)}}), ink);
        Fill(Ellipse(at + Vec2{0, -U(1.6f)}, {U(1.2f), U(1.8f)}), ink);
        Fill(Polygon({at + Vec2{-U(1.5f), -U(3)}, at + Vec2{U(0.5f), -U(6.5f)}, at + Vec2{U(1.5f), -U(3)}}), ink);
    }

    void PaintHarbor() {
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
            skyline = FarSkyline(landmark == Landmark::Statue ? 8.f : 3.f, landmark == Landmark::Statue ? 22.f : 10.f,
                                 0.6f, landmark == Landmark::Statue ? 0.55f : 0.f, 1.f);
        }
        PaintWater(horizon, &skyline, Hex(0x3d8fc6));
        const float near = horizon + (m_height - horizon) * 0.45f;
        switch (landmark) {
            case Landmark::WharfSign: Wharf(near); break;
            case Landmark::Ferry: Ferry(Across(0.42f), near); break;
            case Landmark::Statue:
                PaintMotif(landmark, Across(0.32f), horizon + (m_height - horizon) * 0.3f, 0.1f);
                break;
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

    void DistantNeedle(float x, float g, float d, float scale) {
        const Rgba body = Lit(Hex(0xe8ecf4), d);
        Fill(Polygon({{x - U(2.5f * scale), g + 1},
                      {x - U(0.5f * scale), g - U(28 * scale)},
                      {x + U(0.5f * scale), g - U(28 * scale)},
                      {x + U(2.5f * scale), g + 1}}),
             body);
        Fill(Ellipse({x, g - U(28 * scale)}, {U(4 * scale), U(1.4f * scale)}), body);
        Fill(Segment({x, g - U(29 * scale)}, {x, g - U(34 * scale)}, Thin(0.15f)), body);
    }

    void Wharf(float y) {
        const Rgba wood = Lit(Hex(0x8a5e3e), 0.f), blue = Lit(Hex(0x2a5a9a), 0.f), white = Lit(Hex(0xf6f2e8), 0.f);
        for (float x = -U(1); x < m_width; x += U(3.5f))
            Fill(Rect(x, y, x + U(0.8f), m_height + 2), Darker(wood, 0.25f));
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
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4;
            Fill(Segment(hub, hub + Vec2{std::sin(a), std::cos(a)} * U(12), U(0.7f)), wood);
        }
        Fill(Outline(Circle(hub, U(9.5f)), U(1)), wood);
        Fill(Circle(hub, U(7)), blue);
        Fill(Circle(hub, U(4)), white);
        Fill(Ellipse(hub, {U(2.4f), U(1.6f)}), Lit(Hex(0xe8453c), 0.f));
        for (const float s : {-1.f, 1.f})
            Fill(Segment(hub + Vec2{s * U(2), 0}, hub + Vec2{s * U(3.4f), -U(1.4f)}, Thin(0.3f)),
                 Lit(Hex(0xe8453c), 0.f));
    }

    void Ferry(float x, float y) {
        const Rgba white = Lit(Hex(0xf6f6f2), 0.2f), green = Lit(Hex(0x2f7a4a), 0.2f);
        Fill(Polygon({{x - U(22), y - U(5)}, {x + U(22), y - U(5)}, {x + U(19), y}, {x - U(19), y}}), white);
        Fill(Rect(x - U(21), y - U(3), x + U(21), y - U(1.5f)), green);
        Block(x - U(16), y - U(10), x + U(16), y - U(5), white);
        Block(x - U(10), y - U(14), x + U(10), y - U(10), white);
        WindowRows(x - U(15), y - U(9.5f), x + U(15), y - U(5.5f), U(2), U(3.5f), Hex(0x3a4a5a), 0.2f);
        Fill(Rect(x - U(1.5f), y - U(19), x + U(1.5f), y - U(14)), green);
        Fill(Ellipse({x, y + U(0.5f)}, {U(26), U(1.2f)}), Hex(0xffffff), 0.5f);
    }

    void PaintCanyon() {
        // Layer after layer of rock, paler with distance, split by the gorge.
        const Rgba colours[] = {Hex(0xe8b8a8), Hex(0xe0966e), Hex(0xd0744a), Hex(0xb85a38), Hex(0x9a4a30)};
        const float centre = Across(0.5f);
        for (int layer = 0; layer < 5; ++layer) {
            const float depth = static_cast<float>(layer) / 4.f;
            const float base = m_ground - U(18) + U(30) * depth * depth + U(static_cast<float>(layer) * 4);
            const Shape rock =
                Plateaus(base, 6 + static_cast<float>(layer) * 2, 14 + static_cast<float>(layer) * 3, 6, 14);
            const float gap = U(4 + 10 * depth);
            const Shape gorge = Polygon({{centre - gap * 2.5f, m_height + 2},
                                         {centre - gap * 0.4f, base - U(30)},
                                         {centre + gap * 0.6f, base - U(30)},
                                         {centre + gap * 2.2f, m_height + 2}});
            const Shape sides =
                layer == 4 ? rock : Subtract(rock, Move(gorge, {U(static_cast<float>(layer % 2) * 3 - 1.5f), 0}));
            RockLayer(sides, base - U(20), m_height, colours[layer], 0.7f - depth * 0.7f);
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

    void PaintFalls() {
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

    void PaintRidges() {
        // Rolling ridges fading into blue haze, mist pooled in the hollows.
        const Rgba near = Hex(0x2f5e4a), far = Hex(0x9ab6d2);
        for (int layer = 0; layer < 6; ++layer) {
            const float t = static_cast<float>(layer) / 5.f;
            const float base = m_ground - U(30) + U(48) * t;
            const float phase = m_random.Range(0, 6.28f), length = U(m_random.Range(16, 26));
            const Shape ridge = BelowCurve(
                -2, m_width + 2,
                [=](float px) {
                    return base - length * 0.45f * (0.6f + 0.4f * std::sin(px / length + phase)) -
                           length * 0.12f * std::sin(px / (length * 0.37f) + phase * 2);
                },
                m_height + 2);
            const Rgba c = Mix(far, near, t);
            Fill(ridge, Lit(c, (1 - t) * 0.5f));
            if (layer >= 3)
                for (float px = U(1); px < m_width; px += U(2.2f - t))
                    Fill(Circle({px, base - length * 0.45f * (0.6f + 0.4f * std::sin(px / length + phase)) -
                                         length * 0.12f * std::sin(px / (length * 0.37f) + phase * 2) + U(1)},
                                U(1.2f + t)),
                         Lighter(Lit(c, 0), 0.08f), 0.7f);
            if (layer < 5)
                for (int m = 0; m < 3; ++m)
                    Fill(Ellipse({Across(m_random.Range(0, 1)), base + U(2)}, {U(m_random.Range(16, 30)), U(2.5f)}),
                         Mix(m_sky.horizon, Hex(0xffffff), 0.5f), Dark() ? 0.15f : 0.5f, U(3));
        }
    }

    void Cypress(Vec2 base, float size, float distance) {
        const Rgba bark = Lit(Hex(0x6a5a4a), distance), leaf = Lit(Hex(0x4a7a4a), distance),
                   moss = Lit(Hex(0xa8b89a), distance);
        Fill(Polygon({base + Vec2{-size * 0.12f, 0}, base + Vec2{-size * 0.03f, -size * 0.3f},
                      base + Vec2{-size * 0.02f, -size}, base + Vec2{size * 0.02f, -size},
                      base + Vec2{size * 0.03f, -size * 0.3f}, base + Vec2{size * 0.12f, 0}}),
             bark);
        const Shape crown = Union({Ellipse(base + Vec2{0, -size * 0.98f}, {size * 0.32f, size * 0.09f}),
                                   Ellipse(base + Vec2{-size * 0.18f, -size * 0.8f}, {size * 0.2f, size * 0.07f}),
                                   Ellipse(base + Vec2{size * 0.2f, -size * 0.74f}, {size * 0.18f, size * 0.06f})});
        Fill(crown, leaf);
        for (int i = 0; i < 9; ++i) {
            const float x = base.x + m_random.Range(-0.3f, 0.3f) * size,
                        y = base.y - size * m_random.Range(0.72f, 0.95f);
            Fill(Sweep({x, y}, {x + size * 0.01f, y + size * 0.08f}, {x, y + size * m_random.Range(0.12f, 0.25f)},
                       [&](float t) { return size * 0.015f * (1 - t * 0.7f); }),
                 moss, 0.85f);
        }
    }

    void PaintSwamp() {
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
                    if (std::fmod(px / U(1), 40.f) > 28 - static_cast<float>(row) * 3) continue;
                    Fill(Segment({px, y + U(2)}, {px + U(m_random.Range(-1, 1)), y - U(m_random.Range(2, 5))},
                                 Thin(0.15f)),
                         Lit(Mix(Hex(0xc8b860), Hex(0x7a9a4a), m_random.Unit()), 0.1f), 0.9f);
                }
            }
            // The airboat with its fan cage.
            const Vec2 boat{Across(0.55f), water + U(12)};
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
        } else {
            for (int i = 0; i < 12; ++i)
                Fill(
                    Ellipse({Across(m_random.Range(0, 1)), m_random.Range(water + U(6), m_height)}, {U(1.6f), U(0.6f)}),
                    Lit(Hex(0x5a9a4a), 0.f), 0.9f);
            Cypress({Across(0.1f), m_height + U(2)}, U(m_portrait ? 60 : 74), 0.f);
            Cypress({Across(0.86f), m_height + U(3)}, U(m_portrait ? 48 : 60), 0.f);
            // A heron on a stump.
            const Vec2 heron{Across(0.55f), water + U(7)};
            Fill(Rect(heron.x - U(1.2f), heron.y - U(1), heron.x + U(1.2f), heron.y + U(2)), Lit(Hex(0x5a4a3a), 0.f));
            Fill(Ellipse(heron + Vec2{0, -U(4)}, {U(2.2f), U(1.4f)}), Lit(Hex(0xf0f0f4), 0.f));
            Fill(Segment(heron + Vec2{U(1.5f), -U(5)}, heron + Vec2{U(2.2f), -U(8.5f)}, Thin(0.3f)),
                 Lit(Hex(0xf0f0f4), 0.f));
            Fill(Segment(heron + Vec2{U(2.2f), -U(8.5f)}, heron + Vec2{U(4), -U(8)}, Thin(0.2f)),
                 Lit(Hex(0xe8b040), 0.f));
            Fill(Segment(heron + Vec2{0, -U(3)}, heron + Vec2{0, -U(1)}, Thin(0.12f)), Lit(Hex(0x3a3a3a), 0.f));
        }
    }
    void PaintFarmland() {
        const bool battlefield = m_recipe.landmark == Landmark::Cannon;
        Fill(Range(m_ground - U(6), 4, 10, 16, 26).shape, Lit(Hex(0x7fa8a0), 0.6f));
        for (float px = U(2); px < m_width; px += U(m_random.Range(6, 12)))
            RoundTree({px, m_ground - U(4)}, U(m_random.Range(2, 3)), 0.45f);
        // Patchwork fields on the rolling ground.
        static const Rgba crops[] = {Hex(0x8ccf62), Hex(0xd8c070), Hex(0x6ab85a), Hex(0xb8d070), Hex(0x9ac860)};
        for (int band = 0; band < 4; ++band) {
            const float top = m_ground - U(3) + U(static_cast<float>(band) * 6.5f), phase = m_random.Range(0, 6.28f);
            const Shape field = BelowCurve(
                -2, m_width + 2, [=, this](float px) { return top - U(1.5f) * std::sin(px / U(30) + phase); },
                m_height + 2);
            const Rgba c = Lit(
                battlefield ? Mix(crops[band % 5], Hex(0x8ccf62), 0.6f) : crops[(band + m_random.Between(0, 4)) % 5],
                0.3f - static_cast<float>(band) * 0.1f);
            Fill(field, c);
            if (!battlefield)
                for (float px = U(m_random.Range(0, 20)); px < m_width; px += U(m_random.Range(20, 34)))
                    Fill(Intersect(field, Rect(px, top - U(3), px + U(m_random.Range(8, 16)), top + U(6.5f))),
                         Lighter(c, 0.15f), 0.8f);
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
                Fill(Segment(cannon + Vec2{-U(3), U(2)},
                             cannon + Vec2{-U(3), U(2)} + Vec2{std::sin(a), std::cos(a)} * U(4), Thin(0.2f)),
                     wood);
            }
        } else {
            // The red barn and its silo, the black buggy on the lane.
            const float bx = Across(0.68f), base = m_ground + U(10);
            const Rgba red = Lit(Hex(0xb8352e), 0.15f), white = Lit(Hex(0xf6f2e8), 0.15f);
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
            Fill(Segment(buggy + Vec2{U(4), -U(3)}, buggy + Vec2{U(8.5f), -U(5)}, Thin(0.15f)),
                 Lit(Hex(0x2a2a30), 0.f));
        }
    }

    void PaintSeaCliffs() {
        const float sea = m_height * (m_portrait ? 0.74f : 0.72f);
        m_ground = sea;
        PaintWater(sea, nullptr, Hex(0x2f9ac8));
        // Headland after headland stepping out into the sea, the farther ones standing higher
        // behind, each fluted by rain into sharp ribs under a ragged crest.
        for (int i = 0; i < 4; ++i) {
            const float t = static_cast<float>(i) / 3.f;
            const float x0 = Across(0.74f - 0.22f * static_cast<float>(i)),
                        crest = sea - U(52 - 11 * static_cast<float>(i));
            const float foot = sea + U(1 + 5 * t);
            std::vector<Vec2> ridge{{x0 - U(5), foot}, {x0 + U(2), crest + U(16)}};
            for (float px = x0 + U(5); px < m_width + U(8); px += U(m_random.Range(6, 10))) {
                ridge.push_back({px, crest + U(m_random.Range(0, 4))});
                ridge.push_back({px + U(3), crest + U(m_random.Range(6, 11))});
            }
            ridge.push_back({m_width + U(10), foot});
            const Shape cliff = Grow(Grow(Polygon(ridge), -U(0.6f)), U(0.6f));
            const Rgba green = Lit(Hex(0x3f8a4a), 0.6f - t * 0.55f);
            Fill(cliff, Vertical(crest, foot, Lighter(green, 0.12f), Darker(green, 0.12f)));
            for (float px = x0 - U(2); px < m_width; px += U(3)) {
                const Shape rib = Polygon(
                    {{px, crest + U(2)}, {px + U(1), crest + U(1)}, {px + U(2.6f), foot}, {px + U(0.8f), foot}});
                Fill(Intersect(cliff, rib), Darker(green, 0.3f), 0.5f);
            }
            Fill(Intersect(cliff, Rect(-2, foot - U(4), m_width + 2, foot)), Lit(Hex(0x8a6a4a), 0.4f - t * 0.4f), 0.7f);
            Fill(Outline(Rect(x0 - U(6), foot - U(0.2f), m_width + U(6), foot + U(0.4f)), Thin(0.25f)), Hex(0xffffff),
                 0.7f);
        }
        // A catamaran sailing past.
        const Vec2 boat{Across(0.2f), sea + (m_height - sea) * 0.5f};
        Fill(Rect(boat.x - U(5), boat.y - U(1), boat.x + U(5), boat.y), Lit(Hex(0xf6f6f2), 0.f));
        Fill(Polygon({boat + Vec2{0, -U(1)}, boat + Vec2{0, -U(12)}, boat + Vec2{U(5), -U(1)}}),
             Lit(Hex(0xf6f6f2), 0.f));
    }

    void PaintCraterLake() {
        // The caldera's rim all round, the deep blue lake, the cinder cone of an island.
        const float rim = m_ground - U(16);
        Fill(Range(rim, 6, 16, 10, 16).shape, Lit(Hex(0x7a7088), 0.55f));
        for (int i = 0; i < 8; ++i) {
            const float px = Across(m_random.Range(0, 1));
            Fill(Ellipse({px, rim - U(6)}, {U(m_random.Range(3, 6)), U(1)}), Lit(Hex(0xffffff), 0.5f), 0.9f);
        }
        const Shape lake = Ellipse({Across(0.5f), m_ground - U(2)}, {Across(0.56f), U(14)});
        Fill(lake, Vertical(m_ground - U(16), m_ground + U(12), Lit(Hex(0x1a5ab8), 0.2f), Lit(Hex(0x0a3a8a), 0.1f)));
        Fill(Intersect(lake, Rect(-2, m_ground - U(16), m_width + 2, m_ground - U(13))), Lit(Hex(0x4a8ad8), 0.3f),
             0.5f);
        const float ix = Across(0.36f), iy = m_ground - U(3);
        Fill(
            Polygon({{ix - U(12), iy + U(2)}, {ix - U(3), iy - U(8)}, {ix + U(2), iy - U(8)}, {ix + U(10), iy + U(2)}}),
            Lit(Hex(0x4a5a48), 0.3f));
        for (float px = ix - U(8); px < ix + U(7); px += U(2.5f))
            PineTree({px, iy + U(1) - U(6) * (1 - std::fabs(px - ix) / U(10))}, U(3), 0.3f);
        Fill(Ellipse({ix, iy + U(2)}, {U(13), U(1)}), Lit(Hex(0x3a7ac8), 0.2f), 0.6f);
        // The near rim in front with its pines.
        const Shape nearRim = BelowCurve(
            -2, m_width + 2,
            [this](float px) {
                const float t = px / m_width - 0.5f;
                return m_ground + U(10) - U(4) * std::cos(t * 3) + U(14) * t * t * 4;
            },
            m_height + 2);
        Fill(nearRim, Vertical(m_ground + U(6), m_height, Lit(Hex(0x8a7a6a), 0.1f), Lit(Hex(0x5a4a40), 0.f)));
        for (const float fx : {0.04f, 0.12f, 0.88f, 0.96f})
            PineTree({Across(fx), m_height + U(1)}, U(m_random.Range(16, 22)), 0.f);
    }

    void PaintDam() {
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
            Fill(
                Intersect(Circle({tx, crest - U(9)}, U(1.6f)), Rect(tx - U(2), crest - U(11), tx + U(2), crest - U(9))),
                Lit(Hex(0xd8d0c0), 0.25f));
        }
        // The arch bridge downstream, across the gorge.
        std::vector<Vec2> arch;
        for (int i = 0; i <= 20; ++i) {
            const float t = static_cast<float>(i) / 20.f;
            arch.push_back({Across(0.12f) + t * Across(0.76f), foot + U(4) - U(12) * std::sin(t * kPi)});
        }
        for (const float side : {-1.f, 1.f}) {
            const Shape cliff = Polygon({{side < 0 ? -2.f : m_width + 2, crest - U(16)},
                                         {side < 0 ? x0 + U(2) : x1 - U(2), crest - U(4)},
                                         {side < 0 ? x0 + U(5) : x1 - U(5), foot},
                                         {side < 0 ? Across(0.36f) : Across(0.64f), m_height + 2},
                                         {side < 0 ? -2.f : m_width + 2, m_height + 2}});
            RockLayer(Grow(Grow(cliff, -U(1)), U(1)), crest - U(16), m_height, Hex(0xb86a42), 0.15f);
        }
        Fill(Polygon(
                 {{Across(0.36f), m_height + 2}, {x0 + U(5), foot}, {x1 - U(5), foot}, {Across(0.64f), m_height + 2}}),
             Lit(Hex(0x3a8a9a), 0.1f));
        Fill(Polyline(arch, U(0.9f)), Lit(Hex(0xe6e0d4), 0.1f));
        Fill(Rect(Across(0.1f), foot - U(8.5f), Across(0.9f), foot - U(7.5f)), Lit(Hex(0xe6e0d4), 0.1f));
        for (std::size_t i = 2; i + 2 < arch.size(); i += 2)
            Fill(Segment(arch[i], {arch[i].x, foot - U(8)}, Thin(0.2f)), Lit(Hex(0xe6e0d4), 0.1f));
    }

    void PaintPeak() {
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
                rail.push_back(
                    {x + U(30) * (1 - t) * std::cos(t * 9) * 0.6f + U(8) * (1 - t), g - (g - top - U(4)) * t});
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
    void PaintCarvedFaces() {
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
            Fill(Polygon({{fx - w * 0.05f, fy - h * 0.22f},
                          {fx + w * 0.16f, fy + h * 0.16f},
                          {fx - w * 0.14f, fy + h * 0.16f}}),
                 Lighter(granite, 0.15f));
            Fill(Rect(fx - w * 0.14f, fy + h * 0.14f, fx + w * 0.16f, fy + h * 0.2f), Darker(shade, 0.2f), 0.8f);
            Fill(Rect(fx - w * 0.3f, fy + h * 0.4f, fx + w * 0.3f, fy + h * 0.44f), Darker(shade, 0.1f), 0.6f);
        }
        // The rubble slope and the pines below.
        Fill(BelowCurve(
                 -2, m_width + 2, [this](float px) { return m_ground - U(10) + U(4) * std::cos(px / U(14)); },
                 m_height + 2),
             Lit(Hex(0xb0aaa0), 0.2f));
        for (float px = U(1); px < m_width; px += U(m_random.Range(3, 5)))
            PineTree({px, g + U(m_random.Range(2, 8))}, U(m_random.Range(8, 13)), 0.1f);
        Lawn(g + U(10), U(1), 0.f, Hex(0x6ab85a));
        for (const float fx : {0.05f, 0.95f}) PineTree({Across(fx), m_height + U(1)}, U(20), 0.f);
    }

    void PaintGraniteValley() {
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
        Fill(capitan, Linear({0, 0}, {Across(0.34f), 0}, Lighter(granite, 0.08f), shade));
        for (float y = g - U(50); y < g; y += U(7))
            Fill(Intersect(capitan, Rect(-2, y, m_width, y + Thin(0.2f))), Darker(shade, 0.15f), 0.4f);
        const float dx = Across(0.72f);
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
        Fill(Sweep({-2, g + U(14)}, {Across(0.5f), g + U(9)}, {m_width + 2, g + U(16)},
                   [this](float) { return U(1.4f); }),
             Lit(Hex(0x6ab8d8), 0.f));
        for (const float fx : {0.06f, 0.9f}) PineTree({Across(fx), m_height + U(1)}, U(22), 0.f);
    }

    void PaintRockFins() {
        Fill(Range(m_ground - U(8), 10, 22, 14, 22).shape, Lit(Hex(0xa8b8d8), 0.65f));
        PaintRainier();
        // The red fins, tall and thin, each leaning a little, with a pale cap rock.
        static const float fins[][4] = {{0.16f, 38, 9, -0.04f},
                                        {0.34f, 28, 6, 0.03f},
                                        {0.56f, 48, 11, -0.02f},
                                        {0.76f, 34, 7, 0.05f},
                                        {0.9f, 22, 6, -0.03f}};
        for (const auto& fin : fins) {
            // A slab standing on edge: steep sides and a ragged crest of knobs and notches.
            const float x = Across(fin[0]), h = U(fin[1]), w = U(fin[2]), g = m_ground + U(4);
            std::vector<Vec2> outline{{x - w * 1.2f, g}, {x - w, g - h * 0.55f}, {x - w * 0.85f, g - h * 0.9f}};
            for (int k = 1; k < 6; ++k) {
                const float t = static_cast<float>(k) / 6.f;
                outline.push_back({x - w * 0.85f + w * 1.7f * t,
                                   g - h * (k % 2 ? m_random.Range(0.86f, 1.f) : m_random.Range(0.74f, 0.84f))});
            }
            outline.insert(outline.end(), {{x + w * 0.85f, g - h * 0.82f}, {x + w, g - h * 0.45f}, {x + w * 1.25f, g}});
            Shape rock = Grow(Grow(Polygon(outline), -U(0.6f)), U(0.6f));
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

    void PaintCliffDwellings() {
        const float g = m_ground + U(6);
        const Rgba stone = Lit(Hex(0xd8a878), 0.2f), shade = Lit(Hex(0x8a5a3a), 0.2f);
        // The canyon wall with a deep alcove and the mesa's green top.
        const float top = g - U(58);
        Fill(Rect(-2, top, m_width + 2, m_height + 2), Vertical(top, g, Lighter(stone, 0.08f), Darker(stone, 0.1f)));
        for (float y = top + U(4); y < g; y += U(m_random.Range(3, 6)))
            Fill(Rect(-2, y, m_width + 2, y + U(0.5f)), Darker(stone, 0.12f), 0.5f);
        for (float px = U(1); px < m_width; px += U(m_random.Range(3, 6)))
            RoundTree({px, top + U(1)}, U(m_random.Range(2, 3)), 0.3f);
        const Shape alcove = Intersect(Ellipse({Across(0.5f), g - U(14)}, {Across(0.42f), U(28)}),
                                       Rect(-2, g - U(44), m_width + 2, g - U(12)));
        Fill(alcove, Vertical(g - U(42), g - U(12), Darker(shade, 0.35f), shade));
        Fill(Rect(Across(0.08f), g - U(14), Across(0.92f), g - U(12)), Lit(Hex(0xc89868), 0.2f));
        // The dwellings: boxes of laid stone with dark doors, and a round tower.
        float x = Across(0.14f);
        for (int i = 0; x < Across(0.86f); ++i) {
            const float w = U(m_random.Range(6, 10)),
                        h = U(m_random.Range(9, 16)) * (1 - std::fabs(x / m_width - 0.5f));
            const Rgba c = Lit(Mix(Hex(0xe0b888), Hex(0xc89870), m_random.Unit()), 0.15f);
            if (i == 3) {
                Block(x, g - U(14) - h * 1.6f, x + U(5), g - U(13), c);
                x += U(5.4f);
                continue;
            }
            Block(x, g - U(13) - h, x + w, g - U(13), c);
            Fill(Union(Rect(x + w * 0.35f, g - U(13) - h * 0.7f, x + w * 0.65f, g - U(13)),
                       Rect(x + w * 0.25f, g - U(13) - h * 0.7f, x + w * 0.75f, g - U(13) - h * 0.45f)),
                 Lit(Hex(0x2a1a14), 0.1f));
            x += w + U(0.4f);
        }
        Fill(Rect(-2, g, m_width + 2, m_height + 2), Lit(Hex(0x8a9a5a), 0.f));
        for (float px = U(1); px < m_width; px += U(m_random.Range(5, 9)))
            Bush({px, g + U(m_random.Range(3, 9))}, U(m_random.Range(1.6f, 2.6f)), 0.f);
    }

    void PaintGeyser() {
        Mountains(m_ground - U(4), 8, 20, Hex(0x9cb2da), 0.6f, true);
        for (float px = U(1); px < m_width; px += U(m_random.Range(2, 3.5f)))
            PineTree({px, m_ground + U(m_random.Range(-1, 2))}, U(m_random.Range(5, 8)), 0.4f);
        Lawn(m_ground, U(0.6f), 0.2f, Hex(0xb8c070));
        const float x = Across(0.42f), g = m_ground + U(4);
        // The white sinter mound, then the column of water and steam.
        Fill(Ellipse({x, g}, {U(16), U(3)}), Lit(Hex(0xe8e4dc), 0.1f));
        Fill(Sweep({x, g}, {x + U(0.5f), g - U(20)}, {x + U(1), g - U(44)},
                   [this](float t) { return U(1.6f + 1.6f * t); }),
             Hex(0xffffff), 0.9f);
        for (int i = 0; i < 14; ++i) {
            const float t = static_cast<float>(i) / 13.f;
            Fill(Circle({x + U(m_random.Range(-2, 2) + t * 8), g - U(18 + 40 * t)}, U(4 + 6 * t)),
                 Mix(Hex(0xffffff), m_sky.cloud, 0.3f), 0.75f - t * 0.4f, U(3));
        }
        // A hot spring in rings of colour.
        const Vec2 pool{Across(0.76f), g + U(7)};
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

    // ---- night lights ----

    void Billboards(float g) {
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
                const float bx = x + s * U(10 + static_cast<float>(i) * 11), w = U(8),
                            y = g - U(40 - static_cast<float>(i) * 9);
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

    void Canopy(float g) {
        // A long vaulted screen over the street, glowing with colour.
        const float top = g - U(34), bottom = g - U(20);
        const Shape vault = Intersect(Ellipse({Across(0.5f), bottom}, {Across(0.75f), bottom - top}),
                                      Rect(-2, top, m_width + 2, bottom));
        Fill(vault, Linear({0, 0}, {m_width, 0},
                           {{0, Hex(0xff4fa8)}, {0.3f, Hex(0x6a4aff)}, {0.6f, Hex(0x3ae0ff)}, {1, Hex(0xffd23a)}}));
        for (float px = 0; px < m_width; px += U(3))
            Fill(Intersect(vault, Rect(px, top, px + Thin(0.15f), bottom)), Hex(0x1a1430), 0.5f);
        Fill(Grow(vault, U(2)), Hex(0xb06bff), 0.2f, U(4));
        for (float px = U(3); px < m_width; px += U(12))
            Fill(Rect(px, bottom, px + U(1), g + 1), Lit(Hex(0x3a3550), 0.1f));
    }

    void NeonSigns(float g) {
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
        for (int i = 0; i < 4; ++i) {
            const float lx = Across(0.68f) + U(static_cast<float>(i) * 6.5f), ly = g - U(4);
            const float w = U(2.4f), h = U(5);
            Shape glyph;
            switch (word[i]) {
                case 'N':
                    glyph = Polyline({{lx - w, ly}, {lx - w, ly - h * 2}, {lx + w, ly}, {lx + w, ly - h * 2}}, U(0.3f));
                    break;
                case 'E':
                    glyph = Union(
                        {Polyline({{lx + w, ly - h * 2}, {lx - w, ly - h * 2}, {lx - w, ly}, {lx + w, ly}}, U(0.3f)),
                         Segment({lx - w, ly - h}, {lx + w * 0.6f, ly - h}, U(0.3f))});
                    break;
                default: glyph = Outline(Ellipse({lx, ly - h}, {w, h}), U(0.3f)); break;
            }
            Fill(Rect(lx - w - U(1), ly - h * 2 - U(1), lx + w + U(1), ly + U(1)), Hex(0x2a2440));
            Glow(glyph, i % 2 ? pink : gold);
        }
    }

    void AspenTree(Vec2 base, float size, float distance) {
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

    void JoshuaTree(Vec2 base, float size) {
        const Rgba trunk = Lit(Hex(0x6a5a48), 0.f), leaf = Lit(Hex(0x5a8a4a), 0.f);
        const Vec2 fork = base + Vec2{0, -size * 0.5f};
        Fill(Segment(base, fork, size * 0.06f), trunk);
        for (const auto& [dx, dy] :
             {std::pair{-0.35f, -0.85f}, std::pair{0.3f, -0.95f}, std::pair{0.05f, -1.05f}, std::pair{-0.5f, -0.6f}}) {
            const Vec2 tip = base + Vec2{size * dx, size * dy};
            Fill(Sweep(fork, Lerp(fork, tip, 0.5f) + Vec2{size * dx * 0.2f, 0}, tip,
                       [&](float) { return size * 0.04f; }),
                 trunk);
            Fill(Polygon(StarPoints(tip, size * 0.12f, size * 0.05f, 9)), leaf);
        }
    }

    // ---- landscapes ----

    // Towers rise among the skyline; everything else stands in front of it.
    static bool IsTower(Landmark landmark) {
        switch (landmark) {
            case Landmark::None:
            case Landmark::SteppedSpire:
            case Landmark::TwinAntennas:
            case Landmark::Flatiron:
            case Landmark::GoldSpire: return true;
            default: return false;
        }
    }

    void PaintCity() {
        const Landmark landmark = m_recipe.landmark;
        const bool tower = IsTower(landmark);
        if (m_recipe.range) Mountains(m_ground - U(4), 20, 34, Hex(0x9cb2da), 0.65f, true);
        FarSkyline(16, 32, 0.62f);
        if (landmark == Landmark::Needle) PaintRainier();
        if (tower) PaintMotif(landmark, Across(m_portrait ? 0.66f : 0.7f), m_ground, 0.4f);
        const Shape near = NearSkyline(tower ? 7.f : 5.f, tower ? 22.f : 15.f, 0.22f);
        if (!tower && landmark != Landmark::YellowBridges) PaintMotif(landmark, Across(0.5f), m_ground, 0.12f);
        if (m_recipe.water) {
            PaintWater(m_ground, &near, Hex(0x4aa6d8));
            if (landmark == Landmark::YellowBridges) YellowBridges(m_ground);
        } else if (landmark == Landmark::ZigzagStreet || landmark == Landmark::Bean) {
            Lawn(m_ground + U(9), U(0.6f), 0.f, Hex(0x7fcf68));
        } else {
            Lawn(m_ground + U(1), U(0.8f), 0.1f, Hex(0x7fcf68));
            for (float x = U(3); x < m_width; x += U(m_random.Range(7, 12)))
                RoundTree({x, m_ground + U(m_random.Range(3, 6))}, U(m_random.Range(5, 7)), 0.1f);
            Lawn(m_ground + U(9), U(1), 0.f, Hex(0x6cc25a));
        }
    }

    void PaintRainier() {
        const float x = Across(0.25f), g = m_ground;
        const Shape mountain =
            Polygon({{x - U(40), g + 1}, {x - U(6), g - U(34)}, {x + U(6), g - U(35)}, {x + U(42), g + 1}});
        Fill(mountain, Lit(Hex(0xa9b9da), 0.7f));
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

    void PaintCoast() {
        // A picture of something out at sea shows more water, one of something on the beach
        // more sand.
        const Landmark motif = m_recipe.landmark;
        const bool atSea = motif == Landmark::WhaleTail || motif == Landmark::TallShip ||
                           motif == Landmark::Sailboats || motif == Landmark::SeaArch || motif == Landmark::Surfboards;
        const bool onSand = motif == Landmark::Lifeguard || motif == Landmark::Buoy || motif == Landmark::BeachCars ||
                            motif == Landmark::Driftwood || motif == Landmark::Cottages || motif == Landmark::Seals;
        const float horizon = m_height * (m_portrait ? 0.7f : atSea ? 0.5f : onSand ? 0.54f : 0.6f);
        const float shore = m_height * (m_portrait ? 0.86f : atSea ? 0.86f : onSand ? 0.7f : 0.84f);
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
        const Shape sand = BelowCurve(
            -2, m_width + 2,
            [=, this](float x) { return shore + U(1.6f) * std::sin(x / U(24) + phase) - (x / m_width) * U(3); },
            m_height + 2);
        const Rgba sandColour = Lit(Hex(0xf7dfaa), 0.f);
        Fill(Grow(sand, U(1.4f)), Lit(Hex(0xe8c58a), 0.f), 0.6f);
        Fill(Outline(Grow(sand, U(2.4f)), std::max(U(0.3f), 0.8f)), Hex(0xffffff), 0.45f);
        Fill(sand, Vertical(shore - U(2), m_height, sandColour, Darker(sandColour, 0.08f)));
        Fill(Outline(Grow(sand, U(0.5f)), std::max(U(0.45f), 1.f)), Hex(0xffffff), 0.8f);
        if (landmark == Landmark::Lighthouse) PaintLighthouse(shore);
        if (!offshore) PaintCoastMotif(landmark, horizon, shore);
        PaintShells(sand, shore);
        // Palms keep clear of a landmark on the right.
        const bool open = landmark == Landmark::None || landmark == Landmark::Sailboats ||
                          landmark == Landmark::Crater || landmark == Landmark::FarSkyline;
        const bool palmsLeft = m_random.Chance(0.5f) || !open || landmark == Landmark::DecoHotels;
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
        if (open) Palm({m_width - baseX + side * U(4), m_height}, U(tall * 0.62f), -side * 0.6f, 0.f);
    }

    // Where palms do not grow: a grassy dune with a weathered fence running down it.
    void DuneGrass(float x) {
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
        for (int i = 0; i < 5; ++i) {
            const float px = x - U(18) + U(static_cast<float>(i) * 7),
                        py = m_height - U(7) + U(std::fabs(static_cast<float>(i) - 2) * 1.5f);
            Fill(Rect(px, py - U(5), px + U(0.8f), py + U(2)), Lit(Hex(0x9a8a74), 0.f));
        }
        Fill(Polyline({{x - U(18), m_height - U(10)}, {x + U(10), m_height - U(8)}}, Thin(0.2f)),
             Lit(Hex(0x9a8a74), 0.f));
    }

    void PaintShells(const Shape& sand, float shore) {
        for (int i = 0; i < 6; ++i) {
            const Vec2 at{m_random.Range(0, m_width), m_random.Range(shore + U(4), m_height - U(2))};
            if (sand(at) > -U(1)) continue;
            Fill(Ellipse(at, {U(0.8f), U(0.5f)}), Lit(Hex(0xffffff), 0.f), 0.5f);
        }
    }

    void PaintCrater(float horizon) {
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
            Fill(Intersect(rounded,
                           Polygon({{rx, horizon - U(18)}, {rx + U(3), horizon + 1}, {rx - U(1), horizon + 1}})),
                 Lit(Hex(0x3f7a4c), 0.5f), 0.35f);
        }
    }

    void PaintSailboats(float horizon, float shore) {
        const int count = m_portrait ? 3 : 4;
        for (int i = 0; i < count; ++i) {
            const float depth = m_random.Range(0.1f, 0.7f);
            const float y = horizon + (shore - horizon) * depth * 0.8f + U(1);
            const float x = Across((static_cast<float>(i) + m_random.Range(0.2f, 0.8f)) / static_cast<float>(count));
            const float s = U(2.2f + depth * 3.f);
            const float distance = 0.5f - depth * 0.5f;
            Fill(
                Polygon(
                    {{x - s * 1.2f, y}, {x + s * 1.2f, y}, {x + s * 0.8f, y + s * 0.4f}, {x - s * 0.8f, y + s * 0.4f}}),
                Lit(Hex(0x8a5a3a), distance));
            Fill(
                Polygon({{x - s * 0.05f, y - s * 2.6f}, {x - s * 0.05f, y - s * 0.15f}, {x - s * 1.1f, y - s * 0.15f}}),
                Lit(Hex(0xffffff), distance));
            Fill(
                Polygon({{x + s * 0.08f, y - s * 2.2f}, {x + s * 0.9f, y - s * 0.15f}, {x + s * 0.08f, y - s * 0.15f}}),
                Lit(Hex(0xffe0d0), distance));
        }
    }

    void PaintPier(float horizon, float shore) {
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

    void PaintLighthouse(float shore) {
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
        for (int i = 0; i < 3; ++i) {
            const float y = foot - U(4) - U(static_cast<float>(i) * 7.5f);
            Fill(Intersect(tower, Rect(x - U(4), y - U(3.5f), x + U(4), y)), red);
        }
        Fill(Intersect(tower, Rect(x, top, x + U(4), foot)), Darker(white, 0.12f), 0.35f);
        Fill(Rect(x - U(3), top - U(0.8f), x + U(3), top + U(0.3f)), Darker(red, 0.2f));
        Fill(Rect(x - U(1.8f), top - U(4), x + U(1.8f), top - U(0.8f)),
             Dark() ? Hex(0xfff0b0) : Lit(Hex(0xfff6cc), 0.1f));
        Fill(Polygon({{x - U(2.4f), top - U(4)}, {x, top - U(7)}, {x + U(2.4f), top - U(4)}}), red);
        if (Dark()) {
            const Vec2 lamp{x, top - U(2.4f)};
            Fill(Polygon({lamp, {x - U(60), top - U(10)}, {x - U(60), top + U(5)}}),
                 Radial(lamp, U(60), {{0, Hex(0xfff3c0, 0.45f)}, {1, Hex(0xfff3c0, 0)}}), 1.f, U(1));
            Fill(Circle(lamp, U(5)), Radial(lamp, U(5), {{0, Hex(0xfff6d0, 0.8f)}, {1, Hex(0xfff6d0, 0)}}));
        }
    }

    void PaintBridge() {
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
        for (int i = 0; i <= 40; ++i) {
            const float t = static_cast<float>(i) / 40.f;
            const float x = left + (right - left) * t;
            const float k = (t - 0.5f) * 2;
            main.push_back({x, deck - U(1.5f) - (deck - U(1.5f) - topY) * k * k});
            const float ol = left * (1 - t) - U(2) * t, or_ = right + (m_width + U(2) - right) * t;
            outerLeft.push_back({ol, topY + (deck - topY) * std::pow(t, 1.3f)});
            outerRight.push_back({or_, topY + (deck - topY) * std::pow(t, 1.3f)});
        }
        for (const auto* cable : {&main, &outerLeft, &outerRight})
            for (std::size_t i = 2; i + 1 < cable->size(); i += 2)
                Fill(Segment((*cable)[i], {(*cable)[i].x, deck}, line * 0.7f), steel, 0.8f);
        for (const auto* cable : {&main, &outerLeft, &outerRight}) Fill(Polyline(*cable, line * 1.6f), steel);
        if (stone)
            for (const float x : {left, right})
                for (int i = 1; i <= 6; ++i)
                    for (const float s : {-1.f, 1.f})
                        Fill(Segment({x, topY + U(2)}, {x + s * U(4.5f) * static_cast<float>(i), deck}, line * 0.6f),
                             steel, 0.8f);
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
                Fill(Subtract(pier, arches), Vertical(topY, water, Lighter(granite, 0.08f), Darker(granite, 0.12f)));
                Fill(Intersect(Subtract(pier, arches), Rect(x + U(2.5f), topY - U(3), x + U(6), water)),
                     Darker(granite, 0.15f), 0.6f);
                continue;
            }
            std::vector<Shape> parts{Rect(x - U(2.6f), topY - U(1), x - U(1.1f), water + 1),
                                     Rect(x + U(1.1f), topY - U(1), x + U(2.6f), water + 1)};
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
        const Shape bank = BelowCurve(
            -2, m_width + 2,
            [=, this](float x) {
                return m_height - U(5) - U(6) * std::exp(-std::pow((x - Across(0.05f)) / U(20), 2.f));
            },
            m_height + 2);
        Fill(bank, Lit(Hex(0x5ea85a), 0.f));
        RoundTree({Across(0.06f), m_height - U(8)}, U(5), 0.f);
    }

    struct Ridge {
        Shape shape;
        std::vector<Vec2> peaks;
    };

    Shape BelowRidge(std::vector<Vec2> ridge) const { return Art::BelowRidge(std::move(ridge), m_height + 2); }

    Ridge Range(float base, float minHeight, float maxHeight, float minStep, float maxStep) {
        std::vector<Vec2> ridge{{-U(4), base - U(minHeight)}}, peaks;
        float x = -U(4);
        bool peak = true;
        while (x < m_width + U(4)) {
            x += U(m_random.Range(minStep, maxStep));
            ridge.push_back({x, base - U(peak ? m_random.Range(minHeight, maxHeight)
                                              : m_random.Range(minHeight * 0.45f, minHeight * 0.8f))});
            if (peak) peaks.push_back(ridge.back());
            peak = !peak;
        }
        return {BelowRidge(std::move(ridge)), std::move(peaks)};
    }

    void Mountains(float base, float minHeight, float maxHeight, Rgba colour, float distance, bool snow) {
        const Ridge ridge = Range(base, minHeight, maxHeight, 10, 18);
        const Shape& range = ridge.shape;
        const Rgba c = Lit(colour, distance);
        Fill(range, Vertical(base - U(maxHeight), base, Lighter(c, 0.05f), Darker(c, 0.05f)));
        // The shaded face of every peak.
        const float side = m_sky.sunX < 0.5f ? 1.f : -1.f;
        for (const Vec2 top : ridge.peaks) {
            const float depth = base - top.y;
            Fill(Intersect(
                     range,
                     Polygon({top, {top.x + side * depth * 0.9f, base + 1}, {top.x + side * depth * 0.1f, base + 1}})),
                 Darker(c, 0.15f), 0.5f);
            if (!snow || depth < U(minHeight * 0.9f)) continue;
            const float cap = depth * 0.3f;
            Fill(Intersect(range, Polygon({{top.x - cap * 1.4f, top.y + cap},
                                           {top.x - cap * 0.6f, top.y + cap * 0.7f},
                                           {top.x - cap * 0.1f, top.y + cap * 1.05f},
                                           {top.x + cap * 0.5f, top.y + cap * 0.65f},
                                           {top.x + cap * 1.4f, top.y + cap},
                                           {top.x, top.y - U(2)}})),
                 Lit(Hex(0xffffff), distance * 0.8f));
        }
    }

    void PaintMountains() {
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
            for (float x = U(1); x < m_width; x += U(m_random.Range(4, 7)))
                if (std::fabs(x - cx) > U(10))
                    AspenTree({x, m_height + U(m_random.Range(-2, 2))}, U(m_random.Range(14, 24)), 0.f);
            return;
        }
        for (float x = U(1); x < m_width; x += U(m_random.Range(12, 22)))
            PineTree({x, m_height + U(1)}, U(m_random.Range(12, 17)), 0.f);
    }

    // A skyline of flat-topped rock: level shelves joined by steep cliffs.
    Shape Plateaus(float base, float minHeight, float maxHeight, float minShelf, float maxShelf) {
        std::vector<Vec2> points;
        float x = -U(4), height = U(m_random.Range(minHeight, maxHeight));
        points.push_back({x, base - height});
        while (x < m_width + U(4)) {
            x += U(m_random.Range(minShelf, maxShelf));
            points.push_back({x, base - height});
            const float next =
                m_random.Chance(0.3f) ? U(m_random.Range(1, 3)) : U(m_random.Range(minHeight, maxHeight));
            x += std::fabs(next - height) * m_random.Range(0.25f, 0.6f) + U(0.5f);
            height = next;
            points.push_back({x, base - height});
        }
        return BelowRidge(std::move(points));
    }

    void RockLayer(const Shape& rock, float top, float base, Rgba colour, float distance) {
        const Rgba c = Lit(colour, distance);
        Fill(rock, Vertical(top, base, Lighter(c, 0.1f), Darker(c, 0.06f)));
        for (float y = top + U(3); y < base; y += U(m_random.Range(2.5f, 4.5f)))
            Fill(Intersect(rock, Rect(-2, y, m_width + 2, y + U(m_random.Range(0.5f, 1.2f)))), Darker(c, 0.12f), 0.5f);
        Fill(Intersect(rock, Subtract(rock, Move(rock, {0, U(0.7f)}))), Lighter(c, 0.25f), 0.8f);
    }

    void Cactus(Vec2 base, float size, float distance) {
        const Rgba green = Lit(Hex(0x4f9a5a), distance);
        const float w = size * 0.1f;
        const Shape cactus = Union(
            {Segment(base, base + Vec2{0, -size}, w),
             Segment(base + Vec2{0, -size * 0.45f}, base + Vec2{-size * 0.3f, -size * 0.45f}, w * 0.75f),
             Segment(base + Vec2{-size * 0.3f, -size * 0.45f}, base + Vec2{-size * 0.3f, -size * 0.75f}, w * 0.75f),
             Segment(base + Vec2{0, -size * 0.6f}, base + Vec2{size * 0.28f, -size * 0.6f}, w * 0.75f),
             Segment(base + Vec2{size * 0.28f, -size * 0.6f}, base + Vec2{size * 0.28f, -size * 0.85f}, w * 0.75f)});
        Fill(cactus, green);
        Fill(Subtract(cactus, Move(cactus, {w * 0.5f, 0})), Lighter(green, 0.2f), 0.8f);
    }

    void PaintDesert() {
        const bool redRock = m_recipe.landmark == Landmark::JoshuaTrees;
        RockLayer(Plateaus(m_ground - U(2), 16, 30, 8, 20), m_ground - U(32), m_ground,
                  Hex(redRock ? 0xd86a4a : 0xeea27a), 0.45f);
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

    void PaintNeon() {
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

    void Glow(const Shape& line, Rgba colour) {
        Fill(Grow(line, U(1.2f)), colour, 0.35f, U(2.5f));
        Fill(line, Mix(colour, Hex(0xffffff), 0.45f));
    }

    void PaintPark() {
        if (m_recipe.range) Mountains(m_ground - U(4), 20, 34, Hex(0x9cb2da), 0.65f, true);
        FarSkyline(10, m_recipe.landmark == Landmark::BowBridge ? 36.f : 24.f, 0.6f);
        const Landmark landmark = m_recipe.landmark;
        // Monuments on the mall stand at the far end of a reflecting pool.
        const bool pool = landmark == Landmark::Obelisk || landmark == Landmark::Columns;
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
            if (pool)
                ReflectingPool(m_ground + U(9), m_ground + U(15), x, U(landmark == Landmark::Obelisk ? 2.f : 14.f));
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
        Fill(Sweep({cx + U(6), m_ground + U(7)}, {cx - U(16), m_ground + U(13)}, {cx + U(4), m_height + U(4)},
                   [this](float t) { return U(0.6f + 3.2f * t); }),
             Lit(Hex(0xf2deb0), 0.f), 0.9f);
        RoundTree({Across(0.08f), m_height - U(2)}, U(9), 0.f);
        RoundTree({Across(0.93f), m_height}, U(8), 0.f);
    }

    void Oak(Vec2 base, float size, float distance) {
        const Rgba bark = Lit(Hex(0x6e5040), distance), leaf = Lit(Hex(0x4f9a4e), distance),
                   moss = Lit(Hex(0xb4c2a2), distance);
        const float w = size * 0.07f;
        auto branch = [&](Vec2 from, Vec2 bend, Vec2 to, float width) {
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
            float y = middle.y;
            while (y < b.y1 && canopy({x, y}) < 0) y += 1.f;
            y -= size * 0.02f;
            const float length = size * m_random.Range(0.1f, 0.26f);
            Fill(Sweep({x, y}, {x + size * 0.01f, y + length * 0.5f}, {x - size * 0.01f, y + length},
                       [&](float t) { return size * 0.018f * (1 - t * 0.75f); }),
                 moss, 0.85f);
        }
    }

    void PaintSouthern() {
        FarSkyline(8, 22, 0.62f);
        Lawn(m_ground, U(0.5f), 0.2f, Hex(0x9bd070));
        Lawn(m_ground + U(8), U(1.4f), 0.f, Hex(0x84c65e));
        if (m_recipe.landmark != Landmark::None) PaintMotif(m_recipe.landmark, Across(0.5f), m_ground + U(10), 0.1f);
        Oak({Across(0.12f), m_height - U(2)}, U(m_portrait ? 36 : 48), 0.f);
        Oak({Across(0.9f), m_height + U(1)}, U(m_portrait ? 30 : 40), 0.f);
    }

    void PaintHills() {
        const float phase = m_random.Range(0, 6.28f);
        const Shape hills = BelowCurve(
            -2, m_width + 2,
            [=, this](float x) {
                return m_ground - U(16) - U(6) * std::sin(x / U(22) + phase) - U(3) * std::sin(x / U(9) + phase * 3);
            },
            m_height + 2);
        Fill(hills, Lit(Hex(0xd2b27a), 0.4f));
        const auto hillTop = [=, this](float x) {
            return m_ground - U(16) - U(6) * std::sin(x / U(22) + phase) - U(3) * std::sin(x / U(9) + phase * 3);
        };
        const Landmark landmark = m_recipe.landmark;
        if (landmark == Landmark::HollywoodSign) {
            HollywoodSign(Across(0.52f), hillTop(Across(0.52f)) + U(6), 0.3f);
        } else if (landmark == Landmark::Observatory) {
            Fill(Ellipse({Across(0.66f), hillTop(Across(0.66f)) + U(2)}, {U(22), U(8)}), Lit(Hex(0xd2b27a), 0.4f));
            Scaled(MotifScale(landmark), [&] { Observatory(Across(0.66f), hillTop(Across(0.66f)) - U(4), 0.2f); });
        } else {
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
        for (float x = U(1); x < m_width; x += U(7))
            Fill(Rect(x, road + U(3.7f), x + U(3.5f), road + U(4.3f)), Lit(Hex(0xf4e3a0), 0.f), 0.9f);
        Lawn(road + U(8), U(0.3f), 0.f, Hex(0x8cc86a));
        for (float x = U(1); x < m_width; x += U(m_random.Range(4, 7)))
            Bush({x, road + U(10.5f)}, U(m_random.Range(1.6f, 2.4f)), 0.f);
        const int count = m_portrait ? 5 : 7;
        for (int i = 0; i < count; ++i) {
            const float x =
                Across((static_cast<float>(i) + 0.5f) / static_cast<float>(count)) + U(m_random.Range(-2, 2));
            const float h = U(m_random.Range(m_portrait ? 36.f : 46.f, m_portrait ? 50.f : 66.f));
            if (m_recipe.palms)
                TallPalm({x, m_ground + U(2)}, h, 0.05f);
            else
                RoundTree({x, m_ground + U(2)}, U(m_random.Range(5, 7)), 0.05f);
        }
        RoundTree({Across(0.9f), m_height + U(1)}, U(7), 0.f);
    }

    // The slender kind that lines the boulevards.
    void TallPalm(Vec2 base, float height, float distance) {
        const Rgba trunk = Lit(Hex(0x8a6a4f), distance), leaf = Lit(Hex(0x3f9a50), distance);
        const Vec2 top = base + Vec2{U(m_random.Range(-1.5f, 1.5f)), -height};
        Fill(Sweep(base, Lerp(base, top, 0.5f), top, [this](float t) { return U(0.55f - 0.25f * t); }), trunk);
        for (int i = 0; i < 11; ++i) {
            const float a = -kPi * 0.92f + kPi * 1.84f * static_cast<float>(i) / 10.f;
            const float reach = U(7.f);
            const Vec2 dir{std::sin(a), -std::cos(a)};
            const Vec2 tip = top + Vec2{dir.x * reach, dir.y * reach * 0.5f + reach * 0.45f};
            Fill(Sweep(top, top + Vec2{dir.x * reach * 0.5f, dir.y * reach * 0.4f - reach * 0.15f}, tip,
                       [this](float t) { return U(1.f) * std::sin(kPi * std::pow(t, 0.7f)); }),
                 i % 2 ? leaf : Darker(leaf, 0.12f));
        }
    }
};

}  // namespace

void PaintScene(Canvas& canvas, const SceneRecipe& recipe) { Painter(canvas, recipe).PaintAll(); }

}  // namespace Glimora::Art
