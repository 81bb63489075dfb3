// One stage panel of the selection column, as the selection and the panel's items see it.
#pragma once

namespace Glimora::Word {

class ISelectModeStage {
public:
    virtual ~ISelectModeStage() = default;
    // Expands (true) or collapses (false) the panel.
    virtual void SetFocus(bool flag) = 0;
    virtual void UpdateStage(float dt) = 0;
    // force: the selection's own choice at start-up, made without a sound.
    virtual void TapLevel(int indexLevel, bool force) = 0;
    virtual void TapSubLevel(int idx) = 0;
};

}  // namespace Glimora::Word
