// The music of the game: one track of a playlist, and the playlist of one scene.
#pragma once

#include <string>
#include <vector>

namespace Kestrum::Audio {

struct BgmLevelData {
    std::string m_name;         // the clip
    int m_loopCount = 1;        // plays; negative repeats until the track is replaced
    bool m_isFadeOnStart = false;
    float m_fadeSpeed = 0.0f;   // despite the name, the seconds of silence before the track starts

    BgmLevelData() = default;
    BgmLevelData(std::string name, int loopCount, bool isFadeOnStart, float fadeSpeed)
        : m_name(std::move(name)), m_loopCount(loopCount), m_isFadeOnStart(isFadeOnStart), m_fadeSpeed(fadeSpeed) {}
};

struct BgmLevelsData {
    std::vector<BgmLevelData> m_bgmLevels;
};

}  // namespace Kestrum::Audio
