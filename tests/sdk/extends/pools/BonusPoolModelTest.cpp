/*
 * Checks that the bonus-pool record travels from the local reward server through QzBonusPoolModel
 * and into UserScoreInfo. Each test first sets the server's answer for the logged-in user, then
 * sends the request and steps the frames until a callback or the score state has it. The login
 * data lives in FrameConst's static members, so it must be in place before any request.
 */
#include <optional>
#include <string>
#include <vector>

#include "sdk/extends/pools/QzBonusPoolModel.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

// The bonus-pool record from the local reward server, as the score state asks for it at login.
class BonusPoolModelTest : public ExtendsTest {
protected:
    // The server member is already built when this body runs. The login is checked with EXPECT
    // because gtest's ASSERT macros return from the function, which a constructor does not allow.
    BonusPoolModelTest() {
        UseServer(server.url());
        login = server.LoginDevice("pool-device", "US");
        EXPECT_TRUE(login.ok);
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login.loginInfo);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
    }

    // One request ends in one of the two; both stay empty if no callback came.
    struct Answer {
        std::optional<QzAdRebateCoinInfo> record;
        std::optional<std::string> failure;
    };
    // Turns the callback request into a plain call. Both callbacks write into the local out, so
    // the wait has to come before the return.
    Answer Ask() {
        Answer out;
        QzBonusPoolModel::Instance().ReqConfig([&](const QzAdRebateCoinInfo& r) { out.record = r; },
                                               [&](const std::string& why) { out.failure = why; });
        EXPECT_TRUE(StepUntil([&] { return out.record || out.failure; }));
        return out;
    }

    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
};

TEST_F(BonusPoolModelTest, TheRecordArrivesWithEveryMember) {
    server.SetAdminForUser(login.userId, {{"bonusPool",
                                           {{"coin", 1200},
                                            {"take", true},
                                            {"todayBonus", 2.5},
                                            {"yesterdayBonus", 1.25},
                                            {"minAmount", 0.5},
                                            {"maxAmminAmountount", 20},
                                            {"rate", 10},
                                            {"isLocalZone", 1},
                                            {"curTime", 1700000000}}}});
    Answer a = Ask();
    ASSERT_TRUE(a.record);
    EXPECT_EQ(a.record->coin, 1200);
    // Sent as true and read as 1: the member is a number on the client. The fractions used here
    // are exact in binary, so EXPECT_EQ on doubles holds.
    EXPECT_EQ(a.record->take, 1);
    EXPECT_EQ(a.record->todayBonus, 2.5);
    EXPECT_EQ(a.record->yesterdayBonus, 1.25);
    EXPECT_EQ(a.record->minAmount, 0.5);
    EXPECT_EQ(a.record->maxAmminAmountount, 20);
    EXPECT_EQ(a.record->rate, 10);
    EXPECT_EQ(a.record->isLocalZone, 1);
    EXPECT_EQ(a.record->curTime, 1700000000);
}

TEST_F(BonusPoolModelTest, ARefusalOrNoServerReachesTheFailureWithItsText) {
    server.SetAdminForUser(login.userId, {{"faults", {{"*", {{"code", 7}, {"message", "pool closed"}}}}}});
    Answer refused = Ask();
    EXPECT_FALSE(refused.record);
    EXPECT_EQ(refused.failure, "pool closed");
    // From here on nothing is expected to answer. The text then comes from the failed connection
    // and not from the server, so it is only required not to be empty.
    UseServer("http://127.0.0.1:9");
    Answer gone = Ask();
    EXPECT_FALSE(gone.record);
    ASSERT_TRUE(gone.failure);
    EXPECT_FALSE(gone.failure->empty());
}

// At login the score state takes the server's record through the bonus pool: the counters
// start from it.
TEST_F(BonusPoolModelTest, TheScoreStateStartsFromTheRecordAtLogin) {
    server.SetAdminForUser(login.userId, {{"bonusPool", {{"coin", 300}, {"todayBonus", 0.4}, {"yesterdayBonus", 0.6}}}});
    std::vector<std::pair<double, double>> heard;
    // Added before InitUserScoreInfo, so that the first notification is heard too.
    UserScoreInfo::scoreListener().AddListener([&](double coin, double bonus) { heard.push_back({coin, bonus}); });
    UserScoreInfo::InitUserScoreInfo();
    ASSERT_TRUE(StepUntil([] { return UserScoreInfo::coinInfo().has_value(); }));
    EXPECT_EQ(UserScoreInfo::coinInfo()->coin, 300);
    ASSERT_FALSE(heard.empty());
    // The first notification must already carry the server's record: 300 coins and 0.4 + 0.6 = 1.0
    // of bonus, with no earlier call holding zeros.
    EXPECT_EQ(heard.front().first, 300);
    EXPECT_DOUBLE_EQ(heard.front().second, 1.0);  // today's and yesterday's, not taken
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
