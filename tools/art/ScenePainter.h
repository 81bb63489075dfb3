// The painter behind PaintScene: one scene's canvas, recipe, light and random source, and every
// part it draws. The sky, the building blocks and the landscapes that hold a landmark among their
// scenery are drawn in SceneArt.cpp, the landmarks in LandmarkArt.cpp, the places of their own in
// PlaceArt.cpp.
#pragma once

#include <algorithm>
#include <vector>

#include "Canvas.h"
#include "Random.h"
#include "SceneArt.h"

namespace Glimora::Art {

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

Sky SkyFor(TimeOfDay time);
inline bool IsDark(TimeOfDay time) { return time == TimeOfDay::Dusk || time == TimeOfDay::Night; }

enum class Roof { RoofBox, Antenna, Stepped, Gable, Dome, Flat };

struct Tower {
    float x0, x1, top;
    Roof roof;
    Rgba colour;
};

class ScenePainter {
public:
    ScenePainter(Canvas& canvas, const SceneRecipe& recipe);
    void PaintAll();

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
    void PaintSky();
    void PaintStars();
    void PaintClouds();
    void PaintRays();
    void PaintConfetti();

    // ---- building blocks ----
    std::vector<Tower> Towers(float minHeight, float maxHeight, float minWidth, float maxWidth,
                              const std::vector<Rgba>& palette, float from = 0.f, float to = 1.f);
    Shape TowerShape(const Tower& t) const;
    void PaintWindows(const Tower& t, float distance);
    Shape FarSkyline(float minHeight, float maxHeight, float distance, float from = 0.f, float to = 1.f);
    Shape NearSkyline(float minHeight, float maxHeight, float distance);
    void PaintWater(float top, const Shape* reflected, Rgba sea);
    void RoundTree(Vec2 base, float size, float distance);
    void PineTree(Vec2 base, float size, float distance);
    void Palm(Vec2 base, float height, float lean, float distance);
    void Bush(Vec2 base, float size, float distance);
    void Lawn(float top, float wave, float distance, Rgba colour);

    // ---- landmarks ----
    void PaintLandmark(Landmark landmark, float x, float distance, bool gilded = false);
    void NeedleTower(float x, float g, float distance);
    void Obelisk(float x, float distance, float scale = 1.f);

    // ---- motifs: the landmarks that name a place (LandmarkArt.cpp) ----
    float Thin(float units) const { return std::max(U(units), 0.6f); }

    void Block(float x0, float y0, float x1, float y1, Rgba colour);

    // Rows of windows across a frontage; lit at night.
    void WindowRows(float x0, float y0, float x1, float y1, float cellW, float cellH, Rgba pane, float distance);

    // A row of columns under an entablature, on steps: temples, porticos and halls.
    void Colonnade(float x0, float x1, float g, float height, int columns, Rgba stone, Rgba shade);

    // A long still pool holding the sky and a pale streak of the monument at `x`.
    void ReflectingPool(float top, float bottom, float x, float halfWidth);
    Shape Flag(Vec2 top, float size, Rgba colour);

    // Light bulbs strung along a line: fairgrounds, signs and festoons.
    void Bulbs(Vec2 from, Vec2 to, int count, Rgba colour, float radius);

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
    static float MotifScale(Landmark landmark);

    // The landmarks a landscape places at `x`, standing on `g`, `d` away (0 near, 1 far).
    void PaintMotif(Landmark landmark, float x, float g, float d);
    void PaintMotifAtSize(Landmark landmark, float x, float g, float d);

    void Flatiron(float x, float g, float d);
    void GoldSpire(float x, float g, float d);
    void CastleTower(float x, float g, float d);
    void Temple(float x, float g, float d);
    void WhiteHouse(float x, float g, float d);
    void Steeple(float x, float g, float d);
    void SpanishTower(float x, float g, float d);
    void Castle(float x, float g, float d);
    void Mission(float x, float g, float d);
    void Observatory(float x, float g, float d);
    void Villa(float x, float g, float d, bool turrets);

