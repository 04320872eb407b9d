/*
 * Checks how report calls turn into bridge calls: each has an event name and a JSON object whose
 * values are strings. The named reports of SDKReport are compared with what the recording host
 * received, and TrackModel is tested beneath them for how the answer word picks a callback. The
 * fixture creates a host first, as the answers come back through it.
 */
#include "sdk/core/diagnostics/reports/SDKReport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sdk/core/diagnostics/reports/TrackModel.h"
#include "tests/sdk/core/SdkCoreTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using Json = nlohmann::json;

class SDKReportTest : public SdkCoreTest {
protected:
    SDKReportTest() { CreateHost(); }

    struct Sent {
        std::string name;
        Json values;
    };
    std::vector<Sent> Events(const char* method = "ReportEvent") {
        std::vector<Sent> out;
        for (const auto& call : host.CallsTo(method)) {
            // ReportEvent: name, values, id; ReportAFEvent: activity, name, values.
            size_t first = std::string(method) == "ReportAFEvent" ? 1 : 0;
            // The name sits at index 0 or 1 depending on the method, and the values follow it in
            // both.
            out.push_back({Text(call, first), Json::parse(Text(call, first + 1))});
        }
        return out;
    }
};

TEST_F(SDKReportTest, NamedReportsReachTheBridgeWithTheirValues) {
    struct Case {
        const char* name;
        std::function<void()> report;
        const char* event;
        Json values;
    };
    // Seconds are written with two decimals, so 1.2345 becomes "1.23" and 2 becomes "2.00", while
    // minutes and levels stay whole. An absent map still yields an object: empty for a custom
    // event, or holding just the level for game_in.
    std::vector<Case> cases = {
        {"login ok", [] { SDKReport::TrackLogin(1.2345, true); }, "sdk_login",
         {{"duration", "1.23"}, {"status", "success"}}},
        {"login failed", [] { SDKReport::TrackLogin(0.5, false); }, "sdk_login",
         {{"duration", "0.50"}, {"status", "fail"}}},
        {"online time", [] { SDKReport::TrackOnlineTime(5); }, "online_time", {{"duration", "5"}}},
        {"double reward", [] { SDKReport::TrackDoubleReward(2, "Slot"); }, "sdk_double_reward",
         {{"duration", "2.00"}, {"page", "Slot"}}},
        {"game in, no map", [] { SDKReport::TrackGameIn(3, std::nullopt); }, "game_in", {{"level", "3"}}},
        {"game pass", [] { SDKReport::TrackGamePass(4, SDKReport::Values{{"score", "90"}}); }, "game_pass",
         {{"level", "4"}, {"score", "90"}}},
        {"absent map", [] { SDKReport::Report("custom", std::nullopt); }, "custom", Json::object()},
        {"achievement", [] { SDKReport::AchievementAdClick(); }, "achievement_ad_click", Json::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.recording().ClearCalls();
        c.report();
        auto sent = Events();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, c.event);
        EXPECT_EQ(sent[0].values, c.values);
    }
}

// The count is raised before the values are built, so the first success already reports 1. The
// failure ahead of it reports 0 and leaves the count alone.
TEST_F(SDKReportTest, RebateCountRisesOnlyOnSuccessBeforeTheReport) {
    SDKReport::TrackAdRebate(2.5, false);
    SDKReport::TrackAdRebate(2.5, true);
    SDKReport::TrackAdRebate(2.5, true);
    auto sent = Events();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].values, (Json{{"duration", "2.50"}, {"status", "fail"}, {"ad_rebate_count", "0"}}));
    EXPECT_EQ(sent[1].values["ad_rebate_count"], "1");
    EXPECT_EQ(sent[2].values["ad_rebate_count"], "2");
    EXPECT_EQ(SDKReport::AdRebateAddCount(), 2);
}

// The name carries the 1-based position in the list, and empty entries are skipped without closing
// the gap: {"", "", "level_10"} sends key_event_3 alone. An absent list sends nothing. Each event
// goes out twice, as a normal report and through ReportAFEvent.
TEST_F(SDKReportTest, KeyEventsAreNamedByPositionAndAlsoAttributed) {
    SDKReport::TrackKeyEvent(std::vector<std::string>{"", "", "level_10"});
    SDKReport::TrackKeyEvent(std::nullopt);
    auto sent = Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "key_event_3");
    EXPECT_EQ(sent[0].values, (Json{{"value", "level_10"}}));
    auto attributed = Events("ReportAFEvent");
    ASSERT_EQ(attributed.size(), 1u);
    EXPECT_EQ(attributed[0].name, "key_event_3");

    host.recording().ClearCalls();
    SDKReport::TrackKeyEvent(std::vector<std::string>{"a", "b"});
    sent = Events();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].name, "key_event_2");
    EXPECT_EQ(sent[1].values, (Json{{"value", "b"}}));
}

// Just the first field decides: "success|x" counts as success, while an unknown or empty word runs
// neither callback, so a caller must not rely on one of the two being called.
TEST_F(SDKReportTest, TrackModelCallbacksFollowTheAnswerWord) {
    struct Case {
        std::vector<std::string> answer;
        int success, fail;
    };
    const Case cases[] = {
        {{"success"}, 1, 0}, {{"fail"}, 0, 1}, {{"whatever"}, 0, 0}, {{""}, 0, 0}, {{"success|x"}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer[0]);
        int ok = 0, ko = 0;
        host.AnswerRaw("ReportEvent", c.answer);
        TrackModel::ReportEvent("e", {}, [&] { ++ok; }, [&] { ++ko; });
        StepFrames(2);
        EXPECT_EQ(ok, c.success);
        EXPECT_EQ(ko, c.fail);
    }
    int af = 0;
    // Both callbacks raise the same counter, so 0 rules out either having run, although the bridge
    // did receive the call.
    TrackModel::ReportAFEvent("af", {{"k", "v"}}, [&] { ++af; }, [&] { ++af; });
    StepFrames(2);
    EXPECT_EQ(af, 0);
    ASSERT_TRUE(host.LastCall("ReportAFEvent"));

    int profile = 0;
    host.AnswerSuccess("ReportUserProfile");
    // A null failure callback is accepted here, and the success callback still runs.
    TrackModel::ReportUserProfile({{"level", "3"}}, [&] { ++profile; }, nullptr);
    StepFrames(2);
    EXPECT_EQ(profile, 1);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
