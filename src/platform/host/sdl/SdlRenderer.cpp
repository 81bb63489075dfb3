#include "platform/host/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <variant>

#include "platform/render/Screenshot.h"

namespace Platform {

namespace {

constexpr int kWhiteTexture = DrawQuad::kPlain;  // a 1x1 white image for quads without a texture
// Text unused for this many frames is let go.
constexpr std::uint64_t kTextKeepFrames = 120;
// An image not drawn for this many frames (10 seconds at 60 a second) is let go: a screen left
// behind does not keep its pictures, and one shown again soon finds them still there.
constexpr std::uint64_t kImageKeepFrames = 600;
// What a frame may spend on the frame thread preparing pictures before it is held over: half a
// frame, as one upload or one line of text that starts inside it may run on past it.
constexpr auto kPrepareBudget = std::chrono::milliseconds(8);
// Frames are held for their pictures this long at most; then the frame waits for the rest.
constexpr auto kLongestHold = std::chrono::milliseconds(600);
// A tinted copy is kept while it is drawn: a steady tint is drawn every frame, and the copies of a
// tint that changes every frame (a fade) go soon after.
constexpr std::uint64_t kTintKeepFrames = 2;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::uint32_t Pack(Color c) {
    return static_cast<std::uint32_t>(ToByte(c.r)) << 24 | static_cast<std::uint32_t>(ToByte(c.g)) << 16 |
           static_cast<std::uint32_t>(ToByte(c.b)) << 8 | ToByte(c.a);
}

// The pixel format of the offscreen frame and of the software renderer's textures: SDL's software
// renderer has its fast blitters (tinted, scaled, blended) for it alone. A graphics card takes the
// pictures' own RGBA as it is, with no conversion.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// A texture whose pixels are all opaque carries this mark as its user data, so that it is copied
// without blending when it is drawn at full alpha; the mark lives and goes with the texture, and
// SDL never writes through it.
constexpr char kOpaqueMark = 'o';
void* OpaqueMark() { return const_cast<char*>(&kOpaqueMark); }

bool IsOpaque(const std::uint8_t* rgba, std::size_t pixelCount) {
    for (std::size_t i = 0; i < pixelCount; ++i)
        if (rgba[i * 4 + 3] != 255) return false;
    return true;
}

SDL_Texture* UploadPixels(SDL_Renderer* renderer, Uint32 format, int width, int height, const std::uint8_t* rgba) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) return nullptr;
    if (format == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    } else {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, format, pixels.data(), width * 4);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A graphics card scales smoothly; the software renderer draws resized copies 1:1 instead.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (IsOpaque(rgba, static_cast<std::size_t>(width) * static_cast<std::size_t>(height)))
        SDL_SetTextureUserData(texture, OpaqueMark());
    return texture;
}

// Tints the next copy of the texture; an opaque texture at full alpha is copied as it is, which
// costs a fraction of a blend.
void PrepareCopy(SDL_Texture* texture, Color tint, bool mayCopyOpaque) {
    SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    const Uint8 alpha = ToByte(tint.a);
    SDL_SetTextureAlphaMod(texture, alpha);
    const bool opaque = mayCopyOpaque && alpha == 255 && SDL_GetTextureUserData(texture) == OpaqueMark();
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

}  // namespace

std::size_t SdlRenderer::TextKeyHash::operator()(const TextKey& k) const {
    std::size_t h = std::hash<std::string>()(k.text);
    h ^= std::hash<std::uint64_t>()((static_cast<std::uint64_t>(k.rgba) << 32) | (static_cast<std::uint64_t>(k.pixelSize) << 1) |
                                    (k.bold ? 1u : 0u)) +
         0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

std::size_t SdlRenderer::TintKeyHash::operator()(const TintKey& k) const {
    const std::uint64_t size = static_cast<std::uint64_t>(k.width) << 32 | static_cast<std::uint32_t>(k.height);
    std::size_t h = std::hash<std::uint64_t>()(static_cast<std::uint64_t>(k.rgba) << 32 |
                                               static_cast<std::uint32_t>(k.textureId) << 1 | (k.greyscale ? 1u : 0u));
    h ^= std::hash<std::uint64_t>()(size) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

SdlRenderer::SdlRenderer(const RendererOptions& options, const SpriteStore& sprites, Log& log)
    : m_options(options), m_sprites(sprites), m_log(log), m_work(sprites) {}

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const RendererOptions& options, const SpriteStore& sprites, Log& log) {
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer(options, sprites, log));
    if (!renderer->Open()) return nullptr;
    return renderer;
}

