#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "foundation/DateTime.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "tests/sdk/rewards/claims/ClaimsTest.h"

namespace Zorvik::Marlo::QzSDK::test {

// What a box's listener heard.
class BoxListener : public SDKViewLifeListener {
public:
    void OnShow() override { ++shown; }
    void OnFail(const std::string&) override { ++failed; }
    int shown = 0;
    int failed = 0;
};

// The boxes against the local reward server: logged in, the build's features registered, links
// the scene adverts open recorded.
class BoxTest : public ClaimsTest {
protected:
    explicit BoxTest(const std::string& device = "boxes-device") : ClaimsTest(device) {
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    // One member of this account's admin setting (the server keeps the whole setting as sent).
    void Admin(const std::string& key, const nlohmann::json& value) {
        admin[key] = value;
        server.SetAdminForUser(login.userId, admin);
    }
    // Rows of game codes patched on the server for this account.
    void SceneRows(const nlohmann::json& rows) { Admin("gameScenes", rows); }
    void Rebate(double addCoin) { Admin("adRebate", {{"addCoin", addCoin}, {"addBonus", 0}}); }
    // A scene advert (a link) due at the first opening of each box.
    void SceneAdvertFirst() {
        nlohmann::json sceneAd = {{"OKSpinPlacement", ""},       {"ClickURL", "https://partner.example/box"},
                                  {"FloatBoxFirstInterstitial", 1}, {"FloatBoxInterstitial", 0},
                                  {"BubbleBoxFirstInterstitial", 1}, {"BubbleBoxInterstitial", 0}};
        Admin("clientConfig", {{"SceneAd", sceneAd}});
        ConfigManager::Instance().GetConfig(nullptr, nullptr);
        ASSERT_TRUE(StepUntil([] { return !ConfigManager::Instance().isFetching(); }));
    }
    // Lets the entrance configuration arrive (the first request asks the server).
    void AwaitConfig() {
        ASSERT_TRUE(StepUntil([] { return !EnterSDKConfigManager::Instance().isLoading(); }));
        Step();
    }

    static engine::GameObject* BoxPage(SceneType type) {
        auto* go = SDKUIManager::Instance().GetView(type);
        return go && !go->markedForDestroy() && go->activeInHierarchy() ? go : nullptr;
    }
    template <typename View>
    static View* Box(SceneType type) {
        auto* go = BoxPage(type);
        return go ? go->GetComponent<View>() : nullptr;
    }
    static bool RewardPageAsked() {
        return SDKUIManager::Instance().GetCommonView(SceneCommonType::RewardView) != nullptr;
    }

    // The pause and launch entries, `awaySeconds` apart.
    static void Away(double awaySeconds) {
        DateTime launch = DateTime::Now();
        engine::Prefs::SetString(SDKGaming::kLaunchTimeKey, launch.ToInvariantString());
        engine::Prefs::SetString(SDKGaming::kLeaveTimeKey, launch.AddSeconds(-awaySeconds).ToInvariantString());
    }

    nlohmann::json admin = nlohmann::json::object();
    std::vector<std::string> opened;
};

}  // namespace Zorvik::Marlo::QzSDK::test
