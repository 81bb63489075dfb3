/*
 * Answers permission requests from three sets of names: those granted, those the player would
 * grant and those refused. Request looks in the granted set, then the refused one, and only then
 * at the player's answer, which moves the name into one of the first two. Grant, Revoke and
 * SetPlayerGrants do not clear a refusal, so they bring back no prompt for a refused name.
 */
#include "platform/os/Permissions.h"

namespace Platform {

namespace {

std::set<std::string> ReadNameList(const Settings& settings, const std::string& path, std::vector<std::string>* problems) {
    std::set<std::string> names;
    const Settings::Json* value = settings.Find(path);
    if (value == nullptr || !value->is_array()) {
        if (problems != nullptr)
            problems->push_back("settings: \"" + path + "\" " + (value == nullptr ? "is missing" : "must be a list") +
                                "; no permission is taken from it");
        return names;
    }
    // A wrong entry costs only itself: the texts around it are kept, and duplicates merge in the
    // set.
    for (const auto& entry : *value) {
        if (entry.is_string()) {
            names.insert(entry.get<std::string>());
        } else if (problems != nullptr) {
            problems->push_back("settings: \"" + path + "\" holds an entry that is not a text; it is ignored");
        }
    }
    return names;
}

}  // namespace

std::shared_ptr<SimulatedPermissions> SimulatedPermissions::FromSettings(const Settings& settings,
                                                                         std::vector<std::string>* problems) {
    // One after the other, so that the problems come in the file's order.
    std::set<std::string> granted = ReadNameList(settings, "permissions_sim.granted", problems);
    std::set<std::string> playerGrants = ReadNameList(settings, "permissions_sim.player_grants", problems);
    return std::make_shared<SimulatedPermissions>(std::move(granted), std::move(playerGrants));
}

bool SimulatedPermissions::IsGranted(const std::string& permission) const { return m_granted.contains(permission); }

void SimulatedPermissions::Request(const std::string& permission, ResultCallback onResult) {
    // A permission already granted keeps this state: asked stays false and the answer is true.
    PermissionRequest request{permission, false, IsGranted(permission)};
    if (!request.granted && !m_refused.contains(permission)) {
        request.asked = true;
        request.granted = m_playerGrants.contains(permission);
        if (request.granted)
            m_granted.insert(permission);
        else
            m_refused.insert(permission);
    }
    // Recorded before the callback runs, so the callback finds this request in Requests() and may
    // make another one.
    m_requests.push_back(request);
    if (onResult) onResult(permission, request.granted);
}

// Changes only the answer to a later prompt; a name already granted or refused stays so.
void SimulatedPermissions::SetPlayerGrants(const std::string& permission, bool grants) {
    if (grants)
        m_playerGrants.insert(permission);
    else
        m_playerGrants.erase(permission);
}

}  // namespace Platform
