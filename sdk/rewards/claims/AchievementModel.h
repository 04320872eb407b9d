#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "protocol/Claims.h"
#include "sdk/rewards/claims/VyData_Achievement.h"

namespace Zorvik::Marlo::QzSDK {

// The client of the achievement server: reads the player's achievement record, claims the
// reward of a reached step (publishing the new balance) and doubles a claimed reward. The
// loading page, when asked for, opens before the request and closes after `success` ran, or
// before `fail` runs. One instance for the run; reset with the statics.
class AchievementModel {
public:
    // Protocol texts (protocol/Claims.md). Doubling shares the settlement
    // page's path, with a body of its own.
    static constexpr const char* kDataPath = wire::kAchievementDataRoute;
    static constexpr const char* kReachPath = wire::kAchievementReachRoute;
    static constexpr const char* kDoubleBody = "{\"gameCode\":\"Achievement\",\"source\":\"achievement\"}";

    using Record = std::shared_ptr<VyData_Achievement>;
    using Success = std::function<void(Record)>;
    using Fail = std::function<void(const std::string& message)>;

    static AchievementModel& Instance();

    void GetData(bool showLoading, Success success, Fail fail);
    // A claim reply without its coin account is handed on unpublished.
    void ReachReward(bool showLoading, Success success, Fail fail);
    // `success` gets `data` itself, doubled; a reply without the extra award or the account is
    // a failure, and `data` stays as it was.
    void DoubleReward(bool showLoading, Record data, Success success, Fail fail);

    void ShowLoading();
    void HideLoading();
    void AdShow();
    void AdClick();
    void AdFailed();
    void AdSuccess();

    // The step the record stands at: currentLevel modulo the steps (currentLevel itself
    // without steps); 0 without the advert rules.
    static int32_t StepIndex(const VyData_Achievement& data);

private:
    // Code 0: `act(data)` answers the failure text, or nothing when it succeeded.
    using Act = std::function<std::optional<std::string>(const nlohmann::json& data)>;
    void Send(const char* path, std::string body, bool showLoading, Act act, std::function<void()> succeeded,
              Fail fail);
    // A request answered by the achievement record; `publish` publishes its balance first.
    void SendForRecord(const char* path, bool showLoading, bool publish, Success success, Fail fail);
};

}  // namespace Zorvik::Marlo::QzSDK
