#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "sdk/extends/framework/ViewModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

// One invited old user's rebate row.
struct OldInvitedAdRebates {
    std::string userId;
    int32_t num = 0;
    double amount = 0;
};

// The old-user invitation's configuration reply.
struct OldInvitedConfig {
    double amount = 0;
    double minAmount = 0;
    int32_t invitedUserNum = 0;
    int32_t yesterdayInviteNum = 0;
    int32_t rewardInviteNum = 0;
    double singleInviteAmount = 0;
    int32_t needAdNum = 0;
    std::vector<OldInvitedAdRebates> invitedAdRebates;
};

// The old-user invitation (gate old_invited): the configuration with the amount to withdraw,
// the page and whether it was ever shown (kept across runs) or shown in this run.
class QzOldInvitedModel : public ViewModel<QzOldInvitedModel, OldInvitedConfig> {
public:
    static constexpr const char* kHasShownKey = "qz_old_invited_shown";

    bool isShowPage = false;
    bool isLoading = true;

    void Show(Listener listener) override;
    // Opens the page at once with `info`.
    void Show(const OldInvitedConfig& info, Listener listener);
    void ShowWithLoading(Listener listener);
    void ShowWithoutLoading(Listener listener);
    void ReqStar(Callback success, Callback fail) override;
    // The configuration; `fail` gets the refusal's message or the transport error.
    static void ReqConfig(std::function<void(const OldInvitedConfig&)> success,
                          std::function<void(const std::string&)> fail);
    static int32_t HasShown();
    static void SetHasShown(int32_t value);

    static std::optional<OldInvitedConfig> FromJson(const nlohmann::json& data);

private:
    bool Refused(const Listener& caller);
};

// The rules page of the old-user invitation (gate old_invited), without a request.
class QzOldInvitedRuleModel : public ViewModel<QzOldInvitedRuleModel> {
public:
    void Show(Listener listener) override;
    void ReqStar(Callback, Callback) override {}
};

}  // namespace Zorvik::Marlo::QzSDKExtends
