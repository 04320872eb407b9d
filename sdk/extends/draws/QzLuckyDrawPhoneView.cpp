#include "sdk/extends/draws/QzLuckyDrawPhoneView.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "foundation/ImageLoader.h"
#include "foundation/LanguageManager.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/draws/RotaryTablePanel.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"

namespace Zorvik::Marlo::QzSDKExtends {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::render::SpriteFactory;
using QzSDK::QzViewLayout;
using Ev = SDKExtendsReportEvent;
using R = LuckyDrawRules;

namespace {

std::string T(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }

std::string Fill(std::string text, const std::string& a, const std::string& b = {}) {
    for (auto [mark, value] : {std::pair<std::string, std::string>{"{0}", a}, {"{1}", b}})
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    return text;
}

int RandomRange(int lo, int hiExclusive) { return engine::Random::Range(lo, hiExclusive); }

std::string Masks(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "*";
    return out;
}

// The prize pop-up's light rays.
constexpr int kRaysTexels = 256;
constexpr float kRaysBand = 60;

// The grid: a ring of 4 x 4 cells around the draw button, clockwise from the top left.
constexpr int kRing = 4;
constexpr float kCell = 178, kCellStep = 192;
// The body fits the reference screen; a shorter window scrolls it.
constexpr float kContentHeight = 1600;
const Color kPage = Color::FromRGB(0x5B1F8C);
const Color kCellFace = Color::FromRGB(0xFFF3D6);
const Color kLight = Color::FromRGB(0xFFE14D);
const Color kSelect = Color::FromRGB(0xFF5A36);
const Color kBar = Color::FromRGB(0x3A2E5C);

std::vector<Vector2> RingCells() {
    std::vector<Vector2> out;
    auto at = [](int col, int row) {
        return Vector2{(static_cast<float>(col) - 1.5f) * kCellStep, (1.5f - static_cast<float>(row)) * kCellStep};
    };
    for (int c = 0; c < kRing; ++c) out.push_back(at(c, 0));
    for (int r = 1; r < kRing; ++r) out.push_back(at(kRing - 1, r));
    for (int c = kRing - 2; c >= 0; --c) out.push_back(at(c, kRing - 1));
    for (int r = kRing - 2; r >= 1; --r) out.push_back(at(0, r));
    return out;
}

// Content is placed from its top edge.
Vector2 FromTop(float y, float x = 0) { return {x, kContentHeight / 2 - y}; }

engine::ui::Canvas* GuideCanvas(GameObject* go) {
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->SetOverrideSorting(false);
    return canvas;
}

engine::ui::Button* TextButton(GameObject* parent, const std::string& name, const char* key, Vector2 size,
                               Vector2 position, Color face, Color ink, int fontSize) {
    auto* panel = QzViewLayout::Panel(parent, name, size, position, face, size.y / 2);
    auto* button = panel->gameObject()->AddComponent<engine::ui::Button>();
    auto* label = QzViewLayout::Label(panel->gameObject(), "Label", T(key), fontSize, ink, size);
    label->SetFontStyle(engine::ui::FontStyle::Bold);
    label->SetRaycastTarget(false);
    return button;
}

}  // namespace

// ---- task rows ----

void LuckyDrawTaskItem::Init(const LuckyDrawTaskData& task, std::function<void()> action) {
    Refresh(task);
    if (auto* b = redeemButton.get()) {
        b->onClick().RemoveAllListeners();
        b->onClick().AddListener(std::move(action));
    }
}

void LuckyDrawTaskItem::Refresh(const LuckyDrawTaskData& task) {
    if (auto* t = nameTxt.get()) t->SetText(task.name);
    if (auto* t = taskCountTxt.get()) {
        t->SetText(std::to_string(std::min(task.need, task.done)) + "/" + std::to_string(task.need));
        t->SetColor(SdkUtil::HexToColor(task.done < task.need ? kOpenColor : kDoneColor));
    }
    if (auto* t = rewardCountTxt.get()) t->SetText("+" + std::to_string(task.reward));
    if (auto* b = redeemButton.get()) b->gameObject()->SetActive(task.done < task.need);
}

// ---- the page ----

const std::array<const char*, 26>& QzLuckyDrawPhoneView::names() {
    static const std::array<const char*, 26> kNames = {"Ad", "Be", "Ca", "Di", "El", "Fa", "Gi", "Ha", "Ir",
                                                       "Jo", "Ka", "Li", "Ma", "Ni", "Ol", "Pa", "Qu", "Ri",
                                                       "Sa", "Ti", "Ul", "Va", "Wi", "Xa", "Yo", "Ze"};
    return kNames;
}

void QzLuckyDrawPhoneView::Start() {
    SDKExtendsReport::Report(Ev::lucky_draw_page_show);
    if (auto* canvas = GetComponent<engine::ui::Canvas>()) sortingOrder = canvas->sortingOrder();
    auto& model = QzLuckyDrawPhoneModel::Instance();
    if (model.commonData) {
        lazadaBean = model.commonData->lazadaBean;
        if (auto parsed = LuckyDrawPhone::Parse(model.commonData->config)) luckyDrawPhone = std::move(*parsed);
    }
    if (auto* b = drawBtn.get()) {
        if (auto* key = b->gameObject()->FindChild(kKeyFace)) drawBtnKey = engine::Ref<GameObject>(key);
        if (auto* ads = b->gameObject()->FindChild(kAdsFace)) drawBtnAds = engine::Ref<GameObject>(ads);
    }
    const CalendarDay today = CalendarDay::Today();
    R::StartIfDue(luckyDrawPhone.title, today);

    engine::Ref<QzLuckyDrawPhoneView> self(this);
    if (auto* b = close.get()) b->onClick().AddListener([self] { if (self) self->CloseView(); });
    if (auto* b = TipsOk.get()) b->onClick().AddListener([self] { if (self) self->TipsOkEvent(); });
    if (auto* b = peraturanBtn.get()) b->onClick().AddListener([self] { if (self) self->PeraturanBtnClick(); });
    if (auto* b = drawBtn.get()) b->onClick().AddListener([self] { if (self) self->DrawBtnClick(); });
    if (auto* b = guideButton.get())
        b->onClick().AddListener([self] { if (self) self->OnNextGuide(self->guideButton ? self->guideButton->gameObject() : nullptr); });

    R::SignUpdate(today);
    if (engine::Prefs::GetInt(kGuideKey, 0) == 0) {
        engine::Prefs::SetInt(kGuideKey, 1);
        StartGuide();
    }

    luckyDrawTasks.clear();
    if (lazadaBean.show || R::lazadaCount() == 1)
        luckyDrawTasks.push_back({T("lucky_draw_task_shop"), 0, 1, R::lazadaCount(), 1});
    luckyDrawTasks.push_back({T("lucky_draw_task_sign"), 1, 1, R::signCount(), 1});

    if (auto* panel = tablePanel.get()) {
        auto action = [self](bool on) { if (self) self->DrawBtnPlayAction(on); };
        panel->SetPlayingAction(action, action);
    }

    if (auto* t = title.get()) t->SetText(luckyDrawPhone.title);
    if (!luckyDrawPhone.phoneIcon.empty() && phoneIcon) ImageLoader::SetImage(luckyDrawPhone.phoneIcon, phoneIcon.get(), "");
    if (!luckyDrawPhone.lazadaIcon.empty() && lazadaIcon)
        ImageLoader::SetImage(luckyDrawPhone.lazadaIcon, lazadaIcon.get(), "");
    model.title1 = luckyDrawPhone.phoneTitle;
    model.title2 = luckyDrawPhone.lazadaTitle;
    TweenInit();
    FillCells();
    AddKey(0);
    PhoneInfoInit();
    TaskInit();
    LazadaInfoInit();

    if (auto* tips = TipsView.get())
        if (auto* rays = tips->FindChild(kLightRays)) {
            guang = engine::Ref<engine::Transform>(rays->transform());
            engine::tween::DOLocalRotate(rays->transform(), {0, 0, 40}, 3, engine::tween::RotateMode::LocalAxisAdd)
                .SetEase(engine::tween::Ease::Linear)
                .SetLoops(-1, engine::tween::LoopType::Restart);
        }
}

void QzLuckyDrawPhoneView::FillCells() {
    if (!tablePanel || !tablePanel->rewardImgTran) return;
    auto* parent = tablePanel->rewardImgTran.get();
    const auto& entries = luckyDrawPhone.lotteryProbabilities;
    for (int i = 0; i < parent->childCount() && i < static_cast<int>(entries.size()); ++i) {
        GameObject* cell = parent->GetChild(i)->gameObject();
        const auto& entry = entries[static_cast<size_t>(i)];
        if (auto* icon = cell->FindChild(kCellIcon); icon && !entry.Icon.empty())
            ImageLoader::SetImage(entry.Icon, icon->GetComponent<engine::ui::Image>(), "");
        if (auto* text = cell->FindChild(kCellText))
            if (auto* label = text->GetComponent<engine::ui::Text>()) label->SetText(entry.Des);
    }
}

int QzLuckyDrawPhoneView::DrawableCells() const {
    if (tablePanel) tablePanel->EnsureInit();
    const int cells = tablePanel ? tablePanel->CellCount() : 0;
    return std::min(cells, static_cast<int>(luckyDrawPhone.lotteryProbabilities.size()));
}

void QzLuckyDrawPhoneView::PhoneInfoInit() {
    const int pieces = R::phonekey();
    if (auto* t = phoneInfoTxt.get()) t->SetText(luckyDrawPhone.phoneTitle);
    if (auto* t = phoneInfoCountTxt.get()) t->SetText(std::to_string(pieces) + kPhoneSuffix);
    if (auto* bar = phonePrecent.get()) bar->SetFillAmount(static_cast<float>(pieces) / R::kPhoneTarget);
    if (auto* b = phoneRedeemBtn.get())
        if (auto* lock = b->gameObject()->FindChild(kLockName)) lock->SetActive(pieces < R::kPhoneTarget);
}

void QzLuckyDrawPhoneView::LazadaInfoInit() {
    const int pieces = R::lazadakey();
    if (auto* t = lazadaInfoTxt.get()) t->SetText(luckyDrawPhone.lazadaTitle);
    if (auto* t = lazadaCountTxt.get()) t->SetText(std::to_string(pieces) + kVoucherSuffix);
    if (auto* bar = lazadaPrecent.get()) bar->SetFillAmount(static_cast<float>(pieces) / R::kVoucherTarget);
    if (auto* b = lazadaRedeemBtn.get())
        if (auto* lock = b->gameObject()->FindChild(kLockName)) lock->SetActive(pieces < R::kVoucherTarget);
}

void QzLuckyDrawPhoneView::TaskInit() {
    for (size_t i = 0; i < luckyDrawTaskItems.size(); ++i) {
        auto* row = luckyDrawTaskItems[i].get();
        if (!row) continue;
        if (i >= luckyDrawTasks.size()) {
            row->gameObject()->SetActive(false);
            return;
        }
        row->gameObject()->SetActive(true);
        engine::Ref<QzLuckyDrawPhoneView> self(this);
        row->Init(luckyDrawTasks[i], [self, i] { if (self) self->OnTaskClick(i); });
    }
}

void QzLuckyDrawPhoneView::OnTaskClick(size_t index) {
    if (index >= luckyDrawTasks.size() || index >= luckyDrawTaskItems.size()) return;
    auto* row = luckyDrawTaskItems[index].get();
    if (!row) return;
    if (isGuideing) {
        if (!row->redeemButton || guideTaget.get() != row->redeemButton->gameObject()) return;
        NextGuide();
    }
    auto& task = luckyDrawTasks[index];
    if (task.type == 1) {
        AddSign(1);
        task.done = R::signCount();
        AddKey(1);
    } else {
        isClickLazada = true;
        SdkUtil::PingUrl(lazadaBean.clickTrackingUrl);
        if (Platform::PlatformUtil::HasInstance())
            Platform::PlatformUtil::GetInstance().OpenLazada(lazadaBean.deeplink, lazadaBean.clickUrl);
    }
    SDKExtendsReport::Report(Ev::lucky_draw_task_claim, SDKExtendsReport::Values{{kTaskTypeKey, std::to_string(task.type)}});
    row->Refresh(task);
}

void QzLuckyDrawPhoneView::OnApplicationFocus(bool focus) {
    if (focus) CheckVisit();
}

void QzLuckyDrawPhoneView::CheckVisit() {
    if (!isClickLazada || !lazadaBean.show || R::lazadaCount() != 0 || checkingVisit) return;
    checkingVisit = true;
    QzLuckyDrawPhoneModel::ShowLoading();
    engine::Ref<QzLuckyDrawPhoneView> self(this);
    constexpr const char* kLog = "[QzLuckyDrawPhoneView] visit check: ";
    auto onReply = [self, kLog](const std::string& text) {
        QzLuckyDrawPhoneModel::HideLoading();
        if (!self) return;
        self->checkingVisit = false;
        if (VisitCounted(text, kLog) && R::lazadaCount() == 0) self->AddLazada(1);
    };
    auto onFail = [self, kLog](const std::string& error) {
        engine::Log::Info("{}{}", kLog, error);
        QzLuckyDrawPhoneModel::HideLoading();
        if (self) self->checkingVisit = false;
    };
    SdkUtil::QueryData query{{wire::draws::kToken, lazadaBean.token}};
    if (!SdkUtil::StartOnHost(SdkUtil::SendGetRequest(QzSDK::FrameConst::ServerHost() + wire::kLuckyDrawVisitRoute,
                                                      std::move(query), onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

bool QzLuckyDrawPhoneView::VisitCounted(const std::string& reply, const char* log) {
    ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
    if (!envelope.ok()) {
        engine::Log::Info("{}{}", log, envelope.message);
        return false;
    }
    // Only an integer above 0 counts: anything else is no visit.
    if (!envelope.data.is_number_integer()) {
        engine::Log::Info("{}not an integer: {}", log, envelope.data.dump());
        return false;
    }
    return envelope.data.get<int64_t>() > 0;
}

void QzLuckyDrawPhoneView::DrawBtnClick() {
    if (lockView || isLockView) return;
    const bool left = R::CanDraw();
    if (!left) ShowToast(T("lucky_draw_no_draws"));
    if (isGuideing) {
        if (!drawBtn || guideTaget.get() != drawBtn->gameObject()) return;
        if (R::keyCount() > 0 && left && tablePanel && DrawableCells() > R::kGuideEntry) {
            AddKey(-1);
            R::SetEveryDayDrawCount(R::EveryDayDrawCount() - 1);
            for (auto* go : {hand.get(), mask.get(), TextBg.get()})
                if (go) go->SetActive(false);
            drawIndex = R::kGuideEntry;
            tablePanel->OnClickDrawFun(R::kGuideEntry + 1);
        }
        return;
    }
    SDKExtendsReport::Report(Ev::lucky_draw_click);
    if (!left) return;
    // Nothing with a cell may be drawn: refuse before a key or an advert is spent.
    if (R::Eligible(luckyDrawPhone.lotteryProbabilities, DrawableCells()).empty()) {
        ShowToast(T("lucky_draw_no_prize"));
        return;
    }
    if (R::keyCount() > 0) {
        AddKey(-1);
        DrawEvent();
        return;
    }
    PlayAdvert();
}

void QzLuckyDrawPhoneView::PlayAdvert() {
    // Locked from the advert's start to its every outcome: a second tap starts nothing.
    isLockView = true;
    engine::Ref<QzLuckyDrawPhoneView> self(this);
    auto rewarded = std::make_shared<bool>(false);
    using QzSDK::adCallbackType;
    auto unlock = [self] { if (self) self->isLockView = false; };
    QzSDK::AdModel::Actions actions{
        {adCallbackType::loadShow, [] {}},
        {adCallbackType::loadFail, unlock},
        {adCallbackType::willShowFail, unlock},
        {adCallbackType::playFinish, [rewarded] { *rewarded = true; }},
        {adCallbackType::rewardFinish, [rewarded] { *rewarded = true; }},
        {adCallbackType::close, [self, rewarded] {
             if (!self) return;
             self->isLockView = false;
             if (*rewarded) self->DrawEvent();
         }},
    };
    QzSDK::AdModel::Play(kAdPlacement, QzSDK::AdType::reward, QzSDK::BannerType::size_smart, std::move(actions));
}

bool QzLuckyDrawPhoneView::DrawEvent() {
    const auto& entries = luckyDrawPhone.lotteryProbabilities;
    auto chosen = R::Choose(entries, DrawableCells(), [](int sum) { return engine::Random::Range(0, sum); });
    if (!chosen || !tablePanel) {
        ShowToast(T("lucky_draw_no_prize"));
        return false;
    }
    R::SetEveryDayDrawCount(R::EveryDayDrawCount() - 1);
    drawIndex = *chosen;
    tablePanel->OnClickDrawFun(drawIndex + 1);
    return true;
}

void QzLuckyDrawPhoneView::DrawBtnPlayAction(bool isBool) {
    lockView = isBool;
    if (isBool) return;
    ShowTipsView(drawIndex);
    if (isGuideing && drawBtn && guideTaget.get() == drawBtn->gameObject()) NextGuide();
    const auto& entries = luckyDrawPhone.lotteryProbabilities;
    // A run the page did not choose (the debug keys') pays nothing.
    if (drawIndex < 0 || drawIndex >= static_cast<int>(entries.size())) return;
    const auto& entry = entries[static_cast<size_t>(drawIndex)];
    switch (entry.RewardType) {
        case 0: AddKey(entry.RewardCount); break;
        case 1: AddPhonekey(entry.RewardCount); break;
        case 2: AddLazadakey(entry.RewardCount); break;
        default: break;
    }
}

void QzLuckyDrawPhoneView::AddKey(int count) {
    R::SetKeyCount(R::keyCount() + count);
    const int keys = R::keyCount();
    if (auto* t = keyTxt.get()) t->SetText(std::to_string(keys));
    if (auto* face = drawBtnKey.get()) face->SetActive(keys > 0);
    if (auto* face = drawBtnAds.get()) face->SetActive(keys <= 0);
}

void QzLuckyDrawPhoneView::AddPhonekey(int count) {
    R::SetPhonekey(R::phonekey() + count);
    PhoneInfoInit();
}

void QzLuckyDrawPhoneView::AddLazadakey(int count) {
    R::SetLazadakey(R::lazadakey() + count);
    LazadaInfoInit();
}

void QzLuckyDrawPhoneView::AddSign(int count) { R::SetSignCount(R::signCount() + count); }

void QzLuckyDrawPhoneView::AddLazada(int count) {
    R::SetLazadaCount(R::lazadaCount() + count);
    if (!luckyDrawTasks.empty()) {
        luckyDrawTasks.front().done = R::lazadaCount();
        if (!luckyDrawTaskItems.empty() && luckyDrawTaskItems.front()) luckyDrawTaskItems.front()->Refresh(luckyDrawTasks.front());
    }
    AddKey(1);
}

void QzLuckyDrawPhoneView::ShowTipsView(int itemIndex) {
    const auto& entries = luckyDrawPhone.lotteryProbabilities;
    if (itemIndex < 0 || itemIndex >= static_cast<int>(entries.size())) return;
    const auto& entry = entries[static_cast<size_t>(itemIndex)];
    if (entry.RewardType == 3) return;
    if (auto* tips = TipsView.get()) {
        tips->SetActive(true);
        if (auto* caption = tips->FindChild(std::string("CaptionHolder/") + kTipsCaption))
            if (auto* text = caption->GetComponent<engine::ui::Text>())
                text->SetText(entry.Des + " x" + std::to_string(entry.RewardCount));
    }
    if (!entry.Icon.empty() && TipsIcon) ImageLoader::SetImage(entry.Icon, TipsIcon.get(), "");
}

void QzLuckyDrawPhoneView::TipsOkEvent() {
    if (isGuideing) {
        if (!TipsOk || guideTaget.get() != TipsOk->gameObject()) return;
        NextGuide();
    }
    if (auto* tips = TipsView.get()) tips->SetActive(false);
}

void QzLuckyDrawPhoneView::ShowToast(const std::string& text) {
    if (auto* t = toastTxt.get()) t->SetText(text);
    if (auto* go = toast.get()) go->SetActive(true);
    engine::Ref<QzLuckyDrawPhoneView> self(this);
    WaitToDo([self] { if (self && self->toast) self->toast->SetActive(false); }, kToastSeconds);
}

void QzLuckyDrawPhoneView::WaitToDo(std::function<void()> action, float time) { StartCoroutine(Wait(std::move(action), time)); }

engine::Task QzLuckyDrawPhoneView::Wait(std::function<void()> action, float time) {
    co_await engine::Seconds(time);
    if (action) action();
}

void QzLuckyDrawPhoneView::CloseView() {
    if (isGuideing && (!close || guideTaget.get() != close->gameObject())) return;
    if (lockView || isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
}

void QzLuckyDrawPhoneView::PeraturanBtnClick() {
    if (isGuideing) {
        if (!peraturanBtn || guideTaget.get() != peraturanBtn->gameObject()) return;
        NextGuide();
    }
    QzLuckyDrawPhoneRuleModel::Instance().Show(nullptr);
}

// ---- the ticker ----

std::string QzLuckyDrawPhoneView::TickerLine() {
    std::string code = QzSDK::QzWithdrawView::AccountCurrency();
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    using W = QzSDK::QzWithdrawView;
    std::string line;
    if (code == W::kIdrCode) {
        line = "08" + Masks(RandomRange(9, 15) - 4) + std::to_string(RandomRange(0, 10000));
    } else if (code == W::kRubCode) {
        line = std::to_string(RandomRange(0, 10000)) + Masks(RandomRange(11, 20) - 4) + std::to_string(RandomRange(0, 10000));
    } else if (code == W::kNgnCode) {
        line = "+234" + Masks(9) + std::to_string(RandomRange(0, 10000));
    } else if (code == W::kThbCode) {
        line = "0" + Masks(6) + std::to_string(RandomRange(0, 10000));
    } else {
        for (int i = 0; i < 4; ++i) line += names()[static_cast<size_t>(RandomRange(0, 26))];
        line += Masks(RandomRange(5, 8)) + "@mail";
    }
    const auto& model = QzLuckyDrawPhoneModel::Instance();
    line += " " + T("lucky_draw_ticker") + " " + (RandomRange(0, 2) == 0 ? model.title2 : model.title1);
    return line;
}

void QzLuckyDrawPhoneView::TweenInit() {
    if (!tweenTxt) return;
    tweenTxt->SetText(TickerLine());
    engine::Ref<QzLuckyDrawPhoneView> self(this);
    WaitToDo(
        [self] {
            if (!self || !self->tweenTxt) return;
            auto* text = self->tweenTxt.get();
            const float w = text->preferredWidth();
            text->rectTransform()->SetSizeDelta({w, text->rectTransform()->sizeDelta().y});
            text->transform()->SetLocalPosition({w / 2 + kTickerMargin, 0, 0});
            engine::tween::DOLocalMoveX(text->transform(), -(w / 2 + kTickerMargin + 20), kTickerSeconds)
                .SetEase(engine::tween::Ease::Linear)
                .OnComplete([self] { if (self) self->TweenInit(); });
        },
        0.2f);
}

// ---- the guide ----

bool QzLuckyDrawPhoneView::GuideBlocks(GameObject* button) const { return isGuideing && guideTaget.get() != button; }

void QzLuckyDrawPhoneView::OnNextGuide(GameObject* button) {
    if (GuideBlocks(button)) return;
    NextGuide();
}

void QzLuckyDrawPhoneView::Raise(int index) {
    if (raised_ >= 0 && raised_ < kGuideCanvases)
        if (auto* c = guideCanvas[static_cast<size_t>(raised_)].get()) c->SetOverrideSorting(false);
    raised_ = index;
    if (index < 0 || index >= kGuideCanvases) return;
    if (auto* c = guideCanvas[static_cast<size_t>(index)].get()) {
        c->SetOverrideSorting(true);
        c->SetSortingOrder(sortingOrder + 1);
    }
}

void QzLuckyDrawPhoneView::PointHandAt(GameObject* target) {
    if (!hand) return;
    hand->SetActive(target != nullptr);
    if (target) hand->transform()->SetPosition(target->transform()->position());
}

void QzLuckyDrawPhoneView::TalkWindowPos(PosType pos) {
    if (!TextBg) return;
    // The screen's height as the page's canvas measures it.
    const float h = rectTransform() ? rectTransform()->rect().height : static_cast<float>(engine::Application::screenHeight());
    const float y = pos == PosType::Top ? 0.25f * h : pos == PosType::Middle ? 0 : -0.25f * h;
    TextBg->transform()->SetLocalPosition({0, y, 0});
}

void QzLuckyDrawPhoneView::StartGuide() {
    for (int i = 6; i < kGuideCanvases; ++i)
        if (auto* c = guideCanvas[static_cast<size_t>(i)].get()) {
            c->SetOverrideSorting(true);
            c->SetSortingOrder(sortingOrder + (i - 5));
        }
    isGuideing = true;
    if (auto* s = viewScrollRect.get()) {
        s->vertical = false;
        s->SetVerticalNormalizedPosition(0);
    }
    if (auto* go = guidemask.get()) go->SetActive(true);
    if (auto* go = mask.get()) go->SetActive(true);
    guideIndex = 0;
    EnterGuideStep(0);
}

void QzLuckyDrawPhoneView::NextGuide() {
    if (auto* go = mask.get()) go->SetActive(true);
    EnterGuideStep(guideIndex + 1);
}

void QzLuckyDrawPhoneView::EnterGuideStep(int step) {
    // The guide's draw needs its sixth cell, a key and a draw left, and its pop-up a prize to
    // show: without them the
    // guide goes on to the prizes, so it never waits for a tap that cannot come.
    if (step == 1 && (DrawableCells() <= R::kGuideEntry || R::keyCount() <= 0 || !R::CanDraw())) step = 3;
    if (step == 2 && !(TipsView && TipsView->activeSelf())) step = 3;
    guideIndex = std::min(step, 5);
    auto speech = [this](const std::string& text, PosType pos) {
        if (auto* go = TextBg.get()) go->SetActive(true);
        if (auto* t = guideText.get()) t->SetText(text);
        TalkWindowPos(pos);
    };
    auto quiet = [this] {
        if (auto* go = TextBg.get()) go->SetActive(false);
    };
    auto target = [this](auto& button) {
        guideTaget = button ? engine::Ref<GameObject>(button->gameObject()) : engine::Ref<GameObject>();
    };
    switch (step) {
        case 0:
            Raise(0);
            speech(Fill(T("lucky_draw_guide_a"), kGuideName), PosType::Top);
            PointHandAt(nullptr);
            target(guideButton);
            break;
        case 1:
            Raise(1);
            quiet();
            PointHandAt(drawBtn ? drawBtn->gameObject() : nullptr);
            target(drawBtn);
            break;
        case 2:
            Raise(2);
            quiet();
            PointHandAt(TipsOk ? TipsOk->gameObject() : nullptr);
            target(TipsOk);
            break;
        case 3:
            Raise(3);
            speech(Fill(T("lucky_draw_guide_b"), QzLuckyDrawPhoneModel::Instance().title1), PosType::Middle);
            if (auto* s = viewScrollRect.get()) s->SetVerticalNormalizedPosition(1);
            PointHandAt(nullptr);
            target(guideButton);
            break;
        case 4:
            Raise(4);
            speech(T("lucky_draw_guide_c"), PosType::Top);
            PointHandAt(nullptr);
            target(guideButton);
            break;
        case 5:
            Raise(5);
            quiet();
            PointHandAt(peraturanBtn ? peraturanBtn->gameObject() : nullptr);
            target(peraturanBtn);
            break;
        default:
            // The rules button ended it: the rules page opens over the page.
            CloseGuide();
            break;
    }
}

void QzLuckyDrawPhoneView::CloseGuide() {
    if (auto* s = viewScrollRect.get()) s->vertical = true;
    if (auto* go = guidemask.get()) go->SetActive(false);
    // Nothing of the guide stays over the page: its dimming and its hand go too.
    if (auto* go = mask.get()) go->SetActive(false);
    if (auto* go = hand.get()) go->SetActive(false);
    isGuideing = false;
    guideTaget = {};
}

// ---- the template ----

void QzLuckyDrawPhoneView::RegisterPreparations() {
    // Preparations are kept for the whole process: registered once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The page's pictures take too long for one job together: one a job, before the copy
    // that lays out the labels (and then finds them made).
    using Icon = SpriteFactory::Icon;
    const std::pair<Icon, int> icons[] = {{Icon::Star, 64},       {Icon::Cross, 64}, {Icon::Star, 128},
                                          {Icon::Play, 128},      {Icon::Coin, 128}, {Icon::Lightning, 128},
                                          {Icon::Hand, 128},      {Icon::Star, 256}};
    for (auto [icon, size] : icons)
        engine::Resources::RegisterPreparation(kTemplatePath, [icon, size] { SpriteFactory::MakeIcon(icon, size); });
    engine::Resources::RegisterPreparation(kTemplatePath, [] { SpriteFactory::Ring(kRaysTexels, kRaysBand); });
    QzViewLayout::PrepareLabels(kTemplatePath);
}

void QzLuckyDrawPhoneView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzLuckyDrawPhoneView>();
    page->sceneType = ExtendsSceneType::LuckyDrawPhone;
    auto* bg = QzViewLayout::Cover(&root, "Background", kPage, true);
    bg->SetSprite(SpriteFactory::Gradient(8, 256, Color::FromRGB(0x7B2FB0), Color::FromRGB(0x2A0E4A)));

    // Header: close, title, rules.
    page->close = engine::Ref<engine::ui::Button>(QzViewLayout::CloseButton(&root, "Close", {-450, 860}));
    page->title = engine::Ref<engine::ui::Text>(QzViewLayout::Label(&root, "Title", "", 60, QzViewLayout::kText, {680, 110}, {0, 860}));
    page->title->SetFontStyle(engine::ui::FontStyle::Bold);
    GameObject* rulesNode = QzViewLayout::Node(&root, "RulesHolder", {190, 90}, {430, 860});
    page->guideCanvas[5] = engine::Ref<engine::ui::Canvas>(GuideCanvas(rulesNode));
    page->peraturanBtn = engine::Ref<engine::ui::Button>(
        TextButton(rulesNode, "Rules", "lucky_draw_rules", {190, 90}, {}, QzViewLayout::kCardButton, QzViewLayout::kInk, 36));

    // The winners' ticker, clipped to its strip.
    auto* strip = QzViewLayout::Panel(&root, "Ticker", {980, 72}, {0, 760}, Color(0, 0, 0, 0.35f), 36);
    strip->gameObject()->AddComponent<engine::ui::RectMask2D>();
    page->tweenTxt = engine::Ref<engine::ui::Text>(
        QzViewLayout::Label(strip->gameObject(), "Line", "", 36, QzViewLayout::kAccent, {900, 72}, {2000, 0}));
    page->tweenTxt->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);

    // The scrolling body.
    GameObject* view = QzViewLayout::Node(&root, "Scroll", {1080, 1600}, {0, -110});
    view->AddComponent<engine::ui::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    engine::ui::UiNode content(view->AddChild("Content"));
    content.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos({0, 0}).Size({1080, kContentHeight});
    scroll->content = content.rect();
    scroll->viewport = view->rectTransform();
    page->viewScrollRect = engine::Ref<engine::ui::ScrollRect>(scroll);
    GameObject* body = content.go();

    // Keys.
    GameObject* keys = QzViewLayout::Node(body, "Keys", {520, 90}, FromTop(50));
    page->guideCanvas[6] = engine::Ref<engine::ui::Canvas>(GuideCanvas(keys));
    QzViewLayout::Panel(keys, "Back", {520, 90}, {}, Color(0, 0, 0, 0.35f), 45)->SetRaycastTarget(false);
    auto* keyIcon = QzViewLayout::Node(keys, "Icon", {70, 70}, {-190, 0})->AddComponent<engine::ui::Image>();
    keyIcon->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 64));
    keyIcon->SetColor(QzViewLayout::kAccent);
    keyIcon->SetRaycastTarget(false);
    QzViewLayout::Label(keys, "Caption", T("lucky_draw_keys"), 40, QzViewLayout::kTextSoft, {260, 90}, {-20, 0});
    page->keyTxt = engine::Ref<engine::ui::Text>(QzViewLayout::Label(keys, "Count", "0", 52, QzViewLayout::kText, {140, 90}, {180, 0}));
    page->keyTxt->SetFontStyle(engine::ui::FontStyle::Bold);

    // The grid.
    GameObject* gridHolder = QzViewLayout::Node(body, "Grid", {kRing * kCellStep + 24, kRing * kCellStep + 24}, FromTop(510));
    page->guideCanvas[0] = engine::Ref<engine::ui::Canvas>(GuideCanvas(gridHolder));
    QzViewLayout::Panel(gridHolder, "Frame", {kRing * kCellStep + 24, kRing * kCellStep + 24}, {}, Color::FromRGB(0xC2185B), 40)
        ->SetRaycastTarget(false);
    auto* turnFrame = QzViewLayout::Panel(gridHolder, "TurnFrame", {kRing * kCellStep + 40, kRing * kCellStep + 40}, {},
                                          Color(1, 0.88f, 0.3f, 0.35f), 48);
    turnFrame->SetRaycastTarget(false);
    turnFrame->gameObject()->SetActive(false);
    turnFrame->transform()->SetAsFirstSibling();
    auto* selectFrame = QzViewLayout::Panel(gridHolder, "SelectFrame", {kRing * kCellStep + 40, kRing * kCellStep + 40}, {},
                                            Color(1, 0.35f, 0.2f, 0.45f), 48);
    selectFrame->SetRaycastTarget(false);
    selectFrame->gameObject()->SetActive(false);
    selectFrame->transform()->SetAsFirstSibling();
    GameObject* cells = QzViewLayout::Node(gridHolder, "Cells", {kRing * kCellStep, kRing * kCellStep});
    for (size_t i = 0; const Vector2& at : RingCells()) {
        GameObject* cell = QzViewLayout::Node(cells, "Cell" + std::to_string(i++), {kCell, kCell}, at);
        auto* rc = cell->AddComponent<RotaryCell>();
        auto* light = QzViewLayout::Panel(cell, "Light", {kCell + 14, kCell + 14}, {}, kLight, 30);
        light->SetRaycastTarget(false);
        light->gameObject()->SetActive(false);
        auto* select = QzViewLayout::Panel(cell, "Select", {kCell + 14, kCell + 14}, {}, kSelect, 30);
        select->SetRaycastTarget(false);
        select->gameObject()->SetActive(false);
        rc->turnEff.emplace_back(light->gameObject());
        rc->seletEff.emplace_back(select->gameObject());
        QzViewLayout::Panel(cell, "Face", {kCell, kCell}, {}, kCellFace, 26)->SetRaycastTarget(false);
        auto* icon = QzViewLayout::Node(cell, kCellIcon, {100, 100}, {0, 26})->AddComponent<engine::ui::Image>();
        icon->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 128));
        icon->SetColor(Color::FromRGB(0xF39C12));
        icon->SetRaycastTarget(false);
        auto* des = QzViewLayout::Label(cell, kCellText, "", 28, QzViewLayout::kInk, {kCell - 12, 56}, {0, -62});
        des->SetRaycastTarget(false);
    }
    auto* panel = gridHolder->AddComponent<RotaryTablePanel>();
    panel->rewardImgTran = engine::Ref<engine::Transform>(cells->transform());
    panel->eff_TurnFrame = engine::Ref<engine::Transform>(turnFrame->transform());
    panel->eff_SelectFrame = engine::Ref<engine::Transform>(selectFrame->transform());
    page->tablePanel = engine::Ref<RotaryTablePanel>(panel);

