// The interfaces through which the game controller drives the objects of the game scene.
#pragma once

#include <string>

#include "kestrum/core/ISceneStarter.h"
#include "kestrum/core/ISystem.h"
#include "kestrum/word/assembling/core/GameData.h"
#include "platform/core/Sprite.h"

namespace Kestrum::Word::Assembling {

class IGameObject {
public:
    virtual ~IGameObject() = default;
    // Once, while the scene's controllers are initialised; look up systems here.
    virtual void InitObject(Core::ISceneStarter& sceneStarter) = 0;
    // Once, when the puzzle starts.
    virtual void OnStartGame(const InitGameData& gameData) = 0;
};

class IUpdateableObject : public virtual IGameObject {
public:
    virtual void UpdateObject(float dt) = 0;
};

class IGameCoreController {
public:
    virtual ~IGameCoreController() = default;
    // The puzzle accepts input.
    virtual bool IsPlayable() const = 0;
    virtual bool AssembleWord(const std::string& word) = 0;
    virtual bool UseHint(bool isFree) = 0;
    virtual void SetNextLevel() = 0;
    virtual void ClaimBonus() = 0;
};

class IGameControllerObject : public virtual IGameObject {
public:
    virtual IGameCoreController* CoreController() const = 0;
    // Set by the controller right after InitObject.
    virtual void SetCoreController(IGameCoreController* controller) = 0;
};

class IGameStateable : public virtual IGameObject {
public:
    // Every frame after the last word is found until the level-complete view opens; true while
    // the object still has an animation to play out.
    virtual bool OnPostGamePlay(float dt) = 0;
};

class ISpriteManager : public virtual Core::ISystem {
public:
    // The sprite, or nullptr.
    virtual Platform::SpriteHandle GetSpriteById(const std::string& groupId, const std::string& id) const = 0;
};

}  // namespace Kestrum::Word::Assembling
