// One configured permission request: which permission, and the moments at which to ask for it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "kestrum/generics/CapacityData.h"

namespace Kestrum::AppPermission {

struct PermissionData {
    PermissionData() = default;
    PermissionData(bool active, std::string permissionName, bool showInInit, int changeSceneTarget,
                   bool showBeforeFirstInterstitialAds)
        : m_active(active),
          m_permissionName(std::move(permissionName)),
          m_showInInit(showInInit),
          m_changeSceneTarget(changeSceneTarget),
          m_showBeforeFirstInterstitialAds(showBeforeFirstInterstitialAds) {}

    // The entry may still fire; cleared when a scene-change or interstitial trigger fires.
    bool m_active = false;
    // "Storage" or "ATT".
    std::string m_permissionName;
    bool m_showInInit = false;
    // When 0 or more, the request comes after that many scene changes, on the next one.
    int m_changeSceneTarget = -1;
    bool m_showBeforeFirstInterstitialAds = false;
    // Created at start when m_changeSceneTarget is 0 or more.
    std::optional<CapacityData> m_intervalSceneChanges;
};

}  // namespace Kestrum::AppPermission
