/*
 * Declares the three pages that open from the friend rebate page: a leaderboard, a list of coin
 * records and the rules. Each pairs a ViewModel, whose Show is what the main page's buttons call,
 * with a QzExtendsView that holds the widgets. The two list models also declare requests and a
 * static FromJson that yields the rows or an empty optional, while the rules model's request does
 * nothing. The leaderboard view overrides Update to page on a timer; the records view declares
 * SetNextPage and a scroll control instead.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/framework/ViewModel.h"

namespace Zorvik::Marlo::QzSDK {
// A declaration is enough here because the record view holds this type only through a Ref; code
// that calls its members needs the full header.
class QzScrollRectControl;
}

namespace Zorvik::Marlo::QzSDKExtends {

// One leaderboard row.
struct InvitedTotalAds {
    std::string userId;
    int32_t num = 0;
};

// One credit of coins.
struct FriendRebateRecord {
    std::string userId;
    double changeCoin = 0;
    // Held as text, so comparing two of these orders them by characters, not by parsed time.
    std::string ctime;
    std::string operate;
};

struct FriendRebateRecords {
    std::vector<FriendRebateRecord> coinRecordList;
};

// The friend rebate's leaderboard (no gate): the first page of 20 rows.
class QzFriendRebateRankModel : public ViewModel<QzFriendRebateRankModel, std::vector<InvitedTotalAds>> {
public:
    int32_t pageSize = 20;
    bool isLoading = true;

    void Show(Listener listener) override;
    void ShowWithLoading(Listener listener);
    void ShowWithoutLoading(Listener listener);
    void ReqStar(Callback success, Callback fail) override;
    // An empty optional and an optional holding an empty list are different results; check the
    // optional before reading the rows.
    static std::optional<std::vector<InvitedTotalAds>> FromJson(const nlohmann::json& data);
};

// The friend rebate's coin records (gate invitation_ad_rebate), 20 a page.
class QzFriendRebateRecordModel : public ViewModel<QzFriendRebateRecordModel, FriendRebateRecords> {
public:
    int32_t pageSize = 20;
    bool isLoading = true;

    void Show(Listener listener) override;
    void ShowWithLoading(Listener listener);
    void ShowWithoutLoading(Listener listener);
    void ReqStar(Callback success, Callback fail) override;
    // Hands the page it got to success as an argument, whereas the Callback passed to ReqStar
    // carries no rows.
    void ReqPage(int32_t page, std::function<void(const FriendRebateRecords&)> success, Callback fail);
    static std::optional<FriendRebateRecords> FromJson(const nlohmann::json& data);
};

// The friend rebate's rules (gate invitation_ad_rebate), without a request.
class QzFriendRebateRuleModel : public ViewModel<QzFriendRebateRuleModel> {
public:
    void Show(Listener listener) override;
    // Calls neither callback, so code that waits for one of them before going on would wait
    // forever with this model.
    void ReqStar(Callback, Callback) override {}
};

// The leaderboard: the first three rows carry badges, the others their rank number; further
// pages load while the list rests at its bottom, one a second, up to 50 rows.
class QzFriendRebateRankView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/FriendRebateRankView";
    // Not a multiple of the page size: with 20 rows a page, the third page (rows 41 to 60) crosses
    // this limit.
    static constexpr size_t kMostRows = 50;
    static constexpr float kPageSeconds = 1;
    // Children of a row.
    static constexpr const char* kBadgeNames[3] = {"Badge1", "Badge2", "Badge3"};
    static constexpr const char* kRankChild = "Rank";
    static constexpr const char* kIdChild = "Id";
    static constexpr const char* kCountChild = "Count";

    engine::Ref<engine::ui::Button> closeBtn;
    // A builder rather than a finished object: rows are made from it under itemParent.
    engine::TemplateBuilder item;
    engine::Ref<engine::GameObject> itemParent;
    engine::Ref<engine::ui::ScrollRect> scroll;
    float lastTimer = 0;
    int32_t pageIndex = 1;
    int32_t pageSize = 20;
    int32_t count = 0;
    std::vector<InvitedTotalAds> inviteInfo;

    // Draws the rows not drawn yet, numbered by their place in the list.
    void Page();
    void SetData(engine::GameObject* row, size_t index);
    void CloseView();
    // No further page is asked for.
    bool stopped() const { return stopped_; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
    void Update() override;

private:
    size_t drawn_ = 0;
    bool stopped_ = false;
    bool requesting_ = false;
};

class QzFriendRebateRecordView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/FriendRebateRecordView";
    static constexpr const char* kTimeChild = "Time";
    static constexpr const char* kAmountChild = "Amount";
    static constexpr const char* kKindChild = "Kind";
    static constexpr const char* kAmountPrefix = "+";
    static constexpr const char* kAdKindKey = "friend_rebate_kind_ad";
    static constexpr const char* kInviteKindKey = "friend_rebate_kind_invite";

    FriendRebateRecords _FriendRebateRecord;
    engine::Ref<engine::ui::Button> close;
    engine::TemplateBuilder RecordItem;
    engine::Ref<engine::GameObject> RecordItemContent;
    engine::Ref<QzSDK::QzScrollRectControl> ScrollRectControl;
    // Starts at 2 because page 1 is the first load; the main page's _friendsPage is set back to
    // the same value after a reload.
    int32_t _friendsPage = 2;
    bool _hasNextPage = true;

    void RefreshView();
    engine::GameObject* AddFriendItem(const FriendRebateRecord& info);
    void SetNextPage();
    void OnClose();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

class QzFriendRebateRuleView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/FriendRebateRuleView";
    static constexpr const char* kRuleKeys[6] = {"friend_rebate_rule0", "friend_rebate_rule1", "friend_rebate_rule2",
                                                 "friend_rebate_rule3", "friend_rebate_rule4", "friend_rebate_rule5"};
    // One text for each entry of kRuleKeys. Both arrays have a fixed size of six, so a rule added
    // or removed means changing both; a key left out of the initializer would be a null pointer.
    engine::Ref<engine::ui::Text> des[6];
    engine::Ref<engine::ui::Button> close;

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
