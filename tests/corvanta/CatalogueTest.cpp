// The fetch sequence against a real file server: the catalogue, pictures fetched by their file
// names and cached in their own format, the cache that saves requests, the failures that end the
// sequence or cost one picture, each with its reason, the limits on what a catalogue can make the
// game do, and names from the catalogue that must never become paths.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvanta/cross_promo/core/CVServerImages.h"
#include "corvanta/cross_promo/core/Extensions.h"
#include "corvanta/cross_promo/core/ImageDownloader.h"
#include "corvanta/cross_promo/core/JsonDownloader.h"
#include "corvanta/PromoFileServer.h"
#include "platform/files/Files.h"
#include "platform/images/ImageCodec.h"
#include "support/WorldFixture.h"

namespace {

using Corvanta::CrossPromo::CVServerImages;
using Corvanta::CrossPromo::Item;
using Platform::HttpClient;
using Platform::HttpSettings;
using Platform::LogLevel;
using TestSupport::Bytes;
using TestSupport::JpegFile;
using TestSupport::PngFile;
namespace fs = std::filesystem;

// Runs the cross promotion's fetch sequence against a file server and checks the requests it saw,
// the files in the cache and the log lines. Fetch plays one start with a new client and a new
// CVServerImages, so between two calls just the directories and the server's files carry over. A
// test therefore serves its files and sets its limits first, then calls Fetch. Some later tests
// drive ImageDownloader and JsonDownloader by themselves. The prefix below is the server folder
// under which the catalogue and the pictures lie.
constexpr const char* kPrefix = "glimoraword";

// Control characters in a name are written as JSON escapes, so a name with a line break or a zero
// byte reaches the parser whole.
std::string Catalogue(const std::vector<Item>& items) {
    nlohmann::json list = nlohmann::json::array();
    for (const Item& item : items)
        list.push_back({{"name", item.name},
                        {"icon", item.icon},
                        {"thumbnail", item.thumbnail},
                        {"ios", item.ios},
                        {"google", item.google},
                        {"amazon", item.amazon}});
    return nlohmann::json{{"items", list}}.dump();
}

Item App(const std::string& name, const std::string& icon, const std::string& thumbnail = {}) {
    return Item(name, icon, thumbnail, "https://apps.apple.com/app/" + name, "market://details?id=" + name,
                "amzn://apps/android?p=" + name);
}

// A file that is missing gives no bytes instead of an error, and the check that follows then
// fails.
std::vector<std::uint8_t> FileBytes(const fs::path& path) {
    return Platform::Files::ReadBytes(path).value_or(std::vector<std::uint8_t>{});
}

class CatalogueTest : public ::testing::Test {
protected:
    Platform::Log log;
    Platform::MemoryLogSink sink{log};
    TestSupport::TempDirectory dir;
    // The fixture leaves this directory uncreated; a first fetch starts with no cache at all.
    fs::path cache = dir.path / "cache";
    TestSupport::PromoFileServer files;
    // Read when Fetch builds its client, so a test has to change it before the call; the same goes
    // for limits and legacy.
    HttpSettings httpSettings;
    Corvanta::CrossPromo::CatalogueLimits limits;
    fs::path legacy;  // where earlier versions cached pictures; none by default

    struct Run {
        bool ended = false;
        // Stays without a value when the sequence ends early, so tests check calls before they
        // look inside.
        std::optional<std::vector<Item>> downloaded;  // what OnDownloaded was given
        int calls = 0;
    };

