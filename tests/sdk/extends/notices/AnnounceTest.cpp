/*
 * Plays the announcement pop-up from configuration to closing: a loopback server answers the
 * configuration request with a chosen text, the feature registry opens the page, and taps on the
 * tick and the close button decide whether the same text may open again. Serve has to run before
 * Open, because it starts the server, points the SDK at it and logs in with the announce switch.
 * What the page tells its listener lands in journal, which Open empties first, so a check on it
 * sees the latest opening alone. The hash behind the seen mark is pinned separately, without a
 * server or a page.
 */
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/extends/notices/NoticesFeature.h"
#include "sdk/extends/notices/QzAnnounceModel.h"
#include "sdk/extends/notices/QzAnnounceView.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

// The announcement pop-up with its text served by the per-feature configuration.
class AnnounceFixture : public ExtendsTest {
protected:
    AnnounceFixture() { engine::test::EnsureEventSystem(); }

    // The handler reads the reply member at the time of each request, so reply is filled before
    // the server starts. An empty content is still sent as a field, which is how the empty text
    // case reaches the SDK.
    void Serve(const std::string& content) {
        nlohmann::json config = {{"announceConfig", {{"popUpAnnounce", {{"content", content}}}}}};
        reply = nlohmann::json{{"code", 0}, {"data", config}}.dump();
        server.server.Post(R"(.*/config/sdk)", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.set_content(reply, "application/json");
        });
        server.Start();
        UseServer(server.Url(""));
        LogIn(0, {"announce"});
    }

    // Opens the announcement as the points mall does; answers whether the page opened.
    bool Open() {
        // Old entries would end the wait below at once, before this opening has answered.
        journal.clear();
        // The operation the mall and the console call.
        QzSDK::PageListener listener = std::make_shared<Journal>(&journal);
        // The call answers true even when the opening is refused; the refusal arrives as "fail:"
        // in the journal.
        EXPECT_TRUE(QzSDK::FeatureRegistry::Call(NoticesFeature::kOpenAnnounce, listener));
        StepUntil([this] { return !journal.empty(); });
        // The wait ends on the first entry, be it "show" or "fail:", so one more step runs before
        // the page is looked up.
        Step();
        return Page() != nullptr;
    }
    QzAnnounceView* Page() {
        auto* go = QzSDK::SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::Announce);
        return go ? go->GetComponent<QzAnnounceView>() : nullptr;
    }
    void Tap(engine::Component* c) {
        engine::test::Tap(c->gameObject());
        Step();
    }

    engine::test::LoopbackServer server;
    std::string reply;
    int requests = 0;
    std::vector<std::string> journal;
};

// One text and what its two openings should do. opensAgain is not read when opensFirst is false,
// because the test ends at the refusal.
struct TickCase {
    const char* name;
    std::string content;
    std::optional<std::string> markedBefore;  // a text closed with the tick in an earlier run
    int ticks;                                // taps on the tick before closing
    bool opensFirst;
    bool opensAgain;
};

class AnnounceTickTest : public AnnounceFixture, public ::testing::WithParamInterface<TickCase> {};

