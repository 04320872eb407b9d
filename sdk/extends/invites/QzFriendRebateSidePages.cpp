/*
 * Implements the friend rebate's side pages: a leaderboard, a list of coin records and the rules.
 * For the two lists, the model's Show fetches the first page, stores it in commonData and opens
 * the view, whose Start copies that data and draws the rows. Further pages are fetched while the
 * player scrolls and go to the view alone, so the model keeps just the first page. The rules page
 * needs no request of its own and quotes a number from the friend rebate's model. BuildTemplate
 * must have filled a page's fields before Start uses them.
 */
#include "sdk/extends/invites/QzFriendRebateSidePages.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "protocol/Invites.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/pages/QzScrollRectControl.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/invites/QzFriendRebateModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using Json = nlohmann::json;
using engine::Color;
using engine::GameObject;
using engine::render::SpriteFactory;
using QzSDK::QzViewLayout;

constexpr const char* kLog = "[QzFriendRebateSidePages] ";
constexpr float kRowWidth = 880;
constexpr float kRowHeight = 110;
// Indexed by place in the list, so entry 0 colours the badge of rank 1.
const Color kBadgeColors[3] = {Color::FromRGB(0xFFC83D), Color::FromRGB(0xC9CED6), Color::FromRGB(0xD98B4A)};

std::string Tr(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }

SdkUtil::QueryData Query(int32_t page, int32_t size) {
    return {{wire::invites::kPageNumKey, fmt::format("{}", page)}, {wire::invites::kPageSizeKey, fmt::format("{}", size)}};
}

