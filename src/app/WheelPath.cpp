/*
 * Finds the letter wheel in the world, asks it which letters spell the word and returns the middle
 * of each letter in screen pixels.
 */
#include "app/WheelPath.h"

#include "kestrum/word/assembling/game/assembler/WAAssemblerLetter.h"
#include "kestrum/word/assembling/game/assembler/WAWordAssembler.h"
#include "platform/scene/World.h"

namespace Glimora::App {

std::optional<std::vector<Platform::Vector2>> WheelPathFor(const Platform::World& world, std::string_view word) {
    const auto* wheel = world.FindComponent<Kestrum::Word::Assembling::WAWordAssembler>();
    if (wheel == nullptr || word.empty()) return std::nullopt;
    const auto letters = wheel->LettersSpelling(word);
    if (letters.empty()) return std::nullopt;
    std::vector<Platform::Vector2> path;
    for (const auto* letter : letters) {
        const Platform::ElementRect& rect = letter->Rect();
        const Platform::Rect local = rect.LocalRect();
        // The middle is taken in the letter's own space and then mapped, so it holds for a turned
        // or scaled letter too.
        path.push_back(rect.WorldMatrix().Apply({local.x + local.width / 2, local.y + local.height / 2}));
    }
    return path;
}

}  // namespace Glimora::App
