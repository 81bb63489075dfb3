// The layout of the selection's scrolling column, which tells the selection how far it scrolls.
#pragma once

namespace Glimora::Word {

class IStageColumn {
public:
    virtual ~IStageColumn() = default;
    // From the column's top edge down to the lowest edge drawn of what it holds, in its units, as
    // the panels stand now.
    virtual float ContentHeight() const = 0;
};

}  // namespace Glimora::Word
