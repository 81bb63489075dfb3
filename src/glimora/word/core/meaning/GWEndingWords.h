// The puzzle's words on the level-complete screen, each on a small chip that shows the word's
// meaning card when tapped. The chips are made by the scene setup; the puzzle fills as many as it
// has words, in the board's order, centred row by row, and hides the rest.
#pragma once

#include <string>
#include <vector>

#include "glimora/word/core/meaning/GWMeaningCard.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

class GWEndingWords : public Platform::ComponentOf<GWEndingWords>, public Kestrum::Word::Assembling::IGameObject {
public:
    // How the chips are laid out, in the list's units.
    struct Layout {
        float characterWidth = 29.0f;  // of a capital at the chips' font size, about
        float padding = 60.0f;         // the chip's width beyond its word
        float gap = 20.0f;             // between two chips of a row
        float rowWidth = 1000.0f;      // the widest a row may be
        float rowHeight = 94.0f;
        float height = 76.0f;          // of a chip
    };

    struct Chip {
        Platform::SceneObject* object = nullptr;  // its picture takes the taps; sized to its word
        Platform::Text* label = nullptr;
    };

    GWEndingWords() = default;
    GWEndingWords(const GWEndingWords& other)
        : ComponentOf(other), IGameObject(other), m_chips(other.m_chips), m_card(other.m_card), m_layout(other.m_layout) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        for (Chip& chip : m_chips) {
            map.Remap(chip.object);
            map.Remap(chip.label);
        }
        map.Remap(m_card);
    }

    void InitObject(Kestrum::Core::ISceneStarter&) override {}
    // Lays the puzzle's words out on the chips.
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) override;
    void Fill(const std::vector<std::string>& words);

    // The word on chip i, or empty; the scene setup binds each chip's tap to ShowMeaning(i).
    std::string WordOn(std::size_t i) const;
    void ShowMeaning(std::size_t i);

    // Scene data.
    std::vector<Chip> m_chips;
    GWMeaningCard* m_card = nullptr;
    Layout m_layout;

private:
    std::vector<std::string> m_words;
};

}  // namespace Glimora::Word
