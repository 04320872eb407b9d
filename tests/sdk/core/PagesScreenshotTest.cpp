#include <cstdlib>
#include <filesystem>

#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/pages/QzToastView.h"
#include "tests/sdk/core/PagesTest.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

class PagesScreenshotTest : public PagesTest {
protected:
    static constexpr int kWidth = engine::test::ScreenFrame::kWidth, kHeight = engine::test::ScreenFrame::kHeight;

    void Shoot(const std::string& name) {
        Step();
        frame.Capture(name);
    }
    engine::Color At(int x, int y) const { return frame.At(x, y); }
    static float Luma(engine::Color c) { return engine::test::ScreenFrame::Luma(c); }
    int BrightIn(int y0, int y1, int x0, int x1, float luma) const { return frame.BrightIn(y0, y1, x0, x1, luma); }

    engine::test::ScreenFrame frame{*world};
};

TEST_F(PagesScreenshotTest, LoadingCoverWithAToast) {
    auto* backdrop = engine::GameObject::CreateUI("Backdrop");
    auto* canvas = backdrop->AddComponent<engine::ui::Canvas>();
    canvas->SetSortingOrder(0);
    QzViewLayout::Cover(backdrop, "Sky", engine::Color::FromRGB(0x4FA3E0), false);

    QzSDKCommon::ShowLoading();
    QzToastView::Show("Your reward is on its way!", false, 2);
    StepSeconds(0.5, 0.1f);
    Shoot("pages_loading_toast.png");

    engine::Color sky = engine::Color::FromRGB(0x4FA3E0);
    engine::Color corner = At(10, 10);
    EXPECT_LT(corner.b, sky.b * 0.6f) << "the cover dims what is behind it";
    EXPECT_GT(corner.b, 0.15f);
    engine::Color panel = At(kWidth / 2, kHeight / 2 - 90);
    EXPECT_NEAR(panel.r, QzViewLayout::kPanel.r, 0.05f);
    EXPECT_NEAR(panel.b, QzViewLayout::kPanel.b, 0.05f);
    EXPECT_GT(BrightIn(kHeight / 2 + 40, kHeight / 2 + 80, 200, 340, 0.8f), 50) << "the loading text";
    EXPECT_GT(BrightIn(kHeight / 2 - 75, kHeight / 2 + 10, 230, 310, 0.6f), 80) << "the spinner";
    // The toast: a dark box with light text around 280 pixels below the centre.
    int toastY = kHeight / 2 + 280;
    EXPECT_LT(Luma(At(66, toastY)), 0.15f);
    EXPECT_GT(BrightIn(toastY - 14, toastY + 14, 80, 460, 0.8f), 80) << "the toast text";
}

TEST_F(PagesScreenshotTest, AdvertLoadingCover) {
    SDKUIManager::Instance().ShowView(SceneType::AdLoad, nullptr);
    StepSeconds(1.0, 0.1f);
    Shoot("pages_ad_loading.png");
    EXPECT_GT(BrightIn(kHeight / 2 + 40, kHeight / 2 + 75, 120, 420, 0.8f), 80) << "the loading text";
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