bool SdlRenderer::Open() {
    if (TTF_Init() != 0) {
        m_log.Error(std::string("text drawing is not available: ") + TTF_GetError());
        return false;
    }
    if (m_options.window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            m_log.Error(std::string("no window can be opened: ") + SDL_GetError());
            return false;
        }
        const int windowWidth = m_options.windowWidth > 0 ? m_options.windowWidth : m_options.width;
        const int windowHeight = m_options.windowHeight > 0 ? m_options.windowHeight : m_options.height;
        const Uint32 fullscreen = m_options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
        m_window = SDL_CreateWindow(m_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    windowWidth, windowHeight, SDL_WINDOW_RESIZABLE | fullscreen);
        if (m_window == nullptr) {
            m_log.Error(std::string("no window can be opened: ") + SDL_GetError());
            return false;
        }
        const Uint32 vsync = m_options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (m_renderer == nullptr) {
            m_log.Warning(std::string("no accelerated drawing (") + SDL_GetError() + "); drawing in software");
            m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (m_renderer != nullptr) SDL_RenderSetLogicalSize(m_renderer, m_options.width, m_options.height);
    } else {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_options.width, m_options.height, 32, kPixelFormat);
        if (m_surface != nullptr) m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    }
    if (m_renderer == nullptr) {
        m_log.Error(std::string("no drawing is possible: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_pretints = RendererName() == "software";
    m_outputHeight = static_cast<float>(m_options.height);
    m_resizesOnCpu = RendererName() == "software";
    m_textureFormat = m_resizesOnCpu ? kPixelFormat : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    m_textures[kWhiteTexture] = {UploadPixels(m_renderer, m_textureFormat, 1, 1, white), 0};
    return true;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, entry] : m_textCache) SDL_DestroyTexture(entry.texture);
    for (auto& [id, entry] : m_textures)
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    for (auto& [id, entry] : m_greyTextures)
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : m_sizedTextures) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : m_runtimeTextures)
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : m_tintedTextures) SDL_DestroyTexture(entry.texture);
    for (auto& [key, font] : m_fonts) TTF_CloseFont(font);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_window) {
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    TTF_Quit();
}

std::string SdlRenderer::RendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer, &info) != 0 || info.name == nullptr) return "unknown";
    return info.name;
}

Vector2 SdlRenderer::OutputSize() const {
    return {static_cast<float>(m_options.width), static_cast<float>(m_options.height)};
}

void SdlRenderer::DrawFrame(const World& world) {
    BuildDrawList(world, m_drawList);
    PreparePictures(Clock::time_point::max(), true);
    m_holdingSince.reset();
    DrawPrepared();
}

bool SdlRenderer::DrawFrameWhenReady(const World& world) {
    const Clock::time_point start = Clock::now();
    BuildDrawList(world, m_drawList);
    const bool holding = m_holdingSince.has_value();
    if (!PreparePictures(start + kPrepareBudget, holding)) {
        if (!m_holdingSince) m_holdingSince = start;
        if (start - *m_holdingSince < kLongestHold) return false;
        // Too long already: this frame waits for what is left.
        PreparePictures(Clock::time_point::max(), true);
    }
    m_holdingSince.reset();
    DrawPrepared();
    return true;
}

