// What every tween offers, whether built in code or placed on a scene object.
#pragma once

#include <string>

namespace Kestrum::Tween {

class ITween {
public:
    virtual ~ITween() = default;
    // The identifier by which groups select the tween.
    virtual const std::string& TweenId() const = 0;
    virtual bool IsPlaying() const = 0;
    // Prepares the tween from its configuration; groups call it when they take the tween in.
    virtual void Setup() = 0;
    // (Re)starts from the element's current state.
    virtual void Play() = 0;
    // Stops where it is.
    virtual void Stop() = 0;
    // Jumps to the end.
    virtual void FastForward() = 0;
    // Advances by dt seconds; true while still running, false once it has ended (or was not running).
    virtual bool UpdateTween(float dt) = 0;
};

}  // namespace Kestrum::Tween
