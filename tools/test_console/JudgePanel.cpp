#include "tools/test_console/JudgePanel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "sdk/core/startup/LoginInfo.h"
#include "sdk/core/startup/QzSDK.h"

namespace QzSDK = Zorvik::Marlo::QzSDK;

namespace {

engine::ui::Toggle* ToggleOf(engine::GameObject* row) {
    return row ? row->GetComponentInChildren<engine::ui::Toggle>(true) : nullptr;
}

engine::ui::Text* LabelOf(engine::ui::Toggle* toggle) {
    return toggle ? toggle->gameObject()->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
}

}  // namespace

void JudgePanel::OnEnable() {
    engine::Ref<JudgePanel> self(this);
    QzSDK::QzSDK::LoginAgain(
        [self](const QzSDK::LoginInfo& info) {
            // A late answer fills the rows again even after the panel was hidden.
            if (auto* panel = self.get()) panel->Reset(&info);
        },
        nullptr);
}

void JudgePanel::OnDisable() {
    for (int row = 0; row < static_cast<int>(texts.size()); ++row) SetRowText(row, "");
    for (auto& row : selects) {
        auto* toggle = ToggleOf(row.get());
        if (!toggle) continue;
        toggle->SetInteractable(false);
        toggle->SetIsOnWithoutNotify(false);
        if (auto* label = LabelOf(toggle)) label->SetText("");
    }
}

std::string JudgePanel::SelectLabel(int row, int32_t value) {
    if (row == 0) return value == 1 ? kReviewOn : kReviewOff;
    if (row == kSelectRows - 1) return value == 0 ? kBalanceOff : value == 1 ? kBalanceOn : kBalanceOther;
    return value == 1 ? kFlagOn : kFlagOther;
}

void JudgePanel::SetRowText(int row, const std::string& text) {
    if (row < 0 || row >= static_cast<int>(texts.size())) return;
    auto* go = texts[static_cast<size_t>(row)].get();
    if (!go || go->childCount() == 0) return;
    if (auto* label = go->GetChild(0)->GetComponent<engine::ui::Text>()) label->SetText(text);
}

void JudgePanel::Reset(const QzSDK::LoginInfo* info) {
    if (!info) return;
    const auto& account = info->accountDto;
    SetRowText(0, engine::Application::appName());
    SetRowText(1, account.countryCode);
    SetRowText(2, "");
    SetRowText(3, engine::Application::version());
    SetRowText(4, account.ctime);
    const auto& map = info->configDto.gameScenesMap;
    const std::array<int32_t, kSelectRows> values = {
        info->configDto.mstatus ? 1 : 0, map.Checkin, map.LuckyScratch, map.LuckyWheel, map.Slot,
        map.Openbox__popup, map.Openbox__bubble, map.Openbox__offline, map.Balance};
    for (int row = 0; row < kSelectRows && row < static_cast<int>(selects.size()); ++row) {
        auto* toggle = ToggleOf(selects[static_cast<size_t>(row)].get());
        if (!toggle) continue;
        int32_t v = values[static_cast<size_t>(row)];
        toggle->SetInteractable(false);
        if (auto* label = LabelOf(toggle)) label->SetText(SelectLabel(row, v));
        toggle->SetIsOnWithoutNotify(v == 1 || v == 2);
    }
    engine::Log::Info("[JudgePanel] {} {} v{} since {}", engine::Application::appName(), account.countryCode,
                      engine::Application::version(), account.ctime);
}
