#include "kestrum/word/assembling/game/assembler/WAAssemblerProgress.h"

#include <cstddef>

#include "kestrum/extensions/ElementRectExtensions.h"

namespace Kestrum::Word::Assembling {

namespace {

// Code points, so that a letter outside ASCII counts once.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

std::string ToUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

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
    if (m_text != nullptr) m_text->text = ToUpper(letter);
    ElementRectExtensions::SetSize(Owner().Rect(),
                                   {kCharacterWidth * static_cast<float>(CharacterCount(letter)), kHeight});
}

void WAAssemblerProgress::OnSubmitted(bool /*isCorrect*/) {
    if (IsRejecting()) m_tweener->FastForward();
    if (m_text != nullptr) m_text->text.clear();
    Owner().SetActive(false);
}

void WAAssemblerProgress::OnRejected() {
    if (m_tweener == nullptr || !Owner().ActiveSelf() ||
        !m_tweener->PlayExistingTween({kTweenRejected}, [this] { OnSubmitted(false); }))
        OnSubmitted(false);
}

}  // namespace Kestrum::Word::Assembling