    // The draw button in the ring's middle, with its key and advert faces.
    GameObject* drawHolder = QzViewLayout::Node(gridHolder, "DrawHolder", {360, 360});
    page->guideCanvas[1] = engine::Ref<engine::ui::Canvas>(GuideCanvas(drawHolder));
    auto* drawPanel = QzViewLayout::Panel(drawHolder, "Draw", {360, 360}, {}, Color::FromRGB(0xFF7A1A), 56);
    page->drawBtn = engine::Ref<engine::ui::Button>(drawPanel->gameObject()->AddComponent<engine::ui::Button>());
    for (auto [name, key, icon] : {std::tuple{kKeyFace, "lucky_draw_draw", SpriteFactory::Icon::Star},
                                   std::tuple{kAdsFace, "lucky_draw_draw_ad", SpriteFactory::Icon::Play}}) {
        GameObject* face = QzViewLayout::Node(drawPanel->gameObject(), name, {360, 360});
        auto* img = QzViewLayout::Node(face, "Icon", {120, 120}, {0, 70})->AddComponent<engine::ui::Image>();
        img->SetSprite(SpriteFactory::MakeIcon(icon, 128));
        img->SetRaycastTarget(false);
        auto* label = QzViewLayout::Label(face, "Label", T(key), 42, QzViewLayout::kText, {340, 130}, {0, -75});
        label->SetFontStyle(engine::ui::FontStyle::Bold);
        label->SetRaycastTarget(false);
    }

