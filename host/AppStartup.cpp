#include "host/AppStartup.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/Net.h"
#include "host/DesktopHost.h"
#include "protocol/Headers.h"
#include "protocol/Routes.h"
#include "protocol/Signing.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/Features.h"
#include "sdk/core/CoreStartup.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/platform/NativeProtocol.h"
#include "server/RewardServer.h"

namespace QzSDK = Zorvik::Marlo::QzSDK;

namespace {

std::string SwitchesLine(const QzSDK::GameScenesMap& map) {
    std::string line;
    for (std::string_view name : QzSDK::GameScenesMap::Names()) {
        if (!line.empty()) line += ' ';
        line += fmt::format("{}={}", name, map.Get(name).value_or(0));
    }
    return line;
}

std::string SceneRulesLine(const QzSDK::QzEnterSdkConfig& config) {
    std::string line;
    for (const auto& scene : config.gameSceneConfigList) {
        if (!line.empty()) line += ", ";
        line += fmt::format("{} first {} lock {}x/{}s per-day {}", scene.gameCode.value_or("?"), scene.firstTimes,
                            scene.lockTimes, scene.lockInterval, scene.levelMaxPerDay);
    }
    return line;
}

// A fresh admin secret for the embedded server of this run: 128 random bits as hex.
std::string NewAdminSecret() {
    std::random_device device;
    std::string out;
    for (int i = 0; i < 4; ++i) out += fmt::format("{:08x}", device());
    return out;
}

}  // namespace

std::unique_ptr<AppStartup> AppStartup::StartForScene(const host::AppOptions& options) {
    if (options.seed) engine::Random::SetSeed(*options.seed);
    RewardStartupOptions startupOptions;
    startupOptions.serverUrl = options.server;
    startupOptions.dataDir = options.dataDir;
    startupOptions.logIn = false;
    return StartRewardLayer(std::move(startupOptions));
}

std::unique_ptr<AppStartup> AppStartup::StartRewardLayer(RewardStartupOptions options) {
    std::unique_ptr<AppStartup> self(new AppStartup());
    self->options_ = std::move(options);
    std::string dataDir = self->options_.dataDir.empty() ? engine::Application::persistentDataPath()
                                                         : self->options_.dataDir;
    std::error_code madeDir;
    std::filesystem::create_directories(dataDir, madeDir);

    self->serverUrl_ = self->options_.serverUrl;
    // Another server's admin secret comes from the environment; the embedded one makes its own.
    const char* givenSecret = std::getenv(wire::kAdminSecretSetting);
    std::string adminSecret = givenSecret ? givenSecret : "";
    if (self->serverUrl_.empty()) {
        std::string db = (std::filesystem::path(dataDir) / kServerDbFileName).string();
        // The server checks signed claims with the secret setting the client signs with.
        reward_server::ServerOptions serverOptions;
        serverOptions.signSecret = wire::SignSecret();
        adminSecret = NewAdminSecret();
        serverOptions.adminSecret = adminSecret;
        self->server_ = std::make_unique<reward_server::RewardServer>(db, std::move(serverOptions));
        if (self->server_->Start(0) > 0) {
            self->serverUrl_ = self->server_->url();
            engine::Log::Info("reward layer: embedded reward server on {}", self->serverUrl_);
        } else {
            engine::Log::Error("reward layer: the embedded reward server did not start: {}", self->server_->error());
            self->server_.reset();
        }
    } else {
        engine::Log::Info("reward layer: reward server {}", self->serverUrl_);
    }
    while (!self->serverUrl_.empty() && self->serverUrl_.back() == '/') self->serverUrl_.pop_back();

    // The environment host of every reward request.
    if (QzSDK::SDKConfig* config = QzSDK::SDKConfig::Instance()) {
        config->loginConfig.isDebug = false;
        config->loginConfig.customHost = self->serverUrl_;
        // The debug servers and the centre host are the embedded server too.
        config->loginConfig.debugHost = self->serverUrl_ + wire::kDebugPrefix;
        config->loginConfig.centerHost = self->serverUrl_;
    }

    DesktopHost::Config hostConfig;
    hostConfig.serverUrl = self->serverUrl_;
    hostConfig.dataDir = dataDir;
    hostConfig.adminSecret = adminSecret;
    self->host_ = DesktopHost::Install(hostConfig);

    // The persistent host, under the name the native replies are addressed to; its creation
    // runs the core's start-up hooks.
    QzSDK::ConnectCoreStartup();
    QzSDK::RegisterFeatures();
    auto* hostObject = engine::GameObject::Create(Zorvik::Marlo::Platform::NativeProtocol::HostObjectName);
    hostObject->AddComponent<QzSDK::SDKGaming>();

    if (!self->options_.logIn) return self;
    AppStartup* raw = self.get();
    std::weak_ptr<bool> alive = self->alive_;
    engine::Log::Info("reward layer: logging in");
    QzSDK::QzSDK::SDKInit(
        [raw, alive](const QzSDK::LoginInfo&) {
            if (alive.lock()) raw->OnLogin(true);
        },
        [raw, alive] {
            if (alive.lock()) raw->OnLogin(false);
        },
        true);
    return self;
}

AppStartup::~AppStartup() {
    *alive_ = false;
    if (host_) host_->Uninstall();
    if (server_) {
        // Kept-alive connections hold the server's threads until they close.
        engine::net::CloseConnections();
        server_->Stop();
    }
}

void AppStartup::OnLogin(bool ok) {
    if (!ok) {
        state_ = State::LoginFailed;
        engine::Log::Warning("reward layer: login failed (reward server {}); going on without rewards",
                             serverUrl_.empty() ? std::string("none") : serverUrl_);
        Finish(false);
        return;
    }
    if (!QzSDK::FrameConst::loginInfo) {
        OnLogin(false);
        return;
    }
    state_ = State::LoggedIn;
    const auto& info = *QzSDK::FrameConst::loginInfo;
    const auto& account = info.accountDto;
    engine::Log::Info("reward layer: logged in as user {} ({}, {} {}), review mode {}", account.userId,
                      account.countryCode, account.currency, account.symbol, info.configDto.mstatus);
    engine::Log::Info("reward layer: feature switches: {}", SwitchesLine(info.configDto.gameScenesMap));
    std::weak_ptr<bool> alive = alive_;
    QzSDK::EnterSDKConfigManager::Instance().GetConfig([this, alive](const QzSDK::QzEnterSdkConfig* config) {
        if (!alive.lock()) return;
        if (config) {
            engine::Log::Info("reward layer: configuration fetched: {}", SceneRulesLine(*config));
            const auto& client = QzSDK::ConfigManager::Instance();
            engine::Log::Info("reward layer: client configuration {}",
                              client.configModel() ? "fetched" : client.isFetching() ? "on its way" : "not fetched");
        } else {
            engine::Log::Warning("reward layer: configuration not fetched");
        }
        Finish(true);
    });
}

void AppStartup::Finish(bool ok) {
    if (started_) return;
    started_ = true;
    if (options_.onStarted) options_.onStarted(ok);
}
