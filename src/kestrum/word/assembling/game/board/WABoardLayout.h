// How the word board fits a puzzle into its rectangle: the rows in use are stacked and centred,
// and their boxes are as large as the longest word and the number of rows allow.
#pragma once

#include "platform/core/Math.h"

namespace Kestrum::Word::Assembling {

struct WABoardLayout {
    bool m_fitToPuzzle = false;  // false: rows stay where the scene put them, boxes at the row's size
    float m_maxBoxSize = 140.0f;  // a short puzzle's boxes stop growing here
    float m_boxGap = 0.12f;       // between boxes of a row, relative to the box size
    float m_rowGap = 0.16f;       // between rows, relative to the box size

    WABoardLayout() = default;
    constexpr WABoardLayout(bool fitToPuzzle, float maxBoxSize, float boxGap, float rowGap)
        : m_fitToPuzzle(fitToPuzzle), m_maxBoxSize(maxBoxSize), m_boxGap(boxGap), m_rowGap(rowGap) {}

    // The largest box that lets `rows` rows of `letters` boxes fit the area; 0 when nothing is shown.
    float BoxSize(Platform::Vector2 area, int rows, int letters) const;
    // The vertical position of row `row` of `rows`, the block of rows centred on 0.
    float RowY(int row, int rows, float boxSize) const;
};

}  // namespace Kestrum::Word::Assembling
