/*
 * Builds the bubble page's template and runs the page from its hidden start to the claim. Start
 * launches a coroutine that waits for the end of the frame, places the bubble and plays the
 * bounce. The view lock spans that bounce, and its completion starts the idle clip and the
 * sparkles and lets taps through to the gate. The tweens are tied to the box node, so disabling
 * the page can stop them.
 */
#include "sdk/rewards/boxes/QzBubbleBoxView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/rewards/boxes/BoxGate.h"
#include "sdk/rewards/boxes/BoxesLayout.h"
#include "sdk/rewards/boxes/BubbleModel.h"

namespace Zorvik::Marlo::QzSDK {

void QzBubbleBoxView::Start() { StartCoroutine(Begin()); }

engine::Task QzBubbleBoxView::Begin() {
    if (auto* btn = bubbleBtn.get()) btn->onClick().AddListener([this] { OnClaim(); });
    if (auto* r = root.get()) r->gameObject()->SetActive(false);
    if (auto* sparkles = lizi.get()) sparkles->SetActive(false);
    // Everything stays hidden during this wait, and the position is read from the model only
    // afterwards.
    co_await engine::EndOfFrame();
    if (auto* r = root.get()) {
        r->SetLocalPosition(BubbleModel::Instance().showPos);
        r->gameObject()->SetActive(true);
    }
    PlayShow();
}

void QzBubbleBoxView::PlayShow() {
    isLockView = true;
    // A button whose graphic is not an Image skips the colour change; the bounce still plays.
    auto* image = bubbleBtn ? dynamic_cast<engine::ui::Image*>(bubbleBtn->targetGraphic()) : nullptr;
    if (image) image->SetColor(SdkUtil::HexToColor(kStartColor));
    auto sequence = engine::tween::DOTween::Sequence();
    if (image) sequence.Insert(0, engine::tween::DOColor(image, SdkUtil::HexToColor(kEndColor), kShowSeconds));
    if (auto* b = box.get()) {
        b->SetLocalScale({0.9f, 0.9f, 0.9f});
        sequence.Insert(0, engine::tween::DOScale(b, 1.0f, kShowSeconds));
        // The path is relative to where the box rests: from (0, 0, 0) it goes up to (0, 20, 0) and
        // back within the half second, while the scale grows from 0.9 to 1.
        engine::Vector3 p = b->localPosition();
        sequence.Insert(0, engine::tween::DOLocalPath(b, {p + engine::Vector3{0, 20, 0}, p}, kShowSeconds,
                                                 engine::tween::PathType::Linear, engine::tween::PathMode::Full3D, 10));
    }
    engine::Ref<QzBubbleBoxView> self(this);
    // The box as target is what lets OnDisable find and kill this sequence.
    sequence.SetEase(engine::tween::Ease::Linear).SetTarget(box.get()).OnComplete([self] {
        if (!self) return;
        if (auto* a = self->ani.get()) a->Play(kIdleClip);
        if (auto* sparkles = self->lizi.get()) sparkles->SetActive(true);
        self->isLockView = false;
    });
}

void QzBubbleBoxView::OnDisable() {
    if (auto* b = box.get()) engine::tween::DOTween::Kill(b);
}

void QzBubbleBoxView::OnClaim() {
    if (isLockView) return;
    BoxGate::ClaimBox(BubbleModel::Instance());
}

void QzBubbleBoxView::RegisterTemplate() {
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) { BuildTemplate(root); });
}

void QzBubbleBoxView::BuildTemplate(engine::GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzBubbleBoxView>();
    page->sceneType = SceneType::BubbleBox;
    // The stage puts the gateway's spot (0, 300) on the score panel's divider, between the
    // target and the score, so the bubble never covers a ball of the board below.
    engine::GameObject* stage = QzViewLayout::Node(&root, "Stage", {10, 10});
    // Anchored to the top centre, the stage sits at y = -615, so a showPos of (0, 300) lands 315
    // below the top edge.
    auto* stageRect = stage->rectTransform();
    stageRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    stageRect->SetAnchoredPosition({0, kStageFromTop});
    engine::GameObject* placed = QzViewLayout::Node(stage, "Root", {kBubbleSize, kBubbleSize});
    // Two nested nodes keep the movements apart: this one takes the model's position, while the
    // inner box takes the bounce and the breathing. The sparkles hang on this one, so they do not
    // scale with the box.
    page->root = placed->transform();
    engine::GameObject* bubble = QzViewLayout::Node(placed, "Box", {kBubbleSize, kBubbleSize});
    page->box = bubble->transform();
    auto* shell =
        QzViewLayout::Node(bubble, "Bubble", {kBubbleSize - 12, kBubbleSize - 12})->AddComponent<engine::ui::Image>();
    shell->SetSprite(engine::render::SpriteFactory::Circle(256));
    shell->SetColor(engine::Color(0.55f, 0.85f, 1.0f, 0.55f));
    page->bubbleBtn = shell->gameObject()->AddComponent<engine::ui::Button>();
    // The gift inside is art only: taps go to the bubble.
    BoxesLayout::GiftBox(bubble, "Gift", 100, {0, 0}).image->SetRaycastTarget(false);
    page->lizi = BoxesLayout::Sparkles(placed, "Lizi", 115);

    // The idle clip: a slow breathing of the bubble.
    auto clip = engine::ui::AnimationClip::Create(kIdleClip);
    clip->wrapMode = engine::ui::WrapMode::Loop;
    // The first and last keys are both 1.0, so the 1.6 s loop repeats without a jump.
    for (const char* axis : {"localScale.x", "localScale.y"}) {
        engine::ui::AnimationCurve curve;
        curve.AddKey(0, 1.0f);
        curve.AddKey(0.8f, 1.05f);
        curve.AddKey(1.6f, 1.0f);
        clip->SetCurve("", axis, curve);
    }
    auto* animation = bubble->AddComponent<engine::ui::Animation>();
    // PlayShow scales the same node, so the clip waits for the bounce to finish instead of
    // competing with it.
    animation->playAutomatically = false;
    animation->AddClip(clip);
    page->ani = animation;
}

}  // namespace Zorvik::Marlo::QzSDK
