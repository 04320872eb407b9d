/*
 * Fetches a URL's bytes from the disk cache or the network, decodes them and hands the result to a
 * callback. The typed Load hides its type behind two callbacks, decode and deliver, so that one
 * untyped coroutine, LoadTask, serves pictures, sounds and animations alike. Texts go through
 * LoadFileTask, which polls the request to report progress. Both tasks run on the single loader
 * component and store a network body only after it has passed a check. Decoded animations are also
 * kept in a map, which LoadAnimation searches before it starts a load.
 */
#include "foundation/RemoteLoader.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <system_error>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/net/NetFrame.h"
#include "engine/net/WebRequest.h"
#include "engine/render/GifAnimation.h"
#include "engine/render/Texture.h"
#include "foundation/JsonFields.h"
#include "foundation/PathUtil.h"

namespace fs = std::filesystem;
using engine::net::WebRequest;

namespace {

engine::Ref<RemoteLoader>& InstanceRef() {
    static engine::Ref<RemoteLoader> instance;
    return instance;
}
engine::StaticReset resetRemoteLoader([] { InstanceRef().reset(); });

// Decodes each sequence by hand: the lead byte gives the length and the top bits, and each
// following byte adds six bits. E2 82 AC starts with cp 0x2, becomes 0x82, then 0x20AC, and
// passes. C0 80 yields cp 0 with length 2 and is refused as overlong. Empty text passes.
bool IsUtf8(const std::string& s) {
    size_t i = 0, n = s.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len = 0;
        uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            len = 2, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4, cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused here, before the loop below could
        // read past it.
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

template <typename T>
std::shared_ptr<T> DecodeAs(const std::string& bytes, const std::string& url);

template <>
std::shared_ptr<engine::render::Texture> DecodeAs(const std::string& bytes, const std::string&) {
    return engine::render::Texture::FromBytes(bytes);
}

template <>
std::shared_ptr<engine::render::Sprite> DecodeAs(const std::string& bytes, const std::string& url) {
    auto texture = engine::render::Texture::FromBytes(bytes);
    // A texture that did not decode must stop here, so that LoadTask sees a null result and treats
    // the bytes as undecodable.
    if (!texture) return nullptr;
    // The whole texture, pivot in the centre.
    return engine::render::Sprite::FromTexture(std::move(texture), PathUtil::GetFileName(url));
}

template <>
std::shared_ptr<engine::audio::AudioClip> DecodeAs(const std::string& bytes, const std::string& url) {
    // The span only views the request's bytes, so it must not be used after this call.
    std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return engine::audio::AudioClip::FromBytes(PathUtil::GetFileName(url), data);
}

template <>
std::shared_ptr<engine::render::GifAnimation> DecodeAs(const std::string& bytes, const std::string&) {
    return engine::render::GifAnimation::FromBytes(bytes);
}

// The decoded animations of this run, by URL.
std::map<std::string, std::shared_ptr<engine::render::GifAnimation>>& Animations() {
    static std::map<std::string, std::shared_ptr<engine::render::GifAnimation>> animations;
    return animations;
}
engine::StaticReset resetAnimations([] { Animations().clear(); });

template <typename T>
const char* KindName();
template <>
const char* KindName<engine::render::Texture>() { return "texture"; }
template <>
const char* KindName<engine::render::Sprite>() { return "picture"; }
template <>
const char* KindName<engine::audio::AudioClip>() { return "sound"; }
template <>
const char* KindName<engine::render::GifAnimation>() { return "animation"; }

// Removes a cache file that no longer decodes, so the next load goes to the network.
void DropCacheFile(const std::string& url) {
    std::error_code ec;
    fs::remove(PathUtil::GetSavePath(url), ec);
}

}  // namespace

// Looks up the held reference first and builds the object only when that is empty; the reference
// is set before returning, so the next call finds the same loader.
RemoteLoader& RemoteLoader::Instance() {
    if (RemoteLoader* loader = InstanceRef().get()) return *loader;
    auto* go = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(go);
    auto* loader = go->AddComponent<RemoteLoader>();
    InstanceRef() = loader;
    return *loader;
}

// GetSavePath creates the type's folder when it is missing, so even this question can touch the
// disk. A file system error reads as "not cached".
bool RemoteLoader::isExists(const std::string& url) {
    std::error_code ec;
    return fs::is_regular_file(PathUtil::GetSavePath(url), ec);
}

// The type T ends here: decode writes into a shared slot and deliver reads from it, while LoadTask
// sees only bytes and a bool. An empty url calls endAction with nullptr before Load returns; other
// urls are answered by the task.
template <typename T>
void RemoteLoader::Load(const std::string& url, EndAction<T> endAction) {
    if (url.empty()) {
        if (endAction) endAction(nullptr);
        engine::Log::Error("RemoteLoader: cannot load an empty url");
        return;
    }
    // A pointer to a pointer, because both lambdas are copied into std::function objects and must
    // still share one slot. A second decode, after a damaged cache file, overwrites the first
    // result.
    auto result = std::make_shared<std::shared_ptr<T>>();
    Instance().StartLoad(
        url, KindName<T>(),
        [result, url](const std::string& bytes) {
            *result = DecodeAs<T>(bytes, url);
            return *result != nullptr;
        },
        [result, endAction = std::move(endAction)](bool ok) {
            if (endAction) endAction(ok ? *result : nullptr);
        });
}

// The template's body is visible only in this source file, so each type that callers use needs an
// instantiation here, along with its own DecodeAs and KindName.
template void RemoteLoader::Load<engine::render::Sprite>(const std::string&, EndAction<engine::render::Sprite>);
template void RemoteLoader::Load<engine::render::Texture>(const std::string&, EndAction<engine::render::Texture>);
template void RemoteLoader::Load<engine::audio::AudioClip>(const std::string&, EndAction<engine::audio::AudioClip>);
template void RemoteLoader::Load<engine::render::GifAnimation>(const std::string&,
                                                              EndAction<engine::render::GifAnimation>);

void RemoteLoader::LoadAnimation(const std::string& url, EndAction<engine::render::GifAnimation> endAction) {
    auto known = Animations().find(url);
    if (known != Animations().end()) {
        // A known animation is handed over before LoadAnimation returns, so callers must not count
        // on the callback coming later.
        if (endAction) endAction(known->second);
        return;
    }
    Load<engine::render::GifAnimation>(url, [url, endAction = std::move(endAction)](
                                                std::shared_ptr<engine::render::GifAnimation> animation) {
        if (animation) {
            // Two loads of one URL in flight: the first decoded copy is the one kept.
            auto [it, added] = Animations().emplace(url, animation);
            // The second of two parallel loads swaps its own copy for the stored one, so both
            // callers share one object. A null animation skips the map, which leaves the URL free
            // to be tried again.
            animation = it->second;
        }
        if (endAction) endAction(animation);
    });
}

void RemoteLoader::StartLoad(const std::string& url, const char* kind, Decode decode, Deliver deliver) {
    engine::net::NetFrame::EnsureInCurrentWorld();
    StartCoroutine(LoadTask(url, kind, std::move(decode), std::move(deliver)));
}

// The strings are taken by value because a coroutine's frame keeps its parameters across
// suspension, while references could outlive the caller's strings. Each way out calls deliver
// exactly once.
engine::Task RemoteLoader::LoadTask(std::string url, std::string kind, Decode decode, Deliver deliver) {
    bool fromCache = isExists(url);
    for (;;) {
        std::string address = fromCache ? PathUtil::GetLoadPath(url) : url;
        auto request = WebRequest::Get(address);
        co_await request;
        if (!request->succeeded()) {
            // An empty error text means that the status alone failed the request, so a missing
            // page is logged as "status 404".
            std::string error = request->error().empty() ? "status " + std::to_string(request->responseCode())
                                                         : request->error();
            if (fromCache) {
                // The file went between the check and the read: the network still has it.
                engine::Log::Warning("RemoteLoader: cannot read the cached {} of {}: {}", kind, url, error);
                fromCache = false;
                continue;
            }
            engine::Log::Error("RemoteLoader: {} failed: {} ({})", kind, error, address);
            deliver(false);
            co_return;
        }
        if (!decode(request->text())) {
            if (fromCache) {
                // Damaged from outside: forget it and fetch the URL again.
                engine::Log::Warning("RemoteLoader: the cached {} of {} does not decode; downloading again", kind, url);
                DropCacheFile(url);
                fromCache = false;
                continue;
            }
            engine::Log::Error("RemoteLoader: the body of {} is not a {}; nothing cached", address, kind);
            deliver(false);
            co_return;
        }
        // The caller is served before the disk is written, so a failed write costs only another
        // download later.
        deliver(true);
        // Testing address rather than url keeps a body that was just read from the cache from
        // being written back over itself.
        if (PathUtil::IsRemote(address) && !WriteAtomically(PathUtil::GetSavePath(url), request->text()))
            engine::Log::Warning("RemoteLoader: cannot cache the {} of {}", kind, url);
        co_return;
    }
}

void RemoteLoader::LoadFile(const std::string& url, const std::string& suffix, TextAction endAction,
                            ProgressAction proAction) {
    std::string cacheName = url + suffix;
    if (cacheName.empty()) {
        engine::Log::Error("RemoteLoader: cannot load a file of an empty url");
        return;
    }
    engine::net::NetFrame::EnsureInCurrentWorld();
    Instance().StartCoroutine(Instance().LoadFileTask(url, std::move(cacheName), std::move(endAction), std::move(proAction)));
}

engine::Task RemoteLoader::LoadFileTask(std::string url, std::string cacheName, TextAction endAction,
                                        ProgressAction proAction) {
    std::string address = isExists(cacheName) ? PathUtil::GetLoadPath(cacheName) : url;
    auto request = WebRequest::Get(address);
    // Sent explicitly because the loop below polls once a frame for progress instead of awaiting
    // the request.
    request->Send();
    while (!request->isDone()) {
        // A negative progress value is raised to 0, which keeps the reported range at 0 or above.
        if (proAction) proAction(std::max(0.0f, request->downloadProgress()));
        co_await engine::NextFrame();
    }
    if (!request->succeeded()) {
        std::string error = request->error().empty() ? "status " + std::to_string(request->responseCode())
                                                     : request->error();
        engine::Log::Error("RemoteLoader: file failed: {} ({})", error, address);
        co_return;
    }
    if (proAction) proAction(1.0f);
    // The caller gets the text whether or not it passes the cache check below; that check decides
    // only what is kept on disk.
    if (endAction) endAction(request->text());
    if (!PathUtil::IsRemote(address)) co_return;
    if (!IsCacheableText(cacheName, request->text(), request->GetResponseHeader("Content-Type"))) {
        engine::Log::Warning("RemoteLoader: the body of {} is not the text asked for; nothing cached", address);
        co_return;
    }
    if (!WriteAtomically(PathUtil::GetSavePath(cacheName), request->text()))
        engine::Log::Warning("RemoteLoader: cannot cache the file of {}", url);
}

bool RemoteLoader::IsCacheableText(const std::string& cacheName, const std::string& bytes,
                                   const std::string& contentType) {
    if (!IsUtf8(bytes)) return false;
    std::string suffix = Lower(PathUtil::GetSuffix(cacheName));
    std::string type = Lower(contentType);
    // An error page served with status 200 is HTML whatever the URL asked for.
    if (type.rfind("text/html", 0) == 0 && suffix != "html" && suffix != "htm") return false;
    if (suffix == kJsonSuffix) return JsonFields::Parse(bytes).has_value();
    return true;
}

// The temporary name adds the process id and a counter, as in ".tmp.4242.1", so two writes of one
// path never share a temporary file. It stays in the target's folder because a rename is a single
// step only within one file system.
bool RemoteLoader::WriteAtomically(const std::string& path, const std::string& bytes) {
    static std::atomic<unsigned> counter{0};
    std::string temp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++counter);
    {
        // The inner block closes the stream before the rename. A failed open also ends in the
        // check below, since writing to a failed stream does nothing.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes out buffered bytes so that a full disk shows up in the check below, and not
        // unnoticed in the destructor.
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);  // replaces an existing file in one step
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}
