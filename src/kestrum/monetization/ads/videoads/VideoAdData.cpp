/*
 * Builds an adapter's settings record by joining path and field name with a dot, so that path "x"
 * looks up "x.show_order", and passes the fallback's matching value along as the default of each
 * lookup.
 */
#include "kestrum/monetization/ads/videoads/VideoAdData.h"

namespace Kestrum::Monetization {

VideoAdData VideoAdData::FromSettings(const Platform::Settings& settings, const std::string& path, const VideoAdData& fallback) {
    const auto key = [&path](const char* name) { return path + "." + name; };
    return VideoAdData(settings.GetString(key("game_id_ios"), fallback.m_gameIdIOS),
                       settings.GetString(key("game_id_android"), fallback.m_gameIdAndroid),
                       static_cast<int>(settings.GetInt(key("show_order"), fallback.m_showOrder)),
                       settings.GetBool(key("should_load"), fallback.m_shouldLoad));
}

// With a new record as fallback, a missing "should_load" leaves the adapter switched off.
VideoAdData VideoAdData::FromSettings(const Platform::Settings& settings, const std::string& path) {
    return FromSettings(settings, path, VideoAdData());
}

}  // namespace Kestrum::Monetization
