// A tap on a word of the board that the player has found shows its meaning card. The component
// sits on one row of the board and keeps its tap area over the row's boxes as they are laid out;
// a tap on a word not yet complete does nothing.
#pragma once

#include <memory>
#include <string>

#include "kestrum/ui/core/CGestureHandler.h"
#include "glimora/word/core/meaning/GWMeaningCard.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "kestrum/word/assembling/game/board/WABoardContainer.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace Glimora::Word {

class GWBoardWordTap : public Platform::ComponentOf<GWBoardWordTap>, public Kestrum::Word::Assembling::IGameObject {
public:
    GWBoardWordTap() = default;
    // A copy takes the scene data; it hooks its own taps when it wakes.
    GWBoardWordTap(const GWBoardWordTap& other)
        : ComponentOf(other),
          IGameObject(other),
          m_row(other.m_row),
          m_area(other.m_area),
          m_card(other.m_card),
          m_index(other.m_index) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_row);
        map.Remap(m_area);
        map.Remap(m_card);
    }

    void InitObject(Kestrum::Core::ISceneStarter&) override {}
    // Takes word m_index of the puzzle, the one this row shows.
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) override;

    void Awake() override;
    // Sizes the tap area to the boxes in use.
    void Update(float dt) override;

    // Every box of the word shows its letter.
    bool IsFound() const;
    const std::string& Word() const { return m_word; }

    // Scene data.
    Kestrum::Word::Assembling::WABoardContainer* m_row = nullptr;
    Platform::SceneObject* m_area = nullptr;  // under the row, with an invisible picture that takes taps
    GWMeaningCard* m_card = nullptr;
    int m_index = 0;

private:
    void OnTap();

    std::unique_ptr<Kestrum::UI::CTapHandler> m_tap;
    std::string m_word;
};

}  // namespace Glimora::Word
