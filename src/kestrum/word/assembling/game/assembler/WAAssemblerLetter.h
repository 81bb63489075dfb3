// One letter of the wheel: its pin and glyph, and the tweens that light it up while it is part of
// the word being formed.
#pragma once

#include <memory>
#include <string>

#include "kestrum/tween/core/CTweenChainer.h"
#include "platform/core/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/ElementRect.h"
#include "platform/ui/Image.h"

namespace Kestrum::Word::Assembling {

class WAAssemblerLetter : public Platform::ComponentOf<WAAssemblerLetter> {
public:
    // The glyph is drawn at this share of its sprite's own size.
    static constexpr float kGlyphScale = 0.6f;

    WAAssemblerLetter() = default;
    // A copy takes the scene data only: it gathers its own tweens when it is rendered, and it
    // starts out of any word.
    WAAssemblerLetter(const WAAssemblerLetter& other)
        : ComponentOf(other),
          m_bg(other.m_bg),
          m_letter(other.m_letter),
          m_tweenConnect(other.m_tweenConnect),
          m_tweenDisconnect(other.m_tweenDisconnect) {}

    // Gathers the tweens of the letter's own object (not its children), and shows the letter.
    // A missing sprite leaves its image empty.
    void RenderLetter(const std::string& letterTxt, Platform::SpriteHandle bgSprite,
                      Platform::SpriteHandle letterSprite);
    // Joins (true) or leaves (false) the word: a running animation is finished at once and the
    // "connect" or "disconnect" tweens play. Asking for the state it is in does nothing.
    void SetConnect(bool flag);
    void UpdateLetter(float dt);

    const std::string& Letter() const { return m_letterText; }
    void SetLetter(std::string letter) { m_letterText = std::move(letter); }
    bool IsConnected() const { return m_isConnected; }
    Platform::ElementRect& Rect() const { return Owner().Rect(); }
    // The tweens gathered at RenderLetter; nullptr before it.
    Tween::CTweenChainer* Tweener() const { return m_tweener.get(); }

    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_bg);
        map.Remap(m_letter);
    }

    // Scene data.
    Platform::Image* m_bg = nullptr;      // the pin
    Platform::Image* m_letter = nullptr;  // the glyph
    std::string m_tweenConnect = "connect";
    std::string m_tweenDisconnect = "disconnect";

private:
    std::unique_ptr<Tween::CTweenChainer> m_tweener;
    std::string m_letterText;
    bool m_isConnected = false;
};

}  // namespace Kestrum::Word::Assembling
