// Tests of the sprite generator: drawing accuracy, content reading, letters, scenes, the written
// sprite folder and its checker.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "ArtBook.h"
#include "ArtCheck.h"
#include "Canvas.h"
#include "Content.h"
#include "SceneArt.h"
#include "StageArt.h"
#include "TextArt.h"

namespace Glimora::Art {
namespace {

namespace fs = std::filesystem;

// Holds a new, uniquely named folder for as long as the object lives, and removes it with its
// contents at the end, so tests can write files without meeting one another's.
class TempDir {
public:
    TempDir() {
        // mkdtemp wants a name ending in six X characters and overwrites them in place with the
        // ones it picked. Hence a mutable string passed through data(), which holds the real
        // folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "glimora-art-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir() {
        // The overload taking an error code reports a failed removal there instead of throwing,
        // which matters because an exception leaving a destructor ends the program.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// Reads in binary mode so that PNG bytes arrive unchanged. A file that cannot be opened gives an
// empty string, so comparing it with a file that has content fails as a mismatch.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Alpha runs from 0 to 1 per pixel, so for a shape filled with an opaque colour the sum is its
// drawn area in pixels, partly covered edge pixels counting by their share.
double AlphaSum(const Canvas& canvas) {
    double sum = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) sum += canvas.Pixel(x, y).a;
    return sum;
}

// The fonts are loaded at the first call and kept for the rest of the run, as several tests need
// them. A failed load throws with the loader's message; the static then stays uninitialised, so
// the next caller tries again.
const FontSet& Fonts() {
    static const FontSet fonts = [] {
        std::string error;
        auto loaded = FontSet::Load(GLIMORA_ART_FONTS, &error);
        if (!loaded) throw std::runtime_error(error);
        return *loaded;
    }();
    return fonts;
}

// ---- drawing ----

TEST(ArtCanvas, FilledAlphaAddsUpToTheShapesArea) {
    // A ridge with sheer cliffs: the kind of edge a rough distance estimate gets wrong.
    const std::vector<Vec2> ridge{{-5, 60}, {40, 60}, {42, 20}, {80, 20}, {82, 70}, {105, 70}};
    // Integrates the ridge numerically, as there is no short formula for it. The strips are 0.001
    // wide and sampled at their middles, hence the start at 0.0005. Only 0 to 100 is summed, since
    // the ridge runs past both sides of the canvas and those parts are not drawn.
    double ridgeArea = 0;
    for (double x = 0.0005; x < 100; x += 0.001) {
        double top = 70;
        // Finds the segment that holds x and interpolates its height. On the cliff from (40, 60)
        // to (42, 20), x = 41 gives 60 - 40 * 1 / 2 = 40, which adds a strip of height 95 - 40 =
        // 55.
        for (std::size_t i = 1; i < ridge.size(); ++i)
            if (x >= ridge[i - 1].x && x <= ridge[i].x)
                top = ridge[i - 1].y +
                      (ridge[i].y - ridge[i - 1].y) * (x - ridge[i - 1].x) / (ridge[i].x - ridge[i - 1].x);
        ridgeArea += (95 - top) * 0.001;
    }
    struct Case {
        const char* name;
        Shape shape;
        double area;
    };
    const double pi = 3.14159265358979;
    // Expected areas come from plain geometry, apart from the ridge. The triangle is half the
    // cross product of two sides, (80, 10) and (20, 75), so (6000 - 200) / 2 = 2900. The ring
    // reaches 4 to either side of radius 30, so it lies between 26 and 34. Turning the square
    // leaves its 40 * 40 = 1600 unchanged.
    const Case cases[] = {
        {"circle", Circle({50.2f, 49.7f}, 23.3f), pi * 23.3 * 23.3},
        {"rectangle", Rect(10.25f, 20.5f, 71.5f, 60.75f), 61.25 * 40.25},
        {"triangle", Polygon({{10, 10}, {90, 20}, {30, 85}}), 0.5 * std::fabs(80.0 * 75.0 - 20.0 * 10.0)},
        {"ring", Outline(Circle({50, 50}, 30), 4), pi * (34.0 * 34.0 - 26.0 * 26.0)},
        {"rectangle less a circle", Subtract(Rect(10, 10, 90, 90), Circle({50, 50}, 20)), 80.0 * 80.0 - pi * 400.0},
        {"rotated square", Rotate(Rect(30, 30, 70, 70), {50, 50}, 0.4f), 1600.0},
        {"ridge", BelowRidge(ridge, 95), ridgeArea},
    };
    for (const Case& c : cases) {
        Canvas canvas(100, 100);
        canvas.Fill(c.shape, Hex(0xffffff));
        // The allowance is 0.4 percent of the area plus 2 pixels, because edge coverage is
        // estimated from distance and not measured exactly. For the rotated square of 1600 that is
        // 6.4 + 2 = 8.4 pixels.
        EXPECT_NEAR(AlphaSum(canvas), c.area, c.area * 0.004 + 2) << c.name;
    }
}

// Compares each pixel with the exact distance of its middle from the circle. Partial alpha may
// appear only within one pixel of the edge; elsewhere a pixel must be full inside and empty
// outside.
TEST(ArtCanvas, OnlyEdgePixelsArePartlyCovered) {
    Canvas canvas(80, 80);
    // The centre and radius are fractional so that the edge crosses the pixel grid at many
    // different offsets rather than along neat pixel borders.
    const Vec2 centre{40.3f, 39.6f};
    const float radius = 27.5f;
    canvas.Fill(Circle(centre, radius), Hex(0x336699));
    int partial = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            const float a = canvas.Pixel(x, y).a;
            const float d = Length(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - centre) - radius;
            if (a > 0.f && a < 1.f) {
                ++partial;
                EXPECT_LT(std::fabs(d), 1.f) << x << "," << y;
            } else {
                EXPECT_EQ(a >= 1.f, d < 0) << x << "," << y;
            }
        }
    }
    // Guards against an edge drawn without smoothing, which would pass the checks above. The
    // circumference is about 2 * 3.14 * 27.5 = 173 pixels, so well over 100 partly covered pixels
    // are expected.
    EXPECT_GT(partial, 100);
}

// Half-transparent red goes over opaque blue on the left and over nothing on the right. On the
// left, half of each colour remains and alpha stays 1. On the right the red must read back as full
// red with alpha 0.5, not darkened to half red, which shows that Pixel divides the alpha out
// again.
TEST(ArtCanvas, CompositesThroughTheAlpha) {
    Canvas canvas(4, 4);
    canvas.Fill(Rect(0, 0, 2, 4), Hex(0x0000ff));
    canvas.Fill(Rect(0, 0, 4, 4), Hex(0xff0000, 0.5f));
    const Rgba overBlue = canvas.Pixel(0, 0), overNothing = canvas.Pixel(3, 0);
    EXPECT_NEAR(overBlue.r, 0.5f, 1e-4f);
    EXPECT_NEAR(overBlue.b, 0.5f, 1e-4f);
    EXPECT_NEAR(overBlue.a, 1.f, 1e-4f);
    EXPECT_NEAR(overNothing.r, 1.f, 1e-4f);
    EXPECT_NEAR(overNothing.a, 0.5f, 1e-4f);
}

// An image scaled with filtering mixes in the colour of transparent neighbours, so black there
// would show as a dark fringe. ToRgba8 therefore spreads ink colour outwards while leaving alpha
// at 0.
TEST(ArtCanvas, TransparentPixelsNearInkTakeItsColour) {
    Canvas canvas(10, 4);
    canvas.Fill(Rect(0, 0, 4, 4), Hex(0xff8000));
    const std::vector<std::uint8_t> bytes = canvas.ToRgba8();
    // Ink fills columns 0 to 3, and ToRgba8 spreads colour one pixel per pass for three passes,
    // which reaches columns 4, 5 and 6.
    for (const int x : {4, 5, 6}) {
        // A row is 10 pixels of 4 bytes, so the added 40 selects row 1.
        const std::uint8_t* p = &bytes[static_cast<std::size_t>(x) * 4 + 40];
        EXPECT_EQ(p[3], 0) << x;
        EXPECT_EQ(p[0], 255) << x;
        EXPECT_EQ(p[1], 128) << x;
        EXPECT_EQ(p[2], 0) << x;
    }
}

// ---- content ----

TEST(ArtContent, ReadsStagesLevelsAndEachLetterOnce) {
    // The words share letters across sublevels and levels, so the alphabet must merge repeats. The
    // last word's accented letter is a JSON escape and has to come out as one letter of its own; a
    // plain e occurs nowhere and must not appear. The second stage has neither a name nor levels.
    const std::string json = R"({"Stages": [
        {"StaticData": {"Identity": {"Id": "hawaii", "Name": "Hawaii"}},
         "Levels": [{"Identity": {"Id": "waikiki", "Name": "Waikiki"}, "SubLevels": [{"Words": ["cab", "bad"]}, {"Words": ["dab"]}]},
                    {"Identity": {"Id": "lanai", "Name": "Lanai"}, "SubLevels": [{"Words": ["caf\u00e9"]}]}]},
        {"StaticData": {"Identity": {"Id": "moon"}}, "Levels": []}]})";
    std::string error;
    const auto content = ReadContent(json, &error);
    ASSERT_TRUE(content) << error;
    ASSERT_EQ(content->stages.size(), 2u);
    EXPECT_EQ(content->stages[0].id, "hawaii");
    EXPECT_EQ(content->stages[0].name, "Hawaii");
    ASSERT_EQ(content->stages[0].levels.size(), 2u);
    EXPECT_EQ(content->stages[0].levels[1].id, "lanai");
    EXPECT_EQ(content->stages[1].name, "moon");  // a missing name falls back to the id
    EXPECT_EQ(content->alphabet, (std::vector<std::string>{"a", "b", "c", "d", "f", "\u00e9"}));
}

