#include "sdk/extends/notices/QzNoticeTips.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Statics.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "sdk/extends/notices/QzNoticeTipsModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

engine::Ref<QzNoticeTips>& Current() {
    static engine::Ref<QzNoticeTips> current;
    return current;
}

engine::StaticReset resetCurrent([] { Current().reset(); });

constexpr engine::Color kStripColor(0.0f, 0.0f, 0.0f, 0.45f);

}  // namespace

QzNoticeTips::Pass QzNoticeTips::PassFor(float width) {
    float edge = width / 2 + kMargin;
    return Pass{{edge, 0, 0}, {-edge, 0, 0}, 2 * edge / kSpeed};
}

QzNoticeTips* QzNoticeTips::Instance() { return Current().get(); }

void QzNoticeTips::Awake() { Current() = this; }

void QzNoticeTips::Start() {
    if (!running()) ShowBackground(false);
}

bool QzNoticeTips::backgroundShown() const {
    auto* image = bg ? bg->GetComponent<engine::ui::Image>() : nullptr;
    return image && bg->activeInHierarchy() && image->color().a > 0;
}

void QzNoticeTips::ShowBackground(bool shown) {
    // By alpha: switching the object would rebuild the screen's canvas (and allocate) at every
    // pass.
    if (auto* image = bg ? bg->GetComponent<engine::ui::Image>() : nullptr) {
        engine::Color c = image->color();
        c.a = shown ? kStripColor.a : 0;
        image->SetColor(c);
    }
}

void QzNoticeTips::OnEnable() {
    const auto& model = QzNoticeTipsModel::Instance();
    if (!model.content.empty() && model.interval != 0) Init(model.content, model.interval);
}

void QzNoticeTips::OnDisable() {
    // The stepped tasks end with the component; the movement must not wait half-way.
    StopPasses();
}

bool QzNoticeTips::running() const { return loop_.running(); }

void QzNoticeTips::Init(const std::string& newContent, int32_t newInterval) {
    if (newInterval <= 0 || newContent.empty()) return;
    content = newContent;
    interval = newInterval;
    // One loop at a time: a new text (or the same one again) restarts the passes.
    StopPasses();
    if (!text) return;
    text->SetText(content);
    auto* rect = text->gameObject()->rectTransform();
    float width = text->preferredWidth();
    rect->SetSizeDelta({width, rect->sizeDelta().y});
    Pass pass = PassFor(width);
    formPos = pass.from;
    toPos = pass.to;
    if (isActiveAndEnabled()) loop_ = StartCoroutine(ShowAsLoop(interval));
}

engine::Task QzNoticeTips::ShowAsLoop(int32_t seconds) {
    for (;;) {
        StartPass();
        co_await engine::Seconds(seconds);
    }
}

void QzNoticeTips::StartPass() {
    if (!text) return;
    ShowBackground(true);
    engine::Transform* moving = text->transform();
    // The last pass's movement ends here, whether it had arrived or not.
    engine::tween::DOKill(moving);
    // The text's left edge on whole screen pixels: it then keeps one size in pixels all the
    // way (also across the screen's edges), so the renderer keeps one copy of it instead of
    // making new ones as it moves.
    engine::ui::Canvas* canvas = text->canvas();
    float pixels = canvas ? canvas->rootCanvas()->scaleFactor() : 1;
    float half = text->gameObject()->rectTransform()->sizeDelta().x / 2;
    auto snap = [pixels, half](engine::Vector3 p) {
        if (pixels > 0) p.x = std::round((p.x - half) * pixels) / pixels + half;
        return p;
    };
    moving->SetLocalPosition(snap(formPos));
    engine::Ref<QzNoticeTips> self(this);
    engine::Ref<engine::Transform> snapped(moving);
    engine::tween::DOLocalMove(moving, toPos, (toPos - formPos).magnitude() / kSpeed)
        .SetEase(engine::tween::Ease::Linear)
        .OnUpdate([snapped, snap] {
            if (snapped) snapped->SetLocalPosition(snap(snapped->localPosition()));
        })
        .OnComplete([self, snapped, to = snap(toPos)] {
            if (self) self->ShowBackground(false);
            // At rest on the same pixel grid as on the way.
            if (snapped) snapped->SetLocalPosition(to);
        });
}

void QzNoticeTips::StopPasses() {
    if (loop_) StopCoroutine(loop_);
    loop_ = {};
    if (text) engine::tween::DOKill(text->transform());
}

QzNoticeTips* QzNoticeTips::Build(engine::GameObject* parent, engine::Vector2 position) {
    using engine::ui::UiNode;
    auto strip = UiNode(parent).Child("NoticeTips").Anchor({0.5f, 1}).Pos(position).Size({kWidth, kHeight});
    strip.go()->AddComponent<engine::ui::RectMask2D>();
    // A plain band: drawn as a fill, it needs no resampled copy of a sprite at each pass.
    auto background = strip.Child("Bg").Stretch().Image(nullptr, kStripColor);
    auto label = strip.Child("Text").Anchor({0.5f, 0.5f}).Size({kWidth, kHeight}).Label("", kFontSize);
    auto* line = label.Get<engine::ui::Text>();
    line->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    auto* tips = strip.go()->AddComponent<QzNoticeTips>();
    tips->text = line;
    tips->bg = background.go();
    // Off the strip until the first pass.
    Pass idle = PassFor(0);
    label.transform()->SetLocalPosition(idle.from);
    return tips;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
