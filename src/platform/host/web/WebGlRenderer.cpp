/*
 * Draws a world with WebGL 1 as textured, tinted triangles, all through one shader. DrawFrame
 * builds the draw list, and each command adds vertices to a batch that holds one texture's
 * triangles at a time; Flush sends the batch when the texture changes, before an upload and at the
 * end of the frame. Textures for sprites, run-time pictures and lines of text are made at their
 * first draw and cached. An upload changes GL's binding behind m_boundTexture, so that is set to 0
 * after it. When the browser restores a lost context, the caches are emptied and the program is
 * built again.
 */
#include "platform/host/web/WebGlRenderer.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/render/Screenshot.h"
#include "platform/render/SoftwareRaster.h"

namespace Platform {

namespace {

// Lines of text and font sizes not drawn for this many frames are let go.
constexpr std::uint64_t kKeepFrames = 120;

// Positions come in pixels counted from the lower left corner and are mapped to GL's -1 to 1
// range. On a screen 540 wide, x = 270 gives 270 / 540 * 2 - 1 = 0, the middle.
constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uScreen;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
})";

// One product serves every kind of drawing: a sprite is multiplied by its tint, a plain shape
// samples white and so shows its vertex colour, and text samples white with its coverage as alpha.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vUv) * vColor;
})";

// The compiled shader, or 0 with the driver's message in error, cut to what the 512-byte buffer
// holds.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(shader);
    return 0;
}

// The weights the other backends grey with.
void Grey(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // The weights add up to 256, so the shift by 8 divides by their sum: white stays 255, and
        // pure red gives 255 * 77 >> 8 = 76. Alpha is left as it is.
        const auto y = static_cast<std::uint8_t>((rgba[i] * 77 + rgba[i + 1] * 150 + rgba[i + 2] * 29) >> 8);
        rgba[i] = rgba[i + 1] = rgba[i + 2] = y;
    }
}

// GL reads width * height * 4 bytes from a bare pointer, so an image whose byte count differs must
// not reach the upload.
bool HoldsItsPixels(const ImageData& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

EM_BOOL OnContextLost(int, const void*, void*) {
    return EM_TRUE;  // handled: the browser may give the context back
}

// The user pointer is the renderer that Create registered; its destructor takes the registration
// back.
EM_BOOL OnContextRestored(int, const void*, void* user) {
    static_cast<WebGlRenderer*>(user)->ContextRestored();
    return EM_TRUE;
}

// Returns 0 for a size that is empty or beyond the card's limit, which callers treat as nothing to
// draw. The new texture is left bound, so a caller in mid-frame must flush its batch before and
// reset m_boundTexture after.
GLuint UploadTexture(int width, int height, GLenum format, const std::uint8_t* pixels) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) return 0;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are packed without padding. With GL's default alignment of 4, a line of text 3 pixels
    // wide, 6 bytes a row at two bytes a pixel, would be read as 8 bytes a row and come out
    // slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // WebGL 1 samples textures of any size only without mipmaps and with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // WebGL 1 wants the internal format equal to the pixels' format, so the one argument serves as
    // both.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return name;
}

}  // namespace

WebGlRenderer::WebGlRenderer(const WebGlRendererOptions& options, const SpriteStore& sprites, Log& log, int context,
                             std::unique_ptr<RasterFont> regular, std::unique_ptr<RasterFont> bold)
    : m_options(options),
      m_sprites(sprites),
      m_log(log),
      m_context(context),
      m_regular(std::move(regular)),
      m_bold(std::move(bold)) {}