// Stage and level ids become parts of sprite file names, so an id that is missing, empty or
// contains a path must be refused, as must text that is not JSON or has no stages.
TEST(ArtContent, RejectsContentWhoseSpritesCannotBeNamed) {
    const char* cases[] = {
        "not json",
        "{}",
        R"({"Stages": [{"StaticData": {}}]})",
        R"({"Stages": [{"StaticData": {"Identity": {"Id": "../up"}}}]})",
        R"({"Stages": [{"StaticData": {"Identity": {"Id": "ok"}}, "Levels": [{"Identity": {"Id": "a/b"}}]}]})",
        R"({"Stages": [{"StaticData": {"Identity": {"Id": ""}}}]})",
    };
    for (const char* json : cases) {
        // A fresh string per case, so a message left by an earlier case cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(ReadContent(json, &error)) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
}

// ---- letters ----

TEST(ArtLetters, CapitalsOfTheContentLetters) {
    // In Latin-1 most small accented letters lie 0x20 above their capitals, as 0xE9 does above
    // 0xC9. The division sign 0xF7 sits inside that range but is no letter; subtracting 0x20 would
    // turn it into the multiplication sign, so it must come back unchanged, like the digit.
    const std::pair<char32_t, char32_t> cases[] = {
        {U'a', U'A'}, {U'z', U'Z'}, {U'\u00e9', U'\u00c9'}, {U'\u00f7', U'\u00f7'}, {U'7', U'7'}};
    for (const auto& [letter, capital] : cases) EXPECT_EQ(CapitalOf(letter), capital) << static_cast<int>(letter);
}

// Draws the letters a to z in each font group and checks that the border stays empty, that there
// is a fair amount of ink, and that symmetric letters are centred. The picture of "a" is kept per
// font to show that the styles differ.
TEST(ArtLetters, EveryStyleDrawsEachLetterWhole) {
    std::vector<std::string> alphabet;
    for (char c = 'a'; c <= 'z'; ++c) alphabet.push_back(std::string(1, c));
    std::map<std::string, std::vector<std::uint8_t>> drawnA;
    // Content with an alphabet but no stages is enough here. The job list holds other groups as
    // well, so those whose name does not begin with "font" are skipped before anything is drawn.
    for (const SpriteJob& job : AllSpriteJobs({{}, alphabet}, Fonts())) {
        if (job.group.rfind("font", 0) != 0) continue;
        const Canvas canvas = job.draw();
        const std::string name = job.group + "/" + job.id;
        // Nothing reaches the border, so no letter is cut off.
        double sum = 0, sumX = 0;
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < canvas.Width(); ++x) {
                const float a = canvas.Pixel(x, y).a;
                if (x < 2 || y < 2 || x >= canvas.Width() - 2 || y >= canvas.Height() - 2) {
                    EXPECT_EQ(a, 0.f) << name << " at " << x << "," << y;
                }
                // Collects the alpha-weighted sum of pixel middles; divided by the plain sum, it
                // gives the horizontal centre of the ink.
                sum += a, sumX += a * (x + 0.5);
            }
        }
        // Must stop the test here, since the centre below divides by this sum.
        ASSERT_GT(sum, 300) << name;
        // Symmetric capitals must come out centred.
        if (job.id == "o" || job.id == "h" || job.id == "i") {
            EXPECT_NEAR(sumX / sum, canvas.Width() / 2.0, 1.5) << name;
        }
        if (job.id == "a") drawnA[job.group] = canvas.ToRgba8();
    }
    // Checked before the lookups, because operator[] on a map quietly adds an empty entry for a
    // missing font, and an empty picture would count as different.
    ASSERT_EQ(drawnA.size(), 4u);
    EXPECT_NE(drawnA["font1"], drawnA["font2"]);
    EXPECT_NE(drawnA["font2"], drawnA["font3"]);
    EXPECT_NE(drawnA["font3"], drawnA["font4"]);
}