// A GET of the page `route`; `ok` gets the data of a code-0 reply, `fail` anything else.
void Get(const char* route, int32_t page, int32_t size, std::function<void(const Json&)> ok,
         std::function<void()> fail) {
    // Both handlers hold their own copies of the callbacks, since Get returns before the reply
    // comes. `fail` is tested and may be empty; `ok` is called untested and must be set.
    auto onReply = [ok, fail](const std::string& reply) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        if (!envelope.ok()) {
            engine::Log::Info("{}refused: code {} {}", kLog, envelope.code, envelope.message);
            if (fail) fail();
            return;
        }
        ok(envelope.data);
    };
    auto onFail = [fail](const std::string& error) {
        engine::Log::Info("{}request failed: {}", kLog, error);
        if (fail) fail();
    };
    // A request that cannot start is reported through the same onFail as a transport error, so
    // callers can rely on `fail` to reset their state. The handlers are passed as copies because
    // onFail is still needed here.
    if (!SdkUtil::StartOnHost(
            SdkUtil::SendGetRequest(QzSDK::FrameConst::ServerHost() + route, Query(page, size), onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

// Answers null when the row, the child or its text component is missing, so callers test the
// result and skip that field.
engine::ui::Text* ChildText(GameObject* row, const char* name) {
    GameObject* child = row ? row->FindChild(name) : nullptr;
    return child ? child->GetComponent<engine::ui::Text>() : nullptr;
}

// A page with a title, a close button and a clipped vertical list; answers the list content.
GameObject* ListPage(GameObject& root, const char* titleKey, engine::Ref<engine::ui::Button>& close,
                     engine::Ref<engine::ui::ScrollRect>* scrollOut, QzSDK::QzScrollRectControl** control) {
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    // The positions derive from this size: the title lands at y 660 and the close button at (410,
    // 680), and the list is 1280 high, 220 less than the panel.
    const float width = 960, height = 1500;
    GameObject* panel = QzViewLayout::Panel(&root, "Panel", {width, height}, {}, QzViewLayout::kCard, 56)->gameObject();
    QzViewLayout::Title(panel, titleKey, 58, QzViewLayout::kInk, {700, 100}, {0, height / 2 - 90});
    close = QzViewLayout::CloseButton(panel, "CloseBtn", {width / 2 - 70, height / 2 - 70});
    const auto list = QzViewLayout::ScrollList(panel, "List", {kRowWidth, height - 220}, {0, -70}, "Content");
    // Both outputs are optional. The leaderboard takes the scroll rect because it polls the
    // position itself; the records take the control, which is only added to the list when asked
    // for.
    if (scrollOut) *scrollOut = list.scroll;
    if (control) *control = list.view->AddComponent<QzSDK::QzScrollRectControl>();
    GameObject* head = QzViewLayout::Node(list.content, "Top", {kRowWidth, 4});
    head->AddComponent<engine::ui::LayoutElement>()->preferredHeight = 4;
    return list.content;
}

void RowBase(GameObject& row) {
    // The height is given twice, as the rect's size and as the layout's preferred height, so both
    // have to change together. The background is 98 high, 12 less than the row, which leaves a
    // strip between neighbouring rows.
    row.rectTransform()->SetSizeDelta({kRowWidth, kRowHeight});
    row.AddComponent<engine::ui::LayoutElement>()->preferredHeight = kRowHeight;
    QzViewLayout::Panel(&row, "Bg", {kRowWidth, kRowHeight - 12}, {}, Color::white(), 26)->SetRaycastTarget(false);
}

void BuildRankRow(GameObject& row) {
    RowBase(row);
    // The three badges and the plain rank text share one position, (-370, 0). All badges start
    // inactive, and SetData later shows either one badge or the text.
    for (int i = 0; i < 3; ++i) {
        auto* badge = QzViewLayout::Panel(&row, QzFriendRebateRankView::kBadgeNames[i], {70, 70}, {-370, 0},
                                          kBadgeColors[i], 35);
        QzViewLayout::Label(badge->gameObject(), "Label", fmt::format("{}", i + 1), 36, Color::white(), {70, 70})
            ->SetFontStyle(engine::ui::FontStyle::Bold);
        badge->gameObject()->SetActive(false);
    }
    QzViewLayout::Label(&row, QzFriendRebateRankView::kRankChild, "", 36, QzViewLayout::kSoftInk, {90, 70}, {-370, 0});
    QzViewLayout::Label(&row, QzFriendRebateRankView::kIdChild, "", 36, QzViewLayout::kInk, {400, 70}, {-100, 0},
                        engine::ui::TextAnchor::MiddleLeft);
    QzViewLayout::Label(&row, QzFriendRebateRankView::kCountChild, "", 40, Color::FromRGB(0xE0A100), {240, 70},
                        {300, 0}, engine::ui::TextAnchor::MiddleRight);
}

void BuildRecordRow(GameObject& row) {
    RowBase(row);
    QzViewLayout::Label(&row, QzFriendRebateRecordView::kTimeChild, "", 32, QzViewLayout::kInk, {380, 60}, {-230, 0},
                        engine::ui::TextAnchor::MiddleLeft);
    QzViewLayout::Label(&row, QzFriendRebateRecordView::kAmountChild, "", 38, Color::FromRGB(0xE0A100), {220, 60},
                        {80, 0});
    QzViewLayout::Label(&row, QzFriendRebateRecordView::kKindChild, "", 30, QzViewLayout::kSoftInk, {220, 60},
                        {320, 0}, engine::ui::TextAnchor::MiddleRight);
}

}  // namespace

// ---- models ----

std::optional<std::vector<InvitedTotalAds>> QzFriendRebateRankModel::FromJson(const Json& data) {
    // An empty array gives an empty vector, not nullopt. Update depends on the difference: an
    // empty page ends the list, while an unreadable one may be asked for again.
    if (!data.is_array()) return std::nullopt;
    std::vector<InvitedTotalAds> rows;
    for (const auto& row : data) {
        if (!row.is_object()) return std::nullopt;
        InvitedTotalAds r;
        auto id = row.find("userId");
        auto num = row.find("num");
        // A missing or null id or num keeps the default of a new row; a value of another type
        // fails the whole page.
        if (id != row.end() && !id->is_null()) {
            if (!id->is_string()) return std::nullopt;
            r.userId = id->get<std::string>();
        }
        if (num != row.end() && !num->is_null()) {
            if (!num->is_number_integer()) return std::nullopt;
            r.num = num->get<int32_t>();
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

void QzFriendRebateRankModel::Show(Listener caller) {
    if (ViewIsShow(ExtendsSceneType::FriendRebateRank)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::FriendRebateRank;
    // No success callback is passed because ReqStar opens the view itself once the rows are
    // stored.
    ReqStar(nullptr, [caller] {
        if (caller) caller->OnFail(kBlank);
    });
}

void QzFriendRebateRankModel::ShowWithLoading(Listener caller) {
    isLoading = true;
    Show(std::move(caller));
}

void QzFriendRebateRankModel::ShowWithoutLoading(Listener caller) {
    isLoading = false;
    Show(std::move(caller));
}

void QzFriendRebateRankModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    // The cover is shown only when isLoading is set, but both handlers hide it without asking.
    if (isLoading) ShowLoading();
    Get(
        wire::kFriendRebateRankRoute, 1, pageSize,
        [](const Json& data) {
            auto& model = Instance();
            model.HideLoading();
            auto rows = FromJson(data);
            if (!rows) {
                model.ReqFailCallback();
                return;
            }
            // The rows must be stored before ShowView, because the view's Start copies them from
            // commonData.
            model.commonData = std::move(rows);
            model.ShowView();
            model.ReqSuccessCallback();
        },
        [] {
            auto& model = Instance();
            model.HideLoading();
            model.ReqFailCallback();
        });
}

std::optional<FriendRebateRecords> QzFriendRebateRecordModel::FromJson(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    FriendRebateRecords records;
    auto list = data.find("coinRecordList");
    // A reply without a list is a valid answer with no records, and SetNextPage reads that as the
    // end of the list.
    if (list == data.end() || list->is_null()) return records;
    if (!list->is_array()) return std::nullopt;
    for (const auto& row : *list) {
        if (!row.is_object()) return std::nullopt;
        FriendRebateRecord r;
        // The three text members follow one rule, so the loop pairs each key with the field it
        // fills. A missing or null member is skipped and the field stays empty.
        for (auto [key, out] : {std::pair{"userId", &r.userId}, std::pair{"ctime", &r.ctime}, std::pair{"operate", &r.operate}}) {
            auto it = row.find(key);
            if (it == row.end() || it->is_null()) continue;
            if (!it->is_string()) return std::nullopt;
            *out = it->get<std::string>();
        }
        // Any JSON number will do here, whole or fractional, since the amount is kept as a double.
        if (auto coin = row.find("changeCoin"); coin != row.end() && !coin->is_null()) {
            if (!coin->is_number()) return std::nullopt;
            r.changeCoin = coin->get<double>();
        }
        records.coinRecordList.push_back(std::move(r));
    }
    return records;
}

void QzFriendRebateRecordModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::FriendRebateRecord) ||
        ViewIsShow(ExtendsSceneType::FriendRebateRecord)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::FriendRebateRecord;
    // The view opens from the success callback, which ReqStar runs after commonData is set.
    // `caller` is captured by value so that the failure path can still reach it when the reply
    // arrives.
    ReqStar([this] { ShowView(); }, [caller] {
        if (caller) caller->OnFail(kBlank);
    });
}

void QzFriendRebateRecordModel::ShowWithLoading(Listener caller) {
    isLoading = true;
    Show(std::move(caller));
}

void QzFriendRebateRecordModel::ShowWithoutLoading(Listener caller) {
    isLoading = false;
    Show(std::move(caller));
}

void QzFriendRebateRecordModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    Get(
        wire::kFriendRebateRecordsRoute, 1, pageSize,
        [](const Json& data) {
            // The handlers capture nothing and find the model through Instance(), so they do not
            // depend on the object that sent the request.
            auto& model = Instance();
            auto records = FromJson(data);
            if (!records) {
                model.HideLoading();
                model.ReqFailCallback();
                return;
            }
            model.commonData = std::move(records);
            model.ReqSuccessCallback();
        },
        [] {
            auto& model = Instance();
            model.HideLoading();
            model.ReqFailCallback();
        });
}

void QzFriendRebateRecordModel::ReqPage(int32_t page, std::function<void(const FriendRebateRecords&)> success,
                                        Callback) {
    // This path puts the cover up itself, and both handlers take it down. commonData is not
    // touched, and `success` runs only for a page that could be read.
    QzSDK::QzSDKCommon::ShowLoading();
    Get(
        wire::kFriendRebateRecordsRoute, page, pageSize,
        [success](const Json& data) {
            QzSDK::QzSDKCommon::HideLoading();
            auto records = FromJson(data);
            if (records && success) success(*records);
        },
        [] { QzSDK::QzSDKCommon::HideLoading(); });
}

void QzFriendRebateRuleModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::FriendRebateRule) || ViewIsShow(ExtendsSceneType::FriendRebateRule)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    // There is no request and so no failure callback that still needs `caller`; it can be moved,
    // and the view opens straight away.
    listener = std::move(caller);
    sceneType = ExtendsSceneType::FriendRebateRule;
    ShowView();
}

