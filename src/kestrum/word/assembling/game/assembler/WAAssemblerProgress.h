// The word bubble above the wheel: the letters joined so far, in capitals, while a word is formed.
#pragma once

#include <string>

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

    WAAssemblerProgress() = default;
    WAAssemblerProgress(const WAAssemblerProgress& other) : ComponentOf(other), m_bg(other.m_bg), m_text(other.m_text) {}

    // Hidden until the first letter joins.
    void InitProgress();
    void UpdateProgress(float /*dt*/) {}
    void OnChangeText(const std::string& letter);
    // Right and wrong words alike: the text empties and the bubble hides.
    void OnSubmitted(bool isCorrect);

    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_bg);
        map.Remap(m_text);
    }

    // Scene data.
    Platform::Image* m_bg = nullptr;
    Platform::Text* m_text = nullptr;
};

}  // namespace Kestrum::Word::Assembling
