// The built-in drawing backend: the draw list carried out pixel by pixel into a frame in memory,
// with no windowing or graphics library, for pictures of runs without a screen. It draws what the
// SDL backend draws, the same way: the same pixel snapping, slicing, pre-sized sprites, nearest
// sampling, blending and font metrics.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/RasterFont.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftwareRaster.h"
#include "platform/render/SpriteStore.h"

namespace Platform {

struct SoftwareRendererOptions {
    int width = 540;
    int height = 960;
    std::filesystem::path fontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path fontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    Color clearColor{0.10f, 0.12f, 0.20f, 1.0f};
};

class SoftwareRenderer final : public IRenderer {
public:
    // None, with an error line, when a font cannot be read or the size is no frame.
    static std::unique_ptr<SoftwareRenderer> Create(const SoftwareRendererOptions& options, const SpriteStore& sprites,
                                                    Log& log);
    ~SoftwareRenderer() override;
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    void DrawFrame(const World& world) override;
    bool SaveScreenshot(const std::filesystem::path& path) override;
    Vector2 OutputSize() const override;

    // The last frame: RGBA, rows top to bottom.
    const std::vector<std::uint8_t>& Pixels() const { return m_frame.Pixels(); }
    std::size_t CachedGlyphCount() const;
    // Greyscale and pre-sized copies of sprite images kept for the next frames.
    std::size_t CachedImageCount() const { return m_greyImages.size() + m_sizedImages.size(); }

private:
    SoftwareRenderer(const SoftwareRendererOptions& options, const SpriteStore& sprites, Log& log,
                     std::unique_ptr<RasterFont> regular, std::unique_ptr<RasterFont> bold);

    void Execute(const DrawQuad& quad);
    // The pieces placed on whole pixels, the borders shrunk together when the rectangle is smaller.
    void Execute(const DrawNineSlice& slice);
    void Execute(const DrawTextRun& run);
    void Execute(const DrawMesh& mesh);
    // Draws the image (or the source part of it) stretched over the rectangle, rotated and scaled
    // by the transform; an image of the sprite store given by sizedTextureId is drawn from a copy
    // resized to the pixels it covers.
    void DrawImageInRect(const ImageView& image, const std::optional<PixelRect>& source, const Affine2D& world,
                         const Rect& localRect, Color tint, int sizedTextureId = kNoSizedImage,
                         bool greyscale = false);
    static constexpr int kNoSizedImage = -1000;
    // The sprite store's pixels, greyed when asked; none for no such image.
    std::optional<ImageView> ImageFor(int textureId, bool greyscale);
    // The image resized once to the size it is drawn at; none when it has that size already.
    std::optional<ImageView> SizedImageFor(int textureId, bool greyscale, int width, int height);

    SoftwareRendererOptions m_options;
    const SpriteStore& m_sprites;
    Log& m_log;
    FrameBuffer m_frame;
    std::unique_ptr<RasterFont> m_regular;
    std::unique_ptr<RasterFont> m_bold;
    std::unordered_map<int, ImageData> m_greyImages;
    // Whether each sprite image drawn so far is opaque all over, by texture id.
    std::unordered_map<int, bool> m_opaqueImages;
    struct SizedImage {
        ImageData pixels;
        std::uint64_t lastFrame;
        bool opaque;
    };
    std::unordered_map<std::uint64_t, SizedImage> m_sizedImages;
    std::uint64_t m_frameNumber = 0;
    // Reused between runs of text: the line's coverage and its coloured pixels.
    CoverageImage m_coverage;
    std::vector<std::uint8_t> m_textPixels;
    // Rebuilt every frame; kept to reuse its memory.
    DrawList m_drawList;
};

}  // namespace Platform
