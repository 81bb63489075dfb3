// The SDL2 drawing backend: an accelerated window (software when that fails) or an offscreen
// software surface for headless runs.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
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
    bool SaveScreenshot(const std::filesystem::path& path) override;
    Vector2 OutputSize() const override;

    SDL_Window* Window() const { return m_window; }
    // Which SDL renderer drew: "software", "opengl", ...
    std::string RendererName() const;
    std::size_t CachedTextCount() const { return m_textCache.size(); }
    // Pictures made at run time that are uploaded now; each goes once no element holds it.
    std::size_t UploadedRuntimeTextureCount() const { return m_runtimeTextures.size(); }
    // Tinted copies of sprite images kept for the next frames (the software renderer makes them).
    std::size_t TintedTextureCount() const { return m_tintedTextures.size(); }

private:
    SdlRenderer(const RendererOptions& options, const SpriteStore& sprites, Log& log);
    bool Open();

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
    SDL_Texture* TextureFor(int textureId, bool greyscale);
    // Uploaded at its first draw; nullptr when the backend cannot hold it.
    SDL_Texture* RuntimeTextureFor(const TextureHandle& image);
    // The image resized once to the size it is drawn at, so the software path blits it 1:1.
    SDL_Texture* SizedTextureFor(int textureId, bool greyscale, int width, int height);
    TTF_Font* FontFor(int pixelSize, bool bold);

    RendererOptions m_options;
    const SpriteStore& m_sprites;
    Log& m_log;
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    float m_outputHeight = 0.0f;

    std::unordered_map<int, SDL_Texture*> m_textures;       // by texture id
    std::unordered_map<int, SDL_Texture*> m_greyTextures;   // greyscale variants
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
