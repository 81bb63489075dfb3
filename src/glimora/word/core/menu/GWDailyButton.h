// The main menu's entry to the day's puzzle: it shows the day, whether the day's puzzle is done
// and the streak, and a tap opens the game on that puzzle.
#pragma once

#include "glimora/word/core/menu/IMenuSubController.h"
#include "kestrum/audio/SfxManager.h"
#include "kestrum/word/assembling/core/WADailyPersister.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "platform/core/CalendarDate.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

class GWDailyButton : public Platform::ComponentOf<GWDailyButton>, public IMenuSubController {
public:
    GWDailyButton() = default;
    // A copy takes the scene data; it finds the daily state when it is initialised.
    GWDailyButton(const GWDailyButton& other)
        : ComponentOf(other), IMenuSubController(other), m_month(other.m_month), m_dayOfMonth(other.m_dayOfMonth),
          m_caption(other.m_caption), m_doneMark(other.m_doneMark) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_month);
        map.Remap(m_dayOfMonth);
        map.Remap(m_caption);
        map.Remap(m_doneMark);
    }

    IMenuCoreController* MenuController() const override { return m_menuController; }
    void SetMenuController(IMenuCoreController* controller) override { m_menuController = controller; }
    // Shows today; the button hides when the game has no daily puzzle.
    void InitSubMenu(Kestrum::Core::ISceneStarter& sceneStarter) override;
    void UpdateSubMenu(float) override {}

    // Bound to the button's tap: the game scene on the day shown.
    void Open();

    // The day the button shows.
    const Platform::CalendarDate& Day() const { return m_day; }

    // Scene data.
    Platform::Text* m_month = nullptr;       // "DEC" on the calendar leaf
    Platform::Text* m_dayOfMonth = nullptr;  // "25" below it
    Platform::Text* m_caption = nullptr;     // the date and the reward, or the streak once done
    Platform::SceneObject* m_doneMark = nullptr;

private:
    Kestrum::Word::Assembling::WADailyPersister* m_daily = nullptr;
    Kestrum::Word::Assembling::WAPersister* m_progress = nullptr;
    Kestrum::Audio::SfxManager* m_sfxManager = nullptr;
    Platform::CalendarDate m_day;
    IMenuCoreController* m_menuController = nullptr;
};

}  // namespace Glimora::Word
