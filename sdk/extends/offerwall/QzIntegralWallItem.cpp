/*
 * Draws one app's row on the wall and takes its tasks from install to claimed. ShowContent
 * rebuilds the task lines and picks each line's look and click action from the task's state.
 * OpenGame leaves for the app, while OnClaim goes through OnCoinTake or OnPointTake to Claim,
 * which posts to the server; the outcome comes back through the callbacks OnClaim builds.
 * takedNumber, reset by ShowContent and raised by a successful claim, decides when the row hides.
 * Callbacks that touch the row hold a Ref to it, since it may be gone by then.
 */
#include "sdk/extends/offerwall/QzIntegralWallItem.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/ImageLoader.h"
#include "foundation/LanguageManager.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "protocol/Offerwall.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/HeaderUtils.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/offerwall/QzIntegralWallModel.h"
#include "sdk/extends/offerwall/QzIntegralWallView.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/claims/QzRewardView.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::GameObject;
using QzSDK::QzViewLayout;

constexpr float kRowWidth = 960;
constexpr float kLineHeight = 116;
constexpr float kRowPadding = 28;

std::string Localized(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }

// A number of a claim reply, sent as text (a plain number is read too).
std::optional<double> NumberOf(const nlohmann::json& data, const char* key) {
    if (!data.is_object()) return std::nullopt;
    auto it = data.find(key);
    if (it == data.end()) return std::nullopt;
    double v = 0;
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        char* end = nullptr;
        v = std::strtod(s.c_str(), &end);
        // The whole string has to be a number: "12.5" reads as 12.5, while "12x" stops at the x
        // and is refused. The empty string needs its own test, because there the end pointer
        // equals the start and would pass.
        if (s.empty() || end != s.c_str() + s.size()) return std::nullopt;
    } else if (it->is_number()) {
        v = it->get<double>();
    } else {
        return std::nullopt;
    }
    // strtod also accepts "inf" and "nan" and turns "1e999" into infinity, so the result is
    // checked before it can reach a balance.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// Gives null when the line, the child or its Text is missing, so a caller has to test the result.
engine::ui::Text* TextOf(GameObject* line, const char* name) {
    GameObject* child = line ? line->FindChild(name) : nullptr;
    return child ? child->GetComponent<engine::ui::Text>() : nullptr;
}

// The button's picture, its label's text and outline colour.
void PaintButton(engine::ui::Button* button, const std::shared_ptr<engine::render::Sprite>& bg, engine::Color colour,
                 const std::string& label) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::ui::Image>()) image->SetSprite(bg);
    GameObject* labelGo = button->gameObject()->FindChild(QzIntegralWallItem::kLabelName);
    if (!labelGo) return;
    if (auto* text = labelGo->GetComponent<engine::ui::Text>()) text->SetText(label);
    for (auto* outline : labelGo->GetComponents<engine::ui::Outline>()) outline->SetEffectColor(colour);
}

}  // namespace

