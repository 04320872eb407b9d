// The rating page over the local reward server: the decision (switch, versions, daily and total
// limits, the rated flag), the stars, and the store link for high ratings.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/Canvas.h"
#include "foundation/DateTime.h"
#include "foundation/LanguageManager.h"
#include "protocol/Routes.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/rewards/rating/QzRateView.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/platform/PlatformUtil.h"
#include "tests/support/LoggedInSdkTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using Json = nlohmann::json;

constexpr const char* kDevice = "desk-rate";
constexpr const char* kRatePath = wire::kRateConfigPath;

// Each test sets the account's rating configuration on the local server, logs in, offers the page
// and taps it, then reads back what the decision left behind: links in `opened`, the stored flag
// and counts in Prefs, and the toast. Login comes before the first offer, and Page() is null while
// no page is active, so tests assert Offer() before they touch a star or button.
class RateTest : public LoggedInSdkTest {
protected:
    RateTest() {
        // The shipped page tables and texts (an earlier test may have pointed elsewhere).
        engine::Resources::SetAssetRoot(BALLPOP_SOURCE_DIR "/assets");
        SDKUIManager::ConnectStartup();
        QzRateView::ConnectStartup();
        engine::test::EnsureEventSystem();
        // Links land in `opened` instead of leaving the test, and the opener answers true, as if
        // the link had opened. The lambda keeps `this`, so it must not be called once the fixture
        // is gone.
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // The app version the decision sees. The version list cases are written around this 7, so
        // changing it changes which of them open.
        host.AnswerValue("GetVersionCode", 7);
    }

    void SetUp() override {
        // The call names SdkCoreTest, so it goes to that class's SetUp and not through
        // LoggedInSdkTest. The constructor has already connected the startup steps and set the
        // version answer when the host is created.
        SdkCoreTest::SetUp();
        CreateHost();
    }

    // The rating configuration of the account, merged over the server's default.
    void RateConfig(const Json& config) { server.SetAdmin(kDevice, {{"rateConfig", config}}); }

    // Hides the base Login and fixes the device to the one RateConfig writes to, so the
    // configuration and the logged-in account match. A failed ASSERT leaves only this helper; the
    // test itself goes on.
    void Login() {
        LoggedInSdkTest::Login(kDevice);
        ASSERT_TRUE(FrameConst::loginInfo);
    }

    // Asks for the page and lets the decision finish; true when the page is open.
    bool Offer() {
        // ShowView returns before the answer is in, so the end of the loading page marks the end
        // of the decision. The extra Step gives the page a frame before Page() looks for it.
        QzRateView::ShowView();
        EXPECT_TRUE(StepUntil([] { return !SDKUIManager::Instance().IsShow(SceneType::Loading); }));
        Step();
        return Page() != nullptr;
    }

    // Looked up afresh on each call, since a page may close between two calls. An object that
    // still exists but is inactive counts as closed and gives null.
    QzRateView* Page() {
        engine::GameObject* go = SDKUIManager::Instance().GetCommonView(SceneCommonType::RateView);
        return go && go->activeInHierarchy() ? go->GetComponent<QzRateView>() : nullptr;
    }

    // A new day, as the decision sees it: the count was last reset on `lastReset`.
    void NextDay(const DateTime& lastReset = DateTime::Now().AddDays(-1)) {
        // Only the stored reset day is moved back; the clock stays as it is. The default argument
        // is evaluated at each call, so it is one day before the moment of that call.
        engine::Prefs::SetInt(QzRateView::kResetDayKey, static_cast<int>(lastReset.DayNumber()));
    }

    // The default of -1 makes a missing key read as not rated; only a stored 1 counts.
    bool Rated() { return engine::Prefs::GetInt(QzRateView::kRatedKey, -1) == 1; }
    // No toast and a toast without a text object both give an empty string, so comparing with ""
    // checks that nothing was said.
    std::string ToastText() {
        QzToastView* toast = QzToastView::Instance();
        return toast && toast->contentText ? toast->contentText->text() : std::string();
    }