    // The two prizes.
    GameObject* prizes = QzViewLayout::Node(body, "Prizes", {1000, 300}, FromTop(1075));
    page->guideCanvas[3] = engine::Ref<engine::ui::Canvas>(GuideCanvas(prizes));
    for (int side = 0; side < 2; ++side) {
        const bool phone = side == 0;
        auto* block = QzViewLayout::Panel(prizes, phone ? "Phone" : "Voucher", {480, 300}, {phone ? -250.0f : 250.0f, 0},
                                          QzViewLayout::kPanel, 30);
        block->SetRaycastTarget(false);
        auto* icon = QzViewLayout::Node(block->gameObject(), "Icon", {110, 110}, {-150, 65})->AddComponent<engine::ui::Image>();
        icon->SetSprite(SpriteFactory::MakeIcon(phone ? SpriteFactory::Icon::Lightning : SpriteFactory::Icon::Coin, 128));
        icon->SetRaycastTarget(false);
        auto* name = QzViewLayout::Label(block->gameObject(), "Name", "", 36, QzViewLayout::kText, {280, 60}, {70, 90},
                                         engine::ui::TextAnchor::MiddleLeft);
        auto* count = QzViewLayout::Label(block->gameObject(), "Count", "", 40, QzViewLayout::kAccent, {280, 60}, {70, 35},
                                          engine::ui::TextAnchor::MiddleLeft);
        count->SetFontStyle(engine::ui::FontStyle::Bold);
        QzViewLayout::Panel(block->gameObject(), "BarBack", {420, 30}, {0, -35}, kBar, 15)->SetRaycastTarget(false);
        auto* bar = QzViewLayout::Node(block->gameObject(), "Bar", {420, 30}, {0, -35})->AddComponent<engine::ui::Image>();
        bar->SetColor(QzViewLayout::kAccent);
        bar->SetType(engine::ui::Image::Type::Filled);
        bar->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
        bar->SetFillAmount(0);
        bar->SetRaycastTarget(false);
        auto* redeem = TextButton(block->gameObject(), "Redeem", "lucky_draw_redeem", {300, 76}, {0, -100},
                                  Color::FromRGB(0x27AE60), QzViewLayout::kText, 34);
        auto* lock = QzViewLayout::Panel(redeem->gameObject(), kLockName, {300, 76}, {}, Color(0.25f, 0.25f, 0.3f, 1), 38);
        lock->SetRaycastTarget(false);
        auto* lockIcon = QzViewLayout::Node(lock->gameObject(), "Icon", {44, 44})->AddComponent<engine::ui::Image>();
        lockIcon->SetColor(QzViewLayout::kTextSoft);
        lockIcon->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64));
        lockIcon->SetRaycastTarget(false);
        (phone ? page->phoneIcon : page->lazadaIcon) = engine::Ref<engine::ui::Image>(icon);
        (phone ? page->phoneInfoTxt : page->lazadaInfoTxt) = engine::Ref<engine::ui::Text>(name);
        (phone ? page->phoneInfoCountTxt : page->lazadaCountTxt) = engine::Ref<engine::ui::Text>(count);
        (phone ? page->phonePrecent : page->lazadaPrecent) = engine::Ref<engine::ui::Image>(bar);
        (phone ? page->phoneRedeemBtn : page->lazadaRedeemBtn) = engine::Ref<engine::ui::Button>(redeem);
    }

    // The task rows.
    GameObject* tasks = QzViewLayout::Node(body, "Tasks", {1000, 300}, FromTop(1400));
    page->guideCanvas[4] = engine::Ref<engine::ui::Canvas>(GuideCanvas(tasks));
    for (int i = 0; i < 2; ++i) {
        auto* row = QzViewLayout::Panel(tasks, "Task" + std::to_string(i), {1000, 140}, {0, 78.0f - 156.0f * i},
                                        QzViewLayout::kPanel, 28);
        row->SetRaycastTarget(false);
        auto* item = row->gameObject()->AddComponent<LuckyDrawTaskItem>();
        item->nameTxt = engine::Ref<engine::ui::Text>(QzViewLayout::Label(
            row->gameObject(), "Name", "", 40, QzViewLayout::kText, {520, 70}, {-200, 25}, engine::ui::TextAnchor::MiddleLeft));
        item->taskCountTxt = engine::Ref<engine::ui::Text>(QzViewLayout::Label(
            row->gameObject(), "Count", "", 36, QzViewLayout::kAccent, {260, 60}, {-330, -35}, engine::ui::TextAnchor::MiddleLeft));
        item->rewardCountTxt = engine::Ref<engine::ui::Text>(QzViewLayout::Label(
            row->gameObject(), "Reward", "", 36, QzViewLayout::kTextSoft, {200, 60}, {-80, -35}, engine::ui::TextAnchor::MiddleLeft));
        item->redeemButton = engine::Ref<engine::ui::Button>(TextButton(row->gameObject(), "Go", "lucky_draw_task_go", {230, 90},
                                                                        {360, 0}, Color::FromRGB(0xFF7A1A), QzViewLayout::kText, 36));
        page->luckyDrawTaskItems.emplace_back(item);
    }

    // The guide's layers: a tap-blocker, the dimming, the speech box, the hand.
    auto* guideBlock = QzViewLayout::Cover(&root, "GuideMask", Color(0, 0, 0, 0), true);
    guideBlock->gameObject()->SetActive(false);
    page->guidemask = engine::Ref<GameObject>(guideBlock->gameObject());
    auto* dim = QzViewLayout::Cover(&root, "Mask", QzViewLayout::kDim, false);
    dim->gameObject()->SetActive(false);
    page->mask = engine::Ref<GameObject>(dim->gameObject());

    // The prize pop-up, over its own dimming that takes every tap.
    GameObject* tips = QzViewLayout::Node(&root, "TipsView", {1080, 1920});
    tips->rectTransform()->StretchToParent();
    page->guideCanvas[2] = engine::Ref<engine::ui::Canvas>(GuideCanvas(tips));
    QzViewLayout::Cover(tips, "Dim", QzViewLayout::kBackdrop, true);
    auto* rays = QzViewLayout::Node(tips, kLightRays, {760, 760}, {0, 160})->AddComponent<engine::ui::Image>();
    rays->SetSprite(SpriteFactory::Ring(kRaysTexels, kRaysBand));
    rays->SetColor(Color(1, 0.85f, 0.3f, 0.45f));
    rays->SetRaycastTarget(false);
    auto* card = QzViewLayout::Panel(tips, "Card", {640, 640}, {0, 60}, QzViewLayout::kCard, 40);
    card->SetRaycastTarget(false);
    QzViewLayout::Label(card->gameObject(), "Caption", T("lucky_draw_prize"), 52, QzViewLayout::kInk, {600, 90}, {0, 230})
        ->SetFontStyle(engine::ui::FontStyle::Bold);
    auto* tipsIcon = QzViewLayout::Node(card->gameObject(), "Icon", {220, 220}, {0, 80})->AddComponent<engine::ui::Image>();
    tipsIcon->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 256));
    tipsIcon->SetColor(Color::FromRGB(0xF39C12));
    tipsIcon->SetRaycastTarget(false);
    page->TipsIcon = engine::Ref<engine::ui::Image>(tipsIcon);
    GameObject* captionHolder = QzViewLayout::Node(tips, "CaptionHolder", {600, 80}, {0, -60});
    QzViewLayout::Label(captionHolder, kTipsCaption, "", 44, QzViewLayout::kInk, {600, 80})->SetFontStyle(engine::ui::FontStyle::Bold);
    page->TipsOk = engine::Ref<engine::ui::Button>(TextButton(card->gameObject(), "Ok", "lucky_draw_ok", {360, 110}, {0, -220},
                                                              Color::FromRGB(0xFF7A1A), QzViewLayout::kText, 46));
    tips->SetActive(false);
    page->TipsView = engine::Ref<GameObject>(tips);

    // The speech box: a tap on it goes on.
    GameObject* talk = QzViewLayout::Node(&root, "TextBg", {940, 300});
    page->guideCanvas[7] = engine::Ref<engine::ui::Canvas>(GuideCanvas(talk));
    auto* talkPanel = QzViewLayout::Panel(talk, "Box", {940, 300}, {}, QzViewLayout::kCard, 36);
    page->guideButton = engine::Ref<engine::ui::Button>(talkPanel->gameObject()->AddComponent<engine::ui::Button>());
    page->guideText = engine::Ref<engine::ui::Text>(
        QzViewLayout::Label(talkPanel->gameObject(), "Text", "", 42, QzViewLayout::kInk, {860, 220}, {0, 20}));
    page->guideText->SetRaycastTarget(false);
    QzViewLayout::Label(talkPanel->gameObject(), "Next", T("lucky_draw_guide_next"), 32, QzViewLayout::kSoftInk, {860, 50},
                        {0, -115})
        ->SetRaycastTarget(false);
    talk->SetActive(false);
    page->TextBg = engine::Ref<GameObject>(talk);
    GameObject* handNode = QzViewLayout::Node(&root, "Hand", {150, 150});
    page->guideCanvas[8] = engine::Ref<engine::ui::Canvas>(GuideCanvas(handNode));
    auto* handImage = QzViewLayout::Node(handNode, "Image", {150, 150}, {40, -60})->AddComponent<engine::ui::Image>();
    handImage->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Hand, 128));
    handImage->SetRaycastTarget(false);
    handNode->SetActive(false);
    page->hand = engine::Ref<GameObject>(handNode);

    // The toast.
    auto* toastPanel = QzViewLayout::Panel(&root, "Toast", {860, 120}, {0, -640}, QzViewLayout::kToast, 40);
    toastPanel->SetRaycastTarget(false);
    page->toastTxt = engine::Ref<engine::ui::Text>(
        QzViewLayout::Label(toastPanel->gameObject(), "Text", "", 40, QzViewLayout::kText, {820, 110}));
    toastPanel->gameObject()->SetActive(false);
    page->toast = engine::Ref<GameObject>(toastPanel->gameObject());
}

