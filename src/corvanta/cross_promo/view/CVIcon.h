// One app icon of the cross-promotion row: shows the cached icon, pulses when tapped, runs its own
// looping tween, and opens the app's store page.
#pragma once

#include <memory>

#include "corvanta/cross_promo/core/PictureShelf.h"
#include "corvanta/cross_promo/view/CrossPromoItem.h"
#include "kestrum/tween/core/ITween.h"
#include "kestrum/ui/buttons/CommonButton.h"
#include "platform/os/AddressOpener.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/RawImage.h"

namespace Corvanta::CrossPromo {

class CVIcon : public Platform::ComponentOf<CVIcon> {
public:
    CVIcon() = default;
    // A copy takes the scene data; it is set up by its own InitIcon.
    CVIcon(const CVIcon& other)
        : ComponentOf(other), Img(other.Img), m_addressOpener(other.m_addressOpener), m_openOnPress(other.m_openOnPress) {}
    void RemapReferences(const Platform::CloneMap& map) override { map.Remap(Img); }

    // Shows the icon's object with the item's icon from the shelf (nothing when it did not arrive),
    // makes the object a button whose tap only pulses it, and starts the tween component on the
    // object. Once per icon.
    void InitIcon(CrossPromoItem it, const PictureShelf& pictures);
    // Once per frame: the tap pulse, then the looping tween.
    void UpdateIcon(float dt);
    // Opens the item's store address.
    void OnPress();

    const CrossPromoItem& Item() const { return _item; }
    Kestrum::Tween::ITween* Tween() const { return _tween; }

    // Scene data.
    Platform::RawImage* Img = nullptr;
    Platform::IAddressOpener* m_addressOpener = nullptr;  // not owned; outlives the icon
    // The template's binding of a tap to OnPress, after the button's own pulse.
    bool m_openOnPress = false;

private:
    void BindTapToPress();

    std::unique_ptr<Kestrum::UI::CommonButton> _btn;
    CrossPromoItem _item;
    Kestrum::Tween::ITween* _tween = nullptr;
    // Expires with the icon, so a tap hook left on the element stops calling into it.
    std::shared_ptr<CVIcon*> m_alive;
};

}  // namespace Corvanta::CrossPromo
