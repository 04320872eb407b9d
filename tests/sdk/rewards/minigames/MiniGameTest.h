#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "tests/sdk/rewards/claims/ClaimsTest.h"

namespace Zorvik::Marlo::QzSDK::test {

// A listener that counts what it hears.
struct CountingListener : SDKViewLifeListener {
    void OnShow() override { ++shows; }
    void OnFail(const std::string& error) override { fails.push_back(error); }
    int shows = 0;
    std::vector<std::string> fails;
};

// The mini-games over the local reward server: one device, the feature configuration rows
// of the account set before the first show (the configuration is fetched once a run).
class MiniGameTest : public ClaimsTest {
protected:
    static constexpr const char* kDevice = "minigame-device";

    MiniGameTest() : ClaimsTest(kDevice) {}

    // The account's rows per game code and the rebate of a finished play.
    void Rows(const nlohmann::json& gameScenes, double addCoin = 250) {
        server.SetAdminForUser(login.userId, {{"gameScenes", gameScenes}, {"adRebate", {{"addCoin", addCoin}}}});
    }
    // Rows that let a page open at every show.
    static nlohmann::json Open(nlohmann::json row = nlohmann::json::object()) {
        nlohmann::json base = {{"firstTimes", 0}, {"lockInterval", 0}, {"lockTimes", 0}};
        base.merge_patch(row);
        return base;
    }

    template <typename Page>
    Page* PageOf(SceneType type) {
        engine::GameObject* go = SDKUIManager::Instance().GetView(type);
        return Shown(go) ? go->GetComponent<Page>() : nullptr;
    }
    // Steps until the configuration arrived, then a few frames (the page starts).
    void AwaitConfig() {
        EXPECT_TRUE(StepUntil([] { return !EnterSDKConfigManager::Instance().isLoading(); }));
        StepFrames(3);
    }
    QzRewardView* RewardPage() {
        engine::GameObject* go = SDKUIManager::Instance().GetCommonView(SceneCommonType::RewardView);
        return Shown(go) ? go->GetComponent<QzRewardView>() : nullptr;
    }
    // Steps until the reward page is open (its rebate answered).
    bool AwaitRewardPage() {
        return StepUntil([this] { return RewardPage() != nullptr; });
    }

    // The screen point over local point (x, y) of an object.
    static engine::Vector2 ScreenOf(engine::GameObject* go, float x, float y) {
        return engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, go->transform()->TransformPoint({x, y, 0}));
    }

    // A headless frame of the software renderer at the window's size, saved for a person.
    void Screenshot(const std::string& name) {
        auto& system = world->Service<engine::render::RenderSystem>();
        if (!dynamic_cast<engine::render::SoftwareRenderer*>(system.renderer()))
            system.SetRenderer(std::make_unique<engine::render::SoftwareRenderer>(540, 960));
        Step();
        ASSERT_TRUE(system.RenderFrame());
        EXPECT_TRUE(system.renderer()->SavePNG(engine::test::ScreenshotPath(name)));
    }
};

}  // namespace Zorvik::Marlo::QzSDK::test
