#pragma once
// The reward layer over the local reward server on loopback HTTP, logged in the two ways the
// suites need: through SDKInit, the scripted native host answering with the server's own login
// record and advert header as the desktop host would; or by taking the server's login straight
// into the run-wide state (pages and models under test, no start-up).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sdk/core/startup/ConfigManager.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/core/startup/QzSDK.h"
#include "tests/sdk/core/SdkCoreTest.h"
#include "tests/support/RewardServerFixture.h"

namespace Zorvik::Marlo::QzSDK::test {

class LoggedInSdkTest : public SdkCoreTest {
protected:
    LoggedInSdkTest() { UseServer(server.url()); }

    // Logs in as `device` through SDKInit and steps until the login answered (onLogin or onFail
    // ran, when given) and the configuration fetches it starts are done. The server's login is
    // kept in `login`; a device the server does not log in is a test failure.
    void Login(const std::string& device, std::function<void(const LoginInfo&)> onLogin = nullptr,
               std::function<void()> onFail = nullptr) {
        login = server.LoginDevice(device);
        ASSERT_TRUE(login.ok) << device;
        host.AnswerSuccess(Platform::NativeProtocol::SDKInit, {login.loginInfo.dump(), login.adHeader});
        bool done = false;
        QzSDK::SDKInit(
            [&](const LoginInfo& info) {
                done = true;
                if (onLogin) onLogin(info);
            },
            [&] {
                done = true;
                if (onFail) onFail();
            },
            false);
        ASSERT_TRUE(StepUntil([&] {
            return done && !EnterSDKConfigManager::Instance().isLoading() && !ConfigManager::Instance().isFetching();
        }));
    }

    // Takes the server's login of `device` as the run-wide login state without starting up.
    void AdoptLogin(const std::string& device) {
        login = server.LoginDevice(device);
        EXPECT_TRUE(login.ok) << device;
        FrameConst::loginInfo = LoginInfo::FromJson(login.loginInfo);
        FrameConst::SetAdHeader(login.adHeader);
    }

    // The server's request log (it outlives the server).
    engine::test::ServerRequestLog requests;
    engine::test::RewardServerFixture server{requests.Options()};
    engine::test::RewardServerFixture::Login login;
};

}  // namespace Zorvik::Marlo::QzSDK::test