// ---- the leaderboard ----

void QzFriendRebateRankView::Start() {
    // Handlers hold a Ref and test get() before use, because a click or reply can come after the
    // page is gone.
    engine::Ref<QzFriendRebateRankView> self(this);
    if (closeBtn) closeBtn->onClick().AddListener([self] { if (auto* p = self.get()) p->CloseView(); });
    auto& model = QzFriendRebateRankModel::Instance();
    // This is a copy, so the pages that Update appends later do not grow the model's list.
    if (model.commonData) inviteInfo = *model.commonData;
    pageSize = model.pageSize;
    count = static_cast<int32_t>(inviteInfo.size());
    SDKExtendsReport::TrackInvitePageShow();
    // Starting the timer here makes the first further page wait kPageSeconds as well. Page 1 is
    // already in the copy, so Update goes on with page 2.
    lastTimer = engine::Time::time();
    pageIndex = 1;
    Page();
    ExtendsModelBase::ReportEvent_pageShow(sceneType);
}

void QzFriendRebateRankView::Page() {
    // Rows are numbered by their place in the list: a short or failed page leaves no gap.
    if (!itemParent || !item) return;
    // drawn_ keeps its value between calls, so only new entries get a row. With 20 rows drawn and
    // 15 more appended, the next call creates Rank21 to Rank35.
    for (; drawn_ < inviteInfo.size(); ++drawn_) {
        GameObject* row = engine::Instantiate(item, itemParent->transform(), false, fmt::format("Rank{}", drawn_ + 1));
        row->transform()->SetLocalScale({1, 1, 1});
        row->SetActive(true);
        SetData(row, drawn_);
    }
}

