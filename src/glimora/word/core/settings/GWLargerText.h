// "Larger text" of the settings on the puzzle screen: the board's letters and the screen's words
// (the level's name, the passing messages, the bonus-word book, the meaning card) are drawn larger. Each stays
// inside what holds it: a glyph within its box, whatever the puzzle's size, and a line within its
// width, which it is shrunk to fit when it would run over.
#pragma once

#include <vector>

#include "kestrum/word/assembling/core/GameObjects.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Kestrum::Word::Assembling {
class WAWordBoard;
}

namespace Glimora::Word {

class GWMeaningCard;
class GWNotice;

class GWLargerText : public Platform::ComponentOf<GWLargerText>, public Kestrum::Word::Assembling::IGameObject {
public:
    // The glyph with larger text: its picture (128 pixels) as large as its box is drawn (88), so
    // the letter, kept inside its picture with a margin for its shadow, stays inside the box.
    static constexpr float kLargerLetterScale = 88.0f / 128.0f;
    // How much larger the lines are written.
    static constexpr float kLargerTextRatio = 1.2f;

    GWLargerText() = default;
    GWLargerText(const GWLargerText& other)
        : ComponentOf(other),
          IGameObject(other),
          m_board(other.m_board),
          m_notice(other.m_notice),
          m_card(other.m_card),
          m_texts(other.m_texts) {}
    void RemapReferences(const Platform::CloneMap& map) override;

    // Reads the setting; nothing changes without it.
    void InitObject(Kestrum::Core::ISceneStarter& sceneStarter) override;
    // After the board has made its boxes and before it shows them.
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData&) override;

    bool IsLarger() const { return m_isLarger; }

    // Scene data.
    Kestrum::Word::Assembling::WAWordBoard* m_board = nullptr;
    GWNotice* m_notice = nullptr;
    GWMeaningCard* m_card = nullptr;
    std::vector<Platform::Text*> m_texts;  // written larger, never wider than their rectangles

private:
    bool m_isLarger = false;
    bool m_applied = false;
};

}  // namespace Glimora::Word
