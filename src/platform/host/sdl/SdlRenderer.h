// The SDL2 drawing backend: an accelerated window (software when that fails) or an offscreen
// software surface for headless runs.
#pragma once

#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/PictureWork.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteStore.h"
#include "platform/render/Texture.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace Platform {

struct RendererOptions {
    int width = 540;
    int height = 960;
    bool window = false;        // false: an offscreen surface
    int windowWidth = 0;        // the window's own size, the frame letterboxed in it (0: the frame's)
    int windowHeight = 0;
    bool fullscreen = false;    // the window fills the screen, the frame letterboxed in it
    bool vsync = true;          // window only
    std::string title = "Glimora Word";
    std::filesystem::path fontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path fontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    Color clearColor{0.10f, 0.12f, 0.20f, 1.0f};
};

class SdlRenderer final : public IRenderer {
public:
    // None, with an error line, when SDL cannot give what was asked for.
    static std::unique_ptr<SdlRenderer> Create(const RendererOptions& options, const SpriteStore& sprites, Log& log);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void DrawFrame(const World& world) override;
    bool DrawFrameWhenReady(const World& world) override;
    bool SaveScreenshot(const std::filesystem::path& path) override;
    Vector2 OutputSize() const override;

    SDL_Window* Window() const { return m_window; }
    // Which SDL renderer drew: "software", "opengl", ...
    std::string RendererName() const;
    std::size_t CachedTextCount() const { return m_textCache.size(); }
    // Pictures made at run time that are uploaded now; each goes once no element holds it.
    std::size_t UploadedRuntimeTextureCount() const { return m_runtimeTextures.size(); }
    // Sprite images uploaded now (greyed and resized copies included); each goes once it has not
    // been drawn for a while.
    std::size_t UploadedImageCount() const {
        return m_textures.size() + m_greyTextures.size() + m_sizedTextures.size();
    }
    // Tinted copies of sprite images kept for the next frames (the software renderer makes them).
    std::size_t TintedTextureCount() const { return m_tintedTextures.size(); }

private:
    SdlRenderer(const RendererOptions& options, const SpriteStore& sprites, Log& log);
    bool Open();

    using Clock = std::chrono::steady_clock;
    // Makes ready what the draw list shows: images decoded (on the picture workers) and uploaded,
    // text rendered, and on the software renderer the resized copies. Work on the frame thread
    // stops at the deadline; true once everything is ready.
    bool PreparePictures(Clock::time_point deadline, bool holding);
    bool PrepareImage(int textureId, bool greyscale, bool mayUpload);
    // Draws the prepared draw list, lets go of what has not been drawn for a while, and shows it.
    void DrawPrepared();
    void ReleaseUnused();

    void Execute(const DrawQuad& quad);
    // The pieces placed on whole pixels, the borders shrunk together when the rectangle is smaller.
    void Execute(const DrawNineSlice& slice);
    void Execute(const DrawTextRun& run);
    void Execute(const DrawMesh& mesh);
    // Draws the texture (or the source part of it) stretched over the rectangle, rotated and scaled
    // by the transform.
    void DrawTextureInRect(SDL_Texture* texture, const Affine2D& world, const Rect& localRect, Color tint,
                           int sizedTextureId = kNoSizedTexture, bool greyscale = false,
                           const SDL_Rect* source = nullptr);
    static constexpr int kNoSizedTexture = -1000;
    // A solid rectangle of the colour, blended unless it is opaque.
    void Fill(const PixelRect& area, Color color);
    // On the software renderer a tinted 1:1 copy costs several times an untinted one: a sprite
    // image is tinted once into a texture of its own, copied untinted for as long as it is drawn
    // with that tint. Every such copy goes this way, so a frame's pixels depend on its draw list
    // alone. nullptr when no texture can be made.
    SDL_Texture* TintedTextureFor(SDL_Texture* texture, int textureId, bool greyscale, int width, int height,
                                  Color tint);
    void ForgetUnusedTints();
    // The uploaded image, or none (not prepared, or it cannot be drawn).
    SDL_Texture* TextureFor(int textureId, bool greyscale);
    // Uploaded at its first draw; nullptr when the backend cannot hold it.
    SDL_Texture* RuntimeTextureFor(const TextureHandle& image);
    // The image resized once to the size it is drawn at, so the software path blits it 1:1; made
    // on the picture workers. None while it is being made, or when the image is drawn at its own
    // size, or under an accelerated renderer, which scales on the graphics card.
    SDL_Texture* SizedTextureFor(int textureId, bool greyscale, int width, int height);
    // Whether an image drawn at that size is drawn from a resized copy.
    bool WantsSizedCopy(int textureId, int width, int height) const;
    // Asks for the resized copy when the image is drawn at that size for a second frame running
    // (a size passed through in a tween is not worth making), or at once when asked to.
    void WantSizedTexture(int textureId, bool greyscale, int width, int height, bool now);
    // A text run rendered and cached; false when it cannot be.
    bool PrepareText(const DrawTextRun& run);
    TTF_Font* FontFor(int pixelSize, bool bold);