// The index is zero-based: index 0 shows the first badge and hides the text, while index 3 hides
// all badges and shows "4".
void QzFriendRebateRankView::SetData(GameObject* row, size_t index) {
    if (!row || index >= inviteInfo.size()) return;
    for (size_t i = 0; i < 3; ++i)
        if (GameObject* badge = row->FindChild(kBadgeNames[i])) badge->SetActive(index == i);
    if (auto* rank = ChildText(row, kRankChild)) {
        rank->gameObject()->SetActive(index >= 3);
        rank->SetText(index >= 3 ? fmt::format("{}", index + 1) : std::string());
    }
    if (auto* id = ChildText(row, kIdChild)) id->SetText(inviteInfo[index].userId);
    if (auto* num = ChildText(row, kCountChild)) num->SetText(fmt::format("{}", inviteInfo[index].num));
}

void QzFriendRebateRankView::Update() {
    // One request at a time: requesting_ blocks further ones until an answer comes, stopped_ is
    // set for good by an empty page, and kMostRows bounds the list.
    if (stopped_ || requesting_ || inviteInfo.size() >= kMostRows) return;
    // Fewer rows than one full page means that the first page was already the last.
    if (static_cast<int32_t>(inviteInfo.size()) < pageSize) return;
    if (!scroll || scroll->verticalNormalizedPosition() > 0) return;
    const float now = engine::Time::time();
    // The interval also spaces out retries. After a failure pageIndex is unchanged, so the same
    // page is asked for again once the time has passed and the list is still at its end.
    if (now - lastTimer <= kPageSeconds) return;
    lastTimer = now;
    requesting_ = true;
    engine::Ref<QzFriendRebateRankView> self(this);
    const int32_t next = pageIndex + 1;
    Get(
        wire::kFriendRebateRankRoute, next, pageSize,
        [self, next](const Json& data) {
            auto* page = self.get();
            if (!page) return;
            // Cleared before the data is looked at, so an unreadable page does not block later
            // requests.
            page->requesting_ = false;
            auto rows = QzFriendRebateRankModel::FromJson(data);
            if (!rows) return;
            page->count = static_cast<int32_t>(rows->size());
            if (rows->empty()) {
                // An empty page ends the list: no page is asked for every second.
                engine::Log::Error("{}leaderboard page {} is empty", kLog, next);
                page->stopped_ = true;
                return;
            }
            // The page counts as read only once it answered.
            page->pageIndex = next;
            // The rows go in before Page runs, since Page draws whatever inviteInfo holds beyond
            // drawn_.
            page->inviteInfo.insert(page->inviteInfo.end(), rows->begin(), rows->end());
            page->Page();
        },
        [self] {
            // Without this reset a single failed request would stop the paging for as long as the
            // page is open.
            if (auto* page = self.get()) page->requesting_ = false;
        });
}

