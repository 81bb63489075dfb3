// The simulated permission facility: grants, refusals that stick, the request log and its settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/Permissions.h"

namespace {

using Platform::SimulatedPermissions;

// Checks how a permission request is decided and logged. The first list holds what is granted from
// the start and the second what the player will grant when asked; a name in neither, such as
// location, is refused at its first prompt. That decision is then remembered, so later requests
// repeat it without asking, and the log records both kinds.
TEST(SimulatedPermissionsTest, ThePlayerGrantsOrRefusesAndARefusalIsNotAskedAgain) {
    SimulatedPermissions os({"camera"}, {"storage"});
    std::vector<std::string> answers;
    const auto note = [&answers](const std::string& name, bool granted) {
        answers.push_back(name + (granted ? " granted" : " refused"));
    };

    os.Request("storage", note);
    os.Request("storage", note);  // already granted: no prompt
    os.Request("location", note);
    os.Request("location", note);  // refused before: no prompt
    // A request may come without a callback. It is still logged, which gives five log entries for
    // four answers.
    os.Request("camera", nullptr);

    EXPECT_EQ(answers, (std::vector<std::string>{"storage granted", "storage granted", "location refused",
                                                 "location refused"}));
    EXPECT_TRUE(os.IsGranted("storage"));
    EXPECT_FALSE(os.IsGranted("location"));
    const std::vector<Platform::PermissionRequest>& log = os.Requests();
    ASSERT_EQ(log.size(), 5u);
    // Only the first request for storage and the first for location prompt. Camera was granted at
    // the start, so it is granted without being asked.
    const bool asked[] = {true, false, true, false, false};
    const bool granted[] = {true, true, false, false, true};
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].asked, asked[i]) << i;
        EXPECT_EQ(log[i].granted, granted[i]) << i;
    }
}

TEST(SimulatedPermissionsTest, GrantsAndAnswersComeFromTheSettings) {
    const Platform::Settings settings(Platform::Settings::Json::parse(
        R"({"permissions_sim": {"granted": ["a", 3], "player_grants": ["b"]}})"));
    std::vector<std::string> problems;
    const auto os = SimulatedPermissions::FromSettings(settings, &problems);
    // The entry 3 is dropped with a message, and "a" from the same list still counts.
    EXPECT_TRUE(os->IsGranted("a"));
    EXPECT_FALSE(os->IsGranted("b"));
    os->Request("b", nullptr);
    EXPECT_TRUE(os->IsGranted("b"));
    EXPECT_EQ(problems, std::vector<std::string>{
                            "settings: \"permissions_sim.granted\" holds an entry that is not a text; it is ignored"});

    problems.clear();
    // A list of the wrong type and a missing list each add their own message, and a usable object
    // with nothing granted is still returned.
    const auto empty = SimulatedPermissions::FromSettings(
        Platform::Settings(Platform::Settings::Json::parse(R"({"permissions_sim": {"granted": "a"}})")), &problems);
    EXPECT_FALSE(empty->IsGranted("a"));
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "settings: \"permissions_sim.granted\" must be a list; no permission is taken from it",
                            "settings: \"permissions_sim.player_grants\" is missing; no permission is taken from it"}));
}

}  // namespace
