// A view that closes itself a while after it has been shown, like a passing note; a tap on it,
// through its navigator, closes it sooner. While the word bubble shows, its content steps aside.
#pragma once

#include "kestrum/ui/views/CScreen.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ElementGroup.h"

namespace Glimora::Word {

class GWTimedView : public Platform::ComponentOf<GWTimedView> {
public:
    GWTimedView() = default;
    GWTimedView(const GWTimedView& other)
        : ComponentOf(other), m_screen(other.m_screen), m_content(other.m_content), m_bubble(other.m_bubble),
          m_seconds(other.m_seconds) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_screen);
        map.Remap(m_content);
        map.Remap(m_bubble);
    }

    // Sits on the view's own object, so it counts only while the view is shown.
    void OnEnable() override {
        m_shownFor = 0.0f;
        m_closed = false;
    }
    void Update(float dt) override;

    // Scene data.
    Kestrum::UI::CScreen* m_screen = nullptr;
    Platform::ElementGroup* m_content = nullptr;  // hidden while the bubble shows
    Platform::SceneObject* m_bubble = nullptr;
    float m_seconds = 2.5f;

private:
    float m_shownFor = 0.0f;
    bool m_closed = false;
};

}  // namespace Glimora::Word
