/*
 * Owns an SDL window and connects it to the rest of the engine: clipboard, screen size, renderer
 * and the world's focus and pause state. Create sets up these links, PollEvents keeps them current
 * as SDL events arrive, and the destructor undoes them before the window goes. Sizes passed on to
 * Application and the renderer are in pixels, not window units.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SdlContext.h"

namespace engine::render {

std::unique_ptr<Window> Window::Create(const Options& options, std::string* error) {
    if (!SdlContext::InitVideo()) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!w) {
        if (error) *error = SDL_GetError();
        Log::Warning("SDL: cannot create a window: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window(w));
    Application::SetClipboardProvider(
        [] {
            // SDL allocates this string, so it is copied out and then released with SDL_free; null
            // reads as empty text.
            char* text = SDL_GetClipboardText();
            std::string out = text ? text : "";
            SDL_free(text);
            return out;
        },
        [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    // Reported at once, so the screen size is known before any resize event.
    Application::SetScreenSize(window->pixelWidth(), window->pixelHeight());
    return window;
}

Window::~Window() {
    // A renderer still alive (held by a render system) must not touch the window's SDL objects.
    if (auto* r = SdlRenderer::ForWindow(window_)) r->Release();
    Application::SetClipboardProvider({}, {});
    SDL_DestroyWindow(window_);
}

std::unique_ptr<SdlRenderer> Window::CreateRenderer() {
    auto renderer = std::make_unique<SdlRenderer>(window_);
    if (!renderer->ok()) return nullptr;
    return renderer;
}

// With high DPI allowed, this can exceed the size requested in Create: an 800-wide window on a 2x
// display may report 1600.
int Window::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return w;
}

int Window::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return h;
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

// Without a renderer for this window, just the screen size is updated.
void Window::HandleResize() {
    int w = pixelWidth(), h = pixelHeight();
    if (auto* r = SdlRenderer::ForWindow(window_)) r->Resize(w, h);
    Application::SetScreenSize(w, h);
}

// Drains the whole queue, even after a quit request, and the handler sees each event after the
// window has acted on it. Once quitting is requested, later calls return false too, since nothing
// here resets the flag.
bool Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quitRequested_ = true;
        if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_)) {
            // SIZE_CHANGED also covers resizes made by the program, which SDL's RESIZED event does
            // not.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) HandleResize();
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
            DeliverFocus(event.window.event);
        }
        if (handler) handler(event);
    }
    return !quitRequested_;
}

void Window::DeliverFocus(uint8_t windowEvent) {
    // The window system repeats itself (a shown window may say it gained focus it already had):
    // components hear changes only.
    World* world = World::CurrentOrNull();
    // Records the new state and tells whether it differed. It is called before the `world` test,
    // so the flags stay right even when no world exists to be notified.
    auto change = [](bool& state, bool now) {
        if (state == now) return false;
        state = now;
        return true;
    };
    switch (windowEvent) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (change(focused_, true) && world) world->SetApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (change(focused_, false) && world) world->SetApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (change(paused_, true) && world) world->SetApplicationPause(true);
            break;
        // SDL also sends this when a maximized window returns to normal size; paused_ is then
        // already false, so the world hears nothing.
        case SDL_WINDOWEVENT_RESTORED:
            if (change(paused_, false) && world) world->SetApplicationPause(false);
            break;
        default: break;
    }
}

}  // namespace engine::render
