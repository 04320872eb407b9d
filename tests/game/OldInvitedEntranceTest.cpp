// The old-user invitation's entrance on the game screen, against a loopback stand-in of its
// configuration route: it lights once the cash can be withdrawn, and the screen is saved for a
// person to look at.
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "protocol/Invites.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/extends/invites/QzOldInvitedView.h"
#include "tests/game/GameFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScreenFrame.h"

namespace gametest {
namespace {

using Json = nlohmann::json;
namespace Qz = Zorvik::Marlo::QzSDK;

class OldInvitedEntranceTest : public GameTest {
protected:
    void Serve(double amount, double minAmount) {
        server.server.Get(wire::kOldInvitedPath, [amount, minAmount](const httplib::Request&, httplib::Response& res) {
            Json data = {{"amount", amount}, {"minAmount", minAmount}, {"invitedUserNum", 2}};
            res.set_content(Json{{"code", 0}, {"data", data}}.dump(), "application/json");
        });
        server.Start();
    }
    // The reward layer talks to the stand-in.
    void UseStandIn() {
        Qz::SDKConfig config = *Qz::SDKConfig::Instance();
        config.loginConfig.customHost = server.Url("");
        config.loginConfig.isDebug = false;
        Qz::SDKConfig::SetInstance(config);
    }
    Zorvik::Marlo::QzSDKExtends::QzOldInvitedEntrance* Entrance() {
        return game()->invitationAdEntrance->GetComponent<Zorvik::Marlo::QzSDKExtends::QzOldInvitedEntrance>();
    }

    engine::test::LoopbackServer server;
};

TEST_F(OldInvitedEntranceTest, TheEntranceLightsOnceTheCashCanBeWithdrawn) {
    Serve(2, 1);
    SetSwitches({"old_invited"});
    player().SetGuide(6);
    player().SetNovice(1);
    ReachMain();
    UseStandIn();
    // The reward layer's request host (the scripted login made none).
    engine::GameObject::Create(Zorvik::Marlo::Platform::NativeProtocol::HostObjectName)->AddComponent<Qz::SDKGaming>();
    Qz::FrameConst::SetAdHeader(R"({"deviceId":"desk-old-invited"})");
    StartFromMain();
    auto* entrance = Entrance();
    ASSERT_TRUE(entrance);
    EXPECT_TRUE(game()->invitationAdEntrance->activeInHierarchy());
    // The stand-in answers in real time.
    for (int i = 0; i < 2000 && !entrance->light->activeSelf(); ++i) {
        StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(entrance->light->activeSelf());
    EXPECT_TRUE(entrance->tips->activeSelf());
    engine::Application::SetScreenSize(engine::test::ScreenFrame::kWidth, engine::test::ScreenFrame::kHeight);
    engine::test::ScreenFrame frame{*world};
    StepFrames(3);
    frame.Capture("game_old_invited_entrance_lit.png");

    // Switched off: the entrance goes.
    SetSwitches({});
    EXPECT_FALSE(entrance->FlushUI());
    EXPECT_FALSE(game()->invitationAdEntrance->activeSelf());
}

}  // namespace
}  // namespace gametest