    // One start of the sequence, run to its end as the frame loop runs it; inspect sees the
    // sequence's owner at the end.
    Run Fetch(const std::function<void(CVServerImages&)>& configure = {},
              const std::function<void(const CVServerImages&)>& inspect = {}) {
        // Locals are destroyed in reverse order: the task runner goes first, then the images its
        // task works on, then the client they use.
        HttpClient http(httpSettings);
        CVServerImages images(files.BaseUrl(), http, cache, log, limits, legacy);
        images.Prefix = kPrefix;
        if (configure) configure(images);
        Run run;
        images.OnDownloaded.push_back([&run](const std::vector<Item>& items) {
            run.downloaded = items;
            ++run.calls;
        });
        Platform::TaskRunner tasks(log);
        const Platform::TaskHandle task = tasks.Start(images.InitServerImages());
        run.ended = TestSupport::RunFrames(http, tasks, task);
        // The pictures belong to the local images object and are gone once Fetch returns, so this
        // is the place to look at them.
        if (inspect) inspect(images);
        return run;
    }
    void ServeCatalogue(const std::vector<Item>& items) { files.Serve(std::string(kPrefix) + "/showing.json", Catalogue(items)); }
    // Takes the bare file name: the sequence asks for "folder/sub/name.PNG" as name.PNG right
    // under the prefix.
    void ServeFile(const std::string& name, std::string bytes) { files.Serve(std::string(kPrefix) + "/" + name, std::move(bytes)); }
    std::vector<std::string> Warnings() const { return sink.Lines(LogLevel::Warning); }
};

TEST_F(CatalogueTest, FetchesEachPictureByItsFileNameAndCachesItInTheFormatItsNameSays) {
    // The server's formats are the other way round: the cache re-encodes them.
    ServeCatalogue({App("first", "folder/sub/name.PNG"), App("second", "b.png", "thumbs/b_thumb.jpg"),
                    App("third", "c.jpeg", "")});
    // JPEG bytes under a PNG name. The name decides the cached format, so this picture has to be
    // decoded and written again as PNG.
    ServeFile("name.PNG", JpegFile(16, 16));
    ServeFile("b.png", PngFile(8, 8));
    ServeFile("b_thumb.jpg", PngFile(32, 16));
    ServeFile("c.jpeg", PngFile(8, 8));

    const Run run = Fetch();
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(files.Requests(), (std::vector<std::string>{"glimoraword/showing.json", "glimoraword/name.PNG",
                                                          "glimoraword/b.png", "glimoraword/b_thumb.jpg",
                                                          "glimoraword/c.jpeg"}))
        << "icon before thumbnail, item by item; an empty thumbnail fetches nothing";
    ASSERT_EQ(run.calls, 1);
    ASSERT_EQ(run.downloaded->size(), 3u);
    EXPECT_EQ((*run.downloaded)[1].name, "second");
    EXPECT_EQ((*run.downloaded)[1].thumbnail, "thumbs/b_thumb.jpg");

    EXPECT_TRUE(Platform::ImageCodec::IsPng(FileBytes(cache / "name.PNG"))) << "\"png\" in any letter case";
    EXPECT_TRUE(Platform::ImageCodec::IsPng(FileBytes(cache / "b.png")));
    EXPECT_TRUE(Platform::ImageCodec::IsJpeg(FileBytes(cache / "b_thumb.jpg")));
    EXPECT_TRUE(Platform::ImageCodec::IsJpeg(FileBytes(cache / "c.jpeg")));
    const auto thumb = Item::GetTexture(cache, "b_thumb.jpg");
    ASSERT_NE(thumb, nullptr) << "a cached picture decodes again";
    EXPECT_EQ(thumb->width, 32);
    EXPECT_EQ(thumb->height, 16);
    // The item still holds the full path from the catalogue; the lookup finds the picture by its
    // last part.
    EXPECT_NE(run.downloaded->front().GetIconTexture(cache), nullptr);
    EXPECT_EQ(run.downloaded->front().GetThumbTexture(cache), nullptr) << "no thumbnail, no texture";
    // Nothing but the pictures: no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(cache), fs::directory_iterator()), 4);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(CatalogueTest, WithEveryPictureCachedOnlyTheCatalogueIsFetched) {
    ServeCatalogue({App("first", "icons/a.png", "thumbs/a_big.jpg"), App("second", "b.png")});
    ServeFile("a.png", PngFile(8, 8));
    ServeFile("a_big.jpg", JpegFile(8, 8));
    ServeFile("b.png", PngFile(8, 8));
    ASSERT_EQ(Fetch().calls, 1);
    const std::size_t firstRun = files.Requests().size();
    ASSERT_EQ(firstRun, 4u);

    const auto cachedIcon = FileBytes(cache / "a.png");
    ServeFile("a.png", PngFile(8, 8, 1, 2, 3));  // a changed picture is not fetched: cached files stay
    const Run again = Fetch();
    EXPECT_EQ(again.calls, 1);
    ASSERT_EQ(files.Requests().size(), firstRun + 1);
    EXPECT_EQ(files.Requests().back(), "glimoraword/showing.json");
    EXPECT_EQ(FileBytes(cache / "a.png"), cachedIcon);
}

TEST_F(CatalogueTest, AnEmptyCatalogueStillReportsItsEmptyList) {
    ServeCatalogue({});
    const Run run = Fetch();
    // An empty list is a success: the callback runs once with no items, unlike a catalogue that
    // fails, where it is not called.
    ASSERT_EQ(run.calls, 1);
    EXPECT_TRUE(run.downloaded->empty());
    EXPECT_EQ(files.Requests().size(), 1u);
}

TEST_F(CatalogueTest, APictureThatFailsLeavesItsItemWithoutItAndIsTriedAgainNextStart) {
    ServeCatalogue({App("first", "a.png", "a_big.jpg"), App("second", "b.png")});
    // Two ways to fail: the server refuses the icon with 404, and the thumbnail arrives as an
    // answer that cannot be decoded.
    files.Serve(std::string(kPrefix) + "/a.png", {404, "gone", false, false});
    ServeFile("a_big.jpg", "this is not a picture");
    ServeFile("b.png", PngFile(8, 8));

    const Run run = Fetch();
    ASSERT_EQ(run.calls, 1);
    EXPECT_EQ(run.downloaded->size(), 2u) << "the item stays in the list";
    EXPECT_FALSE(Platform::Files::Exists(cache / "a.png"));
    EXPECT_FALSE(Platform::Files::Exists(cache / "a_big.jpg")) << "an answer that is no picture is not cached";
    EXPECT_TRUE(Platform::Files::Exists(cache / "b.png"));
    EXPECT_EQ(Warnings().size(), 2u);

    // The failure left nothing in the cache, so the next start asks again and now succeeds.
    ServeFile("a.png", PngFile(8, 8));
    Fetch();
    EXPECT_TRUE(Platform::Files::Exists(cache / "a.png"));
}

// Every way the catalogue can fail ends the sequence: no picture is asked for, and one warning
// says which catalogue failed and why.
struct CatalogueFailure {
    const char* name;
    TestSupport::PromoFileServer::Answer answer;
    const char* reason;                // a part of the warning's reason
    std::size_t maxResponseBytes = 0;  // 0: the default
    std::size_t maxCatalogueBytes = 0;
};

class CatalogueFailureTest : public CatalogueTest, public ::testing::WithParamInterface<CatalogueFailure> {};

TEST_P(CatalogueFailureTest, EndsTheSequenceWithoutCallingOnDownloaded) {
    const CatalogueFailure& failure = GetParam();
    httpSettings.connectTimeoutSeconds = 2.0;
    // The short total time keeps the TooSlow case brief; the other answers have to arrive within
    // the same half second.
    httpSettings.totalTimeoutSeconds = 0.5;
    if (failure.maxResponseBytes > 0) httpSettings.maxResponseBytes = failure.maxResponseBytes;
    if (failure.maxCatalogueBytes > 0) limits.maxCatalogueBytes = failure.maxCatalogueBytes;
    files.Serve(std::string(kPrefix) + "/showing.json", failure.answer);
    // The picture can be had, so if the sequence went on after the failure, the request and the
    // cached file would show it.
    ServeFile("a.png", PngFile(8, 8));

    const Run run = Fetch();
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.calls, 0);
    EXPECT_EQ(files.Requests(), std::vector<std::string>{"glimoraword/showing.json"});
    EXPECT_FALSE(fs::exists(cache / "a.png"));
    ASSERT_EQ(sink.Entries().size(), 1u);
    const std::string line = Warnings().at(0);
    // rfind from position 0 can match at the start only, so the result 0 means the line begins
    // with this text.
    EXPECT_EQ(line.rfind("cross promotion: the catalogue " + files.BaseUrl() + "glimoraword/showing.json was not taken: ", 0),
              0u) << line;
    EXPECT_NE(line.find(failure.reason), std::string::npos) << line;
}

