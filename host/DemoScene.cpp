/*
 * Builds a whole screen in one pass: a camera, a canvas that draws through it, then the widgets as
 * children of the canvas. Nothing is handed back, so the objects belong to the current world once
 * the function returns. After that the screen runs by itself: an endless tween moves the button, a
 * tap listener rewrites its label, and the list scrolls through a layout group, a size fitter and
 * a scroll rect that work on the same content object.
 */
#include "host/DemoScene.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace host {

using namespace engine;
using engine::render::SpriteFactory;
using engine::ui::UiNode;

void BuildDemoScene() {
    auto* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<render::Camera>();
    camera->backgroundColor = Color::FromRGB(0x1B1F3B);

    auto* canvasObject = GameObject::CreateUI("Canvas");
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    // Screen-space camera mode draws the canvas through a camera, so the camera is created before
    // the canvas and handed over here.
    canvas->SetRenderMode(ui::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvasObject->AddComponent<ui::CanvasScaler>();
    canvasObject->AddComponent<ui::GraphicRaycaster>();
    test::EnsureEventSystem();
    Transform* root = canvasObject->transform();

    UiNode::Create("Background", root)
        .Stretch()
        .Image(SpriteFactory::Gradient(4, 256, Color::FromRGB(0x3A2E7A), Color::FromRGB(0x141833)));

    UiNode::Create("Title", root)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos({0, -90})
        .Size({0, 170})
        .Label("Ball Pop", 104, Color::FromRGB(0xFFD84D));
    UiNode::Create("Scripts", root)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos({0, -260})
        .Size({0, 100})
        .Label("Pop! · Лопай! · <color=#7CF29A>ป๊อป!</color>", 52, Color::white());

    // A row of balls in the five game colours.
    const unsigned colours[] = {0xFF5A5F, 0xFFB400, 0x3EC300, 0x2D9CDB, 0xB05CE6};
    // The centres run from x = -400 for i = 0 to x = 400 for i = 4 in steps of 200; with balls 170
    // wide that leaves gaps of 30. The loop bound must match the number of colours.
    for (int i = 0; i < 5; ++i) {
        UiNode::Create("Ball" + std::to_string(i), root)
            .Anchor({0.5f, 0.5f})
            .Pos({-400.0f + 200.0f * i, 420})
            .Size({170, 170})
            .Image(SpriteFactory::Ball(170, Color::FromRGB(colours[i])));
    }

    // A button that pulses while idle and punches when tapped, counting its taps.
    auto button = UiNode::Create("PlayButton", root)
                      .Anchor({0.5f, 0.5f})
                      .Pos({0, 180})
                      .Size({560, 170})
                      .Sliced(SpriteFactory::RoundedRect(96, 96, 40), Color::FromRGB(0x2BB673))
                      .Clickable();
    auto label = button.Child("Label").Stretch().Label("PLAY", 72, Color::white());
    // A loop count of -1 repeats without end, and the yoyo type runs every second loop backwards,
    // so the scale swings between its start value and 1.06 instead of jumping back.
    tween::DOScale(button.transform(), 1.06f, 0.6f).SetLoops(-1, tween::LoopType::Yoyo).SetEase(tween::Ease::InOutSine);
    Ref<ui::Text> labelText = label.Get<ui::Text>();
    // The count lives on the heap so that the listener, which outlives this function, still has
    // it, and copies of the listener share one number. The first tap shows "TAPS: 1", as the
    // increment comes before the text is made.
    auto taps = std::make_shared<int>(0);
    button.Get<ui::Button>()->onClick().AddListener([labelText, taps] {
        if (labelText) labelText->SetText("TAPS: " + std::to_string(++*taps));
    });

    // A scrolling list of rows under a clipping viewport.
    auto panel = UiNode::Create("ListPanel", root)
                     .Anchors({0.08f, 0.06f}, {0.92f, 0.48f})
                     .Sliced(SpriteFactory::RoundedRect(96, 96, 36), Color(1, 1, 1, 0.12f));
    auto viewport = panel.Child("Viewport").Stretch(24, 24, 24, 24);
    viewport.go()->AddComponent<ui::RectMask2D>();
    // Anchored and pivoted at the top edge, the content grows downwards as rows are added. Its
    // height of 0 is only a start value; the size fitter below sets the real one.
    auto content = viewport.Child("Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0});
    auto* layout = content.go()->AddComponent<ui::VerticalLayoutGroup>();
    layout->spacing = 16;
    // Without this the group would stretch the rows to share spare height instead of leaving each
    // at its preferred height.
    layout->childForceExpandHeight = false;
    auto* fitter = content.go()->AddComponent<ui::ContentSizeFitter>();
    fitter->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    // Thirty rows of 110 with 29 gaps of 16 come to 3300 + 464 = 3764 units, the height the fitter
    // gives the content.
    for (int i = 1; i <= 30; ++i) {
        auto row = content.Child("Row" + std::to_string(i))
                       .Sliced(SpriteFactory::RoundedRect(64, 64, 24), Color(1, 1, 1, i % 2 ? 0.18f : 0.1f));
        row.go()->AddComponent<ui::LayoutElement>()->preferredHeight = 110;
        row.Child("Icon")
            .Anchors({0, 0.5f}, {0, 0.5f})
            .Pos({70, 0})
            .Size({80, 80})
            .Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 80), Color::FromRGB(0xFFD84D));
        row.Child("Text")
            .Stretch(140, 0, 30, 0)
            .Label("Level " + std::to_string(i), 48, Color::white(), ui::TextAnchor::MiddleLeft);
    }
    // Added last because it needs the rects of both the content it moves and the viewport that
    // bounds the movement.
    auto* scroll = panel.go()->AddComponent<ui::ScrollRect>();
    scroll->content = content.rect();
    scroll->viewport = viewport.rect();
    scroll->horizontal = false;
}

}  // namespace host
