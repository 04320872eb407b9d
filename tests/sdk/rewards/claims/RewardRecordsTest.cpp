// The reward records read from server replies: every field by its name, an absent member at
// its default, a member of the wrong type refusing the whole record.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/JsonFields.h"
#include "sdk/rewards/claims/VyBoxConfig.h"
#include "sdk/rewards/claims/VyWithdrawListData.h"
#include "sdk/rewards/signin/VySignConfig.h"
#include "sdk/rewards/slot/VySlotConfig.h"
#include "sdk/rewards/wheel/VyTurntableConfig.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

// The common members of a reward reply, as the server sends them.
constexpr const char* kCommon =
    R"("award": {"id": "a1", "sysCode": "gold", "amount": 2.5, "doubles": 1},
       "userCoin": {"sysCode": "gold", "coin": 12.5, "totalAdd": 40},
       "ads": {"video": 0, "interstitial": 1})";

// The comma is added only when there are further members, since JSON allows none before the
// closing brace. Reply("") gives an object with just the common members.
std::string Reply(const std::string& members) { return "{" + std::string(kCommon) + (members.empty() ? "" : ", " + members) + "}"; }

// Shared by the readers whose replies are built on kCommon. A failed assertion leaves this helper
// but not its caller, so the reader goes on to its own checks.
void ExpectCommon(const VyDataCommon& d) {
    ASSERT_TRUE(d.award && d.userCoin && d.ads);
    EXPECT_EQ(d.award->id, "a1");
    EXPECT_DOUBLE_EQ(d.award->amount, 2.5);
    EXPECT_EQ(d.award->doubles, 1);
    EXPECT_DOUBLE_EQ(d.userCoin->coin, 12.5);
    EXPECT_EQ(d.ads->interstitial, 1);
    EXPECT_EQ(d.ads->levelMax, 1) << "an absent rule keeps its default";
}