// ---- scenes ----

// Every level of the shipped content has a picture of its own place, and every one of them, in
// the level selection's shape and the puzzle background's, is painted edge to edge.
TEST(ArtScenes, EveryShippedLevelHasItsOwnSceneCoveringThePicture) {
    std::ifstream in(GLIMORA_ART_CONTENT);
    const std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const std::optional<ContentInfo> content = ReadContent(json, &error);
    ASSERT_TRUE(content) << error;
    int levels = 0;
    for (const StageInfo& stage : content->stages) {
        const PlaceLook look = LookOfStage(stage.id);
        for (std::size_t i = 0; i < stage.levels.size(); ++i, ++levels) {
            const LevelInfo& level = stage.levels[i];
            EXPECT_TRUE(KnowsLevel(level.id)) << level.id << " would be a recolour of its stage";
            // The level's position within its stage is passed along with the level, so this loop
            // counts per stage while the levels total runs on across stages.
            const SceneRecipe recipe = SceneOfLevel(look, level, static_cast<int>(i));
            for (const auto& [w, h] : {std::pair{64, 40}, std::pair{36, 64}}) {
                Canvas canvas(w, h);
                PaintScene(canvas, recipe);
                // Counts pixels that are not fully opaque. The limit of 0.999 leaves room for
                // float rounding when layers are blended.
                int holes = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) holes += canvas.Pixel(x, y).a < 0.999f;
                EXPECT_EQ(holes, 0) << level.id << " at " << w << "x" << h;
            }
        }
    }
    // Without a lower limit, content with no levels would skip the loops and pass unchecked.
    EXPECT_GT(levels, 90);
}