bool SdlRenderer::PreparePictures(Clock::time_point deadline, bool holding) {
    const bool waits = deadline == Clock::time_point::max();
    for (;;) {
        m_work.Collect();
        bool ready = true;
        for (const DrawCommand& command : m_drawList.commands) {
            const bool mayWork = waits || Clock::now() < deadline;
            if (const auto* quad = std::get_if<DrawQuad>(&command)) {
                if (quad->picture) {
                    const auto it = m_runtimeTextures.find(quad->picture.get());
                    const bool uploaded = it != m_runtimeTextures.end() && !it->second.image.expired();
                    if (!uploaded && mayWork) RuntimeTextureFor(quad->picture);
                    ready = ready && (uploaded || mayWork);
                } else if (quad->textureId != kWhiteTexture) {
                    ready = PrepareImage(quad->textureId, quad->greyscale, mayWork) && ready;
                }
            } else if (const auto* slice = std::get_if<DrawNineSlice>(&command)) {
                ready = PrepareImage(slice->textureId, slice->greyscale, mayWork) && ready;
            } else if (const auto* run = std::get_if<DrawTextRun>(&command)) {
                Color opaque = run->color;
                opaque.a = 1.0f;
                if (m_textCache.count(TextKey{run->text, run->pixelSize, run->bold, Pack(opaque)}) == 0) {
                    if (mayWork) PrepareText(*run);
                    else ready = false;
                }
            }
        }
        // A screen shown for the first time waits for its resized copies too, so that it is
        // never seen coarse; later a copy replaces the scaled drawing once it is made.
        if (ready && m_resizesOnCpu && holding) {
            for (const DrawCommand& command : m_drawList.commands) {
                const auto* quad = std::get_if<DrawQuad>(&command);
                if (quad == nullptr || quad->picture || quad->source || quad->textureId == kWhiteTexture) continue;
                const std::optional<PixelRect> placed = SnapToPixels(quad->rect, quad->transform, m_outputHeight);
                if (!placed) continue;
                WantSizedTexture(quad->textureId, quad->greyscale, placed->width, placed->height, true);
                if (SizedTextureFor(quad->textureId, quad->greyscale, placed->width, placed->height) == nullptr &&
                    m_work.IsResizing(quad->textureId, quad->greyscale, placed->width, placed->height))
                    ready = false;
            }
        }
        if (ready || !waits) return ready;
        m_work.Finish();
    }
}

bool SdlRenderer::PrepareImage(int textureId, bool greyscale, bool mayUpload) {
    auto& cache = greyscale ? m_greyTextures : m_textures;
    if (const auto it = cache.find(textureId); it != cache.end()) {
        it->second.lastFrame = m_frame + 1;
        return true;
    }
    switch (m_work.Decode(textureId)) {
        case PictureWork::State::Failed:
            cache[textureId] = {nullptr, m_frame + 1};  // drawn as nothing, and not tried again
            return true;
        case PictureWork::State::Pending:
            return false;
        case PictureWork::State::Ready:
            break;
    }
    if (!mayUpload) return false;
    TextureFor(textureId, greyscale);
    return true;
}

void SdlRenderer::DrawPrepared() {
    ++m_frame;
    const Color c = m_options.clearColor;
    SDL_SetRenderDrawColor(m_renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderClear(m_renderer);
    for (const DrawCommand& command : m_drawList.commands)
        std::visit([this](const auto& c) { Execute(c); }, command);
    ReleaseUnused();
    SDL_RenderPresent(m_renderer);
}

void SdlRenderer::ReleaseUnused() {
    const auto releaseOld = [this](auto& cache, std::uint64_t keepFrames, auto&& released) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->second.lastFrame + keepFrames < m_frame) {
                if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
                released(it->first);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    const auto nothingMore = [](auto) {};
    // The store's pixels of an image no longer drawn go with its last copy here.
    const auto releasePixels = [this](int textureId) {
        if (m_resizesOnCpu) m_sprites.ReleasePixels(textureId);
    };
    // The plain square is never let go.
    m_textures[kWhiteTexture].lastFrame = m_frame;
    releaseOld(m_textures, kImageKeepFrames, [&](int id) {
        if (m_greyTextures.count(id) == 0) releasePixels(id);
    });
    releaseOld(m_greyTextures, kImageKeepFrames, [&](int id) {
        if (m_textures.count(id) == 0) releasePixels(id);
    });
    // Sizes that are no longer drawn (an element that grew through a tween, say) go sooner.
    releaseOld(m_sizedTextures, kTextKeepFrames, nothingMore);
    releaseOld(m_textCache, kTextKeepFrames, nothingMore);
    for (auto it = m_drawnSizes.begin(); it != m_drawnSizes.end();)
        it = it->second.frame + kTextKeepFrames < m_frame ? m_drawnSizes.erase(it) : std::next(it);
    // Pictures nobody holds any more cannot be drawn again.
    for (auto it = m_runtimeTextures.begin(); it != m_runtimeTextures.end();) {
        if (it->second.image.expired()) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = m_runtimeTextures.erase(it);
        } else {
            ++it;
        }
    }
    ForgetUnusedTints();
}

