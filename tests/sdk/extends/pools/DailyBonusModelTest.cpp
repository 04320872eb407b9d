/*
 * Tests the daily bonus's model without any page: the record it fetches from the local reward
 * server, the rule that decides whether the new-user envelope is still offered, the failure path,
 * and two text helpers. Ask makes one request and gathers what came back, through the callbacks as
 * well as the broadcast, into one Answer. The eCPM used by the envelope rule comes from the faked
 * native host, so a test sets that answer and the server's bands before it asks.
 */
#include <optional>
#include <string>

#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/pools/QzDailyBonusModel.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using nlohmann::json;

// The daily-bonus record from the local reward server, with the device's first-advert eCPM.
class DailyBonusModelTest : public ExtendsTest {
protected:
    DailyBonusModelTest() {
        UseServer(server.url());
        login = server.LoginDevice("daily-device", "US");
        EXPECT_TRUE(login.ok);
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login.loginInfo);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
    }

    // One request's outcome: a record or a failure text, plus the number of broadcasts heard
    // meanwhile. The failure is optional so that a failure with an empty text still ends the wait.
    struct Answer {
        QzDailyBonusModel::Info record;
        std::optional<std::string> failure;
        int heard = 0;
    };
    Answer Ask() {
        Answer out;
        // Listening starts before the request, so no broadcast is missed. The listener writes to a
        // local variable and has to be removed before this method returns.
        int id = QzDailyBonusModel::infoSyncListener().AddListener([&](const QzDailyBonusModel::Info&) { ++out.heard; });
        QzDailyBonusModel::Instance().ReqConfig([&](const QzDailyBonusModel::Info& r) { out.record = r; },
                                                [&](const std::string& why) { out.failure = why; });
        EXPECT_TRUE(StepUntil([&] { return out.record || out.failure; }));
        QzDailyBonusModel::infoSyncListener().RemoveListener(id);
        return out;
    }
    // Counts the reports sent when a band refuses the envelope. They add up over the test, so the
    // cases compare before and after.
    int Refusals() const {
        int n = 0;
        for (const auto& name : Reports()) n += name == SDKExtendsReportEvent::novice_task_page_show_fail;
        return n;
    }

    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
};

TEST_F(DailyBonusModelTest, TheRecordArrivesWithItsRowsAndBandsAndIsBroadcast) {
    Answer a = Ask();
    ASSERT_TRUE(a.record);
    EXPECT_EQ(a.heard, 1);
    EXPECT_DOUBLE_EQ(a.record->dailyBonusAmount, 0.5);
    EXPECT_DOUBLE_EQ(a.record->minWithdrawAmount, 0.3);
    EXPECT_TRUE(a.record->ShareWithdrawable());
    EXPECT_EQ(a.record->rankList.size(), 6u);
    ASSERT_TRUE(a.record->ecpmItems);
    EXPECT_EQ(a.record->ecpmItems->size(), 2u);
    EXPECT_EQ(a.record->isTakeEnvelope, 0) << "no advert shown yet: no band check";
}

