// A sound request that scene data carries, such as the tap sound of a button.
#pragma once

#include <string>

namespace Kestrum::Audio {

struct SfxData {
    std::string m_sfxName;        // empty: no sound
    int m_loopCount = 0;          // extra repeats: 0 plays once, negative repeats until stopped
    bool m_isFadeOnPlay = false;
    float m_delay = 0.0f;         // seconds before the start
    bool m_shouldUnique = false;  // not while a clip of that name is playing
    bool m_shouldStop = false;    // stops every player of that name instead of playing

    SfxData() = default;
    explicit SfxData(std::string sfxName) : m_sfxName(std::move(sfxName)) {}
};

}  // namespace Kestrum::Audio
