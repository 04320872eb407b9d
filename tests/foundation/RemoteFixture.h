#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace remote_test {

// A 3x2 opaque red PNG.
inline std::string RedPng() {
    static const unsigned char bytes[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
        0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9d, 0x74, 0x66, 0x1a, 0x00, 0x00, 0x00, 0x11, 0x49,
        0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x86, 0x19, 0x90, 0x39, 0x00, 0x9b, 0x7e, 0x0b,
        0xf5, 0x72, 0xb0, 0xb9, 0x3c, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Half a second of silence as a 16-bit WAV file.
inline std::string SilentWav() {
    std::vector<float> samples(8000, 0.0f);
    auto wav = engine::audio::AudioFormat::EncodeWav16(samples, 1, 16000);
    return std::string(wav.begin(), wav.end());
}

inline constexpr const char* kErrorPage = "<html><body>502 gateway busy</body></html>";

// A fresh world with the persistent data folder in a temporary directory, and a loopback
// server answering the bodies a test puts in `routes`, counting the requests of each path.
class RemoteFixture : public engine::test::EngineTest {
protected:
    struct Route {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
    };

    RemoteFixture() {
        engine::Application::SetPersistentDataPath(data.path());
        http.server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            ++hits[req.path];
            auto it = routes.find(req.path);
            if (it == routes.end()) {
                res.status = 404;
                res.set_content("no such file", "text/plain");
                return;
            }
            res.status = it->second.status;
            res.set_content(it->second.body, it->second.contentType);
        });
        http.Start();
    }

    void Serve(const std::string& path, Route route) {
        std::lock_guard lock(mutex);
        routes[path] = std::move(route);
    }
    int Hits(const std::string& path) {
        std::lock_guard lock(mutex);
        return hits[path];
    }
    std::string Url(const std::string& path) const { return http.Url(path); }

    // What a restart of the app does to memory: statics gone, files kept.
    void Restart() {
        world.reset();
        engine::ResetStatics();
        world = std::make_unique<engine::World>();
        engine::Application::SetPersistentDataPath(data.path());
    }

    engine::test::TempDir data;
    std::mutex mutex;
    std::map<std::string, Route> routes;
    std::map<std::string, int> hits;
    // Last: it stops (and its handlers end) before what they use goes.
    engine::test::LoopbackServer http;
};

}  // namespace remote_test
