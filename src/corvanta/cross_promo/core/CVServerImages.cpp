#include "corvanta/cross_promo/core/CVServerImages.h"

#include <set>
#include <string>
#include <utility>

#include "corvanta/cross_promo/core/Extensions.h"
#include "corvanta/cross_promo/core/Print.h"

namespace Corvanta::CrossPromo {

CVServerImages::CVServerImages(std::string url, Platform::HttpClient& http, std::filesystem::path cacheDirectory,
                               Platform::Log& log, CatalogueLimits limits, std::filesystem::path legacyCacheDirectory)
    : _url(std::move(url)) {
    ConnectDownloaders(http, std::move(cacheDirectory), log, limits, std::move(legacyCacheDirectory));
}

CVServerImages::CVServerImages(const CVServerImages& other)
    : Prefix(other.Prefix),
      SpecialPrefixForGooglePlay(other.SpecialPrefixForGooglePlay),
      SpecialPrefixForAmazon(other.SpecialPrefixForAmazon),
      SpecialPrefixForIOS(other.SpecialPrefixForIOS),
      m_isAmazonDevice(other.m_isAmazonDevice),
      _url(other._url) {}

void CVServerImages::ConnectDownloaders(Platform::HttpClient& http, std::filesystem::path cacheDirectory,
                                        Platform::Log& log, CatalogueLimits limits,
                                        std::filesystem::path legacyCacheDirectory) {
    m_cacheDirectory = std::move(cacheDirectory);
    m_maxItems = limits.maxItems;
    m_log = &log;
    _showingDownloader = std::make_unique<JsonDownloader<Showing>>(http, limits.maxCatalogueBytes);
    auto cache = std::make_shared<PictureCache>(m_cacheDirectory, limits.cache, std::move(legacyCacheDirectory));
    // The one thread of picture work, made only by a system that fetches.
    if (!m_worker) m_worker = std::make_unique<Platform::BackgroundWorker>();
    _imgDownloader = std::make_unique<ImageDownloader>(http, std::move(cache), *m_worker, m_pictures, log, limits.pictures);
}

Platform::Task CVServerImages::InitServerImages() {
    if (_url.empty() || !_showingDownloader || !_imgDownloader) co_return;

    if (m_isAmazonDevice) {
        if (!SpecialPrefixForAmazon.empty()) Prefix = SpecialPrefixForAmazon;
    } else if (!SpecialPrefixForGooglePlay.empty()) {
        Prefix = SpecialPrefixForGooglePlay;
    }

    const std::string address = _url + Prefix + "/" + kCatalogueFileName;
    // Each step is made before it is awaited: no temporary lives across a suspension.
    Platform::Task catalogue = _showingDownloader->Download(address, [this, address](std::optional<Showing> file, bool err) {
        if (err) {
            Print::Log("error when downloading " + address);
            // Once a run: the catalogue is asked for only at the start.
            m_log->Warning("cross promotion: the catalogue " + Extensions::Printable(address) +
                           " was not taken: " + _showingDownloader->Error());
            _showing.reset();
            return;
        }
        _showing = std::move(file);
    });
    co_await catalogue;
    if (!_showing) co_return;
    if (_showing->items.size() > m_maxItems) {
        m_log->Info("cross promotion: the catalogue lists " + std::to_string(_showing->items.size()) +
                    " apps; the first " + std::to_string(m_maxItems) + " are shown");
        _showing->items.resize(m_maxItems);
    }

    // Indexed: the catalogue stays as it is while the sequence runs, but a reference into it would
    // not survive a change. A picture named by several apps is tried once: once it has arrived
    // the downloader finds it on the shelf, and one that failed fails once.
    std::set<std::string> tried;
    for (std::size_t i = 0; i < _showing->items.size(); ++i) {
        const Item item = _showing->items[i];
        if (tried.insert(item.icon).second) {
            Platform::Task icon = _imgDownloader->Download(BaseUrl(), item.icon, [](bool) {});
            co_await icon;
        }
        if (!item.thumbnail.empty() && tried.insert(item.thumbnail).second) {
            Platform::Task thumbnail = _imgDownloader->Download(BaseUrl(), item.thumbnail, [](bool) {});
            co_await thumbnail;
        }
    }
    if (const std::size_t moved = _imgDownloader->MovedIntoCache(); moved > 0)
        m_log->Info("cross promotion: " + std::to_string(moved) + " pictures cached by an earlier version moved into " +
                    m_cacheDirectory.string());

    const std::vector<Item> items = _showing->items;
    // A callback may add callbacks; those wait for the next catalogue.
    const std::vector<EvDownloaded> callbacks = OnDownloaded;
    for (const EvDownloaded& callback : callbacks)
        if (callback) callback(items);
}

}  // namespace Corvanta::CrossPromo
