/*
 * Assembles the menu scene as a tree of objects whose components are joined by plain pointers.
 * BuildMenuScene puts a background, the main menu view and the selection view on one canvas, in
 * that order, so that later ones draw over earlier ones. Helpers make views with their fades,
 * sprites, shadowed text, looping tweens and buttons that switch views. The screens and navigators
 * are then handed to a screen manager and the controllers' objects to the menu controller, and a
 * scene starter receives the managers and that controller in the order they must start.
 */
#include "glimora/word/setup/MenuSceneSetup.h"

#include <string>

#include "glimora/word/core/imaging/GWCanvasScaler.h"
#include "glimora/word/core/menu/GWMainMenuController.h"
#include "glimora/word/core/menu/GWMenuController.h"
#include "glimora/word/core/menu/GWMenuScreen.h"
#include "glimora/word/core/menu/GWSelectModeController.h"
#include "glimora/word/setup/DailySetup.h"
#include "glimora/word/setup/ParticlesSetup.h"
#include "glimora/word/setup/SelectModeSetup.h"
#include "glimora/word/setup/SettingsSetup.h"
#include "glimora/word/setup/SetupParts.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/core/SceneStarter.h"
#include "kestrum/tween/components/TweenFade.h"
#include "kestrum/tween/components/TweenMove.h"
#include "kestrum/tween/components/TweenScale.h"
#include "kestrum/ui/views/CScreen.h"
#include "kestrum/ui/views/CScreenManager.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

