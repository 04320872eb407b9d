#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "sdk/Features.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/pages/SDKViewLifeListener.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/platform/NativeProtocol.h"
#include "tests/sdk/core/SdkCoreTest.h"

namespace Zorvik::Marlo::QzSDKExtends::test {

using QzSDK::ExtendsSceneType;

// Writes each life call as "<call>" (a failure with its text).
class Journal : public QzSDK::SDKViewLifeListener {
public:
    explicit Journal(std::vector<std::string>* out) : out_(out) {}
    void OnShow() override { out_->push_back("show"); }
    void OnOpen() override { out_->push_back("open"); }
    void OnFail(const std::string& error) override { out_->push_back("fail:" + error); }
    void OnHide() override { out_->push_back("hide"); }
    void OnDestroy() override { out_->push_back("destroy"); }

private:
    std::vector<std::string>* out_;
};

class TestExtendsPage : public QzSDK::QzExtendsView {};

// The reward core in a test world with the build's features registered, the core's loading
// page in place and a login record whose switches the test chooses.
class ExtendsTest : public QzSDK::test::SdkCoreTest {
protected:
    static constexpr const char* kTestPage = "Test/Extends/Page";

    ExtendsTest() {
        engine::Application::SetScreenSize(1080, 1920);
        engine::Resources::SetAssetRoot(BALLPOP_SOURCE_DIR "/assets");
        CreateHost();
        QzSDK::SDKUIManager::ConnectStartup();
        QzSDK::RegisterFeatures();
        engine::Resources::RegisterTemplate(kTestPage, [](engine::GameObject& root) {
            QzSDK::QzViewLayout::PageCanvas(root);
            root.AddComponent<TestExtendsPage>();
        });
    }

    // Logs in with every switch of the login record set to `value`, then the named ones to 1.
    void LogIn(int value = 0, const std::vector<std::string>& on = {}) {
        nlohmann::json json = LoginJson();
        auto& map = json["configDto"]["gameScenesMap"];
        for (auto name : QzSDK::GameScenesMap::Names()) map[std::string(name)] = value;
        for (const auto& name : on) map[name] = 1;
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(json);
        QzSDK::FrameConst::SetAdHeader(kHeader);
        ASSERT_TRUE(QzSDK::FrameConst::loginInfo);
    }

    void SetAdId(const std::string& id) { host.AnswerValue(Platform::NativeProtocol::GetAdId, id); }

    // Report names sent to the native layer, in order.
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto& call : host.CallsTo(Platform::NativeProtocol::ReportEvent)) out.push_back(Text(call, 0));
        return out;
    }
    nlohmann::json LastValues(const std::string& event) const {
        nlohmann::json out;
        for (const auto& call : host.CallsTo(Platform::NativeProtocol::ReportEvent))
            if (Text(call, 0) == event) out = nlohmann::json::parse(Text(call, 1), nullptr, false);
        return out;
    }
};

}  // namespace Zorvik::Marlo::QzSDKExtends::test
