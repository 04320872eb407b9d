#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Event.h"
#include "protocol/Claims.h"
#include "sdk/core/config/GameCode.h"
#include "sdk/core/config/SceneType.h"
#include "sdk/core/pages/SDKViewLifeListener.h"
#include "sdk/rewards/claims/VyDataCommon.h"
#include "sdk/rewards/claims/VyDataDouble.h"

namespace Zorvik::Marlo::QzSDK {

// The reward record being settled on the settlement page: opens the page, asks the server to
// double the award, publishes the balances and reports the player's choices. A record without
// its award or its coin account is refused like an absent one. Reset with the statics.
class SettlementModel {
public:
    // Protocol texts (protocol/Claims.md): the doubling path on the main
    // server, the body around the game code's name, and the reply message that says the award
    // cannot be doubled (any more): it withdraws the offer.
    static constexpr const char* kDoublePath = wire::kRewardDoubleRoute;
    static constexpr const char* kDoubleBodyPrefix = "{\"gameCode\":\"";
    static constexpr const char* kDoubleBodySuffix = "\"}";
    static constexpr const char* kDoubledErrorText = wire::claims::kNotDoublableMessage;
    // Reports.
    static constexpr const char* kRewardReceiveEvent = "sdk_reward_receive";
    static constexpr const char* kRewardButtonEvent = "sdk_reward_button";
    static constexpr const char* kNoThanksEvent = "sdk_reward_no_thanks";
    static constexpr const char* kCoinKey = "coin";
    static constexpr const char* kSysCodeKey = "sysCode";
    static constexpr const char* kDoubleKey = "double";
    static constexpr const char* kSceneKey = "scene";

    using Success = std::function<void()>;
    using Fail = std::function<void(const std::string& message)>;
    using CloseEvent = engine::ui::Event<>;

    // The record being settled (shared with the caller, who may keep reading it).
    static std::shared_ptr<VyDataCommon>& Data();
    static SceneType sceneType;
    static GameCode gameCode;
    static bool isGetDoubleAward;
    // Raised whenever the settlement page closes.
    static CloseEvent& closeCallback();

    static void Show(std::shared_ptr<VyDataCommon> postData, SceneType scene,
                     std::shared_ptr<SDKViewLifeListener> listener);
    // Both callbacks may be absent; nothing runs without a record.
    static void ReqDouble(Success success, Fail fail);
    static void ReportEvent_rewardReceive(bool isDouble);
    static void ReportEvent_rewardButtomClick(bool isNoThank);

    // The body of a doubling request for a game code.
    static std::string DoubleBody(GameCode code);
    // A doubling reply read: code 0 with both members → the record; otherwise the failure's
    // message ("" when there is none). Shared with the achievement's own doubling.
    struct DoubleReply {
        std::optional<VyDataDouble> record;
        std::string message;
    };
    static DoubleReply ReadDoubleReply(const std::string& text);
    // The message of a transport failure's text, "" when it is not a reply object.
    static std::string FailureMessage(const std::string& text);
};

}  // namespace Zorvik::Marlo::QzSDK
