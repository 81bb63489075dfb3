// The cross-promotion system in a running world against a real file server: the icon row built
// from the catalogue, taps on icons and on the popup, the popup rotation over scene changes, and
// the answers it gives while the catalogue has not arrived.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvanta/cross_promo/view/CVCrossPromo.h"
#include "corvanta/cross_promo/view/CrossPromoTemplate.h"
#include "corvanta/PromoFileServer.h"
#include "kestrum/core/KesEngine.h"
#include "platform/input/InputSystem.h"
#include "platform/os/AddressOpener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/WorldFixture.h"

namespace {

using Corvanta::CrossPromo::CVCrossPromo;
using Corvanta::CrossPromo::CVIcon;
using Platform::LogLevel;
using Platform::SceneObject;
using TestSupport::PngFile;

// Both texts are matched in full against the log, so they must agree word for word with what the
// system writes. A reworded message there makes these tests fail although the behaviour is
// unchanged.
constexpr const char* kStill = "still downloading";
constexpr const char* kDone = "done downloading";

// Makes one catalogue entry. The three store addresses differ, so a test can tell which one was
// picked, and an app without a thumbnail gets an icon but no place in the popup rotation.
nlohmann::json App(const std::string& name, const std::string& thumbnail) {
    return {{"name", name},
            {"icon", "icons/" + name + ".png"},
            {"thumbnail", thumbnail},
            {"ios", "https://apps.apple.com/app/" + name},
            {"google", "https://play.google.com/store/apps/details?id=" + name},
            {"amazon", "amzn://apps/android?p=" + name}};
}

// Two scenes, "A" (build index 0, where the app starts) and "B" (1), each starting the engine with
// the cross-promotion alone and a full-screen element that counts the presses it takes.
class CrossPromoTest : public TestSupport::WorldFixture {
protected:
    TestSupport::PromoFileServer files;
    Platform::SpriteStore sprites;  // no art: the views draw in plain colours
    Platform::RecordingAddressOpener opener;
    std::unique_ptr<Platform::InputSystem> input;
    // Read when RegisterScenes builds the template, so a test has to make its changes before that
    // call.
    Corvanta::CrossPromo::CrossPromoSettings settings;
    int sceneTaps = 0;

    void SetUp() override {
        settings.baseUrl = files.BaseUrl();
        settings.prefix = "glimoraword";
        settings.maxPopupCounter = 2;
        settings.http.connectTimeoutSeconds = 2.0;
        settings.http.totalTimeoutSeconds = 5.0;
        // Three apps, only the second with a big picture.
        ServeCatalogue({App("alpha", ""), App("beta", "thumbs/beta_big.png"), App("gamma", "")});
        // The catalogue names "icons/alpha.png" and "thumbs/beta_big.png", but the pictures are
        // served as "glimoraword/alpha.png" and "glimoraword/beta_big.png": only the last part of
        // the path is used, under the prefix folder.
        for (const char* name : {"alpha.png", "beta.png", "gamma.png", "beta_big.png"})
            files.Serve(std::string("glimoraword/") + name, PngFile(8, 8));
    }
    // The world belongs to the base class and would outlive the members of this one. Its scenes
    // hold callbacks that capture this fixture, so it has to go while the fixture is still whole.
    void TearDown() override { world.reset(); }