// Palms stand on the shore only where they grow: a northern beach has none of their trunks.
TEST(ArtScenes, PalmsOnlyWhereTheSceneSaysTheyGrow) {
    // Paints the same recipe with and without palms and counts pixels close to the trunk colour,
    // so a difference can come only from that flag.
    const auto trunkPixels = [](bool palms) {
        SceneRecipe recipe{Landscape::Coast, Landmark::Lighthouse, TimeOfDay::Day, true, false, 11u, palms};
        Canvas canvas(240, 150);
        PaintScene(canvas, recipe);
        const Rgba trunk = Hex(0xb07e52);
        int count = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x) {
                const Rgba p = canvas.Pixel(x, y);
                // The three channel differences together must stay below 0.1, about 25 steps of
                // 255. The comparison counts as 0 or 1.
                count += std::fabs(p.r - trunk.r) + std::fabs(p.g - trunk.g) + std::fabs(p.b - trunk.b) < 0.1f;
            }
        return count;
    };
    EXPECT_GT(trunkPixels(true), 100);
    // Demanding exactly zero works only while nothing else in this scene comes that close to the
    // trunk colour. A recoloured lighthouse or shore could break this test without any palm being
    // drawn.
    EXPECT_EQ(trunkPixels(false), 0);
    EXPECT_FALSE(LookOfStage("mass").scene.palms) << "New England";
    EXPECT_TRUE(LookOfStage("hawaii").scene.palms);
}

