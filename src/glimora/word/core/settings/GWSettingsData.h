// What the player chose on the settings screen, kept in "settingsdata.txt". The music and sound
// switches are not here: they stay in the progress, where the puzzle screen's buttons keep them.
#pragma once

#include <tuple>

#include "platform/serialization/JsonRecord.h"

namespace Glimora::Word {

struct GWSettingsData {
    bool ReducedMotion = false;  // what only decorates stands still
    bool LargerText = false;     // the board letters and the game's messages are drawn larger

    GWSettingsData() = default;
    GWSettingsData(bool reducedMotion, bool largerText) : ReducedMotion(reducedMotion), LargerText(largerText) {}
    bool operator==(const GWSettingsData&) const = default;
};

constexpr auto JsonFields(const GWSettingsData*) {
    return std::tuple{Platform::JsonField("ReducedMotion", &GWSettingsData::ReducedMotion),
                      Platform::JsonField("LargerText", &GWSettingsData::LargerText)};
}

}  // namespace Glimora::Word
