// Settings records of the AdMob adapters: ad unit ids per store platform and how each adapter
// takes part. The system runs on Android, so UnitId() is always the Android unit id.
#pragma once

#include <string>
#include <utility>

namespace Kestrum::Monetization {

struct BannerAdmobData {
    BannerAdmobData() = default;
    BannerAdmobData(std::string tagName, std::string unitIdIOS, std::string unitIdAndroid, bool setTagChild)
        : m_tagName(std::move(tagName)), m_unitIdIOS(std::move(unitIdIOS)), m_unitIdAndroid(std::move(unitIdAndroid)),
          m_setTagChild(setTagChild) {}

    const std::string& UnitId() const { return m_unitIdAndroid; }

    std::string m_tagName;
    std::string m_unitIdIOS;
    std::string m_unitIdAndroid;
    bool m_setTagChild = false;  // copied into the adapter; no request carries it
};

struct InterstitialAdmobData {
    InterstitialAdmobData() = default;
    InterstitialAdmobData(std::string unitIdIOS, std::string unitIdAndroid, int showOrder, bool shouldLoad, bool setTagChild)
        : m_unitIdIOS(std::move(unitIdIOS)), m_unitIdAndroid(std::move(unitIdAndroid)), m_showOrder(showOrder),
          m_shouldLoad(shouldLoad), m_setTagChild(setTagChild) {}

    const std::string& UnitId() const { return m_unitIdAndroid; }

    std::string m_unitIdIOS;
    std::string m_unitIdAndroid;
    int m_showOrder = 0;        // the adapter's Order among the services
    bool m_shouldLoad = false;  // whether the controller creates the adapter at all
    bool m_setTagChild = false;
};

struct RewardAdmobData {
    RewardAdmobData() = default;
    RewardAdmobData(std::string unitIdIOS, std::string unitIdAndroid, int showOrder, bool shouldLoad, bool setTagChild)
        : m_unitIdIOS(std::move(unitIdIOS)), m_unitIdAndroid(std::move(unitIdAndroid)), m_showOrder(showOrder),
          m_shouldLoad(shouldLoad), m_setTagChild(setTagChild) {}

    const std::string& UnitId() const { return m_unitIdAndroid; }

    std::string m_unitIdIOS;
    std::string m_unitIdAndroid;
    int m_showOrder = 0;
    bool m_shouldLoad = false;
    bool m_setTagChild = false;
};

struct OpenAppAdmobData {
    OpenAppAdmobData() = default;
    OpenAppAdmobData(std::string unitIdIOS, std::string unitIdAndroid, int showOrder, bool shouldLoad, bool setTagChild)
        : m_unitIdIOS(std::move(unitIdIOS)), m_unitIdAndroid(std::move(unitIdAndroid)), m_showOrder(showOrder),
          m_shouldLoad(shouldLoad), m_setTagChild(setTagChild) {}

    const std::string& UnitId() const { return m_unitIdAndroid; }

    std::string m_unitIdIOS;
    std::string m_unitIdAndroid;
    int m_showOrder = 0;
    bool m_shouldLoad = false;
    bool m_setTagChild = false;
};

}  // namespace Kestrum::Monetization
