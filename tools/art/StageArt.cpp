/*
 * Turns the content's stages and levels into sprite jobs: full scenes for backgrounds and endings,
 * framed ones for panels and level pictures, and a round emblem for each stage. LookOfStage and
 * SceneOfLevel search the tables by id and, when no row matches, derive a scene from the id
 * itself. StageJobs settles the recipes first and stores them in closures, so painting happens
 * only when a job's draw is called, possibly on another thread. LevelContactSheet draws the level
 * jobs itself and pastes them into one labelled grid.
 */
#include "StageArt.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "Decor.h"
#include "Icons.h"
#include "Random.h"
#include "TextArt.h"

namespace Glimora::Art {

namespace {

// One stage's look. The accent is a 0xRRGGBB colour and the emblem a name that PlaceIcon is asked
// for. The trailing flags default to false, so a row that needs levelBackgrounds must also spell
// out palms before it.
struct KnownPlace {
    const char* id;
    Landscape land;
    Landmark landmark;
    TimeOfDay time;
    bool water;
    const char* emblem;
    std::uint32_t accent;
    bool palms = false;
    bool levelBackgrounds = false;  // each level's puzzle is played over its own place
};

using L = Landscape;
using M = Landmark;
using T = TimeOfDay;

constexpr bool kPalms = true;

// The ids are compared letter by letter with the content's, so a spelling must change in both
// places or in neither. A row that matches nothing is passed over without a message, and the stage
// gets the fallback look.
constexpr KnownPlace kPlaces[] = {
    {"new_york", L::City, M::SteppedSpire, T::Morning, true, "skyline", 0x3d7be0},
    {"mini_new_york", L::City, M::SteppedSpire, T::Golden, true, "apple", 0xe8453c},
    {"los_angeles", L::Hills, M::None, T::Golden, false, "palm_sun", 0xff7a45, kPalms},
    {"mini_los_angeles", L::Hills, M::None, T::Dusk, false, "star", 0x9b59e0, kPalms},
    {"florida", L::Coast, M::FarSkyline, T::Day, true, "sun", 0xffa928, kPalms},
    {"mini_florida", L::Coast, M::None, T::Morning, true, "orange", 0xff8a1f, kPalms},
    {"hawaii", L::Coast, M::Crater, T::Day, true, "hibiscus", 0xff5a8a, kPalms},
    {"san_fransisco", L::Bridge, M::None, T::Golden, true, "bridge", 0xe0573a},
    {"chicago", L::City, M::TwinAntennas, T::Dusk, true, "tower", 0x2f9bd6},
    {"dc", L::Park, M::Capitol, T::Morning, false, "dome", 0x5a6fd6},
    {"orange", L::Coast, M::Pier, T::Sunset, true, "surf", 0x18b3c7, kPalms},
    {"san_diego", L::Coast, M::Sailboats, T::Day, true, "sailboat", 0x2bb0e8, kPalms},
    {"pennsylvania", L::Park, M::ClockTower, T::Day, false, "bell", 0xb86a3c},
    {"georgia", L::Southern, M::None, T::Golden, false, "peach", 0xff9a6a},
    {"colorado", L::Mountains, M::None, T::Morning, true, "mountain", 0x3aa86a},
    {"las_vegas", L::Neon, M::Stratosphere, T::Night, false, "dice", 0xd6368e},
    {"seattle", L::City, M::Needle, T::Day, true, "needle", 0x2aa198},
    {"mass", L::Coast, M::Lighthouse, T::Morning, true, "lighthouse", 0x3a6fb0},
    {"tourist_spots", L::Canyon, M::None, T::Day, false, "compass", 0xe0803a, false, true},
};

// What each level's picture shows: its own landmark, or the kind of place it names.
struct KnownLevel {
    const char* id;
    Landscape land;
    Landmark landmark;
    TimeOfDay time;
    bool water = false;  // for Park, a lake rather than a sea wall behind the ballpark
    bool palms = false;
    bool range = false;
};

// Names the bare true in the rows below, where the flags go by position.
constexpr bool kWater = true;

// Searched by level id alone, without the stage, so an id can have one meaning across all stages;
// the first match wins. A row states the whole scene and takes nothing from its stage: aspen has
// no water although colorado does. Denver spells out two false flags to reach range.
constexpr KnownLevel kLevels[] = {
    // New York
    {"times_square", L::Neon, M::Billboards, T::Night},
    {"central_park", L::Park, M::BowBridge, T::Day},
    {"brooklyn_bridge", L::Bridge, M::StoneTowers, T::Morning, kWater},
    {"statue_of_liberty", L::Harbor, M::Statue, T::Golden, kWater},
    {"empire_state", L::City, M::SteppedSpire, T::Dusk, kWater},
    // Los Angeles
    {"hollywood", L::Hills, M::HollywoodSign, T::Day, false, kPalms},
    {"santa_monica", L::Coast, M::FerrisPier, T::Sunset, kWater, kPalms},
    {"venice_beach", L::Coast, M::Lifeguard, T::Day, kWater, kPalms},
    {"griffith_park", L::Hills, M::Observatory, T::Dusk, false, kPalms},
    {"beverly_hills", L::Hills, M::Villa, T::Golden, false, kPalms},
    // New York Minis
    {"the_high_line", L::City, M::HighLine, T::Golden},
    {"flatiron_building", L::City, M::Flatiron, T::Morning},
    {"chelsea_market", L::Street, M::Market, T::Day},
    // Florida
    {"miami_beach", L::Coast, M::DecoHotels, T::Dusk, kWater, kPalms},
    {"key_west", L::Coast, M::Buoy, T::Sunset, kWater, kPalms},
    {"everglades", L::Swamp, M::Airboat, T::Golden, kWater, kPalms},
    {"orlando", L::Park, M::Coaster, T::Sunset},
    {"daytona_beach", L::Coast, M::BeachCars, T::Morning, kWater, kPalms},
    // Hawaii
    {"waikiki_beach", L::Coast, M::Surfboards, T::Day, kWater, kPalms},
    {"diamond_head", L::Coast, M::Crater, T::Golden, kWater, kPalms},
    {"pearl_harbor", L::Harbor, M::Memorial, T::Morning, kWater},
    {"maui", L::Coast, M::WhaleTail, T::Golden, kWater, kPalms},
    {"na_pali_coast", L::SeaCliffs, M::None, T::Golden, kWater},
    // San Francisco
    {"golden_gate_bridge", L::Bridge, M::None, T::Golden, kWater},
    {"alcatraz", L::Harbor, M::IslandPrison, T::Day, kWater},
    {"fishermans_wharf", L::Harbor, M::WharfSign, T::Morning, kWater},
    {"chinatown", L::City, M::ChinaGate, T::Dusk},
    {"lombard_street", L::City, M::ZigzagStreet, T::Day},
    // Los Angeles Minis
    {"olvera_street", L::Street, M::Adobe, T::Dusk},
    {"watts_towers", L::Park, M::Spires, T::Morning},
    {"the_getty", L::Hills, M::Museum, T::Morning},
    // Chicago
    {"millennium_park", L::City, M::Bean, T::Day},
    {"navy_pier", L::Coast, M::FerrisPier, T::Dusk, kWater},
    {"wrigley_field", L::Park, M::Ballpark, T::Golden, kWater},
    {"magnificent_mile", L::City, M::CastleTower, T::Night},
    {"willis_tower", L::City, M::TwinAntennas, T::Morning, kWater},
    // Washington, D.C.
    {"national_mall", L::Park, M::Obelisk, T::Morning},
    {"lincoln_memorial", L::Park, M::Columns, T::Golden},
    {"capitol_hill", L::Park, M::Capitol, T::Day},
    {"georgetown", L::Street, M::RowHouses, T::Sunset},
    {"white_house", L::Park, M::WhiteHouse, T::Dusk},
    // Orange County
    {"huntington_beach", L::Coast, M::Pier, T::Dusk, kWater, kPalms},
    {"laguna_beach", L::Coast, M::SeaArch, T::Golden, kWater, kPalms},
    {"newport_beach", L::Coast, M::Sailboats, T::Day, kWater, kPalms},
    {"dana_point", L::Coast, M::TallShip, T::Morning, kWater, kPalms},
    {"anaheim", L::Park, M::Castle, T::Night},
    // San Diego
    {"balboa_park", L::Park, M::SpanishTower, T::Day},
    {"gaslamp_quarter", L::Street, M::GaslampArch, T::Night},
    {"la_jolla", L::Coast, M::Seals, T::Golden, kWater, kPalms},
    {"coronado", L::Coast, M::GrandHotel, T::Day, kWater, kPalms},
    {"old_town", L::Street, M::Adobe, T::Morning},
    // Florida Minis
    {"little_havana", L::Street, M::Pastel, T::Day},
    {"coral_castle", L::Park, M::StoneCarvings, T::Golden},
    {"wynwood_walls", L::Street, M::Murals, T::Morning},
    // Pennsylvania
    {"liberty_bell", L::Park, M::LibertyBell, T::Morning},
    {"independence_hall", L::Park, M::ClockTower, T::Golden},
    {"gettysburg", L::Farmland, M::Cannon, T::Morning},
    {"pittsburgh", L::City, M::YellowBridges, T::Golden, kWater},
    {"lancaster_county", L::Farmland, M::None, T::Day},
    // Georgia
    {"atlanta", L::City, M::GoldSpire, T::Dusk},
    {"savannah", L::Southern, M::Fountain, T::Day},
    {"jekyll_island", L::Coast, M::Driftwood, T::Morning, kWater},
    {"okefenokee_swamp", L::Swamp, M::None, T::Morning, kWater},
    {"amicalola_falls", L::Falls, M::Cascade, T::Day},
    // Colorado
    {"denver", L::Park, M::GoldDome, T::Morning, false, false, true},
    {"aspen", L::Mountains, M::AspenGrove, T::Golden},
    {"pikes_peak", L::Peak, M::Granite, T::Day},
    {"garden_of_the_gods", L::RockFins, M::None, T::Golden},
    {"mesa_verde", L::CliffDwellings, M::None, T::Day},
    // Las Vegas
    {"the_strip", L::Neon, M::Stratosphere, T::Night},
    {"fremont_street", L::Neon, M::Canopy, T::Night},
    {"hoover_dam", L::Dam, M::None, T::Day},
    {"red_rock_canyon", L::Desert, M::JoshuaTrees, T::Golden},
    {"neon_museum", L::Neon, M::NeonSigns, T::Dusk},
    // Seattle
    {"space_needle", L::City, M::Needle, T::Day, kWater},
    {"pike_place_market", L::Street, M::MarketSign, T::Dusk},
    {"pioneer_square", L::Street, M::Pergola, T::Morning},
    {"puget_sound", L::Harbor, M::Ferry, T::Golden, kWater},
    {"mount_rainier", L::Peak, M::None, T::Morning, kWater},
    // Massachusetts
    {"freedom_trail", L::Park, M::Steeple, T::Day},
    {"fenway_park", L::Park, M::Ballpark, T::Dusk},
    {"cape_cod", L::Coast, M::Lighthouse, T::Golden, kWater},
    {"marthas_vineyard", L::Coast, M::Cottages, T::Day, kWater},
    {"salem", L::Street, M::Colonial, T::Night},
    // Tourist Spots
    {"grand_canyon", L::Canyon, M::None, T::Golden},
    {"yellowstone", L::Geyser, M::None, T::Morning},
    {"niagara_falls", L::Falls, M::None, T::Day, kWater},
    {"mount_rushmore", L::CarvedFaces, M::None, T::Day},
    {"yosemite", L::GraniteValley, M::None, T::Golden},
    {"gateway_arch", L::City, M::Arch, T::Sunset, kWater},
    {"smoky_mountains", L::Ridges, M::None, T::Morning},
    {"monument_valley", L::Desert, M::None, T::Sunset},
    {"the_alamo", L::Park, M::Mission, T::Day},
    {"french_quarter", L::Street, M::Balconies, T::Dusk},
    {"denali", L::Peak, M::Massif, T::Day},
    {"crater_lake", L::CraterLake, M::None, T::Day, kWater},
};

// Finds parts of words as well as whole ones: "cape" is also found in "landscape". Short words
// added to a list can therefore catch ids they were not meant for.
bool Mentions(const std::string& id, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (id.find(word) != std::string::npos) return true;
    return false;
}

// What a level's name says about its scenery, if anything.
std::optional<Landscape> LandscapeNamedBy(const std::string& id) {
    // The tests run from top to bottom and the first hit decides, so their order is part of the
    // rule. An id such as golden_gate_park gives Bridge, because "golden_gate" is tried before
    // "park", and bay_park gives Coast.
    if (Mentions(id, {"bridge", "golden_gate"})) return L::Bridge;
    if (Mentions(id, {"beach", "key_west", "island", "harbor", "wharf", "cape", "jolla", "coast", "bay"}))
        return L::Coast;
    if (Mentions(id, {"mount", "peak", "denali", "yosemite", "smoky", "aspen", "yellowstone", "crater_lake", "falls",
                      "glacier"}))
        return L::Mountains;
    if (Mentions(id, {"canyon", "valley", "alamo", "dam", "desert"})) return L::Desert;
    if (Mentions(id, {"strip", "fremont"})) return L::Neon;
    if (Mentions(id, {"park", "mall", "garden", "trail", "field"})) return L::Park;
    return std::nullopt;
}

// A scene in a rounded white frame with a shadow. The inset leaves room for the border and 6
// pixels more: at 640 by 240 with border 6 it is 12, so the picture is 616 by 216. The frame sits
// 2 pixels above the middle, leaving 10 pixels over the picture and 14 under it, where the shadow
// falls.
Canvas Framed(int width, int height, float radius, float border, const SceneRecipe& recipe) {
    Canvas out(width, height);
    const float inset = border + 6;
    const int innerW = width - static_cast<int>(2 * inset), innerH = height - static_cast<int>(2 * inset);
    const Shape frame = RoundRect({inset + static_cast<float>(innerW) / 2, inset - 2 + static_cast<float>(innerH) / 2},
                                  {static_cast<float>(innerW) / 2, static_cast<float>(innerH) / 2}, radius);
    out.Fill(Move(Grow(frame, border), {0, 4}), Hex(0x2a1a3a, 0.3f), 1, 10);
    out.Fill(Grow(frame, border), Vertical(0, static_cast<float>(height), Hex(0xffffff), Hex(0xe9edf6)));
    // PaintScene fills a whole canvas, so the scene gets one of its own. It is clipped there to
    // the same rounded rectangle in local coordinates, then drawn at the frame's top left corner;
    // both must keep the same size and radius or the corners will not meet the border.
    Canvas picture(innerW, innerH);
    PaintScene(picture, recipe);
    picture.ClipTo(RoundRect({static_cast<float>(innerW) / 2, static_cast<float>(innerH) / 2},
                             {static_cast<float>(innerW) / 2, static_cast<float>(innerH) / 2}, radius));
    out.Draw(picture, 1, static_cast<int>(inset), static_cast<int>(inset - 2));
    // A soft inner shade makes the picture sit behind the frame.
    out.Fill(Intersect(frame, Subtract(frame, Move(frame, {0, 4}))), Hex(0x1a1030), 0.25f, 3);
    return out;
}

// Built from back to front: shadow, white rim of radius 71, accent disc of radius 60, inner shade,
// symbol, gloss. The centre is at 76 rather than 80, so the rim spans 5 to 147, the same range as
// its gradient, and the shadow has 13 pixels below it.
Canvas Emblem(const PlaceLook& look, const StageInfo& stage, const FontSet& fonts) {
    Canvas canvas(160, 160);
    const Vec2 centre{80, 76};
    canvas.Fill(Circle(centre + Vec2{0, 7}, 71), Hex(0x2a1a3a, 0.3f), 1, 12);
    canvas.Fill(Circle(centre, 71), Vertical(5, 147, Hex(0xffffff), Hex(0xdfe4ef)));
    const Shape disc = Circle(centre, 60);
    const Rgba accent = look.accent;
    canvas.Fill(disc, Radial(centre + Vec2{-18, -22}, 90,
                             {{0, Lighter(accent, 0.35f)}, {0.55f, accent}, {1, Darker(accent, 0.2f)}}));
    canvas.Fill(Intersect(disc, Subtract(disc, Move(disc, {0, 4}))), Darker(accent, 0.4f), 0.45f, 3);
    Shape icon = look.emblem ? PlaceIcon(look.emblem, centre + Vec2{0, 1}, 82) : Shape{};
    // Without an emblem name the symbol is a capital letter: the first of the stage's name, or of
    // its id if the name is empty, or a question mark if both are. Only this branch uses
    // fonts.bold, which must be set for such stages.
    if (!look.emblem) {
        TextLayout layout;
        layout.capHeight = 56, layout.reach = 8;
        const std::u32string name = Utf32(stage.name.empty() ? stage.id : stage.name);
        icon = TextShape(*fonts.bold, std::u32string(1, CapitalOf(name.empty() ? U'?' : name[0])), centre, layout);
    }
    DrawShaded(canvas, icon, Hex(0xffffff), WithAlpha(Darker(accent, 0.55f), 0.55f), 3, 5);
    // Drawn last, so that the shine lies over the symbol as well as the disc.
    DrawGloss(canvas, disc, 0.3f);
    return canvas;
}

// Reduces the six times to three for the ending pictures. Morning becomes Day and Night becomes
// Dusk, which IsDark still counts as dark; Golden and Sunset both take the default and come out
// Golden.
TimeOfDay BrightTime(TimeOfDay time) {
    switch (time) {
        case T::Morning:
        case T::Day:
            return T::Day;
        case T::Night:
        case T::Dusk:
            return T::Dusk;
        default:
            return T::Golden;
    }
}

}  // namespace

PlaceLook LookOfStage(const std::string& stageId) {
    for (const KnownPlace& place : kPlaces) {
        if (stageId != place.id) continue;
        // Filled by position in the order of SceneRecipe's fields: the false is festive, which
        // StageJobs turns on for endings, and range keeps its default. The seed comes from the id
        // alone, so adding or moving other stages does not alter this one's scenery.
        SceneRecipe scene{place.land, place.landmark, place.time, place.water, false, HashText(stageId), place.palms};
        return {scene, place.emblem, Hex(place.accent), place.levelBackgrounds};
    }
    // A stage added later still gets a pleasant, stable look.
    Random random(HashText(stageId));
    // The values below are drawn one after another from a single random source. Adding, removing
    // or reordering a draw changes the later ones, and with them the look of the stages that have
    // no row.
    const Landscape lands[] = {L::City, L::Coast, L::Mountains, L::Desert, L::Park, L::Hills};
    SceneRecipe scene;
    scene.land = lands[random.Between(0, 5)];
    // The cast relies on the order of TimeOfDay: 0 to 3 are Morning to Sunset, so a stage without
    // a row is not given Dusk or Night.
    scene.time = static_cast<TimeOfDay>(random.Between(0, 3));
    scene.water = random.Chance(0.5f);
    scene.seed = HashText(stageId);
    // The null emblem makes Emblem draw a letter. Only the hue varies; fixed saturation and value
    // keep the accents alike in strength.
    return {scene, nullptr, Hsv(random.Unit(), 0.65f, 0.85f)};
}

// Uses the same exact match as SceneOfLevel. False means that the level's picture will be worked
// out from its name and its stage.
bool KnowsLevel(const std::string& levelId) {
    return std::any_of(std::begin(kLevels), std::end(kLevels),
                       [&](const KnownLevel& known) { return levelId == known.id; });
}

// Tries three sources in turn: the level's row in kLevels, the scenery its name mentions, and its
// stage's own scene at another hour. The index is the level's place in its stage and must not be
// negative, since it also picks from an array by remainder.
SceneRecipe SceneOfLevel(const PlaceLook& stage, const LevelInfo& level, int index) {
    SceneRecipe scene = stage.scene;
    // The index is mixed in, so levels with equal ids in one stage still differ. It also means
    // that moving a level within its stage changes the random details of its picture, even when
    // the level has a row.
    scene.seed = HashText(level.id) ^ static_cast<std::uint64_t>(index);
    for (const KnownLevel& known : kLevels) {
        if (level.id != known.id) continue;
        scene.land = known.land, scene.landmark = known.landmark, scene.time = known.time;
        scene.water = known.water, scene.palms = known.palms, scene.range = known.range;
        return scene;
    }
    // A level added later: its stage's place at another hour, or what its name suggests.
    if (const auto named = LandscapeNamedBy(level.id); named && *named != scene.land) {
        // Reached only when the name points to other scenery than the stage's. The stage's
        // landmark belongs to its own land and is dropped, while palms and range carry over. If
        // the name agrees with the stage, the landmark and water stay as they are.
        scene.land = *named;
        scene.landmark = M::None;
        scene.water = scene.land == L::Coast || Mentions(level.id, {"lake", "falls", "yellowstone"});
        if (scene.land == L::Coast) {
            const Landmark coastal[] = {M::None, M::Sailboats, M::Pier, M::Lighthouse};
            // The 4 must match the length of coastal. The seed makes the choice, so a level keeps
            // its landmark as long as its id and index stay the same.
            scene.landmark = coastal[scene.seed % 4];
        }
    }
    const int first = static_cast<int>(stage.scene.time);
    // Neon scenes leave out the daylight hours and ignore the stage's own time: index 4 gives 4 %
    // 3 = 1, Dusk.
    if (scene.land == L::Neon) {
        const TimeOfDay evenings[] = {T::Night, T::Dusk, T::Sunset};
        scene.time = evenings[index % 3];
    } else {
        // Steps through the day from the stage's hour, wrapping after Night. For a Golden stage
        // (2), index 0 stays Golden, index 3 is Night (5), and index 4 gives 6 % 6 = 0, Morning.
        scene.time = static_cast<TimeOfDay>((first + index) % kTimesOfDay);
    }
    return scene;
}

// Fills five lists in one pass over the stages and joins them at the end, so the jobs of a group
// stand together whatever the number of stages.
std::vector<SpriteJob> StageJobs(const ContentInfo& content, const FontSet& fonts) {
    std::vector<SpriteJob> backgrounds, endings, panels, symbols, levels;
    for (const StageInfo& stage : content.stages) {
        const PlaceLook look = LookOfStage(stage.id);
        // Returns a drawing function that holds its own copy of the recipe. The argument may be a
        // temporary from SceneOfLevel, gone long before the job is drawn.
        const auto background = [](const SceneRecipe& scene) {
            return [scene] {
                Canvas canvas(540, 960);
                PaintScene(canvas, scene);
                return canvas;
            };
        };
        // Such a stage gets one background per level, named like tourist_spots_grand_canyon, and
        // none under its own id. With no levels it falls back to the single background, so no
        // stage is left without one.
        if (look.levelBackgrounds && !stage.levels.empty()) {
            for (std::size_t i = 0; i < stage.levels.size(); ++i)
                backgrounds.push_back({"bg", stage.id + "_" + stage.levels[i].id,
                                       background(SceneOfLevel(look, stage.levels[i], static_cast<int>(i)))});
        } else {
            backgrounds.push_back({"bg", stage.id, background(look.scene)});
        }
        endings.push_back({"ending_bg", stage.id, [look] {
                               SceneRecipe scene = look.scene;
                               scene.festive = true;
                               scene.time = BrightTime(scene.time);
                               // Changes the seed so that the random details differ from those of
                               // the stage's background. Another value here would redraw every
                               // ending.
                               scene.seed ^= 0xe4d1;
                               Canvas canvas(540, 960);
                               PaintScene(canvas, scene);
                               return canvas;
                           }});
        panels.push_back({"stage_panel", stage.id, [look] { return Framed(640, 240, 30, 6, look.scene); }});
        // The look and stage are copied, but the fonts are held by reference: the FontSet must
        // outlive the returned jobs.
        symbols.push_back({"stage_symbol", stage.id, [look, stage, &fonts] { return Emblem(look, stage, fonts); }});
        for (std::size_t i = 0; i < stage.levels.size(); ++i) {
            // The same call with the same arguments as for the level backgrounds, so there the
            // picture and the background share one recipe and differ only in size and frame.
            const SceneRecipe scene = SceneOfLevel(look, stage.levels[i], static_cast<int>(i));
            // The id becomes the file name within the group. The stage's id in front keeps levels
            // of equal id in two stages from writing to the same file.
            levels.push_back(
                {"level", stage.id + "_" + stage.levels[i].id, [scene] { return Framed(320, 200, 20, 5, scene); }});
        }
    }
    std::vector<SpriteJob> jobs;
    // This order carries through to the written list, and so to the order of the groups in the
    // manifest.
    for (auto* group : {&backgrounds, &endings, &panels, &symbols, &levels})
        jobs.insert(jobs.end(), group->begin(), group->end());
    return jobs;
}

// Draws every level picture into one sheet, eight across, with stage and level names below. The
// other jobs from StageJobs are built but not drawn.
Canvas LevelContactSheet(const ContentInfo& content, const FontSet& fonts) {
    std::vector<SpriteJob> levels;
    std::vector<std::string> names;
    for (const SpriteJob& job : StageJobs(content, fonts))
        if (job.group == "level") levels.push_back(job);
    // Goes through stages and levels in the same order as StageJobs, which makes one level job for
    // each, so names[i] belongs to levels[i]. A change to the order in one place must be made in
    // the other.
    for (const StageInfo& stage : content.stages)
        for (const LevelInfo& level : stage.levels) names.push_back(stage.name + ": " + level.name);
    std::vector<std::optional<Canvas>> pictures(levels.size());
    // Returns only after all threads have joined, so every slot holds a picture when it is read
    // below.
    InParallel(levels.size(), [&](std::size_t i) { pictures[i] = levels[i].draw(); });

    constexpr int kColumns = 8, kCellWidth = 330, kCellHeight = 236, kMargin = 12;
    // Rounds up: 17 levels give 24 / 8 = 3 rows. With no levels the result is 0, and the sheet is
    // still made one row high.
    const int rows = static_cast<int>((levels.size() + kColumns - 1) / kColumns);
    Canvas sheet(kColumns * kCellWidth + 2 * kMargin, std::max(rows, 1) * kCellHeight + 2 * kMargin);
    sheet.Fill(Rect(-2, -2, static_cast<float>(sheet.Width()) + 2, static_cast<float>(sheet.Height()) + 2),
               Hex(0x2a2438));
    TextLayout label;
    label.capHeight = 13, label.reach = 2;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Picture 10 goes to column 2 of row 1, so x = 12 + 660 = 672 and y = 12 + 236 = 248.
        // Being 320 wide in a cell of 330, it is drawn at 677. Its label is centred at 837, 462,
        // in the 36 pixels the cell keeps free below a picture 200 high.
        const int x = kMargin + static_cast<int>(i % kColumns) * kCellWidth;
        const int y = kMargin + static_cast<int>(i / kColumns) * kCellHeight;
        sheet.Draw(*pictures[i], 1, x + (kCellWidth - pictures[i]->Width()) / 2, y);
        const std::u32string text = Utf32(i < names.size() ? names[i] : levels[i].id);
        const Vec2 centre{static_cast<float>(x) + kCellWidth / 2.f, static_cast<float>(y + pictures[i]->Height()) + 14};
        sheet.Fill(TextShape(*fonts.condensedBold, text, centre, label), Hex(0xffffff));
    }
    return sheet;
}

}  // namespace Glimora::Art