TEST_P(AnnounceTickTest, TheTickKeepsThisTextFromOpeningAgain) {
    const TickCase& c = GetParam();
    // Stands in for an earlier run, so the mark must be stored before the first opening decides.
    if (c.markedBefore) QzAnnounceModel::MarkSeen(*c.markedBefore);
    Serve(c.content);
    ASSERT_EQ(Open(), c.opensFirst);
    if (!c.opensFirst) {
        EXPECT_EQ(journal, std::vector<std::string>{"fail:"});
        return;
    }
    QzAnnounceView* page = Page();
    EXPECT_EQ(page->des->text(), c.content);
    EXPECT_FALSE(page->tips->activeSelf());
    // Each tap flips the tick: tap 0 shows tips, tap 1 hides it again. Two taps therefore close
    // the page unticked, and the text opens once more.
    for (int i = 0; i < c.ticks; ++i) {
        Tap(page->btnHide.get());
        EXPECT_EQ(page->tips->activeSelf(), i % 2 == 0);
    }
    Tap(page->close.get());
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(Open(), c.opensAgain);
    EXPECT_EQ(requests, 1);  // the configuration is asked once a run
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnnounceTickTest,
    ::testing::Values(
        TickCase{"closed with the tick", "Double coins this weekend!", std::nullopt, 1, true, false},
        TickCase{"closed without the tick", "Double coins this weekend!", std::nullopt, 0, true, true},
        TickCase{"ticked and cleared again", "Double coins this weekend!", std::nullopt, 2, true, true},
        TickCase{"marked before", "Double coins this weekend!", "Double coins this weekend!", 0, false, false},
        TickCase{"one character changed", "Double coins this weekend?", "Double coins this weekend!", 0, true, true},
        // Its hash is 0: no mark stored is not a mark of 0.
        TickCase{"a text whose hash is 0", "ppkttia", std::nullopt, 1, true, false},
        TickCase{"an empty text", "", std::nullopt, 0, false, false}),
    [](const ::testing::TestParamInfo<TickCase>& info) {
        // Test names take letters, digits and underscores, so "marked before" becomes
        // "marked_before". Two case names that differ only in spaces or punctuation would collide.
        std::string name;
        // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
        for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(AnnounceHashTest, TheSeenMarkHashIsStableAcrossRuns) {
    // FNV-1a of the text's bytes: fixed values, whatever the run.
    EXPECT_EQ(QzAnnounceModel::Hash(""), 2166136261u);
    // One round by hand: the start value 2166136261 is xored with 0x61 and multiplied by 16777619,
    // keeping the low 32 bits.
    EXPECT_EQ(QzAnnounceModel::Hash("a"), 0xe40c292cu);
    EXPECT_EQ(QzAnnounceModel::Hash("ppkttia"), 0u);
    EXPECT_NE(QzAnnounceModel::Hash("Double coins this weekend!"), QzAnnounceModel::Hash("Double coins this weekend?"));
}

class AnnounceTest : public AnnounceFixture {};

TEST_F(AnnounceTest, RefusedWhenSwitchedOffOrAlreadyOpen) {
    Serve("Maintenance tonight at 02:00.");
    // Replaces the login Serve made with one that lacks the announce switch. No request may
    // follow, so the switch is checked before the configuration is asked for.
    LogIn(0);
    EXPECT_FALSE(Open());
    EXPECT_EQ(journal, std::vector<std::string>{"fail:"});
    EXPECT_EQ(requests, 0);
    LogIn(0, {"announce"});
    EXPECT_TRUE(Open());
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "open"}));
    // Open answers true here as well, since the page of the first opening is still up. Only the
    // journal tells the refusal apart, and it is read after Open has refilled it.
    EXPECT_FALSE(Open() && journal != std::vector<std::string>{"fail:"});
    EXPECT_EQ(journal, std::vector<std::string>{"fail:"});
}

TEST_F(AnnounceTest, ScreenshotOfALongAnnouncement) {
    engine::test::ScreenFrame frame{*world};
    std::string text =
        "Dear players,\n\nBall Pop will be down for maintenance on Saturday from 02:00 to 04:00 (UTC). "
        "Levels you finish before then are kept, and every coin and bonus you earned stays in your account.\n\n"
        "After the update the bonus pool pays out twice a day, the lucky wheel has two new prizes and the "
        "daily tasks reset at midnight in your own time zone. Thank you for playing!";
    Serve(text);
    ASSERT_TRUE(Open());
    QzAnnounceView* page = Page();
    Tap(page->btnHide.get());
    Step();
    frame.Capture("announce_long.png");
    // The card grew to hold every line of the text.
    EXPECT_GE(page->des->lineCount(), 8);
    auto* panel = page->des->gameObject()->parent()->rectTransform();
    // The card has to be over 200 units taller than its text, so a card of fixed height fails once
    // the text outgrows it.
    EXPECT_GT(panel->sizeDelta().y, page->des->preferredHeight() + 200);
    // The area is 760 rows by 420 columns, about 319,000 pixels, so roughly one in sixteen has to
    // be bright.
    EXPECT_GT(frame.BrightIn(100, 860, 60, 480, 0.9f), 20000) << "the cream card";
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