// A document that would be accepted. The cases that send it whole fail for their status, their
// delay or a size limit and not for its content.
const std::string kGoodCatalogue = Catalogue({App("first", "a.png")});

// Cutting off 3 characters takes away the closing "}]}". TooLarge sets the client's response limit
// to 16 bytes; OverTheCatalogueLimit leaves that at 0, the default, and sets the catalogue's own
// limit to 40. The reason "imed out" matches with a capital or a small first letter.
INSTANTIATE_TEST_SUITE_P(
    Failures, CatalogueFailureTest,
    ::testing::Values(CatalogueFailure{"NotFound", {404, "no such folder", false, false}, "HTTP status 404"},
                      CatalogueFailure{"ServerError", {500, kGoodCatalogue, false, false}, "HTTP status 500"},
                      CatalogueFailure{"CutOff", {200, kGoodCatalogue.substr(0, 20), true, false}, "transfer closed"},
                      CatalogueFailure{"TruncatedJson", {200, kGoodCatalogue.substr(0, kGoodCatalogue.size() - 3), false, false},
                                       "JSON"},
                      CatalogueFailure{"NotJson", {200, "<html>maintenance</html>", false, false}, "JSON"},
                      CatalogueFailure{"NotAnObject", {200, "[1, 2, 3]", false, false}, "JSON"},
                      CatalogueFailure{"TooSlow", {200, kGoodCatalogue, false, true}, "imed out"},
                      CatalogueFailure{"TooLarge", {200, kGoodCatalogue, false, false}, "larger than the limit of 16 bytes", 16},
                      CatalogueFailure{"OverTheCatalogueLimit", {200, kGoodCatalogue, false, false},
                                       "larger than the limit of 40 bytes", 0, 40},
                      CatalogueFailure{"RefusedRedirect", {302, "", false, false, 0, "ftp://127.0.0.1/showing.json"}, "ftp"}),
    [](const ::testing::TestParamInfo<CatalogueFailure>& info) { return std::string(info.param.name); });

