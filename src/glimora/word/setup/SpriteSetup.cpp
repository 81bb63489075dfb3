#include "glimora/word/setup/SpriteSetup.h"

#include <memory>
#include <string>
#include <utility>

#include "glimora/word/core/imaging/GWSpriteManager.h"
#include "glimora/word/core/shared/GWConstants.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

namespace {

using Kestrum::Word::Assembling::Constants;

// The art groups the registry takes, each under the group identifier the game looks it up by.
struct RegistryGroup {
    const char* groupId;
    const char* artGroupId;
};
constexpr RegistryGroup kRegistryGroups[] = {
    {GWConstants::SpriteGroupStage, "stage_panel"},
    {GWConstants::SpriteGroupSymbol, "stage_symbol"},
    {GWConstants::SpriteGroupLevel, "level"},
    {Constants::BannerSpriteGroupId, "banner"},
    {Constants::NoneSpriteGroupId, "none"},
    {"font1", "font1"},
    {"font2", "font2"},
    {"font3", "font3"},
    {"font4", "font4"},
};

// The art's main and level-complete backgrounds, by stage identifier.
constexpr const char* kArtGroupBackground = "bg";
constexpr const char* kArtGroupEndingBackground = "ending_bg";

}  // namespace

Platform::ObjectTemplate BuildSpriteManager(const Platform::SpriteStore& sprites,
                                            const Kestrum::Word::Assembling::StagesData& content) {
    auto root = std::make_shared<Platform::SceneObject>("SpriteManager");
    auto& manager = root->AddComponent<GWSpriteManager>();
    for (const RegistryGroup& group : kRegistryGroups) {
        std::vector<Kestrum::SpriteData> members;
        // A sprite's name is its identifier within its art group.
        for (Platform::SpriteHandle& sprite : sprites.Group(group.artGroupId)) {
            std::string id = sprite->name;
            members.emplace_back(std::move(id), std::move(sprite));
        }
        // The selection looks a level's picture up by the level's own identifier, which is unique
        // across the content; the art names it after its stage as well.
        if (std::string(group.groupId) == GWConstants::SpriteGroupLevel)
            for (const auto& stage : content.Stages)
                for (const auto& level : stage.Levels)
                    if (auto sprite = sprites.Find(group.artGroupId, stage.StaticData.Identity.Id + "_" + level.Identity.Id))
                        members.emplace_back(level.Identity.Id, std::move(sprite));
        manager.m_sprites.emplace_back(group.groupId, std::move(members));
    }
    return root;
}

std::vector<GameSpriteBgData> BuildBackgroundTable(const Platform::SpriteStore& sprites,
                                                   const std::vector<Kestrum::Word::Assembling::StageData>& stages) {
    std::vector<GameSpriteBgData> table;
    for (const Kestrum::Word::Assembling::StageData& stage : stages) {
        const std::string& stageId = stage.StaticData.Identity.Id;
        // A stage whose levels each show their own place has a background per level, named like
        // the level pictures; the set is used only whole, so that no level is left without one.
        std::vector<Platform::SpriteHandle> mains;
        for (const auto& level : stage.Levels) {
            Platform::SpriteHandle own = sprites.Find(kArtGroupBackground, stageId + "_" + level.Identity.Id);
            if (!own) {
                mains.clear();
                break;
            }
            mains.push_back(std::move(own));
        }
        if (mains.empty()) {
            Platform::SpriteHandle main = sprites.Find(kArtGroupBackground, stageId);
            if (!main) continue;
            mains.push_back(std::move(main));
        }
        table.emplace_back(stageId, std::move(mains), sprites.Find(kArtGroupEndingBackground, stageId));
    }
    return table;
}

}  // namespace Glimora::Word
