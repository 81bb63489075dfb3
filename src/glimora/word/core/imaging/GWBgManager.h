// The game scene's backgrounds: the puzzle's and the level-complete screen's, chosen by the stage
// and level of the puzzle when it starts.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "glimora/word/core/imaging/GameSpriteBgData.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Glimora::Word {

class GWBgManager : public Platform::ComponentOf<GWBgManager>, public Kestrum::Word::Assembling::IGameObject {
public:
    GWBgManager() = default;
    // A copy takes the scene data; it builds its own table when it is initialised.
    GWBgManager(const GWBgManager& other)
        : ComponentOf(other),
          IGameObject(other),
          m_bgSprites(other.m_bgSprites),
          m_bgMain(other.m_bgMain),
          m_bgEnding(other.m_bgEnding) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_bgMain);
        map.Remap(m_bgEnding);
    }

    // Indexes m_bgSprites by stage; a repeated stage is reported and the first one stays.
    void InitObject(Kestrum::Core::ISceneStarter& sceneStarter) override;
    // Shows the stage's backgrounds. A stage without backgrounds is reported and leaves both
    // images as they are; the puzzle goes on either way.
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) override;

    // Scene data.
    std::vector<GameSpriteBgData> m_bgSprites;  // one per stage
    Platform::Image* m_bgMain = nullptr;
    Platform::Image* m_bgEnding = nullptr;

private:
    void ReportError(const std::string& problem) const;

    // Points into m_bgSprites, which the scene setup fills before the scene starts.
    std::unordered_map<std::string, const GameSpriteBgData*> m_sprites;
};

}  // namespace Glimora::Word
