// Lays the app icons of the cross-promotion out in one centred row, shrinking the row to fit its
// width when there are many; children that are not icons (a caption, say) keep their place.
#pragma once

#include "platform/scene/Component.h"

namespace Corvanta::CrossPromo {

class CVIconRow : public Platform::ComponentOf<CVIconRow> {
public:
    // As the row appears, so that it is never drawn unarranged, and every frame while it shows,
    // so that icons added at any time take their places.
    void OnEnable() override { Arrange(); }
    void Update(float dt) override;
    void Arrange();

    // Scene data, in canvas units.
    float m_spacing = 200.0f;   // from one icon's centre to the next
    float m_maxWidth = 1000.0f;  // the widest the row may be
    float m_iconY = 0.0f;        // the icons' centre line
};

}  // namespace Corvanta::CrossPromo
