/*
 * Fills the title text at each game start; without a text, does nothing.
 */
#include "glimora/word/core/game/GWLevelTitle.h"

namespace Glimora::Word {

void GWLevelTitle::OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) {
    if (m_text) m_text->text = gameData.LevelData.Name;
}

}  // namespace Glimora::Word
