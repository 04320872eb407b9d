/*
 * Checks which pages the extension gate lets in, from a table that pairs a page type with its
 * switch in the login record. SceneEntrance depends on shared state, the login record in
 * FrameConst and the host's advertising id, so a test sets these up before it asks. A page is let
 * in when its own switch is exactly 1 and, for the offerwall, an id is there too; a missing
 * record, a missing switch map or an unknown number leaves it closed.
 */
#include <string>
#include <vector>

#include "sdk/extends/framework/QzSDKExtends.h"
#include "tests/sdk/extends/ExtendsTest.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using T = ExtendsSceneType;

// Every page type and the switch that lets it in ("" none: never), and whether it also needs
// the advertising id.
struct GateCase {
    T type;
    // Also used as the key under gameScenesMap, so it must be spelled as in the login JSON.
    const char* flag;
    bool needsAdId;
};

// Row i describes the type whose value is i. A new page type needs its row at that place, and the
// count in the first test raised.
const std::vector<GateCase> kGateTable = {
    {T::None, "", false},
    {T::InviteTask, "invitation", false},
    {T::DailyTask, "", false},
    {T::DailyTaskGuide, "", false},
    {T::NoviceTask, "new_user_envelope", false},
    {T::NoviceTaskReward, "", false},
    {T::WithdrawPage, "ad_rebate", false},
    {T::WithdrawRecord, "", false},
    {T::LuckyDrawPhone, "lucky_draw", false},
    {T::LuckyDrawPhoneRule, "lucky_draw", false},
    {T::FriendRebate, "invitation_ad_rebate", false},
    {T::FriendRebateRule, "invitation_ad_rebate", false},
    {T::FriendRebateRank, "invitation_ad_rebate", false},
    {T::FriendRebateRecord, "invitation_ad_rebate", false},
    {T::PointsMall, "ad_rebate", false},
    {T::ConfirmInformation, "ad_rebate", false},
    {T::PointsMallRecord, "ad_rebate", false},
    {T::PointsMallRule, "ad_rebate", false},
    {T::IntegralWall, "coin_wall", true},
    {T::IntegralWallRule, "coin_wall", true},
    {T::BonusPool, "bonus_pool", false},
    {T::BonusPoolRecord, "bonus_pool", false},
    {T::BonusPoolRule, "bonus_pool", false},
    {T::IntegralWallHome, "coin_wall", true},
    {T::NewcomerWelfare, "newcomer_task", false},
    {T::NewcomerWelfareTask, "newcomer_task", false},
    {T::ChristmasTask, "christmas", false},
    {T::ChristmasReward, "christmas", false},
    {T::DailyBonus, "daily_bonus", false},
    {T::DailyBonusRecord, "daily_bonus", false},
    {T::OldInvited, "old_invited", false},
    {T::OldInvitedRule, "old_invited", false},
    {T::NewLuckyWheel, "new_lucky_wheel", false},
    {T::Question, "", false},
    {T::Answer, "", false},
    {T::PopUpAd, "pop_up_ad", false},
    {T::Announce, "announce", false},
    {T::CurrencyMall, "custom_withdraw", false},
    {T::CurrencyMallRecord, "", false},
    {T::GuessColor, "guess_color", false},
    {T::WeMedia, "", false},
};

class GateTest : public ExtendsTest {};

TEST_F(GateTest, TheTableCoversEveryPageType) {
    ASSERT_EQ(kGateTable.size(), 41u);
    // Comparing value with position proves that the 41 rows cover 0 to 40 without a gap or a
    // repeat.
    for (size_t i = 0; i < kGateTable.size(); ++i) EXPECT_EQ(static_cast<size_t>(kGateTable[i].type), i);
}

TEST_F(GateTest, WithoutALoginRecordEveryGateIsClosed) {
    // With the id present, it is the missing record that closes the offerwall's pages too.
    SetAdId("ad-1");
    QzSDK::FrameConst::loginInfo.reset();
    for (const auto& c : kGateTable)
        EXPECT_FALSE(QzSDKExtends::SceneEntrance(c.type)) << QzSDK::ExtendsSceneTypeName(c.type);
}

