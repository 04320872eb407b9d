#include "sdk/extends/offerwall/QzIntegralWallView.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/HtmlColor.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GifPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/ImageLoader.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "foundation/RemoteLoader.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/offerwall/QzIntegralWallItem.h"
#include "sdk/extends/offerwall/QzIntegralWallModel.h"
#include "sdk/extends/offerwall/QzIntegralWallRuleModel.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "sdk/rewards/guides/QzGuideView_IntegralWall.h"
#include "sdk/rewards/withdraw/QzWithdrawInfo.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using engine::GameObject;
using QzSDK::QzViewLayout;

constexpr const char* kAnimatedName = "Animated";
constexpr const char* kStillName = "Still";

std::string Symbol() { return QzSDK::FrameConst::loginInfo ? QzSDK::FrameConst::loginInfo->accountDto.symbol : ""; }

std::string Money(double amount) { return Symbol() + QzSDK::DoubleExtensions::ToCurrencyString(amount, true); }

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void QzIntegralWallView::Start() {
    engine::Ref<QzIntegralWallView> self(this);
    if (auto* b = closeBtn.get()) b->onClick().AddListener([self] {
        if (self) self->CloseView();
    });
    if (auto* b = helpBtn.get()) b->onClick().AddListener([self] {
        if (self) self->OnHelpClick();
    });
    if (auto* b = withdrawBtn.get()) b->onClick().AddListener([self] {
        if (self) self->OnWithdraw();
    });
    UpdateGames(false);
}

void QzIntegralWallView::DestroyFrom(int first, int last) {
    auto* content = GameItemContent.get();
    for (int i = last; i >= first; --i)
        if (i < content->childCount()) {
            GameObject* child = content->GetChild(i)->gameObject();
            // Out of the list at once, so the next slots count from here.
            child->transform()->SetParent(nullptr, false);
            engine::Destroy(child);
        }
}

void QzIntegralWallView::UpdateGames(bool isUpdate) {
    auto* content = GameItemContent.get();
    if (!content) return;
    auto& model = QzIntegralWallModel::Instance();
    static const QzIntegralWallModel::Entries kNone;
    const auto& entries = model.commonData ? *model.commonData : kNone;
    int c = content->childCount();
    for (size_t i = 0; i < entries.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        GameObject* existing = isUpdate && slot < content->childCount() ? content->GetChild(slot)->gameObject() : nullptr;
        if (const auto* other = std::get_if<QzOtherItem>(&entries[i])) {
            SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_Other_show,
                                     SDKExtendsReport::Values{{kTypeKey, other->type}, {kSourceKey, kSource}});
            if (existing && existing->name.find(kOtherItemMarker) != std::string::npos) {
                // Kept, but filled again: its entry may have changed.
                existing->SetActive(true);
                BuildOther(*other, existing);
                continue;
            }
            if (existing) {
                DestroyFrom(slot, c - 1);
                c = 0;
            }
            GameObject* row = engine::Instantiate(OKSpinItem, content, false, kOtherItemMarker);
            row->SetActive(true);
            BuildOther(*other, row);
            continue;
        }
        const auto& app = std::get<QzIntegralItem>(entries[i]);
        GameObject* row = nullptr;
        if (existing && existing->name.find(kGameItemMarker) != std::string::npos) {
            row = existing;
        } else {
            if (existing) {
                DestroyFrom(slot, c - 1);
                c = 0;
            }
            row = engine::Instantiate(GameItem, content, false, kGameItemMarker);
        }
        row->SetActive(true);
        if (auto* item = row->GetComponent<QzIntegralWallItem>()) item->ShowContent(this, app);
        if (model.IsTarget(app.prdId)) targetItem = row;
    }
    // Rows past the end of the list go: their offers are gone.
    if (isUpdate) DestroyFrom(static_cast<int>(entries.size()) + 1, content->childCount() - 1);
    engine::Ref<QzIntegralWallView> self(this);
    Invoke([self] {
        if (self) self->RefreshTaskItemContent();
    }, kRefreshDelay);
    UpdateWithdrawInfo();
}

void QzIntegralWallView::BuildOther(const QzOtherItem& entry, GameObject* row) {
    std::string url = entry.image;
    if (entry.type == QzIntegralWallModel::kOkSpinType) {
        std::string okSpin = QzSDK::ConfigManager::Instance().GetOkSpinOfferWallUrl();
        if (!okSpin.empty()) url = okSpin;
    }
    SetPicture(row->FindChild(kAnimatedName), row->FindChild(kStillName), url);
    if (auto* button = row->GetComponent<engine::ui::Button>()) {
        button->onClick().RemoveAllListeners();
        QzOtherItem copy = entry;
        button->onClick().AddListener([copy] { OpenOther(copy, kSource); });
    }
}

