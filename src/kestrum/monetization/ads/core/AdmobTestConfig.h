// Test settings for the AdMob consent step: a debug geography and one test device.
#pragma once

#include <string>
#include <utility>

namespace Kestrum::Monetization {

struct AdmobTestConfig {
    AdmobTestConfig() = default;
    AdmobTestConfig(bool testOn, std::string testDeviceID) : m_testOn(testOn), m_testDeviceID(std::move(testDeviceID)) {}

    bool m_testOn = false;
    std::string m_testDeviceID;  // the consent component's hashed id of the test device
};

}  // namespace Kestrum::Monetization
