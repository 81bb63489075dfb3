// The fetch sequence against a real file server: the catalogue, pictures fetched by their file
// names and cached in their own format, the cache that saves requests, the failures that end the
// sequence or cost one picture, and names from the catalogue that must never become paths.
#include <gtest/gtest.h>

#include <filesystem>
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
using TestSupport::JpegFile;
using TestSupport::PngFile;
namespace fs = std::filesystem;

constexpr const char* kPrefix = "glimoraword";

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

std::vector<std::uint8_t> FileBytes(const fs::path& path) {
    return Platform::Files::ReadBytes(path).value_or(std::vector<std::uint8_t>{});
}

class CatalogueTest : public ::testing::Test {
protected:
    Platform::Log log;
    Platform::MemoryLogSink sink{log};
    TestSupport::TempDirectory dir;
    fs::path cache = dir.path / "cache";
    TestSupport::PromoFileServer files;
    HttpSettings httpSettings;

    struct Run {
        bool ended = false;
        std::optional<std::vector<Item>> downloaded;  // what OnDownloaded was given
        int calls = 0;
    };

    // One start of the sequence, run to its end as the frame loop runs it.
    Run Fetch(const std::function<void(CVServerImages&)>& configure = {}) {
        HttpClient http(httpSettings);
        CVServerImages images(files.BaseUrl(), http, cache, log);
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
        return run;
    }
    void ServeCatalogue(const std::vector<Item>& items) { files.Serve(std::string(kPrefix) + "/showing.json", Catalogue(items)); }
    void ServeFile(const std::string& name, std::string bytes) { files.Serve(std::string(kPrefix) + "/" + name, std::move(bytes)); }
    std::vector<std::string> Warnings() const { return sink.Lines(LogLevel::Warning); }
};

TEST_F(CatalogueTest, FetchesEachPictureByItsFileNameAndCachesItInTheFormatItsNameSays) {
    // The server's formats are the other way round: the cache re-encodes them.
    ServeCatalogue({App("first", "folder/sub/name.PNG"), App("second", "b.png", "thumbs/b_thumb.jpg"),
                    App("third", "c.jpeg", "")});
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
    ASSERT_EQ(run.calls, 1);
    EXPECT_TRUE(run.downloaded->empty());
    EXPECT_EQ(files.Requests().size(), 1u);
}

TEST_F(CatalogueTest, APictureThatFailsLeavesItsItemWithoutItAndIsTriedAgainNextStart) {
    ServeCatalogue({App("first", "a.png", "a_big.jpg"), App("second", "b.png")});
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

    ServeFile("a.png", PngFile(8, 8));
    Fetch();
    EXPECT_TRUE(Platform::Files::Exists(cache / "a.png"));
}

// Every way the catalogue can fail ends the sequence: no picture is asked for, nothing is reported.
struct CatalogueFailure {
    const char* name;
    TestSupport::PromoFileServer::Answer answer;
    std::size_t maxResponseBytes = 0;  // 0: the default
};

class CatalogueFailureTest : public CatalogueTest, public ::testing::WithParamInterface<CatalogueFailure> {};

TEST_P(CatalogueFailureTest, EndsTheSequenceWithoutCallingOnDownloaded) {
    const CatalogueFailure& failure = GetParam();
    httpSettings.connectTimeoutSeconds = 2.0;
    httpSettings.totalTimeoutSeconds = 0.5;
    if (failure.maxResponseBytes > 0) httpSettings.maxResponseBytes = failure.maxResponseBytes;
    files.Serve(std::string(kPrefix) + "/showing.json", failure.answer);
    ServeFile("a.png", PngFile(8, 8));

    const Run run = Fetch();
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.calls, 0);
    EXPECT_EQ(files.Requests(), std::vector<std::string>{"glimoraword/showing.json"});
    EXPECT_FALSE(fs::exists(cache / "a.png"));
    EXPECT_TRUE(sink.Entries().empty()) << sink.Entries().front().text;
}

const std::string kGoodCatalogue = Catalogue({App("first", "a.png")});

INSTANTIATE_TEST_SUITE_P(
    Failures, CatalogueFailureTest,
    ::testing::Values(CatalogueFailure{"NotFound", {404, "no such folder", false, false}},
                      CatalogueFailure{"ServerError", {500, kGoodCatalogue, false, false}},
                      CatalogueFailure{"CutOff", {200, kGoodCatalogue.substr(0, 20), true, false}},
                      CatalogueFailure{"TruncatedJson", {200, kGoodCatalogue.substr(0, kGoodCatalogue.size() - 3), false, false}},
                      CatalogueFailure{"NotJson", {200, "<html>maintenance</html>", false, false}},
                      CatalogueFailure{"NotAnObject", {200, "[1, 2, 3]", false, false}},
                      CatalogueFailure{"TooSlow", {200, kGoodCatalogue, false, true}},
                      CatalogueFailure{"TooLarge", {200, kGoodCatalogue, false, false}, 16}),
    [](const ::testing::TestParamInfo<CatalogueFailure>& info) { return std::string(info.param.name); });

