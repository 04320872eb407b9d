#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"

namespace engine {
class World;
}

namespace engine::render {

// The per-world service that draws the scene. At World::Phase::Render it clears with the main
// camera's background, gathers every active, enabled Renderable that draws itself, sorts them
// by (sorting layer index, sorting order, hierarchy order) and calls Render on each.
// Without a renderer the phase does nothing (most tests run that way).
//
//     World::Current().Service<RenderSystem>().SetRenderer(std::make_unique<SoftwareRenderer>(540, 960));
class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Also sets Application's screen size from the renderer.
    void SetRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* renderer() const { return renderer_.get(); }
    // Hands the renderer back (the system stops drawing).
    std::unique_ptr<Renderer> ReleaseRenderer();

    // The renderables of the current world in draw order (what the next frame would draw).
    static std::vector<Renderable*> CollectRenderables();
    // The same list, kept: gathered and sorted again only after the world's structure changed
    // (what draws, or its sorting, changed). Valid until the next structure change.
    const std::vector<Renderable*>& DrawOrder();

    // Uploads a texture ahead of its first draw to the current world's renderer, if there is
    // one (see Renderer::Prepare).
    static void PrepareTexture(const std::shared_ptr<const Texture>& texture);

    // Draws one frame now (the Render phase calls this). False without a renderer.
    bool RenderFrame();
    int framesRendered() const { return framesRendered_; }

    // Registers the Resources loaders of this module (Sprite from PNG/JPEG under assets/).
    // Idempotent; the constructor calls it.
    static void RegisterLoaders();

private:
    World* world_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    int hookId_ = 0;
    int framesRendered_ = 0;
    std::vector<Renderable*> order_;
    uint64_t orderVersion_ = 0;
    std::vector<Renderable*> drawing_;  // this frame's copy: a renderable may change the structure
};

}  // namespace engine::render
