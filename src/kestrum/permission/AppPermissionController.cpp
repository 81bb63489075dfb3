/*
 * Walks the entries in use at each trigger and passes their names to ShowPermission, the one place
 * that decides whether the system is asked. Initialisation has to precede the start, which creates
 * the counters that later scene changes advance.
 */
#include "kestrum/permission/AppPermissionController.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace Kestrum::AppPermission {

void AppPermissionController::InitSystem() {
    if (Platform::World* world = GetWorld())
        for (const std::string& line : m_settingsProblems) world->GetLog().Warning(line);
    // StartSystem does not test m_active, so an inactive entry left in the list could still ask at
    // start-up.
    std::erase_if(ActiveList(), [](const PermissionData& entry) { return !entry.m_active; });
}

void AppPermissionController::StartSystem(Core::KesEngine&) {
    for (PermissionData& entry : ActiveList()) {
        // A start-up request leaves m_active set, so the same entry may ask again at a later
        // trigger.
        if (entry.m_showInInit) ShowPermission(entry.m_permissionName);
        if (entry.m_changeSceneTarget >= 0) entry.m_intervalSceneChanges.emplace(entry.m_changeSceneTarget);
    }
}

void AppPermissionController::OnChangeScene(int) { AddChangeSceneCount(); }

void AppPermissionController::AddChangeSceneCount() {
    for (PermissionData& entry : ActiveList()) {
        if (!entry.m_active || !entry.m_intervalSceneChanges || entry.m_intervalSceneChanges->Max() < 0) continue;
        // While Add() returns true the entry keeps waiting; the first false lets it fire.
        if (entry.m_intervalSceneChanges->Add()) continue;
        // Clearing the flag also keeps the interstitial trigger from firing this entry again.
        entry.m_active = false;
        ShowPermission(entry.m_permissionName);
    }
}

void AppPermissionController::OnBeforeShowInterstitial() {
    for (PermissionData& entry : ActiveList()) {
        if (!entry.m_active || !entry.m_showBeforeFirstInterstitialAds) continue;
        entry.m_active = false;
        ShowPermission(entry.m_permissionName);
    }
}

void AppPermissionController::ShowPermission(const std::string& permissionType) {
    if (!m_isShowAds) return;
    // The app-tracking authorisation exists only on iOS; this build asks as Android does.
    if (permissionType != kStorage) return;
    if (m_permissions == nullptr) {
        if (Platform::World* world = GetWorld())
            world->GetLog().Error("AppPermissionController has no permission facility; " + permissionType +
                                  " is not requested");
        return;
    }
    if (!m_permissions->IsGranted(kWriteExternalStorage)) m_permissions->Request(kWriteExternalStorage, nullptr);
}

}  // namespace Kestrum::AppPermission
