#include "sdk/extends/framework/QzSDKExtends.h"

#include <array>
#include <cstdint>

#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using Map = QzSDK::GameScenesMap;

// The switch of each page type, by value; none: the gate never opens for it (the feature
// gates itself, or nothing opens with that value).
struct Gate {
    int32_t Map::*flag = nullptr;
    bool needsAdId = false;
};

constexpr std::array<Gate, 41> kGates = {{
    {},                                // None
    {&Map::invitation},                // InviteTask
    {},                                // DailyTask
    {},                                // DailyTaskGuide
    {&Map::new_user_envelope},         // NoviceTask
    {},                                // NoviceTaskReward
    {&Map::ad_rebate},                 // WithdrawPage
    {},                                // WithdrawRecord
    {&Map::lucky_draw},                // LuckyDrawPhone
    {&Map::lucky_draw},                // LuckyDrawPhoneRule
    {&Map::invitation_ad_rebate},      // FriendRebate
    {&Map::invitation_ad_rebate},      // FriendRebateRule
    {&Map::invitation_ad_rebate},      // FriendRebateRank
    {&Map::invitation_ad_rebate},      // FriendRebateRecord
    {&Map::ad_rebate},                 // PointsMall
    {&Map::ad_rebate},                 // ConfirmInformation
    {&Map::ad_rebate},                 // PointsMallRecord
    {&Map::ad_rebate},                 // PointsMallRule
    {&Map::coin_wall, true},           // IntegralWall
    {&Map::coin_wall, true},           // IntegralWallRule
    {&Map::bonus_pool},                // BonusPool
    {&Map::bonus_pool},                // BonusPoolRecord
    {&Map::bonus_pool},                // BonusPoolRule
    {&Map::coin_wall, true},           // IntegralWallHome
    {&Map::newcomer_task},             // NewcomerWelfare
    {&Map::newcomer_task},             // NewcomerWelfareTask
    {&Map::christmas},                 // ChristmasTask
    {&Map::christmas},                 // ChristmasReward
    {&Map::daily_bonus},               // DailyBonus
    {&Map::daily_bonus},               // DailyBonusRecord
    {&Map::old_invited},               // OldInvited
    {&Map::old_invited},               // OldInvitedRule
    {&Map::new_lucky_wheel},           // NewLuckyWheel
    {},                                // Question
    {},                                // Answer
    {&Map::pop_up_ad},                 // PopUpAd
    {&Map::announce},                  // Announce
    {&Map::custom_withdraw},           // CurrencyMall
    {},                                // CurrencyMallRecord
    {&Map::guess_color},               // GuessColor
    {},                                // WeMedia
}};
static_assert(kGates.size() == QzSDK::kExtendsSceneTypeNames.size(), "one gate a page type");

}  // namespace

bool QzSDKExtends::SceneEntrance(ExtendsSceneType type) {
    const auto& login = QzSDK::FrameConst::loginInfo;
    if (!login) return false;
    auto value = static_cast<int32_t>(type);
    if (value < 0 || value >= static_cast<int32_t>(kGates.size())) return false;
    const Gate& gate = kGates[static_cast<size_t>(value)];
    if (!gate.flag) return false;
    if (gate.needsAdId && Platform::PlatformUtil::GetInstance().GetAdId().empty()) return false;
    return login->configDto.gameScenesMap.*gate.flag == 1;
}

void QzSDKExtends::ShowLoading() { QzSDK::QzSDKCommon::ShowLoading(); }

void QzSDKExtends::HideLoading() { QzSDK::QzSDKCommon::HideLoading(); }

}  // namespace Zorvik::Marlo::QzSDKExtends
