// The word bubble above the wheel: the letters joined so far, in capitals, while a word is formed.
#pragma once

#include <memory>
#include <string>

#include "kestrum/tween/core/CTweenChainer.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Kestrum::Word::Assembling {

class WAAssemblerProgress : public Platform::ComponentOf<WAAssemblerProgress> {
public:
    // The bubble's rectangle grows by this much per character; its height stays.
    static constexpr float kCharacterWidth = 35.0f;
    static constexpr float kHeight = 75.0f;
    // The tweens under the bubble that say "not a word"; the bubble hides when they end.
    static constexpr const char* kTweenRejected = "wrong";

    WAAssemblerProgress() = default;
    WAAssemblerProgress(const WAAssemblerProgress& other) : ComponentOf(other), m_bg(other.m_bg), m_text(other.m_text) {}

    // Hidden until the first letter joins.
    void InitProgress();
    // Advances the rejection's tweens.
    void UpdateProgress(float dt);
    // Also cuts a rejection short: the new word shows at once.
    void OnChangeText(const std::string& letter);
    // Right and wrong words alike: the text empties and the bubble hides.
    void OnSubmitted(bool isCorrect);
    // A word that is not a word: it stays in the bubble while the "wrong" tweens play, then the
    // bubble empties and hides. Without such tweens it hides at once.
    void OnRejected();
    bool IsRejecting() const { return m_tweener != nullptr && m_tweener->IsPlaying(); }

    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_bg);
        map.Remap(m_text);
    }

    // Scene data.
    Platform::Image* m_bg = nullptr;
    Platform::Text* m_text = nullptr;

private:
    std::unique_ptr<Tween::CTweenChainer> m_tweener;
};

}  // namespace Kestrum::Word::Assembling