void QzIntegralWallItem::ShowContent(QzIntegralWallView* wallView, const QzIntegralItem& item) {
    _wallView = wallView;
    integralItem = item;
    takedNumber = 0;
    auto* content = task_content.get();
    if (!content) return;
    // Walks from the end because unparenting a line shortens the child list; the indexes still to
    // visit stay valid. With 5 children it removes 4 and then 3, and keeps the fixed ones at 0 to
    // 2.
    for (int i = content->childCount() - 1; i >= kFixedChildren; --i) {
        // Out of the row at once: the new lines take the freed places.
        GameObject* line = content->GetChild(i)->gameObject();
        line->transform()->SetParent(nullptr, false);
        engine::Destroy(line);
    }
    if (GameObject* icon = gameObject()->FindChild(kIconName))
        ImageLoader::SetImage(integralItem.image, icon->GetComponent<engine::ui::Image>());
    const auto& config = QzIntegralWallModel::Instance().integralWallConfig;
    // Decides two things for this row: the money icon on its lines and, later in OnClaim, which
    // route a claim takes. Without a configuration the row counts as one that pays no cash.
    isWithdraw = config && config->paysCash();

    // The conditional yields a copy of the list, or an empty one when the item has none, and the
    // reference keeps it alive until the method returns. Click listeners run later than that, so
    // they must copy what they need from a task.
    const auto& tasks = integralItem.tasks ? *integralItem.tasks : std::vector<QzIntegralItemTask>{};
    // Counts the whole list, skipped and received tasks included, so each of those must also raise
    // takedNumber or the row would never hide.
    const auto taskCount = static_cast<int32_t>(tasks.size());
    int lines = 0;
    engine::Ref<QzIntegralWallItem> self(this);
    for (const auto& task : tasks) {
        bool install = task.gameCode == wire::offerwall::kInstallGameCode;
        // An install task at invitedType 2 gets no line but counts as settled. With 3 tasks, this
        // one skipped and one received, takedNumber is 2, and claiming the last brings it to 3 and
        // hides the row.
        if (install && integralItem.invitedType == 2) {
            ++takedNumber;
            continue;
        }
        GameObject* line = engine::Instantiate(taskItem, content, false, "Task");
        line->SetActive(true);
        // Puts the line's centre half a step below its top: y is -28 - 58 = -86 for the first line
        // and -202 for the second. lines counts drawn lines only, so a skipped task leaves no
        // hole.
        line->rectTransform()->SetAnchoredPosition({0, -kRowPadding - kLineHeight * (static_cast<float>(lines) + 0.5f)});
        ++lines;
        if (auto* amount = TextOf(line, kAmountName))
            amount->SetText(kAmountPrefix + QzSDK::DoubleExtensions::ToCurrencyString(task.amount, true));
        if (auto* title = TextOf(line, kTitleName)) title->SetText(task.title ? *task.title : ExtendsModelBase::kBlank);
        // The template draws a coin, so only a cash wall has to swap the icon. It also takes over
        // the amount's rotation, which keeps the two at the same angle.
        if (GameObject* iconGo = line->FindChild(kIconName); iconGo && isWithdraw) {
            if (auto* icon = iconGo->GetComponent<engine::ui::Image>()) icon->SetSprite(moneyIcon);
            if (GameObject* amountGo = line->FindChild(kAmountName))
                iconGo->transform()->SetLocalRotationZ(amountGo->transform()->localRotationZ());
        }
        engine::ui::Text* progress = TextOf(line, kProgressName);
        GameObject* buttonGo = line->FindChild(kButtonName);
        auto* button = buttonGo ? buttonGo->GetComponent<engine::ui::Button>() : nullptr;
        // Captures this pass's locals by reference, so it may only be called within the pass and
        // must not be kept in a listener.
        auto state = [&](const std::string& text, engine::Color colour, const std::shared_ptr<engine::render::Sprite>& bg,
                         const char* labelKey) {
            if (progress) {
                progress->SetText(text);
                progress->SetColor(colour);
            }
            PaintButton(button, bg, colour, Localized(labelKey));
        };
        const std::string prdId = integralItem.prdId;
        const int32_t id = task.id;
        const std::string gameCode = task.gameCode;
        // The order of the cases matters. A received task is settled whatever its levels say, and
        // an uninstalled app asks for the install before levels are compared. An install task with
        // another invitedType falls through to the level test.
        if (task.taked == 1) {
            state(fmt::format("{}/{}", task.levels, task.levels), receivedColor, receivedBg, kReceivedKey);
            ++takedNumber;
        } else if (install && integralItem.invitedType == 0) {
            state(fmt::format("{}", task.levels), receivedColor, installBg, kInstallKey);
            if (button) button->onClick().AddListener([self, gameCode, id] {
                if (self) self->OpenGame(gameCode, id);
            });
        } else if (task.currentLevel < task.levels) {
            state(fmt::format("{}/{}", task.currentLevel, task.levels), goColor, goBg, kGoKey);
            if (button) button->onClick().AddListener([self, gameCode, id] {
                if (self) self->OpenGame(gameCode, id);
            });
        } else {
            state(fmt::format("{}/{}", task.levels, task.levels), claimColor, claimBg, kClaimKey);
            const int32_t video = task.video;
            engine::Ref<engine::ui::Button> btn(button);
            engine::Ref<engine::ui::Text> prog(progress);
            if (button) button->onClick().AddListener([self, btn, prog, prdId, id, video, taskCount] {
                auto* row = self.get();
                if (!row) return;
                QzIntegralWallView* page = row->_wallView.get();
                // The page has one takeText for its rows, so it is emptied and moved onto the
                // pressed button before the claim starts. Otherwise it would still hold its
                // earlier words at its earlier place.
                if (page && page->takeText) {
                    page->takeText->SetText(ExtendsModelBase::kBlank);
                    if (auto* b = btn.get()) page->takeText->transform()->SetPosition(b->transform()->position());
                }
                if (video != 1) {
                    row->OnClaim(prdId, id, btn.get(), prog.get(), taskCount);
                    return;
                }
                // Raised before the advert is played and lowered again on load failure, show
                // failure and close. A new way for the advert to end must also call clearWatch, or
                // the flag stays set.
                if (page) page->watchAd = true;
                // Shared by the callbacks below, which run at different times after this listener
                // has returned; a plain local would be gone by then.
                auto rewarded = std::make_shared<bool>(false);
                auto clearWatch = [self] {
                    if (self && self->_wallView) self->_wallView->watchAd = false;
                };
                QzSDK::AdModel::Actions actions;
                actions[QzSDK::adCallbackType::loadShow] = [] {};
                actions[QzSDK::adCallbackType::loadFail] = clearWatch;
                actions[QzSDK::adCallbackType::willShowFail] = clearWatch;
                actions[QzSDK::adCallbackType::playFinish] = [rewarded] { *rewarded = true; };
                actions[QzSDK::adCallbackType::rewardFinish] = [rewarded] { *rewarded = true; };
                // Every close ends the advert's hold on the refresh, rewarded or not.
                actions[QzSDK::adCallbackType::close] = [self, btn, prog, prdId, id, taskCount, rewarded, clearWatch] {
                    // The claim waits for the close and goes ahead only if playFinish or
                    // rewardFinish came first. An advert closed early lowers watchAd and claims
                    // nothing.
                    clearWatch();
                    if (*rewarded && self) self->OnClaim(prdId, id, btn.get(), prog.get(), taskCount);
                };
                QzSDK::AdModel::Play(kAdPlacement, QzSDK::AdType::reward, QzSDK::BannerType::size_smart,
                                     std::move(actions));
            });
        }
    }
    // ShowContent can run again on the same row, so an existing LayoutElement is reused.
    auto* element = gameObject()->GetComponent<engine::ui::LayoutElement>();
    if (!element) element = gameObject()->AddComponent<engine::ui::LayoutElement>();
    // One line gives 2 * 28 + 116 = 172 and two give 288. The floor of 150 matters only when no
    // line was drawn, where the sum would be 56.
    element->preferredHeight = std::max(150.0f, 2 * kRowPadding + kLineHeight * static_cast<float>(lines));
    element->preferredWidth = kRowWidth;
    gameObject()->rectTransform()->SetSizeDelta({kRowWidth, element->preferredHeight});
    // An item without tasks also hides here, as 0 >= 0 holds.
    if (takedNumber >= taskCount) gameObject()->SetActive(false);
}

