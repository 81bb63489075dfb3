/*
 * Builds the settings menu: a gear button in the main menu, the settings pop-up with its switches
 * and reset row, and a second pop-up that confirms the reset. Taps take two paths: navigators open
 * or close a view by its screen id, while tap actions call the controller, which holds the
 * switches' faces and the confirmation's lines. The screen manager is made last, because it lists
 * the screens and navigators built before it, and the controller then gets pointers to all three
 * screen objects.
 */
#include "glimora/word/setup/SettingsSetup.h"

#include <string>

#include "glimora/word/core/game/GWTapAction.h"
#include "glimora/word/setup/PopUpParts.h"
#include "glimora/word/setup/SetupParts.h"
#include "kestrum/ui/views/ScreenNavigator.h"
#include "kestrum/word/assembling/game/core/Constants.h"

namespace Glimora::Word {

namespace {

using Kestrum::Word::Assembling::Constants;
using Switch = GWSettingsController::Switch;

// The gear sits in the main menu's top right corner, at the size of the selection's back button.
constexpr Vector2 kGearPosition{440.0f, 840.0f};
// 200 units of art at 0.8 make a gear 160 units wide.
constexpr float kGearScale = 0.8f;
constexpr Vector2 kButtonArtSize{200.0f, 200.0f};

constexpr Vector2 kPanelSize{900.0f, 1080.0f};
constexpr float kTitleY = 420.0f;
// Rows step down from here by the pitch: the switches at 250, 110, -30 and -170, the reset row at
// -310. The note under it lands at -420, still above the panel's lower edge at -540.
constexpr float kFirstRowY = 250.0f;
constexpr float kRowPitch = 140.0f;
// The left edge of the labels, not their centre: Row adds half of the 520 wide box, which then
// spans -390 to 130 and ends short of the switches, whose left edge is at 190.
constexpr float kLabelX = -390.0f;
constexpr float kSwitchX = 290.0f;
constexpr Vector2 kSwitchSize{200.0f, 116.0f};
constexpr Vector2 kPillArtSize{480.0f, 160.0f};
constexpr float kRowPillScale = 0.5f;
constexpr Vector2 kConfirmSize{860.0f, 620.0f};
const Color kRowLine{0.72f, 0.52f, 0.30f, 0.25f};

// show chooses the direction: true opens the view with this id, false closes it. The navigator is
// returned because BuildSettings must list it with the screen manager.
Kestrum::UI::ScreenNavigator& Navigator(SceneObject& object, const char* viewId, bool show) {
    auto& navigator = object.AddComponent<Kestrum::UI::ScreenNavigator>();
    navigator.m_data = Kestrum::UI::ViewNavigatorData(viewId, show, Kestrum::Audio::SfxData(Constants::SfxButton));
    return navigator;
}

// A picture over its soft shadow whose taps go to the returned object; scale sizes the whole.
SceneObject& Button(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size, SpriteHandle art,
                    float scale) {
    SceneObject& button = Child(parent, name, position, size);
    // Scaling the parent shrinks face, shadow and the shadow's drop together: at 0.8 the drop of 8
    // shows as 6.4.
    button.Rect().localScale = {scale, scale, 1.0f};
    AddImage(Child(button, "Shadow", {0.0f, -8.0f}, size), art, kShadowColor);
    // The shadow has to take art first, since this last use moves it away. BuildSettings looks the
    // picture up by the name "Face" to reach a switch's image.
    AddImage(Child(button, "Face", {0.0f, 0.0f}, size), std::move(art), Color::White(), true);
    return button;
}

// The row's name on the left; a faint line under the row parts it from the next.
void Row(SceneObject& panel, float y, const std::string& label) {
    // The label also names the row's objects, so each row of a panel needs a different one.
    Platform::Text& text = AddText(Child(panel, label + "Label", {kLabelX + 260.0f, y}, {520.0f, 80.0f}), label, 46, kPanelInk);
    text.alignment = Platform::Text::Alignment::MiddleLeft;
    AddImage(Child(panel, label + "Line", {0.0f, y - kRowPitch / 2.0f}, {760.0f, 3.0f}), nullptr, kRowLine);
}

}  // namespace

SettingsMenu BuildSettings(Platform::World& world, SceneObject& canvas, SceneObject& mainMenuView,
                           const Platform::SpriteStore& sprites, Platform::InputSystem* input) {
    // The controller sits on the parent of both pop-up views, not in one of them, because View
    // leaves each view inactive.
    SceneObject& controllerObject = canvas.CreateChild("Settings");
    Stretch(controllerObject);
    auto& controller = controllerObject.AddComponent<GWSettingsController>();
    controller.SetInputSystem(input);
    // Both pictures must be set before the rows are built: every switch starts with the "off" one
    // as its face.
    controller.m_switchOn = Art(sprites, "switch_on");
    controller.m_switchOff = Art(sprites, "switch_off");

    SceneObject& gear = Button(mainMenuView, "SettingsButton", kGearPosition, kButtonArtSize, Art(sprites, "btn_settings"),
                               kGearScale);
    HangFromTop(gear);  // in the corner on a tall screen too
    auto& open = Navigator(gear, GWSettingsController::kScreenId, true);

    Kestrum::UI::CScreen* screen = nullptr;
    SceneObject& view = View(controllerObject, "SettingsView", GWSettingsController::kScreenId, screen);
    SceneObject& panel = PopUpPanel(view, sprites, kPanelSize);
    Label(panel, "Title", {0.0f, kTitleY}, "Settings", 72, kPanelTitle);
    // The centre lies 40 units inside the panel's corner and the button is 120 units wide, so it
    // sticks out by 20 on both sides.
    SceneObject& closeButton = Button(panel, "SettingsCloseButton", {kPanelSize.x / 2.0f - 40.0f, kPanelSize.y / 2.0f - 40.0f},
                                      kButtonArtSize, Art(sprites, "btn_close"), 0.6f);
    auto& close = Navigator(closeButton, GWSettingsController::kScreenId, false);

    const struct {
        Switch which;
        const char* label;
        const char* button;
    } switches[] = {{Switch::Music, "Music", "MusicSwitch"},
                    {Switch::Sound, "Sound", "SoundSwitch"},
                    {Switch::ReducedMotion, "Reduced motion", "ReducedMotionSwitch"},
                    {Switch::LargerText, "Larger text", "LargerTextSwitch"}};
    float y = kFirstRowY;
    for (const auto& row : switches) {
        Row(panel, y, row.label);
        SceneObject& button = Button(panel, row.button, {kSwitchX, y}, kSwitchSize, controller.m_switchOff, 1.0f);
        // The enum's value is the index, so m_switches needs a place for each Switch listed above.
        controller.m_switches[static_cast<std::size_t>(row.which)] = button.Find("Face")->GetComponent<Image>();
        // which is copied into the action, as row is gone after the loop; the controller is
        // captured by reference and has to outlive the button.
        button.AddComponent<GWTapAction>([&controller, which = row.which] { controller.Toggle(which); });
        y -= kRowPitch;
    }
    // y has already moved past the last switch, so a switch added to the table pushes this row and
    // its note down by 140.
    Row(panel, y, "Reset progress");
    // At half scale the pill is 240 wide and spans 140 to 380, between the label's end at 130 and
    // the switches' right edge at 390.
    SceneObject& reset = Button(panel, "ResetProgressButton", {kSwitchX - 30.0f, y}, kPillArtSize, Art(sprites, "btn_reset"),
                                kRowPillScale);
    // This tap only asks; ResetProgress is called from the confirmation's own button.
    reset.AddComponent<GWTapAction>([&controller] { controller.OpenConfirmation(); });
    Platform::Text& note =
        Label(panel, "ResetNote", {0.0f, y - 110.0f}, "Your settings stay as they are.", 32, kPanelMuted);
    note.bold = false;

    // The confirmation lies over the settings, on a dim of its own.
    Kestrum::UI::CScreen* confirmScreen = nullptr;
    // Created after the settings view under the same parent, which puts it on top.
    SceneObject& confirmView = View(controllerObject, "ResetConfirmView", GWSettingsController::kConfirmScreenId, confirmScreen);
    SceneObject& confirmPanel = PopUpPanel(confirmView, sprites, kConfirmSize);
    Label(confirmPanel, "Title", {0.0f, 200.0f}, "Reset progress", 64, kPanelTitle);
    Platform::Text& question = Label(confirmPanel, "Question", {0.0f, 70.0f}, GWSettingsController::kConfirmQuestion, 46, kPanelInk);
    Platform::Text& detail = Label(confirmPanel, "Detail", {0.0f, 0.0f}, GWSettingsController::kConfirmDetail, 38, kPanelInk);
    detail.bold = false;
    // A failure's reason may be long: it is written smaller rather than over the panel's edges.
    for (Platform::Text* line : {&question, &detail}) {
        // Label's box is 900 wide, more than this panel's 860; 760 leaves 50 units free on each
        // side and gives shrinkToFit a width to keep to.
        line->Owner().Rect().sizeDelta.x = kConfirmSize.x - 100.0f;
        line->shrinkToFit = true;
    }
    // At 0.7 each pill is 336 wide, so with centres at -190 and 190 a gap of 44 stays between the
    // two.
    SceneObject& cancel = Button(confirmPanel, "ResetCancelButton", {-190.0f, -190.0f}, kPillArtSize,
                                 Art(sprites, "btn_cancel"), 0.7f);
    auto& cancelNavigator = Navigator(cancel, GWSettingsController::kConfirmScreenId, false);
    SceneObject& confirm = Button(confirmPanel, "ResetConfirmButton", {190.0f, -190.0f}, kPillArtSize,
                                  Art(sprites, "btn_reset"), 0.7f);
    // No navigator here: the tap goes to the controller alone, so closing the confirmation is not
    // wired to this button.
    confirm.AddComponent<GWTapAction>([&controller] { controller.ResetProgress(); });

    // Stackable: the screens lie over the menu and over each other, and the menu stays as it is.
    auto& screens = world.CreateObject("SettingsScreens").AddComponent<Kestrum::UI::CScreenManager>();
    screens.m_isStackable = true;
    // Both screens and all three navigators made above belong in this list; buttons with a tap
    // action reach the controller directly.
    screens.m_viewComponents = {screen, confirmScreen, &open, &close, &cancelNavigator};
    controller.m_screens = &screens;
    controller.m_screen = screen;
    controller.m_confirmScreen = confirmScreen;
    controller.m_confirmLines = {&question, &detail};
    return {controller, screens};
}

}  // namespace Glimora::Word
