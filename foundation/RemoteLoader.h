#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace engine::render {
class GifAnimation;
}

namespace engine::render {
class Texture;
struct Sprite;
}  // namespace engine::render
namespace engine::audio {
class AudioClip;
}

// Downloads pictures, textures, sound clips and texts and keeps their bytes in a permanent disk
// cache (PathUtil names the files), so a URL is fetched from the network once per installation.
//
// A body is cached only when it decodes as the kind asked for (an HTML error page answered
// with status 200 is handed on or refused, never kept), and it is written to a temporary file
// that is renamed into place, so a crash never leaves half a file under the cache name.
//
// The loader is a scene component on an object of its own, created on first use and kept for
// the run; its download tasks run on it. Main thread only.
class RemoteLoader : public engine::Component {
public:
    template <typename T>
    using EndAction = std::function<void(std::shared_ptr<T>)>;
    using TextAction = std::function<void(const std::string&)>;
    using ProgressAction = std::function<void(float)>;

    static constexpr const char* kObjectName = "RemoteLoader";
    static constexpr const char* kJsonSuffix = "json";

    // The loader, created (on a persistent object) when absent.
    static RemoteLoader& Instance();

    // True when the cache file of `url` exists.
    static bool isExists(const std::string& url);

    // T is render::Sprite, render::Texture or audio::AudioClip. Loads from the cache file when
    // present, else from the network; hands the result (nullptr on failure) to endAction.
    template <typename T>
    static void Load(const std::string& url, EndAction<T> endAction);

    // An animated picture (a still one is one frame), decoded once a run for each URL and
    // shared by every caller; a failed load is tried again by the next call.
    static void LoadAnimation(const std::string& url, EndAction<engine::render::GifAnimation> endAction);

    // A text, cached under the name url + suffix; progress 0..1 goes to proAction once a frame.
    // On failure endAction is not called.
    static void LoadFile(const std::string& url, const std::string& suffix, TextAction endAction,
                         ProgressAction proAction = {});

    // Whether `bytes` decode as the text kind a cache name asks for: UTF-8, and JSON when the
    // name's suffix says so. `contentType` (the reply's header) may be empty.
    static bool IsCacheableText(const std::string& cacheName, const std::string& bytes, const std::string& contentType);

    // Writes `bytes` to `path` through a temporary file in the same folder and a rename; false
    // (and no file change) on any error.
    static bool WriteAtomically(const std::string& path, const std::string& bytes);

private:
    // Decodes the bytes into the caller's result; false when they are not of the asked kind.
    using Decode = std::function<bool(const std::string& bytes)>;
    // Hands the decoded result (or none) to the caller.
    using Deliver = std::function<void(bool ok)>;

    void StartLoad(const std::string& url, const char* kind, Decode decode, Deliver deliver);
    engine::Task LoadTask(std::string url, std::string kind, Decode decode, Deliver deliver);
    engine::Task LoadFileTask(std::string url, std::string cacheName, TextAction endAction, ProgressAction proAction);
};