    // Stars are numbered from 1 while the images are indexed from 0: TapStar(4) taps img_stars[3].
    // The number must lie in 1 to 5 and the page must be open.
    void TapStar(int number) { engine::test::Tap(Page()->img_stars[number - 1]->gameObject()); }
    void TapOk() { engine::test::Tap(Page()->btn_ok->gameObject()); }

    std::vector<std::string> opened;
};

TEST_F(RateTest, AHighRatingGoesToTheStoreAndEndsEveryLaterOffer) {
    Login();
    ASSERT_TRUE(Offer());
    QzRateView* page = Page();
    EXPECT_EQ(page->titleText->text(), "Enjoying Ball Pop?");
    EXPECT_EQ(page->contentText->text(), "Tap the stars to rate us.");
    EXPECT_EQ(page->rateStar, 5);

    // Confirming without touching the stars counts as five.
    TapOk();
    Step();
    EXPECT_EQ(opened, std::vector<std::string>{"https://apps.apple.com/app/id1000000001"});
    EXPECT_EQ(Page(), nullptr);
    EXPECT_TRUE(Rated());
    EXPECT_EQ(ToastText(), LanguageManager::Ins().GetTextByKey(QzRateView::kThanksKey));
    // Without this, a missing toast and a missing language text would both be empty and the
    // comparison above would still pass.
    EXPECT_FALSE(ToastText().empty());

    // Rated: no request, no page, on any later day.
    NextDay();
    // The count is taken before the call because the first offer already made a request. An
    // unchanged count shows that the rated flag stops the offer before the server is asked.
    size_t asked = requests.Count(kRatePath);
    QzRateView::ShowView();
    StepFrames(5);
    EXPECT_EQ(requests.Count(kRatePath), asked);
    EXPECT_EQ(Page(), nullptr);
}

