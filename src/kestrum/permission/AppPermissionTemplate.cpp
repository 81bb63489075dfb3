/*
 * Turns the settings into a scene object carrying a filled permission controller. Each list is
 * read entry by entry, and each entry field by field, with whatever cannot be used noted as a line
 * of text instead of stopping the build. Those lines gather in the controller itself, which logs
 * them when it is initialised, since no world is at hand here.
 */
#include "kestrum/permission/AppPermissionTemplate.h"

#include <limits>
#include <string>
#include <vector>

#include "kestrum/permission/AppPermissionController.h"
#include "platform/scene/SceneObject.h"

namespace Kestrum::AppPermission {

namespace {

using Json = Platform::Settings::Json;

// Reads the fields of one list entry, noting every field it cannot take.
class EntryReader {
public:
    // The entry and the problem list are held by reference, so a reader must not outlive either;
    // ReadEntries makes a new one for each entry.
    EntryReader(const Json& entry, std::string path, std::vector<std::string>& problems)
        : m_entry(entry), m_path(std::move(path)), m_problems(problems) {}

    void Read(const char* key, bool& field) {
        if (const Json* value = Find(key, "true or false", [](const Json& v) { return v.is_boolean(); }))
            field = value->get<bool>();
    }
    // The range is checked in the wider type before narrowing to int: 3000000000 is above
    // 2147483647, so it is reported and the field keeps its default instead of a wrapped number.
    void Read(const char* key, int& field) {
        if (const Json* value = Find(key, "a whole number", [](const Json& v) {
                return v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
                       v.get<long long>() <= std::numeric_limits<int>::max();
            }))
            field = value->get<int>();
    }
    void Read(const char* key, std::string& field) {
        if (const Json* value = Find(key, "a text", [](const Json& v) { return v.is_string(); }))
            field = value->get<std::string>();
    }

private:
    // Returns the value only if it is present and accepted; otherwise it notes the problem and
    // returns null, and the calling Read leaves its field untouched. The result points into the
    // entry and is valid only as long as that is.
    template <class Accepts>
    const Json* Find(const char* key, const char* kind, Accepts accepts) {
        const std::string path = m_path + "." + key;
        const auto it = m_entry.find(key);
        if (it == m_entry.end()) {
            m_problems.push_back("settings: \"" + path + "\" is missing; the default is used");
            return nullptr;
        }
        if (!accepts(*it)) {
            m_problems.push_back("settings: \"" + path + "\" must be " + kind + "; the default is used");
            return nullptr;
        }
        return &*it;
    }

    const Json& m_entry;
    std::string m_path;
    std::vector<std::string>& m_problems;
};

// A missing path or a value that is not a list gives one problem line and an empty result, while
// an empty list gives an empty result without a line.
std::vector<PermissionData> ReadEntries(const Platform::Settings& settings, const std::string& path,
                                        std::vector<std::string>& problems) {
    std::vector<PermissionData> entries;
    const Json* list = settings.Find(path);
    if (list == nullptr || !list->is_array()) {
        problems.push_back("settings: \"" + path + "\" " + (list == nullptr ? "is missing" : "must be a list") +
                           "; no permission is requested from it");
        return entries;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        // The index counts positions in the settings, left-out entries included: a second Android
        // entry without "active" is reported as "permissions.android[1].active".
        const std::string entryPath = path + "[" + std::to_string(i) + "]";
        const Json& value = (*list)[i];
        if (!value.is_object()) {
            problems.push_back("settings: \"" + entryPath + "\" must be an object; the entry is left out");
            continue;
        }
        // Starts from the defaults, which are what an unreadable field keeps: without "active" the
        // entry stays inactive and is dropped at initialisation.
        PermissionData entry;
        EntryReader reader(value, entryPath, problems);
        reader.Read("active", entry.m_active);
        reader.Read("permission_name", entry.m_permissionName);
        reader.Read("show_in_init", entry.m_showInInit);
        reader.Read("change_scene_target", entry.m_changeSceneTarget);
        reader.Read("show_before_first_interstitial_ads", entry.m_showBeforeFirstInterstitialAds);
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

Platform::ObjectTemplate BuildAppPermissionController(const Platform::Settings& settings,
                                                      std::shared_ptr<Platform::IPermissions> permissions) {
    auto root = std::make_shared<Platform::SceneObject>("AppPermissionController");
    auto& controller = root->AddComponent<AppPermissionController>();
    // An alias of the controller's own list, so both reads and the simulated facility append to
    // the lines it will log.
    std::vector<std::string>& problems = controller.m_settingsProblems;
    controller.m_androidPermission = ReadEntries(settings, "permissions.android", problems);
    controller.m_iOSPermission = ReadEntries(settings, "permissions.ios", problems);
    controller.m_permissions =
        permissions != nullptr ? std::move(permissions) : Platform::SimulatedPermissions::FromSettings(settings, &problems);
    return root;
}

}  // namespace Kestrum::AppPermission