// Each switch alone at 0, 1 and 2 (every other switch 1): only its own value 1 opens its pages.
TEST_F(GateTest, EachPageFollowsItsOwnSwitchOnlyAtOne) {
    SetAdId("ad-1");
    for (const auto& c : kGateTable) {
        for (int value : {0, 1, 2}) {
            LogIn(value);
            bool expected = c.flag[0] != '\0' && value == 1;
            EXPECT_EQ(QzSDKExtends::SceneEntrance(c.type), expected)
                << QzSDK::ExtendsSceneTypeName(c.type) << " with every switch " << value;
            // Such a page has no key to write; the check above covers it, closed even with the
            // switches at 1.
            if (c.flag[0] == '\0') continue;
            // Everything else on, its own switch at `value`.
            nlohmann::json json = LoginJson();
            // A reference into json, so the writes below change the record that FromJson reads.
            auto& map = json["configDto"]["gameScenesMap"];
            for (auto name : QzSDK::GameScenesMap::Names()) map[std::string(name)] = 1;
            // Comes after the loop, which has just put this switch at 1 as well. With invitation
            // at 0 and the rest at 1, InviteTask must stay closed, so no other switch can let it
            // in.
            map[c.flag] = value;
            QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(json);
            EXPECT_EQ(QzSDKExtends::SceneEntrance(c.type), value == 1)
                << QzSDK::ExtendsSceneTypeName(c.type) << " with " << c.flag << " " << value;
        }
    }
}

TEST_F(GateTest, NumbersOutsideThePageTypesAreClosed) {
    LogIn(1);
    // The types run from 0 to 40, so -1 and 41 are the nearest numbers outside them.
    for (int value : {-1, 41, 1000})
        EXPECT_FALSE(QzSDKExtends::SceneEntrance(static_cast<T>(value))) << value;
}

// The offerwall's pages need both the advertising id and coin_wall 1; the id is asked first.
TEST_F(GateTest, TheOfferwallAlsoNeedsTheAdvertisingId) {
    struct Case {
        const char* adId;
        int coinWall;
        bool open;
    };
    const std::vector<Case> cases = {
        {"ad-1", 1, true},
        {"", 1, false},
        {Platform::NativeProtocol::AdIdPlaceholder, 1, false},  // the host's "no id"
        {"ad-1", 0, false},
        {"ad-1", 2, false},
    };
    for (const auto& c : cases) {
        SetAdId(c.adId);
        LogIn(0);
        // Set on the parsed record after LogIn has put the switches at 0, so coin_wall alone can
        // open a page.
        QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.coin_wall = c.coinWall;
        for (T type : {T::IntegralWall, T::IntegralWallRule, T::IntegralWallHome})
            EXPECT_EQ(QzSDKExtends::SceneEntrance(type), c.open)
                << QzSDK::ExtendsSceneTypeName(type) << " id '" << c.adId << "' coin_wall " << c.coinWall;
    }
    // The id was asked for in the loop above, so the last check compares with this count rather
    // than with 0.
    size_t asked = host.CallsTo(Platform::NativeProtocol::GetAdId).size();
    // With coin_wall off the id is still asked (first), and other pages never ask it.
    LogIn(1);
    SetAdId("ad-1");
    QzSDKExtends::SceneEntrance(T::PointsMall);
    EXPECT_EQ(host.CallsTo(Platform::NativeProtocol::GetAdId).size(), asked);
}

// A login record without its configuration (or with an empty one) has every switch at 0.
TEST_F(GateTest, ALoginRecordWithoutItsConfigurationKeepsEveryGateClosed) {
    SetAdId("ad-1");
    nlohmann::json noConfig = LoginJson();
    noConfig.erase("configDto");
    nlohmann::json noMap = LoginJson();
    noMap["configDto"].erase("gameScenesMap");
    for (const auto& json : {noConfig, noMap}) {
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(json);
        // The record must still be readable; otherwise the gates would be closed for want of a
        // login, which is a different case.
        ASSERT_TRUE(QzSDK::FrameConst::loginInfo) << json.dump();
        for (const auto& c : kGateTable)
            EXPECT_FALSE(QzSDKExtends::SceneEntrance(c.type)) << QzSDK::ExtendsSceneTypeName(c.type);
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
