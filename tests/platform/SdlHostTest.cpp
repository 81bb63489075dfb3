// The desktop host on SDL's dummy video driver, with window events pushed as SDL would send them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/host/sdl/SdlHost.h"
#include "platform/input/InputSystem.h"
#include "platform/render/SpriteStore.h"
#include "support/WorldFixture.h"

namespace {

class SdlHostTest : public TestSupport::WorldFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(host.Start(Platform::HostOptions{}, sprites));
        host.PumpEvents(input, *world, false);  // whatever the window's opening sent
        pauses = world->AddPauseListener([this](bool paused) { heard.push_back(paused); });
    }
    void Push(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    Platform::SpriteStore sprites;
    Platform::InputSystem input{*world};
    Platform::SdlHost host{log};
    Platform::Connection pauses;
    std::vector<bool> heard;
};

// A pause saves the progress: the hide-and-show of a window being set up is none, a real
// minimising is one, and the restore after it resumes.
TEST_F(SdlHostTest, AWindowHiddenAndShownWithinOneFrameIsNoPause) {
    Push(SDL_WINDOWEVENT_SHOWN);
    Push(SDL_WINDOWEVENT_HIDDEN);
    Push(SDL_WINDOWEVENT_SHOWN);
    EXPECT_TRUE(host.PumpEvents(input, *world, false));
    EXPECT_TRUE(heard.empty());

    Push(SDL_WINDOWEVENT_MINIMIZED);
    host.PumpEvents(input, *world, false);
    Push(SDL_WINDOWEVENT_RESTORED);
    host.PumpEvents(input, *world, false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