void SdlRenderer::ForgetUnusedTints() {
    std::erase_if(m_tintedTextures, [this](const auto& entry) {
        if (entry.second.lastFrame + kTintKeepFrames >= m_frame) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

SDL_Texture* SdlRenderer::TintedTextureFor(SDL_Texture* texture, int textureId, bool greyscale, int width, int height,
                                           Color tint) {
    const TintKey key{textureId, greyscale, width, height, Pack(tint)};
    if (const auto it = m_tintedTextures.find(key); it != m_tintedTextures.end()) {
        it->second.lastFrame = m_frame;
        return it->second.texture;
    }
    SDL_Texture* tinted = SDL_CreateTexture(m_renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (tinted == nullptr) return nullptr;
    // Copied unblended onto nothing: the target holds the tinted pixels, alpha and all.
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    if (SDL_SetRenderTarget(m_renderer, tinted) != 0) {
        SDL_DestroyTexture(tinted);
        return nullptr;
    }
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(m_renderer, texture, nullptr, nullptr);
    SDL_SetRenderTarget(m_renderer, previous);
    SDL_SetTextureBlendMode(tinted, SDL_BLENDMODE_BLEND);
    if (ToByte(tint.a) == 255) SDL_SetTextureUserData(tinted, SDL_GetTextureUserData(texture));
    m_tintedTextures.emplace(key, TintedEntry{tinted, m_frame});
    return tinted;
}

SDL_Texture* SdlRenderer::TextureFor(int textureId, bool greyscale) {
    if (textureId == kWhiteTexture) greyscale = false;
    auto& cache = greyscale ? m_greyTextures : m_textures;
    if (const auto it = cache.find(textureId); it != cache.end()) {
        it->second.lastFrame = std::max(it->second.lastFrame, m_frame);
        return it->second.texture;
    }
    const ImageData* image = m_sprites.Image(textureId);
    SDL_Texture* texture = nullptr;
    if (image != nullptr && image->width > 0 && image->height > 0) {
        if (greyscale) {
            std::vector<std::uint8_t> grey = image->rgba;
            Greyscale(grey);
            texture = UploadPixels(m_renderer, m_textureFormat, image->width, image->height, grey.data());
        } else {
            texture = UploadPixels(m_renderer, m_textureFormat, image->width, image->height, image->rgba.data());
        }
    }
    cache[textureId] = {texture, m_frame};
    // The card holds its own copy; the software renderer makes its resized copies from the
    // store's, so that keeps them while the image is in use.
    if (!m_resizesOnCpu) m_sprites.ReleasePixels(textureId);
    return texture;
}

SDL_Texture* SdlRenderer::RuntimeTextureFor(const TextureHandle& image) {
    const auto it = m_runtimeTextures.find(image.get());
    if (it != m_runtimeTextures.end()) {
        // A live holder at this address is this very picture; an expired one was another picture.
        if (!it->second.image.expired()) return it->second.texture;
        if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
        m_runtimeTextures.erase(it);
    }
    SDL_Texture* texture = nullptr;
    if (image->width > 0 && image->height > 0 &&
        image->rgba.size() == static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4)
        texture = UploadPixels(m_renderer, m_textureFormat, image->width, image->height, image->rgba.data());
    // A picture the backend refuses (too large, say) is remembered too, so it is not tried every frame.
    m_runtimeTextures[image.get()] = {image, texture};
    return texture;
}

bool SdlRenderer::WantsSizedCopy(int textureId, int width, int height) const {
    int imageWidth = 0;
    int imageHeight = 0;
    return m_resizesOnCpu && m_sprites.ImageSize(textureId, imageWidth, imageHeight) &&
           (imageWidth != width || imageHeight != height) && width <= 4096 && height <= 4096;
}

SDL_Texture* SdlRenderer::SizedTextureFor(int textureId, bool greyscale, int width, int height) {
    if (!WantsSizedCopy(textureId, width, height)) return nullptr;
    const std::uint64_t key = static_cast<std::uint64_t>(textureId) << 32 | static_cast<std::uint64_t>(width) << 17 |
                              static_cast<std::uint64_t>(height) << 1 | (greyscale ? 1u : 0u);
    if (const auto it = m_sizedTextures.find(key); it != m_sizedTextures.end()) {
        it->second.lastFrame = m_frame;
        return it->second.texture;
    }
    const std::shared_ptr<const ImageData> made = m_work.TakeResized(textureId, greyscale, width, height);
    if (!made) return nullptr;
    SDL_Texture* texture = UploadPixels(m_renderer, m_textureFormat, width, height, made->rgba.data());
    m_sizedTextures[key] = {texture, m_frame};
    return texture;
}

void SdlRenderer::WantSizedTexture(int textureId, bool greyscale, int width, int height, bool now) {
    if (!WantsSizedCopy(textureId, width, height)) return;
    const std::uint64_t key = static_cast<std::uint64_t>(textureId) * 2 + (greyscale ? 1u : 0u);
    DrawnSize& last = m_drawnSizes[key];
    const bool settled = last.width == width && last.height == height && last.frame + 1 >= m_frame;
    last = {width, height, m_frame};
    if (now || settled) m_work.QueueResize(textureId, greyscale, width, height);
}

void SdlRenderer::DrawTextureInRect(SDL_Texture* texture, const Affine2D& world, const Rect& r, Color tint,
                                    int sizedTextureId, bool greyscale, const SDL_Rect* source) {
    if (texture == nullptr || r.width <= 0.0f || r.height <= 0.0f) return;
    if (const std::optional<PixelRect> area = SnapToPixels(r, world, m_outputHeight)) {
        // The common case: no rotation, no mirroring. Snapped to whole pixels, a pre-sized copy
        // draws 1:1, the fastest path of the software renderer.
        if (area->width <= 0 || area->height <= 0) return;
        if (sizedTextureId != kNoSizedTexture) {
            WantSizedTexture(sizedTextureId, greyscale, area->width, area->height, false);
            if (SDL_Texture* sized = SizedTextureFor(sizedTextureId, greyscale, area->width, area->height))
                texture = sized;
            int width = 0, height = 0;
            const bool oneToOne = SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0 &&
                                  width == area->width && height == area->height;
            if (m_pretints && oneToOne && Pack(tint) != 0xffffffffu)
                if (SDL_Texture* tinted =
                        TintedTextureFor(texture, sizedTextureId, greyscale, area->width, area->height, tint)) {
                    texture = tinted;
                    tint = Color::White();
                }
        }
        PrepareCopy(texture, tint, true);
        const SDL_Rect dst{area->x, area->y, area->width, area->height};
        SDL_RenderCopy(m_renderer, texture, source, &dst);
        return;
    }
    // Turned, its corners stay see-through: always blended.
    PrepareCopy(texture, tint, false);
    // Rotated about its own centre once the centre is in place; the screen's y runs down, so the
    // angle turns the other way.
    const float sx = std::hypot(world.a, world.b);
    const float sy = std::hypot(world.c, world.d);
    const Vector2 centre = world.Apply({r.x + r.width / 2.0f, r.y + r.height / 2.0f});
    const float w = r.width * sx;
    const float h = r.height * sy;
    const SDL_FRect dst{centre.x - w / 2.0f, m_outputHeight - centre.y - h / 2.0f, w, h};
    const double angle = -std::atan2(static_cast<double>(world.b), static_cast<double>(world.a)) * 180.0 / M_PI;
    const bool mirrored = world.a * world.d - world.b * world.c < 0.0f;
    SDL_RenderCopyExF(m_renderer, texture, source, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SdlRenderer::Fill(const PixelRect& area, Color color) {
    if (area.width <= 0 || area.height <= 0) return;
    const Uint8 alpha = ToByte(color.a);
    SDL_SetRenderDrawColor(m_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), alpha);
    SDL_SetRenderDrawBlendMode(m_renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_RenderFillRect(m_renderer, &rect);
}

void SdlRenderer::Execute(const DrawQuad& quad) {
    SDL_Rect source{};
    const SDL_Rect* part = nullptr;
    if (quad.source) {
        source = {quad.source->x, quad.source->y, quad.source->width, quad.source->height};
        part = &source;
    }
    if (quad.picture) {
        DrawTextureInRect(RuntimeTextureFor(quad.picture), quad.transform, quad.rect, quad.tint, kNoSizedTexture, false,
                          part);
        return;
    }
    // A plain square on the screen's axes is a filled rectangle, with no texture to read.
    if (quad.textureId == kWhiteTexture)
        if (const std::optional<PixelRect> area = SnapToPixels(quad.rect, quad.transform, m_outputHeight)) {
            Fill(*area, quad.tint);
            return;
        }
    // A whole image of the sprite store is pre-sized to what it covers; the plain square is not.
    const int sized = quad.textureId == kWhiteTexture || part != nullptr ? kNoSizedTexture : quad.textureId;
    DrawTextureInRect(TextureFor(quad.textureId, quad.greyscale), quad.transform, quad.rect, quad.tint, sized,
                      quad.greyscale, part);
}

void SdlRenderer::Execute(const DrawNineSlice& slice) {
    SDL_Texture* texture = TextureFor(slice.textureId, slice.greyscale);
    if (texture == nullptr) return;
    const NineSliceLayout layout = LayOutNineSlice(slice, m_outputHeight);
    const float* xs = layout.xs;
    const float* ys = layout.ys;
    const int* us = layout.us;
    const int* vs = layout.vs;
    PrepareCopy(texture, slice.tint, true);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect src{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            const SDL_FRect dst{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
            SDL_RenderCopyF(m_renderer, texture, &src, &dst);
        }
}

TTF_Font* SdlRenderer::FontFor(int pixelSize, bool bold) {
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    if (const auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? m_options.fontBold : m_options.fontRegular).c_str(), pixelSize);
    if (font == nullptr) m_log.Error(std::string("cannot open the font: ") + TTF_GetError());
    m_fonts[key] = font;
    return font;
}

bool SdlRenderer::PrepareText(const DrawTextRun& run) {
    Color opaque = run.color;
    opaque.a = 1.0f;
    const TextKey key{run.text, run.pixelSize, run.bold, Pack(opaque)};
    if (m_textCache.count(key) != 0) return true;
    TTF_Font* font = FontFor(run.pixelSize, run.bold);
    if (font == nullptr) return false;
    const SDL_Color color{ToByte(opaque.r), ToByte(opaque.g), ToByte(opaque.b), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), color);
    if (surface == nullptr) return false;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    const int width = surface->w;
    const int height = surface->h;
    SDL_FreeSurface(surface);
    if (texture == nullptr) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    m_textCache.emplace(key, TextEntry{texture, width, height, m_frame + 1});
    return true;
}

void SdlRenderer::Execute(const DrawTextRun& run) {
    Color opaque = run.color;
    opaque.a = 1.0f;
    const TextKey key{run.text, run.pixelSize, run.bold, Pack(opaque)};
    auto it = m_textCache.find(key);
    if (it == m_textCache.end()) {
        if (!PrepareText(run)) return;
        it = m_textCache.find(key);
    }
    it->second.lastFrame = m_frame;
    const Rect placed =
        PlaceTextRun(run, {static_cast<float>(it->second.width), static_cast<float>(it->second.height)});
    Color tint = Color::White();
    tint.a = run.color.a;
    DrawTextureInRect(it->second.texture, run.transform, placed, tint);
}

void SdlRenderer::Execute(const DrawMesh& mesh) {
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertexCount);
    for (std::size_t i = mesh.firstVertex; i < mesh.firstVertex + mesh.vertexCount; ++i) {
        const DrawVertex& v = m_drawList.vertices[i];
        // Geometry ignores the texture's colour modulation: the colour goes into every vertex.
        const SDL_Color color{ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        vertices.push_back(SDL_Vertex{SDL_FPoint{v.position.x, m_outputHeight - v.position.y}, color, SDL_FPoint{0, 0}});
    }
    // Untextured geometry blends by the renderer's own mode, which a fill may have changed.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       m_drawList.indices.data() + mesh.firstIndex, static_cast<int>(mesh.indexCount));
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& path) {
    const int width = m_options.width;
    const int height = m_options.height;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        m_log.Error(std::string("cannot read the frame: ") + SDL_GetError());
        return false;
    }
    return SaveFrameAsPng(path, ImageData{width, height, std::move(pixels)}, m_log);
}

}  // namespace Platform
