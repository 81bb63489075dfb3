// The stage and level selection of the menu: a column of stage panels built from the player's
// progress, scrolled by swiping, one panel focused at a time; a chosen sub-level starts the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "glimora/word/core/menu/IMenuSubController.h"
#include "glimora/word/core/menu/ISelectModeStage.h"
#include "glimora/word/core/menu/MenuData.h"
#include "kestrum/audio/SfxManager.h"
#include "kestrum/generics/IObserver.h"
#include "kestrum/ui/core/CGestureHandler.h"
#include "kestrum/ui/core/CScrollable.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

class GWSelectModeController : public Platform::ComponentOf<GWSelectModeController>,
                               public IMenuSubController,
                               public Kestrum::Generic::IObserver<SelectModeData> {
public:
    // A column whose layout does not tell how tall it is scrolls from 0 to this many units per
    // stage.
    static constexpr float kScrollSpanPerStage = 300.0f;
    // The column starts this many units per stage down, so the current stage's panel is at the top.
    static constexpr float kStartOffsetPerStage = 290.0f;

    GWSelectModeController() = default;
    // A copy takes the scene data; it builds its own column from the message it receives.
    GWSelectModeController(const GWSelectModeController& other)
        : IObserver<void>(other),
          ComponentOf(other),
          IMenuSubController(other),
          IObserver<SelectModeData>(other),
          m_stageTemplate(other.m_stageTemplate),
          m_touristSpotsTemplate(other.m_touristSpotsTemplate),
          m_scrollStage(other.m_scrollStage) {}
    void RemapReferences(const Platform::CloneMap& map) override { map.Remap(m_scrollStage); }

    IMenuCoreController* MenuController() const override { return m_menuController; }
    void SetMenuController(IMenuCoreController* controller) override { m_menuController = controller; }
    // Finds the sound effects and the sprite registry.
    void InitSubMenu(Kestrum::Core::ISceneStarter& sceneStarter) override;
    // Builds the column from the progress, focuses the current stage and level and scrolls to them.
    // The column is built once per menu scene: later messages are ignored.
    void ReceiveMessage(SelectModeData ev) override;
    // The scroll, then every panel.
    void UpdateSubMenu(float dt) override;

    // The column's drag, fed into its scroll.
    void OnStartSwipe(const Kestrum::UI::SwipeEventData& ev);
    void OnSwiping(const Kestrum::UI::SwipeEventData& ev);
    void OnEndSwipe(const Kestrum::UI::SwipeEventData& ev);

    // A level's picture from the sprite registry; none when it has none.
    Platform::SpriteHandle GetLevelSprite(const std::string& id) const;
    // Focuses the panel of stage indexStage and collapses the others; the focused one again: nothing.
    void TapLevel(int indexStage);
    // Plays the button sound and starts the puzzle.
    void TapSubLevel(int indexStage, int indexLevel, int indexSubLevel);
    // A tap on a sub-level or a last-stage level that is still locked: a soft sound says no (the
    // item wiggles its padlock itself).
    void TapLocked();

    // What the selection shows, for its owner and for tests.
    const std::vector<ISelectModeStage*>& StageContents() const { return m_stageContents; }
    int SelectedStageIdx() const { return m_selectedStageIdx; }
    const SelectModeData& StageData() const { return m_stageData; }
    // None before the message arrives.
    Kestrum::UI::CScrollable* ScrollMenu() const { return m_scrollMenu.get(); }

    // Scene data.
    Platform::ObjectTemplate m_stageTemplate;         // carries a GWStageContent
    Platform::ObjectTemplate m_touristSpotsTemplate;  // carries a GWStageTopSpots: the last stage
    Platform::SceneObject* m_scrollStage = nullptr;   // the column: holds the panels, moves when scrolled

private:
    void PopulateLevels(const SelectModeData& data);
    // How far down the column scrolls: until the lowest edge of what it holds meets the bottom of
    // the area it scrolls in.
    float ScrollEnd() const;
    Platform::SpriteHandle Sprite(const char* groupId, const std::string& id) const;
    bool CheckSceneData(const SelectModeData& data) const;
    void ReportError(const std::string& problem) const;

    std::vector<ISelectModeStage*> m_stageContents;
    std::unique_ptr<Kestrum::UI::CScrollable> m_scrollMenu;
    std::unique_ptr<Kestrum::UI::CGestureHandler> m_gestureHandler;
    Kestrum::Audio::SfxManager* m_sfxManager = nullptr;
    Kestrum::Word::Assembling::ISpriteManager* m_spriteManager = nullptr;
    SelectModeData m_stageData;
    bool m_hasReceivedData = false;
    int m_selectedStageIdx = -1;
    IMenuCoreController* m_menuController = nullptr;
};

}  // namespace Glimora::Word