void QzIntegralWallView::SetPicture(GameObject* animated, GameObject* still, const std::string& url,
                                    std::function<void()> loaded) {
    bool gif = EndsWith(url, kGifSuffix);
    if (animated) animated->SetActive(gif);
    if (still) still->SetActive(!gif);
    if (gif && animated) {
        auto* image = animated->GetComponent<engine::ui::Image>();
        if (image) image->SetAlpha(0);
        engine::Ref<GameObject> target(animated);
        RemoteLoader::LoadAnimation(url, [target, loaded](std::shared_ptr<engine::render::GifAnimation> animation) {
            auto* go = target.get();
            if (!go) return;
            auto* player = go->GetComponent<engine::ui::GifPlayer>();
            if (!player) player = go->AddComponent<engine::ui::GifPlayer>();
            player->Play(animation);
            if (auto* image = go->GetComponent<engine::ui::Image>(); image && animation) image->SetColor(engine::Color::white());
            if (loaded) loaded();
        });
    } else if (still) {
        auto* image = still->GetComponent<engine::ui::Image>();
        if (image) image->SetAlpha(0);
        engine::Ref<engine::ui::Image> target(image);
        ImageLoader::SetImage(url, image, ExtendsModelBase::kBlank, [target, loaded] {
            if (auto* i = target.get()) i->SetColor(engine::Color::white());
            if (loaded) loaded();
        });
    }
}

std::string QzIntegralWallView::CampaignOf(const std::string& url) {
    size_t q = url.find('?');
    std::string query = q == std::string::npos ? url : url.substr(q + 1);
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        std::string piece = query.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (piece.find(kCampaignParameter) != std::string::npos) {
            size_t eq = piece.find('=');
            if (eq == std::string::npos) return "";
            size_t next = piece.find('=', eq + 1);
            return piece.substr(eq + 1, next == std::string::npos ? std::string::npos : next - eq - 1);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return "";
}

void QzIntegralWallView::OpenOther(const QzOtherItem& entry, const std::string& source) {
    SDKExtendsReport::Values values{{kTypeKey, entry.type}, {kSourceKey, source}};
    if (entry.type == QzIntegralWallModel::kOkSpinType) {
        const auto& placement = QzSDK::ConfigManager::Instance().offerWallItem;
        Platform::PlatformUtil::GetInstance().OpenOKSpin(placement ? placement->Placement : std::string());
    } else {
        std::string campaign = CampaignOf(entry.url);
        if (!campaign.empty()) values[kCampaignKey] = campaign;
        if (!engine::Application::OpenURL(entry.url))
            engine::Log::Info("[QzIntegralWallView] not an http(s) link: {}", entry.url);
    }
    SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_Other_click, values);
}

void QzIntegralWallView::RefreshTaskItemContent() {
    auto* content = GameItemContent.get();
    if (auto* scroll = ScrollRect.get()) scroll->SetNormalizedPosition(normalizedPosition);
    if (content) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content->gameObject()->rectTransform());
    if (content)
        for (int i = 1; i < content->childCount(); ++i)
            if (content->GetChild(i)->gameObject()->activeSelf()) {
                QzSDK::IntegralWallHost host;
                host.page = gameObject();
                host.GameItemContent = content;
                QzSDK::QzGuideView_IntegralWall::ShowView(host);
                break;
            }
    if (GameObject* target = targetItem.get()) {
        SnapTo(target->rectTransform());
        targetItem = nullptr;
        QzIntegralWallModel::Instance().targetPrdid.reset();
    }
}

void QzIntegralWallView::SnapTo(engine::RectTransform* target) {
    auto* content = GameItemContent.get();
    if (!content || !target) return;
    float y = target->anchoredPosition().y;
    float h = target->rect().height;
    engine::tween::DOAnchorPos(content->gameObject()->rectTransform(), {0, -y - h * 0.5f}, kSnapSeconds);
}

void QzIntegralWallView::OnApplicationFocus(bool focus) {
    if (!focus) {
        if (auto* scroll = ScrollRect.get()) normalizedPosition = scroll->normalizedPosition();
        isLeave = true;
        return;
    }
    if (isLeave && !watchAd) Refresh();
    isLeave = false;
}

void QzIntegralWallView::Refresh() {
    engine::Ref<QzIntegralWallView> self(this);
    QzIntegralWallModel::Instance().ReqStar([self] {
        if (self) self->UpdateGames(true);
    }, nullptr);
}

