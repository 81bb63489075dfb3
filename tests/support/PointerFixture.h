// A world with one canvas at one pixel per canvas unit, an input system, and one tappable element
// at the screen's centre, for tests that drive real pointer events.
#pragma once

#include <string>

#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/WorldFixture.h"

namespace TestSupport {

class PointerFixture : public WorldFixture {
protected:
    Platform::InputSystem input{*world};
    const Platform::Vector2 centre{540, 960};

    // An element of the given size at the canvas's centre, which takes pointer events.
    Platform::SceneObject& CentredElement(const std::string& name, Platform::Vector2 size) {
        world->SetScreenSize({1080, 1920});
        Platform::SceneObject& canvas = world->CreateObject("Canvas");
        canvas.AddComponent<Platform::Canvas>();
        Platform::SceneObject& element = canvas.CreateChild(name);
        element.Rect().sizeDelta = size;
        element.AddComponent<Platform::Image>();
        return element;
    }
    void Tap() {
        input.PointerDown(0, centre);
        input.PointerUp(0, centre);
    }
};

}  // namespace TestSupport
