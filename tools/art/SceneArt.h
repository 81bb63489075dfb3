// Painted scenes of the places, at any size: puzzle backgrounds, stage and level pictures.
#pragma once

#include <cstdint>

#include "Canvas.h"

namespace Glimora::Art {

// The ground a scene stands on. The first few hold a landmark among their scenery; the rest are
// places of their own, whose landmark (if any) picks a variant.
enum class Landscape {
    City,
    Coast,
    Bridge,
    Mountains,
    Desert,
    Neon,
    Park,
    Southern,
    Hills,
    Street,     // a row of frontages over a pavement
    Harbor,     // open water with its landmark on an island
    Canyon,     // a gorge of layered rock down to a river
    Falls,      // a waterfall; Landmark::Cascade for a narrow one in the woods
    Ridges,     // rolling forested ridges in blue haze
    Swamp,      // still water, cypress and moss; Landmark::Airboat for sawgrass
    Farmland,   // fields and fences; Landmark::Cannon for a battlefield
    SeaCliffs,  // fluted green cliffs straight into the sea
    CraterLake,
    Dam,   // a curved dam wall holding a lake in a desert gorge
    Peak,  // one great mountain; Landmark::Massif and Landmark::Granite vary it
    CarvedFaces,
    GraniteValley,  // a dome and a sheer cliff over a green valley floor
    RockFins,       // upright red sandstone fins
    CliffDwellings,
    Geyser
};
constexpr int kLandscapes = 25;  // how many there are, for going through them all

enum class Landmark {
    None,
    // towers and buildings
    SteppedSpire,
    TwinAntennas,
    Needle,
    Capitol,
    GoldDome,  // a capitol under a gilded dome
    ClockTower,
    Flatiron,
    GoldSpire,
    CastleTower,  // a stone water tower among the towers
    Obelisk,
    Columns,
    WhiteHouse,
    Steeple,
    SpanishTower,
    Castle,
    Mission,
    Observatory,
    Villa,
    Museum,
    GrandHotel,
    IslandPrison,
    Memorial,
    // things in the open
    Statue,
    LibertyBell,
    Bean,
    Fountain,
    Arch,
    HighLine,
    ChinaGate,
    ZigzagStreet,
    YellowBridges,
    StoneTowers,  // a grey bridge on stone towers, not the red one
    BowBridge,
    Ballpark,
    Coaster,
    HollywoodSign,
    Spires,
    StoneCarvings,
    AspenGrove,
    JoshuaTrees,
    // frontages of a street
    RowHouses,
    Balconies,
    Colonial,
    Pastel,
    Adobe,
    Murals,
    Market,
    MarketSign,
    GaslampArch,
    Pergola,
    // on the coast or the water
    Lighthouse,
    Crater,
    Pier,
    FerrisPier,
    Sailboats,
    FarSkyline,
    Lifeguard,
    DecoHotels,
    Buoy,
    BeachCars,
    Surfboards,
    WhaleTail,
    SeaArch,
    Seals,
    TallShip,
    Driftwood,
    Cottages,
    WharfSign,
    Ferry,
    // at night
    Stratosphere,
    Billboards,
    Canopy,
    NeonSigns,
    // variants of a place of its own
    Cascade,
    Airboat,
    Cannon,
    Massif,
    Granite
};
enum class TimeOfDay { Morning, Day, Golden, Sunset, Dusk, Night };
constexpr int kTimesOfDay = 6;

struct SceneRecipe {
    Landscape land = Landscape::City;
    Landmark landmark = Landmark::None;
    TimeOfDay time = TimeOfDay::Day;
    bool water = false;    // a bay or river in front
    bool festive = false;  // sun rays and confetti, for the end of a stage
    std::uint64_t seed = 0;
    bool palms = false;  // palm trees on the shore and the boulevards: only where they grow
    bool range = false;  // snowy mountains on the horizon behind a town
};

// Fills the whole canvas.
void PaintScene(Canvas& canvas, const SceneRecipe& recipe);

}  // namespace Glimora::Art
