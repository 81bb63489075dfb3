/*
 * Builds the built-in software renderer from a host's options, passing on just the frame size and
 * the two fonts, as there is no window to configure.
 */
#include "platform/host/SoftwareOffscreen.h"

#include "platform/render/SoftwareRenderer.h"

namespace Platform {

std::unique_ptr<IRenderer> OpenSoftwareOffscreenRenderer(const HostOptions& options, const SpriteStore& sprites,
                                                         Log& log, std::string& description) {
    SoftwareRendererOptions rendererOptions;
    rendererOptions.width = options.width;
    rendererOptions.height = options.height;
    rendererOptions.fontRegular = options.fontRegular;
    rendererOptions.fontBold = options.fontBold;
    auto renderer = SoftwareRenderer::Create(rendererOptions, sprites, log);
    if (!renderer) return nullptr;
    // Written on success alone; NullHost::Start logs it after checking the renderer.
    description = "drawing with the built-in renderer offscreen";
    return renderer;
}

}  // namespace Platform
