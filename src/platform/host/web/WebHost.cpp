#include "platform/host/web/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/host/web/OpenAlAudioDevice.h"
#include "platform/host/web/WebGlRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace Platform {

namespace {

constexpr const char* kCanvas = "#canvas";

WebHost& HostOf(void* user) { return *static_cast<WebHost*>(user); }

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    // A press is a gesture the browser lets the page's sound start from.
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE) OpenAlAudioDevice::ResumeFromGesture();
    using Kind = WebHost::PointerEvent::Kind;
    const Kind kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? Kind::Down : type == EMSCRIPTEN_EVENT_MOUSEUP ? Kind::Up : Kind::Move;
    // Counted from the canvas, also for the releases and moves heard on the whole window.
    HostOf(user).QueuePointer({kind, static_cast<float>(event->canvasX), static_cast<float>(event->canvasY)});
    return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
    WebHost& host = HostOf(user);
    long& pointer = host.PointerTouch();
    using Kind = WebHost::PointerEvent::Kind;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        const float x = static_cast<float>(touch.targetX), y = static_cast<float>(touch.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            // The first finger down is the pointer until it lifts; another finger is ignored.
            if (pointer >= 0) continue;
            pointer = touch.identifier;
            host.QueuePointer({Kind::Down, x, y});
        } else if (touch.identifier == pointer) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                host.QueuePointer({Kind::Move, x, y});
            } else {
                // The end of a touch is the gesture the browser lets the page's sound start from.
                if (type == EMSCRIPTEN_EVENT_TOUCHEND) OpenAlAudioDevice::ResumeFromGesture();
                host.QueuePointer({type == EMSCRIPTEN_EVENT_TOUCHEND ? Kind::Up : Kind::Cancel, x, y});
                pointer = -1;
            }
        }
    }
    // Handled here: the browser neither scrolls nor zooms the page, nor makes mouse events of it.
    return EM_TRUE;
}

// The browser's key names as the desktop's key names (SDL's, in lower case).
std::string KeyName(const char* key) {
    const std::string name = key;
    if (name == " ") return "space";
    if (name == "Enter") return "return";
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* user) {
    if (event->ctrlKey || event->altKey || event->metaKey) return EM_FALSE;  // the browser's own shortcuts
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) OpenAlAudioDevice::ResumeFromGesture();
    HostOf(user).QueueKey(KeyName(event->key), type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    HostOf(user).PageHidden(event->hidden != 0);
    return EM_FALSE;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* user) {
    HostOf(user).PageFocused(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}

const char* OnBeforeUnload(int, const void*, void* user) {
    HostOf(user).PageUnloading();
    return nullptr;  // no question to the player
}

}  // namespace

void AnimationFrameClock::Mark(double milliseconds) {
    m_elapsed = m_last < 0.0 ? 0.0f : static_cast<float>(std::max(0.0, milliseconds - m_last) / 1000.0);
    m_elapsed = std::min(m_elapsed, m_maxStep);
    m_last = milliseconds;
}

bool BrowserAddressOpener::Open(const std::string& address) {
    if (!SystemAddressOpener::IsAllowed(address)) {
        m_log.Error("Refused to open an address that is not a web or store address: '" + address + "'");
        return false;
    }
    // The address goes to the page as one string argument, never as code.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, address.c_str());
    return true;
}

WebHost::WebHost(Log& log) : m_log(log), m_clock(0.1f), m_opener(log) {}

WebHost::~WebHost() {
    emscripten_html5_remove_all_event_listeners();
    m_audio.reset();
    m_renderer.reset();
}

IRenderer* WebHost::Renderer() { return m_renderer.get(); }

bool WebHost::Start(const HostOptions& options, const SpriteStore& sprites) {
    m_clock = AnimationFrameClock(options.maxStepSeconds);
    WebGlRendererOptions rendererOptions;
    rendererOptions.canvasSelector = kCanvas;
    rendererOptions.fontRegular = options.fontRegular;
    rendererOptions.fontBold = options.fontBold;
    m_renderer = WebGlRenderer::Create(rendererOptions, sprites, m_log);
    if (!m_renderer) return false;
    m_log.Info("drawing with WebGL on the page's canvas");

    emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
    emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocus);
    emscripten_set_beforeunload_callback(this, OnBeforeUnload);
    OpenAudio();
    return true;
}

void WebHost::OpenAudio() {
    std::string error;
    auto device = OpenAlAudioDevice::Open(error);
    if (!device) {
        m_log.Warning("no sound output could be opened (" + error + "); sounds are simulated");
        return;
    }
    m_audio = std::move(device);
}

std::optional<std::filesystem::path> WebHost::DataDirectory(const std::optional<std::filesystem::path>& asked) {
    return asked.value_or(std::filesystem::path(kDataDirectory));
}

void WebHost::FitCanvasToPage(World& world) {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    int current = 0, currentHeight = 0;
    emscripten_get_canvas_element_size(kCanvas, &current, &currentHeight);
    if (current != width || currentHeight != height) emscripten_set_canvas_element_size(kCanvas, width, height);
    // The canvas scaler follows the screen's size from the next frame on.
    world.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

bool WebHost::PumpEvents(InputSystem& input, World& world, bool scriptedPointer) {
    if (m_ended) return false;
    m_world = &world;
    m_input = &input;
    FitCanvasToPage(world);
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const Vector2 size = m_renderer->OutputSize();
    const float scale = cssWidth > 0.0 ? size.x / static_cast<float>(cssWidth) : 1.0f;
    // The page counts CSS pixels from the top; the engine screen pixels from the bottom.
    const auto screen = [&](const PointerEvent& e) { return Vector2(e.x * scale, size.y - e.y * scale); };
    for (const PointerEvent& event : m_pointerEvents) {
        // A scripted run plays its own pointer: the real one would mix in.
        if (scriptedPointer) break;
        switch (event.kind) {
            case PointerEvent::Kind::Down: input.PointerDown(0, screen(event)); break;
            case PointerEvent::Kind::Move: input.PointerMove(0, screen(event)); break;
            case PointerEvent::Kind::Up: input.PointerUp(0, screen(event)); break;
            case PointerEvent::Kind::Cancel: input.CancelPointers(); break;
        }
    }
    m_pointerEvents.clear();
    for (const auto& [name, down] : m_keys) input.Key(KeyEvent(name, down));
    m_keys.clear();
    return true;
}

void WebHost::PageHidden(bool hidden) {
    if (m_audio) OpenAlAudioDevice::Suspend(hidden);
    // A closing tab hides its page after the run has ended and saved.
    if (m_world == nullptr || m_ended) return;
    if (hidden) {
        m_pointerEvents.clear();
        m_pointerTouch = -1;
        m_input->CancelPointers();
    }
    m_world->NotifyPause(hidden);
}

void WebHost::PageUnloading() {
    if (m_world == nullptr || m_ended) return;
    // Closing or reloading the tab ends the run: the world hears it now, as the desktop's world
    // hears the end of its loop, and saves everything; no frame follows.
    m_ended = true;
    m_pointerEvents.clear();
    m_input->CancelPointers();
    m_world->NotifyQuit();
}

void WebHost::PageFocused(bool focused) {
    if (m_world == nullptr || m_ended) return;
    if (!focused) {
        m_pointerEvents.clear();
        m_pointerTouch = -1;
        m_input->CancelPointers();
    }
    m_world->NotifyFocus(focused);
}

}  // namespace Platform