TEST_F(RateTest, OnlyFourAndFiveStarsOpenTheStoreButEveryConfirmEndsTheOffers) {
    // A limit of -1 means no limit. The loop opens the page five times on one day, which the
    // default limits would refuse.
    RateConfig({{"dayLimit", -1}, {"totalLimit", -1}});
    Login();
    struct Case {
        int stars;
        bool store;
    };
    for (Case c : {Case{1, false}, Case{2, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
        SCOPED_TRACE(c.stars);
        // The confirm of the previous round stored the flag, which would refuse this round's
        // offer.
        engine::Prefs::DeleteKey(QzRateView::kRatedKey);
        opened.clear();
        ASSERT_TRUE(Offer());
        // Five is left untapped, so that round also covers the preselected value.
        if (c.stars != 5) TapStar(c.stars);
        EXPECT_EQ(Page()->rateStar, c.stars);
        TapOk();
        Step();
        EXPECT_EQ(opened.size(), c.store ? 1u : 0u);
        EXPECT_TRUE(Rated());
        EXPECT_EQ(Page(), nullptr);
    }
}

TEST_F(RateTest, StarsLightUpToTheChosenOne) {
    Login();
    ASSERT_TRUE(Offer());
    QzRateView* page = Page();
    // One character per star in order, by exact colour: a rating of 2 reads "**...".
    auto lit = [&] {
        std::string s;
        for (auto& star : page->img_stars) s += star->color() == page->starColor ? '*' : '.';
        return s;
    };
    EXPECT_EQ(lit(), "*****");
    TapStar(2);
    EXPECT_EQ(lit(), "**...");
    TapStar(2);  // the same star again changes nothing
    EXPECT_EQ(lit(), "**...");
    TapStar(4);
    EXPECT_EQ(lit(), "****.");
    TapStar(1);
    EXPECT_EQ(lit(), "*....");
}

TEST_F(RateTest, ClosingLeavesThePageToBeOfferedAgainWithinTheLimits) {
    Login();  // the server's default: once a day, three times in all
    ASSERT_TRUE(Offer());
    EXPECT_EQ(QzRateView::dayCount, 1);
    EXPECT_EQ(QzRateView::totalCount, 1);
    engine::test::Tap(Page()->btn_close->gameObject());
    Step();
    EXPECT_EQ(Page(), nullptr);
    EXPECT_FALSE(Rated());
    EXPECT_TRUE(opened.empty());

    // The day count of 1 has reached the daily limit of 1, while the total of 1 is still below
    // three.
    EXPECT_FALSE(Offer());  // once today
    NextDay();
    ASSERT_TRUE(Offer());  // the daily count restarts
    EXPECT_EQ(QzRateView::dayCount, 1);
    EXPECT_EQ(QzRateView::totalCount, 2);
    Page()->CloseView();
    Step();
    NextDay();
    ASSERT_TRUE(Offer());
    Page()->CloseView();
    Step();
    // With the daily count out of the way, only the total can refuse the next offer.
    NextDay();
    EXPECT_FALSE(Offer());  // three in all
    // Still 3 after the refusal: an offer that opens no page is not counted.
    EXPECT_EQ(engine::Prefs::GetInt(QzRateView::kTotalCountKey), 3);
}

// The day count restarts on another date, also on the same day of the year (or of the month)
// a year (a month) later.
TEST_F(RateTest, TheDailyCountRestartsOnEveryOtherDate) {
    // The page opens three times here. With the default total of three, the last refusal could
    // come from the total instead of the day count.
    RateConfig({{"totalLimit", -1}});
    Login();
    ASSERT_TRUE(Offer());
    Page()->CloseView();
    Step();
    EXPECT_FALSE(Offer());
    for (int months : {12, 1}) {
        SCOPED_TRACE(months);
        NextDay(DateTime::Now().AddMonths(-months));
        ASSERT_TRUE(Offer());
        EXPECT_EQ(QzRateView::dayCount, 1);
        Page()->CloseView();
        Step();
        // Refused again, so the reopening must have replaced the old reset day with today's.
        EXPECT_FALSE(Offer());
    }
}

TEST_F(RateTest, TheVersionListDecidesWhichVersionsAreAsked) {
    struct Case {
        const char* versionLimit;
        bool opens;
    };
    // The running version is 7. Entries match whole, with spaces around them ignored: "5, 7 ,9"
    // holds 7, but "77" does not. An empty list asks every version.
    const Case cases[] = {{"", true}, {"5,6", false}, {"5, 7 ,9", true}, {"7", true}, {"77", false}};
    Login();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.versionLimit);
        // Set after login and changed in each round; it takes effect because the offer fetches the
        // configuration anew.
        RateConfig({{"versionLimit", c.versionLimit}, {"dayLimit", -1}, {"totalLimit", -1}});
        EXPECT_EQ(Offer(), c.opens);
        // A page left open would make the next refused case look as if it had opened.
        if (Page()) Page()->CloseView();
        Step();
    }
}

TEST_F(RateTest, EveryRefusalIsQuiet) {
    struct Case {
        const char* name;
        Json setting;
    };
    // The two "status" members differ: under rateConfig it is the switch, under faults the status
    // of the server's reply. A limit of 0 refuses every offer, unlike -1, which lifts the limit.
    const Case cases[] = {
        {"switch off", {{"rateConfig", {{"status", 0}}}}},
        {"non-zero code", {{"faults", {{kRatePath, {{"code", 7}, {"message", "rating off"}}}}}}},
        {"server error", {{"faults", {{kRatePath, {{"status", 500}}}}}}},
        {"malformed body", {{"faults", {{kRatePath, {{"malformed", true}}}}}}},
        {"wrong member type", {{"rateConfig", {{"dayLimit", "one"}}}}},
        {"limit zero", {{"rateConfig", {{"dayLimit", 0}}}}},
    };
    Login();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetAdmin(kDevice, c.setting);
        EXPECT_FALSE(Offer());
        EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
        EXPECT_EQ(ToastText(), "");
        EXPECT_FALSE(Rated());
    }
    // A dead server: the transport failure also ends quietly.
    UseServer("http://127.0.0.1:9");
    EXPECT_FALSE(Offer());
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
}

TEST_F(RateTest, ALockedPageStaysOpenOnConfirmButIsRated) {
    Login();
    ASSERT_TRUE(Offer());
    // Set only after the page is open: the lock holds back closing, not the rating, so the flag is
    // stored while the page stays.
    Page()->isLockView = true;
    TapStar(3);
    TapOk();
    Step();
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(Rated());
    Page()->CloseView();
    Step();
    EXPECT_NE(Page(), nullptr);  // closing waits for the lock too
}

