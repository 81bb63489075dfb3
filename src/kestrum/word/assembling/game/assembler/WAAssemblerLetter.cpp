/*
 * Shows one letter of the wheel and animates its highlight. Rendering gathers the tweens that a
 * later change of connection plays, and the per-frame update moves them on.
 */
#include "kestrum/word/assembling/game/assembler/WAAssemblerLetter.h"

#include "kestrum/extensions/ElementRectExtensions.h"

namespace Kestrum::Word::Assembling {

void WAAssemblerLetter::RenderLetter(const std::string& letterTxt, Platform::SpriteHandle bgSprite,
                                     Platform::SpriteHandle letterSprite) {
    m_tweener = std::make_unique<Tween::CTweenChainer>();
    m_tweener->Add(Owner(), false);
    m_letterText = letterTxt;
    if (m_bg != nullptr) m_bg->sprite = std::move(bgSprite);
    if (m_letter != nullptr) {
        m_letter->sprite = std::move(letterSprite);
        m_letter->SetNativeSize();
        ElementRectExtensions::SetScale(m_letter->Owner().Rect(), {kGlyphScale, kGlyphScale});
    }
}

void WAAssemblerLetter::SetConnect(bool flag) {
    if (flag == m_isConnected) return;
    m_isConnected = flag;
    // The flag has changed even when no render has gathered tweens yet; only the animation is left
    // out.
    if (!m_tweener) return;
    m_tweener->FastForward();
    m_tweener->PlayExistingTween({flag ? m_tweenConnect : m_tweenDisconnect});
}

void WAAssemblerLetter::UpdateLetter(float dt) {
    if (m_tweener) m_tweener->Update(dt);
}

}  // namespace Kestrum::Word::Assembling
