#include "protocol/Routes.h"
#include "protocol/Ads.h"
#include "protocol/Card.h"
#include "protocol/Claims.h"
#include "protocol/Coins.h"
#include "protocol/Rating.h"
#include "protocol/Withdraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The whole paths the local server listens on are its prefix and the client's route joined; the
// texts are those the protocol's description gives.
TEST(RoutesTest, WholePathsArePrefixAndRouteJoined) {
    struct Case {
        const char* path;
        const char* prefix;
        const char* route;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {wire::kClientConfigPath, wire::kMainPrefix, wire::kClientConfigRoute, "/api/config/client"},
        {wire::kSdkConfigPath, wire::kMainPrefix, wire::kSdkConfigRoute, "/api/config/sdk"},
        {wire::kHeaderVerifyPath, wire::kMainPrefix, wire::kHeaderVerifyRoute, "/api/header/verify"},
        {wire::kAdRebatePath, wire::kMainPrefix, wire::kAdRebateRoute, "/api/ad/rebate"},
        {wire::kAchievementDataPath, wire::kMainPrefix, wire::kAchievementDataRoute, "/api/achievement/data"},
        {wire::kAchievementReachPath, wire::kMainPrefix, wire::kAchievementReachRoute, "/api/achievement/reach"},
        {wire::kRewardDoublePath, wire::kMainPrefix, wire::kRewardDoubleRoute, "/api/reward/double"},
        {wire::kWithdrawListPath, wire::kMainPrefix, wire::kWithdrawListRoute, "/api/withdraw/list"},
        {wire::kWithdrawApplyPath, wire::kMainPrefix, wire::kWithdrawApplyRoute, "/api/withdraw/apply"},
        {wire::kEmailBindPath, wire::kAccountPrefix, wire::kEmailBindRoute, "/account/email/bind"},
        {wire::kPayAccountInfoPath, wire::kPayPrefix, wire::kPayAccountInfoRoute, "/pay/account/info"},
        {wire::kPayAccountBindPath, wire::kPayPrefix, wire::kPayAccountBindRoute, "/pay/account/bind"},
        {wire::kWithdrawRecordsPath, wire::kPayPrefix, wire::kWithdrawRecordsRoute, "/pay/withdraw/records"},
        {wire::kNoviceEnvelopePath, wire::kMainPrefix, wire::kNoviceEnvelopeRoute, "/api/novice/envelope"},
        {wire::kCardInfoPath, wire::kPayPrefix, wire::kCardInfoRoute, "/pay/card/info"},
        {wire::kRateConfigPath, wire::kCommonPrefix, wire::kRateConfigRoute, "/common/rate/config"},
        {wire::kCoinConfigListPath, wire::kCoinPrefix, wire::kCoinConfigListRoute, "/coin/config/list"},
        {wire::kUserCoinInfoPath, wire::kCoinPrefix, wire::kUserCoinInfoRoute, "/coin/user/info"},
        {wire::kUserCoinInfoCodePath, wire::kCoinPrefix, wire::kUserCoinInfoCodeRoute, "/coin/user/info/code"},
        {wire::kGenerateCoinPath, wire::kCoinPrefix, wire::kGenerateCoinRoute, "/coin/config/generate"},
        {wire::kAddScorePath, wire::kCoinPrefix, wire::kAddScoreRoute, "/coin/score/add"},
        {wire::kSubScorePath, wire::kCoinPrefix, wire::kSubScoreRoute, "/coin/score/sub"},
        {wire::kLoginPath, wire::kHostPrefix, wire::kLoginRoute, "/host/login"},
        {wire::kAdminSettingPath, wire::kAdminPrefix, wire::kAdminSettingRoute, "/admin/setting"},
        {wire::kAdminSettingGetPath, wire::kAdminPrefix, wire::kAdminSettingGetRoute, "/admin/setting/get"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(c.path), c.expected);
        EXPECT_EQ(std::string(c.path), std::string(c.prefix) + c.route) << c.expected;
    }
}

// Joined at compile time, so a constant member of a class can be defined from it.
struct Holder {
    static constexpr const char* kPath = wire::kLoginPath;
};
static_assert(Holder::kPath[0] == '/' && Holder::kPath[5] == '/');

TEST(RoutesTest, AJoinedPathIsOneTextWhereverItIsUsed) {
    EXPECT_EQ(Holder::kPath, wire::kLoginPath);
    EXPECT_EQ((wire::kJoined<wire::kHostPrefix, wire::kLoginRoute>), wire::kLoginPath);
}

}  // namespace
