#include "corvanta/cross_promo/view/CVCrossPromo.h"

#include <algorithm>
#include <utility>

#include "corvanta/cross_promo/view/SceneLayer.h"
#include "kestrum/extensions/ComponentExt.h"
#include "platform/files/Storage.h"
#include "platform/scene/World.h"

namespace Corvanta::CrossPromo {

CVCrossPromo::CVCrossPromo(const CVCrossPromo& other)
    : ComponentOf(other),
      CVServerImages(other),
      ISystem(other),
      IconGroup(other.IconGroup),
      IconTemplate(other.IconTemplate),
      Popup(other.Popup),
      MaxPopupCounter(other.MaxPopupCounter),
      m_iconLayer(other.m_iconLayer),
      m_httpSettings(other.m_httpSettings),
      m_limits(other.m_limits),
      m_dataDirectory(other.m_dataDirectory) {}

void CVCrossPromo::RemapReferences(const ::Platform::CloneMap& map) {
    map.Remap(IconGroup);
    map.Remap(IconTemplate);
    map.Remap(Popup);
    map.Remap(m_iconLayer);
}

void CVCrossPromo::InitSystem() {
    ::Platform::World& world = *GetWorld();
    Platform = m_isAmazonDevice ? Device::Amazon : Device::Android;
    _handlers = {
        {Device::iOS, [](const Item& item) { return item.ios; }},
        {Device::Amazon, [](const Item& item) { return item.amazon; }},
        {Device::Android, [](const Item& item) { return item.google; }},
    };
    if (m_dataDirectory.empty()) m_dataDirectory = world.GetStorage().DataDirectory();
    if (Popup != nullptr) Popup->InitPopup(Pictures());
    SetVisibleIconGroup(false);

    if (Url().empty()) {
        world.GetLog().Info("cross promotion: no file server address is set; nothing is downloaded");
    } else if (!world.GetStorage().Writable()) {
        // The pictures are shown from the cache in the data directory, which this run leaves alone.
        world.GetLog().Info("cross promotion: this run does not save; nothing is downloaded");
    } else {
        m_http = std::make_unique<::Platform::HttpClient>(m_httpSettings);
        m_tasks = std::make_unique<::Platform::TaskRunner>(world.GetLog());
        // Pictures have a folder of their own; earlier versions kept them in the data directory.
        ConnectDownloaders(*m_http, m_dataDirectory / PictureCache::kFolderName, world.GetLog(), m_limits, m_dataDirectory);
        m_fetch = m_tasks->Start(InitServerImages());
    }
    OnDownloaded.push_back([this](const std::vector<Item>& items) { BuildIcons(items); });
    m_isFirstEntry = true;
    OnDownloaded.push_back([this](const std::vector<Item>&) {
        _downloaded = true;
        if (::Platform::World* w = GetWorld()) w->GetLog().Info(kDoneDownloading);
    });
}

void CVCrossPromo::UpdateSystem(float dt) {
    // Requests that ended since the last frame complete first, so their tasks resume now.
    if (m_http) m_http->Poll();
    if (m_tasks) m_tasks->Update(dt);
    for (CVIcon* icon : _icons) icon->UpdateIcon(dt);
    if (Popup != nullptr) Popup->UpdatePopup(dt);
}

void CVCrossPromo::OnChangeScene(int index) {
    // The new scene's roots came after the overlays; they go back on top, the popup over the icons.
    if (::Platform::World* world = GetWorld()) {
        if (m_iconLayer != nullptr) RaiseAboveScene(*world, *m_iconLayer);
        if (Popup != nullptr && Popup->IsShown()) RaiseAboveScene(*world, *Popup->Root);
    }

    m_indexScene = index;
    m_saidStillDownloading = false;
    if (index != 0) {
        TryShow([this] { IncrementCounter(); });
        return;
    }
    if (m_isFirstEntry) {
        m_isFirstEntry = false;
        return;
    }
    TryShow([this] { ShowNextPopup(); });
    _showCounter = 0;
}

void CVCrossPromo::TryShow(const std::function<void()>& cb) {
    if (_downloaded) {
        if (cb) cb();
        return;
    }
    // Once a scene: the menus ask on every tap.
    if (m_saidStillDownloading) return;
    m_saidStillDownloading = true;
    if (::Platform::World* world = GetWorld()) world->GetLog().Info(kStillDownloading);
}

void CVCrossPromo::SetVisibleIconGroup(bool flag) {
    if (IconGroup != nullptr) IconGroup->SetActive(flag);
}

void CVCrossPromo::IncrementCounter() {
    _showCounter += 1;
    if (_showCounter == MaxPopupCounter) {
        _showCounter = 0;
        ShowNextPopup();
    }
}

void CVCrossPromo::ShowNextPopup() {
    if (_popups.empty() || Popup == nullptr) return;
    if (_curPopup >= static_cast<int>(_popups.size())) _curPopup = 0;
    Popup->SetItem(_popups[static_cast<std::size_t>(_curPopup)]);
    _curPopup += 1;
}

void CVCrossPromo::BuildIcons(const std::vector<Item>& items) {
    if (IconTemplate == nullptr) return;
    // Every copy is taken from the template before the template becomes the first icon: a copy of a
    // set-up icon would carry its tap hook, which would pulse and open the first icon instead.
    // The fetch sequence shows no more than the limit; the row is built for no more either way.
    const std::size_t shown = std::min(items.size(), m_limits.maxItems);
    std::vector<CVIcon*> icons{IconTemplate};
    for (std::size_t i = 1; i < shown; ++i)
        if (CVIcon* copy = Kestrum::ComponentExt::Clone<CVIcon>(*IconTemplate, IconGroup, {})) icons.push_back(copy);

    const GetUrl& urlFor = _handlers.at(Platform);
    for (std::size_t i = 0; i < shown && i < icons.size(); ++i) {
        const Item& item = items[i];
        CrossPromoItem promoItem(item, urlFor(item));
        icons[i]->InitIcon(promoItem, Pictures());
        _icons.push_back(icons[i]);
        if (!item.thumbnail.empty()) _popups.push_back(std::move(promoItem));
    }
}

}  // namespace Corvanta::CrossPromo
