/*
 * Opens an SDL window for each test and follows sizes, events, clipboard text and drawing between
 * SDL and the engine. Events are pushed into SDL's own queue and reach the engine when PollEvents
 * drains it, so each check comes after a poll. The application's screen size, the current world's
 * render system and the clipboard are reached through shared state and not through the window. Two
 * tests destroy the window early to see what remains usable without it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::render;

namespace {

// Writes down each callback in order of arrival, so a repeated or misplaced one shows up in a
// single comparison.
class FocusProbe : public Component {
public:
    std::vector<std::string> heard;

protected:
    void OnApplicationFocus(bool focus) override { heard.push_back(focus ? "focus" : "focus lost"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
};

// Runs on SDL's dummy video driver in CI; a machine where even that fails skips.
class WindowTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        std::string error;
        window = Window::Create({}, &error);
        // A skip raised in SetUp keeps the test body from running, so the tests can use the window
        // without checking it.
        if (!window) GTEST_SKIP() << "no SDL video: " << error;
    }
    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, OpensAtTheDesktopSizeAndDrawsThroughItsRenderer) {
    EXPECT_EQ(window->pixelWidth(), 540);
    EXPECT_EQ(window->pixelHeight(), 960);
    EXPECT_EQ(Application::screenWidth(), 540);
    auto renderer = window->CreateRenderer();
    ASSERT_TRUE(renderer);
    // Has to be set before the frame is drawn, as the pixels are read back after EndFrame.
    renderer->SetKeepFrames(true);
    renderer->BeginFrame(Color{0, 0, 1});
    renderer->DrawQuad(nullptr, {0, 0, 10, 10}, Color{1, 0, 0});
    renderer->EndFrame();
    auto px = renderer->ReadPixels();
    ASSERT_EQ(px.size(), size_t(540) * 960 * 4);
    EXPECT_EQ(px[0], 255);  // the red corner
    // Rows are 540 pixels of 4 bytes, so this is the blue byte of column 270 in row 500, far
    // outside the 10 by 10 quad.
    EXPECT_EQ(px[(size_t(500) * 540 + 270) * 4 + 2], 255);  // blue elsewhere
}

TEST_F(WindowTest, QuitEventsEndPolling) {
    int seen = 0;
    EXPECT_TRUE(window->PollEvents([&](const SDL_Event&) { ++seen; }));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->PollEvents([&](const SDL_Event& e) { seen += e.type == SDL_QUIT; }));
    EXPECT_TRUE(window->quitRequested());
    EXPECT_GE(seen, 1) << "the handler still hears the quit";
}

TEST_F(WindowTest, ResizeReachesTheRendererAndTheApplication) {
    // The render system gets the renderer before the resize, so the new size has to reach it
    // there.
    World::Current().Service<RenderSystem>().SetRenderer(window->CreateRenderer());
    SDL_SetWindowSize(window->sdlWindow(), 400, 700);
    window->PollEvents(nullptr);
    EXPECT_EQ(Application::screenWidth(), 400);
    EXPECT_EQ(Application::screenHeight(), 700);
    auto* r = World::Current().Service<RenderSystem>().renderer();
    EXPECT_EQ(r->width(), 400);
    EXPECT_EQ(r->height(), 700);
    Step();  // a frame at the new size
    EXPECT_EQ(World::Current().Service<RenderSystem>().framesRendered(), 1);
}

TEST_F(WindowTest, ClipboardGoesThroughSdlWhileTheWindowLives) {
    Application::SetClipboardText("invite code 42");
    char* sdl = SDL_GetClipboardText();
    EXPECT_STREQ(sdl, "invite code 42");
    // SDL allocates the returned text, and the caller has to release it with SDL_free.
    SDL_free(sdl);
    SDL_SetClipboardText("from elsewhere");
    EXPECT_EQ(Application::GetClipboardText(), "from elsewhere");
    // With the window gone the application keeps clipboard text itself, so setting and getting
    // still agree.
    window.reset();
    Application::SetClipboardText("memory only");
    EXPECT_EQ(Application::GetClipboardText(), "memory only");
}

TEST_F(WindowTest, ARendererOutlivingItsWindowDrawsNothing) {
    auto renderer = window->CreateRenderer();
    window.reset();
    // The renderer can tell that its window is gone: the frame calls after this do nothing and
    // reading gives no pixels.
    EXPECT_FALSE(renderer->ok());
    renderer->BeginFrame(Color::white());
    renderer->DrawQuad(nullptr, {0, 0, 5, 5}, Color::white());
    renderer->EndFrame();
    EXPECT_TRUE(renderer->ReadPixels().empty());
}

TEST_F(WindowTest, FocusAndMinimisingReachTheComponentsOncePerChange) {
    window->PollEvents(nullptr);  // whatever the driver said on opening
    auto* probe = GameObject::Create("probe")->AddComponent<FocusProbe>();
    Step();
    auto send = [&](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window->sdlWindow());
        e.window.event = static_cast<Uint8>(id);
        // SDL copies the event into its queue, so the local one may go out of scope before the
        // poll.
        SDL_PushEvent(&e);
    };
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    send(SDL_WINDOWEVENT_FOCUS_LOST);  // a repeat is no change
    send(SDL_WINDOWEVENT_MINIMIZED);
    window->PollEvents(nullptr);
    send(SDL_WINDOWEVENT_RESTORED);
    send(SDL_WINDOWEVENT_FOCUS_GAINED);
    send(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->PollEvents(nullptr);
    // Six events leave four entries: the second of each focus pair is dropped, and minimising is
    // heard as a pause separate from the focus loss.
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"focus lost", "paused", "resumed", "focus"}));
}

}  // namespace