// The band walk: every band that holds the eCPM and refuses marks the envelope taken, with one
// report each; eCPM 0 checks nothing; type 1 is never offered.
TEST_F(DailyBonusModelTest, TheEcpmBandsAndTheRewardTypeDecideTheEnvelope) {
    // An eCPM of 7.5 lies in all three bands. The first two refuse, giving two reports, and the
    // third one, which allows it, does not undo them.
    const json overlapping = json::array({
        {{"minECPM", 0}, {"maxECPM", 10}, {"canTake", 0}},
        {{"minECPM", 5}, {"maxECPM", -1}, {"canTake", 0}},
        {{"minECPM", 0}, {"maxECPM", 20}, {"canTake", 1}},
    });
    struct Case {
        const char* what;
        double ecpm;
        json bands;  // null: the server's default, [0, 20) taken, [20, no ceiling) refused
        int rewardType;
        int taken;
        int reports;
    };
    // A band runs from minECPM up to, but not including, maxECPM: 20 leaves the default [0, 20)
    // band and falls into the refusing one. Type 1 marks the envelope taken without a report, so
    // its 0 reports set it apart from a band's refusal.
    const Case cases[] = {
        {"eCPM 0 checks nothing", 0, json::array({{{"minECPM", 0}, {"maxECPM", -1}, {"canTake", 0}}}), 3, 0, 0},
        {"a taking band", 7.5, nullptr, 3, 0, 0},
        {"the ceiling is exclusive", 20, nullptr, 3, 1, 1},
        {"no ceiling when maxECPM < 0", 5000, nullptr, 3, 1, 1},
        {"below every band", 4.99, json::array({{{"minECPM", 5}, {"maxECPM", -1}, {"canTake", 0}}}), 3, 0, 0},
        {"every refusing band is walked", 7.5, overlapping, 3, 1, 2},
        {"no bands", 50, json::array(), 3, 0, 0},
        {"type 1 is never offered", 0, nullptr, 1, 1, 0},
        {"coins keep the offer", 7.5, nullptr, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json setting = {{"envelopeRewardType", c.rewardType}};
        // A null leaves the server's default bands in place. An empty array is not null: it is
        // sent, and it means that there are no bands to check.
        if (!c.bands.is_null()) setting["ecpmItems"] = c.bands;
        server.SetAdminForUser(login.userId, {{"dailyBonus", setting}});
        host.AnswerValue(Platform::NativeProtocol::GetFirstAdEcpm, engine::interop::Value(static_cast<float>(c.ecpm)));
        int before = Refusals();
        Answer a = Ask();
        ASSERT_TRUE(a.record);
        EXPECT_EQ(a.record->isTakeEnvelope, c.taken);
        EXPECT_EQ(Refusals() - before, c.reports);
    }
}

TEST_F(DailyBonusModelTest, ARefusalOrNoServerReachesTheFailureWithItsText) {
    server.SetAdminForUser(login.userId, {{"faults", {{"*", {{"code", 7}, {"message", "bonus closed"}}}}}});
    Answer refused = Ask();
    EXPECT_FALSE(refused.record);
    EXPECT_EQ(refused.failure, "bonus closed");
    // A refusal reaches the caller alone; listeners such as the entrance hear nothing and keep the
    // record they have.
    EXPECT_EQ(refused.heard, 0);
    UseServer("http://127.0.0.1:9");
    Answer gone = Ask();
    EXPECT_FALSE(gone.record);
    EXPECT_TRUE(gone.failure);
    EXPECT_EQ(gone.heard, 0);
}

// The standing is cut, never rounded, to one decimal of a percentage.
TEST(DailyBonusTexts, TheRankIsAPercentageCutToOneDecimal) {
    struct Case {
        double myRank;
        const char* shown;
    };
    // 0.0999 is 9.99 percent and is cut to 9.9, where rounding would show 10.0 and a better
    // standing than the real one.
    const Case cases[] = {{0.12345, "12.3"}, {0.0999, "9.9"}, {0, "0.0"}, {1, "100.0"}, {0.5, "50.0"}};
    for (const Case& c : cases) EXPECT_EQ(QzDailyBonusModel::RankPercent(c.myRank), c.shown) << c.myRank;
}

// Names are cut by code point, so Thai and Cyrillic letters stay whole; a name of two or three
// shows overlapping halves, one under two shows whole.
TEST(DailyBonusTexts, NamesAreMaskedByCodePoint) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // The mask is the first two letters, three stars and the last two. With three letters the
    // middle one appears on both sides: "abc" becomes "ab***bc". Cutting by bytes would split the
    // Thai letters, which take three bytes each in UTF-8.
    const Case cases[] = {
        {"abc", "ab***bc"},    {"Alexander", "Al***er"}, {"Ян", "Ян***Ян"}, {"Юля", "Юл***ля"},
        {"ชาย", "ชา***าย"},    {"กข", "กข***กข"},        {"ก", "ก"},        {"Ё", "Ё"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(QzDailyBonusModel::MaskedName(c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
