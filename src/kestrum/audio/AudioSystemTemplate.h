// Builds the audio system's object: the system, its music manager with one player and its
// effects manager with a fixed pool of players.
#pragma once

#include <string>
#include <vector>

#include "kestrum/audio/BgmLevelData.h"
#include "platform/scene/World.h"

namespace Kestrum::Audio {

struct AudioSystemSetup {
    std::string m_musicPath = "audio/bgm";
    std::string m_effectsPath = "audio/sfx";
    std::vector<BgmLevelsData> m_playlists;  // by scene build index
    int m_effectPlayers = 8;
    float m_sourceVolume = 1.0f;  // every source's volume when it is created
};

Platform::ObjectTemplate BuildAudioSystem(const AudioSystemSetup& setup);

}  // namespace Kestrum::Audio