TEST_F(CatalogueTest, AnAddressThatCannotBeFetchedIsLoggedOnceWithItsReason) {
    struct Case {
        const char* url;
        const char* reason;
    };
    // The first address is turned down for its scheme, the second fails to connect. These cases
    // build the parts by hand because Fetch is tied to the test server's address.
    for (const Case& c : {Case{"ftp://127.0.0.1/promo/", "only http and https"}, Case{"http://127.0.0.1:1/promo/", "onnect"}}) {
        sink.Clear();
        HttpClient http(httpSettings);
        CVServerImages images(c.url, http, cache, log, limits);
        images.Prefix = kPrefix;
        int calls = 0;
        images.OnDownloaded.push_back([&calls](const std::vector<Item>&) { ++calls; });
        Platform::TaskRunner tasks(log);
        const Platform::TaskHandle task = tasks.Start(images.InitServerImages());
        ASSERT_TRUE(TestSupport::RunFrames(http, tasks, task)) << c.url;
        EXPECT_EQ(calls, 0);
        ASSERT_EQ(Warnings().size(), 1u) << c.url;
        EXPECT_NE(Warnings()[0].find(std::string(c.url) + "glimoraword/showing.json was not taken: "), std::string::npos)
            << Warnings()[0];
        EXPECT_NE(Warnings()[0].find(c.reason), std::string::npos) << Warnings()[0];
    }
}

TEST_F(CatalogueTest, TheFolderIsTheDevicesSpecialPrefixWhenOneIsSet) {
    struct Case {
        bool amazon;
        const char* google;
        const char* amazonPrefix;
        const char* folder;
    };
    // An Amazon device takes the Amazon prefix, others take the Google one, and an empty choice
    // falls back to Prefix, not to the other store's: the last case gives glimoraword although
    // gw_google is set.
    for (const Case& c : {Case{false, "", "", "glimoraword"}, Case{false, "gw_google", "gw_amazon", "gw_google"},
                          Case{true, "gw_google", "gw_amazon", "gw_amazon"}, Case{true, "gw_google", "", "glimoraword"}}) {
        // No catalogue is served, so each run ends after its first request, and the address asked
        // for is all that counts.
        Fetch([&c](CVServerImages& images) {
            images.m_isAmazonDevice = c.amazon;
            images.SpecialPrefixForGooglePlay = c.google;
            images.SpecialPrefixForAmazon = c.amazonPrefix;
            images.SpecialPrefixForIOS = "gw_ios";
        });
        EXPECT_EQ(files.Requests().back(), std::string(c.folder) + "/showing.json") << c.amazon << " " << c.google;
    }
}

