/*
 * Builds the level selection as a scrolling column of stage panels and passes choices on to the
 * game. InitSubMenu has to run before ReceiveMessage, because the panels are given the sound
 * manager and their sprites while they are built. ReceiveMessage checks the scene, sets up
 * scrolling and fills m_stageContents through PopulateLevels; UpdateSubMenu then keeps the scroll
 * limit and the panels current. Taps come back through TapLevel, which moves the focus between
 * stages, and TapSubLevel, which starts a game.
 */
#include "glimora/word/core/menu/GWSelectModeController.h"

#include <algorithm>
#include <string>

#include "glimora/word/core/menu/GWStageContent.h"
#include "glimora/word/core/menu/GWStageTopSpots.h"
#include "glimora/word/core/menu/IStageColumn.h"
#include "glimora/word/core/shared/GWConstants.h"
#include "kestrum/audio/AudioSystem.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/extensions/ElementRectExtensions.h"
#include "kestrum/extensions/MathExtensions.h"
#include "kestrum/word/assembling/game/core/Constants.h"

namespace Glimora::Word {

using Kestrum::Word::Assembling::Constants;

// A missing manager is reported but stops nothing: the sound calls here check for null, and Sprite
// returns no sprite without a registry.
void GWSelectModeController::InitSubMenu(Kestrum::Core::ISceneStarter& sceneStarter) {
    if (const Kestrum::Core::KesEngine* engine = sceneStarter.Engine()) {
        if (const auto* audio = engine->GetSystem<Kestrum::Audio::AudioSystem>())
            m_sfxManager = audio->GetManager<Kestrum::Audio::SfxManager>();
        m_spriteManager = engine->GetSystem<Kestrum::Word::Assembling::ISpriteManager>();
    }
    if (m_sfxManager == nullptr) ReportError("has no sound effects manager");
    if (m_spriteManager == nullptr) ReportError("has no sprite registry");
}

// Only the first message counts. The flag is set before the scene check, so a message that fails
// the check is not followed by a second try. The panels are built from the stored m_stageData, not
// from the argument, which is gone after the call.
void GWSelectModeController::ReceiveMessage(SelectModeData ev) {
    if (m_hasReceivedData) return;
    m_hasReceivedData = true;
    m_stageData = std::move(ev);
    if (!CheckSceneData(m_stageData)) return;

    m_scrollMenu = std::make_unique<Kestrum::UI::CScrollable>(m_scrollStage->Rect(), Kestrum::UI::SwipeAxis::Vertical,
                                                              Platform::Vector2{0.0f, 0.0f});
    m_gestureHandler = std::make_unique<Kestrum::UI::CGestureHandler>(*m_scrollStage);
    m_gestureHandler->SetDraggable();
    m_gestureHandler->OnStartSwipeListeners().push_back([this](const auto& swipe) { OnStartSwipe(swipe); });
    m_gestureHandler->OnSwipingListeners().push_back([this](const auto& swipe) { OnSwiping(swipe); });
    m_gestureHandler->OnEndSwipeListeners().push_back([this](const auto& swipe) { OnEndSwipe(swipe); });
    PopulateLevels(m_stageData);
}

// Only the templates that PopulateLevels will use are required. Three stages need both, two copies
// of the stage template and one of the last-stage template; a single stage needs just the
// last-stage one, and an empty list neither.
bool GWSelectModeController::CheckSceneData(const SelectModeData& data) const {
    if (m_scrollStage == nullptr || GetWorld() == nullptr) {
        ReportError("has no column for the stages");
        return false;
    }
    if (data.Stages.size() > 1 &&
        (m_stageTemplate == nullptr || m_stageTemplate->GetComponent<GWStageContent>() == nullptr)) {
        ReportError("has no stage template with a GWStageContent");
        return false;
    }
    if (!data.Stages.empty() &&
        (m_touristSpotsTemplate == nullptr || m_touristSpotsTemplate->GetComponent<GWStageTopSpots>() == nullptr)) {
        ReportError("has no last-stage template with a GWStageTopSpots");
        return false;
    }
    return true;
}

void GWSelectModeController::PopulateLevels(const SelectModeData& data) {
    Platform::World& world = *GetWorld();
    for (std::size_t s = 0; s < data.Stages.size(); ++s) {
        const MenuStageData& stage = data.Stages[s];
        const std::string& id = stage.StageData.Identity.Id;
        const int stageIdx = static_cast<int>(s);
        const Platform::SpriteHandle background = Sprite(GWConstants::SpriteGroupStage, id);
        if (s + 1 == data.Stages.size()) {
            Platform::SceneObject& copy = world.Instantiate(*m_touristSpotsTemplate, m_scrollStage);
            copy.SetName(id);
            auto* panel = copy.GetComponent<GWStageTopSpots>();
            panel->InitStageTopSpots(*this, m_sfxManager, stageIdx, background, stage);
            m_stageContents.push_back(panel);
        } else {
            Platform::SceneObject& copy = world.Instantiate(*m_stageTemplate, m_scrollStage);
            copy.SetName(id);
            auto* panel = copy.GetComponent<GWStageContent>();
            panel->InitStageContent(*this, m_sfxManager, stageIdx, background,
                                    Sprite(GWConstants::SpriteGroupSymbol, id), stage);
            m_stageContents.push_back(panel);
        }
    }

    // The start level is tapped before the column is measured, so that the limit below is taken
    // from the column as the tap leaves it.
    if (data.CurStageIdx >= 0 && data.CurStageIdx < static_cast<int>(m_stageContents.size()))
        m_stageContents[static_cast<std::size_t>(data.CurStageIdx)]->TapLevel(data.CurLevelIdx, true);
    else
        ReportError("has no stage " + std::to_string(data.CurStageIdx) + " to start at");
    // The clamp also covers a stage index that was just reported as missing. Stage 2 asks for
    // twice kStartOffsetPerStage, and if the column ends sooner it starts at its end.
    const float start = static_cast<float>(data.CurStageIdx) * kStartOffsetPerStage;
    m_scrollMenu->SetLimit({0.0f, ScrollEnd()});
    const Platform::Vector2 limit = m_scrollMenu->Limit();
    Kestrum::ElementRectExtensions::SetY(m_scrollStage->Rect(),
                                         Kestrum::MathExtensions::Clamp(start, limit.x, limit.y));
}

// The end is the part of the column that does not fit its parent: 3000 of content in an area of
// 1200 gives 1800. Content of 800 would give -400, which becomes 0, so a short column has no range
// to scroll. Without a measurable column or a parent, the number of stages stands in for the
// height.
float GWSelectModeController::ScrollEnd() const {
    const auto* column = m_scrollStage->GetComponent<IStageColumn>();
    const Platform::SceneObject* area = m_scrollStage->Parent();
    if (column == nullptr || area == nullptr)
        return static_cast<float>(m_stageData.Stages.size()) * kScrollSpanPerStage;
    return std::max(0.0f, column->ContentHeight() - Kestrum::ElementRectExtensions::Height(area->Rect()));
}

// Before the stage data arrives there is neither a scroller nor a panel, so a call does nothing.
// The panels are updated after the scroll, so a height they change here enters the limit on the
// next call.
void GWSelectModeController::UpdateSubMenu(float dt) {
    // The end follows the panels as they grow and shrink; a column past it comes back with it.
    if (m_scrollMenu) {
        m_scrollMenu->SetLimit({0.0f, ScrollEnd()});
        m_scrollMenu->UpdateScroll(dt);
    }
    for (ISelectModeStage* stage : m_stageContents) stage->UpdateStage(dt);
}

void GWSelectModeController::OnStartSwipe(const Kestrum::UI::SwipeEventData&) {
    if (m_scrollMenu) m_scrollMenu->OnBeginScroll();
}

// Called by the column's own gesture handler and also by the items of the panels, which forward
// only the moves. It therefore cannot count on OnStartSwipe having run first.
void GWSelectModeController::OnSwiping(const Kestrum::UI::SwipeEventData& ev) {
    if (m_scrollMenu) m_scrollMenu->OnScroll(ev.Delta);
}

void GWSelectModeController::OnEndSwipe(const Kestrum::UI::SwipeEventData&) {
    if (m_scrollMenu) m_scrollMenu->OnEndScroll();
}

Platform::SpriteHandle GWSelectModeController::GetLevelSprite(const std::string& id) const {
    return Sprite(GWConstants::SpriteGroupLevel, id);
}

Platform::SpriteHandle GWSelectModeController::Sprite(const char* groupId, const std::string& id) const {
    return m_spriteManager ? m_spriteManager->GetSpriteById(groupId, id) : nullptr;
}

// The index is stored before the panels are told, so a repeated call for the same stage returns at
// once and leaves the focus alone. With three stages, index 1 sends false, true, false.
void GWSelectModeController::TapLevel(int indexStage) {
    if (indexStage == m_selectedStageIdx) return;
    m_selectedStageIdx = indexStage;
    for (std::size_t i = 0; i < m_stageContents.size(); ++i)
        m_stageContents[i]->SetFocus(static_cast<int>(i) == indexStage);
}

// Without a menu controller the tap still sounds, but no game starts.
void GWSelectModeController::TapSubLevel(int indexStage, int indexLevel, int indexSubLevel) {
    if (m_sfxManager) m_sfxManager->PlaySound(Constants::SfxButton, 1, 0.0f, false, nullptr);
    if (m_menuController) m_menuController->ToGame(indexStage, indexLevel, indexSubLevel);
}

void GWSelectModeController::TapLocked() {
    // The game's soft "no", as for a word that is not a word: not yet, without scolding.
    if (m_sfxManager) m_sfxManager->PlaySound(Constants::SfxWrongWord, 1, 0.0f, false, nullptr);
}

void GWSelectModeController::ReportError(const std::string& problem) const {
    if (Platform::World* world = GetWorld())
        world->GetLog().Error("GWSelectModeController on '" + Owner().Name() + "' " + problem);
}

}  // namespace Glimora::Word
