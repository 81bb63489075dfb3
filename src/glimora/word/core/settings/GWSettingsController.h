// The settings screen of the menu: music and sound (the progress's switches, which the puzzle
// screen's buttons also flip), reduced motion, larger text, and the reset of the progress behind a
// confirmation. Every change is saved at once. Escape closes the confirmation, then the screen.
#pragma once

#include <array>
#include <string>

#include "glimora/word/core/game/GWViewKeys.h"
#include "glimora/word/core/menu/IMenuSubController.h"
#include "kestrum/ui/views/CScreen.h"
#include "kestrum/ui/views/CScreenManager.h"
#include "platform/core/Sprite.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Kestrum::Audio {
class BgmManager;
class SfxManager;
}
namespace Kestrum::Serialization {
class GamePersisters;
}
namespace Kestrum::Word::Assembling {
class WAPersister;
}

namespace Glimora::Word {

class GWSettingsPersister;

class GWSettingsController : public Platform::ComponentOf<GWSettingsController>,
                             public IMenuSubController,
                             public Platform::IKeyHandler {
public:
    static constexpr const char* kScreenId = "settings";
    static constexpr const char* kConfirmScreenId = "settings_confirm";
    // The confirmation's two lines.
    static constexpr const char* kConfirmQuestion = "Reset all progress?";
    static constexpr const char* kConfirmDetail = "Your stages, coins and stars start again.";

    enum class Switch { Music, Sound, ReducedMotion, LargerText };
    static constexpr std::size_t kSwitches = 4;

    GWSettingsController() = default;
    // A copy takes the scene data; it finds the saved state when it is set up.
    GWSettingsController(const GWSettingsController& other)
        : ComponentOf(other),
          IMenuSubController(other),
          IKeyHandler(other),
          m_screens(other.m_screens),
          m_screen(other.m_screen),
          m_confirmScreen(other.m_confirmScreen),
          m_switches(other.m_switches),
          m_switchOn(other.m_switchOn),
          m_switchOff(other.m_switchOff),
          m_confirmLines(other.m_confirmLines),
          m_keys(other.m_keys) {}
    void RemapReferences(const Platform::CloneMap& map) override;

    IMenuCoreController* MenuController() const override { return m_menuController; }
    void SetMenuController(IMenuCoreController* controller) override { m_menuController = controller; }
    void InitSubMenu(Kestrum::Core::ISceneStarter& sceneStarter) override;
    void UpdateSubMenu(float dt) override;

    bool IsOn(Switch which) const;
    // Flips the switch, applies it and saves it.
    void Toggle(Switch which);

    // Asks whether to reset; the reset itself waits for the answer.
    void OpenConfirmation();
    // The answer "Reset": the progress starts afresh and the menu shows it; on failure the
    // confirmation says why and everything stays as it was.
    void ResetProgress();
    // The failure of the last reset, or empty.
    const std::string& ResetError() const { return m_resetError; }

    bool IsOpen() const { return m_screen != nullptr && m_screen->Visible(); }
    bool IsConfirmationOpen() const { return m_confirmScreen != nullptr && m_confirmScreen->Visible(); }
    // The confirmation first, then the screen.
    void CloseTop();

    // Keys go to the screen while it is open; nothing under it answers them.
    void SetInputSystem(Platform::InputSystem* input) { m_keys.SetInputSystem(input); }
    bool OnKey(const Platform::KeyEvent& key) override;
    void OnDestroy() override { m_keys.Stop(*this); }

    // Scene data.
    Kestrum::UI::CScreenManager* m_screens = nullptr;  // shows the screen and its confirmation over the menu
    Kestrum::UI::CScreen* m_screen = nullptr;
    Kestrum::UI::CScreen* m_confirmScreen = nullptr;
    std::array<Platform::Image*, kSwitches> m_switches{};  // by Switch
    Platform::SpriteHandle m_switchOn;
    Platform::SpriteHandle m_switchOff;
    std::array<Platform::Text*, 2> m_confirmLines{};  // the question and what it means, or why a reset failed

private:
    void ShowSwitches();
    void SayOnConfirmation(const std::string& first, const std::string& second);
    void PlayButtonSound();

    Kestrum::Serialization::GamePersisters* m_persisters = nullptr;
    Kestrum::Word::Assembling::WAPersister* m_progress = nullptr;
    GWSettingsPersister* m_settings = nullptr;
    Kestrum::Audio::BgmManager* m_bgm = nullptr;
    Kestrum::Audio::SfxManager* m_sfx = nullptr;
    IMenuCoreController* m_menuController = nullptr;
    GWViewKeys m_keys;
    std::string m_resetError;
};

}  // namespace Glimora::Word
