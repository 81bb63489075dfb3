// The canvas scaler: squat screens and screens taller than 16:9 see the whole reference layout,
// the ones between keep the scene's scale mode, and the choice is made once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "glimora/word/core/imaging/GWCanvasScaler.h"
#include "support/WorldFixture.h"

namespace {

using Glimora::Word::GWCanvasScaler;
using Platform::Canvas;

class GWCanvasScalerTest : public TestSupport::WorldFixture {
protected:
    // The scene's canvas fits the width; the scaler sits on a child and names the canvas.
    Canvas& LoadScene(Platform::Vector2 screen) {
        world->SetScreenSize(screen);
        world->RegisterScene("Game", [](Platform::World& w) {
            Platform::SceneObject& canvasObj = w.CreateObject("MainCanvas");
            auto& canvas = canvasObj.AddComponent<Canvas>();
            canvas.matchWidthOrHeight = 0.0f;
            canvasObj.CreateChild("Scaler").AddComponent<GWCanvasScaler>().m_canvasScaler = &canvas;
        });
        world->LoadScene("Game");
        world->ProcessPendingLoad();
        return *world->Find("MainCanvas")->GetComponent<Canvas>();
    }
};

// Whether the canvas, in canvas units, holds the whole 1080 x 1920 reference layout.
bool ShowsWholeReference(const Canvas& canvas) {
    const Platform::Vector2 size = canvas.Owner().Rect().sizeDelta;
    return size.x >= 1080.0f - 0.01f && size.y >= 1920.0f - 0.01f;
}

TEST_F(GWCanvasScalerTest, SquatAndTallScreensExpandAndTheOnesBetweenKeepTheSceneMode) {
    const struct {
        float width, height;
        bool expands;
    } cases[] = {
        {1536, 2048, true},   // 4:3 tablet, ratio 1.333
        {1280, 1920, true},   // exactly 2:3
        {1440, 2160, true},   // exactly 2:3 at another size
        {2048, 1536, true},   // landscape
        {1080, 1920, false},  // 16:9 phone, ratio 1.778
        {1280, 1921, false},  // just above 1.5
        {1080, 1944, false},  // exactly 1.8
        {390, 844, true},     // 19.5:9 phone in a browser, ratio 2.164
        {1170, 2532, true},   // the same phone at its device pixels
        {1080, 1945, true},   // just above 1.8
        {0, 0, false},        // no screen yet
    };
    for (const auto& c : cases) {
        const std::string screen = std::to_string(int(c.width)) + "x" + std::to_string(int(c.height));
        world->SetScreenSize({c.width, c.height});
        Platform::SceneObject& canvasObj = world->CreateObject("Canvas " + screen);
        Canvas& canvas = canvasObj.AddComponent<Canvas>();
        canvasObj.AddComponent<GWCanvasScaler>();  // finds the canvas on its own object
        EXPECT_EQ(canvas.scaleMode == Canvas::ScaleMode::Expand, c.expands) << screen;
        if (c.expands) {
            EXPECT_TRUE(ShowsWholeReference(canvas)) << screen;
        }
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GWCanvasScalerTest, SquatScreenShowsTheWholeLayoutFromTheFirstFrame) {
    Canvas& canvas = LoadScene({1536, 2048});
    EXPECT_EQ(canvas.scaleMode, Canvas::ScaleMode::Expand);
    // Fitting the height: 2048 / 1920 pixels per unit, the extra width left and right.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2048.0f / 1920.0f);
    EXPECT_FLOAT_EQ(canvas.Owner().Rect().sizeDelta.x, 1440.0f);
    EXPECT_FLOAT_EQ(canvas.Owner().Rect().sizeDelta.y, 1920.0f);
}

TEST_F(GWCanvasScalerTest, TallScreenKeepsTheSceneModeEvenWhenTheScreenLaterTurnsSquat) {
    Canvas& canvas = LoadScene({1080, 1920});
    EXPECT_EQ(canvas.scaleMode, Canvas::ScaleMode::MatchWidthOrHeight);
    EXPECT_EQ(canvas.Owner().Rect().sizeDelta, Platform::Vector2(1080, 1920));

    world->SetScreenSize({1536, 2048});
    Frames(2);
    EXPECT_EQ(canvas.scaleMode, Canvas::ScaleMode::MatchWidthOrHeight) << "the scaler acts once";
    EXPECT_FALSE(ShowsWholeReference(canvas)) << "fitting the width cuts the top and bottom";
}

TEST_F(GWCanvasScalerTest, ScalerWithoutACanvasIsReported) {
    world->SetScreenSize({1536, 2048});
    world->CreateObject("Loose").AddComponent<GWCanvasScaler>();
    EXPECT_EQ(Errors(), (std::vector<std::string>{"GWCanvasScaler on 'Loose' has no canvas"}));
}

}  // namespace
