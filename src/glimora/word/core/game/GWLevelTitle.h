// The level's name in the top bar of the puzzle screen, with the puzzle's place in its level.
#pragma once

#include "kestrum/word/assembling/core/GameObjects.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

class GWLevelTitle : public Platform::ComponentOf<GWLevelTitle>, public Kestrum::Word::Assembling::IGameObject {
public:
    GWLevelTitle() = default;
    GWLevelTitle(const GWLevelTitle& other) : ComponentOf(other), IGameObject(other), m_text(other.m_text) {}
    void RemapReferences(const Platform::CloneMap& map) override { map.Remap(m_text); }

    void InitObject(Kestrum::Core::ISceneStarter&) override {}
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) override;

    // Scene data.
    Platform::Text* m_text = nullptr;
};

}  // namespace Glimora::Word