namespace {

using Kestrum::Word::Assembling::Constants;

// The object takes its size from the sprite, so the sprite has to be set before SetNativeSize. The
// scale multiplies that size and leaves sizeDelta alone: at 1.5 a sprite 200 wide shows 300 wide.
SceneObject& AddSprite(SceneObject& parent, const std::string& name, Platform::SpriteHandle sprite, Vector2 position,
                       float scale = 1.0f) {
    SceneObject& object = parent.CreateChild(name);
    object.Rect().anchoredPosition = position;
    auto& image = object.AddComponent<Platform::Image>();
    image.sprite = sprite;
    image.SetNativeSize();
    object.Rect().localScale = {scale, scale, 1.0f};
    return object;
}

// Text with a soft shadow under it, readable on a bright sky.
void AddShadowedText(SceneObject& parent, const std::string& name, const std::string& text, Vector2 position, int size,
                     bool bold) {
    // The shadow is made first, as the earlier sibling, so that the white text draws over it. Both
    // copies use the same box, 1.6 times the font size in height: size 130 gives 208.
    for (const bool shadow : {true, false}) {
        SceneObject& object = parent.CreateChild(shadow ? name + "Shadow" : name);
        object.Rect().anchoredPosition = position + (shadow ? Vector2(5, -6) : Vector2());
        object.Rect().sizeDelta = {1000, static_cast<float>(size) * 1.6f};
        auto& t = object.AddComponent<Platform::Text>();
        t.text = text;
        t.fontSize = size;
        t.bold = bold;
        t.color = shadow ? Color(0.08f, 0.14f, 0.32f, 0.55f) : Color::White();
    }
}

// A full-screen view that fades in as it shows and out as it hides.
SceneObject& AddView(SceneObject& canvas, const std::string& name, const std::string& viewId, Kestrum::UI::CScreen*& screen) {
    // Builds the view inactive and hands its CScreen back through the reference parameter, which
    // the caller may use once this returns. The element group is what the two fades act on, so one
    // alpha covers the view's whole content.
    SceneObject& view = canvas.CreateChild(name);
    Stretch(view);
    view.AddComponent<Platform::ElementGroup>();
    screen = &view.AddComponent<Kestrum::UI::CScreen>();
    screen->m_data = Kestrum::UI::ViewData(viewId, false);
    for (const bool show : {true, false}) {
        auto& fade = view.AddComponent<Tween::TweenFade>();
        // The id tells the two fades apart: "onshowscreen" goes to alpha 1 in 0.3 seconds,
        // "onhidescreen" to alpha 0 in 0.2.
        fade.m_tweenData.m_id = show ? "onshowscreen" : "onhidescreen";
        fade.m_type = Tween::TargetType::ElementGroup;
        fade.m_fadeData = {Tween::FadeData(show ? 1.0f : 0.0f, Timing(show ? 0.3f : 0.2f, Tween::Easing::OutQuad))};
        fade.m_shouldFlipOnStart = true;
    }
    view.SetActive(false);
    return view;
}

// A tween that runs back and forth for as long as the menu lives.
template <class T>
T& AddLoop(SceneObject& object) {
    // The loop count of -1 means no end, and Yoyo plays every second pass backwards. The caller
    // still has to set the target type and the tween's own data.
    auto& tween = object.AddComponent<T>();
    tween.m_loopData = Tween::LoopData(-1, Tween::Loop::Yoyo);
    return tween;
}

Kestrum::Audio::SfxData ButtonSound() { return Kestrum::Audio::SfxData(Constants::SfxButton); }

// The flag true asks for the named view to be shown; a navigator that closes a view passes false.
// The result must also be listed among the screen manager's view components.
GWMenuScreen& AddNavigator(SceneObject& object, const char* viewId) {
    auto& navigator = object.AddComponent<GWMenuScreen>();
    navigator.m_data = Kestrum::UI::ViewNavigatorData(viewId, true, ButtonSound());
    return navigator;
}

// References to objects and components that live in the scene; the struct owns nothing, so it may
// be copied or dropped freely.
struct MainMenu {
    SceneObject& view;
    Kestrum::UI::CScreen& screen;
    GWMenuScreen& play;
    GWMainMenuController& controller;
};

MainMenu BuildMainMenu(SceneObject& canvas, const Platform::SpriteStore& sprites) {
    Kestrum::UI::CScreen* screen = nullptr;
    SceneObject& view = AddView(canvas, "MainMenu", Constants::ScreenMenuMain, screen);
    auto& controller = view.AddComponent<GWMainMenuController>();

    // Clouds drift from right to left at their own speeds.
    const Vector2 cloudPlaces[] = {{-300, 640}, {260, 420}, {-80, 180}, {380, 760}};
    // Runs parallel to cloudPlaces: entry i of both describes one cloud, so the two arrays and the
    // loop's bound of 4 change together. The second cloud, for instance, sits at (260, 420) at
    // scale 0.75.
    const float cloudScales[] = {1.0f, 0.75f, 0.6f, 0.5f};
    for (int i = 0; i < 4; ++i) {
        SceneObject& cloud = AddSprite(view, "Cloud" + std::to_string(i + 1), Art(sprites, "cloud"), cloudPlaces[i],
                                       cloudScales[i]);
        cloud.GetComponent<Platform::Image>()->color = Color(1, 1, 1, 0.85f);
        controller.m_clouds.push_back(&cloud);
    }
    // Added after the clouds and before the title and the play button, so the fireflies pass over
    // the former and under the latter.
    controller.m_particles = &BuildFireflies(view, sprites);

    SceneObject& title = view.CreateChild("Title");
    title.Rect().anchoredPosition = {0, 420};
    title.Rect().sizeDelta = {1000, 400};
    AddShadowedText(title, "Name", "Glimora Word", {0, 60}, 130, true);
    AddShadowedText(title, "Subtitle", "Word puzzles across America", {0, -90}, 54, false);
    // The title rests at y 420 and the tween's target is 440, a bob of 20 units taking 1.6 seconds
    // each way. Moving the title means moving the target too.
    auto& bob = AddLoop<Tween::TweenMove>(title);
    bob.m_type = Tween::TargetType::ElementRect;
    bob.m_moveData = {Tween::MoveData(Vector2(0, 440), Timing(1.6f, Tween::Easing::InOutQuad))};
    controller.m_tweenObjects.push_back(&title);

    SceneObject& play = AddSprite(view, "PlayButton", Art(sprites, "btn_play"), {0, -420}, 1.5f);
    auto& pulse = AddLoop<Tween::TweenScale>(play);
    pulse.m_type = Tween::TargetType::ElementRect;
    // The target is the full scale, not a factor on the button's own 1.5, so the button swells by
    // about 7 percent.
    pulse.m_scaleData = {Tween::ScaleData(Vector2(1.6f, 1.6f), Timing(0.8f, Tween::Easing::InOutQuad))};
    controller.m_tweenObjects.push_back(&play);
    auto& navigator = AddNavigator(play, Constants::ScreenMenuSelectMode);
    navigator.m_isShowCrossPromoIcon = false;  // the selection has no room for the icons
    return {view, *screen, navigator, controller};
}

}  // namespace