// A link that already has parameters is extended with "&" and carries the invite code between
// prefix and suffix, URL-encoded. A bare link starts its parameters with "?" and takes the code as
// it is: "app" with code K7, media source m and product p becomes
// "app?deep_link_value=K7&pid=m&c=p".
std::string QzIntegralWallItem::GameLink(const QzIntegralItem& item, const std::string& inviteCode,
                                         const std::string& gamePrdId) {
    if (item.oneLinkUrl.find(kLinkMarker) != std::string::npos)
        return item.oneLinkUrl + "&deep_link_value=" +
               QzSDK::HeaderUtils::UrlEncode(kInvitePrefix + inviteCode + kInviteSuffix) + "&pid=" + item.mediaSource +
               "&c=" + gamePrdId;
    return item.oneLinkUrl + "?deep_link_value=" + inviteCode + "&pid=" + item.mediaSource + "&c=" + gamePrdId;
}

// The link names this game's own prdid from the login configuration, while the report carries the
// partner app's prdId. Without login info or SDK configuration the matching part of the link is
// left empty. entrance receives the task's gameCode.
void QzIntegralWallItem::OpenGame(const std::string& entrance, int32_t id) {
    std::string inviteCode = QzSDK::FrameConst::loginInfo ? QzSDK::FrameConst::loginInfo->accountDto.inviteCode : "";
    const QzSDK::SDKConfig* sdk = QzSDK::SDKConfig::Instance();
    std::string link = GameLink(integralItem, inviteCode, sdk ? sdk->loginConfig.prdid : std::string());
    engine::Log::Info("[QzIntegralWallItem] open {} with {}", integralItem.pkgName, link);
    std::string prdId = integralItem.prdId;
    // The callback copies its strings and does not touch the row, so the click is reported with
    // the returned status even if the row has been destroyed meanwhile.
    Platform::PlatformUtil::GetInstance().OpenGame(
        integralItem.pkgName, integralItem.clsName, link, [prdId, entrance, id](const std::string& status) {
            SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_item_click,
                                     SDKExtendsReport::Values{{kProductKey, prdId},
                                                              {kStatusKey, status},
                                                              {kEntranceKey, entrance},
                                                              {kTaskKey, std::to_string(id)}});
        });
}

