// Index of this file:
//   helpers           reports, the new-user amount, the envelope request
//   the card          info request, showing the page, texts and payout rows, the copy button
//   the guide         the card guide, its envelope step and the immediate withdrawal
//   template          the page's layout and its payout row

#include "sdk/rewards/card/QzCreditCardView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "foundation/DateTime.h"
#include "foundation/LanguageManager.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/pages/QzScrollGridCell.h"
#include "sdk/core/pages/QzScrollGridVertical.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/card/CreditCardLayout.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/card/CardHooks.h"
#include "sdk/rewards/claims/NoviceRewardHooks.h"
#include "sdk/rewards/withdraw/QzWithdrawUtils.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"
#include "sdk/rewards/withdraw/WithdrawLayout.h"

namespace Zorvik::Marlo::QzSDK {

// The card of the latest accepted request, shared by the page's instances. It is set before the
// page is shown, because Awake fills the labels from it. While it is empty the labels keep their
// placeholders.
std::optional<QzCreditCardInfo> QzCreditCardView::creditCardInfo;

// ---- helpers ----

namespace {

constexpr const char* kLogPrefix = "[QzCreditCardView] ";
engine::StaticReset resetCard([] { QzCreditCardView::creditCardInfo.reset(); });

using Bean = QzSDKExtends::QzInvitationAdWithdrawRecord_beanList;

void Report(const char* eventName) {
    if (const auto& report = NoviceRewardHooks::Get().report) report(eventName);
}

// Sends the same event name through two independent hooks; either may be unset without stopping
// the other.
void ReportBoth(const char* eventName) {
    Report(eventName);
    if (const auto& af = NoviceRewardHooks::Get().afReport) af(eventName);
}

void ClearNewUserAmount() {
    if (const auto& clear = NoviceRewardHooks::Get().clearNewUserAmount) clear();
}

// Narrows the hook's failure call to one without code or text. A missing hook ends in the same
// failure call, so a caller that put up the loading page can take it down in one place.
void ReqNewUserEnvelope(CardHooks::EnvelopeSuccess success, std::function<void()> fail) {
    if (const auto& req = CardHooks::Get().reqNewUserEnvelope) {
        req(std::move(success), [fail = std::move(fail)](int, const std::string&) {
            if (fail) fail();
        });
        return;
    }
    engine::Log::Info("{}no new-user envelope in this build", kLogPrefix);
    if (fail) fail();
}

}  // namespace

// ---- the card ----

void QzCreditCardView::PlayEnvelopeAdvert(const QzNewUserAmount& amount) {
    // Any value other than 1 means no advert goes with this envelope.
    if (amount.video != 1) return;
    AdModel::Actions none;
    // Gives six callback types an empty action, since nothing here waits for the advert's outcome.
    for (auto type : {adCallbackType::loadShow, adCallbackType::loadFail, adCallbackType::willShowFail,
                      adCallbackType::playFinish, adCallbackType::rewardFinish, adCallbackType::close})
        none[type] = [] {};
    AdModel::Play(QzCreditCardView::kNoviceTaskPlacement, AdType::reward, BannerType::size_smart, std::move(none));
}

// The list is built on the first call and kept for the program's life, so the returned reference
// stays valid. It names the payout types to ask for; CardRows later narrows the answer by
// withdrawal type.
const std::vector<QzWithdrawType>& QzCreditCardView::PayoutTypes() {
    static const std::vector<QzWithdrawType> types = {
        QzWithdrawType::invitation,    QzWithdrawType::daily_task,  QzWithdrawType::new_user_envelope,
        QzWithdrawType::ad_rebate,     QzWithdrawType::bonus_pool,  QzWithdrawType::newcomer_task,
        QzWithdrawType::daily_bonus,   QzWithdrawType::old_invited, QzWithdrawType::new_lucky_wheel,
        QzWithdrawType::custom_withdraw};
    return types;
}

// A preference that was never written reads as 0, meaning the guide is still due. The mask page
// writes 1 once it is closed or its claim has succeeded.
int32_t QzCreditCardView::CreditCardEntranceGuide() { return engine::Prefs::GetInt(kEntranceGuideKey, 0); }
void QzCreditCardView::SetCreditCardEntranceGuide(int32_t value) { engine::Prefs::SetInt(kEntranceGuideKey, value); }

// Calls `finish` for each reply, with nullopt when the server refused or the data is not a card. A
// request that fails on the way is only logged and `finish` is not called, so neither ShowView
// opens a page then.
void QzCreditCardView::GetCreditCardInfo(std::function<void(std::optional<QzCreditCardInfo>)> finish) {
    QzSDKCommon::ShowLoading();
    auto onReply = [finish](const std::string& text) {
        QzSDKCommon::HideLoading();
        ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        std::optional<QzCreditCardInfo> card;
        // Even an accepted reply can end without a card, as FromJson checks the shape of the data.
        if (envelope.ok())
            card = QzCreditCardInfo::FromJson(envelope.data);
        else
            engine::Log::Info("{}no card: code {} {}", kLogPrefix, envelope.code, envelope.message);
        if (finish) finish(std::move(card));
    };
    auto onFail = [](const std::string&) {
        QzSDKCommon::HideLoading();
        engine::Log::Info("{}card request failed", kLogPrefix);
    };
    std::string url = FrameConst::PayServerHost() + kCardPath;
    // A request that could not be started gets no callback of its own, so the failure path is run
    // by hand; otherwise the loading page would stay up.
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(std::move(url), kCardBody, onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

// Opens the page with or without a card. Without one, the shared card is cleared and the page
// itself decides between the guide and the cover over the card.
void QzCreditCardView::ShowView() {
    RegisterTemplate();
    GetCreditCardInfo([](std::optional<QzCreditCardInfo> card) {
        creditCardInfo = std::move(card);
        SDKUIManager::Instance().ShowView(SceneCommonType::CreditCard, nullptr, -1);
    });
}

// Opens the page only for a player with a card. For others it asks for the new-user envelope and
// leaves the next step to the callback. With the guide preference at 0 and an envelope granted,
// the callback gets true and the amount; once the preference is 1 it gets false and the amount; if
// the envelope request fails it gets false and nullopt.
void QzCreditCardView::ShowView(FailCallBack failCallBack) {
    RegisterTemplate();
    GetCreditCardInfo([failCallBack](std::optional<QzCreditCardInfo> card) {
        if (card) {
            creditCardInfo = std::move(card);
            SDKUIManager::Instance().ShowView(SceneCommonType::CreditCard, nullptr, -1);
            return;
        }
        // The card request has already taken its loading page down, so the second request puts up
        // its own.
        QzSDKCommon::ShowLoading();
        ReqNewUserEnvelope(
            [failCallBack](const QzNewUserAmount& amount) {
                QzSDKCommon::HideLoading();
                if (failCallBack) failCallBack(CreditCardEntranceGuide() == 0, amount);
            },
            [failCallBack] {
                QzSDKCommon::HideLoading();
                if (failCallBack) failCallBack(false, std::nullopt);
            });
    });
}

// A date in March 2027 hands 3 and 27 to the format. Text that can't be parsed falls back to the
// minimum date, so the method always has a month and a year to print.
std::string QzCreditCardView::ExpiryText(const std::string& expiry) {
    DateTime date = DateTime::Parse(expiry, DateTime::Kind::Unspecified).value_or(DateTime::MinValue());
    return fmt::format(kExpiryFormat, date.month(), date.year() % 100);
}

// The separator is written on both sides of the amount, whether or not the symbol or currency is
// empty.
std::string QzCreditCardView::BillAmountText(const std::string& symbol, const std::string& amount,
                                             const std::string& currency) {
    return std::string(kBillPrefix) + symbol + kBillSeparator + amount + kBillSeparator + currency;
}

// Statuses 3 and 4 count as failed and kPaidOut as success. Every other value, unknown ones
// included, shows as under review. The reference points at a member, so it must not outlive the
// page.
const std::shared_ptr<engine::render::Sprite>& QzCreditCardView::StatusSprite(int32_t transferStatus) const {
    if (transferStatus == 3 || transferStatus == 4) return fail;
    if (transferStatus == Bean::kPaidOut) return success;
    return underReview;
}

// Keeps the order of the rows and copies those of the card's withdrawal type. With three rows of
// which one is a card payout the list shows one; with none, LoadPayouts turns to the guide.
std::vector<Bean> QzCreditCardView::CardRows(const std::vector<Bean>& rows) {
    std::vector<Bean> out;
    out.reserve(rows.size());
    for (const auto& row : rows)
        if (row.withdrawType == QzWithdrawView::kCardWithdrawType) out.push_back(row);
    return out;
}

void QzCreditCardView::Awake() {
    if (auto* b = btn_close.get()) b->onClick().AddListener([this] { CloseView(); });
    if (auto* b = btn_card_number.get()) b->onClick().AddListener([this] { CopyCardNumber(); });
    if (auto* b = btn_kf.get())
        b->onClick().AddListener([] {
            // Looked up at the tap, not at wake-up, so a hook registered later still counts.
            if (const auto& show = CardHooks::Get().showQuestion)
                show();
            else
                FeatureRegistry::NotAvailable("customer service");
        });
    // The grid sits on the content node itself. Without that node the page works on without a
    // list.
    scrollGridVertical = BillItemContent ? BillItemContent->gameObject()->GetComponent<QzScrollGridVertical>() : nullptr;
    if (auto* grid = scrollGridVertical.get()) {
        // The row builder and the cell listener must be in place before LoadPayouts sets a cell
        // count, or the cells would have nothing to be built or filled with.
        grid->tempCell = BillItem;
        grid->AddCellListener([this](QzScrollGridCell& cell) { OnCellUpdate(cell); });
    }
    // The template leaves the cover and the guide switched on. Both are hidden before the payouts
    // are requested, because that answer is what may show one of them.
    if (auto* m = mask.get()) m->SetActive(false);
    if (auto* g = guideView.get()) g->SetActive(false);
    FillCard();
    LoadPayouts();
}

void QzCreditCardView::FillCard() {
    if (!creditCardInfo) return;
    const auto& card = *creditCardInfo;
    if (auto* t = labBalance.get()) t->SetText(card.amount);
    if (auto* t = labCardNumber.get()) t->SetText(card.cardNumber);
    if (auto* t = labDeadLine.get()) t->SetText(ExpiryText(card.expiry));
    if (auto* t = labCVV.get()) t->SetText(kCvvPrefix + card.cvc);
}

// Loads the payout records and picks the page's state from them. No card payouts: the guide is
// shown. Payouts but no card: the cover goes over the card. Payouts and a card: neither appears.
// It runs at wake-up and again after a successful withdrawal.
void QzCreditCardView::LoadPayouts() {
    engine::Ref<QzCreditCardView> self(this);
    QzWithdrawUtils::GetWithdrawRecords(
        PayoutTypes(),
        [self](const QzWithdrawUtils::Record& record) {
            // The answer may arrive after the page was closed.
            if (!self) return;
            // Symbol, currency and rows are stored before the cell count is set, since filling a
            // cell reads all three.
            self->symbol = record.symbol;
            self->currency = record.currency;
            self->billList = CardRows(record.beanList);
            if (auto* grid = self->scrollGridVertical.get()) grid->SetCellCount(static_cast<int>(self->billList.size()));
            if (self->billList.empty())
                self->ShowGuideView();
            else if (!creditCardInfo)
                if (auto* m = self->mask.get()) m->SetActive(true);
        },
        nullptr, true);
}

void QzCreditCardView::OnCellUpdate(QzScrollGridCell& cell) {
    int index = cell.index();
    // Guards against a cell whose index lies outside the current list, for example after a reload
    // brought fewer rows.
    if (index < 0 || index >= static_cast<int>(billList.size())) return;
    const Bean& row = billList[index];
    engine::GameObject* go = cell.gameObject();
    // The children are found by the names BuildBillItem gave them. A child that is found must
    // carry the matching text or image component.
    if (auto* t = go->FindChild(kBillTime)) t->GetComponent<engine::ui::Text>()->SetText(row.ctime);
    if (auto* t = go->FindChild(kBillAmount))
        t->GetComponent<engine::ui::Text>()->SetText(BillAmountText(symbol, row.amount, currency));
    if (auto* s = go->FindChild(kBillStatus)) {
        auto* image = s->GetComponent<engine::ui::Image>();
        image->SetSprite(StatusSprite(row.transferStatus));
        image->SetNativeSize();
    }
}

void QzCreditCardView::CopyCardNumber() {
    // Without a card the label holds only its placeholder, which is not worth copying.
    if (!creditCardInfo || !labCardNumber) return;
    Platform::PlatformUtil::GetInstance().CopyToClipBoard(labCardNumber->text());
    QzToastView::Show(LanguageManager::Ins().GetTextByKey(kCopiedKey), false, kToastSeconds);
}

void QzCreditCardView::CloseView() {
    // A locked page stays open.
    if (!isLockView) Destroy();
}

// ---- the guide ----

void QzCreditCardView::ShowGuideView() {
    auto* card = cardObj.get();
    if (!guideView || !card) return;
    // Stacks the guide by sorting order above the page's own canvas. If the page is at 10, the dim
    // layer gets 11, the card and the close button 12 and the hand 13. Without an own canvas the
    // count starts from 0.
    guideView->SetActive(true);
    auto* own = GetComponent<engine::ui::Canvas>();
    int c = own ? own->sortingOrder() : 0;
    if (auto* dim = guideCanvas.get()) {
        dim->SetOverrideSorting(true);
        dim->SetSortingOrder(c + 1);
    }
    // The card is lifted by a canvas of its own and needs a raycaster beside it to take taps
    // there. Existing components are reused, so nothing is added twice.
    auto* lift = card->GetComponent<engine::ui::Canvas>();
    if (!lift) lift = card->AddComponent<engine::ui::Canvas>();
    lift->SetOverrideSorting(true);
    lift->SetSortingOrder(c + 2);
    if (!card->GetComponent<engine::ui::GraphicRaycaster>()) card->AddComponent<engine::ui::GraphicRaycaster>();
    auto* button = card->GetComponent<engine::ui::Button>();
    if (!button) button = card->AddComponent<engine::ui::Button>();
    // For the time of the guide the whole card acts as the button that requests the envelope.
    button->onClick().AddListener([this] { EnvelopeStep(); });
    if (auto* hand = handCanvas.get()) {
        hand->SetOverrideSorting(true);
        hand->SetSortingOrder(c + 3);
        // The hand takes the card's actual position, so it follows the card if the layout moves.
        hand->transform()->SetPosition(card->transform()->position());
    }
    // The page's close stays above the dim: a guide whose envelope keeps failing is no trap.
    if (auto* close = btn_close.get()) {
        engine::GameObject* go = close->gameObject();
        auto* closeLift = go->GetComponent<engine::ui::Canvas>();
        if (!closeLift) closeLift = go->AddComponent<engine::ui::Canvas>();
        closeLift->SetOverrideSorting(true);
        closeLift->SetSortingOrder(c + 2);
        if (!go->GetComponent<engine::ui::GraphicRaycaster>()) go->AddComponent<engine::ui::GraphicRaycaster>();
    }
}

// Undoes ShowGuideView. The close button loses its canvas and raycaster and returns to the page's
// own order, but keeps its button. The card loses its button as well, so a tap on it no longer
// requests an envelope.
void QzCreditCardView::HideGuideView() {
    if (auto* g = guideView.get()) g->SetActive(false);
    if (auto* close = btn_close.get()) {
        engine::GameObject* go = close->gameObject();
        if (auto* raycaster = go->GetComponent<engine::ui::GraphicRaycaster>()) engine::Destroy(raycaster);
        if (auto* canvas = go->GetComponent<engine::ui::Canvas>()) engine::Destroy(canvas);
    }
    auto* card = cardObj.get();
    if (!card) return;
    if (auto* raycaster = card->GetComponent<engine::ui::GraphicRaycaster>()) {
        // Switched off first, so the raycaster stops acting whenever the destruction itself is
        // carried out; the canvas below is treated alike.
        raycaster->SetEnabled(false);
        engine::Destroy(raycaster);
    }
    if (auto* canvas = card->GetComponent<engine::ui::Canvas>()) {
        canvas->SetEnabled(false);
        engine::Destroy(canvas);
    }
    if (auto* button = card->GetComponent<engine::ui::Button>()) engine::Destroy(button);
}

void QzCreditCardView::EnvelopeStep() {
    // One envelope request at a time: taps until its answer are ignored, the loading page up.
    if (guideBusy_) return;
    guideBusy_ = true;
    QzSDKCommon::ShowLoading();
    engine::Ref<QzCreditCardView> self(this);
    ReqNewUserEnvelope(
        [self](const QzNewUserAmount& amount) {
            QzSDKCommon::HideLoading();
            if (!self) return;
            self->guideBusy_ = false;
            // Reward type 2 ends the guide without a withdrawal; every other type goes on to the
            // withdrawal page.
            if (amount.rewardType == 2)
                self->HideGuideView();
            else
                self->Withdraw(amount);
        },
        [self] {
            QzSDKCommon::HideLoading();
            // The guide stays up and the flag is cleared, so the next tap tries again.
            if (self) self->guideBusy_ = false;
        });
}

void QzCreditCardView::Withdraw(const QzNewUserAmount& amount) {
    Report(kEnvelopeWithdrawEvent);
    QzWithdrawInfo info;
    // Passes on the cash of the envelope just granted, where the mask page's claim sends 0.
    info.amount = amount.cash;
    info.type = QzWithdrawType::new_user_envelope;
    info.id = 1;
    info.withdrawType = kEnvelopeWithdrawType;
    info.payIcon = kEnvelopeWithdrawType;
    engine::Ref<QzCreditCardView> self(this);
    // Runs on success, perhaps after the page has closed. The reports, the clearing of the stored
    // amount and the advert don't depend on the page; only the refresh does. The amount is
    // captured by copy for that reason.
    QzWithdrawView::ShowView(info, [self, amount] {
        ReportBoth(kWithdrawSuccessEvent);
        ClearNewUserAmount();
        if (self) {
            // The guide goes before the reload, because the reload decides afresh whether it is
            // needed.
            self->HideGuideView();
            self->LoadPayouts();
        }
        PlayEnvelopeAdvert(amount);
    });
}

}  // namespace Zorvik::Marlo::QzSDK

namespace Zorvik::Marlo::QzSDK {

namespace {

using engine::Color;
using engine::GameObject;
using engine::render::SpriteFactory;

const Color kCardTop = Color::FromRGB(0x3553D6);
const Color kCardBottom = Color::FromRGB(0x1B2A78);
const Color kRow = Color::FromRGB(0x233056);

// Makes a text that ignores taps, so that it doesn't block the control underneath. The card number
// turns them on again for its copy button.
engine::ui::Text* CardText(GameObject* parent, const std::string& name, int size, engine::Vector2 box,
                           engine::Vector2 position, engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleLeft) {
    auto* text = QzViewLayout::Label(parent, name, "", size, QzViewLayout::kText, box, position, anchor);
    text->SetRaycastTarget(false);
    return text;
}

// Lays out one payout row with time, amount and status. The child names come from the same
// constants OnCellUpdate searches by, so the two must change together.
void BuildBillItem(GameObject& root) {
    root.rectTransform()->SetSizeDelta({880, 110});
    root.AddComponent<engine::ui::Image>()->SetColor(kRow);
    CardText(&root, QzCreditCardView::kBillTime, 34, {380, 80}, {-230, 0});
    CardText(&root, QzCreditCardView::kBillAmount, 38, {360, 80}, {150, 0}, engine::ui::TextAnchor::MiddleRight);
    auto* status = QzViewLayout::Node(&root, QzCreditCardView::kBillStatus, {64, 64}, {390, 0})
                       ->AddComponent<engine::ui::Image>();
    status->SetRaycastTarget(false);
}

}  // namespace

// ---- template ----

void QzCreditCardView::RegisterTemplate() {
    // Makes repeated calls harmless, as both ShowView overloads register before each request.
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](GameObject& root) { BuildTemplate(root); });
}

// Builds the card, the payout list and the guide, and stores in the page's fields the nodes that
// Awake and the guide methods work with. The texts set here are placeholders that remain until
// FillCard has a card.
void QzCreditCardView::BuildTemplate(GameObject& root) {
    GameObject* panel = WithdrawLayout::Page(root, kTitleKey, {1000, 1640});
    auto* page = root.AddComponent<QzCreditCardView>();
    page->sceneType = SceneCommonType::CreditCard;
    page->btn_close = CreditCardLayout::CloseButton(panel, "BtnClose", {430, 740});
    auto* kf = QzViewLayout::Panel(panel, "BtnKf", {96, 96}, {-430, 740}, Color::FromRGB(0x2A3557), 48);
    page->btn_kf = kf->gameObject()->AddComponent<engine::ui::Button>();
    CardText(kf->gameObject(), "Label", 56, {96, 96}, {}, engine::ui::TextAnchor::MiddleCenter)->SetText("?");

    // The card: a blue gradient with its balance, number, expiry and code.
    auto* card = QzViewLayout::Node(panel, "CardObj", {900, 520}, {0, 380})->AddComponent<engine::ui::Image>();
    card->SetSprite(SpriteFactory::Gradient(64, 64, kCardTop, kCardBottom));
    page->cardObj = card->gameObject();
    GameObject* c = card->gameObject();
    auto* chip = QzViewLayout::Panel(c, "Chip", {110, 80}, {-330, 60}, QzViewLayout::kAccent, 14);
    // The chip lets taps through to the card, which is itself a button during the guide.
    chip->SetRaycastTarget(false);
    page->labBalance = CardText(c, "LabBalance", 72, {560, 100}, {-120, 180});
    page->labBalance->SetFontStyle(engine::ui::FontStyle::Bold);
    page->labBalance->SetText("0.00");
    auto* number = CardText(c, "LabCardNumber", 54, {820, 80}, {0, -60});
    number->SetText("**** **** **** ****");
    // Needed for the copy button, since CardText switched taps off.
    number->SetRaycastTarget(true);
    page->labCardNumber = number;
    page->btn_card_number = number->gameObject()->AddComponent<engine::ui::Button>();
    page->labDeadLine = CardText(c, "LabDeadLine", 40, {300, 60}, {-260, -180});
    page->labDeadLine->SetText("--/--");
    page->labCVV = CardText(c, "LabCVV", 40, {300, 60}, {120, -180});
    page->labCVV->SetText(std::string(kCvvPrefix) + "***");
    // Payouts wait for a card: the card is covered until the provider issued it.
    auto* mask = QzViewLayout::Panel(panel, "Mask", {900, 520}, {0, 380}, Color(0, 0, 0, 0.78f), 30);
    WithdrawLayout::Tip(mask->gameObject(), "Text", kMaskKey, {}, 44, {800, 200});
    page->mask = mask->gameObject();

    WithdrawLayout::Tip(panel, "BillsTitle", kBillsKey, {0, 40}, 44);
    GameObject* bills = QzViewLayout::Node(panel, "BillItemContent", {900, 820}, {-0, -400});
    bills->AddComponent<engine::ui::ScrollRect>();
    auto* grid = bills->AddComponent<QzScrollGridVertical>();
    grid->spacing = 12;
    page->BillItemContent = bills->transform();
    // A builder function, not a node: Awake hands it to the grid as the source of its rows.
    page->BillItem = BuildBillItem;
    page->success = SpriteFactory::MakeIcon(SpriteFactory::Icon::Check, 64);
    page->fail = SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64);
    page->underReview = SpriteFactory::MakeIcon(SpriteFactory::Icon::Refresh, 64);

    // The card guide: a dim layer over the page, the card lifted above it and a hand on it.
    GameObject* guide = QzViewLayout::Node(&root, "GuideView", {1080, 1920});
    page->guideView = guide;
    auto* dim = QzViewLayout::Cover(guide, "GuideDim", QzViewLayout::kDim, true);
    page->guideCanvas = dim->gameObject()->AddComponent<engine::ui::Canvas>();
    // With its own raycaster the dim layer catches taps meant for the page below; the card and the
    // close button are sorted above it.
    dim->gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
    WithdrawLayout::Tip(dim->gameObject(), "GuideText", kGuideKey, {0, -80}, 48, {900, 160});
    GameObject* hand = QzViewLayout::Node(guide, "Hand", {160, 160});
    page->handCanvas = hand->AddComponent<engine::ui::Canvas>();
    auto* handImage = QzViewLayout::Node(hand, "Image", {150, 150}, {50, -60})->AddComponent<engine::ui::Image>();
    handImage->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Hand, 160));
    // The hand lies over the card, so it must let the tap through.
    handImage->SetRaycastTarget(false);
}

}  // namespace Zorvik::Marlo::QzSDK
