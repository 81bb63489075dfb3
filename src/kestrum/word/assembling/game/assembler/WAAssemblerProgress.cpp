/*
 * Shows, resizes and hides the word bubble. A change of text opens it, and a submitted word
 * empties and hides it; a rejected word plays its tweens first and then takes that same way out.
 */
#include "kestrum/word/assembling/game/assembler/WAAssemblerProgress.h"

#include "kestrum/extensions/ElementRectExtensions.h"
#include "kestrum/extensions/StringExt.h"

namespace Kestrum::Word::Assembling {

void WAAssemblerProgress::InitProgress() {
    m_tweener = std::make_unique<Tween::CTweenChainer>();
    m_tweener->Add(Owner(), true);
    Owner().SetActive(false);
}

void WAAssemblerProgress::UpdateProgress(float dt) {
    if (m_tweener) m_tweener->Update(dt);
}

void WAAssemblerProgress::OnChangeText(const std::string& letter) {
    // Finished rather than stopped, so that the bubble is back in place and in its colour.
    if (IsRejecting()) m_tweener->FastForward();
    Owner().SetActive(true);
    if (m_text != nullptr) m_text->text = StringExt::ToUpper(letter);
    // Three characters give a width of 3 x 35 = 105.
    ElementRectExtensions::SetSize(Owner().Rect(),
                                   {kCharacterWidth * static_cast<float>(StringExt::CharacterCount(letter)), kHeight});
}

void WAAssemblerProgress::OnSubmitted(bool /*isCorrect*/) {
    if (IsRejecting()) m_tweener->FastForward();
    if (m_text != nullptr) m_text->text.clear();
    Owner().SetActive(false);
}

void WAAssemblerProgress::OnRejected() {
    // The bubble hides on one of two ways: in the callback of the tweens, or directly below when
    // it has no tweener, is already hidden or no tween started.
    if (m_tweener == nullptr || !Owner().ActiveSelf() ||
        !m_tweener->PlayExistingTween({kTweenRejected}, [this] { OnSubmitted(false); }))
        OnSubmitted(false);
}

}  // namespace Kestrum::Word::Assembling