WebGlRenderer::~WebGlRenderer() {
    // The callbacks hold a bare pointer to this object, so they are removed before anything is
    // torn down.
    emscripten_set_webglcontextlost_callback(m_options.canvasSelector.c_str(), nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(m_options.canvasSelector.c_str(), nullptr, EM_FALSE, nullptr);
    // GL deletes names in the current context, so this one has to be current. Entries that could
    // not be uploaded have the name 0, which glDeleteTextures ignores.
    emscripten_webgl_make_context_current(m_context);
    for (const auto& [id, texture] : m_spriteTextures) glDeleteTextures(1, &texture.name);
    for (const auto& [image, entry] : m_pictures) glDeleteTextures(1, &entry.texture.name);
    for (const auto& [key, entry] : m_texts) glDeleteTextures(1, &entry.texture.name);
    glDeleteTextures(1, &m_white.name);
    glDeleteBuffers(1, &m_buffer);
    glDeleteProgram(m_program);
    emscripten_webgl_destroy_context(m_context);
}

std::unique_ptr<WebGlRenderer> WebGlRenderer::Create(const WebGlRendererOptions& options, const SpriteStore& sprites,
                                                     Log& log) {
    std::string error;
    auto regular = RasterFont::Open(options.fontRegular, error);
    // The bold font is tried only after the regular one opened, so error still tells of the first
    // that failed.
    auto bold = regular ? RasterFont::Open(options.fontBold, error) : nullptr;
    if (!regular || !bold) {
        log.Error("cannot open the font " + error);
        return nullptr;
    }
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // An opaque canvas: the page behind it never shows through the game's pictures.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.majorVersion = 1;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(options.canvasSelector.c_str(), &attributes);
    // A handle is above zero; anything else is an error code.
    if (context <= 0) {
        log.Error("this browser gives the page no WebGL (error " + std::to_string(context) + ")");
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebGlRenderer> renderer(
        new WebGlRenderer(options, sprites, log, static_cast<int>(context), std::move(regular), std::move(bold)));
    // On failure the renderer is destroyed here, and its destructor gives the context back.
    if (!renderer->PrepareProgram()) return nullptr;
    emscripten_set_webglcontextlost_callback(options.canvasSelector.c_str(), renderer.get(), EM_FALSE, OnContextLost);
    emscripten_set_webglcontextrestored_callback(options.canvasSelector.c_str(), renderer.get(), EM_FALSE,
                                                 OnContextRestored);
    return renderer;
}

// Sets up all the GL state that frames rely on and do not set again: the program, the vertex
// buffer and its layout, blending and the white texture. It runs at the start and again for a
// restored context, which begins with none of it.
bool WebGlRenderer::PrepareProgram() {
    std::string error;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!vertex || !fragment) {
        m_log.Error("WebGL cannot compile the game's shader: " + error);
        return false;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    // Locations take effect only at linking, so they are bound before it. The numbers must match
    // those given to the attribute calls below.
    glBindAttribLocation(m_program, 0, "aPosition");
    glBindAttribLocation(m_program, 1, "aUv");
    glBindAttribLocation(m_program, 2, "aColor");
    glLinkProgram(m_program);
    // Marks the shaders for deletion; GL keeps them for as long as the program has them attached.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        m_log.Error("WebGL cannot link the game's shader");
        return false;
    }
    glUseProgram(m_program);
    m_screenUniform = glGetUniformLocation(m_program, "uScreen");
    glUniform1i(glGetUniformLocation(m_program, "uTexture"), 0);
    glGenBuffers(1, &m_buffer);
    // glVertexAttribPointer ties each attribute to the buffer bound at that moment, so the buffer
    // is bound first. Its last argument is then a byte offset into that buffer, not an address.
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    const auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, x));
    attribute(1, 2, offsetof(Vertex, u));
    attribute(2, 4, offsetof(Vertex, r));
    // The separate alpha factors keep the frame's alpha at 1: ink of alpha 0.25 over it gives 0.25
    // + 1 * 0.75 = 1.
    glEnable(GL_BLEND);
    // Straight alpha over the frame; the canvas itself stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // Plain quads and meshes draw with this single white pixel, so they share the shader and can
    // share a batch.
    m_white = Upload(1, 1, white);
    return true;
}

