// Pointer events: raycast order, bubbling to the nearest hook, drag threshold, clicks.
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Image.h"
#include "support/WorldFixture.h"

namespace {

using namespace Platform;

// Drives pointer and key input by hand on a canvas built afresh for each test. Elements are images
// placed in canvas units around the middle of the screen, and a raycast is checked by the object
// it returns. Hooks on the elements append "name:kind" strings to one shared list, so a single
// comparison shows who was told what and in which order. Key handlers write to the same list.
class InputSystemTest : public TestSupport::WorldFixture {
protected:
    InputSystem input{*world};
    SceneObject* canvas = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        world->SetScreenSize({1080, 1920});  // one pixel per canvas unit
        canvas = &world->CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // Without a parent the element goes straight under the canvas. Siblings made later lie on top,
    // so the order of calls decides what a raycast hits. The image is what makes the element
    // something to hit.
    SceneObject& Element(const std::string& name, Vector2 pos, Vector2 size, SceneObject* parent = nullptr) {
        SceneObject& o = (parent ? *parent : *canvas).CreateChild(name);
        o.Rect().anchoredPosition = pos;
        o.Rect().sizeDelta = size;
        o.AddComponent<Image>();
        return o;
    }
    // Adds to the hooks an object already has, so repeated calls pile up instead of replacing each
    // other.
    void Hook(SceneObject& o, std::initializer_list<PointerEventType> types) {
        auto* hooks = o.GetComponent<PointerEventHooks>();
        if (!hooks) hooks = &o.AddComponent<PointerEventHooks>();
        for (const PointerEventType type : types) {
            hooks->entries.push_back({type, {[this, name = o.Name(), type](const PointerEventData&) {
                                          // Indexed by the numeric value of the event type, so the
                                          // names must stand in the order of the enumerators.
                                          static const char* kNames[] = {"click", "down", "up", "begin", "drag", "end"};
                                          events.push_back(name + ":" + kNames[static_cast<int>(type)]);
                                      }}});
        }
    }
    // Canvas points count from the middle of the screen, half of 1080 x 1920: (-300, 0) becomes
    // the pixel (240, 960). The offset has to change together with the size set in SetUp.
    static Vector2 Screen(Vector2 canvasPoint) { return canvasPoint + Vector2(540, 960); }
};

TEST_F(InputSystemTest, TheTopmostElementThatTakesEventsIsHit) {
    // The first element spans x from -200 to 200, the second from -100 to 300. So 150 lies in
    // both, -150 in the first alone, and a y of 300 is beyond both, which end at 200.
    SceneObject& below = Element("below", {0, 0}, {400, 400});
    SceneObject& above = Element("above", {100, 0}, {400, 400});
    EXPECT_EQ(input.Raycast(Screen({150, 0})), &above) << "drawn later, so on top";
    EXPECT_EQ(input.Raycast(Screen({-150, 0})), &below);
    EXPECT_EQ(input.Raycast(Screen({0, 300})), nullptr);

    above.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(input.Raycast(Screen({150, 0})), &below);
    // Restored first, so that the next miss can come from the inactive object alone.
    above.GetComponent<Image>()->raycastTarget = true;
    above.SetActive(false);
    EXPECT_EQ(input.Raycast(Screen({150, 0})), &below);

    // A rotated element is hit inside its turned rectangle only.
    SceneObject& bar = Element("bar", {0, 700}, {600, 40});
    // Turned, the bar spans x from -20 to 20 and y from 400 to 1000. (0, 950) is inside only after
    // the turn, (250, 700) only before it.
    bar.Rect().localRotation = 90;
    EXPECT_EQ(input.Raycast(Screen({0, 950})), &bar);
    EXPECT_EQ(input.Raycast(Screen({250, 700})), nullptr);
}

TEST_F(InputSystemTest, EventsBubbleToTheNearestObjectWithAHookForTheirKind) {
    SceneObject& button = Element("button", {0, 0}, {300, 300});
    SceneObject& icon = Element("icon", {0, 0}, {100, 100}, &button);
    Hook(button, {PointerEventType::Click, PointerEventType::Down});
    Hook(icon, {PointerEventType::Down});
    // The icon's own hook takes the press and ends the search, so the button's Down hook stays
    // silent. The icon has none for clicks, so the click climbs to the button.
    input.PointerDown(0, Screen({0, 0}));
    input.PointerUp(0, Screen({0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"icon:down", "button:click"}));
}

TEST_F(InputSystemTest, APressBecomesADragPastTheThresholdAndADragIsNoClick) {
    SceneObject& wheel = Element("wheel", {0, 0}, {600, 600});
    Hook(wheel, {PointerEventType::Click, PointerEventType::Down, PointerEventType::Up, PointerEventType::BeginDrag,
                 PointerEventType::Drag, PointerEventType::EndDrag});
    input.PointerDown(0, Screen({0, 0}));
    input.PointerMove(0, Screen({9, 0}));
    input.PointerUp(0, Screen({9, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"wheel:down", "wheel:up", "wheel:click"})) << "within the threshold";

    events.clear();
    input.PointerDown(0, Screen({0, 0}));
    // Crossing the threshold sends the begin and the first drag together, so three moves give one
    // begin and three drags.
    input.PointerMove(0, Screen({11, 0}));
    input.PointerMove(0, Screen({40, 0}));
    // Returning to the start does not turn the drag back into a press: the release ends it without
    // a click.
    input.PointerMove(0, Screen({0, 0}));  // back over where it began
    input.PointerUp(0, Screen({0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"wheel:down", "wheel:begin", "wheel:drag", "wheel:drag", "wheel:drag",
                                                "wheel:up", "wheel:end"}));
}

TEST_F(InputSystemTest, AReleaseElsewhereIsNoClick) {
    SceneObject& a = Element("a", {-300, 0}, {200, 200});
    Element("b", {300, 0}, {200, 200});
    Hook(a, {PointerEventType::Click});
    // The move is 600 pixels long. As a drag it would give no click anyway, and the place of
    // release would go untested.
    input.dragThresholdPixels = 10000;  // not a drag, only a move away
    input.PointerDown(0, Screen({-300, 0}));
    input.PointerMove(0, Screen({300, 0}));
    input.PointerUp(0, Screen({300, 0}));
    EXPECT_TRUE(events.empty());
}

TEST_F(InputSystemTest, AFadingGroupLetsEventsThroughToWhatLiesBelow) {
    SceneObject& below = Element("below", {0, 0}, {400, 400});
    // Made after the other element, so its panel is on top. The group sits on the panel's parent,
    // which shows that its flag reaches down to children.
    SceneObject& popup = canvas->CreateChild("popup");
    auto& group = popup.AddComponent<ElementGroup>();
    SceneObject& panel = Element("panel", {0, 0}, {400, 400}, &popup);
    for (const auto& [blocks, hit] : {std::pair{true, &panel}, {false, &below}}) {
        group.blocksRaycasts = blocks;
        EXPECT_EQ(input.Raycast(Screen({0, 0})), hit);
    }
}

TEST_F(InputSystemTest, KeysGoToTheLatestHandlerThatTakesThem) {
    struct Handler : IKeyHandler {
        Handler(std::vector<std::string>& log_, std::string name_, bool takes_) : log(log_), name(std::move(name_)), takes(takes_) {}
        bool OnKey(const KeyEvent& key) override {
            log.push_back(name + ":" + key.key);
            return takes;
        }
        std::vector<std::string>& log;
        std::string name;
        bool takes;
    };
    Handler game(events, "game", true), popup(events, "popup", false);
    input.PushKeyHandler(&game);
    input.PushKeyHandler(&popup);
    // The popup was pushed last and is asked first. It declines, so the key goes on to the game;
    // once it is removed, the game alone hears the next key.
    input.Key({"return", true});
    input.RemoveKeyHandler(&popup);
    input.Key({"left", true});
    EXPECT_EQ(events, (std::vector<std::string>{"popup:return", "game:return", "game:left"}));
}

}  // namespace