void QzFriendRebateRankView::CloseView() {
    // While the view is locked a tap neither closes the page nor reports a quit.
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
}

void QzFriendRebateRankView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzFriendRebateRankView>();
    page->sceneType = ExtendsSceneType::FriendRebateRank;
    // ListPage fills the close button and scroll rect in place. No scroll control is requested, as
    // Update watches the position.
    page->itemParent = ListPage(root, "friend_rebate_rank", page->closeBtn, &page->scroll, nullptr);
    page->item = BuildRankRow;
}

// ---- the records ----

void QzFriendRebateRecordView::Start() {
    if (const auto& data = QzFriendRebateRecordModel::Instance().commonData) _FriendRebateRecord = *data;
    engine::Ref<QzFriendRebateRecordView> self(this);
    if (close) close->onClick().AddListener([self] { if (auto* p = self.get()) p->OnClose(); });
    SDKExtendsReport::Report(SDKExtendsReportEvent::friend_rebate_record_show);
    // Reaching the bottom of the list is what asks for more records; this view has no polling of
    // its own like the leaderboard's.
    if (auto* control = ScrollRectControl.get()) control->OnBottom = [self] { if (auto* p = self.get()) p->SetNextPage(); };
    RefreshView();
}

void QzFriendRebateRecordView::RefreshView() {
    if (!RecordItemContent) return;
    // Old rows are cleared first, so a repeated call does not double the list. It draws only the
    // copied first page; rows added by SetNextPage are not kept in _FriendRebateRecord.
    QzViewLayout::ClearRows(RecordItemContent.get());
    for (const auto& record : _FriendRebateRecord.coinRecordList) AddFriendItem(record);
}

GameObject* QzFriendRebateRecordView::AddFriendItem(const FriendRebateRecord& info) {
    if (!RecordItemContent || !RecordItem) return nullptr;
    GameObject* row = engine::Instantiate(RecordItem, RecordItemContent->transform(), false, "RecordItem");
    if (auto* time = ChildText(row, kTimeChild)) time->SetText(info.ctime);
    if (auto* amount = ChildText(row, kAmountChild))
        amount->SetText(kAmountPrefix + QzSDK::DoubleExtensions::ToCurrencyString(info.changeCoin, true));
    // Only the advert coin type gets the advert label; any other value, including an empty one, is
    // shown as an invitation.
    if (auto* kind = ChildText(row, kKindChild))
        kind->SetText(Tr(info.operate == wire::invites::kAdCoinType ? kAdKindKey : kInviteKindKey));
    // The row is switched on after its texts are set.
    row->SetActive(true);
    return row;
}