TEST_F(CatalogueTest, NoBaseAddressMeansNoRequestAtAll) {
    HttpClient http(httpSettings);
    CVServerImages images("", http, cache, log);
    int calls = 0;
    images.OnDownloaded.push_back([&calls](const std::vector<Item>&) { ++calls; });
    Platform::TaskRunner tasks(log);
    const Platform::TaskHandle task = tasks.Start(images.InitServerImages());
    // Checked right after Start, without a single frame: the sequence ends before it first waits.
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(http.InFlightCount(), 0u);
}

// Names from the catalogue become cache paths and address segments only when they are plain
// picture file names; the rest is skipped with one warning, without a request or a file.
TEST_F(CatalogueTest, NamesThatAreNotPlainPictureFileNamesAreSkippedWithoutARequest) {
    const std::string longName = std::string(125, 'n') + ".png";  // 129 bytes
    // Backslashes do not split a path, so the first name stays whole and is refused. "icons/" has
    // nothing after its slash. The length 8 is given because a plain literal would end at the zero
    // byte. An empty icon is worth a warning, while an empty thumbnail passes in silence.
    const std::vector<std::string> refused{"..\\..\\evil.png", "..",         "icons/", "", "picture.exe", "notes.png.txt",
                                           std::string("a\nb.png"), std::string("nul\0.png", 8), longName};
    std::vector<Item> items;
    for (const std::string& name : refused) items.push_back(App("refused", name));
    items.push_back(App("fine", std::string(124, 'k') + ".PnG"));  // 128 bytes, any letter case
    // By default just the first 8 apps are taken; with ten items the last, good one would be cut
    // off.
    limits.maxItems = items.size();
    ServeCatalogue(items);
    ServeFile(std::string(124, 'k') + ".PnG", PngFile(4, 4));

    const Run run = Fetch();
    ASSERT_EQ(run.calls, 1);
    EXPECT_EQ(run.downloaded->size(), items.size()) << "skipped pictures keep their items";
    EXPECT_EQ(files.Requests().size(), 2u) << "only the catalogue and the one plain name";
    EXPECT_EQ(Warnings().size(), refused.size());
    // The name with a line break must be written so that it cannot split its warning in two.
    for (const std::string& warning : Warnings()) EXPECT_EQ(warning.find('\n'), std::string::npos) << "one line each";
    // Nothing was written anywhere but the one cached picture.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(dir.path), fs::recursive_directory_iterator()), 2)
        << "the cache folder and its one picture";
}

TEST_F(CatalogueTest, APathThatClimbsOutOfItsFolderIsCachedUnderItsFileNameInsideTheCache) {
    // Just the part after the last slash counts, so the first icon is evil.png in the cache and
    // the two steps up are lost.
    ServeCatalogue({App("climber", "../../evil.png"), App("odd", "dir/my icon#1?.png")});
    ServeFile("evil.png", PngFile(4, 4));
    ServeFile("my icon#1?.png", PngFile(4, 4));

    ASSERT_EQ(Fetch().calls, 1);
    EXPECT_TRUE(Platform::Files::Exists(cache / "evil.png"));
    // From the cache, one step up is dir and two steps up is its parent; neither may hold the
    // file.
    EXPECT_FALSE(fs::exists(dir.path / "evil.png"));
    EXPECT_FALSE(fs::exists(dir.path.parent_path() / "evil.png"));
    // The odd characters travel escaped, so the name is neither a query nor a fragment.
    ASSERT_EQ(files.Targets().size(), 3u);
    // Blank, # and ? become %20, %23 and %3F, while the cached file keeps the characters
    // themselves.
    EXPECT_EQ(files.Targets()[2], "/promo/glimoraword/my%20icon%231%3F.png");
    EXPECT_TRUE(Platform::Files::Exists(cache / "my icon#1?.png"));
}

