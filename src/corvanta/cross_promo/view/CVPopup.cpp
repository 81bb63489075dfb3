/*
 * Hooks the taps once and then reuses one set of elements for successive apps: SetItem swaps the
 * item and its content in place, and a tap on the download button reads whichever item is current.
 * InitPopup has to come first, since it supplies the picture shelf and the show animation.
 */
#include "corvanta/cross_promo/view/CVPopup.h"

#include <utility>

#include "corvanta/cross_promo/view/SceneLayer.h"
#include "platform/scene/World.h"

namespace Corvanta::CrossPromo {

namespace {

constexpr float kDownloadPulseScale = 1.06f;
constexpr float kDownloadPulseSeconds = 0.08f;

}  // namespace

// A new pointer into the popup's own tree needs a line here as well as in the copy constructor, or
// a clone would go on driving the template's element.
void CVPopup::RemapReferences(const Platform::CloneMap& map) {
    map.Remap(Root);
    map.Remap(ImgThumb);
    map.Remap(ImgIcon);
    map.Remap(TxtTitle);
    map.Remap(BtnDownload);
    map.RemapAll(CloseTriggers);
}

void CVPopup::InitPopup(const PictureShelf& pictures) {
    m_pictures = &pictures;
    if (BtnDownload != nullptr && m_downloadTap == nullptr) {
        m_downloadTap = std::make_unique<Kestrum::UI::CTapHandler>(*BtnDownload, [this] { OnDownload(); });
        m_downloadPulse = std::make_unique<Kestrum::Tween::Tweener>(
            Kestrum::Tween::Tweener::Pulse(*BtnDownload, kDownloadPulseScale, kDownloadPulseSeconds));
    }
    if (m_closeTaps.empty())
        for (Platform::SceneObject* trigger : CloseTriggers)
            if (trigger != nullptr) m_closeTaps.push_back(std::make_unique<Kestrum::UI::CTapHandler>(*trigger, [this] { Close(); }));
    if (Root != nullptr) m_showTweener.Add(*Root, true);
}

void CVPopup::UpdatePopup(float dt) {
    m_showTweener.Update(dt);
    if (m_downloadPulse) m_downloadPulse->Update(dt);
}

void CVPopup::SetItem(CrossPromoItem item) {
    _item = std::move(item);
    // Assigned even without a shelf, so the last app's picture does not stay under the new title.
    if (ImgThumb != nullptr) ImgThumb->texture = m_pictures != nullptr ? m_pictures->Find(_item.Model.thumbnail) : nullptr;
    if (ImgIcon != nullptr) ImgIcon->texture = m_pictures != nullptr ? m_pictures->Find(_item.Model.icon) : nullptr;
    if (TxtTitle != nullptr) TxtTitle->text = _item.Model.name;
    if (Root == nullptr) return;
    if (Platform::World* world = GetWorld()) RaiseAboveScene(*world, *Root);
    // Read before SetActive, after which it could no longer tell a fresh showing from a change of
    // content.
    const bool wasShown = Root->ActiveSelf();
    Root->SetActive(true);
    // An open popup only changes its content.
    if (!wasShown) m_showTweener.PlayExistingTween({kShowTweenId});
}

void CVPopup::OnDownload() {
    // Pulses first, so the button still responds when there is no opener.
    if (m_downloadPulse) m_downloadPulse->Play(nullptr);
    if (m_addressOpener == nullptr) {
        if (Platform::World* world = GetWorld()) world->GetLog().Error("the cross promotion popup has no address opener");
        return;
    }
    m_addressOpener->Open(_item.Url);
}

void CVPopup::Close() {
    if (Root != nullptr) Root->SetActive(false);
}

}  // namespace Corvanta::CrossPromo
