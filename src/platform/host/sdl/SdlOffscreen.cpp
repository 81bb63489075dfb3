#include "platform/host/sdl/SdlOffscreen.h"

#include <SDL.h>

#include "platform/host/sdl/SdlHost.h"
#include "platform/host/sdl/SdlRenderer.h"

namespace Platform {

namespace {

// SDL is ended with the last picture drawn, as a window's host ends it with the window.
class OffscreenRenderer final : public IRenderer {
public:
    explicit OffscreenRenderer(std::unique_ptr<SdlRenderer> renderer) : m_renderer(std::move(renderer)) {}
    ~OffscreenRenderer() override {
        m_renderer.reset();
        SDL_Quit();
    }
    void DrawFrame(const World& world) override { m_renderer->DrawFrame(world); }
    bool SaveScreenshot(const std::filesystem::path& path) override { return m_renderer->SaveScreenshot(path); }
    Vector2 OutputSize() const override { return m_renderer->OutputSize(); }

private:
    std::unique_ptr<SdlRenderer> m_renderer;
};

}  // namespace

std::unique_ptr<IRenderer> OpenSdlOffscreenRenderer(const HostOptions& options, const SpriteStore& sprites, Log& log,
                                                    std::string& description) {
    // Left to itself SDL looks for a display and a sound card and complains when there is none.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    auto renderer = SdlRenderer::Create(SdlRendererOptions(options, false), sprites, log);
    if (!renderer) {
        SDL_Quit();
        return nullptr;
    }
    description = "drawing with the " + renderer->RendererName() + " renderer offscreen";
    return std::make_unique<OffscreenRenderer>(std::move(renderer));
}

}  // namespace Platform
