// Asks the player for operating-system permissions at configured moments: at start-up, after a
// number of scene changes, or just before the first interstitial ad; only while ads are shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kestrum/core/ISystem.h"
#include "kestrum/permission/PermissionData.h"
#include "platform/os/Permissions.h"
#include "platform/scene/Component.h"

namespace Kestrum::AppPermission {

class AppPermissionController : public Platform::ComponentOf<AppPermissionController>, public Core::ISystem {
public:
    static constexpr const char* kStorage = "Storage";
    static constexpr const char* kAppTracking = "ATT";
    static constexpr const char* kWriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

    AppPermissionController() = default;
    // A copy takes the scene data.
    AppPermissionController(const AppPermissionController& other)
        : ComponentOf(other),
          ISystem(other),
          m_iOSPermission(other.m_iOSPermission),
          m_androidPermission(other.m_androidPermission),
          m_isShowAds(other.m_isShowAds),
          m_permissions(other.m_permissions),
          m_settingsProblems(other.m_settingsProblems) {}

    // Drops the inactive entries of the Android list, which becomes the list in use.
    void InitSystem() override;
    // Start-up requests, and a scene-change counter for every entry with a target.
    void StartSystem(Core::KesEngine& engine) override;
    void UpdateSystem(float) override {}
    void OnChangeScene(int index) override;

    // The ad wiring calls this when the next scene change will attempt an interstitial.
    void OnBeforeShowInterstitial();
    void AddChangeSceneCount();
    // One request; nothing while ads are off. The answer is not awaited.
    void ShowPermission(const std::string& permissionType);
    void SetAdsStatus(bool isShowAds) { m_isShowAds = isShowAds; }
    bool IsShowAds() const { return m_isShowAds; }

    // The entries in use: the Android list itself, without its inactive entries once initialised.
    const std::vector<PermissionData>& ActivePermission() const { return m_androidPermission; }

    // Scene data.
    std::vector<PermissionData> m_iOSPermission;  // kept with the others; this build asks as Android does
    std::vector<PermissionData> m_androidPermission;
    bool m_isShowAds = false;
    // The system's permission facility; shared by every copy of the template.
    std::shared_ptr<Platform::IPermissions> m_permissions;
    // Lines about the settings the template was built from, written to the log at initialisation.
    std::vector<std::string> m_settingsProblems;

private:
    std::vector<PermissionData>& ActiveList() { return m_androidPermission; }
};

}  // namespace Kestrum::AppPermission
