// The sprite registry: every picture the game chooses at run time, looked up by group and member
// identifier. An engine system, so it lives for the whole run.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "glimora/word/core/imaging/WordSpriteData.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "platform/scene/Component.h"

namespace Glimora::Word {

class GWSpriteManager : public Platform::ComponentOf<GWSpriteManager>,
                        public Kestrum::Word::Assembling::ISpriteManager {
public:
    GWSpriteManager() = default;
    // A copy takes the groups; it builds its own look-up tables when it is initialised.
    GWSpriteManager(const GWSpriteManager& other)
        : ISystem(other), ComponentOf(other), ISpriteManager(other), m_sprites(other.m_sprites) {}

    // Builds the look-up tables from m_sprites. A repeated group, or a repeated member within a
    // group, is a fault of the scene setup: it is reported and the first one stays.
    void InitSystem() override;
    void StartSystem(Kestrum::Core::KesEngine&) override {}
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}

    // nullptr, without a message, for an unknown group or member: the caller shows an empty image.
    Platform::SpriteHandle GetSpriteById(const std::string& groupId, const std::string& id) const override;

    // Scene data.
    std::vector<WordSpriteData> m_sprites;

private:
    using SpriteCollection = std::unordered_map<std::string, Platform::SpriteHandle>;
    std::unordered_map<std::string, SpriteCollection> m_spriteCollections;
};

}  // namespace Glimora::Word
