#include "glimora/word/core/settings/GWLargerText.h"

#include <cmath>

#include "glimora/word/core/game/GWNotice.h"
#include "glimora/word/core/meaning/GWMeaningCard.h"
#include "glimora/word/core/settings/GWSettingsPersister.h"
#include "kestrum/core/ISceneStarter.h"
#include "kestrum/word/assembling/game/board/WABoardLetter.h"
#include "kestrum/word/assembling/game/board/WAWordBoard.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

namespace {

int Larger(int size) { return static_cast<int>(std::lround(static_cast<float>(size) * GWLargerText::kLargerTextRatio)); }

}  // namespace

void GWLargerText::RemapReferences(const Platform::CloneMap& map) {
    map.Remap(m_board);
    map.Remap(m_notice);
    map.Remap(m_card);
    map.RemapAll(m_texts);
}

void GWLargerText::InitObject(Kestrum::Core::ISceneStarter& sceneStarter) {
    const GWSettingsPersister* settings = GWSettingsPersister::Of(sceneStarter.Engine());
    m_isLarger = settings != nullptr && settings->LargerText();
}

void GWLargerText::OnStartGame(const Kestrum::Word::Assembling::InitGameData&) {
    // The scene is built afresh for every puzzle; a second start must not grow the text again.
    if (!m_isLarger || m_applied) return;
    m_applied = true;
    if (m_board != nullptr) {
        // The glyph scales with its box, which the board sizes to the puzzle: it fits in every one.
        for (auto* letter : m_board->Owner().GetComponentsInChildren<Kestrum::Word::Assembling::WABoardLetter>(true)) {
            letter->m_letterScale = kLargerLetterScale;
            if (letter->m_letter != nullptr)
                letter->m_letter->Owner().Rect().localScale = {kLargerLetterScale, kLargerLetterScale, 1.0f};
        }
    }
    if (m_notice != nullptr) m_notice->SetFontSize(Larger(m_notice->FontSize()));
    if (m_card != nullptr) m_card->Enlarge(kLargerTextRatio);
    for (Platform::Text* text : m_texts) {
        if (text == nullptr) continue;
        text->fontSize = Larger(text->fontSize);
        text->shrinkToFit = true;
    }
}

}  // namespace Glimora::Word
