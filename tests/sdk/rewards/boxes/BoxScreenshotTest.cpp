// The boxes drawn by the software renderer at the window's size, saved for a person to look at
// and checked at a few known points: the floating box mid-flight, the bubble, the pop-up box and
// the offline gifts.
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/rewards/boxes/BubbleModel.h"
#include "sdk/rewards/boxes/FloatModel.h"
#include "sdk/rewards/boxes/OfflineBoxModel.h"
#include "sdk/rewards/boxes/PopupBoxModel.h"
#include "sdk/rewards/boxes/QzBubbleBoxView.h"
#include "sdk/rewards/boxes/QzFloatBoxView.h"
#include "tests/sdk/rewards/boxes/BoxTest.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

class BoxScreenshotTest : public BoxTest {
protected:
    static constexpr int kWidth = engine::test::ScreenFrame::kWidth, kHeight = engine::test::ScreenFrame::kHeight;

    BoxScreenshotTest() : BoxTest("boxes-screenshot-device") {
        engine::Application::SetScreenSize(kWidth, kHeight);
        // The game's camera, as the board scene has it.
        engine::GameObject::Create("Main Camera")->AddComponent<engine::render::Camera>();
        SceneRows({{"Openbox__float", {{"firstTimes", 1}}},
                   {"Openbox__bubble", {{"firstTimes", 1}}},
                   {"Openbox__popup", {{"firstTimes", 1}}}});
        Away(1000);
    }
    void Shoot(const std::string& name, double seconds = 0.2) {
        StepSeconds(seconds, 0.1f);
        frame.Capture(name);
    }
    // Reddish pixels of the gift box art in a band of rows.
    int BoxPixels(int y0, int y1, int x0 = 0, int x1 = kWidth) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                engine::Color c = frame.At(x, y);
                n += c.r > 0.75f && c.g < 0.4f && c.b < 0.35f;
            }
        return n;
    }
    static int Y(float canvas) { return static_cast<int>(kHeight / 2 - canvas / 2); }

    engine::test::ScreenFrame frame{*world};
};

// One box at a time: the floating box in flight, then the bubble once it has gone.
TEST_F(BoxScreenshotTest, FloatingBoxMidFlightThenTheBubble) {
    FloatModel::Instance().Show(nullptr);
    AwaitConfig();
    Shoot("boxes_float.png", 5);
    auto* page = Box<QzFloatBoxView>(SceneType::FloatBox);
    ASSERT_TRUE(page);
    // The box flies across the upper screen.
    EXPECT_GT(BoxPixels(0, kHeight / 3), 300) << "the floating box";
    FloatModel::Instance().Remove();
    StepFrames(2);
    BubbleModel::Instance().Show({0, 300, 0}, nullptr);
    AwaitConfig();
    Shoot("boxes_bubble.png", 2);
    ASSERT_TRUE(Box<QzBubbleBoxView>(SceneType::BubbleBox));
    // The gateway's spot puts the bubble on the score panel's divider, 315 below the top.
    float at = 1920 / 2 - 315;
    EXPECT_GT(BoxPixels(Y(at + 90), Y(at - 90), kWidth / 2 - 45, kWidth / 2 + 45), 300) << "the bubble";
}

TEST_F(BoxScreenshotTest, PopupBox) {
    PopupBoxModel::Instance().ShowWithoutLoading(nullptr);
    AwaitConfig();
    Shoot("boxes_popup.png");
    EXPECT_GT(BoxPixels(Y(160 + 200), Y(160 - 200), kWidth / 2 - 120, kWidth / 2 + 120), 2000) << "the box";
}

TEST_F(BoxScreenshotTest, OfflineGifts) {
    OfflineBoxModel::Instance().AutoShow(nullptr);
    AwaitConfig();
    Shoot("boxes_offline.png", 2.5);
    // Three gifts side by side.
    for (int i = 0; i < 3; ++i) {
        int cx = kWidth / 2 + (i - 1) * 160;
        EXPECT_GT(BoxPixels(Y(51 + 110), Y(51 - 110), cx - 60, cx + 60), 800) << "gift " << i;
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