Vector2 WebGlRenderer::OutputSize() const {
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(m_options.canvasSelector.c_str(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void WebGlRenderer::ForgetUploads() {
    // Their names died with the old context: nothing to delete.
    m_spriteTextures.clear();
    m_pictures.clear();
    m_texts.clear();
    m_batch.clear();
    m_boundTexture = 0;
}

// The old names must be forgotten before new ones are made, as the new context may hand out the
// same numbers. The program, buffer and white texture are made here; the other textures come back
// as frames draw them.
void WebGlRenderer::ContextRestored() {
    m_log.Warning("the browser gave the game a new WebGL context; its pictures are uploaded again");
    ForgetUploads();
    emscripten_webgl_make_context_current(m_context);
    PrepareProgram();
}

void WebGlRenderer::DrawFrame(const World& world) {
    // Until the browser gives the context back, nothing can be drawn.
    if (emscripten_is_webgl_context_lost(m_context)) return;
    // The frame count is the clock by which unused text and font sizes age.
    ++m_frame;
    m_regular->SetFrame(m_frame);
    m_bold->SetFrame(m_frame);
    // Only the address is kept, for SaveScreenshot to draw again, so the world has to be alive
    // whenever a screenshot is taken.
    m_lastWorld = &world;
    emscripten_webgl_make_context_current(m_context);
    emscripten_get_canvas_element_size(m_options.canvasSelector.c_str(), &m_width, &m_height);
    glViewport(0, 0, m_width, m_height);
    glClearColor(m_options.clearColor.r, m_options.clearColor.g, m_options.clearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUniform2f(m_screenUniform, static_cast<float>(m_width), static_cast<float>(m_height));
    // Matches no real texture, so the frame's first Use binds for certain, whatever uploads or
    // deletions left bound.
    m_boundTexture = 0;
    BuildDrawList(world, m_drawList);
    // There is no depth buffer: what comes later in the list covers what came before, so the order
    // must be kept.
    for (const DrawCommand& command : m_drawList.commands)
        std::visit([this](const auto& c) { Execute(c); }, command);
    // Sends the last batch while its textures still exist; ForgetUnused may delete some.
    Flush();
    ForgetUnused();
}

void WebGlRenderer::ForgetUnused() {
    // Also keeps the unsigned subtraction below from wrapping round. At frame 300 the oldest kept
    // is 180: a line last drawn in frame 179 goes, one drawn in 180 stays. Pictures go by their
    // holder instead of by age, and sprite textures are not dropped here at all.
    if (m_frame <= kKeepFrames) return;
    const std::uint64_t oldest = m_frame - kKeepFrames;
    std::erase_if(m_texts, [oldest](const auto& entry) {
        if (entry.second.lastFrame >= oldest) return false;
        glDeleteTextures(1, &entry.second.texture.name);
        return true;
    });
    std::erase_if(m_pictures, [](const auto& entry) {
        if (!entry.second.image.expired()) return false;
        glDeleteTextures(1, &entry.second.texture.name);
        return true;
    });
    m_regular->ForgetSizesUnusedSince(oldest);
    m_bold->ForgetSizesUnusedSince(oldest);
}

// The size is filled in even when the upload fails, so callers tell failure by the name 0.
WebGlRenderer::SizedTexture WebGlRenderer::Upload(int width, int height, const std::uint8_t* rgba) {
    return {UploadTexture(width, height, GL_RGBA, rgba), width, height};
}

WebGlRenderer::SizedTexture WebGlRenderer::SpriteTexture(int textureId, bool greyscale) {
    // Both variants share one map: sprite 5 is kept under 5 and its grey copy under ~5 = -6. The
    // keys cannot meet as long as sprite ids are not negative.
    const int key = greyscale ? ~textureId : textureId;
    if (const auto it = m_spriteTextures.find(key); it != m_spriteTextures.end()) return it->second;
    SizedTexture texture;
    const ImageData* image = m_sprites.Image(textureId);
    if (image != nullptr && HoldsItsPixels(*image)) {
        // The upload binds the new texture: what was batched for the bound one is drawn first.
        Flush();
        if (greyscale) {
            // The store's image is shared with the coloured variant, so a copy is greyed.
            std::vector<std::uint8_t> grey = image->rgba;
            Grey(grey);
            texture = Upload(image->width, image->height, grey.data());
        } else {
            texture = Upload(image->width, image->height, image->rgba.data());
        }
        // The current texture binding changed with the upload.
        m_boundTexture = 0;
    }
    // One that cannot be drawn is remembered too, so it is not tried every frame.
    m_spriteTextures[key] = texture;
    return texture;
}

// The picture must not be null. The cache does not keep it alive: the entry only watches whether
// somebody still holds it.
WebGlRenderer::SizedTexture WebGlRenderer::PictureTexture(const TextureHandle& picture) {
    const auto it = m_pictures.find(picture.get());
    if (it != m_pictures.end()) {
        // A live holder at this address is this very picture; an expired one was another picture.
        if (!it->second.image.expired()) return it->second.texture;
        glDeleteTextures(1, &it->second.texture.name);
        m_pictures.erase(it);
    }
    SizedTexture texture;
    if (HoldsItsPixels(*picture)) {
        Flush();
        texture = Upload(picture->width, picture->height, picture->rgba.data());
        m_boundTexture = 0;
    }
    // Kept even with the name 0, so a picture that cannot be uploaded is not tried again while it
    // lives.
    m_pictures[picture.get()] = {picture, texture};
    return texture;
}

// Waiting vertices belong to the texture bound now, so they are drawn before the binding changes.
// Commands in a row with the same texture end up in one draw call.
void WebGlRenderer::Use(GlName texture) {
    if (texture == m_boundTexture) return;
    Flush();
    glBindTexture(GL_TEXTURE_2D, texture);
    m_boundTexture = texture;
}

void WebGlRenderer::Flush() {
    if (m_batch.empty()) return;
    // Replaces the buffer's whole contents each time; the vertex layout set in PrepareProgram
    // stays valid because the buffer's name is the same.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_batch.size() * sizeof(Vertex)), m_batch.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_batch.size()));
    m_batch.clear();
}

// The edges are in pixels counted down from the top of the frame, while the shader counts up from
// the bottom, hence h - top: in a frame 960 high, a top of 100 becomes 860. A piece without area
// is dropped. The part is in texture pixels and is divided by the texture's size to give
// coordinates from 0 to 1.
void WebGlRenderer::AddScreenPiece(const SizedTexture& texture, const PixelRect& part, float left, float top,
                                   float right, float bottom, Color tint) {
    if (texture.name == 0 || right <= left || bottom <= top) return;
    Use(texture.name);
    const float h = static_cast<float>(m_height);
    const float u0 = static_cast<float>(part.x) / static_cast<float>(texture.width);
    const float u1 = static_cast<float>(part.x + part.width) / static_cast<float>(texture.width);
    const float v0 = static_cast<float>(part.y) / static_cast<float>(texture.height);
    const float v1 = static_cast<float>(part.y + part.height) / static_cast<float>(texture.height);
    // The upload puts an image's first row at v = 0, so the top corners take v0 and the picture
    // stands upright.
    const Vertex topLeft{left, h - top, u0, v0, tint.r, tint.g, tint.b, tint.a};
    const Vertex topRight{right, h - top, u1, v0, tint.r, tint.g, tint.b, tint.a};
    const Vertex bottomLeft{left, h - bottom, u0, v1, tint.r, tint.g, tint.b, tint.a};
    const Vertex bottomRight{right, h - bottom, u1, v1, tint.r, tint.g, tint.b, tint.a};
    m_batch.insert(m_batch.end(), {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight});
}

void WebGlRenderer::AddQuad(const SizedTexture& texture, const PixelRect& part, const Affine2D& transform,
                            const Rect& r, Color tint) {
    if (texture.name == 0 || r.width <= 0.0f || r.height <= 0.0f) return;
    // The off-diagonal terms are compared with a small tolerance, so rounding left by a chain of
    // transforms does not take a straight quad off the pixel grid.
    if (std::abs(transform.b) < 1e-6f && std::abs(transform.c) < 1e-6f && transform.a > 0.0f && transform.d > 0.0f) {
        // Neither rotated nor mirrored: on whole pixels, as the other backends snap it.
        const Vector2 lowerLeft = transform.Apply({r.x, r.y});
        const float sx = transform.a;
        const float sy = transform.d;
        const int left = PixelRound(lowerLeft.x);
        // Turns the lower edge, counted up, into a top edge, counted down: in a frame 960 high, a
        // quad at y = 100 with height 50 and scale 2 gets 960 - 100 - 100 = 760.
        const int top = PixelRound(static_cast<float>(m_height) - lowerLeft.y - r.height * sy);
        // The size is rounded apart from the position, so a moving quad does not grow and shrink
        // by a pixel on its way.
        const int width = PixelRound(r.width * sx);
        const int height = PixelRound(r.height * sy);
        if (width <= 0 || height <= 0) return;
        AddScreenPiece(texture, part, static_cast<float>(left), static_cast<float>(top),
                       static_cast<float>(left + width), static_cast<float>(top + height), tint);
        return;
    }
    // Rotated or mirrored quads keep their fractional corners, and these already count up from the
    // bottom as the shader does, so nothing is flipped.
    Use(texture.name);
    const float u0 = static_cast<float>(part.x) / static_cast<float>(texture.width);
    const float u1 = static_cast<float>(part.x + part.width) / static_cast<float>(texture.width);
    const float v0 = static_cast<float>(part.y) / static_cast<float>(texture.height);
    const float v1 = static_cast<float>(part.y + part.height) / static_cast<float>(texture.height);
    // The rectangle's top edge (the larger local y) shows the part's top row.
    const auto corner = [&](float x, float y, float u, float v) {
        const Vector2 p = transform.Apply({x, y});
        return Vertex{p.x, p.y, u, v, tint.r, tint.g, tint.b, tint.a};
    };
    const Vertex bottomLeft = corner(r.x, r.y, u0, v1);
    const Vertex bottomRight = corner(r.x + r.width, r.y, u1, v1);
    const Vertex topLeft = corner(r.x, r.y + r.height, u0, v0);
    const Vertex topRight = corner(r.x + r.width, r.y + r.height, u1, v0);
    m_batch.insert(m_batch.end(), {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight});
}

void WebGlRenderer::Execute(const DrawQuad& quad) {
    SizedTexture texture;
    // A run-time picture wins over the texture id, which is read only when there is none.
    if (quad.picture) texture = PictureTexture(quad.picture);
    else if (quad.textureId == DrawQuad::kPlain) texture = m_white;
    else texture = SpriteTexture(quad.textureId, quad.greyscale);
    if (texture.name == 0) return;
    // The plain test repeats the picture check because a quad with a picture may still carry the
    // plain id. Without a source part, the whole texture is shown.
    const PixelRect part = quad.textureId == DrawQuad::kPlain && !quad.picture
                               ? PixelRect{0, 0, 1, 1}
                               : quad.source.value_or(PixelRect{0, 0, texture.width, texture.height});
    AddQuad(texture, part, quad.transform, quad.rect, quad.tint);
}

void WebGlRenderer::Execute(const DrawNineSlice& slice) {
    const SizedTexture texture = SpriteTexture(slice.textureId, slice.greyscale);
    if (texture.name == 0) return;
    const NineSliceLayout layout = LayOutNineSlice(slice, static_cast<float>(m_height));
    int xs[4], ys[4];
    // Each edge is rounded once and shared by the pieces on both sides, so neighbours meet without
    // a gap or an overlap.
    for (int i = 0; i < 4; ++i) xs[i] = PixelRound(layout.xs[i]), ys[i] = PixelRound(layout.ys[i]);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const PixelRect part{layout.us[column], layout.vs[row], layout.us[column + 1] - layout.us[column],
                                 layout.vs[row + 1] - layout.vs[row]};
            // A border of no width has no pixels to show; pieces left with no room on the screen
            // are dropped by AddScreenPiece.
            if (part.width <= 0 || part.height <= 0) continue;
            AddScreenPiece(texture, part, static_cast<float>(xs[column]), static_cast<float>(ys[row]),
                           static_cast<float>(xs[column + 1]), static_cast<float>(ys[row + 1]), slice.tint);
        }
}

void WebGlRenderer::Execute(const DrawTextRun& run) {
    // The colon ends the size, so digits in the text cannot be taken for part of it: "4x" at size
    // 2 is "r2:4x", "x" at size 24 is "r24:x". The colour is left out because it is applied as a
    // tint, so recolouring a line renders nothing anew.
    std::string key = (run.bold ? "b" : "r") + std::to_string(run.pixelSize) + ':';
    key += run.text;
    auto it = m_texts.find(key);
    if (it == m_texts.end()) {
        RasterFont& font = run.bold ? *m_bold : *m_regular;
        if (!font.RenderLine(run.text, run.pixelSize, m_coverage)) return;
        // White ink whose coverage is its alpha; the run's colour tints it.
        m_textPixels.resize(m_coverage.coverage.size() * 2);
        for (std::size_t i = 0; i < m_coverage.coverage.size(); ++i) {
            m_textPixels[i * 2] = 255;
            m_textPixels[i * 2 + 1] = m_coverage.coverage[i];
        }
        // The upload binds the new texture, so the waiting batch goes out first.
        Flush();
        const GlName name = UploadTexture(m_coverage.width, m_coverage.height, GL_LUMINANCE_ALPHA, m_textPixels.data());
        m_boundTexture = 0;
        it = m_texts.emplace(std::move(key), TextEntry{{name, m_coverage.width, m_coverage.height}, m_frame}).first;
    }
    // Marks the line as in use, for a cached one too, or ForgetUnused would drop text that is
    // still on the screen.
    it->second.lastFrame = m_frame;
    const SizedTexture& texture = it->second.texture;
    const Rect placed = PlaceTextRun(run, {static_cast<float>(texture.width), static_cast<float>(texture.height)});
    AddQuad(texture, {0, 0, texture.width, texture.height}, run.transform, placed, run.color);
}

void WebGlRenderer::Execute(const DrawMesh& mesh) {
    // Triangles come in threes of indices; a list that is not is broken, and is refused whole as
    // the other backends refuse it.
    if (mesh.indexCount % 3 != 0) return;
    // The middle of the white pixel is sampled at every vertex, so only the vertex colours show,
    // blended across each triangle.
    Use(m_white.name);
    for (std::size_t i = 0; i < mesh.indexCount; ++i) {
        // Indices count from the mesh's own first vertex, not from the start of the shared vertex
        // list.
        const auto index = static_cast<std::size_t>(m_drawList.indices[mesh.firstIndex + i]);
        if (index >= mesh.vertexCount) return;
        const DrawVertex& v = m_drawList.vertices[mesh.firstVertex + index];
        m_batch.push_back({v.position.x, v.position.y, 0.5f, 0.5f, v.color.r, v.color.g, v.color.b, v.color.a});
    }
}

bool WebGlRenderer::SaveScreenshot(const std::filesystem::path& path) {
    if (m_lastWorld == nullptr) {
        m_log.Error("cannot save the screenshot " + path.string() + ": nothing has been drawn yet");
        return false;
    }
    // The browser may clear the canvas once a frame has been shown, so the frame is drawn anew and
    // read back at once. It shows the world as it is now, which may have moved on since the last
    // frame.
    DrawFrame(*m_lastWorld);
    ImageData frame{m_width, m_height,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4)};
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
    // GL counts rows from the bottom; the picture's rows go from the top.
    const std::size_t row = static_cast<std::size_t>(m_width) * 4;
    // Swaps rows from both ends towards the middle: with 5 rows, 0 changes with 4 and 1 with 3,
    // and row 2 stays.
    for (int y = 0; y < m_height / 2; ++y)
        std::swap_ranges(frame.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         frame.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         frame.rgba.begin() + static_cast<std::ptrdiff_t>((m_height - 1 - y) * row));
    return SaveFrameAsPng(path, frame, m_log);
}

}  // namespace Platform