// ShowLoading is paired with a HideLoading in both callbacks, so each path below must end in
// exactly one of them. They hide the loading before testing the row, which takes it down even when
// the row is gone.
void QzIntegralWallItem::OnClaim(const std::string& prdid, int32_t taskId, engine::ui::Button* btn,
                                 engine::ui::Text* progress, int32_t taskCount) {
    QzSDKExtends::ShowLoading();
    engine::Ref<QzIntegralWallItem> self(this);
    engine::Ref<engine::ui::Button> button(btn);
    engine::Ref<engine::ui::Text> prog(progress);
    auto success = [self, button, prog, prdid, taskId, taskCount] {
        QzSDKExtends::HideLoading();
        auto* row = self.get();
        if (!row) return;
        if (row->_wallView) row->_wallView->watchAd = false;
        if (auto* b = button.get()) {
            // A received task must not be claimed again, so its click action goes together with
            // the repaint.
            b->onClick().RemoveAllListeners();
            PaintButton(b, row->receivedBg, row->receivedColor, Localized(kReceivedKey));
        }
        if (auto* p = prog.get()) p->SetColor(row->receivedColor);
        // taskCount was fixed when the lines were drawn and takedNumber already holds the skipped
        // and received tasks, so the last open claim makes them equal.
        if (++row->takedNumber >= taskCount) row->gameObject()->SetActive(false);
        SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_item_claim,
                                 SDKExtendsReport::Values{{kProductKey, prdid}, {kTaskKey, std::to_string(taskId)}});
    };
    auto fail = [self] {
        QzSDKExtends::HideLoading();
        auto* row = self.get();
        if (!row || !row->_wallView) return;
        // Cleared before Refresh, so that the advert's hold no longer stands when the list is
        // asked for again.
        row->_wallView->watchAd = false;
        row->_wallView->Refresh();
    };
    // The names cross here: OnCoinTake posts to the cash route and OnPointTake to the coin route.
    if (isWithdraw)
        OnCoinTake(prdid, taskId, success, fail);
    else
        OnPointTake(prdid, taskId, success, fail);
}

