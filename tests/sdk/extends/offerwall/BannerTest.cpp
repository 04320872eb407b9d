// The promotion banner on a screen: pictures taking turns over time, the reports of each move,
// hidden without a ready record, and a tap opening the link with its campaign.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TestInput.h"
#include "sdk/core/config/HomeBannerSlot.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/offerwall/QzBannerItem.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

class BannerTest : public ExtendsTest {
protected:
    BannerTest() {
        engine::test::EnsureEventSystem();
        LogIn(1);
        screen = engine::GameObject::Create("Screen");
        QzSDK::QzViewLayout::PageCanvas(*screen);
        // Keeps the links in a list instead of handing them to a browser, and answers true as a
        // successful opening would.
        engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); return true; });
    }
    // Puts the record straight into the configuration the banner reads, so it has to run before
    // Build. Here time is the seconds each picture stays, and 0 means the pictures do not move.
    void Record(int pictures, int time, const std::string& url = "https://example.com/p?campaign=spring") {
        auto item = std::make_shared<QzSDK::Larkwood>();
        item->type = 1;
        item->time = time;
        item->url = url;
        for (int i = 0; i < pictures; ++i) item->images.push_back("https://cdn.example/b" + std::to_string(i + 1) + ".png");
        QzSDK::ConfigManager::Instance().bannerItem = item;
    }
    // The index values of the banner's other-offer show events, in order.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const auto& call : host.CallsTo(Platform::NativeProtocol::ReportEvent))
            if (Text(call, 0) == SDKExtendsReportEvent::Integral_Wall_Other_show) {
                // With exceptions off, text that is not JSON yields a discarded value, which fails
                // the is_object check and is skipped.
                auto values = nlohmann::json::parse(Text(call, 1), nullptr, false);
                if (values.is_object()) out.push_back(values.value("index", ""));
            }
        return out;
    }
    engine::GameObject* screen = nullptr;
    std::vector<std::string> opened;
};

TEST_F(BannerTest, PicturesTakeTurnsByTheRecordsTime) {
    struct Case {
        const char* what;
        int pictures;
        int time;
        std::vector<std::string> shown;  // after 26 s
    } cases[] = {
        {"three pictures every 5 s", 3, 5, {"1", "2", "3", "1", "2", "3"}},
        {"one picture does not move", 1, 5, {"1"}},
        {"two pictures without a time stay", 2, 0, {"1"}},
    };
    for (const auto& c : cases) {
        // The host keeps the reports of the whole test, so each case compares only what was added
        // after this count.
        const size_t before = Shown().size();
        Record(c.pictures, c.time);
        auto* banner = QzBannerItem::Build(screen, {0, 0});
        ASSERT_TRUE(banner->gameObject()->activeSelf()) << c.what;
        // At 5 s a picture the moves come at 5, 10, 15, 20 and 25 s. With the first picture that
        // makes six reports, and the last second is margin.
        StepSeconds(26);
        auto shown = Shown();
        EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end()), c.shown)
            << c.what;
        // showCount starts at 0 for the first picture, so six reports leave it at 5.
        EXPECT_EQ(banner->showCount, static_cast<int>(c.shown.size()) - 1) << c.what;
        // The picture in view is at x 0, the other waits a slide to the right.
        auto* inView = banner->items[static_cast<size_t>(banner->showCount % 2)].get();
        // Two items take turns whatever the number of pictures: after five moves 5 % 2 = 1, so the
        // second item is in view.
        EXPECT_FLOAT_EQ(inView->anchoredPosition().x, 0) << c.what;
        // Removed at once, so that this banner's timer cannot add reports to the next case.
        engine::DestroyImmediate(banner->gameObject());
    }
}

TEST_F(BannerTest, ATapOpensTheLinkWithItsCampaignAndAnOkSpinRecordWaitsForItsPlacement) {
    Record(2, 5);
    auto* banner = QzBannerItem::Build(screen, {0, 0});
    StepFrames(2);
    engine::test::Tap(banner->gameObject());
    // The link is opened whole, query included; the campaign is taken from it for the click report
    // alone.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/p?campaign=spring"});
    auto clicks = host.CallsTo(Platform::NativeProtocol::ReportEvent);
    bool campaign = false;
    for (const auto& call : clicks)
        if (Text(call, 0) == SDKExtendsReportEvent::Integral_Wall_Other_click)
            campaign = nlohmann::json::parse(Text(call, 1)).value("campaign", "") == "spring";
    EXPECT_TRUE(campaign);
    engine::DestroyImmediate(banner->gameObject());

    // An OKSpin record whose home placement is not ready hides the banner.
    auto okSpin = std::make_shared<QzSDK::OKSpin>();
    okSpin->type = 0;
    okSpin->images = {"https://cdn.example/ok.png"};
    // The record carries a home placement, so what hides the banner is the host's answer that it
    // is not ready.
    okSpin->home = QzSDK::OKSpinPlacement{};
    okSpin->home->Placement = "home";
    QzSDK::ConfigManager::Instance().bannerItem = okSpin;
    host.AnswerValue(Platform::NativeProtocol::IsOKSpinReady, false);
    banner = QzBannerItem::Build(screen, {0, 0});
    StepFrames(2);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    host.AnswerValue(Platform::NativeProtocol::IsOKSpinReady, true);
    // Activate looks at the placement again after the host's answer has changed and answers true.
    // The banner built while it was not ready then shows itself, without being rebuilt.
    EXPECT_TRUE(QzSDK::HomeBannerSlot::Activate());
    StepFrames(2);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
