/*
 * Shows the bonus pool's rules in a single text. BuildTemplate leaves that text empty, and Start
 * fills it from the localised format, the signed-in account's currency symbol and the amount held
 * by QzBonusPoolRuleModel.
 */
#include "sdk/extends/pools/QzBonusPoolRuleView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/pools/QzBonusPoolRuleModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::GameObject;
using engine::render::SpriteFactory;
using QzSDK::QzViewLayout;

// The search resumes behind the inserted text, so a replacement that contains the search text is
// not replaced again. The search text must not be empty, as an empty one matches at every position
// and the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string QzBonusPoolRuleView::RuleText(const std::string& format, const std::string& symbol, double minAmount) {
    std::string text = format;
    // The amount as a plain number: "0.3", "5", "12.75".
    ReplaceAll(text, "{1}", fmt::format("{}", minAmount));
    // The symbol goes in last, so braces inside it are never taken for the amount's placeholder.
    // "Min {0}{1}" with "$" and 0.3 becomes "Min {0}0.3" and then "Min $0.3"; a format without
    // placeholders comes back unchanged.
    ReplaceAll(text, "{0}", symbol);
    return text;
}

void QzBonusPoolRuleView::Start() {
    engine::Ref<QzBonusPoolRuleView> self(this);
    if (close) close->onClick().AddListener([self] { if (self) self->OnClose(); });
    const auto& login = QzSDK::FrameConst::loginInfo;
    // Read once as the page starts: a later change of minAmount does not reach an open page.
    // Without a login the symbol is empty and the amount stands alone.
    if (bonusPoolRule2)
        bonusPoolRule2->SetText(RuleText(LanguageManager::Ins().GetTextByKey(kRuleKey),
                                         login ? login->accountDto.symbol : std::string(),
                                         QzBonusPoolRuleModel::Instance().minAmount));
}

void QzBonusPoolRuleView::OnClose() {
    if (!isLockView) Destroy();
}

void QzBonusPoolRuleView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzBonusPoolRuleView>();
    page->sceneType = ExtendsSceneType::BonusPoolRule;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    GameObject* panel = QzViewLayout::Panel(&root, "Panel", {920, 900}, {0, 0}, QzViewLayout::kCard, 56)->gameObject();
    QzViewLayout::Title(panel, kTitleKey, 58, QzViewLayout::kInk, {700, 100}, {0, 360});
    // The text box is 680 high around -50, from -390 to 290, which leaves 20 units below the
    // title's lower edge at 310.
    page->bonusPoolRule2 = QzViewLayout::Label(panel, "Rule", "", 40, QzViewLayout::kSoftInk, {800, 680}, {0, -50},
                                               engine::ui::TextAnchor::UpperLeft);
    page->bonusPoolRule2->SetLineSpacing(1.2f);
    page->close = QzViewLayout::CloseButton(panel, "CloseButton", {390, 380});
}

}  // namespace Zorvik::Marlo::QzSDKExtends
