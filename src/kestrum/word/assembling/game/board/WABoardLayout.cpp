/*
 * Works out box size and row positions from the area and the puzzle's counts, keeping no state
 * between calls.
 */
#include "kestrum/word/assembling/game/board/WABoardLayout.h"

#include <algorithm>

namespace Kestrum::Word::Assembling {

float WABoardLayout::BoxSize(Platform::Vector2 area, int rows, int letters) const {
    if (rows <= 0 || letters <= 0) return 0.0f;
    // n boxes with n - 1 gaps between them span n + (n - 1) * gap box sizes.
    const float across = static_cast<float>(letters) + static_cast<float>(letters - 1) * m_boxGap;
    const float down = static_cast<float>(rows) + static_cast<float>(rows - 1) * m_rowGap;
    // Five letters in three rows on 600 by 400 give 600 / 5.48, about 109, as width is the tighter
    // limit.
    return std::max(0.0f, std::min({m_maxBoxSize, area.x / across, area.y / down}));
}

float WABoardLayout::RowY(int row, int rows, float boxSize) const {
    const float pitch = boxSize * (1.0f + m_rowGap);
    // Three rows of box size 100 with row gap 0.16 lie at 116, 0 and -116.
    return (0.5f * static_cast<float>(rows - 1) - static_cast<float>(row)) * pitch;
}

}  // namespace Kestrum::Word::Assembling