void BuildMenuScene(Platform::World& world, const std::vector<Platform::ObjectTemplate>& systems,
                    const Platform::SpriteStore& sprites, Platform::InputSystem* input) {
    world.CreateObject("KesEngine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;

    SceneObject& canvas = world.CreateObject("MenuCanvas");
    auto& canvasComponent = canvas.AddComponent<Platform::Canvas>();
    canvas.AddComponent<GWCanvasScaler>().m_canvasScaler = &canvasComponent;
    SceneObject& background = canvas.CreateChild("Background");
    Stretch(background);
    auto& image = background.AddComponent<Platform::Image>();
    // With an empty "bg" group the image keeps no sprite, and front() is not called on an empty
    // list.
    if (const auto& stages = sprites.Group("bg"); !stages.empty()) image.sprite = stages.front();

    const MainMenu main = BuildMainMenu(canvas, sprites);
    GWDailyButton& daily = BuildDailyButton(main.view, sprites);

    Kestrum::UI::CScreen* selectScreen = nullptr;
    SceneObject& selectView = AddView(canvas, "SelectMode", Constants::ScreenMenuSelectMode, selectScreen);
    auto& selection = BuildSelectMode(selectView, sprites);
    // Held to the top edge with the header it sits on, so a tall screen keeps it there.
    SceneObject& back = AddSprite(selectView, "BackButton", Art(sprites, "btn_back"), {-440, 840}, 0.8f);
    HangFromTop(back);
    auto& backNavigator = AddNavigator(back, Constants::ScreenMenuMain);
    backNavigator.m_isShowCrossPromoIcon = true;  // back on the main menu, the icons show again

    auto& screens = world.CreateObject("ScreenManager").AddComponent<Kestrum::UI::CScreenManager>();
    // Both screens and both navigators between them are listed here. A new view or view button on
    // this canvas needs its entry as well; the settings bring a screen manager of their own.
    screens.m_viewComponents = {&main.screen, selectScreen, &main.play, &backNavigator};
    // Built after both views, so that the settings lie over them on the canvas.
    const SettingsMenu settings = BuildSettings(world, canvas, main.view, sprites, input);

    SceneObject& controllerObject = world.CreateObject("MenuController");
    auto& controller = controllerObject.AddComponent<GWMenuController>();
    // The list holds the objects that carry the controllers, not the components, hence the Owner()
    // calls; the main view carries its controller itself.
    controller.m_subControllers = {&main.view, &selection.Owner(), &daily.Owner(), &settings.controller.Owner()};
    controller.m_mainMenu = &main.view;

    // The screen manager first: registering a view sets up every tween under it, which would stop
    // the main menu's loops had its controller already started them.
    world.CreateObject("SceneStarter").AddComponent<Kestrum::Core::SceneStarter>().m_sceneControllerObjs = {
        &screens.Owner(), &settings.screens.Owner(), &controllerObject};
}

}  // namespace Glimora::Word
