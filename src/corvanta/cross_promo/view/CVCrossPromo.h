// The engine's cross-promotion system: fetches the catalogue and its pictures when it starts, then
// builds the row of app icons and rotates full-screen popups of the apps that have a big picture,
// one on each return to the first scene and one every MaxPopupCounter changes into other scenes.
// It owns its HTTP client and task runner and drives both from its frame update, so no frame ever
// waits for the network.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corvanta/cross_promo/core/CVServerImages.h"
#include "corvanta/cross_promo/view/CVIcon.h"
#include "corvanta/cross_promo/view/CVPopup.h"
#include "corvanta/cross_promo/view/CrossPromoItem.h"
#include "corvanta/cross_promo/view/Device.h"
#include "kestrum/core/ISystem.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpSettings.h"
#include "platform/os/AddressOpener.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tasks/TaskRunner.h"

namespace Corvanta::CrossPromo {

class CVCrossPromo : public Platform::ComponentOf<CVCrossPromo>, public CVServerImages, public Kestrum::Core::ISystem {
public:
    static constexpr const char* kStillDownloading = "still downloading";
    static constexpr const char* kDoneDownloading = "done downloading";

    // url: the file server's base address, ending in a slash; empty keeps the system idle.
    explicit CVCrossPromo(std::string url = {}) : CVServerImages(std::move(url)) {}
    // A copy takes the scene data; it connects, fetches and builds once it is initialised.
    CVCrossPromo(const CVCrossPromo& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    void InitSystem() override;
    void StartSystem(Kestrum::Core::KesEngine& /*engine*/) override {}
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    // Runs cb now when the download has finished; otherwise drops cb, writing "still downloading"
    // to the log the first time in each scene.
    void TryShow(const std::function<void()>& cb);
    bool IsDownloaded() const { return _downloaded; }
    void SetVisibleIconGroup(bool flag);
    // One more change into another scene; every MaxPopupCounter-th shows the next popup.
    void IncrementCounter();
    // The next item with a big picture, in catalogue order and round again; nothing without any.
    void ShowNextPopup();

    const std::vector<CVIcon*>& Icons() const { return _icons; }
    const std::vector<CrossPromoItem>& Popups() const { return _popups; }
    int ShowCounter() const { return _showCounter; }
    int CurPopup() const { return _curPopup; }
    int IndexScene() const { return m_indexScene; }

    // Scene data.
    Platform::SceneObject* IconGroup = nullptr;  // the icons' container
    CVIcon* IconTemplate = nullptr;              // the first icon, and the model of the others
    CVPopup* Popup = nullptr;
    int MaxPopupCounter = 3;
    // The icon group's own canvas, drawn above every scene.
    Platform::SceneObject* m_iconLayer = nullptr;
    Platform::HttpSettings m_httpSettings;
    CatalogueLimits m_limits;
    // The app's persistent data directory, where the pictures are cached; empty means the world's.
    std::filesystem::path m_dataDirectory;

    // Set at initialisation.
    Device Platform = Device::Android;

private:
    void BuildIcons(const std::vector<Item>& items);

    // Declared in this order so that the fetch ends before the runner, and the runner before the
    // client whose requests its tasks hold.
    std::unique_ptr<::Platform::HttpClient> m_http;
    std::unique_ptr<::Platform::TaskRunner> m_tasks;
    ::Platform::TaskHandle m_fetch;

    std::vector<CVIcon*> _icons;
    std::vector<CrossPromoItem> _popups;
    std::map<Device, GetUrl> _handlers;
    int _showCounter = 0;
    int _curPopup = 0;
    bool _downloaded = false;
    int m_indexScene = -1;
    bool m_isFirstEntry = true;
    bool m_saidStillDownloading = false;  // in this scene
};

}  // namespace Corvanta::CrossPromo
