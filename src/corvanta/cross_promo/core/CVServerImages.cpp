#include "corvanta/cross_promo/core/CVServerImages.h"

#include <utility>

#include "corvanta/cross_promo/core/Print.h"

namespace Corvanta::CrossPromo {

CVServerImages::CVServerImages(std::string url, Platform::HttpClient& http, std::filesystem::path cacheDirectory,
                               Platform::Log& log)
    : _url(std::move(url)) {
    ConnectDownloaders(http, std::move(cacheDirectory), log);
}

CVServerImages::CVServerImages(const CVServerImages& other)
    : Prefix(other.Prefix),
      SpecialPrefixForGooglePlay(other.SpecialPrefixForGooglePlay),
      SpecialPrefixForAmazon(other.SpecialPrefixForAmazon),
      SpecialPrefixForIOS(other.SpecialPrefixForIOS),
      m_isAmazonDevice(other.m_isAmazonDevice),
      _url(other._url) {}

void CVServerImages::ConnectDownloaders(Platform::HttpClient& http, std::filesystem::path cacheDirectory,
                                        Platform::Log& log) {
    m_cacheDirectory = std::move(cacheDirectory);
    _showingDownloader = std::make_unique<JsonDownloader<Showing>>(http);
    _imgDownloader = std::make_unique<ImageDownloader>(http, m_cacheDirectory, log);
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
            _showing.reset();
            return;
        }
        _showing = std::move(file);
    });
    co_await catalogue;
    if (!_showing) co_return;

    // Indexed: the catalogue stays as it is while the sequence runs, but a reference into it would
    // not survive a change.
    for (std::size_t i = 0; i < _showing->items.size(); ++i) {
        const Item item = _showing->items[i];
        if (!item.IconExists(m_cacheDirectory)) {
            Platform::Task icon = _imgDownloader->Download(BaseUrl(), item.icon, [](bool) {});
            co_await icon;
        }
        if (!item.thumbnail.empty() && !item.ThumbExists(m_cacheDirectory)) {
            Platform::Task thumbnail = _imgDownloader->Download(BaseUrl(), item.thumbnail, [](bool) {});
            co_await thumbnail;
        }
    }

    const std::vector<Item> items = _showing->items;
    // A callback may add callbacks; those wait for the next catalogue.
    const std::vector<EvDownloaded> callbacks = OnDownloaded;
    for (const EvDownloaded& callback : callbacks)
        if (callback) callback(items);
}

}  // namespace Corvanta::CrossPromo
