#include "glimora/word/core/game/GWNotice.h"

#include <algorithm>
#include <cstddef>

#include "kestrum/extensions/StringExt.h"

namespace Glimora::Word {

namespace {

// About the width of a bold character of the game's font, relative to its size; the pill is
// sized from it since a text element does not measure itself.
constexpr float kCharacterWidth = 0.60f;
constexpr float kPillPadding = 90.0f;
constexpr float kPillMaxWidth = 1020.0f;

}  // namespace

void GWNotice::Awake() {
    if (m_group != nullptr) m_group->alpha = 0.0f;
    if (m_text != nullptr) m_fontSize = m_text->fontSize;
}

void GWNotice::Show(const std::string& text, float seconds) {
    if (m_text == nullptr) return;
    m_text->text = text;
    m_remaining = std::max(seconds, kFadeInSeconds + kFadeOutSeconds);
    m_shownFor = 0.0f;
    // A long message is written smaller rather than cut at the screen's edges.
    const float perSize = static_cast<float>(Kestrum::StringExt::CharacterCount(text)) * kCharacterWidth;
    const int fitting = perSize > 0.0f ? static_cast<int>((kPillMaxWidth - kPillPadding) / perSize) : m_fontSize;
    m_text->fontSize = std::max(1, std::min(m_fontSize, fitting));
    if (m_pill != nullptr) m_pill->Rect().sizeDelta.x = std::min(perSize * static_cast<float>(m_text->fontSize) + kPillPadding, kPillMaxWidth);
    Update(0.0f);
}

void GWNotice::Hide() {
    m_remaining = 0.0f;
    if (m_group != nullptr) m_group->alpha = 0.0f;
}

void GWNotice::Update(float dt) {
    if (m_remaining <= 0.0f) return;
    m_shownFor += dt;
    m_remaining -= dt;
    if (m_remaining <= 0.0f) {
        Hide();
        return;
    }
    const float in = std::min(1.0f, m_shownFor / kFadeInSeconds);
    const float out = std::min(1.0f, m_remaining / kFadeOutSeconds);
    const bool bubbleShows = m_bubble != nullptr && m_bubble->ActiveSelf();
    if (m_group != nullptr) m_group->alpha = bubbleShows ? 0.0f : std::min(in, out);
}

}  // namespace Glimora::Word
