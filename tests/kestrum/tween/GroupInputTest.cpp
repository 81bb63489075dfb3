// A fading group lets real pointer events through until it is fully shown again.
#include <gtest/gtest.h>

#include "kestrum/tween/core/CTween.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/WorldFixture.h"

namespace {

using namespace Platform;
using namespace Kestrum::Tween;

class GroupInputTest : public TestSupport::WorldFixture {};

TEST_F(GroupInputTest, TouchesPassThroughAGroupBelowFullAlpha) {
    world->SetScreenSize({1080, 1920});
    SceneObject& canvas = world->CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    std::vector<std::string> clicks;
    // The click hook outlives this call, so it holds its own copy of the name, while clicks is
    // held by reference and stays alive for the whole test.
    const auto clickable = [&](SceneObject& parent, const std::string& name) -> SceneObject& {
        SceneObject& o = parent.CreateChild(name);
        o.Rect().sizeDelta = {500, 500};
        o.AddComponent<Image>();
        o.AddComponent<PointerEventHooks>().entries.push_back(
            {PointerEventType::Click, {[&clicks, name](const PointerEventData&) { clicks.push_back(name); }}});
        return o;
    };
    // Created before the popup, so it lies beneath it. Both areas are 500 by 500 around the same
    // centre, which leaves the group's alpha to decide who gets the touch.
    clickable(canvas, "board");
    SceneObject& popup = canvas.CreateChild("popup");
    clickable(popup, "popup button");
    CTween<TweenFadeData> fade(TargetType::ElementGroup, popup, "tw_show");

    InputSystem input(*world);
    const Vector2 centre(540, 960);
    // 0.99 looks fully shown but already lets touches through. The final 1 shows that the group
    // takes them again.
    for (const float alpha : {1.0f, 0.99f, 0.0f, 1.0f}) {
        // Sets the alpha directly; the tween is never played.
        fade.SetValues({alpha});
        input.PointerDown(0, centre);
        input.PointerUp(0, centre);
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"popup button", "board", "board", "popup button"}));
}

}  // namespace
