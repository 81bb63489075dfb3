#include "platform/render/SoftwareRenderer.h"

#include <stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/render/Screenshot.h"

namespace Platform {

namespace {

// Pre-sized copies and font sizes unused for this many frames are let go.
constexpr std::uint64_t kKeepFrames = 120;
// Larger than any screen; a frame this size would not fit in memory on a phone anyway.
constexpr int kMaxFrameSide = 16384;
// What a quad without a texture stretches: one white pixel.
constexpr std::uint8_t kWhitePixel[4] = {255, 255, 255, 255};

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Color32 ToColor32(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

ImageView ViewOf(const ImageData& image, bool opaque = false) {
    return {image.rgba.data(), image.width, image.height, opaque};
}

bool IsOpaque(const ImageData& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}

bool HoldsItsPixels(const ImageData& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

// The weights SDL's backend greys with, so a greyed sprite looks the same in both.
void Grey(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const auto y = static_cast<std::uint8_t>((rgba[i] * 77 + rgba[i + 1] * 150 + rgba[i + 2] * 29) >> 8);
        rgba[i] = rgba[i + 1] = rgba[i + 2] = y;
    }
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(const SoftwareRendererOptions& options, const SpriteStore& sprites, Log& log,
                                   std::unique_ptr<RasterFont> regular, std::unique_ptr<RasterFont> bold)
    : m_options(options),
      m_sprites(sprites),
      m_log(log),
      m_frame(options.width, options.height),
      m_regular(std::move(regular)),
      m_bold(std::move(bold)) {
    m_frame.Clear(ToColor32(m_options.clearColor));
}

SoftwareRenderer::~SoftwareRenderer() = default;

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::Create(const SoftwareRendererOptions& options,
                                                           const SpriteStore& sprites, Log& log) {
    if (options.width <= 0 || options.height <= 0 || options.width > kMaxFrameSide || options.height > kMaxFrameSide) {
        log.Error("no frame of " + std::to_string(options.width) + " x " + std::to_string(options.height) +
                  " pixels can be drawn");
        return nullptr;
    }
    std::string error;
    auto regular = RasterFont::Open(options.fontRegular, error);
    auto bold = regular ? RasterFont::Open(options.fontBold, error) : nullptr;
    if (!regular || !bold) {
        log.Error("cannot open the font " + error);
        return nullptr;
    }
    return std::unique_ptr<SoftwareRenderer>(
        new SoftwareRenderer(options, sprites, log, std::move(regular), std::move(bold)));
}

Vector2 SoftwareRenderer::OutputSize() const {
    return {static_cast<float>(m_options.width), static_cast<float>(m_options.height)};
}

std::size_t SoftwareRenderer::CachedGlyphCount() const {
    return m_regular->CachedGlyphCount() + m_bold->CachedGlyphCount();
}

void SoftwareRenderer::DrawFrame(const World& world) {
    ++m_frameNumber;
    m_regular->SetFrame(m_frameNumber);
    m_bold->SetFrame(m_frameNumber);
    m_frame.Clear(ToColor32(m_options.clearColor));
    BuildDrawList(world, m_drawList);
    for (const DrawCommand& command : m_drawList.commands)
        std::visit([this](const auto& c) { Execute(c); }, command);
    // Sizes that are no longer drawn (an element that grew through a tween, say) are let go.
    if (m_frameNumber > kKeepFrames) {
        const std::uint64_t oldest = m_frameNumber - kKeepFrames;
        std::erase_if(m_sizedImages, [oldest](const auto& entry) { return entry.second.lastFrame < oldest; });
        m_regular->ForgetSizesUnusedSince(oldest);
        m_bold->ForgetSizesUnusedSince(oldest);
    }
}

std::optional<ImageView> SoftwareRenderer::ImageFor(int textureId, bool greyscale) {
    const ImageData* image = m_sprites.Image(textureId);
    if (image == nullptr || !HoldsItsPixels(*image)) return std::nullopt;
    // Greying keeps the alpha, so both looks share the answer.
    auto opaque = m_opaqueImages.find(textureId);
    if (opaque == m_opaqueImages.end()) opaque = m_opaqueImages.emplace(textureId, IsOpaque(*image)).first;
    if (!greyscale) return ViewOf(*image, opaque->second);
    if (const auto it = m_greyImages.find(textureId); it != m_greyImages.end()) return ViewOf(it->second, opaque->second);
    ImageData grey = *image;
    Grey(grey.rgba);
    return ViewOf(m_greyImages.emplace(textureId, std::move(grey)).first->second, opaque->second);
}

std::optional<ImageView> SoftwareRenderer::SizedImageFor(int textureId, bool greyscale, int width, int height) {
    const ImageData* image = m_sprites.Image(textureId);
    if (image == nullptr || !HoldsItsPixels(*image) || (image->width == width && image->height == height) ||
        width > 4096 || height > 4096)
        return std::nullopt;
    const std::uint64_t key = static_cast<std::uint64_t>(textureId) << 32 | static_cast<std::uint64_t>(width) << 17 |
                              static_cast<std::uint64_t>(height) << 1 | (greyscale ? 1u : 0u);
    if (const auto it = m_sizedImages.find(key); it != m_sizedImages.end()) {
        it->second.lastFrame = m_frameNumber;
        return ViewOf(it->second.pixels, it->second.opaque);
    }
    ImageData sized{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    // Resized with the alpha weighting, so transparent edges do not darken; greyed after, as SDL's
    // backend does it.
    stbir_resize_uint8_srgb(image->rgba.data(), image->width, image->height, 0, sized.rgba.data(), width, height, 0, 4,
                            3, 0);
    if (greyscale) Grey(sized.rgba);
    const bool opaque = IsOpaque(sized);
    const SizedImage& kept = m_sizedImages.emplace(key, SizedImage{std::move(sized), m_frameNumber, opaque}).first->second;
    return ViewOf(kept.pixels, kept.opaque);
}

void SoftwareRenderer::DrawImageInRect(const ImageView& image, const std::optional<PixelRect>& source,
                                       const Affine2D& world, const Rect& r, Color tint, int sizedTextureId,
                                       bool greyscale) {
    if (image.rgba == nullptr || r.width <= 0.0f || r.height <= 0.0f) return;
    const PixelRect part = source.value_or(PixelRect{0, 0, image.width, image.height});
    const Color32 modulation = ToColor32(tint);
    const float outputHeight = static_cast<float>(m_options.height);
    if (const std::optional<PixelRect> area = SnapToPixels(r, world, outputHeight)) {
        // The common case: no rotation, no mirroring, snapped to whole pixels as the SDL backend
        // snaps it; a pre-sized copy then draws 1:1.
        if (area->width <= 0 || area->height <= 0) return;
        if (sizedTextureId != kNoSizedImage)
            if (const std::optional<ImageView> sized = SizedImageFor(sizedTextureId, greyscale, area->width, area->height)) {
                m_frame.DrawStretched(*sized, {0, 0, area->width, area->height}, *area, modulation);
                return;
            }
        m_frame.DrawStretched(image, part, *area, modulation);
        return;
    }
    // The part's unit square (v down) onto the rectangle, through the world transform, onto the
    // frame whose y runs down.
    const Affine2D unitToLocal{r.width, 0.0f, 0.0f, -r.height, r.x, r.y + r.height};
    const Affine2D flip{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, outputHeight};
    m_frame.DrawMapped(image, part, flip * world * unitToLocal, modulation);
}

void SoftwareRenderer::Execute(const DrawQuad& quad) {
    if (quad.picture) {
        if (HoldsItsPixels(*quad.picture))
            DrawImageInRect(ViewOf(*quad.picture), quad.source, quad.transform, quad.rect, quad.tint);
        return;
    }
    if (quad.textureId == DrawQuad::kPlain) {
        // On the screen's axes, a plain square is a filled rectangle.
        if (const std::optional<PixelRect> area =
                SnapToPixels(quad.rect, quad.transform, static_cast<float>(m_options.height))) {
            m_frame.Fill(*area, ToColor32(quad.tint));
            return;
        }
        DrawImageInRect({kWhitePixel, 1, 1, true}, quad.source, quad.transform, quad.rect, quad.tint);
        return;
    }
    const std::optional<ImageView> image = ImageFor(quad.textureId, quad.greyscale);
    if (!image) return;
    // A whole image of the sprite store is pre-sized to what it covers; a part of one is not.
    const int sized = quad.source ? kNoSizedImage : quad.textureId;
    DrawImageInRect(*image, quad.source, quad.transform, quad.rect, quad.tint, sized, quad.greyscale);
}

void SoftwareRenderer::Execute(const DrawNineSlice& slice) {
    const std::optional<ImageView> image = ImageFor(slice.textureId, slice.greyscale);
    if (!image) return;
    const NineSliceLayout layout = LayOutNineSlice(slice, static_cast<float>(m_options.height));
    int xs[4], ys[4];
    for (int i = 0; i < 4; ++i) xs[i] = PixelRound(layout.xs[i]), ys[i] = PixelRound(layout.ys[i]);
    const int* us = layout.us;
    const int* vs = layout.vs;
    const Color32 modulation = ToColor32(slice.tint);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const PixelRect source{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            const PixelRect target{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (source.width <= 0 || source.height <= 0 || target.width <= 0 || target.height <= 0) continue;
            m_frame.DrawStretched(*image, source, target, modulation);
        }
}

void SoftwareRenderer::Execute(const DrawTextRun& run) {
    RasterFont& font = run.bold ? *m_bold : *m_regular;
    if (!font.RenderLine(run.text, run.pixelSize, m_coverage)) return;
    // The glyphs in the run's colour, their coverage as alpha; the run's alpha fades it whole.
    const std::uint8_t r = ToByte(run.color.r), g = ToByte(run.color.g), b = ToByte(run.color.b);
    m_textPixels.resize(m_coverage.coverage.size() * 4);
    for (std::size_t i = 0; i < m_coverage.coverage.size(); ++i) {
        m_textPixels[i * 4] = r;
        m_textPixels[i * 4 + 1] = g;
        m_textPixels[i * 4 + 2] = b;
        m_textPixels[i * 4 + 3] = m_coverage.coverage[i];
    }
    const Rect placed =
        PlaceTextRun(run, {static_cast<float>(m_coverage.width), static_cast<float>(m_coverage.height)});
    Color tint = Color::White();
    tint.a = run.color.a;
    DrawImageInRect({m_textPixels.data(), m_coverage.width, m_coverage.height}, std::nullopt, run.transform, placed,
                    tint);
}

void SoftwareRenderer::Execute(const DrawMesh& mesh) {
    // Triangles come in threes of indices; a list that is not is broken, and the SDL backend
    // refuses it whole too.
    if (mesh.indexCount % 3 != 0) return;
    const float outputHeight = static_cast<float>(m_options.height);
    const auto vertex = [&](int index) {
        const DrawVertex& v = m_drawList.vertices[mesh.firstVertex + static_cast<std::size_t>(index)];
        return FrameVertex{v.position.x, outputHeight - v.position.y, ToColor32(v.color)};
    };
    for (std::size_t i = 0; i < mesh.indexCount; i += 3) {
        const int* corner = m_drawList.indices.data() + mesh.firstIndex + i;
        m_frame.FillTriangle(vertex(corner[0]), vertex(corner[1]), vertex(corner[2]));
    }
}

bool SoftwareRenderer::SaveScreenshot(const std::filesystem::path& path) {
    return SaveFrameAsPng(path, ImageData{m_frame.Width(), m_frame.Height(), m_frame.Pixels()}, m_log);
}

}  // namespace Platform
