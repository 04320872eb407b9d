/*
 * Draws a world's scene once per Render phase through a frame hook that the constructor adds and
 * the destructor removes. RenderFrame takes the sorted list from DrawOrder, which is rebuilt only
 * when the world's structure version has moved, and runs each item between the renderer's
 * BeginFrame and EndFrame. The static functions find the current world's instance through
 * World::Service and do nothing useful without a world. Loading sprites by path is registered here
 * too, once per process.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine::render {

namespace {
// An inactive object ends the walk for its whole subtree. A parent's own renderables are added
// before its children's, which puts children on top when sorting keys are equal.
void Collect(GameObject* go, std::vector<Renderable*>& out) {
    if (!go->activeInHierarchy()) return;
    for (auto& c : go->components())
        if (auto* r = dynamic_cast<Renderable*>(c.get()); r && r->isActiveAndEnabled() && r->drawsItself())
            out.push_back(r);
    for (auto& child : go->children()) Collect(child.get(), out);
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
    std::string file;
    // The path is tried as given first, so one that already has its extension resolves at once;
    // after that .png wins over .jpg and .jpeg.
    for (const char* ext : {"", ".png", ".jpg", ".jpeg"}) {
        file = Resources::ResolveAsset(path + ext);
        if (!file.empty()) break;
    }
    if (file.empty()) return nullptr;
    auto texture = Texture::FromFile(file);
    // The sprite is named after the last path segment: "ui/star" gives "star".
    auto slash = path.find_last_of('/');
    return Sprite::FromTexture(std::move(texture), slash == std::string::npos ? path : path.substr(slash + 1));
}
}  // namespace

RenderSystem::RenderSystem() {
    RegisterLoaders();
    world_ = &World::Current();
    // The hook captures `this`, so it must be removed before this object is gone; hookId_ is kept
    // for that.
    hookId_ = world_->AddFrameHook(World::Phase::Render, [this] { RenderFrame(); });
}

// The service dies with its world, so the world is still there to unhook from.
RenderSystem::~RenderSystem() { world_->RemoveFrameHook(hookId_); }

void RenderSystem::RegisterLoaders() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Resources::RegisterLoader<Sprite>(LoadSprite);
}

void RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
    // Passing null stops drawing and leaves the screen size as it was.
    if (renderer_) Application::SetScreenSize(renderer_->width(), renderer_->height());
}

std::unique_ptr<Renderer> RenderSystem::ReleaseRenderer() { return std::move(renderer_); }

std::vector<Renderable*> RenderSystem::CollectRenderables() {
    World* world = World::CurrentOrNull();
    if (!world) return {};
    return world->Service<RenderSystem>().DrawOrder();
}

void RenderSystem::PrepareTexture(const std::shared_ptr<const Texture>& texture) {
    World* world = World::CurrentOrNull();
    if (!world || !texture) return;
    if (Renderer* renderer = world->Service<RenderSystem>().renderer()) renderer->Prepare(texture);
}

const std::vector<Renderable*>& RenderSystem::DrawOrder() {
    if (orderVersion_ == World::structureVersion()) return order_;
    // The version is noted before gathering, so a structure change made during the walk causes
    // another rebuild at the next call.
    orderVersion_ = World::structureVersion();
    order_.clear();
    // roots() is the scene's order; children follow their parent depth-first.
    for (GameObject* root : world_->roots()) Collect(root, order_);
    // Hierarchy order breaks ties: the stable sort keeps the collection order.
    std::vector<std::pair<std::pair<int, int>, Renderable*>> keyed;
    // Keys compare by layer first, then by order: (1, 5) draws before (2, -3). They are read once
    // per item here, so the sort makes no virtual calls.
    keyed.reserve(order_.size());
    for (Renderable* r : order_) keyed.push_back({{r->sortingLayerIndex(), r->sortingOrder()}, r});
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) order_[i] = keyed[i].second;
    return order_;
}

bool RenderSystem::RenderFrame() {
    if (!renderer_) return false;
    Renderer& r = *renderer_;
    // The renderer may have been resized since the last frame; the application's size is brought
    // in line before anything draws with it.
    if (Application::screenWidth() != r.width() || Application::screenHeight() != r.height())
        Application::SetScreenSize(r.width(), r.height());
    Camera* camera = Camera::main();
    r.BeginFrame(camera->backgroundColor);
    RenderContext context{r, *camera, r.width(), r.height()};
    // Iterating order_ itself would break if a Render call led to DrawOrder rebuilding it.
    drawing_ = DrawOrder();
    for (Renderable* item : drawing_) {
        if (item->IsDestroyed() || !item->isActiveAndEnabled()) continue;  // turned off by an earlier one
        item->Render(context);
        // One renderable's clipping never leaks into the next.
        r.SetClip(std::nullopt);
    }
    r.EndFrame();
    ++framesRendered_;
    return true;
}

}  // namespace engine::render
