#include <cstdlib>
#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/pages/QzToastView.h"
#include "tests/sdk/core/PagesTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

class PagesScreenshotTest : public PagesTest {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    PagesScreenshotTest() {
        auto r = std::make_unique<engine::render::SoftwareRenderer>(kWidth, kHeight);
        renderer = r.get();
        world->Service<engine::render::RenderSystem>().SetRenderer(std::move(r));
    }

    void Shoot(const std::string& name) {
        Step();
        pixels = renderer->ReadPixels();
        ASSERT_EQ(pixels.size(), size_t(kWidth) * kHeight * 4);
        EXPECT_TRUE(renderer->SavePNG(engine::test::ScreenshotPath(name)));
    }
    engine::Color At(int x, int y) const {
        size_t i = (size_t(y) * kWidth + x) * 4;
        return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f};
    }
    static float Luma(engine::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
    // Pixels in a band of rows brighter than `luma` (text on a dark panel).
    int BrightIn(int y0, int y1, int x0, int x1, float luma) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Luma(At(x, y)) > luma;
        return n;
    }

    engine::render::SoftwareRenderer* renderer = nullptr;
    std::vector<uint8_t> pixels;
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
