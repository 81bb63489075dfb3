// What a scene's starter offers its controllers: the engine and the sibling controllers.
#pragma once

#include <vector>

#include "kestrum/core/ISceneController.h"

namespace Kestrum::Core {

class KesEngine;

class ISceneStarter {
public:
    virtual ~ISceneStarter() = default;
    virtual KesEngine* Engine() const = 0;
    // The collected controllers in the order they were first listed.
    virtual const std::vector<ISceneController*>& Controllers() const = 0;

    // The first controller that is a T, or nullptr.
    template <class T>
    T* GetController() const {
        for (ISceneController* controller : Controllers())
            if (auto* t = dynamic_cast<T*>(controller)) return t;
        return nullptr;
    }
};

}  // namespace Kestrum::Core