// ---- the rules page ----

std::string QzLuckyDrawRuleView::Period(CalendarDay start, CalendarDay over) {
    const CalendarDay last = over.year == 0 ? over : over.PlusDays(-1);
    auto day = [](CalendarDay d) {
        return std::to_string(d.year) + kDateSeparator + std::to_string(d.month) + kDateSeparator + std::to_string(d.day);
    };
    return day(start) + kRangeSeparator + day(last);
}

void QzLuckyDrawRuleView::Start() {
    const auto& model = QzLuckyDrawPhoneModel::Instance();
    if (auto* t = data.get()) t->SetText(Period(R::StartDay(), R::OverDay()));
    if (auto* t = rule1.get()) t->SetText(Fill(T("lucky_draw_rule1"), model.title1));
    if (auto* t = rule2.get()) t->SetText(Fill(T("lucky_draw_rule2"), model.title2));
    if (auto* t = rule3.get()) t->SetText(Fill(T("lucky_draw_rule3"), model.title1, model.title2));
    engine::Ref<QzLuckyDrawRuleView> self(this);
    if (auto* b = close.get()) b->onClick().AddListener([self] {
        if (self && !self->isLockView) self->Destroy();
    });
}

void QzLuckyDrawRuleView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzLuckyDrawRuleView>();
    page->sceneType = ExtendsSceneType::LuckyDrawPhoneRule;
    QzViewLayout::Cover(&root, "Backdrop", QzViewLayout::kBackdrop, true);
    auto* card = QzViewLayout::Panel(&root, "Card", {940, 1240}, {0, 0}, QzViewLayout::kCard, 44);
    GameObject* c = card->gameObject();
    QzViewLayout::Title(c, "lucky_draw_rules_title", 58, QzViewLayout::kInk, {760, 110}, {0, 540});
    page->close = engine::Ref<engine::ui::Button>(QzViewLayout::CloseButton(c, "Close", {400, 550}));
    page->data = engine::Ref<engine::ui::Text>(QzViewLayout::Label(c, "Data", "", 40, QzViewLayout::kSoftInk, {840, 70}, {0, 440}));
    float y = 270;
    for (auto* field : {&page->rule1, &page->rule2, &page->rule3}) {
        auto* text = QzViewLayout::Label(c, "Rule", "", 40, QzViewLayout::kInk, {840, 240}, {0, y}, engine::ui::TextAnchor::UpperLeft);
        *field = engine::Ref<engine::ui::Text>(text);
        y -= 250;
    }
}

}  // namespace Zorvik::Marlo::QzSDKExtends