// Collects job names without drawing. The tourist stage gets one puzzle background per level,
// named stage id, underscore, level id, whereas the ordinary stage gets a single one under its own
// id. Ending backgrounds stay at one per stage for both. The order of stages and levels must be
// kept.
TEST(ArtScenes, ASpotOfItsOwnGetsAPuzzleBackgroundPerLevel) {
    ContentInfo content;
    content.stages = {{"tourist_spots", "Tourist Spots", {{"grand_canyon", "Grand Canyon"}, {"denali", "Denali"}}},
                      {"hawaii", "Hawaii", {{"maui", "Maui"}}}};
    std::map<std::string, std::vector<std::string>> groups;
    for (const SpriteJob& job : StageJobs(content, Fonts())) groups[job.group].push_back(job.id);
    EXPECT_EQ(groups["bg"], (std::vector<std::string>{"tourist_spots_grand_canyon", "tourist_spots_denali", "hawaii"}));
    EXPECT_EQ(groups["ending_bg"], (std::vector<std::string>{"tourist_spots", "hawaii"}));
}

TEST(ArtScenes, EveryLandscapeCoversTheWholePictureAtEveryHour) {
    // The first few with a landmark of theirs, the rest as they are.
    const Landmark landmarks[] = {Landmark::SteppedSpire, Landmark::Lighthouse, Landmark::None,
                                  Landmark::None,         Landmark::None,       Landmark::None,
                                  Landmark::Capitol,      Landmark::None,       Landmark::None};
    // Goes through each landscape at each time of day, in a tall and a wide picture, since a scene
    // that fills one shape may leave gaps in the other.
    for (int i = 0; i < kLandscapes; ++i) {
        for (int time = 0; time < kTimesOfDay; ++time) {
            for (const auto& [w, h] : {std::pair{45, 80}, std::pair{96, 34}}) {
                // A landscape beyond the end of the table gets no landmark, so adding one to the
                // enum does not read past the array.
                const Landmark landmark = i < static_cast<int>(std::size(landmarks)) ? landmarks[i] : Landmark::None;
                // The two flags change with the hour, so the loop covers them without a further
                // level of nesting: time 0 gives true and false, time 1 false and true, time 2
                // true and false.
                SceneRecipe recipe{static_cast<Landscape>(i), landmark, static_cast<TimeOfDay>(time), time % 2 == 0,
                                   time == 1, 7u};
                Canvas canvas(w, h);
                PaintScene(canvas, recipe);
                int holes = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) holes += canvas.Pixel(x, y).a < 0.999f;
                EXPECT_EQ(holes, 0) << "landscape " << i << " time " << time << " size " << w << "x" << h;
            }
        }
    }
}

// ---- the sprite folder ----

class ArtSprites : public testing::Test {
protected:
    // Runs once before the first test of the suite. It draws the same content into two separate
    // folders, which the tests then share, so they must only read them.
    static void SetUpTestSuite() {
        // The words use nine different letters (a, d, e, h, l, o, p, v, w), and there are two
        // stages with three levels in all. The manifest test expects exactly these, so a change
        // here must be carried over there.
        const std::string json = R"({"Stages": [
            {"StaticData": {"Identity": {"Id": "hawaii", "Name": "Hawaii"}},
             "Levels": [{"Identity": {"Id": "waikiki_beach"}, "SubLevels": [{"Words": ["aloha", "wave"]}]},
                        {"Identity": {"Id": "diamond_head"}, "SubLevels": [{"Words": ["head"]}]}]},
            {"StaticData": {"Identity": {"Id": "atlantis", "Name": "Atlantis"}},
             "Levels": [{"Identity": {"Id": "deep"}, "SubLevels": [{"Words": ["deep"]}]}]}]})";
        std::string error;
        content = new ContentInfo(*ReadContent(json, &error));
        first = new TempDir();
        second = new TempDir();
        // The sprites go into a subfolder named "sprites", where both ManifestOf and CheckSprites
        // look for them.
        firstProblems = DrawAllSprites(*content, Fonts(), first->Path() / "sprites");
        secondProblems = DrawAllSprites(*content, Fonts(), second->Path() / "sprites");
    }
    static void TearDownTestSuite() {
        // Deleting the two TempDir objects is what removes the drawn folders from disk.
        delete first;
        delete second;
        delete content;
    }

    static nlohmann::json ManifestOf(const TempDir& dir) {
        return nlohmann::json::parse(ReadAll(dir.Path() / "sprites" / "manifest.json"));
    }

    // Static because googletest creates a new fixture object for each test, while the drawn
    // folders must outlive them all.
    static inline ContentInfo* content = nullptr;
    static inline TempDir* first = nullptr;
    static inline TempDir* second = nullptr;
    static inline std::vector<std::string> firstProblems, secondProblems;
};

