// The line's mesh (segment quads, joins, bevels), smoothing, clearing, and a drawn stroke.
#include "kestrum/ui/core/UILineRenderer.h"

#include <gtest/gtest.h>

#include <stb_image.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/host/sdl/SdlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MeshGraphic.h"
#include "support/WorldFixture.h"

namespace {

using Kestrum::UI::UILineRenderer;
using Platform::MeshGraphic;
using Platform::SceneObject;
using Platform::Vector2;

using Corners = std::array<Vector2, 4>;

// The four corners of the k-th quad added to the mesh.
Corners QuadAt(const MeshGraphic& mesh, std::size_t k) {
    Corners c;
    for (std::size_t i = 0; i < 4; ++i) c[i] = mesh.vertices.at(k * 4 + i).position;
    return c;
}

void ExpectCorners(const Corners& actual, const Corners& expected, const char* what) {
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4f) << what << " corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4f) << what << " corner " << i;
    }
}

struct Line {
    SceneObject object{"line"};
    UILineRenderer& line;
    explicit Line(float thickness) : line(object.AddComponent<UILineRenderer>(thickness)) {}
    const MeshGraphic& Mesh() const { return *object.GetComponent<MeshGraphic>(); }
    void Draw(std::vector<Vector2> points, bool isBezier = false) { line.RenderLine(points, isBezier); }
};

