#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"

union SDL_Event;

namespace engine::render {

// The desktop window (host side): a resizable SDL window and its renderer. While a window
// exists, Application's clipboard is the SDL clipboard.
class Window {
public:
    struct Options {
        std::string title = "Ball Pop";
        int width = 540, height = 960;
        bool resizable = true;
    };

    // nullptr (with `error` set) when there is no display or SDL cannot make a window.
    static std::unique_ptr<Window> Create(const Options& options, std::string* error = nullptr);
    static std::unique_ptr<Window> Create() { return Create(Options{}); }
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A renderer drawing into this window (hand it to RenderSystem::SetRenderer). It follows
    // the window's size; destroying the window releases it (its draws then do nothing).
    std::unique_ptr<SdlRenderer> CreateRenderer();

    // Drains SDL's queue: handles quit and resize (renderer resize + Application screen size),
    // delivers focus loss and gain (OnApplicationFocus) and minimising and restoring
    // (OnApplicationPause) to the current world's components, each only when it changes, then
    // hands every event to `handler` (may be empty). Returns false once quit was asked.
    bool PollEvents(const std::function<void(const SDL_Event&)>& handler);
    bool quitRequested() const { return quitRequested_; }

    // Size of the drawable area in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    SDL_Window* sdlWindow() const { return window_; }
    void SetTitle(const std::string& title);

private:
    explicit Window(SDL_Window* window) : window_(window) {}
    void HandleResize();
    void DeliverFocus(uint8_t windowEvent);

    SDL_Window* window_ = nullptr;
    bool quitRequested_ = false;
    bool focused_ = true;
    bool paused_ = false;
};

}  // namespace engine::render
