#pragma once
#include <functional>
#include <memory>
#include <string>

#include "host/AppShell.h"

class DesktopHost;

namespace reward_server {
class RewardServer;
}

struct RewardStartupOptions {
    // The reward server's base address; empty: start the embedded local server.
    std::string serverUrl;
    // Folder for the desktop host's files and the embedded server's database; empty: the
    // app's persistent data path.
    std::string dataDir;
    // Told once the login has an outcome and, after a success, the per-feature configuration
    // has arrived or failed.
    std::function<void(bool loggedIn)> onStarted;
    // False: the app logs in by itself (the game's loading screen does) and tells the outcome
    // through LoginAnswered; the start-up only prepares the server, the host and the host object.
    bool logIn = true;
};

// The reward layer's start-up on the desktop: the persistent host object of the first scene,
// the desktop native host pointed at the reward server (the embedded one unless a URL is
// given), then the login with its configuration fetches, each step written to the log. A
// login that fails (the server unreachable, say) is logged and the app goes on.
//
// Keep the object for the run: it owns the embedded server and the native host.
class AppStartup {
public:
    static constexpr const char* kServerDbFileName = "reward-server.sqlite";

    enum class State { LoggingIn, LoggedIn, LoginFailed };

    // Needs a current World (the first scene).
    static std::unique_ptr<AppStartup> StartRewardLayer(RewardStartupOptions options);
    // The start-up a scene builds on: the reward layer prepared against --server (or the embedded
    // server) and --data-dir without logging in, as the scene logs in itself. The app has seeded
    // already (RunApp); a caller that builds the scene alone seeds here from --seed.
    static std::unique_ptr<AppStartup> StartForScene(const host::AppOptions& options);
    ~AppStartup();
    AppStartup(const AppStartup&) = delete;
    AppStartup& operator=(const AppStartup&) = delete;

    State state() const { return state_; }
    // Login done and, after a success, the start-up fetches done.
    bool started() const { return started_; }
    const std::string& serverUrl() const { return serverUrl_; }
    // The outcome of a login the app started itself (RewardStartupOptions::logIn false): logged
    // like the start-up's own, and after a success the configuration is fetched and logged.
    void LoginAnswered(bool ok) { OnLogin(ok); }
    bool embeddedServer() const { return server_ != nullptr; }

private:
    AppStartup() = default;
    void OnLogin(bool ok);
    void Finish(bool ok);

    RewardStartupOptions options_;
    std::unique_ptr<reward_server::RewardServer> server_;
    std::shared_ptr<DesktopHost> host_;
    std::string serverUrl_;
    State state_ = State::LoggingIn;
    bool started_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