// Each case pairs a reply with a reader and the expected verdict. A reader returns false as soon
// as FromJson gives nothing; otherwise it checks the values and returns true, so one loop can run
// records of different types.
TEST(RewardRecordsTest, EachRecordReadsItsReplyAndRefusesAWrongType) {
    struct Case {
        const char* name;
        std::string reply;
        // Reads the reply: false when the record refused it; `check` looks at what was read.
        std::function<bool(const nlohmann::json&)> read;
    };
    auto box = [](const nlohmann::json& j) {
        auto d = VyData_Box::FromJson(j);
        if (!d) return false;
        ExpectCommon(*d);
        // The settings are optional here, because the case without them is accepted too. The other
        // readers on the common reply expect a config.
        if (d->config) {
            EXPECT_EQ(d->config->firstTimes, 3);
            EXPECT_TRUE(d->config->award);
            EXPECT_DOUBLE_EQ(d->config->award->amount, 7);
        }
        return true;
    };
    auto scratch = [](const nlohmann::json& j) {
        auto d = VyData_ScratchCard::FromJson(j);
        if (!d) return false;
        ExpectCommon(*d);
        EXPECT_TRUE(d->config);
        // The readers return bool, and a fatal assertion needs a function returning void. They
        // therefore use EXPECT and guard each dereference with an if.
        if (d->config) {
            EXPECT_EQ(d->config->coinCode, "c9");
        }
        return true;
    };
    auto sign = [](const nlohmann::json& j) {
        auto d = VyData_Sign::FromJson(j);
        if (!d) return false;
        ExpectCommon(*d);
        EXPECT_TRUE(d->config);
        if (d->config) {
            EXPECT_EQ(d->config->currentDay, 4);
            EXPECT_EQ(d->config->checkedToday, 1);
            // Both entries carry an id and nothing else, so this also shows that an award is read
            // when its other members are absent.
            EXPECT_EQ(d->config->awards.size(), 2u);
        }
        return true;
    };
    auto slot = [](const nlohmann::json& j) {
        auto d = VyData_Slot::FromJson(j);
        if (!d) return false;
        ExpectCommon(*d);
        EXPECT_TRUE(d->config);
        if (d->config) {
            // Two of the three entries are empty objects; they still count as awards at their
            // defaults and are not skipped.
            EXPECT_EQ(d->config->awards.size(), 3u);
        }
        return true;
    };
    auto wheel = [](const nlohmann::json& j) {
        auto d = VyData_Turntable::FromJson(j);
        if (!d) return false;
        ExpectCommon(*d);
        EXPECT_TRUE(d->config);
        if (d->config) {
            EXPECT_EQ(d->config->awards.size(), 1u);
            // Guards the index below, since a failed size expectation does not stop the reader.
            if (!d->config->awards.empty()) {
                EXPECT_EQ(d->config->awards[0].sysName, "Gold");
            }
        }
        return true;
    };
    // No ExpectCommon here: the points lists come in a reply of their own, without award, userCoin
    // or ads. One entry with a text amount is enough to refuse the whole record, not just that
    // entry.
    auto list = [](const nlohmann::json& j) {
        auto d = VyWithdrawListData::FromJson(j);
        if (!d) return false;
        EXPECT_DOUBLE_EQ(d->userPoints, 1200);
        EXPECT_DOUBLE_EQ(d->exchangeRate, 0.01);
        EXPECT_EQ(d->pointsWithdrawList.size(), 2u);
        if (d->pointsWithdrawList.size() == 2u) {
            EXPECT_EQ(d->pointsWithdrawList[1].id, 2);
            EXPECT_DOUBLE_EQ(d->pointsWithdrawList[1].amount, 5.5);
        }
        EXPECT_EQ(d->paypalPointsWithdrawList.size(), 1u);
        EXPECT_TRUE(d->amazonPointsWithdrawList.empty()) << "an absent list stays empty";
        return true;
    };
    // Here award is a plain number, unlike the award object in the common members. Text such as
    // "30" is refused rather than converted, whereas the novice envelope accepts its cash as text.
    auto settlement = [](const nlohmann::json& j) {
        auto d = SDKSettlementData::FromJson(j);
        if (!d) return false;
        EXPECT_EQ(d->sysCode, "gold");
        EXPECT_DOUBLE_EQ(d->award, 30);
        EXPECT_EQ(d->video, 1);
        return true;
    };
    const struct {
        Case c;
        // What the reader must return: false where some member has the wrong type or the reply is
        // not an object.
        bool accepted;
    } cases[] = {
        {{"box", Reply(R"("config": {"firstTimes": 3, "award": {"amount": 7}})"), box}, true},
        {{"box without settings", Reply(""), box}, true},
        {{"box with text first-times", Reply(R"("config": {"firstTimes": "3"})"), box}, false},
        {{"scratch card", Reply(R"("config": {"coinCode": "c9", "amount": 1})"), scratch}, true},
        {{"scratch card award not an object", Reply(R"("config": [1])"), scratch}, false},
        {{"sign-in", Reply(R"("config": {"currentDay": 4, "checkedToday": 1, "awards": [{"id": "d1"}, {"id": "d2"}]})"), sign}, true},
        {{"sign-in award list of numbers", Reply(R"("config": {"awards": [1, 2]})"), sign}, false},
        {{"slot", Reply(R"("config": {"awards": [{}, {}, {"amount": 3}]})"), slot}, true},
        {{"slot awards not a list", Reply(R"("config": {"awards": {"amount": 3}})"), slot}, false},
        {{"wheel", Reply(R"("config": {"awards": [{"sysName": "Gold"}]})"), wheel}, true},
        {{"wheel with a bad common member", R"({"award": 5, "config": {"awards": []}})", wheel}, false},
        {{"points lists",
          R"({"userPoints": 1200, "exchangeRate": 0.01, "pointsWithdrawList": [{"id": 1, "amount": 1}, {"id": 2, "amount": 5.5}],
              "paypalPointsWithdrawList": [{"id": 9, "amount": 10}]})",
          list},
         true},
        {{"points list with a text amount", R"({"pointsWithdrawList": [{"id": 1, "amount": "1"}]})", list}, false},
        {{"settlement", R"({"sysCode": "gold", "award": 30, "video": 1})", settlement}, true},
        {{"settlement with a text award", R"({"sysCode": "gold", "award": "30"})", settlement}, false},
        {{"settlement not an object", R"([1, 2])", settlement}, false},
    };
    for (const auto& [c, accepted] : cases) {
        SCOPED_TRACE(c.name);
        auto json = JsonFields::Parse(c.reply);
        // Keeps a typing mistake in a reply from passing as a refusal: the text must parse as JSON
        // first, and only then is the record's verdict compared. Even the bare array is valid
        // JSON.
        ASSERT_TRUE(json) << c.reply;
        EXPECT_EQ(c.read(*json), accepted);
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
