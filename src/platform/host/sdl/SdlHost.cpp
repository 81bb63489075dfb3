/*
 * Runs the game on SDL: Start opens a window, or failing that an offscreen renderer, then the
 * sound device, and PumpEvents turns SDL's queue into pointer, key, focus and pause calls. The
 * renderer's Window() is null when drawing offscreen, and the window-related methods depend on
 * that test. m_windowState keeps the fullscreen flag and the size to come back to; Start fills it,
 * ToggleFullscreen updates it and Window() reports it. Start has to succeed before a window or
 * sound can be used, and the destructor takes everything down in reverse.
 */
#include "platform/host/sdl/SdlHost.h"

#include <SDL.h>

#include <cctype>
#include <optional>

#include "platform/files/DataDirectory.h"
#include "platform/files/Files.h"
#include "platform/images/ImageCodec.h"
#include "platform/host/sdl/MixerAudioDevice.h"
#include "platform/host/sdl/SdlRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/World.h"

namespace Platform {

// A clock exists from construction on; Start replaces it with one built from the options.
SdlHost::SdlHost(Log& log)
    : m_log(log), m_clock(std::make_unique<RealTimeClock>(60.0, 0.1f)), m_opener(log) {}

SdlHost::~SdlHost() {
    // The sound before the window, and SDL itself last.
    m_audio.reset();
    // Reset by hand, like the sound: members are destroyed after this body has run, which would be
    // after SDL_Quit.
    m_renderer.reset();
    SDL_Quit();
}

// Window sizes go through as asked, zero included; window = false asks for an offscreen renderer
// with otherwise equal settings.
RendererOptions SdlRendererOptions(const HostOptions& options, bool window) {
    RendererOptions rendererOptions;
    rendererOptions.width = options.width;
    rendererOptions.height = options.height;
    rendererOptions.vsync = options.vsync;
    rendererOptions.fontRegular = options.fontRegular;
    rendererOptions.fontBold = options.fontBold;
    rendererOptions.window = window;
    rendererOptions.windowWidth = options.window.width;
    rendererOptions.windowHeight = options.window.height;
    rendererOptions.fullscreen = options.window.fullscreen;
    return rendererOptions;
}

IRenderer* SdlHost::Renderer() { return m_renderer.get(); }

bool SdlHost::ShowsFrames() const { return m_renderer != nullptr && m_renderer->Window() != nullptr; }

bool SdlHost::Start(const HostOptions& options, const SpriteStore& sprites) {
    m_clock = std::make_unique<RealTimeClock>(options.targetFps, options.maxStepSeconds);
    RendererOptions rendererOptions = SdlRendererOptions(options, true);
    m_renderer = SdlRenderer::Create(rendererOptions, sprites, m_log);
    // The second attempt differs in the window flag alone. Start fails only when both attempts do.
    if (!m_renderer) {
        m_log.Warning("no window could be opened; the game runs without one");
        rendererOptions.window = false;
        m_renderer = SdlRenderer::Create(rendererOptions, sprites, m_log);
    }
    if (!m_renderer) return false;
    // Asks SDL for the state the window really has instead of trusting the requested one, since
    // the first toggle flips this flag.
    if (m_renderer->Window() != nullptr)
        m_windowState.fullscreen = (SDL_GetWindowFlags(m_renderer->Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    m_log.Info("drawing with the " + m_renderer->RendererName() + " renderer" +
               (rendererOptions.window ? " in a window" : " offscreen") +
               (m_windowState.fullscreen ? ", filling the screen" : ""));
    if (m_renderer->Window() != nullptr) {
        // A window opened filling the screen comes back to the size it was asked for.
        m_windowState.width = options.window.width > 0 ? options.window.width : options.width;
        m_windowState.height = options.window.height > 0 ? options.window.height : options.height;
        if (!options.icon.empty()) SetWindowIcon(options.icon);
    }
    // Sound is optional: a failure here is logged and does not change Start's result.
    OpenAudio();
    return true;
}

// A missing, oversized or undecodable icon costs a warning and nothing more. Needs an open window,
// which Start checks before calling.
void SdlHost::SetWindowIcon(const std::filesystem::path& file) {
    std::string error;
    const auto bytes = Files::ReadBytes(file, &error, kMaxIconBytes);
    std::optional<ImageData> icon;
    if (bytes) icon = ImageCodec::Decode(*bytes, &error);
    // The surface borrows the decoded pixels instead of copying them, so icon has to outlive it. A
    // row is four bytes per pixel: a 64 pixel wide icon has a pitch of 256.
    SDL_Surface* surface = icon ? SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height, 32,
                                                                     icon->width * 4, SDL_PIXELFORMAT_RGBA32)
                                : nullptr;
    if (surface == nullptr) {
        // An empty error means that reading and decoding left no message, so the reason is taken
        // from SDL.
        m_log.Warning("the window has no icon: " + (error.empty() ? std::string(SDL_GetError()) : error));
        return;
    }
    // SDL copies the pixels.
    SDL_SetWindowIcon(m_renderer->Window(), surface);
    SDL_FreeSurface(surface);
}

std::optional<WindowState> SdlHost::Window() const {
    // Also guards the calls below, which need a renderer with a window.
    if (!ShowsFrames()) return std::nullopt;
    WindowState state = m_windowState;
    // Filling the screen, the window's size is the screen's: the one to come back to was kept.
    if (!state.fullscreen) SDL_GetWindowSize(m_renderer->Window(), &state.width, &state.height);
    return state;
}

// Needs an open window; PumpEvents returns early without one. The kept state changes only after
// SDL has made the switch, so a refusal leaves flag and size as they were.
void SdlHost::ToggleFullscreen() {
    SDL_Window* window = m_renderer->Window();
    const bool fullscreen = !m_windowState.fullscreen;
    int width = 0, height = 0;
    // Read before the switch, because afterwards SDL reports the screen's size. A 540 by 960
    // window going to a 1920 by 1080 screen must be remembered as 540 by 960.
    SDL_GetWindowSize(window, &width, &height);
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        m_log.Warning(std::string("the window cannot ") + (fullscreen ? "fill the screen: " : "leave the full screen: ") +
                      SDL_GetError());
        return;
    }
    m_windowState.fullscreen = fullscreen;
    // Leaving the full screen needs no update: from then on Window() asks SDL for the current
    // size.
    if (fullscreen) {
        m_windowState.width = width;
        m_windowState.height = height;
    }
    m_log.Info(fullscreen ? "the window fills the screen" : "the window is back to its own size");
}

void SdlHost::OpenAudio() {
    std::string error;
    auto mixer = MixerAudioDevice::Open(m_log, error);
    // m_audio stays null here, which is how the caller learns that there is no device.
    if (!mixer) {
        m_log.Warning("no sound output device could be opened (" + error + "); sounds are simulated");
        return;
    }
    m_audio = std::move(mixer);
}

std::optional<std::filesystem::path> SdlHost::DataDirectory(const std::optional<std::filesystem::path>& asked) {
    return ResolveDataDirectory(asked);
}

// Drains the whole queue in one call. Pointers, keys and focus are passed on as they are met,
// while pause and resume wait until the queue is empty.
bool SdlHost::PumpEvents(InputSystem& input, World& world, bool scriptedPointer) {
    // Without a window the queue is not polled, so no event can end the run.
    if (m_renderer == nullptr || m_renderer->Window() == nullptr) return true;
    const Vector2 size = m_renderer->OutputSize();
    // SDL counts logical pixels from the top; the engine from the bottom.
    const auto screen = [&size](float x, float y) { return Vector2(x, size.y - y); };
    // The app is paused or resumed once per batch of events, by the last of them: SDL reports a
    // new window as shown, hidden and shown again before its first frame, and a pause saves the
    // player's progress, which such a flicker has no need of.
    std::optional<bool> paused;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:  // the phone ends the app: the end of the run saves what matters
                // Leaves at once: later events in the queue and a pause noted earlier in this
                // batch are not delivered.
                return false;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                // The release of a held pointer may not arrive once the app is in the background,
                // so presses are dropped now.
                input.CancelPointers();
                paused = true;
                break;
            case SDL_APP_WILLENTERFOREGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                paused = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A scripted run plays its own pointer: the real one would mix in.
                if (scriptedPointer) break;
                // SDL also reports touches as mouse events under this id. They are skipped because
                // the finger cases handle them; otherwise one touch would press two pointers.
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                    input.PointerDown(0, screen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (scriptedPointer) break;
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                    input.PointerUp(0, screen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (scriptedPointer) break;
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    input.PointerMove(0, screen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Pointer 0 is the mouse, so fingers start at 1: finger id 0 becomes 1, and the
                // mask keeps the result between 1 and 65536.
                const int id = 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFF);
                // Finger positions come as fractions of the window. With a height of 960, a y of
                // 0.25 is 240 from the top, which screen() turns into 720 from the bottom.
                const Vector2 p = screen(event.tfinger.x * size.x, event.tfinger.y * size.y);
                if (event.type == SDL_FINGERDOWN) input.PointerDown(id, p);
                else if (event.type == SDL_FINGERMOTION) input.PointerMove(id, p);
                else input.PointerUp(id, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // F11 and Alt+Enter are the window's, not the game's (Enter alone submits a word).
                const bool altEnter = (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
                                      (event.key.keysym.mod & KMOD_ALT) != 0;
                if (event.key.keysym.sym == SDLK_F11 || altEnter) {
                    // Repeats are ignored, or holding the key would flip the window back and
                    // forth. The break below also covers releases, so F11 reaches the game neither
                    // pressed nor released.
                    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) ToggleFullscreen();
                    break;
                }
                std::string name = SDL_GetKeyName(event.key.keysym.sym);
                // The game gets key names in lower case, "Return" as "return". The cast to
                // unsigned char is needed because tolower is undefined for negative values, which
                // bytes of non-ASCII names can be.
                for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                input.Key(KeyEvent(name, event.type == SDL_KEYDOWN));
                break;
            }
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    input.CancelPointers();
                    // Focus is reported immediately and separately from pausing: a window that
                    // loses focus but stays visible is not paused here.
                    world.NotifyFocus(false);
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    world.NotifyFocus(true);
                } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                           event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                    input.CancelPointers();
                    paused = true;
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                           event.window.event == SDL_WINDOWEVENT_SHOWN) {
                    paused = false;
                }
                break;
            default:
                break;
        }
    }
    // Tests whether a pause or resume was seen, not which one. Hidden followed by shown leaves
    // false, so the world hears one resume and no pause; without such events it hears nothing.
    if (paused) world.NotifyPause(*paused);
    return true;
}

}  // namespace Platform