TEST_F(CatalogueTest, OnlyTheFirstAppsAreShownAndEachPictureIsFetchedAndDecodedOnce) {
    std::vector<Item> items;
    // Two catalogue paths with one file name are one picture: both are requested and cached as
    // shared.png.
    for (int i = 0; i < 50; ++i) items.push_back(App("app" + std::to_string(i), i % 2 == 0 ? "icons/shared.png" : "x/shared.png"));
    items[1] = App("own", "own.png", "missing.jpg");
    // Repeats the pictures of the item before it, so neither the good nor the missing one may be
    // asked for twice.
    items[2] = App("again", "own.png", "missing.jpg");
    items[20] = App("late", "late.png");  // past the apps shown
    ServeCatalogue(items);
    const std::string shared = PngFile(16, 16);
    ServeFile("shared.png", shared);
    ServeFile("own.png", PngFile(8, 8, 1, 2, 3));
    ServeFile("late.png", PngFile(8, 8));

    const Run run = Fetch({}, [](const CVServerImages& images) {
        EXPECT_EQ(images.Pictures().Count(), 2u);
        const auto first = images.Pictures().Find("icons/shared.png");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first, images.Pictures().Find("x/shared.png")) << "one decoded picture, shared";
        EXPECT_EQ(images.Pictures().Find("missing.jpg"), nullptr);
    });
    ASSERT_EQ(run.calls, 1);
    ASSERT_EQ(run.downloaded->size(), 8u);
    EXPECT_EQ((*run.downloaded)[7].name, "app7");
    // App 0 brings shared.png, app 1 own.png and missing.jpg; apps 2 to 7 add nothing new.
    EXPECT_EQ(files.Requests(), (std::vector<std::string>{"glimoraword/showing.json", "glimoraword/shared.png",
                                                          "glimoraword/own.png", "glimoraword/missing.jpg"}))
        << "the shown apps' pictures, each once, a missing one too";
    EXPECT_TRUE(sink.Contains(LogLevel::Info, "cross promotion: the catalogue lists 50 apps; the first 8 are shown"));
    EXPECT_EQ(Warnings().size(), 1u) << "the missing picture, once";
    EXPECT_EQ(Bytes(FileBytes(cache / "shared.png")), shared) << "a picture in its named format is kept as it came";
}

TEST_F(CatalogueTest, APictureShowsButIsNotCachedWhenTheCacheCannotTakeIt) {
    struct Case {
        const char* name;
        Corvanta::CrossPromo::PictureCacheLimits cache;
        const char* reason;
    };
    const std::string big = PngFile(64, 64);
    // The first limit is one byte less than the picture. The second case asks for 2 to the power
    // of 62 bytes to stay free on the disk, more than a disk has, so nothing can be stored.
    for (const Case& c : {Case{"larger than the cache", {big.size() - 1, 8, 0}, "more than the cache's limit"},
                          Case{"the disk nearly full", {1u << 20, 8, std::uintmax_t{1} << 62}, "kept for the saves"}}) {
        sink.Clear();
        limits.cache = c.cache;
        ServeCatalogue({App("first", "big.png")});
        ServeFile("big.png", big);
        const Run run = Fetch({}, [](const CVServerImages& images) {
            // Showing does not depend on the cache: the decoded picture is held in memory although
            // its file was turned away.
            EXPECT_NE(images.Pictures().Find("big.png"), nullptr) << "it shows this run";
        });
        ASSERT_EQ(run.calls, 1) << c.name;
        EXPECT_FALSE(fs::exists(cache / "big.png")) << c.name;
        ASSERT_EQ(Warnings().size(), 1u) << c.name;
        EXPECT_NE(Warnings()[0].find("shows but is not cached"), std::string::npos) << Warnings()[0];
        EXPECT_NE(Warnings()[0].find(c.reason), std::string::npos) << Warnings()[0];
    }
}