    // Replaces the catalogue that SetUp put in place. Call it before the first Load, because a run
    // asks for the catalogue once and later scene changes do not fetch it again.
    void ServeCatalogue(const std::vector<nlohmann::json>& items) {
        files.Serve("glimoraword/showing.json", nlohmann::json{{"items", items}}.dump());
    }
    // configure changes the system's template before any scene copies it.
    void RegisterScenes(const std::function<void(CVCrossPromo&)>& configure = {}) {
        // The input system is tied to the world of this moment, so a test that replaces the world
        // must call RegisterScenes again before it loads or taps anything.
        input = std::make_unique<Platform::InputSystem>(*world);
        const Platform::ObjectTemplate promo = Corvanta::CrossPromo::BuildCrossPromoSystem(settings, opener, sprites);
        // The template is handed out as a pointer to const, hence the cast. With no argument,
        // configure is an empty function, which tests false and is skipped.
        if (configure) configure(*std::const_pointer_cast<SceneObject>(promo)->GetComponent<CVCrossPromo>());
        const std::vector<Platform::ObjectTemplate> systems{promo};
        for (const char* name : {"A", "B"}) {
            // The list of systems is captured by value because the local vector is gone by the
            // time a scene is built. Both scenes share the one template in it.
            world->RegisterScene(name, [this, systems](Platform::World& w) {
                // Each scene brings its own KesEngine with the same system, yet the download state
                // and ShowCounter carry over from one load to the next. The popup tests rest on
                // that.
                w.CreateObject("KesEngine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
                SceneObject& canvas = w.CreateObject("SceneCanvas");
                canvas.AddComponent<Platform::Canvas>();
                SceneObject& background = canvas.CreateChild("Background");
                // Fills the screen beneath the overlays, so a press that an icon or the popup lets
                // through ends up in sceneTaps. The tests that expect zero there depend on this
                // element.
                background.Rect().sizeDelta = {1080, 1920};
                background.AddComponent<Platform::Image>();
                background.AddComponent<Platform::PointerEventHooks>().entries.push_back(
                    {Platform::PointerEventType::Click, {[this](const Platform::PointerEventData&) { ++sceneTaps; }}});
            });
        }
    }
    void Load(const char* scene) {
        // The change is requested and then carried out at once, so when Load returns the new scene
        // has been built and has run one frame.
        world->LoadScene(scene);
        world->ProcessPendingLoad();
        Frames(1);
    }
    // Frames until the catalogue and pictures are in; false when they never are.
    bool FramesUntilDownloaded(std::chrono::seconds deadline = std::chrono::seconds(20)) {
        const auto giveUp = std::chrono::steady_clock::now() + deadline;
        // The answers come over a real connection in wall time, so each round runs one frame and
        // then sleeps for a millisecond. The deadline turns a download that never ends into a
        // failed assertion instead of a hang.
        while (!Promo().IsDownloaded() && std::chrono::steady_clock::now() < giveUp) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks again instead of returning a fixed value, so a download that ends in the last round
        // before the deadline still counts.
        return Promo().IsDownloaded();
    }
    // Frames for a while of wall time, so that requests in flight can end.
    void FramesFor(std::chrono::milliseconds span) {
        // Runs for the whole span whatever happens. It suits tests that expect nothing to arrive
        // and so have no state to wait for.
        const auto until = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Looks the system up on each call, so it follows the current world after a test has replaced
    // it. A scene must have been loaded first, since the engine and the system are dereferenced
    // directly.
    CVCrossPromo& Promo() const { return *Kestrum::Core::KesEngine::Instance()->GetSystem<CVCrossPromo>(); }
    void Tap(const SceneObject& object) {
        // Goes through the input system at the object's position and does not call its handler, so
        // whatever lies on top there takes the press. An object that is covered or not yet laid
        // out is not hit.
        const Platform::Vector2 at = object.Rect().WorldPosition();
        input->PointerDown(0, at);
        input->PointerUp(0, at);
    }
    void Tap(Platform::Vector2 at) {
        input->PointerDown(0, at);
        input->PointerUp(0, at);
    }
    std::string ShownPopup() const {
        return Promo().Popup->IsShown() ? Promo().Popup->Item().Model.name : std::string("<none>");
    }
    // Hides the popup without a press, so neither sceneTaps nor the opened addresses change.
    void ClosePopup() const { Promo().Popup->Root->SetActive(false); }
};

TEST_F(CrossPromoTest, BuildsOneIconPerAppFromTheTemplateAndItsCopiesAndEachTapOpensItsOwnStorePage) {
    RegisterScenes();
    Load("A");
    EXPECT_FALSE(Promo().IconGroup->ActiveSelf()) << "hidden until the menus show it";
    ASSERT_TRUE(FramesUntilDownloaded());
    EXPECT_TRUE(sink.Contains(LogLevel::Info, kDone));

    const auto& icons = Promo().Icons();
    ASSERT_EQ(icons.size(), 3u);
    // The template itself serves the first app and copies serve the rest: three apps make the
    // template and two copies.
    EXPECT_EQ(icons[0], Promo().IconTemplate);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(icons[i]->Owner().Parent(), Promo().IconGroup);
        EXPECT_TRUE(icons[i]->Owner().ActiveSelf());
        ASSERT_NE(icons[i]->Img->texture, nullptr) << "icon " << i << " shows its cached picture";
        if (i > 0) {
            // A copy that still pointed at the template's image would draw its picture there,
            // leaving its own tile blank.
            EXPECT_NE(icons[i]->Img, icons[0]->Img) << "each copy shows its own picture";
        }
    }
    EXPECT_EQ(icons[2]->Item().Model.name, "gamma");
    // The entry holds three store addresses. Without the Amazon flag, this run takes the "google"
    // one.
    EXPECT_EQ(icons[2]->Item().Url, "https://play.google.com/store/apps/details?id=gamma") << "the Android address";
    ASSERT_EQ(Promo().Popups().size(), 1u);
    EXPECT_EQ(Promo().Popups()[0].Model.name, "beta");

    Promo().SetVisibleIconGroup(true);  // the row lays the icons out as it appears
    EXPECT_LT(icons[0]->Owner().Rect().WorldPosition().x, icons[1]->Owner().Rect().WorldPosition().x);
    EXPECT_LT(icons[1]->Owner().Rect().WorldPosition().x, icons[2]->Owner().Rect().WorldPosition().x);
    // Taps the last icon before the first, so the addresses must follow the icon and not the order
    // of the taps. It also leaves icon 0 as the latest one tapped for the pulse check below.
    for (std::size_t i : {2u, 0u}) {
        Tap(icons[i]->Owner());
        ASSERT_FALSE(opener.opened.empty());
        EXPECT_EQ(opener.opened.back(), icons[i]->Item().Url);
    }
    EXPECT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(sceneTaps, 0) << "the icons lie above the scene";
    // The tap pulses the icon that was tapped, and the idle loop moves its tile.
    Frames(3);
    // The pulse scales the icon object, while the idle loop moves its first child. Icon 1 was not
    // tapped, so it keeps scale 1 although its tile has moved.
    EXPECT_GT(icons[0]->Owner().Rect().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(icons[1]->Owner().Rect().localScale.x, 1.0f);
    EXPECT_GT(icons[1]->Owner().Child(0)->Rect().anchoredPosition.y, 0.0f);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(CrossPromoTest, EveryPopupShowsTheOnlyAppWithABigPictureAndATapOnDownloadKeepsItOpen) {
    RegisterScenes();
    Load("A");
    ASSERT_TRUE(FramesUntilDownloaded());
    // The rotation holds one entry, so each step has to wrap round to it. Three calls in a row
    // show that it neither runs out nor turns blank.
    for (int i = 0; i < 3; ++i) {
        Promo().ShowNextPopup();
        ASSERT_EQ(ShownPopup(), "beta") << i;
        EXPECT_NE(Promo().Popup->ImgThumb->texture, nullptr);
        EXPECT_NE(Promo().Popup->ImgIcon->texture, nullptr);
        EXPECT_EQ(Promo().Popup->TxtTitle->text, "beta");
    }
    // The popup moves into place over several frames, and Tap aims at current positions, so the
    // taps wait until it has settled.
    Frames(30);  // the popup has come in
    EXPECT_EQ(world->Roots().back().get(), Promo().Popup->Root) << "drawn over everything";

    Tap(*Promo().Popup->BtnDownload);
    ASSERT_EQ(opener.opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=beta"});
    EXPECT_TRUE(Promo().Popup->IsShown()) << "the download button leaves the popup open";
    Tap(*Promo().Popup->CloseTriggers[0]);
    EXPECT_FALSE(Promo().Popup->IsShown()) << "the close button hides it";

    Promo().ShowNextPopup();
    Frames(30);
    // A point near the corner, outside the panel but still within the popup's full-screen area.
    Tap(Platform::Vector2(20, 20));  // the dimmed screen around the panel
    EXPECT_FALSE(Promo().Popup->IsShown()) << "so does a tap beside the panel";
    EXPECT_EQ(sceneTaps, 0) << "the popup takes every press while it shows";
    // Only the download button opened an address; the two closing taps added none.
    EXPECT_EQ(opener.opened.size(), 1u);
}

TEST_F(CrossPromoTest, AReturnToTheFirstSceneShowsAPopupAndSoDoesEveryMaxPopupCounterthChangeElsewhere) {
    RegisterScenes();
    Load("A");
    ASSERT_TRUE(FramesUntilDownloaded());
    EXPECT_EQ(ShownPopup(), "<none>") << "no popup when the app starts";

    struct Step {
        const char* scene;
        int counter;
        bool popup;
    };
    // With maxPopupCounter at 2, B raises the counter to 1. The return to A shows a popup and
    // resets it to 0. B makes it 1 again, and loading B once more reaches 2, which shows a popup
    // and resets it.
    for (const Step& step : {Step{"B", 1, false}, Step{"A", 0, true}, Step{"B", 1, false}, Step{"B", 0, true}}) {
        Load(step.scene);
        EXPECT_EQ(Promo().ShowCounter(), step.counter) << "into " << step.scene;
        EXPECT_EQ(Promo().Popup->IsShown(), step.popup) << "into " << step.scene;
        // Closed after each step, so a popup left over from the step before cannot pass for a new
        // one.
        ClosePopup();
    }
    EXPECT_EQ(Promo().IndexScene(), 1);
}

TEST_F(CrossPromoTest, ACounterOfOneShowsAPopupOnEveryChangeElsewhereAndZeroNever) {
    for (const int counter : {1, 0}) {
        settings.maxPopupCounter = counter;
        // A fresh world for each value, because the limit is fixed when the template is built and
        // the old counter would otherwise carry over.
        world = std::make_unique<Platform::World>(log, resources, storage);
        RegisterScenes();
        Load("A");
        ASSERT_TRUE(FramesUntilDownloaded());
        for (int change = 1; change <= 3; ++change) {
            Load("B");
            EXPECT_EQ(Promo().Popup->IsShown(), counter == 1) << "counter " << counter << ", change " << change;
            ClosePopup();
        }
        // With a limit of 1, each change reaches it and goes back to 0. With 0 no popup is due, so
        // the counter is never reset and stands at 3 after three changes.
        EXPECT_EQ(Promo().ShowCounter(), counter == 1 ? 0 : 3);
    }
}

TEST_F(CrossPromoTest, BeforeTheDownloadEndsTryShowOnlyLogsAndTheDroppedActionNeverRuns) {
    files.Serve("glimoraword/showing.json",
                {200, nlohmann::json{{"items", {App("alpha", "")}}}.dump(), false, false, 300});  // a slow answer
    RegisterScenes();
    Load("A");
    int runs = 0;
    Promo().TryShow([&runs] { ++runs; });
    ASSERT_FALSE(sink.Entries().empty());
    EXPECT_EQ(sink.Entries().back().text, kStill);
    // The system's own step on a scene change goes through the same gate as TryShow, so the change
    // into B is not counted, now or later.
    Load("B");  // the counting step is dropped too
    EXPECT_EQ(Promo().ShowCounter(), 0);
    EXPECT_FALSE(Promo().IconGroup->ActiveSelf());

    ASSERT_TRUE(FramesUntilDownloaded());
    EXPECT_EQ(runs, 0) << "a dropped action stays dropped";
    EXPECT_EQ(Promo().ShowCounter(), 0);
    Promo().TryShow([&runs] { ++runs; });
    // No frame runs between the call and this check, so the action must have run inside TryShow.
    EXPECT_EQ(runs, 1) << "once the download is in, TryShow runs its action at once";
}

TEST_F(CrossPromoTest, ACatalogueThatNeverArrivesKeepsEverythingHiddenForTheRun) {
    struct Case {
        const char* name;
        bool noServer;
        TestSupport::PromoFileServer::Answer catalogue;
    };
    // Three ways to fail: an error status, a good status with JSON that breaks off, and no address
    // to ask. All three must end in the same hidden state.
    for (const Case& c : {Case{"404", false, {404, "", false, false}}, Case{"garbage", false, {200, "{\"items\":", false, false}},
                          Case{"no address", true, {}}}) {
        // The sink and the server's request list both last through the loop, so one is cleared and
        // the other measured from a starting count.
        sink.Clear();
        const std::size_t requestsBefore = files.Requests().size();
        settings.baseUrl = c.noServer ? "" : files.BaseUrl();
        files.Serve("glimoraword/showing.json", c.catalogue);
        world = std::make_unique<Platform::World>(log, resources, storage);
        RegisterScenes();
        Load("A");
        FramesFor(std::chrono::milliseconds(200));
        EXPECT_FALSE(Promo().IsDownloaded()) << c.name;
        EXPECT_TRUE(Promo().Icons().empty()) << c.name;
        EXPECT_FALSE(Promo().IconGroup->ActiveSelf()) << c.name;
        // With a catalogue, the return to A would show a popup, so this trip is the strongest
        // chance for one to appear.
        Load("B");
        Load("A");
        EXPECT_FALSE(Promo().Popup->IsShown()) << c.name;
        EXPECT_TRUE(sink.Contains(LogLevel::Info, kStill)) << c.name;
        // One request over three scene loads: a failed catalogue is not asked for again in the
        // run. Without an address nothing is sent.
        EXPECT_EQ(files.Requests().size() - requestsBefore, c.noServer ? 0u : 1u) << c.name;
        // A missing or broken catalogue is an expected state and must not be logged as an error.
        EXPECT_TRUE(Errors().empty()) << c.name;
    }
}

TEST_F(CrossPromoTest, OfHundredsOfAppsNamingOnePictureTheFirstFewAreShownSharingItAndItIsCachedInItsOwnFolder) {
    std::vector<nlohmann::json> items;
    for (int i = 0; i < 500; ++i) {
        // Every third app names the big picture, beginning with app 0, and all 500 share one icon
        // file, so only two different pictures are named.
        nlohmann::json item = App("app" + std::to_string(i), i % 3 == 0 ? "thumbs/big.png" : "");
        item["icon"] = "icons/same.png";
        items.push_back(item);
    }
    ServeCatalogue(items);
    files.Serve("glimoraword/same.png", PngFile(8, 8));
    files.Serve("glimoraword/big.png", PngFile(16, 8));
    RegisterScenes();
    Load("A");
    ASSERT_TRUE(FramesUntilDownloaded());

    const auto& icons = Promo().Icons();
    // The limit keeps the first entries of the catalogue and drops the rest, so 500 apps give no
    // more icons than the default allows.
    ASSERT_EQ(icons.size(), Corvanta::CrossPromo::CatalogueLimits::kDefaultMaxItems);
    for (const CVIcon* icon : icons) EXPECT_EQ(icon->Img->texture, icons[0]->Img->texture) << "one picture, decoded once";
    ASSERT_NE(icons[0]->Img->texture, nullptr);
    EXPECT_EQ(Promo().Popups().size(), 3u) << "apps 0, 3 and 6 of the eight have a big picture";
    EXPECT_EQ(files.Requests().size(), 3u) << "the catalogue and its two pictures, once each";

    const std::filesystem::path folder = dataDir.path / "promo-cache";
    EXPECT_TRUE(std::filesystem::exists(folder / "same.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "big.png"));
    EXPECT_FALSE(std::filesystem::exists(dataDir.path / "same.png")) << "not among the saves";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(CrossPromoTest, StillDownloadingIsSaidOnceInEachScene) {
    files.Serve("glimoraword/showing.json", {200, nlohmann::json{{"items", {App("alpha", "")}}}.dump(), false, false, 400});
    RegisterScenes();
    Load("A");
    // Counts exact matches over the whole log, so the totals below cover both scenes together.
    const auto said = [this] {
        std::size_t count = 0;
        for (const auto& entry : sink.Entries()) count += entry.text == kStill;
        return count;
    };
    for (int i = 0; i < 3; ++i) Promo().TryShow([] {});
    // Three refused calls in one scene leave a single line, so polling TryShow does not flood the
    // log.
    EXPECT_EQ(said(), 1u);
    Load("B");  // its own counting step says it once more
    Promo().TryShow([] {});
    // The scene change allows the message again. The counting step uses that up on entering B, and
    // the TryShow after it adds nothing: one line for A and one for B.
    EXPECT_EQ(said(), 2u);
}

TEST_F(CrossPromoTest, AnEmptyCatalogueBuildsNoIconAndShowsNoPopup) {
    ServeCatalogue({});
    RegisterScenes();
    Load("A");
    // An empty list still counts as a finished download, unlike a catalogue that failed to arrive.
    ASSERT_TRUE(FramesUntilDownloaded());
    EXPECT_TRUE(Promo().Icons().empty());
    // The template normally serves as the first icon, so with no app to show it has to be switched
    // off explicitly.
    EXPECT_FALSE(Promo().IconTemplate->Owner().ActiveSelf()) << "the template shows no blank icon";
    // With nothing in the rotation, the call must return without showing the popup or picking an
    // entry.
    Promo().ShowNextPopup();
    EXPECT_FALSE(Promo().Popup->IsShown());
    Load("B");
    Load("A");
    EXPECT_FALSE(Promo().Popup->IsShown());
}

TEST_F(CrossPromoTest, TheOverlaysStayAboveEachNewSceneWithThePopupOnTop) {
    RegisterScenes();
    Load("A");
    ASSERT_TRUE(FramesUntilDownloaded());
    Load("B");
    Load("A");  // a popup
    ASSERT_TRUE(Promo().Popup->IsShown());
    const auto& roots = world->Roots();
    ASSERT_GE(roots.size(), 2u);
    // Later roots are drawn over earlier ones. A new scene adds its own roots, so the overlays
    // must move back to the end after each load, the icon layer first and the popup last.
    EXPECT_EQ(roots[roots.size() - 1].get(), Promo().Popup->Root);
    EXPECT_EQ(roots[roots.size() - 2].get(), Promo().m_iconLayer);
    EXPECT_EQ(roots.front()->Name(), "KesEngine");
}

TEST_F(CrossPromoTest, AnAmazonDeviceTakesItsOwnFolderAndOpensTheAmazonAddresses) {
    settings.prefixAmazon = "gw_amazon";
    // The Google folder is set as well, to show that the Amazon flag decides between the two.
    settings.prefixGooglePlay = "gw_google";
    files.Serve("gw_amazon/showing.json", nlohmann::json{{"items", {App("alpha", "")}}}.dump());
    files.Serve("gw_amazon/alpha.png", PngFile(8, 8));
    RegisterScenes([](CVCrossPromo& promo) { promo.m_isAmazonDevice = true; });  // as on the Amazon build
    Load("A");
    ASSERT_TRUE(FramesUntilDownloaded());
    EXPECT_EQ(Promo().Platform, Corvanta::CrossPromo::Device::Amazon);
    // The catalogue that SetUp served in the other folder lists three apps, so a single icon shows
    // which one was read.
    ASSERT_EQ(Promo().Icons().size(), 1u);
    EXPECT_EQ(Promo().Icons()[0]->Item().Url, "amzn://apps/android?p=alpha");
    EXPECT_NE(Promo().Icons()[0]->Img->texture, nullptr);
    // The first request already goes to the Amazon folder; no other folder is tried before it.
    EXPECT_EQ(files.Requests().front(), "gw_amazon/showing.json");
}

TEST(CrossPromoSettingsTest, ReadsTheBlockAndClosesTheBaseAddressWithASlash) {
    const Platform::Settings settings(Platform::Settings::Json{
        {"crosspromo",
         {{"base_url", "https://files.example.com/promo"}, {"prefix", "glimoraword"}, {"prefix_google_play", "gw_g"},
          {"prefix_amazon", "gw_a"}, {"prefix_ios", ""}, {"max_popup_counter", -4}}},
        {"http", {{"total_timeout_seconds", 7.0}}}});
    const auto read = Corvanta::CrossPromo::CrossPromoSettings::FromSettings(settings, "/data");
    // File paths are appended to the base address, so the missing slash at its end is added on
    // reading.
    EXPECT_EQ(read.baseUrl, "https://files.example.com/promo/");
    EXPECT_EQ(read.prefix, "glimoraword");
    EXPECT_EQ(read.prefixGooglePlay, "gw_g");
    EXPECT_EQ(read.prefixAmazon, "gw_a");
    // A negative counter is raised to 0, the value that turns off the popups on changes elsewhere.
    EXPECT_EQ(read.maxPopupCounter, 0);
    // The timeouts come from the separate "http" block, not from "crosspromo".
    EXPECT_DOUBLE_EQ(read.http.totalTimeoutSeconds, 7.0);
    EXPECT_EQ(read.dataDirectory, "/data");
    EXPECT_EQ(Corvanta::CrossPromo::CrossPromoSettings::FromSettings(Platform::Settings(), "").baseUrl, "");
}

TEST(CrossPromoSettingsTest, ReadsTheLimitsAndKeepsTheDefaultsForValuesOutOfRange) {
    using Corvanta::CrossPromo::CrossPromoSettings;
    // Wraps the given values in a "crosspromo" block and returns only the limits read from it, so
    // each check can state just the keys it is about.
    const auto limits = [](Platform::Settings::Json block) {
        return CrossPromoSettings::FromSettings(Platform::Settings(Platform::Settings::Json{{"crosspromo", block}}), "").limits;
    };
    const auto read = limits({{"max_items", 3}, {"max_catalogue_bytes", 1000}, {"cache_max_bytes", 2000},
                              {"cache_max_files", 4}, {"cache_keep_free_bytes", 0}});
    EXPECT_EQ(read.maxItems, 3u);
    EXPECT_EQ(read.maxCatalogueBytes, 1000u);
    EXPECT_EQ(read.cache.maxBytes, 2000u);
    EXPECT_EQ(read.cache.maxFiles, 4u);
    // Zero is a valid amount of space to keep free, so it is taken as given, whereas a zero cache
    // size below falls back to the default.
    EXPECT_EQ(read.cache.keepFreeBytes, 0u);

    const auto odd = limits({{"max_items", 100000}, {"max_catalogue_bytes", -1}, {"cache_max_bytes", 0},
                             {"cache_max_files", -3}, {"cache_keep_free_bytes", -5}});
    // Out-of-range values are not all treated alike. Too many items are cut to kMostItems, a
    // negative item count or free space becomes 0, and a catalogue size of -1, a cache size of 0
    // or a file count of -3 gives way to the default.
    EXPECT_EQ(odd.maxItems, static_cast<std::size_t>(CrossPromoSettings::kMostItems));
    EXPECT_EQ(odd.maxCatalogueBytes, Corvanta::CrossPromo::CatalogueLimits::kDefaultMaxCatalogueBytes);
    EXPECT_EQ(odd.cache.maxBytes, Corvanta::CrossPromo::PictureCacheLimits::kDefaultMaxBytes);
    EXPECT_EQ(odd.cache.maxFiles, Corvanta::CrossPromo::PictureCacheLimits::kDefaultMaxFiles);
    EXPECT_EQ(odd.cache.keepFreeBytes, 0u);
    EXPECT_EQ(limits({{"max_items", -2}}).maxItems, 0u);
}

}  // namespace
