// Settings of one video-ad adapter: the service's game ids, its rank among adapters and whether
// the game creates it at all.
#pragma once

#include <string>

#include "platform/config/Settings.h"

namespace Kestrum::Monetization {

struct VideoAdData {
    VideoAdData() = default;
    VideoAdData(std::string gameIdIOS, std::string gameIdAndroid, int showOrder, bool shouldLoad)
        : m_gameIdIOS(std::move(gameIdIOS)), m_gameIdAndroid(std::move(gameIdAndroid)), m_showOrder(showOrder),
          m_shouldLoad(shouldLoad) {}

    // The game runs as the Android build: that is the id the service is initialised with.
    const std::string& GameId() const { return m_gameIdAndroid; }

    // Reads "game_id_ios", "game_id_android", "show_order" and "should_load" under path; a
    // missing key keeps the value of fallback (or of a new record).
    static VideoAdData FromSettings(const Platform::Settings& settings, const std::string& path, const VideoAdData& fallback);
    static VideoAdData FromSettings(const Platform::Settings& settings, const std::string& path);

    std::string m_gameIdIOS;
    std::string m_gameIdAndroid;
    int m_showOrder = 0;     // the adapter's Order: the lowest is asked first
    bool m_shouldLoad = false;
};

}  // namespace Kestrum::Monetization
