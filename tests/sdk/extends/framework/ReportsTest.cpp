/*
 * Sends events through the plain and the attribution report channels and reads them back twice:
 * from the calls the test host recorded and from the captured log lines. The fixture listens to
 * the log for as long as it lives, so one call can be compared in both places. The other tests tie
 * the invitation shortcuts to their events and hold the table of event names to a fixed count.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/extends/framework/SDKExtendsAFReport.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "tests/sdk/extends/ExtendsTest.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

class ReportsTest : public ExtendsTest {
protected:
    ReportsTest() {
        // The callback writes into lines through this, so the destructor has to end the
        // subscription with the id kept in sub before the members go.
        sub = engine::Log::Subscribe([this](engine::LogType, std::string_view line) { lines.emplace_back(line); });
    }
    ~ReportsTest() override { engine::Log::Unsubscribe(sub); }

    // The values the native layer got with the last call of `method` named `event` (the
    // attribution call carries the activity first).
    nlohmann::json Sent(const char* method, const std::string& event) const {
        // Index of the event name. The values' JSON comes right after it: arguments 0 and 1 for
        // the plain call, 1 and 2 for the attribution call.
        size_t at = std::string(method) == Platform::NativeProtocol::ReportAFEvent ? 1 : 0;
        nlohmann::json out;
        // There is no break, so a later call overwrites an earlier one. An event that was never
        // sent leaves null, and unreadable text gives a discarded value; neither equals an empty
        // object.
        for (const auto& call : host.CallsTo(method))
            if (Text(call, at) == event) out = nlohmann::json::parse(Text(call, at + 1), nullptr, false);
        return out;
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
    int sub = 0;
};

// Absent values travel as an empty map on both channels, never as a missing one.
TEST_F(ReportsTest, ANullMapIsSentAndLoggedAsAnEmptyObject) {
    SDKExtendsReport::Report("evt_plain");
    SDKExtendsAFReport::Report("evt_af", std::nullopt);
    SDKExtendsReport::Report("evt_values", SDKExtendsReport::Values{{"k", "v"}});
    EXPECT_EQ(Sent(Platform::NativeProtocol::ReportEvent, "evt_plain"), nlohmann::json::object());
    EXPECT_EQ(Sent(Platform::NativeProtocol::ReportAFEvent, "evt_af"), nlohmann::json::object());
    EXPECT_EQ(Sent(Platform::NativeProtocol::ReportEvent, "evt_values"), (nlohmann::json{{"k", "v"}}));
    EXPECT_TRUE(Logged(std::string(SDKExtendsReport::kLogPrefix) + "event evt_plain values {}"));
    EXPECT_TRUE(Logged(std::string(SDKExtendsAFReport::kLogPrefix) + "event evt_af values {}"));
}

TEST_F(ReportsTest, TheInvitationReportsSendTheirEventsWithoutValues) {
    struct Case {
        std::function<void()> track;
        const char* event;
    };
    const std::vector<Case> cases = {
        {SDKExtendsReport::TrackInvitePageShow, SDKExtendsReportEvent::invite_page_show},
        {SDKExtendsReport::TrackInviteClick, SDKExtendsReportEvent::invite_click},
        {SDKExtendsReport::TrackInviteEntranceClick, SDKExtendsReportEvent::invite_entrance_click},
        {SDKExtendsReport::TrackInviteEntranceShow, SDKExtendsReportEvent::invite_entrance_show},
    };
    for (const auto& c : cases) {
        size_t before = Reports().size();
        c.track();
        // Asserted rather than expected, because back() on an empty list is undefined.
        ASSERT_EQ(Reports().size(), before + 1) << c.event;
        EXPECT_EQ(Reports().back(), c.event);
        EXPECT_EQ(Sent(Platform::NativeProtocol::ReportEvent, c.event), nlohmann::json::object()) << c.event;
    }
}

TEST_F(ReportsTest, EveryEventNameIsItsOwn) {
    std::set<std::string_view> names(SDKExtendsReportEvent::kAll.begin(), SDKExtendsReportEvent::kAll.end());
    // A name listed twice collapses in the set and lowers the count. Adding or removing an event
    // means changing this number.
    EXPECT_EQ(names.size(), 125u);
    for (auto name : names) EXPECT_FALSE(name.empty());
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