// Posts the product and task ids and hands the data of an accepted reply to read. Claim itself
// never calls success: read has to end in success or fail, or the loading raised by OnClaim stays
// up. A refused reply, a failed request and a request that could not start end in fail.
void QzIntegralWallItem::Claim(const std::string& path, const std::string& prdid, int32_t taskId,
                               std::function<void(const nlohmann::json& data)> read, Done success, Done fail) {
    nlohmann::json body{{ReplyEnvelope::kDataKey, {{wire::offerwall::kPrdIdKey, prdid}, {wire::offerwall::kTaskIdKey, taskId}}}};
    auto onReply = [read, success, fail](const std::string& reply) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        if (!envelope.ok()) {
            engine::Log::Info("{}{}", kClaimLogPrefix, envelope.message);
            if (fail) fail();
            return;
        }
        read(envelope.data);
    };
    auto onFail = [fail](const std::string& error) {
        engine::Log::Info("{}{}", kClaimLogPrefix, error);
        if (fail) fail();
    };
    // When the request does not start no reply will come, so onFail is called here by hand.
    if (!SdkUtil::StartOnHost(
            SdkUtil::SendPostRequest(QzSDK::FrameConst::ServerHost() + path, body.dump(), onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

void QzIntegralWallItem::OnCoinTake(const std::string& prdid, int32_t taskId, Done success, Done fail) {
    engine::Ref<QzIntegralWallItem> self(this);
    Claim(wire::kOfferwallCashClaimRoute, prdid, taskId, [self, success, fail](const nlohmann::json& data) {
        // A reply without both numbers is no claim: the list is asked again.
        auto credited = NumberOf(data, wire::offerwall::kCreditedKey);
        auto balance = NumberOf(data, wire::offerwall::kBalanceKey);
        // Tests whether the numbers are present, not their size, so a credited amount of 0 still
        // counts as a claim.
        if (!credited || !balance) {
            engine::Log::Info("{}reply without its amounts", kClaimLogPrefix);
            if (fail) fail();
            return;
        }
        // The row is settled first and the page's amounts follow; self is tested again because the
        // page may be gone when the reply arrives.
        if (success) success();
        if (self && self->_wallView) self->_wallView->UpdateWithdrawText(*credited, *balance);
    }, success, fail);
}

// The callback needs no Ref to the row: the score and the reward view do not belong to it, so both
// are handled even after the row is destroyed.
void QzIntegralWallItem::OnPointTake(const std::string& prdid, int32_t taskId, Done success, Done fail) {
    Claim(wire::kOfferwallCoinClaimRoute, prdid, taskId, [success, fail](const nlohmann::json& data) {
        auto credited = NumberOf(data, wire::offerwall::kCreditedKey);
        auto total = NumberOf(data, wire::offerwall::kBalanceKey);
        if (!credited || !total) {
            engine::Log::Info("{}reply without its amounts", kClaimLogPrefix);
            if (fail) fail();
            return;
        }
        if (success) success();
        // The score is given the new total, not the amount added. With 0 credited it is left
        // alone, but the reward view is still shown.
        if (*credited > 0) UserScoreInfo::UpdateScore(*total);
        QzSDK::QzRewardView::ShowView(*credited, 0, false, ExtendsModelBase::kBlank);
    }, success, fail);
}

void QzIntegralWallItem::BuildTaskLine(GameObject& root) {
    using engine::render::SpriteFactory;
    root.rectTransform()->SetSizeDelta({780, kLineHeight - 12});
    auto* bg = root.AddComponent<engine::ui::Image>();
    bg->SetSprite(SpriteFactory::RoundedRect(64, 64, 18));
    bg->SetType(engine::ui::Image::Type::Sliced);
    bg->SetColor(engine::Color::FromRGB(0xF3ECF8));
    auto* icon = QzViewLayout::Node(&root, kIconName, {48, 48}, {-350, 0})->AddComponent<engine::ui::Image>();
    icon->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 64));
    icon->SetColor(QzViewLayout::kAccent);
    auto* amount = QzViewLayout::Label(&root, kAmountName, "", 36, QzViewLayout::kInk, {150, 60}, {-245, 0});
    amount->SetFontStyle(engine::ui::FontStyle::Bold);
    QzViewLayout::Label(&root, kTitleName, "", 30, QzViewLayout::kInk, {260, 90}, {-30, 0});
    QzViewLayout::Label(&root, kProgressName, "", 30, QzViewLayout::kSoftInk, {120, 60}, {155, 0});
    auto* buttonBody = QzViewLayout::Node(&root, kButtonName, {170, 76}, {295, 0});
    auto* buttonImage = buttonBody->AddComponent<engine::ui::Image>();
    buttonImage->SetSprite(SpriteFactory::RoundedRect(64, 64, 24));
    buttonImage->SetType(engine::ui::Image::Type::Sliced);
    buttonBody->AddComponent<engine::ui::Button>();
    auto* label = QzViewLayout::Label(buttonBody, kLabelName, "", 30, QzViewLayout::kText, {170, 76});
    label->SetFontStyle(engine::ui::FontStyle::Bold);
    label->SetRaycastTarget(false);
    // PaintButton tints the outlines it finds on the label, so without this one the state colour
    // would not show on the button.
    label->gameObject()->AddComponent<engine::ui::Outline>()->SetEffectDistance({2, 2});
}

void QzIntegralWallItem::BuildTemplate(GameObject& root) {
    using engine::render::SpriteFactory;
    root.rectTransform()->SetSizeDelta({kRowWidth, 150});
    auto* bg = root.AddComponent<engine::ui::Image>();
    bg->SetSprite(SpriteFactory::RoundedRect(64, 64, 24));
    bg->SetType(engine::ui::Image::Type::Sliced);
    bg->SetColor(QzViewLayout::kCard);
    auto* icon = QzViewLayout::Node(&root, kIconName, {120, 120});
    icon->rectTransform()->SetAnchors({0, 1}, {0, 1});
    // Anchored to the row's top left, the centre at 84 and -88 leaves the 120 icon a margin of 24
    // on the left and kRowPadding on top, whatever height ShowContent gives the row.
    icon->rectTransform()->SetAnchoredPosition({24 + 60, -kRowPadding - 60});
    auto* iconImage = icon->AddComponent<engine::ui::Image>();
    iconImage->SetSprite(SpriteFactory::RoundedRect(64, 64, 20));
    iconImage->SetPreserveAspect(true);
    // The task lines hang from the row's top, right of the icon; three fixed children first.
    auto* content = QzViewLayout::Node(&root, "task_content", {790, 0});
    content->rectTransform()->SetAnchors({1, 1}, {1, 1});
    content->rectTransform()->SetPivot({1, 1});
    // Hung from the top right, 16 in, the 790 width starts at 960 - 16 - 790 = 154, which is 10
    // right of the icon's edge at 144.
    content->rectTransform()->SetAnchoredPosition({-16, 0});
    // The number of names here must equal kFixedChildren. With fewer, ShowContent would leave an
    // old task line in place; with more, it would delete a fixed child.
    for (const char* fixed : {"Top", "Middle", "Bottom"}) QzViewLayout::Node(content, fixed, {0, 0});

    auto* row = root.AddComponent<QzIntegralWallItem>();
    row->task_content = content->transform();
    row->taskItem = [](GameObject& line) {
        // Anchored to the top centre, so the negative offsets from ShowContent run downwards from
        // the row's top edge.
        line.rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        BuildTaskLine(line);
    };
    row->installColor = engine::Color::FromRGB(0x2F80ED);
    row->claimColor = engine::Color::FromRGB(0x1E8E4E);
    row->goColor = engine::Color::FromRGB(0xE07B00);
    row->receivedColor = engine::Color::FromRGB(0x8A8A8A);
    auto tinted = [](uint32_t rgb) {
        auto texture = engine::render::Texture::Create(4, 4, engine::Color::FromRGB(rgb));
        auto sprite = engine::render::Sprite::FromTexture(texture);
        return sprite;
    };
    row->installBg = tinted(0x56A8FF);
    row->claimBg = tinted(0x3CC47C);
    row->goBg = tinted(0xFFA53A);
    row->receivedBg = tinted(0xC9C9C9);
    row->coinIcon = SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 64);
    row->moneyIcon = SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 64);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
