#include "StageArt.h"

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

struct KnownPlace {
    const char* id;
    Landscape land;
    Landmark landmark;
    TimeOfDay time;
    bool water;
    const char* emblem;
    std::uint32_t accent;
};

using L = Landscape;
using M = Landmark;
using T = TimeOfDay;

constexpr KnownPlace kPlaces[] = {
    {"new_york", L::City, M::SteppedSpire, T::Morning, true, "skyline", 0x3d7be0},
    {"mini_new_york", L::City, M::SteppedSpire, T::Golden, true, "apple", 0xe8453c},
    {"los_angeles", L::Hills, M::None, T::Golden, false, "palm_sun", 0xff7a45},
    {"mini_los_angeles", L::Hills, M::None, T::Dusk, false, "star", 0x9b59e0},
    {"florida", L::Coast, M::FarSkyline, T::Day, true, "sun", 0xffa928},
    {"mini_florida", L::Coast, M::None, T::Morning, true, "orange", 0xff8a1f},
    {"hawaii", L::Coast, M::Crater, T::Day, true, "hibiscus", 0xff5a8a},
    {"san_fransisco", L::Bridge, M::None, T::Golden, true, "bridge", 0xe0573a},
    {"chicago", L::City, M::TwinAntennas, T::Dusk, true, "tower", 0x2f9bd6},
    {"dc", L::Park, M::Capitol, T::Morning, false, "dome", 0x5a6fd6},
    {"orange", L::Coast, M::Pier, T::Sunset, true, "surf", 0x18b3c7},
    {"san_diego", L::Coast, M::Sailboats, T::Day, true, "sailboat", 0x2bb0e8},
    {"pennsylvania", L::Park, M::ClockTower, T::Day, false, "bell", 0xb86a3c},
    {"georgia", L::Southern, M::None, T::Golden, false, "peach", 0xff9a6a},
    {"colorado", L::Mountains, M::None, T::Morning, true, "mountain", 0x3aa86a},
    {"las_vegas", L::Neon, M::None, T::Night, false, "dice", 0xd6368e},
    {"seattle", L::City, M::Needle, T::Day, true, "needle", 0x2aa198},
    {"mass", L::Coast, M::Lighthouse, T::Morning, true, "lighthouse", 0x3a6fb0},
    {"tourist_spots", L::Desert, M::None, T::Day, false, "compass", 0xe0803a},
};

bool Mentions(const std::string& id, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (id.find(word) != std::string::npos) return true;
    return false;
}

// What a level's name says about its scenery, if anything.
std::optional<Landscape> LandscapeNamedBy(const std::string& id) {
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

Canvas Framed(int width, int height, float radius, float border, const SceneRecipe& recipe) {
    Canvas out(width, height);
    const float inset = border + 6;
    const int innerW = width - static_cast<int>(2 * inset), innerH = height - static_cast<int>(2 * inset);
    const Shape frame = RoundRect({inset + static_cast<float>(innerW) / 2, inset - 2 + static_cast<float>(innerH) / 2},
                                  {static_cast<float>(innerW) / 2, static_cast<float>(innerH) / 2}, radius);
    out.Fill(Move(Grow(frame, border), {0, 4}), Hex(0x2a1a3a, 0.3f), 1, 10);
    out.Fill(Grow(frame, border), Vertical(0, static_cast<float>(height), Hex(0xffffff), Hex(0xe9edf6)));
    Canvas picture(innerW, innerH);
    PaintScene(picture, recipe);
    picture.ClipTo(RoundRect({static_cast<float>(innerW) / 2, static_cast<float>(innerH) / 2},
                             {static_cast<float>(innerW) / 2, static_cast<float>(innerH) / 2}, radius));
    out.Draw(picture, 1, static_cast<int>(inset), static_cast<int>(inset - 2));
    // A soft inner shade makes the picture sit behind the frame.
    out.Fill(Intersect(frame, Subtract(frame, Move(frame, {0, 4}))), Hex(0x1a1030), 0.25f, 3);
    return out;
}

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
    if (!look.emblem) {
        TextLayout layout;
        layout.capHeight = 56, layout.reach = 8;
        const std::u32string name = Utf32(stage.name.empty() ? stage.id : stage.name);
        icon = TextShape(*fonts.bold, std::u32string(1, CapitalOf(name.empty() ? U'?' : name[0])), centre, layout);
    }
    DrawShaded(canvas, icon, Hex(0xffffff), WithAlpha(Darker(accent, 0.55f), 0.55f), 3, 5);
    DrawGloss(canvas, disc, 0.3f);
    return canvas;
}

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
        SceneRecipe scene{place.land, place.landmark, place.time, place.water, false, HashText(stageId)};
        return {scene, place.emblem, Hex(place.accent)};
    }
    // A stage added later still gets a pleasant, stable look.
    Random random(HashText(stageId));
    const Landscape lands[] = {L::City, L::Coast, L::Mountains, L::Desert, L::Park, L::Hills};
    SceneRecipe scene;
    scene.land = lands[random.Between(0, 5)];
    scene.time = static_cast<TimeOfDay>(random.Between(0, 3));
    scene.water = random.Chance(0.5f);
    scene.seed = HashText(stageId);
    return {scene, nullptr, Hsv(random.Unit(), 0.65f, 0.85f)};
}

