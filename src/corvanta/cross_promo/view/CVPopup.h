// The cross-promotion's full-screen popup for one app: its big picture, icon and title, a download
// button that opens the store page, and close triggers that hide it.
#pragma once

#include <memory>
#include <vector>

#include "corvanta/cross_promo/core/PictureShelf.h"
#include "corvanta/cross_promo/view/CrossPromoItem.h"
#include "kestrum/tween/core/CTweenChainer.h"
#include "kestrum/tween/core/Tweener.h"
#include "kestrum/ui/core/CGestureHandler.h"
#include "platform/os/AddressOpener.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Corvanta::CrossPromo {

class CVPopup : public Platform::ComponentOf<CVPopup> {
public:
    // The tweens played when the popup appears.
    static constexpr const char* kShowTweenId = "tw_show";

    CVPopup() = default;
    // A copy takes the scene data; it hooks its taps in its own InitPopup.
    CVPopup(const CVPopup& other)
        : ComponentOf(other),
          Root(other.Root),
          ImgThumb(other.ImgThumb),
          ImgIcon(other.ImgIcon),
          TxtTitle(other.TxtTitle),
          BtnDownload(other.BtnDownload),
          CloseTriggers(other.CloseTriggers),
          m_addressOpener(other.m_addressOpener) {}
    void RemapReferences(const Platform::CloneMap& map) override;

    // Hooks the taps: the download button opens the current item's store address and the popup
    // stays open; each close trigger hides the popup. Pictures come from the shelf, which must
    // outlive the popup.
    void InitPopup(const PictureShelf& pictures);
    // Once per frame: the appearing animation and the download button's pulse.
    void UpdatePopup(float dt);

    const CrossPromoItem& Item() const { return _item; }
    // Shows the popup over everything with this item's picture, icon (nothing when one did not
    // arrive) and title; an open popup takes the new content.
    void SetItem(CrossPromoItem item);
    bool IsShown() const { return Root != nullptr && Root->ActiveSelf(); }

    // Scene data.
    Platform::SceneObject* Root = nullptr;  // carries its own canvas; active only while shown
    Platform::RawImage* ImgThumb = nullptr;
    Platform::RawImage* ImgIcon = nullptr;
    Platform::Text* TxtTitle = nullptr;
    Platform::SceneObject* BtnDownload = nullptr;
    std::vector<Platform::SceneObject*> CloseTriggers;
    Platform::IAddressOpener* m_addressOpener = nullptr;  // not owned; outlives the popup

private:
    void OnDownload();
    void Close();

    CrossPromoItem _item;
    const PictureShelf* m_pictures = nullptr;
    std::unique_ptr<Kestrum::UI::CTapHandler> m_downloadTap;
    std::vector<std::unique_ptr<Kestrum::UI::CTapHandler>> m_closeTaps;
    std::unique_ptr<Kestrum::Tween::Tweener> m_downloadPulse;
    Kestrum::Tween::CTweenChainer m_showTweener{Kestrum::Tween::TweenerType::Simultaneous};
};

}  // namespace Corvanta::CrossPromo
