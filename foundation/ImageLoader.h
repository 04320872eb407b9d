#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {
struct Sprite;
}
namespace engine::ui {
class Image;
}
namespace engine::audio {
class AudioSource;
}

// Sets UI images (and sound sources) from a name: a URL, downloaded once per run through
// RemoteLoader and shared by every image that asked for it while it downloaded, or the name of
// a picture shipped with the app. Main thread only.
class ImageLoader {
public:
    // Between the resources-folder prefix and a picture's name.
    static constexpr const char* kResourceSeparator = "/";

    // All sprites of one resource (a sprite sheet). Resources::Load<SpriteSheet>(path) answers
    // the sheet described by the JSON asset at path — {"texture": sprite path, "sprites":
    // [{"name", "x", "y", "width", "height"}]} — or else the single sprite at path.
    struct SpriteSheet {
        std::vector<std::shared_ptr<engine::render::Sprite>> sprites;
    };

    // Sets the image's sprite (image may be null: the sprite is only loaded); finish (may be
    // empty) runs when done — for a download already running, at once.
    static void SetImage(const std::string& url, engine::ui::Image* image, const std::string& befor = "",
                         std::function<void()> finish = {});
    // Sets the source's clip and plays it.
    static void SetAudio(const std::string& url, engine::audio::AudioSource* audio, const std::string& befor = "");
    // Sets the sprite called `name` of the sheet at `url`.
    static void SetChildImage(engine::ui::Image* image, const std::string& url, const std::string& name);

    // A picture shipped with the app, by its resource path (kept in the memory cache); nullptr
    // when there is none.
    static std::shared_ptr<engine::render::Sprite> LoadResourceSprite(const std::string& path);

    // The memory cache (a remote sprite under its URL, a resource sprite under its path).
    static std::shared_ptr<engine::render::Sprite> CachedSprite(const std::string& name);
    // Whether a download of `url` is running for SetImage.
    static bool IsDownloading(const std::string& url);
};