TEST_F(CatalogueTest, ADamagedCachedPictureIsFetchedAgain) {
    ServeCatalogue({App("first", "a.png")});
    const std::string good = PngFile(8, 8);
    ServeFile("a.png", good);
    // Begins as a PNG does but ends after ten bytes, so the damage shows when it is decoded and
    // not from its first bytes.
    ASSERT_TRUE(Platform::Files::WriteBytes(cache / "a.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0}));

    const Run run = Fetch({}, [](const CVServerImages& images) { EXPECT_NE(images.Pictures().Find("a.png"), nullptr); });
    ASSERT_EQ(run.calls, 1);
    EXPECT_EQ(files.Requests().back(), "glimoraword/a.png");
    EXPECT_EQ(Bytes(FileBytes(cache / "a.png")), good);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find("the cached picture a.png is damaged"), std::string::npos) << Warnings()[0];
}

TEST_F(CatalogueTest, PicturesAnEarlierVersionCachedInTheDataDirectoryMoveIntoTheCache) {
    legacy = dir.path;
    cache = dir.path / Corvanta::CrossPromo::PictureCache::kFolderName;
    // Its colour is its own and a.png is not served, so these bytes in the cache can have come
    // from the old file only.
    const std::string old = PngFile(8, 8, 9, 9, 9);
    ASSERT_TRUE(Platform::Files::WriteBytes(legacy / "a.png", std::vector<std::uint8_t>(old.begin(), old.end())));
    ASSERT_TRUE(Platform::Files::WriteText(legacy / "other.png", "not named by the catalogue"));
    ServeCatalogue({App("first", "a.png"), App("second", "b.png")});
    ServeFile("b.png", PngFile(8, 8));

    const Run run = Fetch({}, [](const CVServerImages& images) { EXPECT_NE(images.Pictures().Find("a.png"), nullptr); });
    ASSERT_EQ(run.calls, 1);
    // b.png has no old file and is fetched; a.png is moved before the sequence would ask for it,
    // so it costs no request.
    EXPECT_EQ(files.Requests(), (std::vector<std::string>{"glimoraword/showing.json", "glimoraword/b.png"}));
    EXPECT_FALSE(fs::exists(legacy / "a.png"));
    EXPECT_EQ(Bytes(FileBytes(cache / "a.png")), old);
    EXPECT_TRUE(fs::exists(legacy / "other.png")) << "a file no catalogue names is not the cache's to move";
    EXPECT_TRUE(sink.Contains(LogLevel::Info, "cross promotion: 1 pictures cached by an earlier version moved into " +
                                                  cache.string()));
}

// The picture work waits on the worker and never on a frame: with the worker held by an earlier
// job, frames go on, the answer has long arrived, and the picture comes only once the worker is free.
TEST_F(CatalogueTest, ThePictureIsDecodedOnTheWorkerWhileFramesGoOn) {
    ServeFile("a.png", PngFile(8, 8));
    // Built by hand and not through Fetch, because the test needs the worker to block it and the
    // shelf to look into.
    HttpClient http(httpSettings);
    Platform::BackgroundWorker worker;
    Corvanta::CrossPromo::PictureShelf shelf;
    Corvanta::CrossPromo::ImageDownloader downloader(http, cache, worker, shelf, log);
    Platform::TaskRunner tasks(log);
    bool done = false;
    const Platform::TaskHandle task =
        tasks.Start(downloader.Download(files.BaseUrl() + kPrefix, "a.png", [&done](bool ok) { done = ok; }));
    // One frame in the order the test relies on: poll for answers, then let the tasks go on with
    // them. The pause of a millisecond gives the server and the worker time to run.
    const auto frame = [&] {
        http.Poll();
        tasks.Update(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    // The cache lacks the picture, so it is asked for; the answer is taken in only at a later poll.
    for (int i = 0; i < 1000 && http.InFlightCount() == 0; ++i) frame();
    ASSERT_EQ(http.InFlightCount(), 1u);

    // Held until released: the picture work the answer brings waits behind it.
    std::promise<void> release;
    // Shared, so that the job can hold a copy of its own. The promise is declared after the worker
    // and destroyed before it, which ends the wait even if an assertion leaves the test early.
    std::shared_future<void> released = release.get_future().share();
    const auto holder = worker.Run([released] { released.wait(); });
    ASSERT_TRUE(TestSupport::Eventually([&] {
        frame();
        return http.InFlightCount() == 0;
    })) << "the answer has arrived";
    // Thirty more frames give a decode on the frame's own thread every chance to show; the checks
    // below find nothing on the shelf or the disk.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(task.IsRunning()) << "frames go on while the picture waits for the worker";
    EXPECT_FALSE(shelf.Has("a.png"));
    EXPECT_FALSE(fs::exists(cache / "a.png"));
    release.set_value();
    ASSERT_TRUE(TestSupport::RunFrames(http, tasks, task));
    EXPECT_TRUE(done);
    EXPECT_TRUE(holder->IsFinished());
    EXPECT_NE(shelf.Find("a.png"), nullptr);
}

TEST_F(CatalogueTest, APictureOverThePixelLimitIsRefused) {
    ServeFile("big.png", PngFile(64, 64));
    ServeFile("small.png", PngFile(4, 4));
    HttpClient http(httpSettings);
    Platform::BackgroundWorker worker;
    Corvanta::CrossPromo::PictureShelf shelf;
    // The limit is 32 * 32 = 1024 pixels: 64 * 64 = 4096 is refused, 4 * 4 = 16 passes.
    Corvanta::CrossPromo::ImageDownloader downloader(http, cache, worker, shelf, log, {32 * 32, 1024});
    Platform::TaskRunner tasks(log);
    std::vector<bool> results;
    for (const char* name : {"big.png", "small.png"}) {
        const Platform::TaskHandle task = tasks.Start(
            downloader.Download(files.BaseUrl() + kPrefix, std::string("pictures/") + name,
                                [&results](bool success) { results.push_back(success); }));
        // The flag is up as soon as the task is started and down again when it ends, after a
        // refusal too, so one downloader serves both names in turn.
        EXPECT_TRUE(downloader.Downloading());
        ASSERT_TRUE(TestSupport::RunFrames(http, tasks, task));
        EXPECT_FALSE(downloader.Downloading());
    }
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_FALSE(fs::exists(cache / "big.png"));
    EXPECT_TRUE(fs::exists(cache / "small.png"));
    EXPECT_FALSE(shelf.Has("big.png"));
    EXPECT_NE(shelf.Find("pictures/small.png"), nullptr);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find("more than the limit"), std::string::npos) << Warnings()[0];
}

TEST_F(CatalogueTest, TheJsonDownloaderReportsTheDocumentOrAnError) {
    // Holds members the reader does not know, at both levels, and leaves out the item's pictures
    // and store addresses.
    files.Serve("doc.json", R"({"items":[{"name":"x","extra":1}],"version":2})");
    HttpClient http(httpSettings);
    Corvanta::CrossPromo::JsonDownloader<Corvanta::CrossPromo::Showing> downloader(http);
    Platform::TaskRunner tasks(log);
    // One downloader takes both paths; the second is not served and must report an error, with no
    // document left over from the first.
    for (const char* path : {"doc.json", "missing.json"}) {
        std::optional<Corvanta::CrossPromo::Showing> got;
        bool err = false;
        int calls = 0;
        const Platform::TaskHandle task = tasks.Start(downloader.Download(
            files.BaseUrl() + path, [&](std::optional<Corvanta::CrossPromo::Showing> file, bool e) {
                got = std::move(file);
                err = e;
                ++calls;
            }));
        EXPECT_TRUE(downloader.Downloading());
        ASSERT_TRUE(TestSupport::RunFrames(http, tasks, task));
        EXPECT_FALSE(downloader.Downloading());
        ASSERT_EQ(calls, 1);
        if (std::string(path) == "doc.json") {
            ASSERT_FALSE(err);
            ASSERT_EQ(got->items.size(), 1u) << "unknown members are passed over";
            EXPECT_EQ(got->items[0].name, "x");
            EXPECT_EQ(got->items[0].icon, "") << "an absent member reads as empty";
            EXPECT_FALSE(got->items[0].Valid());
        } else {
            EXPECT_TRUE(err);
            EXPECT_FALSE(got.has_value());
        }
    }
}

TEST(CrossPromoExtensionsTest, SplitsAndEnds) {
    using namespace Corvanta::CrossPromo::Extensions;
    EXPECT_EQ(LastSplit("folder/sub/name.PNG", '/'), "name.PNG");
    // Without the separator both splits give back the whole text; a separator at the end leaves an
    // empty last part.
    EXPECT_EQ(LastSplit("name.png", '/'), "name.png");
    EXPECT_EQ(LastSplit("folder/", '/'), "");
    EXPECT_EQ(FirstSplit("folder/sub/name.PNG", '/'), "folder");
    EXPECT_EQ(FirstSplit("name", '/'), "name");
    const std::vector<int> list{4, 5, 6};
    EXPECT_EQ(First(list), 4);
    EXPECT_EQ(*Last(list), 6);
    // Last gives a pointer, so an empty list can answer with null; First is compared as the
    // element itself.
    EXPECT_EQ(Last(std::vector<int>{}), nullptr);
    EXPECT_TRUE(IsEmpty(""));
    // The percent sign is escaped too, so a name that already looks escaped is not read as
    // something else; the slash becomes %2F and stays inside its segment.
    EXPECT_EQ(EscapePathSegment("a b%c/d.png"), "a%20b%25c%2Fd.png");
    EXPECT_EQ(ToTexture("/nonexistent/file.png"), nullptr);
}

}  // namespace
