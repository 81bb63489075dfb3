#include "corvanta/cross_promo/view/CVIcon.h"

#include <utility>

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/PointerEvents.h"

namespace Corvanta::CrossPromo {

void CVIcon::InitIcon(CrossPromoItem it, const PictureShelf& pictures) {
    // The template's icon waits hidden, so an empty catalogue shows no blank icon.
    Owner().SetActive(true);
    _item = std::move(it);
    // Shared with every other element that shows the same picture: decoded once, off the frame.
    if (Img != nullptr) Img->texture = pictures.Find(_item.Model.icon);

    _btn = std::make_unique<Kestrum::UI::CommonButton>(Owner(), [] {});
    if (m_openOnPress) BindTapToPress();

    _tween = Owner().GetComponent<Kestrum::Tween::ITween>();
    if (_tween != nullptr) {
        _tween->Setup();
        _tween->Play();
    }
}

void CVIcon::UpdateIcon(float dt) {
    if (_btn) _btn->Update(dt);
    if (_tween != nullptr) _tween->UpdateTween(dt);
}

void CVIcon::OnPress() {
    if (m_addressOpener == nullptr) {
        if (Platform::World* world = GetWorld())
            world->GetLog().Error("cross promotion icon '" + Owner().Name() + "' has no address opener");
        return;
    }
    m_addressOpener->Open(_item.Url);
}

void CVIcon::BindTapToPress() {
    // The button has just hooked the object's taps; the press joins that same hook, after the
    // pulse, since an element passes each kind of event to its first hook only.
    auto* hooks = Owner().GetComponent<Platform::PointerEventHooks>();
    if (hooks == nullptr) return;
    m_alive = std::make_shared<CVIcon*>(this);
    std::weak_ptr<CVIcon*> alive = m_alive;
    for (auto& entry : hooks->entries)
        if (entry.eventType == Platform::PointerEventType::Click) {
            entry.callbacks.push_back([alive](const Platform::PointerEventData&) {
                if (const auto icon = alive.lock()) (*icon)->OnPress();
            });
            return;
        }
}

}  // namespace Corvanta::CrossPromo
