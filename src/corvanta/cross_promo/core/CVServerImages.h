// The cross-promotion's fetch sequence: the catalogue "showing.json" from this game's folder on the
// file server, then the pictures of the first few apps, from the local cache or fetched one at a
// time, each decoded once onto the shelf, and then those apps to whoever waits for them.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvanta/cross_promo/core/CatalogueLimits.h"
#include "corvanta/cross_promo/core/ImageDownloader.h"
#include "corvanta/cross_promo/core/JsonDownloader.h"
#include "corvanta/cross_promo/core/PictureShelf.h"
#include "corvanta/cross_promo/core/Showing.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/tasks/BackgroundWorker.h"
#include "platform/tasks/Task.h"

namespace Corvanta::CrossPromo {

using EvDownloaded = std::function<void(const std::vector<Item>& items)>;

class CVServerImages {
public:
    static constexpr const char* kCatalogueFileName = "showing.json";

    // url: the file server's base address, ending in a slash. The client and the log must outlive
    // this object; the cache is a flat folder of its own. legacyCacheDirectory: where earlier
    // versions cached pictures, whose files move into the cache as they are asked for.
    CVServerImages(std::string url, Platform::HttpClient& http, std::filesystem::path cacheDirectory, Platform::Log& log,
                   CatalogueLimits limits = {}, std::filesystem::path legacyCacheDirectory = {});
    virtual ~CVServerImages() = default;
    CVServerImages& operator=(const CVServerImages&) = delete;

    // The sequence, for the owner to start on its task runner. Without a base address, or before
    // the downloaders are connected, it ends at once without a request.
    Platform::Task InitServerImages();

    // The base address followed by this game's folder.
    std::string BaseUrl() const { return _url + Prefix; }
    const std::string& Url() const { return _url; }
    // The catalogue once it has arrived, cut to the apps shown.
    const std::optional<Showing>& CurrentShowing() const { return _showing; }
    // The pictures that arrived, decoded.
    const PictureShelf& Pictures() const { return m_pictures; }
    // Where the pictures are cached; empty before the downloaders are connected.
    const std::filesystem::path& CacheDirectory() const { return m_cacheDirectory; }

    // Scene data.
    std::string Prefix;                      // this game's folder on the file server
    std::string SpecialPrefixForGooglePlay;  // replaces Prefix on Google devices when not empty
    std::string SpecialPrefixForAmazon;      // replaces Prefix on Amazon devices when not empty
    std::string SpecialPrefixForIOS;         // kept with the others; not consulted here
    // Which store the device has; the build's own by default.
    bool m_isAmazonDevice = Kestrum::Word::Assembling::Constants::IsAmazon;

    // Called in order with the apps shown once every picture has been processed; not called at all
    // in a run whose catalogue did not arrive.
    std::vector<EvDownloaded> OnDownloaded;

protected:
    explicit CVServerImages(std::string url = {}) : _url(std::move(url)) {}
    // A copy takes the scene data; it fetches only once it is connected.
    CVServerImages(const CVServerImages& other);

    // Creates the downloaders over the client (which must outlive them) and the cache folder.
    void ConnectDownloaders(Platform::HttpClient& http, std::filesystem::path cacheDirectory, Platform::Log& log,
                            CatalogueLimits limits = {}, std::filesystem::path legacyCacheDirectory = {});

    std::string _url;
    // Before the downloaders, which put pictures on the shelf and give the worker their picture work.
    PictureShelf m_pictures;
    std::unique_ptr<Platform::BackgroundWorker> m_worker;
    std::unique_ptr<JsonDownloader<Showing>> _showingDownloader;
    std::unique_ptr<ImageDownloader> _imgDownloader;
    std::optional<Showing> _showing;

private:
    std::filesystem::path m_cacheDirectory;
    std::size_t m_maxItems = CatalogueLimits::kDefaultMaxItems;
    Platform::Log* m_log = nullptr;
};

}  // namespace Corvanta::CrossPromo