TEST_F(CatalogueTest, TheFolderIsTheDevicesSpecialPrefixWhenOneIsSet) {
    struct Case {
        bool amazon;
        const char* google;
        const char* amazonPrefix;
        const char* folder;
    };
    for (const Case& c : {Case{false, "", "", "glimoraword"}, Case{false, "gw_google", "gw_amazon", "gw_google"},
                          Case{true, "gw_google", "gw_amazon", "gw_amazon"}, Case{true, "gw_google", "", "glimoraword"}}) {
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
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(http.InFlightCount(), 0u);
}

// Names from the catalogue become cache paths and address segments only when they are plain
// picture file names; the rest is skipped with one warning, without a request or a file.
TEST_F(CatalogueTest, NamesThatAreNotPlainPictureFileNamesAreSkippedWithoutARequest) {
    const std::string longName = std::string(125, 'n') + ".png";  // 129 bytes
    const std::vector<std::string> refused{"..\\..\\evil.png", "..",         "icons/", "", "picture.exe", "notes.png.txt",
                                           std::string("a\nb.png"), std::string("nul\0.png", 8), longName};
    std::vector<Item> items;
    for (const std::string& name : refused) items.push_back(App("refused", name));
    items.push_back(App("fine", std::string(124, 'k') + ".PnG"));  // 128 bytes, any letter case
    ServeCatalogue(items);
    ServeFile(std::string(124, 'k') + ".PnG", PngFile(4, 4));

    const Run run = Fetch();
    ASSERT_EQ(run.calls, 1);
    EXPECT_EQ(run.downloaded->size(), items.size()) << "skipped pictures keep their items";
    EXPECT_EQ(files.Requests().size(), 2u) << "only the catalogue and the one plain name";
    EXPECT_EQ(Warnings().size(), refused.size());
    for (const std::string& warning : Warnings()) EXPECT_EQ(warning.find('\n'), std::string::npos) << "one line each";
    // Nothing was written anywhere but the one cached picture.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(dir.path), fs::recursive_directory_iterator()), 2)
        << "the cache folder and its one picture";
}

TEST_F(CatalogueTest, APathThatClimbsOutOfItsFolderIsCachedUnderItsFileNameInsideTheCache) {
    ServeCatalogue({App("climber", "../../evil.png"), App("odd", "dir/my icon#1?.png")});
    ServeFile("evil.png", PngFile(4, 4));
    ServeFile("my icon#1?.png", PngFile(4, 4));

    ASSERT_EQ(Fetch().calls, 1);
    EXPECT_TRUE(Platform::Files::Exists(cache / "evil.png"));
    EXPECT_FALSE(fs::exists(dir.path / "evil.png"));
    EXPECT_FALSE(fs::exists(dir.path.parent_path() / "evil.png"));
    // The odd characters travel escaped, so the name is neither a query nor a fragment.
    ASSERT_EQ(files.Targets().size(), 3u);
    EXPECT_EQ(files.Targets()[2], "/promo/glimoraword/my%20icon%231%3F.png");
    EXPECT_TRUE(Platform::Files::Exists(cache / "my icon#1?.png"));
}

TEST_F(CatalogueTest, APictureOverThePixelLimitIsRefused) {
    ServeFile("big.png", PngFile(64, 64));
    ServeFile("small.png", PngFile(4, 4));
    HttpClient http(httpSettings);
    Corvanta::CrossPromo::ImageDownloader downloader(http, cache, log, 32 * 32);
    Platform::TaskRunner tasks(log);
    std::vector<bool> results;
    for (const char* name : {"big.png", "small.png"}) {
        const Platform::TaskHandle task = tasks.Start(
            downloader.Download(files.BaseUrl() + kPrefix, std::string("pictures/") + name,
                                [&results](bool success) { results.push_back(success); }));
        EXPECT_TRUE(downloader.Downloading());
        ASSERT_TRUE(TestSupport::RunFrames(http, tasks, task));
        EXPECT_FALSE(downloader.Downloading());
    }
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_FALSE(fs::exists(cache / "big.png"));
    EXPECT_TRUE(fs::exists(cache / "small.png"));
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find("more than the limit"), std::string::npos) << Warnings()[0];
}

TEST_F(CatalogueTest, TheJsonDownloaderReportsTheDocumentOrAnError) {
    files.Serve("doc.json", R"({"items":[{"name":"x","extra":1}],"version":2})");
    HttpClient http(httpSettings);
    Corvanta::CrossPromo::JsonDownloader<Corvanta::CrossPromo::Showing> downloader(http);
    Platform::TaskRunner tasks(log);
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
    EXPECT_EQ(LastSplit("name.png", '/'), "name.png");
    EXPECT_EQ(LastSplit("folder/", '/'), "");
    EXPECT_EQ(FirstSplit("folder/sub/name.PNG", '/'), "folder");
    EXPECT_EQ(FirstSplit("name", '/'), "name");
    const std::vector<int> list{4, 5, 6};
    EXPECT_EQ(First(list), 4);
    EXPECT_EQ(*Last(list), 6);
    EXPECT_EQ(Last(std::vector<int>{}), nullptr);
    EXPECT_TRUE(IsEmpty(""));
    EXPECT_EQ(EscapePathSegment("a b%c/d.png"), "a%20b%25c%2Fd.png");
    EXPECT_EQ(ToTexture("/nonexistent/file.png"), nullptr);
}

}  // namespace
