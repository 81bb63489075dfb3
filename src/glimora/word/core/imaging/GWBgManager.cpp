/*
 * Indexes the scene's background data by stage identifier, then looks up the started puzzle's
 * stage and puts its sprites on the two images. InitObject has to run before OnStartGame, which
 * consults only the table built there.
 */
#include "glimora/word/core/imaging/GWBgManager.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

void GWBgManager::InitObject(Kestrum::Core::ISceneStarter& /*sceneStarter*/) {
    m_sprites.clear();
    // The table keeps the addresses of the vector's elements, so m_bgSprites must not grow or be
    // reassigned before the next InitObject.
    for (const GameSpriteBgData& stage : m_bgSprites)
        if (!m_sprites.try_emplace(stage.Id, &stage).second) ReportError("two bg sprite data have the key " + stage.Id);
    if (m_bgMain == nullptr) ReportError("GWBgManager on '" + Owner().Name() + "' has no main background image");
    if (m_bgEnding == nullptr) ReportError("GWBgManager on '" + Owner().Name() + "' has no ending background image");
}

void GWBgManager::OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) {
    const std::string& stageId = gameData.StageData.Identity.Id;
    const auto found = m_sprites.find(stageId);
    if (found == m_sprites.end()) {
        ReportError("cant find bg sprite data with key = " + stageId);
        return;
    }
    const GameSpriteBgData& backgrounds = *found->second;

    // One background serves the whole stage; with several, each level has its own.
    const std::vector<Platform::SpriteHandle>& mains = backgrounds.SpriteBgMain;
    // With one sprite, level 7 still takes index 0; with three, level 2 takes the last and level 3
    // is reported. An empty list also gives index 0, which the range check then rejects.
    const int mainIdx = mains.size() < 2 ? 0 : gameData.LevelIdx;
    if (mainIdx < 0 || static_cast<std::size_t>(mainIdx) >= mains.size())
        ReportError("bg sprite data with key = " + stageId + " has no main background for level index " +
                    std::to_string(gameData.LevelIdx));
    else if (m_bgMain)
        m_bgMain->sprite = mains[static_cast<std::size_t>(mainIdx)];

    if (m_bgEnding) m_bgEnding->sprite = backgrounds.SpriteBgEnding;
}

void GWBgManager::ReportError(const std::string& problem) const {
    if (Platform::World* world = GetWorld()) world->GetLog().Error(problem);
}

}  // namespace Glimora::Word
