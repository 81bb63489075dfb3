// The browser's drawing backend: the draw list carried out with WebGL (OpenGL ES 2) on the page's
// canvas, in batches of textured triangles; sprites, pictures made at run time and lines of text
// (rasterised with stb_truetype from the fonts in the bundle) are uploaded once and kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/RasterFont.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteStore.h"
#include "platform/render/Texture.h"

namespace Platform {

struct WebGlRendererOptions {
    std::string canvasSelector = "#canvas";
    std::filesystem::path fontRegular = "/fonts/DejaVuSans.ttf";
    std::filesystem::path fontBold = "/fonts/DejaVuSans-Bold.ttf";
    Color clearColor{0.10f, 0.12f, 0.20f, 1.0f};
};

class WebGlRenderer final : public IRenderer {
public:
    // None, with an error line, when the page has no WebGL or a font cannot be read.
    static std::unique_ptr<WebGlRenderer> Create(const WebGlRendererOptions& options, const SpriteStore& sprites,
                                                 Log& log);
    ~WebGlRenderer() override;
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    void DrawFrame(const World& world) override;
    // The frame drawn again and read back: the browser keeps no drawn frame once it is shown.
    bool SaveScreenshot(const std::filesystem::path& path) override;
    // The canvas's drawing buffer, which the host keeps at the page's size.
    Vector2 OutputSize() const override;

    std::size_t CachedTextCount() const { return m_texts.size(); }
    // The browser took the GPU's memory away (a phone does that to a page in the background) and
    // gave a fresh context back: everything uploaded is uploaded again as it is drawn.
    void ContextRestored();

private:
    using GlName = unsigned int;
    struct Vertex {
        float x, y;  // screen pixels, y up
        float u, v;
        float r, g, b, a;
    };
    struct SizedTexture {
        GlName name = 0;
        int width = 0;
        int height = 0;
    };
    struct TextEntry {
        SizedTexture texture;
        std::uint64_t lastFrame = 0;
    };
    struct RuntimeTexture {
        std::weak_ptr<const ImageData> image;
        SizedTexture texture;
    };

    WebGlRenderer(const WebGlRendererOptions& options, const SpriteStore& sprites, Log& log, int context,
                  std::unique_ptr<RasterFont> regular, std::unique_ptr<RasterFont> bold);
    bool PrepareProgram();
    void ForgetUploads();

    void Execute(const DrawQuad& quad);
    void Execute(const DrawNineSlice& slice);
    void Execute(const DrawTextRun& run);
    void Execute(const DrawMesh& mesh);

    // The rectangle (local units) through the transform, the texture's part on it; whole pixels
    // when it is neither rotated nor mirrored, as the other backends place it.
    void AddQuad(const SizedTexture& texture, const PixelRect& part, const Affine2D& transform, const Rect& rect,
                 Color tint);
    // A piece at screen pixels (y down, as the nine-slice layout gives them).
    void AddScreenPiece(const SizedTexture& texture, const PixelRect& part, float left, float top, float right,
                        float bottom, Color tint);
    void Use(GlName texture);
    void Flush();

    SizedTexture SpriteTexture(int textureId, bool greyscale);
    SizedTexture PictureTexture(const TextureHandle& picture);
    static SizedTexture Upload(int width, int height, const std::uint8_t* rgba);
    void ForgetUnused();

    WebGlRendererOptions m_options;
    const SpriteStore& m_sprites;
    Log& m_log;
    int m_context;
    std::unique_ptr<RasterFont> m_regular;
    std::unique_ptr<RasterFont> m_bold;
    GlName m_program = 0;
    GlName m_buffer = 0;
    int m_screenUniform = -1;
    SizedTexture m_white;
    std::unordered_map<int, SizedTexture> m_spriteTextures;  // by texture id, greyed ones by ~id
    std::unordered_map<const ImageData*, RuntimeTexture> m_pictures;
    std::unordered_map<std::string, TextEntry> m_texts;
    int m_width = 0;
    int m_height = 0;
    std::uint64_t m_frame = 0;
    const World* m_lastWorld = nullptr;
    GlName m_boundTexture = 0;
    std::vector<Vertex> m_batch;
    DrawList m_drawList;
    CoverageImage m_coverage;
    std::vector<std::uint8_t> m_textPixels;
};

}  // namespace Platform
