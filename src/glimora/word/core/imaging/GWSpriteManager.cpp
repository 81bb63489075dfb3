/*
 * Turns the scene's sprite groups into nested hash tables, group to member to sprite, and answers
 * look-ups from them. InitSystem has to run first: until then the tables are empty and a look-up
 * returns nullptr.
 */
#include "glimora/word/core/imaging/GWSpriteManager.h"

#include "platform/scene/World.h"

namespace Glimora::Word {

void GWSpriteManager::InitSystem() {
    // Starting empty lets a second call rebuild the tables without reporting its own earlier
    // entries as repeats.
    m_spriteCollections.clear();
    Platform::World* world = GetWorld();
    const auto reportSetupFault = [world](const std::string& problem) {
        if (world) world->GetLog().Error(problem);
    };
    for (const WordSpriteData& group : m_sprites) {
        const auto [collection, added] = m_spriteCollections.try_emplace(group.m_group);
        if (!added) {
            reportSetupFault("two sprite groups are called " + group.m_group);
            // A repeated group is skipped whole; its members are not merged into the first one.
            continue;
        }
        for (const Kestrum::SpriteData& member : group.m_data)
            if (!collection->second.try_emplace(member.m_id, member.m_sprite).second)
                reportSetupFault("two sprites of group " + group.m_group + " are called " + member.m_id);
    }
}

Platform::SpriteHandle GWSpriteManager::GetSpriteById(const std::string& groupId, const std::string& id) const {
    const auto collection = m_spriteCollections.find(groupId);
    if (collection == m_spriteCollections.end()) return nullptr;
    const auto member = collection->second.find(id);
    return member == collection->second.end() ? nullptr : member->second;
}

}  // namespace Glimora::Word