    // The Getty: long white pavilions and a rotunda along a hilltop.
    void Museum(float x, float g, float d);
    void Statue(float x, float g, float d);
    void IslandPrison(float x, float g, float d);
    void Memorial(float x, float g, float d);
    void LibertyBell(float x, float g, float d);
    void Bean(float x, float g, float d);
    void Fountain(float x, float g, float d);
    void GatewayArch(float x, float g, float d);
    void HighLine(float g, float d);
    void ChinaGate(float x, float g, float d);
    void ZigzagStreet(float g);
    void YellowBridges(float g);
    void BowBridge(float x, float g, float d);
    void Ballpark(float x, float g, float d);
    void Coaster(float x, float g, float d);
    void HollywoodSign(float x, float g, float d);
    void Spires(float x, float g, float d);
    void StoneCarvings(float x, float g, float d);
    void Market(float x, float g, float d, bool sign);
    void GaslampArch(float x, float g, float d);
    void Pergola(float x, float g, float d);
    void Stratosphere(float tx, float g);

    // What stands on a beach or out on the water, between the horizon and the shore line.
    void PaintCoastMotif(Landmark landmark, float horizon, float shore);
    void FerrisPier(float horizon, float shore);
    void Lifeguard(float x, float base);
    void DecoHotels(float shore);
    void Buoy(float x, float base);
    void BeachCars(float shore);
    void Surfboards(float horizon, float shore);
    void WhaleTail(float x, float y);
    void SeaArch(float x, float y);
    void Seals(float x, float base);
    void TallShip(float x, float y);
    void Driftwood(float shore);
    void Cottages(float x, float base);

    // ---- places of their own (PlaceArt.cpp) ----
    void PaintStreet();

    // A row of frontages in the local style: brick, balconies, colonial clapboard, pastel,
    // adobe or murals.
    void Frontages(Landmark style, float g, float d);
    void Dominoes(float x, float y);
    void Witch();
    void PaintHarbor();
    void DistantNeedle(float x, float g, float d, float scale);
    void Wharf(float y);
    void Ferry(float x, float y);
    void PaintCanyon();
    void PaintFalls();
    void PaintRidges();
    void Cypress(Vec2 base, float size, float distance);
    void PaintSwamp();
    void PaintFarmland();
    void PaintSeaCliffs();
    void PaintCraterLake();
    void PaintDam();
    void PaintPeak();
    void PaintCarvedFaces();
    void PaintGraniteValley();
    void PaintRockFins();
    void PaintCliffDwellings();
    void PaintGeyser();

    // ---- night lights ----
    void Billboards(float g);
    void Canopy(float g);
    void NeonSigns(float g);

    // ---- trees of particular places ----
    void AspenTree(Vec2 base, float size, float distance);
    void JoshuaTree(Vec2 base, float size);

    // ---- landscapes ----

    // Towers rise among the skyline; everything else stands in front of it.
    static bool IsTower(Landmark landmark);
    void PaintCity();
    void PaintRainier();
    void PaintCoast();

    // Where palms do not grow: a grassy dune with a weathered fence running down it.
    void DuneGrass(float x);
    void PaintShells(const Shape& sand, float shore);
    void PaintCrater(float horizon);
    void PaintSailboats(float horizon, float shore);
    void PaintPier(float horizon, float shore);
    void PaintLighthouse(float shore);
    void PaintBridge();

    struct Ridge {
        Shape shape;
        std::vector<Vec2> peaks;
    };
    Shape BelowRidge(std::vector<Vec2> ridge) const { return Art::BelowRidge(std::move(ridge), m_height + 2); }
    Ridge Range(float base, float minHeight, float maxHeight, float minStep, float maxStep);
    void Mountains(float base, float minHeight, float maxHeight, Rgba colour, float distance, bool snow);
    void PaintMountains();

    // A skyline of flat-topped rock: level shelves joined by steep cliffs.
    Shape Plateaus(float base, float minHeight, float maxHeight, float minShelf, float maxShelf);
    void RockLayer(const Shape& rock, float top, float base, Rgba colour, float distance);
    void Cactus(Vec2 base, float size, float distance);
    void PaintDesert();
    void PaintNeon();
    void Glow(const Shape& line, Rgba colour);
    void PaintPark();
    void Oak(Vec2 base, float size, float distance);
    void PaintSouthern();
    void PaintHills();

    // The slender kind that lines the boulevards.
    void TallPalm(Vec2 base, float height, float distance);
};

}  // namespace Glimora::Art
