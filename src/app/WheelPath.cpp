#include "app/WheelPath.h"

#include "kestrum/extensions/StringExt.h"
#include "kestrum/word/assembling/game/assembler/WAAssemblerLetter.h"
#include "kestrum/word/assembling/game/assembler/WAWordAssembler.h"
#include "platform/scene/World.h"

namespace Glimora::App {

std::optional<std::vector<Platform::Vector2>> WheelPathFor(const Platform::World& world, std::string_view word) {
    const auto* wheel = world.FindComponent<Kestrum::Word::Assembling::WAWordAssembler>();
    if (wheel == nullptr || word.empty()) return std::nullopt;
    const auto& letters = wheel->Letters();
    std::vector<bool> used(letters.size(), false);
    std::vector<Platform::Vector2> path;
    for (const char c : word) {
        bool found = false;
        for (std::size_t i = 0; i < letters.size() && !found; ++i) {
            if (used[i] || letters[i] == nullptr || !letters[i]->Owner().ActiveInHierarchy()) continue;
            if (!Kestrum::StringExt::IsEqual(letters[i]->Letter(), std::string_view(&c, 1))) continue;
            const Platform::ElementRect& rect = letters[i]->Rect();
            const Platform::Rect local = rect.LocalRect();
            path.push_back(rect.WorldMatrix().Apply({local.x + local.width / 2, local.y + local.height / 2}));
            used[i] = found = true;
        }
        if (!found) return std::nullopt;
    }
    return path;
}

}  // namespace Glimora::App
