#pragma once
// The cash-out fixture: a logged-in player on the local reward server, with what the player
// sees (toasts, the loading cover, the open cash-out page) and what went out (reports, the
// server's request log) at hand.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/net/Net.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "protocol/Routes.h"
#include "sdk/Features.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/rewards/withdraw/QzWithdrawUtils.h"
#include "tests/support/LoggedInSdkTest.h"

namespace Zorvik::Marlo::QzSDK::test {

class WithdrawTest : public LoggedInSdkTest {
protected:
    using Json = nlohmann::json;
    static constexpr const char* kListPath = wire::kWithdrawListPath;
    static constexpr const char* kWithdrawPath = wire::kWithdrawApplyPath;
    static constexpr const char* kAccountInfoPath = wire::kPayAccountInfoPath;
    static constexpr const char* kBindPath = wire::kPayAccountBindPath;
    static constexpr const char* kRecordsPath = wire::kWithdrawRecordsPath;
    static constexpr const char* kEmailBindPath = wire::kEmailBindPath;

    WithdrawTest() {
        engine::Resources::SetAssetRoot(BALLPOP_SOURCE_DIR "/assets");
        SDKUIManager::ConnectStartup();
        RegisterFeatures();
        engine::test::EnsureEventSystem();
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        host.AnswerValue("IsInstalled", false);
        host.AnswerValue("GetVersionCode", 7);
    }

    void SetUp() override {
        SdkCoreTest::SetUp();
        CreateHost();
    }

    // Logs in as the player of `country` (its currency is the account's), with an admin setting.
    void Login(const std::string& country = "US", Json setting = Json::object()) {
        setting["country"] = country;
        server.SetAdmin(device, setting);
        LoggedInSdkTest::Login(device);
        userId = login.userId;
        ASSERT_TRUE(FrameConst::loginInfo);
    }
    // Replaces the admin setting (the country stays the logged-in one).
    void Admin(Json setting) {
        setting["country"] = FrameConst::loginInfo->accountDto.countryCode;
        server.SetAdmin(device, setting);
    }
    // Another player (an account of its own on the server); Login logs in as them.
    void NewPlayer() { device = "desk-cash-" + std::to_string(++players); }
    void Fault(const std::string& path, const Json& fault) { Admin({{"faults", {{path, fault}}}}); }

    bool Loading() { return SDKUIManager::Instance().IsShow(SceneType::Loading); }
    static std::string Text(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }
    std::string Toast() {
        QzToastView* toast = QzToastView::Instance();
        return toast && toast->contentText ? toast->contentText->text() : std::string();
    }
    // Waits until the server answered `n` requests of the path and the answer arrived.
    bool WaitFor(const std::string& path, size_t n = 1) {
        bool got = StepUntil([&] { return requests.Count(path) >= n; });
        // The server logs a request before its reply is on the wire.
        StepUntil([] { return !engine::net::HasPending(); }, std::chrono::seconds(1));
        StepFrames(3);
        return got;
    }
    // Lets every pending request finish (the loading cover is down and stays down).
    void Settle() {
        StepUntil([&] { return !Loading(); });
        StepFrames(3);
    }

    // The values of every report of the event, in order.
    std::vector<Json> Reports(const std::string& event) {
        std::vector<Json> out;
        for (const auto& call : host.CallsTo("ReportEvent"))
            if (SdkCoreTest::Text(call, 0) == event) out.push_back(Json::parse(SdkCoreTest::Text(call, 1), nullptr, false));
        return out;
    }

    template <typename Page>
    Page* Open(SceneCommonType type) {
        engine::GameObject* go = SDKUIManager::Instance().GetCommonView(type);
        return go && go->activeInHierarchy() ? go->GetComponent<Page>() : nullptr;
    }
    static void Tap(const engine::Ref<engine::ui::Button>& button) { engine::test::Tap(button->gameObject()); }
    static void Type(const engine::Ref<engine::ui::InputField>& field, const std::string& text) { field->SetText(text); }

    // The account's payouts as the pay server records them.
    Json Records(const std::string& types) {
        auto reply = server.Post(kRecordsPath, Json{{"data", {{"types", types}}}}.dump(), *FrameConst::AdHeader());
        return reply.json.value("data", Json());
    }
    Json Accounts() { return server.Post(kAccountInfoPath, "", *FrameConst::AdHeader()).json.value("data", Json()); }

    std::vector<std::string> opened;
    int64_t userId = 0;
    std::string device = "desk-cash";
    int players = 0;
};

}  // namespace Zorvik::Marlo::QzSDK::test
