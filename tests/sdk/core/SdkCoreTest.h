/*
 * Sets up the common ground for reward-core tests. The constructor points the application at a
 * temporary folder and installs an SDK configuration before a test body runs; a test may then call
 * UseServer again to aim at a live address, and CreateHost to add the SDKGaming object. LoginJson
 * and kHeader supply a matching pair of login record and advert header, while the scripted host
 * records native calls whose arguments Text reads back.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/interop/Value.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/platform/NativeProtocol.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedHost.h"

namespace Zorvik::Marlo::QzSDK::test {

// A fresh world with the scripted native host, preferences in a temporary folder and the SDK
// configuration pointing at `serverUrl` (a dead address unless a test sets one).
class SdkCoreTest : public engine::test::EngineTest {
protected:
    // Members are built before this body runs, so dataDir already has its folder here.
    SdkCoreTest() {
        engine::Application::SetPersistentDataPath(dataDir.path());
        UseServer("http://127.0.0.1:9");
    }

    void UseServer(const std::string& url) {
        // Starts from a default SDKConfig, so a later call carries over nothing a test changed on
        // the earlier instance, such as a debug flag.
        SDKConfig config;
        config.loginConfig.customHost = url;
        config.loginConfig.cversion = "7";
        config.sceneCfg.isAutoPopOfflineBox = true;
        config.currencyConfig = {{"silver", "Silver", ""}, {"gold", "Gold", ""}};
        SDKConfig::SetInstance(config);
    }

    SDKGaming* CreateHost() {
        auto* go = engine::GameObject::Create(Platform::NativeProtocol::HostObjectName);
        return go->AddComponent<SDKGaming>();
    }

    // A login record as the native layer sends it.
    static nlohmann::json LoginJson(int64_t timeStampMs = 1'700'000'000'000, const std::string& country = "ID") {
        nlohmann::json switches = nlohmann::json::object();
        for (const char* name : {"LuckyScratch", "Slot", "Checkin", "LuckyWheel", "Openbox__bubble", "Openbox__popup",
                                 "Openbox__offline", "Openbox__float", "Balance", "client_json"})
            switches[name] = 1;
        return {{"accountDto",
                 {{"accessToken", "tok-0123456789abcdef"},
                  {"activityChannel", "organic"},
                  {"countryCode", country},
                  {"ctime", "2024-01-01T00:00:00Z"},
                  {"newUser", true},
                  {"userId", 42},
                  {"currentTimeStamp", timeStampMs},
                  {"inviteCode", "ABCD1234"},
                  {"deviceId", "dev-1"},
                  {"email", ""},
                  {"symbol", "$"},
                  {"currency", "USD"}}},
                {"configDto", {{"mstatus", false}, {"withdrawStatus", true}, {"gameScenesMap", switches}}}};
    }
    // The user id, device id and token repeat those in LoginJson; change them together.
    static constexpr const char* kHeader = R"({"userId":"42","deviceId":"dev-1","token":"tok-0123456789abcdef"})";

    // The text argument i of a recorded host call.
    static std::string Text(const engine::interop::Args& args, size_t i) {
        // A missing argument and one that is not a string both give an empty string, so an empty
        // result does not prove that an empty text was sent.
        if (i >= args.size()) return {};
        const auto* s = std::get_if<std::string>(&args[i]);
        return s ? *s : std::string();
    }

    engine::test::TempDir dataDir;
    engine::test::ScriptedHost host;
};

}  // namespace Zorvik::Marlo::QzSDK::test
