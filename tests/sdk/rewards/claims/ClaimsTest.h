#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/TestInput.h"
#include "sdk/Features.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/rewards/coins/ScoreHooks.h"
#include "sdk/rewards/coins/ScoreInfoSys.h"
#include "tests/support/LoggedInSdkTest.h"

namespace Zorvik::Marlo::QzSDK::test {

// The claim pages against the local reward server over loopback: logged in as one device, the
// build's features registered, adverts answered event by event (NoAnswer, then Advert), and
// what the pages publish and report recorded.
class ClaimsTest : public LoggedInSdkTest {
protected:
    explicit ClaimsTest(const std::string& device = "claims-device") {
        engine::Resources::SetAssetRoot(BALLPOP_SOURCE_DIR "/assets");
        CreateHost();
        SDKUIManager::ConnectStartup();
        RegisterFeatures();
        engine::test::EnsureEventSystem();
        AdoptLogin(device);
        host.NoAnswer(Platform::NativeProtocol::PlayAd);
        ScoreInfoSys::scoreSyncListener().AddListener(
            [this](const std::string& sysCode, double amount) { published.emplace_back(sysCode, amount); });
        ScoreHooks hooks;
        hooks.updateScore = [this](double coins, double bonus) { scores.emplace_back(coins, bonus); };
        ScoreHooks::Set(hooks);
    }

    // The server takes a rebate's signature once, and the signature changes with the server
    // clock's second: one rebate claim a second.
    void NextSignature() { StepSeconds(1.0); }

    // Answers the latest advert with these events and lets them arrive.
    void Advert(const std::vector<std::string>& events) {
        for (const auto& e : events) ASSERT_TRUE(host.ReplyTo(Platform::NativeProtocol::PlayAd, e));
        StepFrames(2);
    }
    void EarnedAdvert() { Advert({"loadShow", "rewardFinish", "close"}); }
    size_t Adverts() const { return host.CallsTo(Platform::NativeProtocol::PlayAd).size(); }
    // Type ("0" rewarded, "1" interstitial) and placement of the latest advert.
    std::pair<std::string, std::string> LastAdvert() const {
        auto call = host.LastCall(Platform::NativeProtocol::PlayAd);
        return call ? std::pair{Text(*call, 2), Text(*call, 1)} : std::pair<std::string, std::string>{};
    }

    // Steps until the loading page is gone (a request answered), then a frame more.
    void AwaitLoading() {
        EXPECT_TRUE(StepUntil([] { return !SDKUIManager::Instance().IsShow(SceneType::Loading); }));
        Step();
    }

    // The names of the reports sent so far, and the values of the last one named `event`.
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto& call : host.CallsTo(Platform::NativeProtocol::ReportEvent)) out.push_back(Text(call, 0));
        return out;
    }
    size_t ReportCount(const std::string& event) const {
        size_t n = 0;
        for (const auto& name : Reports()) n += name == event;
        return n;
    }
    nlohmann::json LastReport(const std::string& event) const {
        nlohmann::json out;
        for (const auto& call : host.CallsTo(Platform::NativeProtocol::ReportEvent))
            if (Text(call, 0) == event) out = nlohmann::json::parse(Text(call, 1), nullptr, false);
        return out;
    }

    static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static void Tap(engine::Component* c) {
        ASSERT_TRUE(c);
        engine::test::Tap(c->gameObject());
    }

    std::vector<std::pair<std::string, double>> published;  // ScoreInfoSys listener
    std::vector<std::pair<double, double>> scores;          // the shared score (advert rebates)
};

}  // namespace Zorvik::Marlo::QzSDK::test