void QzIntegralWallView::UpdateWithdrawInfo() {
    const auto& config = QzIntegralWallModel::Instance().integralWallConfig;
    bool cash = config && config->paysCash();
    if (auto* block = WithdrawObj.get()) block->SetActive(cash);
    if (!config) return;
    auto& language = LanguageManager::Ins();
    if (auto* t = CanWithdrawTxt.get())
        t->SetText(language.GetTextByKey(kBalanceKey) + kSeparator + Money(config->amount) + kEnding);
    if (auto* t = TotalWithdrawTxt.get())
        t->SetText(language.GetTextByKey(kTotalKey) + kSeparator + Money(config->totalAmount) + kEnding);
    CheckWithdrawBtn();
}

void QzIntegralWallView::CheckWithdrawBtn() {
    const auto& config = QzIntegralWallModel::Instance().integralWallConfig;
    auto* button = withdrawBtn.get();
    if (!config || !button) return;
    bool enabled = config->amount >= config->minAmount;
    button->SetInteractable(enabled);
    auto colour = engine::render::ParseHtmlColor(enabled ? color1 : color2);
    if (colour)
        for (auto* outline : button->GetComponentsInChildren<engine::ui::Outline>(true)) outline->SetEffectColor(*colour);
    if (enabled) SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_withdraw_show);
}

void QzIntegralWallView::OnWithdraw() {
    auto& config = QzIntegralWallModel::Instance().integralWallConfig;
    if (!config || config->amount <= 0) return;
    SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_withdraw_click);
    QzSDK::QzWithdrawInfo info;
    info.amount = config->amount;
    info.type = QzSDK::QzWithdrawType::coin_wall;
    info.id = 1;
    info.withdrawType = ExtendsModelBase::kBlank;
    info.payIcon = ExtendsModelBase::kBlank;
    engine::Ref<QzIntegralWallView> self(this);
    QzSDK::FeatureRegistry::Call(QzSDK::QzRewardView::kShowWithdraw, info, [self] {
        auto& wall = QzIntegralWallModel::Instance().integralWallConfig;
        if (!wall) return;
        wall->totalAmount += wall->amount;
        wall->amount = 0;
        if (self) self->UpdateWithdrawInfo();
    });
}

void QzIntegralWallView::UpdateWithdrawText(double addCoin, double allCoin) {
    auto* fly = takeText.get();
    auto* balance = CanWithdrawTxt.get();
    auto land = [allCoin](QzIntegralWallView* page) {
        auto& config = QzIntegralWallModel::Instance().integralWallConfig;
        if (config) config->amount = allCoin;
        if (auto* t = page->takeText.get()) t->SetText(ExtendsModelBase::kBlank);
        if (auto* t = page->CanWithdrawTxt.get())
            t->SetText(LanguageManager::Ins().GetTextByKey(kBalanceKey) + kSeparator + Money(allCoin) + kEnding);
        page->CheckWithdrawBtn();
    };
    if (!fly || !balance) {
        land(this);
        return;
    }
    fly->SetText(kTakePrefix + Money(addCoin));
    engine::Ref<QzIntegralWallView> self(this);
    engine::tween::DOMove(fly->transform(), balance->transform()->position(), kFlySeconds).OnComplete([self, land] {
        if (self) land(self.get());
    });
}

void QzIntegralWallView::OnHelpClick() { QzIntegralWallRuleModel::Instance().Show(ExtendsModelBase::Listener{}); }

void QzIntegralWallView::CloseView() {
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
}

