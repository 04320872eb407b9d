/*
 * Puts sprites and audio clips on components, from either a remote address or the game's
 * resources. SetImage tries the sprite cache, then joins or starts a download, and otherwise loads
 * a resource. The cache and the table of waiting images are shared by all callers; DownloadEnded
 * moves a finished download from the second to the first. Images and audio sources awaiting a
 * download are held through Ref and tested before use, as they may be destroyed meanwhile.
 */
#include "foundation/ImageLoader.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "foundation/PathUtil.h"
#include "foundation/RemoteLoader.h"

using engine::render::Sprite;

namespace {

// The entry's presence marks a running download, even when the list is empty because no image was
// given.
struct Waiting {
    std::vector<engine::Ref<engine::ui::Image>> images;
};

struct LoaderState {
    std::map<std::string, std::shared_ptr<Sprite>> spriteCache;
    std::map<std::string, Waiting> waitingImages;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}
engine::StaticReset resetImageLoader([] { State() = {}; });

// The name before its first '.', or the whole name.
std::string WithoutExtension(const std::string& name) {
    size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// -1 stands for a missing or non-integer value, so LoadSheet's range test rejects both.
int IntOf(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_number_integer() ? it->get<int>() : -1;
}

// Accepts either a JSON object that names a texture and its sprite rectangles, or a plain sprite,
// which becomes a sheet of one. A failed load gives an empty sheet, not null, so callers check for
// both.
std::shared_ptr<ImageLoader::SpriteSheet> LoadSheet(const std::string& path) {
    auto sheet = std::make_shared<ImageLoader::SpriteSheet>();
    auto json = engine::Resources::LoadJson(path);
    if (json && json->is_object() && json->contains("texture") && (*json)["texture"].is_string()) {
        auto whole = engine::Resources::Load<Sprite>((*json)["texture"].get<std::string>());
        const auto& list = json->value("sprites", nlohmann::json::array());
        if (!whole || !list.is_array()) return sheet;
        for (const auto& entry : list) {
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
            int x = IntOf(entry, "x"), y = IntOf(entry, "y"), w = IntOf(entry, "width"), h = IntOf(entry, "height");
            // Skips a rectangle that leaves the texture: on a width of 256, x 200 with width 64
            // ends at 264. The other entries still load.
            if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > whole->texture->width() || y + h > whole->texture->height())
                continue;
            auto sprite = std::make_shared<Sprite>();
            // All sprites of a sheet share one texture and differ by rectangle and name.
            sprite->texture = whole->texture;
            sprite->rect = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
            sprite->name = entry["name"].get<std::string>();
            sheet->sprites.push_back(std::move(sprite));
        }
        return sheet;
    }
    if (auto single = engine::Resources::Load<Sprite>(path)) sheet->sprites.push_back(std::move(single));
    return sheet;
}

// Must run before a resource load here, since it registers the loaders; the flag makes later calls
// cost nothing.
void EnsureLoaders() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::render::RenderSystem::RegisterLoaders();
    engine::audio::AudioClip::RegisterResourceLoader();
    engine::Resources::RegisterLoader<ImageLoader::SpriteSheet>(LoadSheet);
}

// A null sprite means the download failed: the images keep what they show and nothing is cached,
// so a later SetImage tries again.
void DownloadEnded(const std::string& url, std::function<void()> finish, std::shared_ptr<Sprite> sprite) {
    auto& state = State();
    auto it = state.waitingImages.find(url);
    std::vector<engine::Ref<engine::ui::Image>> images;
    if (it != state.waitingImages.end()) {
        // The list is taken out and the entry erased before any callback, so a finish that calls
        // SetImage for the same url does not join a download that has ended.
        images = std::move(it->second.images);
        state.waitingImages.erase(it);
    }
    if (sprite) {
        state.spriteCache[url] = sprite;
        for (auto& image : images)
            if (image) image->SetSprite(sprite);
    }
    if (finish) finish();
}

}  // namespace

void ImageLoader::SetImage(const std::string& url, engine::ui::Image* image, const std::string& befor,
                           std::function<void()> finish) {
    auto& state = State();
    if (auto cached = state.spriteCache.find(url); cached != state.spriteCache.end()) {
        if (image) image->SetSprite(cached->second);
        if (finish) finish();
        return;
    }
    if (PathUtil::IsRemote(url)) {
        // A second request for a running url adds its image to the list instead of loading twice.
        // Its finish runs at once, not when the sprite arrives.
        if (auto running = state.waitingImages.find(url); running != state.waitingImages.end()) {
            if (image) running->second.images.emplace_back(image);
            if (finish) finish();
            return;
        }
        // Registered before Load starts, so the entry is in place whenever DownloadEnded runs.
        auto& waiting = state.waitingImages[url];
        if (image) waiting.images.emplace_back(image);
        RemoteLoader::Load<Sprite>(url, [url, finish = std::move(finish)](std::shared_ptr<Sprite> sprite) {
            DownloadEnded(url, finish, std::move(sprite));
        });
        return;
    }
    // Local sprites drop the extension and are cached under the full resource path, not under url.
    auto sprite = LoadResourceSprite(befor + kResourceSeparator + WithoutExtension(url));
    if (sprite && image) image->SetSprite(std::move(sprite));
    if (finish) finish();
}

std::shared_ptr<Sprite> ImageLoader::LoadResourceSprite(const std::string& path) {
    EnsureLoaders();
    auto sprite = engine::Resources::Load<Sprite>(path);
    if (sprite) State().spriteCache[path] = sprite;
    return sprite;
}

// Unlike SetImage, no separator is put between befor and the name, so befor must end with its own:
// "audio/" and "click.wav" give "audio/click".
void ImageLoader::SetAudio(const std::string& url, engine::audio::AudioSource* audio, const std::string& befor) {
    if (url.empty() || !audio) return;
    if (PathUtil::IsRemote(url)) {
        engine::Ref<engine::audio::AudioSource> target(audio);
        RemoteLoader::Load<engine::audio::AudioClip>(url, [target](std::shared_ptr<engine::audio::AudioClip> clip) {
            // The source may have been destroyed while the clip was loading.
            if (!target) return;
            target->SetClip(std::move(clip));
            target->Play();
        });
        return;
    }
    EnsureLoaders();
    audio->SetClip(engine::Resources::Load<engine::audio::AudioClip>(befor + WithoutExtension(url)));
    audio->Play();
}

void ImageLoader::SetChildImage(engine::ui::Image* image, const std::string& url, const std::string& name) {
    EnsureLoaders();
    auto sheet = engine::Resources::Load<SpriteSheet>(url);
    if (!sheet || sheet->sprites.empty()) {
        engine::Log::Error("ImageLoader: no sprites in {}", url);
        return;
    }
    if (!image) return;
    // The loop does not stop at a match, so the last of several sprites with one name stays.
    // Without a match the image is left as it was.
    for (const auto& sprite : sheet->sprites)
        if (sprite->name == name) image->SetSprite(sprite);
}

// The name is the url for a downloaded sprite and the full resource path for a local one. This
// looks in the cache and loads nothing.
std::shared_ptr<Sprite> ImageLoader::CachedSprite(const std::string& name) {
    auto& cache = State().spriteCache;
    auto it = cache.find(name);
    return it == cache.end() ? nullptr : it->second;
}

bool ImageLoader::IsDownloading(const std::string& url) { return State().waitingImages.count(url) > 0; }