// Compares the two folders byte by byte, so anything that varies between runs, such as unseeded
// randomness or a time stamp, shows up as a difference.
TEST_F(ArtSprites, TheSameContentGivesTheSameBytes) {
    // The text after the stream operator is evaluated only when the assertion fails, so front() is
    // not called on an empty list.
    ASSERT_TRUE(firstProblems.empty()) << firstProblems.front();
    ASSERT_TRUE(secondProblems.empty()) << secondProblems.front();
    std::size_t files = 0, sprites = 0;
    // get returns a vector of its own, which the loop keeps alive. Looping over ["groups"]
    // directly would refer into the temporary manifest, which before C++23 is destroyed before the
    // first pass.
    for (const auto& group : ManifestOf(*first)["groups"].get<std::vector<nlohmann::json>>())
        sprites += group["sprites"].size();
    for (const auto& entry : fs::recursive_directory_iterator(first->Path())) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), first->Path());
        EXPECT_EQ(ReadAll(entry.path()), ReadAll(second->Path() / relative)) << relative;
        ++files;
    }
    // With equal counts, a stray file or a sprite listed but not written is noticed.
    EXPECT_EQ(files, sprites + 1);  // and the manifest
    EXPECT_GT(sprites, 80u);
}

// Pins the group and sprite ids, their order and the file names. Renaming a sprite in the
// generator must therefore be matched here and wherever the id is looked up.
TEST_F(ArtSprites, TheManifestNamesWhatTheGameLooksUp) {
    std::map<std::string, std::vector<std::string>> groups;
    std::vector<std::string> order;
    const nlohmann::json manifest = ManifestOf(*first);
    for (const auto& group : manifest["groups"]) {
        order.push_back(group["id"]);
        for (const auto& sprite : group["sprites"]) {
            groups[group["id"]].push_back(sprite["id"]);
            // A sprite's file is its group, a slash, its id and ".png", for example
            // "level/atlantis_deep.png".
            EXPECT_EQ(sprite["file"], group["id"].get<std::string>() + "/" + sprite["id"].get<std::string>() + ".png");
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"none", "font1", "font2", "font3", "font4", "banner", "bg", "ending_bg",
                                               "stage_panel", "stage_symbol", "level"}));
    const std::vector<std::string> letters{"a", "d", "e", "h", "l", "o", "p", "v", "w"};
    for (const char* font : {"font1", "font2", "font3", "font4"}) EXPECT_EQ(groups[font], letters) << font;
    for (const char* group : {"bg", "ending_bg", "stage_panel", "stage_symbol"})
        EXPECT_EQ(groups[group], (std::vector<std::string>{"hawaii", "atlantis"})) << group;
    EXPECT_EQ(groups["level"],
              (std::vector<std::string>{"hawaii_waikiki_beach", "hawaii_diamond_head", "atlantis_deep"}));
    EXPECT_EQ(groups["banner"].size(), 9u);
    // These ids must be present in the group "none"; others may be there too, and their order does
    // not matter.
    for (const char* id : {"gold",          "gray",        "sand",      "white",         "toast",
                           "wood",          "pin_yellow",  "pin_red",   "pin_orange",    "pin_pink",
                           "wheel",         "wheel_glass", "bubble",    "star",      "star_blank",    "coin",
                           "btn_back",      "btn_menu",    "btn_sound", "btn_music",     "btn_sound_off",
                           "btn_music_off", "btn_shuffle", "btn_hint",  "btn_free_hint", "btn_extra_words",
                           "btn_next",      "btn_claim",   "btn_close", "btn_play",      "panel",
                           "line_dot",      "cloud",       "btn_settings", "switch_on",  "switch_off",
                           "btn_reset",     "btn_cancel"})
        EXPECT_NE(std::find(groups["none"].begin(), groups["none"].end(), id), groups["none"].end()) << id;
}