void QzIntegralWallView::BuildTemplate(GameObject& root) {
    using engine::render::SpriteFactory;
    QzViewLayout::PageCanvas(root);
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    GameObject* panel = QzViewLayout::Panel(&root, "Panel", {1040, 1760}, {0, -40}, QzViewLayout::kPanel, 48)->gameObject();
    QzViewLayout::Title(panel, kTitleKey, 56, QzViewLayout::kAccent, {700, 100}, {0, 800});

    auto roundButton = [&](const char* name, engine::Vector2 at, SpriteFactory::Icon icon) {
        auto* body = QzViewLayout::Panel(panel, name, {96, 96}, at, QzViewLayout::kCardButton, 48);
        auto* button = body->gameObject()->AddComponent<engine::ui::Button>();
        auto* glyph = QzViewLayout::Node(body->gameObject(), "Icon", {48, 48})->AddComponent<engine::ui::Image>();
        glyph->SetSprite(SpriteFactory::MakeIcon(icon, 64));
        glyph->SetColor(QzViewLayout::kInk);
        glyph->SetRaycastTarget(false);
        return button;
    };
    auto* close = roundButton("CloseButton", {440, 800}, SpriteFactory::Icon::Cross);
    auto* help = roundButton("HelpButton", {-440, 800}, SpriteFactory::Icon::Gear);

    // The withdrawal block: balance, paid-out total, withdraw button.
    GameObject* block = QzViewLayout::Panel(panel, "WithdrawObj", {980, 200}, {0, 630}, QzViewLayout::kCard, 32)->gameObject();
    auto* can = QzViewLayout::Label(block, "CanWithdrawTxt", "", 40, QzViewLayout::kInk, {600, 70}, {-160, 40},
                                    engine::ui::TextAnchor::MiddleLeft);
    can->SetFontStyle(engine::ui::FontStyle::Bold);
    auto* total = QzViewLayout::Label(block, "TotalWithdrawTxt", "", 32, QzViewLayout::kSoftInk, {600, 60}, {-160, -40},
                                      engine::ui::TextAnchor::MiddleLeft);
    GameObject* withdrawBody = QzViewLayout::Node(block, "WithdrawBtn", {260, 100}, {330, 0});
    auto* withdrawImage = withdrawBody->AddComponent<engine::ui::Image>();
    withdrawImage->SetSprite(SpriteFactory::RoundedRect(64, 64, 28));
    withdrawImage->SetType(engine::ui::Image::Type::Sliced);
    withdrawImage->SetColor(engine::Color::FromRGB(0xFFB300));
    auto* withdraw = withdrawBody->AddComponent<engine::ui::Button>();
    auto* withdrawLabel = QzViewLayout::Label(withdrawBody, "Label", "", 40, QzViewLayout::kText, {260, 100});
    withdrawLabel->SetFontStyle(engine::ui::FontStyle::Bold);
    withdrawLabel->SetRaycastTarget(false);
    withdrawLabel->gameObject()->AddComponent<LanguageText>()->LanguageKey = kWithdrawKey;
    withdrawLabel->gameObject()->AddComponent<engine::ui::Outline>()->SetEffectDistance({2, 2});

    // The list: a masked viewport over a content that grows with its rows.
    GameObject* scrollGo = QzViewLayout::Node(panel, "ScrollRect", {1000, 1380}, {0, -190});
    auto* scroll = scrollGo->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    GameObject* viewport = scrollGo->AddChild("Viewport");
    viewport->rectTransform()->StretchToParent();
    viewport->AddComponent<engine::ui::Image>()->SetSprite(SpriteFactory::White());
    viewport->AddComponent<engine::ui::Mask>()->SetShowMaskGraphic(false);
    GameObject* content = viewport->AddChild("GameItemContent");
    auto* crt = content->rectTransform();
    crt->SetAnchors({0, 1}, {1, 1});
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, 0});
    auto* layout = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->spacing = 20;
    layout->childControlWidth = false;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = engine::ui::TextAnchor::UpperCenter;
    content->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    // The first child is never a row.
    GameObject* head = QzViewLayout::Node(content, "Head", {980, 4});
    head->AddComponent<engine::ui::LayoutElement>()->preferredHeight = 4;
    scroll->viewport = viewport->rectTransform();
    scroll->content = crt;

    auto* fly = QzViewLayout::Label(&root, "TakeText", "", 56, QzViewLayout::kAccent, {400, 90});
    fly->SetFontStyle(engine::ui::FontStyle::Bold);
    fly->SetRaycastTarget(false);

    auto* page = root.AddComponent<QzIntegralWallView>();
    page->sceneType = ExtendsSceneType::IntegralWall;
    page->closeBtn = close;
    page->helpBtn = help;
    page->GameItem = QzIntegralWallItem::BuildTemplate;
    page->GameItemContent = content->transform();
    page->OKSpinItem = [](GameObject& row) {
        row.rectTransform()->SetSizeDelta({960, 300});
        row.AddComponent<engine::ui::LayoutElement>()->preferredHeight = 300;
        auto* bg = row.AddComponent<engine::ui::Image>();
        bg->SetSprite(SpriteFactory::RoundedRect(64, 64, 24));
        bg->SetType(engine::ui::Image::Type::Sliced);
        bg->SetColor(QzViewLayout::kCard);
        row.AddComponent<engine::ui::Button>();
        for (const char* name : {kAnimatedName, kStillName}) {
            auto* picture = QzViewLayout::Node(&row, name, {920, 270})->AddComponent<engine::ui::Image>();
            picture->SetPreserveAspect(true);
            picture->SetRaycastTarget(false);
        }
    };
    page->ScrollRect = scroll;
    page->WithdrawObj = block;
    page->CanWithdrawTxt = can;
    page->TotalWithdrawTxt = total;
    page->takeText = fly;
    page->withdrawBtn = withdraw;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