TEST_F(RateTest, TheBridgeOpensTheRatingDecision) {
    Login();
    Platform::PlatformUtil::GetInstance().OpenRateGuide();
    // The wait is written out because Offer() would call ShowView itself and hide whether the
    // bridge did.
    EXPECT_TRUE(StepUntil([] { return !SDKUIManager::Instance().IsShow(SceneType::Loading); }));
    Step();
    EXPECT_NE(Page(), nullptr);
    EXPECT_EQ(requests.Count(kRatePath), 1u);
}

TEST_F(RateTest, TheStoreIdStaysOneSegmentOfAnHttpsLink) {
    EXPECT_EQ(QzRateView::StoreLink("1000000001"), "https://apps.apple.com/app/id1000000001");
    // Slash, question mark, equals and hash are escaped while dots stay, so the id can add no path
    // step, query or fragment.
    EXPECT_EQ(QzRateView::StoreLink("12/../x?y=1#z"), "https://apps.apple.com/app/id12%2F..%2Fx%3Fy%3D1%23z");
    EXPECT_EQ(QzRateView::StoreLink(""), "https://apps.apple.com/app/id");
    // The same escaping must hold for an id that arrives in the configuration: the space in "9 9"
    // becomes %20.
    RateConfig({{"appleId", "9 9"}});
    Login();
    ASSERT_TRUE(Offer());
    TapOk();
    EXPECT_EQ(opened, std::vector<std::string>{"https://apps.apple.com/app/id9%209"});
}

// A headless frame of the page over a game-coloured background, left in the build folder.
TEST_F(RateTest, ScreenshotOfTheRatingPage) {
    world->Service<engine::render::RenderSystem>().SetRenderer(
        std::make_unique<engine::render::SoftwareRenderer>(540, 960));
    auto* backdrop = engine::test::MakeCanvas("Game");
    engine::ui::UiNode::Create("Back", backdrop->transform()).Stretch().Image(nullptr, engine::Color::FromRGB(0x4A6FA5));
    Login();
    ASSERT_TRUE(Offer());
    // Four stars leave the fifth unlit, so one picture holds both colours to compare.
    TapStar(4);
    StepFrames(3);
    auto* renderer = world->Service<engine::render::RenderSystem>().renderer();
    ASSERT_TRUE(renderer->SavePNG(engine::test::ScreenshotPath("rate_page.png")));
    auto px = renderer->ReadPixels();
    ASSERT_EQ(px.size(), 540u * 960u * 4u);
    auto at = [&](engine::Vector2 screen) {
        // Screen y counts from the bottom and the pixel rows from the top, with four bytes a
        // pixel. Point (270, 480) falls in row 479, at byte (479 * 540 + 270) * 4 = 1035720. The
        // point must lie inside the 540 x 960 frame.
        size_t i = (static_cast<size_t>(960 - 1 - static_cast<int>(screen.y)) * 540 + static_cast<int>(screen.x)) * 4;
        return engine::Color(px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f);
    };
    // Lit stars are gold, the fifth is a pale grey on the cream card.
    engine::Color lit = at(engine::test::ScreenCenterOf(Page()->img_stars[0]->gameObject()));
    engine::Color grey = at(engine::test::ScreenCenterOf(Page()->img_stars[4]->gameObject()));
    EXPECT_GT(lit.r, 0.8f);
    EXPECT_GT(lit.g, 0.6f);
    EXPECT_LT(lit.b, 0.5f);
    EXPECT_GT(grey.b, 0.75f) << "not gold";
    // Sixty pixels above the button's centre the sample hits the bare card and not the button.
    engine::Color card = at(engine::test::ScreenCenterOf(Page()->btn_ok->gameObject()) + engine::Vector2(0, 60));
    EXPECT_GT(card.r, 0.9f) << "the card is cream, like the game's";
    EXPECT_GT(card.g, 0.9f);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