    RendererOptions m_options;
    const SpriteStore& m_sprites;
    Log& m_log;
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    float m_outputHeight = 0.0f;

    // Accelerated renderers scale on the graphics card; the software one blits 1:1 fast only.
    bool m_resizesOnCpu = false;
    std::uint32_t m_textureFormat = 0;  // an SDL pixel format
    PictureWork m_work;
    struct ImageEntry {
        SDL_Texture* texture;  // none for an image that cannot be drawn
        std::uint64_t lastFrame;
    };
    std::unordered_map<int, ImageEntry> m_textures;       // by texture id
    std::unordered_map<int, ImageEntry> m_greyTextures;   // greyscale variants
    // The size each image was last drawn at, by texture id * 2 + greyscale, to tell a settled
    // size from one a tween passes through.
    struct DrawnSize {
        int width;
        int height;
        std::uint64_t frame;
    };
    std::unordered_map<std::uint64_t, DrawnSize> m_drawnSizes;
    // Since when frames have been held for their pictures.
    std::optional<Clock::time_point> m_holdingSince;
    std::unordered_map<int, TTF_Font*> m_fonts;             // by pixel size * 2 + bold
    struct SizedEntry {
        SDL_Texture* texture;
        std::uint64_t lastFrame;
    };
    std::unordered_map<std::uint64_t, SizedEntry> m_sizedTextures;  // by texture id, greyscale, size
    // By the pixels' address; the weak holder tells a released picture from a new one at the
    // same address.
    struct RuntimeEntry {
        std::weak_ptr<const ImageData> image;
        SDL_Texture* texture;
    };
    std::unordered_map<const ImageData*, RuntimeEntry> m_runtimeTextures;

    // Rendered strings, kept while they are drawn; re-rendered only when something changes.
    struct TextKey {
        std::string text;
        int pixelSize;
        bool bold;
        std::uint32_t rgba;
        bool operator==(const TextKey&) const = default;
    };
    struct TextKeyHash {
        std::size_t operator()(const TextKey& k) const;
    };
    struct TextEntry {
        SDL_Texture* texture;
        int width;
        int height;
        std::uint64_t lastFrame;
    };
    std::unordered_map<TextKey, TextEntry, TextKeyHash> m_textCache;

    bool m_pretints = false;  // the software renderer
    struct TintKey {
        int textureId;
        bool greyscale;
        int width;
        int height;
        std::uint32_t rgba;
        bool operator==(const TintKey&) const = default;
    };
    struct TintKeyHash {
        std::size_t operator()(const TintKey& k) const;
    };
    struct TintedEntry {
        SDL_Texture* texture;
        std::uint64_t lastFrame;
    };
    std::unordered_map<TintKey, TintedEntry, TintKeyHash> m_tintedTextures;
    std::uint64_t m_frame = 0;
    // Rebuilt every frame; kept to reuse its memory.
    DrawList m_drawList;
};

}  // namespace Platform