SceneRecipe SceneOfLevel(const PlaceLook& stage, const LevelInfo& level, int index) {
    SceneRecipe scene = stage.scene;
    scene.seed = HashText(level.id) ^ static_cast<std::uint64_t>(index);
    if (const auto named = LandscapeNamedBy(level.id); named && *named != scene.land) {
        scene.land = *named;
        scene.landmark = M::None;
        scene.water = scene.land == L::Coast || Mentions(level.id, {"lake", "falls", "yellowstone"});
        if (scene.land == L::Coast) {
            const Landmark coastal[] = {M::None, M::Sailboats, M::Pier, M::Lighthouse};
            scene.landmark = coastal[scene.seed % 4];
        }
    }
    const int first = static_cast<int>(stage.scene.time);
    if (scene.land == L::Neon) {
        const TimeOfDay evenings[] = {T::Night, T::Dusk, T::Sunset};
        scene.time = evenings[index % 3];
    } else {
        scene.time = static_cast<TimeOfDay>((first + index) % kTimesOfDay);
    }
    return scene;
}

std::vector<SpriteJob> StageJobs(const ContentInfo& content, const FontSet& fonts) {
    std::vector<SpriteJob> backgrounds, endings, panels, symbols, levels;
    for (const StageInfo& stage : content.stages) {
        const PlaceLook look = LookOfStage(stage.id);
        backgrounds.push_back({"bg", stage.id, [look] {
                                   Canvas canvas(540, 960);
                                   PaintScene(canvas, look.scene);
                                   return canvas;
                               }});
        endings.push_back({"ending_bg", stage.id, [look] {
                               SceneRecipe scene = look.scene;
                               scene.festive = true;
                               scene.time = BrightTime(scene.time);
                               scene.seed ^= 0xe4d1;
                               Canvas canvas(540, 960);
                               PaintScene(canvas, scene);
                               return canvas;
                           }});
        panels.push_back({"stage_panel", stage.id, [look] { return Framed(640, 240, 30, 6, look.scene); }});
        symbols.push_back({"stage_symbol", stage.id, [look, stage, &fonts] { return Emblem(look, stage, fonts); }});
        for (std::size_t i = 0; i < stage.levels.size(); ++i) {
            const SceneRecipe scene = SceneOfLevel(look, stage.levels[i], static_cast<int>(i));
            levels.push_back(
                {"level", stage.id + "_" + stage.levels[i].id, [scene] { return Framed(320, 200, 20, 5, scene); }});
        }
    }
    std::vector<SpriteJob> jobs;
    for (auto* group : {&backgrounds, &endings, &panels, &symbols, &levels})
        jobs.insert(jobs.end(), group->begin(), group->end());
    return jobs;
}

Canvas LevelContactSheet(const ContentInfo& content, const FontSet& fonts) {
    std::vector<SpriteJob> levels;
    std::vector<std::string> names;
    for (const SpriteJob& job : StageJobs(content, fonts))
        if (job.group == "level") levels.push_back(job);
    for (const StageInfo& stage : content.stages)
        for (const LevelInfo& level : stage.levels) names.push_back(stage.name + ": " + level.name);
    std::vector<std::optional<Canvas>> pictures(levels.size());
    InParallel(levels.size(), [&](std::size_t i) { pictures[i] = levels[i].draw(); });

    constexpr int kColumns = 8, kCellWidth = 330, kCellHeight = 236, kMargin = 12;
    const int rows = static_cast<int>((levels.size() + kColumns - 1) / kColumns);
    Canvas sheet(kColumns * kCellWidth + 2 * kMargin, std::max(rows, 1) * kCellHeight + 2 * kMargin);
    sheet.Fill(Rect(-2, -2, static_cast<float>(sheet.Width()) + 2, static_cast<float>(sheet.Height()) + 2),
               Hex(0x2a2438));
    TextLayout label;
    label.capHeight = 13, label.reach = 2;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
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
