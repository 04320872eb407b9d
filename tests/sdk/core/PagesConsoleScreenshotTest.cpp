// Headless frames of the log console with the loading cover and a toast over it, and of its
// diagnostics scrolled to their end, saved for a person to look at.
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/diagnostics/console/QzLog.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/pages/QzToastView.h"
#include "tests/sdk/core/PagesTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

class PagesConsoleScreenshotTest : public PagesTest {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    PagesConsoleScreenshotTest() {
        engine::Log::SetConsoleOutput(false);
        auto r = std::make_unique<engine::render::SoftwareRenderer>(kWidth, kHeight);
        renderer = r.get();
        world->Service<engine::render::RenderSystem>().SetRenderer(std::move(r));
        engine::test::EnsureEventSystem();
        // The console's own page in place of the test page.
        QzLog::RegisterTemplate();
        SDKResConfig pages = *SDKResConfig::Instance();
        for (auto& row : pages.uiConfig)
            if (row.type == SceneType::Log) row = {SceneType::Log, QzLog::kTemplatePath, "Default", ShowType::Top};
        SDKResConfig::SetInstance(pages);
    }
    ~PagesConsoleScreenshotTest() override { engine::Log::SetConsoleOutput(true); }

    void Shoot(const std::string& name) {
        Step();
        pixels = renderer->ReadPixels();
        ASSERT_EQ(pixels.size(), size_t(kWidth) * kHeight * 4);
        EXPECT_TRUE(renderer->SavePNG(engine::test::ScreenshotPath(name)));
    }
    float Luma(int x, int y) const {
        size_t i = (size_t(y) * kWidth + x) * 4;
        return (0.3f * pixels[i] + 0.59f * pixels[i + 1] + 0.11f * pixels[i + 2]) / 255.0f;
    }
    int BrightIn(int y0, int y1, int x0, int x1, float luma) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Luma(x, y) > luma;
        return n;
    }
    // The screen rows (top-down pixels) a rect covers.
    static std::pair<float, float> ScreenRows(engine::RectTransform* rt) {
        engine::Vector2 c = engine::test::ScreenCenterOf(rt->gameObject());
        float half = rt->rect().height * kHeight / 1920.0f * 0.5f;
        return {kHeight - (c.y + half), kHeight - (c.y - half)};
    }

    engine::render::SoftwareRenderer* renderer = nullptr;
    std::vector<uint8_t> pixels;
};

TEST_F(PagesConsoleScreenshotTest, TheLoadingCoverAndAToastShowOverTheConsole) {
    auto* backdrop = engine::GameObject::CreateUI("Backdrop");
    backdrop->AddComponent<engine::ui::Canvas>()->SetSortingOrder(0);
    QzViewLayout::Cover(backdrop, "Sky", engine::Color::FromRGB(0x4FA3E0), false);

    QzLog::ShowLogView();
    Step();
    QzLog* console = QzLog::Instance();
    ASSERT_NE(console, nullptr);
    console->ClearLog();
    engine::Log::Info("reward layer: start");
    engine::Log::Warning("[AdModel] interstitial not ready");
    engine::Log::Error("[QzWithdraw] bind failed for player@example.com");
    StepSeconds(0.6);
    Shoot("pages_console.png");
    int rowsAlone = BrightIn(130, 300, 20, 520, 0.55f);
    EXPECT_GT(rowsAlone, 100) << "the console's rows";

    QzSDKCommon::ShowLoading();
    QzToastView::Show("Network error, try again", false, 2);
    StepSeconds(0.5, 0.1f);
    Shoot("pages_console_loading_toast.png");
    // Opened after the console, both stand above it: the cover dims its rows, the toast and
    // the loading panel are drawn whole.
    EXPECT_LT(BrightIn(130, 300, 20, 520, 0.55f), rowsAlone / 4) << "the cover dims the console";
    int toastY = kHeight / 2 + 280;
    EXPECT_LT(Luma(66, toastY), 0.15f);
    EXPECT_GT(BrightIn(toastY - 14, toastY + 14, 80, 460, 0.8f), 80) << "the toast text";
    EXPECT_GT(BrightIn(kHeight / 2 + 40, kHeight / 2 + 80, 200, 340, 0.8f), 50) << "the loading text";
}

TEST_F(PagesConsoleScreenshotTest, TheDiagnosticsScrollToTheirLastLine) {
    FrameConst::loginInfo = LoginInfo::FromJson(LoginJson());
    FrameConst::SetAdHeader(std::string(kHeader));
    QzLog::ShowLogView();
    Step();
    QzLog* console = QzLog::Instance();
    ASSERT_NE(console, nullptr);
    console->ResetConfigInfo();
    StepSeconds(0.6);
    const std::string text = console->configText->text();
    ASSERT_NE(text.find("\"Slot\":1"), std::string::npos) << text;

    // The text is taller than its window: scroll it to the end.
    engine::GameObject* contentObject = console->configText->gameObject()->parent();
    auto* content = contentObject->rectTransform();
    auto* scroll = contentObject->parent()->GetComponent<engine::ui::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    engine::RectTransform* view = scroll->viewport.get();
    ASSERT_NE(view, nullptr);
    EXPECT_GT(content->rect().height, view->rect().height) << "the content follows the text";
    scroll->SetVerticalNormalizedPosition(0);
    StepFrames(2);
    Shoot("pages_console_diagnostics_end.png");

    // The text's last line lies inside the window: the bottom of the text no lower than the
    // window's bottom edge.
    auto [textTop, textBottom] = ScreenRows(console->configText->rectTransform());
    auto [viewTop, viewBottom] = ScreenRows(view);
    EXPECT_LE(textBottom, viewBottom + 2) << "text " << textTop << ".." << textBottom << " window " << viewTop
                                          << ".." << viewBottom;
    EXPECT_GT(BrightIn(static_cast<int>(viewBottom) - 60, static_cast<int>(viewBottom) - 10, 30, 510, 0.6f), 40)
        << "text at the bottom of the window";
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