// Joins both halves: what the generator writes must satisfy the checker's own rules on size,
// content and location.
TEST_F(ArtSprites, TheCheckerPassesWhatWasDrawn) {
    const std::vector<std::string> problems = CheckSprites(first->Path());
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// ---- the checker ----

TEST(ArtCheck, ReportsEachBrokenEntry) {
    TempDir dir;
    const fs::path sprites = dir.Path() / "sprites";
    fs::create_directories(sprites / "g");
    // A new canvas is fully transparent, so "clear" needs no drawing.
    Canvas good(20, 20), flat(20, 20), clear(20, 20), small(10, 10);
    good.Fill(Circle({10, 10}, 6), Hex(0xff0000));
    // The rectangle overhangs the canvas by one pixel, so the border pixels are fully covered as
    // well and the picture has a single value throughout. It is half transparent, so being flat
    // must be noticed without being opaque.
    flat.Fill(Rect(-1, -1, 21, 21), Hex(0x00ff00, 0.5f));
    small.Fill(Circle({5, 5}, 3), Hex(0xff0000));
    ASSERT_TRUE(good.WritePng(sprites / "g/good.png") && flat.WritePng(sprites / "g/flat.png") &&
                clear.WritePng(sprites / "g/clear.png") && small.WritePng(sprites / "g/small.png"));
    std::ofstream(sprites / "g/text.png") << "hello, not a picture";
    struct Case {
        const char* id;
        const char* file;
        const char* complaint;  // empty: no complaint expected
    };
    // The last entry points above the sprite folder to a file that does not exist, and the
    // complaint must be about the location rather than a missing file.
    const Case cases[] = {{"good", "g/good.png", ""},
                          {"flat", "g/flat.png", "one flat colour"},
                          {"clear", "g/clear.png", "fully transparent"},
                          {"small", "g/small.png", "is 10x10, not 20x20"},
                          {"gone", "g/gone.png", "missing"},
                          {"text", "g/text.png", "not a PNG"},
                          {"escape", "../good.png", "outside the sprite folder"}};
    nlohmann::json entries = nlohmann::json::array();
    for (const Case& c : cases) entries.push_back({{"id", c.id}, {"file", c.file}, {"width", 20}, {"height", 20}});
    // Lists "good" a second time, which must be reported as a repeat although the picture itself
    // is sound.
    entries.push_back({{"id", "good"}, {"file", "g/good.png"}, {"width", 20}, {"height", 20}});
    // The JSON library reads a braced list of pairs that start with a string as an object, and the
    // extra pair of braces makes the one-element array of groups around it. The temporary stream
    // is closed at the end of the statement, so the file is complete before it is checked.
    std::ofstream(sprites / "manifest.json")
        << nlohmann::json{{"groups", {{{"id", "g"}, {"sprites", entries}}}}}.dump();

    const std::vector<std::string> problems = CheckSprites(dir.Path());
    for (const Case& c : cases) {
        // The colon keeps the search from taking the line "g/good appears twice" for a complaint
        // about the picture "g/good".
        const std::string name = std::string("g/") + c.id + ":";
        const auto line =
            std::find_if(problems.begin(), problems.end(), [&](const std::string& p) { return p.rfind(name, 0) == 0; });
        if (*c.complaint == '\0') {
            EXPECT_EQ(line, problems.end()) << *line;
        } else {
            // Stops before the next line would dereference the end iterator.
            ASSERT_NE(line, problems.end()) << c.id;
            EXPECT_NE(line->find(c.complaint), std::string::npos) << *line;
        }
    }
    EXPECT_NE(std::find(problems.begin(), problems.end(), "g/good appears twice"), problems.end());
    // Six broken entries and one repeat; a second complaint about the same entry would raise the
    // count.
    EXPECT_EQ(problems.size(), 7u);
}

// The pictures are written once, and the manifest is then rewritten to choose which of them are
// compared: first with a duplicate, then without it but with an unreadable file.
TEST(ArtCheck, NearIdenticalPicturesOfAGroupAreFlaggedAndTheClosestPairNamed) {
    TempDir dir;
    const fs::path sprites = dir.Path() / "sprites";
    fs::create_directories(sprites / "level");
    // The landscape and the hour are the only things that vary, so two calls with the same pair
    // must paint the same picture. That is how the duplicate beach is made.
    const auto scene = [](Landscape land, TimeOfDay time) {
        Canvas canvas(160, 100);
        PaintScene(canvas, {land, Landmark::None, time, true, false, 3u});
        return canvas;
    };
    ASSERT_TRUE(scene(Landscape::Coast, TimeOfDay::Day).WritePng(sprites / "level/beach.png") &&
                scene(Landscape::Coast, TimeOfDay::Day).WritePng(sprites / "level/same_beach.png") &&
                scene(Landscape::Canyon, TimeOfDay::Golden).WritePng(sprites / "level/canyon.png") &&
                scene(Landscape::Neon, TimeOfDay::Night).WritePng(sprites / "level/strip.png"));
    std::ofstream(sprites / "level/broken.png") << "not a picture";
    // Opening the manifest for writing replaces its old content, so a later call fully overrides
    // an earlier one.
    const auto manifest = [&](const std::vector<std::string>& ids) {
        nlohmann::json entries = nlohmann::json::array();
        for (const std::string& id : ids)
            entries.push_back({{"id", id}, {"file", "level/" + id + ".png"}, {"width", 160}, {"height", 100}});
        // A group of another kind is passed over whatever its id is.
        const nlohmann::json groups = {{{"id", 7}, {"sprites", nlohmann::json::array()}},
                                       {{"id", "level"}, {"sprites", entries}}};
        std::ofstream(sprites / "manifest.json") << nlohmann::json{{"groups", groups}}.dump();
    };

    // The two equal beaches are not neighbours in the list, so comparing only adjacent entries
    // would miss them.
    manifest({"beach", "canyon", "same_beach", "strip"});
    LikenessReport report = CompareGroupPictures(dir.Path(), "level");
    EXPECT_EQ(report.first, "beach");
    EXPECT_EQ(report.second, "same_beach");
    EXPECT_EQ(report.distance, 0);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0], "level/beach and level/same_beach are near-identical (0.0, under 2.5)");

    manifest({"beach", "canyon", "strip", "broken"});
    report = CompareGroupPictures(dir.Path(), "level");
    // The closest pair of the three distinct scenes must be more than 2.5 * 3 = 7.5 apart, well
    // clear of the limit.
    EXPECT_GT(report.distance, kNearIdenticalDistance * 3) << report.first << " " << report.second;
    // The broken file could be paired with three others but is reported once, and it does not
    // prevent the readable ones from being compared.
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].find("level/broken cannot be compared"), std::string::npos) << report.problems[0];
}

TEST(ArtCheck, AMissingOrUnreadableManifestIsOneProblem) {
    TempDir dir;
    // At this point the sprite folder itself does not exist yet, which must give one problem and
    // not an exception.
    EXPECT_EQ(CheckSprites(dir.Path()).size(), 1u);
    fs::create_directories(dir.Path() / "sprites");
    // Three ways to fail: text that is not JSON, JSON whose top level is an array, and an object
    // whose groups are a number.
    for (const char* text : {"{", "[]", R"({"groups": 3})"}) {
        std::ofstream(dir.Path() / "sprites" / "manifest.json") << text;
        const std::vector<std::string> problems = CheckSprites(dir.Path());
        ASSERT_EQ(problems.size(), 1u) << text;
        EXPECT_NE(problems[0].find("not a sprite manifest"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace Glimora::Art
