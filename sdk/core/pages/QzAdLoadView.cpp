/*
 * Builds the advert loading cover and steps its one line of text. The template's builder stores
 * the label in `text`; OnEnable shows the bare text and refills the count-down, and Update then
 * rewrites the label once per `interval`.
 */
#include "sdk/core/pages/QzAdLoadView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/QzViewLayout.h"

namespace Zorvik::Marlo::QzSDK {

namespace {
std::string BaseText() { return LanguageManager::Ins().GetTextByKey(QzAdLoadView::kTextKey); }
}  // namespace

// Base "Loading" with 2 dots and 14.5 left gives "Loading..  14.5s".
std::string QzAdLoadView::Compose(const std::string& base, int dots, float secondsLeft) {
    std::string out = base;
    for (int i = 0; i < dots; ++i) out += kDot;
    return out + fmt::format("  {:.1f}s", secondsLeft);
}

void QzAdLoadView::OnEnable() {
    if (auto* t = text.get()) t->SetText(BaseText());
    totalTime = kCountDownSeconds;
}

void QzAdLoadView::Update() {
    float dt = engine::Time::deltaTime();
    curTime += dt;
    // Runs down every frame but is tested and shown only on a step, so between steps it may be
    // below zero.
    totalTime -= dt;
    if (curTime < interval) return;
    curCount += 1;
    // The steps show 1, 2, 3, then 0 dots.
    if (curCount > 3) curCount = 0;
    // Refilled before the text is composed, so a negative time is not shown.
    if (totalTime < 0) totalTime = kCountDownSeconds;
    if (auto* t = text.get()) t->SetText(Compose(BaseText(), static_cast<int>(curCount), totalTime));
    // The excess is dropped, so a long frame gives one step, not several.
    curTime = 0;
}

void QzAdLoadView::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        QzViewLayout::PageCanvas(root);
        QzViewLayout::Cover(&root, "Dim", {0, 0, 0, 0.62f}, true);
        auto* panel = QzViewLayout::Panel(&root, "Panel", {640, 420}, {0, 0}, QzViewLayout::kPanel, 56)->gameObject();
        QzViewLayout::Spinner(panel, "Spinner", 140, {0, 60}, QzViewLayout::kAccent);
        auto* label = QzViewLayout::Label(panel, "Text", BaseText(), 40, QzViewLayout::kText, {580, 80}, {0, -110});
        auto* view = root.AddComponent<QzAdLoadView>();
        view->sceneType = SceneType::AdLoad;
        view->text = label;
    });
}

}  // namespace Zorvik::Marlo::QzSDK
