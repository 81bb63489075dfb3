// The scene data of the puzzle screen "Game": background, top bar, board, wheel, HUD buttons,
// the level-complete, bonus and ad views, the screen manager and the game controller.
#pragma once

#include <vector>

#include "kestrum/word/assembling/core/ContentData.h"
#include "platform/input/InputSystem.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

struct GameSceneAssets {
    const Platform::SpriteStore& sprites;
    const Kestrum::Word::Assembling::StagesData& content;  // for the stage backgrounds and the board's rows
    Platform::InputSystem* input = nullptr;                 // for keyboard play; none: no keyboard
};

// Builds the scene's objects; the engine object with the systems comes first, as in every scene.
void BuildGameScene(Platform::World& world, const std::vector<Platform::ObjectTemplate>& systems,
                    const GameSceneAssets& assets);

// The most words of any sub-level of the content: the board needs that many rows.
int BoardRowsFor(const Kestrum::Word::Assembling::StagesData& content);

}  // namespace Glimora::Word