void QzFriendRebateRecordView::SetNextPage() {
    if (!_hasNextPage) {
        engine::Log::Info("{}no further record page", kLog);
        return;
    }
    engine::Ref<QzFriendRebateRecordView> self(this);
    QzFriendRebateRecordModel::Instance().ReqPage(
        _friendsPage,
        [self](const FriendRebateRecords& records) {
            auto* page = self.get();
            if (!page) return;
            // An empty page ends the paging and leaves the page number as it was.
            if (records.coinRecordList.empty()) {
                page->_hasNextPage = false;
                return;
            }
            // Ten or more rows count as a full page with perhaps another behind it: 10 rows keep
            // the paging going, 9 end it. The page number moves on only after an answer with rows,
            // so a failed page is asked for again at the next bottom event.
            page->_hasNextPage = records.coinRecordList.size() > 9;
            page->_friendsPage += 1;
            for (const auto& record : records.coinRecordList) page->AddFriendItem(record);
        },
        nullptr);
}

void QzFriendRebateRecordView::OnClose() {
    if (!isLockView) Destroy();
}

void QzFriendRebateRecordView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzFriendRebateRecordView>();
    page->sceneType = ExtendsSceneType::FriendRebateRecord;
    // ListPage writes the control through this pointer. The scroll rect is not needed, since Start
    // hooks the control's OnBottom.
    QzSDK::QzScrollRectControl* control = nullptr;
    page->RecordItemContent = ListPage(root, "friend_rebate_record", page->close, nullptr, &control);
    page->ScrollRectControl = control;
    page->RecordItem = BuildRecordRow;
}

// ---- the rules ----

void QzFriendRebateRuleView::Start() {
    // The rules quote the friend rebate's advert count; without its data, 0.
    const auto& data = QzFriendRebateModel::Instance().commonData;
    const int32_t needAdNum = data ? data->needAdNum : 0;
    for (int i = 0; i < 6; ++i) {
        if (!des[i]) continue;
        // Only the third rule, index 2, has its "{0}" filled in; with needAdNum 5 every "{0}" in
        // it becomes "5". Each search restarts at the front and the loop ends because digits never
        // form a new placeholder.
        std::string text = Tr(kRuleKeys[i]);
        if (i == 2)
            for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}"))
                text.replace(at, 3, fmt::format("{}", needAdNum));
        des[i]->SetText(text);
    }
    engine::Ref<QzFriendRebateRuleView> self(this);
    if (close)
        close->onClick().AddListener([self] {
            // The lock is checked at the moment of the click, so a page locked after Start stays
            // open.
            if (auto* page = self.get(); page && !page->isLockView) page->Destroy();
        });
}

void QzFriendRebateRuleView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzFriendRebateRuleView>();
    page->sceneType = ExtendsSceneType::FriendRebateRule;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    GameObject* panel = QzViewLayout::Panel(&root, "Panel", {940, 1300}, {}, QzViewLayout::kCard, 56)->gameObject();
    QzViewLayout::Title(panel, "friend_rebate_rule", 56, QzViewLayout::kInk, {700, 90}, {0, 560});
    // The labels step down by 170, at y 420, 250, 80, -90, -260 and -430. Each is 160 high, which
    // leaves 10 between them. The count must match the loop in Start and the rule keys.
    for (int i = 0; i < 6; ++i)
        page->des[i] = QzViewLayout::Label(panel, fmt::format("Des{}", i), "", 34, QzViewLayout::kSoftInk, {820, 160},
                                           {0, 420 - 170.0f * static_cast<float>(i)}, engine::ui::TextAnchor::UpperLeft);
    page->close = QzViewLayout::CloseButton(panel, "CloseBtn", {400, 580});
}

}  // namespace Zorvik::Marlo::QzSDKExtends
