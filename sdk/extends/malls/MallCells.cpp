/*
 * Fills the malls' item cells and task rows from their data. For a cell, Init stores the tap
 * action, wires the button once and then calls the virtual InitData, where each kind of cell
 * paints its own parts and finishes with the price. The cell's data must therefore be set before
 * Init. Task rows stand apart and replace their listener on each Init. Widgets are tested before
 * use, so a cell without one skips that part.
 */
#include "sdk/extends/malls/MallCells.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "protocol/Malls.h"
#include "engine/render/HtmlColor.h"
#include "engine/render/SpriteFactory.h"
#include "foundation/ImageLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

// Empty until there is login data, so prices then show without a symbol.
std::string Symbol() {
    const auto& login = QzSDK::FrameConst::loginInfo;
    return login ? login->accountDto.symbol : std::string();
}

engine::GameObject* Mark(engine::ui::Button* button, const char* name) {
    if (!button) return nullptr;
    engine::Transform* t = button->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

engine::Color BaseMallTaskGroupItem::String2Color(const std::string& html) {
    if (auto color = engine::render::ParseHtmlColor(html)) return *color;
    engine::Log::Error("[BaseMallTaskGroupItem] not a colour: '{}'", html);
    return engine::Color(0, 0, 0, 0);
}

void BaseMallTaskGroupItem::InitData() {}

void BaseMallTaskGroupItem::Init(std::function<void()> action) {
    clickAction = std::move(action);
    // A reused cell gets Init again, and a second listener would run the action twice per tap. The
    // listener reads clickAction at the tap, so the newest action still applies.
    if (bg && !wired_) {
        wired_ = true;
        engine::Ref<BaseMallTaskGroupItem> self(this);
        bg->onClick().AddListener([self] {
            if (self && self->clickAction) self->clickAction();
        });
    }
    InitData();
}

void BaseMallTaskGroupItem::ButtonState(bool isMySelf) {
    if (select) select->SetActive(isMySelf);
}

void BaseMallTaskGroupItem::FillCash() {
    if (cash) cash->SetText(Symbol() + QzSDK::DoubleExtensions::ToCurrencyString(data.amount, true));
}

void MoneyGroupItem::InitData() {
    bool newUser = data.resetType == WithdrawItems::kNewUserResetType;
    if (bgIcon)
        bgIcon->SetColor(newUser ? engine::Color::FromRGB(0xFFE7A8) : engine::Color::FromRGB(0xEDE4F2));
    if (des1) des1->gameObject()->SetActive(newUser);
    if (des) des->gameObject()->SetActive(!newUser);
    if (count) {
        count->gameObject()->SetActive(!newUser);
        // Can fall below zero: a limit of 3 with 5 withdrawals gives -2, shown as 0 in red.
        int32_t left = data.maxWithdrawTimes - data.withdrawTimes;
        count->SetText(std::to_string(std::max(0, left)));
        count->SetColor(left <= 0 ? engine::Color::FromRGB(0xE53935) : String2Color(kCountColor));
    }
    FillCash();
}

void CardGroupItem::InitData() {
    // The placeholder until the item's picture has loaded.
    if (icon) {
        icon->SetSprite(engine::render::SpriteFactory::MakeIcon(engine::render::SpriteFactory::Icon::Star, 96));
        if (!data.image.empty()) ImageLoader::SetImage(data.image, icon.get(), "");
    }
    FillCash();
}

void GoodsGroupItem::InitData() {
    if (name) name->SetText(data.title);
    if (icon) {
        icon->SetSprite(engine::render::SpriteFactory::MakeIcon(engine::render::SpriteFactory::Icon::Heart, 96));
        if (!data.image.empty()) ImageLoader::SetImage(data.image, icon.get(), "");
    }
    FillCash();
}

std::string PointsMallTaskInfoItem::InfoText(const Tasks& task) {
    // Only the advert task may show more than its target: 7 of 5 reads "(7/5)" there and "(5/5)"
    // elsewhere.
    int32_t progress = task.gameCode == wire::malls::kAdNumTask ? task.currentLevel : std::min(task.currentLevel, task.levels);
    return task.title + kOpening + std::to_string(progress) + kSeparator + std::to_string(task.levels) + kClosing;
}

void PointsMallTaskInfoItem::Init(const Tasks& task, bool sign, std::function<void()> action) {
    if (!taskBtn) return;
    // The action is captured in the listener itself, so the previous one must go or a refreshed
    // row would run both.
    taskBtn->onClick().RemoveAllListeners();
    if (taskInfo) taskInfo->SetText(InfoText(task));
    // A row that has reached its target loses its button.
    taskBtn->gameObject()->SetActive(task.currentLevel < task.levels);
    taskBtn->onClick().AddListener([action = std::move(action)] {
        if (action) action();
    });
    bool signTask = task.gameCode == wire::malls::kSignTask;
    engine::GameObject* go = Mark(taskBtn.get(), kGoMark);
    engine::GameObject* signMark = Mark(taskBtn.get(), kSignMark);
    engine::GameObject* signedMark = Mark(taskBtn.get(), kSignedMark);
    // A sign task already signed keeps its button but ignores taps. Of the three marks below, one
    // applies at a time.
    taskBtn->SetInteractable(!signTask || !sign);
    if (go) go->SetActive(!signTask);
    if (signMark) signMark->SetActive(signTask && !sign);
    if (signedMark) signedMark->SetActive(signTask && sign);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
