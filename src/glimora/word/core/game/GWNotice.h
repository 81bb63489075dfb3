// A short message over the puzzle in the word bubble's place ("Not enough coins"): it fades in,
// stays a moment and fades out. It never takes a touch, and it steps aside while the bubble shows
// a word being formed, so it never hides what the player is doing.
#pragma once

#include <string>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

class GWNotice : public Platform::ComponentOf<GWNotice> {
public:
    static constexpr float kShowSeconds = 2.4f;
    static constexpr float kFadeInSeconds = 0.15f;
    static constexpr float kFadeOutSeconds = 0.35f;

    GWNotice() = default;
    GWNotice(const GWNotice& other)
        : ComponentOf(other), m_text(other.m_text), m_group(other.m_group), m_pill(other.m_pill), m_bubble(other.m_bubble) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_text);
        map.Remap(m_group);
        map.Remap(m_pill);
        map.Remap(m_bubble);
    }

    // Replaces whatever message shows, and starts its time afresh.
    void Show(const std::string& text, float seconds = kShowSeconds);
    void Hide();
    // The size of the messages that fit; a longer one is written smaller.
    void SetFontSize(int size) { m_fontSize = size; }
    int FontSize() const { return m_fontSize; }
    // The message on screen, or empty.
    std::string ShownText() const { return IsShown() ? m_text->text : std::string(); }
    bool IsShown() const { return m_remaining > 0.0f && m_text != nullptr; }

    void Awake() override;
    void Update(float dt) override;

    // Scene data.
    Platform::Text* m_text = nullptr;
    Platform::ElementGroup* m_group = nullptr;  // on the notice's own object: its fade
    Platform::SceneObject* m_pill = nullptr;     // the background, sized to the text
    Platform::SceneObject* m_bubble = nullptr;   // the word bubble, which has the place first

private:
    float m_remaining = 0.0f;
    float m_shownFor = 0.0f;
    int m_fontSize = 40;  // the text's own size, for messages that fit
};

}  // namespace Glimora::Word
