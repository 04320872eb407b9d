#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/ui/TestInput.h"
#include "host/DesktopAdOverlay.h"
#include "host/DesktopHost.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/platform/PlatformUtil.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RewardServerFixture.h"

namespace desktop_test {

// A phone-sized world whose reward layer talks to the local reward server through the desktop
// host: InstallHost puts the host in place and logs in through the native bridge.
class DesktopAdFixture : public engine::test::EngineTest {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(data.path());
        engine::Application::SetScreenSize(540, 960);
        Zorvik::Marlo::QzSDK::SDKConfig config;
        config.loginConfig.customHost = server.url();
        Zorvik::Marlo::QzSDK::SDKConfig::SetInstance(config);
        engine::test::EnsureEventSystem();
    }
    void TearDown() override {
        if (host) host->Uninstall();
        host.reset();
        EngineTest::TearDown();
    }

    // `tune` adjusts the host's settings (advert timing) before it is installed.
    void InstallHost(const std::function<void(DesktopHost::Config&)>& tune) {
        DesktopHost::Config c;
        c.serverUrl = server.url();
        c.dataDir = data.path();
        c.adminSecret = server.adminSecret();
        if (tune) tune(c);
        host = DesktopHost::Install(c);
        engine::GameObject::Create(Zorvik::Marlo::Platform::NativeProtocol::HostObjectName)
            ->AddComponent<Zorvik::Marlo::QzSDK::SDKGaming>();
        std::vector<std::string> answers;
        Zorvik::Marlo::Platform::PlatformUtil::GetInstance().SDKInit(
            [&](const std::string& a) { answers.push_back(a); });
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        ASSERT_TRUE(host->loggedIn());
    }

    // The simulated advert's close button, while an advert is up.
    engine::GameObject* CloseButton() {
        auto* overlay = DesktopAdOverlay::Current();
        return overlay ? overlay->gameObject()->FindChild(DesktopAdOverlay::kCloseButtonName) : nullptr;
    }

    engine::test::TempDir data;
    engine::test::RewardServerFixture server;
    std::shared_ptr<DesktopHost> host;
};

}  // namespace desktop_test