TEST(LineRendererTest, TwoPointsGiveOneQuadAcrossTheThickness) {
    Line l(2.0f);
    l.line.SetColor(Platform::Color(1, 0, 0, 1));
    l.Draw({{0, 0}, {10, 0}});
    ASSERT_EQ(l.Mesh().vertices.size(), 4u);
    EXPECT_EQ(l.Mesh().indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    ExpectCorners(QuadAt(l.Mesh(), 0), {Vector2{0, -1}, {0, 1}, {10, 1}, {10, -1}}, "segment");
    EXPECT_EQ(l.Mesh().vertices[0].color, Platform::Color(1, 0, 0, 1));
}

TEST(LineRendererTest, CollinearPointsJoinWithoutASeam) {
    Line l(2.0f);
    l.Draw({{0, 0}, {10, 0}, {20, 0}});
    // Join, first segment, second segment.
    ASSERT_EQ(l.Mesh().vertices.size(), 12u);
    ExpectCorners(QuadAt(l.Mesh(), 0), {Vector2{10, 1}, {10, -1}, {10, -1}, {10, 1}}, "join");
    ExpectCorners(QuadAt(l.Mesh(), 1), {Vector2{0, -1}, {0, 1}, {10, 1}, {10, -1}}, "first");
    ExpectCorners(QuadAt(l.Mesh(), 2), {Vector2{10, -1}, {10, 1}, {20, 1}, {20, -1}}, "second");
}

TEST(LineRendererTest, BendsReshapeTheInnerSideOnlyWhenWiderThanThirtyDegrees) {
    {
        // A left turn of 90 degrees: the inner corners meet at (9, 1), the bevel spans the outside.
        Line l(2.0f);
        l.Draw({{0, 0}, {10, 0}, {10, 10}});
        ASSERT_EQ(l.Mesh().vertices.size(), 12u);
        ExpectCorners(QuadAt(l.Mesh(), 0), {Vector2{9, 1}, {10, -1}, {11, 0}, {9, 1}}, "bevel");
        ExpectCorners(QuadAt(l.Mesh(), 1), {Vector2{0, -1}, {0, 1}, {9, 1}, {10, -1}}, "first");
        ExpectCorners(QuadAt(l.Mesh(), 2), {Vector2{11, 0}, {9, 1}, {9, 10}, {11, 10}}, "second");
    }
    {
        // The mirrored turn (right): the inner side is now corner 3 / corner 0, at (9, -1).
        Line l(2.0f);
        l.Draw({{0, 0}, {10, 0}, {10, -10}});
        ExpectCorners(QuadAt(l.Mesh(), 1), {Vector2{0, -1}, {0, 1}, {10, 1}, {9, -1}}, "first");
        EXPECT_NEAR(QuadAt(l.Mesh(), 2)[0].x, 9.0f, 1e-4f);
        EXPECT_NEAR(QuadAt(l.Mesh(), 2)[0].y, -1.0f, 1e-4f);
    }
    {
        // Doubling back to about 11 degrees between the segments: a thin line leaves room for
        // the reshaped corner, yet the angle alone keeps the plain quads.
        Line l(0.1f);
        l.Draw({{0, 0}, {100, 0}, {0, 20}});
        const Corners first = QuadAt(l.Mesh(), 1);
        ExpectCorners(first, {Vector2{0, -0.05f}, {0, 0.05f}, {100, 0.05f}, {100, -0.05f}}, "first unchanged");
        ExpectCorners(QuadAt(l.Mesh(), 0), {first[2], first[3], QuadAt(l.Mesh(), 2)[0], QuadAt(l.Mesh(), 2)[1]},
                      "bevel joins the plain corners");
    }
    {
        // A 90 degree turn on segments too short for the reshaped corner keeps the plain quads.
        Line l(2.0f);
        l.Draw({{0, 0}, {1.5f, 0}, {1.5f, 10}});
        ExpectCorners(QuadAt(l.Mesh(), 1), {Vector2{0, -1}, {0, 1}, {1.5f, 1}, {1.5f, -1}}, "short first");
    }
}

TEST(LineRendererTest, SmoothingSamplesEveryThreeUnitsBetweenPointsFarEnoughApart) {
    struct Row {
        std::vector<Vector2> points;
        std::size_t expectedCount;
    };
    const Row rows[] = {
        {{{0, 0}, {10, 0}}, 4},          // c = 3: two samples
        {{{0, 0}, {5, 0}}, 2},           // c = 1: none
        {{{0, 0}, {5.9f, 0}}, 2},        // c = 1 still (truncated)
        {{{0, 0}, {6, 0}}, 3},           // c = 2: one sample
        {{{0, 0}, {0, 9}, {0, 10}}, 5},  // 9 apart: two samples, then 1 apart: none
        {{{4, 4}}, 1},
        {{}, 0},
    };
    for (const Row& row : rows) {
        const auto smoothed = UILineRenderer::Smooth(row.points);
        EXPECT_EQ(smoothed.size(), row.expectedCount) << row.points.size() << " points";
    }

    // Two points: the curve is the straight stretch, so the samples sit at a third and two thirds.
    Line l(2.0f);
    l.Draw({{0, 0}, {10, 0}}, true);
    const auto& points = *l.line.Points();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points.front(), Vector2(0, 0));
    EXPECT_EQ(points.back(), Vector2(10, 0));
    EXPECT_NEAR(points[1].x, 10.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(points[2].x, 20.0f / 3.0f, 1e-4f);
    EXPECT_EQ(l.Mesh().vertices.size(), 4u * 5u) << "three segments, two joins";

    // Catmull-Rom through (0,0), (10,10), (20,0): the middle of the first stretch bulges outwards
    // of the chord, at x = 5 (mean tangent x slope 1) and y = 6.25.
    const auto curve = UILineRenderer::Smooth(std::vector<Vector2>{{0, 0}, {10, 10}, {20, 0}});
    // 14.1 apart: c = 4; samples at t = 0.25, 0.5, 0.75.
    ASSERT_EQ(curve.size(), 9u);
    EXPECT_NEAR(curve[2].x, 5.0f, 1e-4f);
    EXPECT_NEAR(curve[2].y, 6.25f, 1e-4f);
    EXPECT_EQ(curve[4], Vector2(10, 10)) << "the curve passes through the points";
}

TEST(LineRendererTest, ClearLinesKeepsTheFirstPointAndDrawsNothing) {
    Line empty(2.0f);
    empty.line.ClearLines();
    EXPECT_FALSE(empty.line.Points().has_value());

    Line l(2.0f);
    l.Draw({{1, 2}, {10, 0}, {20, 5}});
    ASSERT_FALSE(l.Mesh().vertices.empty());
    l.line.ClearLines();
    ASSERT_TRUE(l.line.Points().has_value());
    EXPECT_EQ(*l.line.Points(), (std::vector<Vector2>{{1, 2}}));
    EXPECT_TRUE(l.Mesh().vertices.empty());
    EXPECT_TRUE(l.Mesh().indices.empty());
    EXPECT_EQ(l.object.GetComponents<MeshGraphic>().size(), 1u) << "the existing mesh is reused";
}

class LineRendererScreenshotTest : public TestSupport::WorldFixture {};

TEST_F(LineRendererScreenshotTest, DrawsASmoothThickStrokeOffscreen) {
    Platform::SpriteStore sprites;
    Platform::RendererOptions options;  // 540 x 960
    options.clearColor = Platform::Color::Black();
    auto renderer = Platform::SdlRenderer::Create(options, sprites, log);
    ASSERT_NE(renderer, nullptr);
    SceneObject& canvas = world->CreateObject("Canvas");
    canvas.AddComponent<Platform::Canvas>().ApplyScreenSize(renderer->OutputSize());  // half a pixel per unit
    SceneObject& trail = canvas.CreateChild("trail");
    auto& line = trail.AddComponent<UILineRenderer>(40.0f);
    line.SetColor(Platform::Color(1, 0.5f, 0, 1));
    const std::vector<Vector2> points{{-400, -500}, {-200, 200}, {0, -200}, {200, 400}, {400, -300}};
    line.RenderLine(points, true);
    renderer->DrawFrame(*world);

    const std::filesystem::path shot = dataDir.path / "line.png";
    ASSERT_TRUE(renderer->SaveScreenshot(shot));
    const std::filesystem::path artifacts = std::filesystem::current_path() / "tests_artifacts";
    std::filesystem::create_directories(artifacts);
    std::filesystem::copy_file(shot, artifacts / "line.png", std::filesystem::copy_options::overwrite_existing);

    int width = 0, height = 0, channels = 0;
    unsigned char* data = stbi_load(shot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(data, nullptr);
    std::vector<std::uint8_t> rgba(data, data + width * height * 4);
    stbi_image_free(data);
    ASSERT_EQ(width, 540);
    ASSERT_EQ(height, 960);
    // Canvas units to a pixel, counted from the top row as the image stores it.
    const auto pixel = [&](Vector2 unit) {
        const int x = static_cast<int>(std::lround(unit.x * 0.5f + 270.0f));
        const int y = static_cast<int>(std::lround(480.0f - unit.y * 0.5f));
        const std::size_t i = (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 4;
        return std::array<int, 3>{rgba[i], rgba[i + 1], rgba[i + 2]};
    };
    const std::array<int, 3> stroke{255, 128, 0};
    const std::array<int, 3> background{0, 0, 0};
    // The inner points, and samples a few pixels inside both ends (the ends themselves lie on the
    // stroke's edge).
    const auto& drawn = *line.Points();
    for (const Vector2 p : {points[1], points[2], points[3], drawn[5], drawn[drawn.size() - 6]})
        EXPECT_EQ(pixel(p), stroke) << "through " << p.x << ", " << p.y;
    // Samples of the curve between the points lie on the stroke as well.
    ASSERT_GT(drawn.size(), 100u);
    for (std::size_t i = 7; i < drawn.size(); i += 37)
        EXPECT_EQ(pixel(drawn[i]), stroke) << "sample " << i;
    for (const Vector2 off : {Vector2{-400, 500}, Vector2{0, 600}, Vector2{400, 400}, Vector2{-100, -700}})
        EXPECT_EQ(pixel(off), background) << "off the stroke at " << off.x << ", " << off.y;
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
