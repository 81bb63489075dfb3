// The operating system's runtime permissions: whether one is granted, and asking the player for it.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/config/Settings.h"

namespace Platform {

class IPermissions {
public:
    // Called with the permission's name and whether it is granted after the request.
    using ResultCallback = std::function<void(const std::string& permission, bool granted)>;

    virtual ~IPermissions() = default;
    virtual bool IsGranted(const std::string& permission) const = 0;
    // Shows the system's prompt; the answer comes through onResult, which may be empty.
    virtual void Request(const std::string& permission, ResultCallback onResult) = 0;
};

// One request as the simulated system saw it.
struct PermissionRequest {
    std::string permission;
    bool asked = false;    // the prompt was shown; a permission refused before is refused at once
    bool granted = false;  // the answer
};

// A stand-in for the phone's permission facility on desktops, in headless runs and in tests.
// Every requested permission is either in the set the player grants, or refused; once refused it
// is refused again without a prompt, the way a phone treats "don't ask again".
class SimulatedPermissions : public IPermissions {
public:
    SimulatedPermissions() = default;
    SimulatedPermissions(std::set<std::string> granted, std::set<std::string> playerGrants)
        : m_granted(std::move(granted)), m_playerGrants(std::move(playerGrants)) {}

    // From the "permissions_sim" block: "granted" (already granted at start) and
    // "player_grants" (granted when asked). Each missing or wrong-typed field leaves its list
    // empty and adds one line naming it to problems, when given.
    static std::shared_ptr<SimulatedPermissions> FromSettings(const Settings& settings,
                                                              std::vector<std::string>* problems = nullptr);

    bool IsGranted(const std::string& permission) const override;
    // Answers at once, before returning.
    void Request(const std::string& permission, ResultCallback onResult) override;

    // Tests and tools: change what the player has granted or will grant.
    void Grant(const std::string& permission) { m_granted.insert(permission); }
    void Revoke(const std::string& permission) { m_granted.erase(permission); }
    void SetPlayerGrants(const std::string& permission, bool grants);

    // Every request in the order it was made.
    const std::vector<PermissionRequest>& Requests() const { return m_requests; }

private:
    std::set<std::string> m_granted;
    std::set<std::string> m_playerGrants;
    std::set<std::string> m_refused;
    std::vector<PermissionRequest> m_requests;
};

}  // namespace Platform
