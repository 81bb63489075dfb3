// Builds the permission system's object from the settings: the configured requests under
// "permissions" and, unless the app hands over the phone's own, the simulated permission facility.
#pragma once

#include <memory>

#include "platform/config/Settings.h"
#include "platform/os/Permissions.h"
#include "platform/scene/World.h"

namespace Kestrum::AppPermission {

// "permissions.android" and "permissions.ios" are lists of entries with the fields "active",
// "permission_name", "show_in_init", "change_scene_target" and "show_before_first_interstitial_ads".
// A missing or wrong-typed field keeps its default and is named in one warning line when the
// system is initialised; an entry that is not an object is left out the same way.
Platform::ObjectTemplate BuildAppPermissionController(const Platform::Settings& settings,
                                                      std::shared_ptr<Platform::IPermissions> permissions = nullptr);

}  // namespace Kestrum::AppPermission
