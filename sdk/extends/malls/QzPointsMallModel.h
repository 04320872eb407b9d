#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "protocol/Malls.h"
#include "sdk/extends/framework/ViewModel.h"
#include "sdk/extends/score/QzWithdrawPage.h"
#include "sdk/rewards/claims/QzNewUserAmount.h"
#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord_beanList.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The sign-in reply: the sign-in count the sign-in tasks take, and whether it was accepted.
struct RebateSign {
    int32_t day = 0;
    bool signResult = false;
};

// The points mall: its page record from the reward server, whether the page offers the
// new-user envelope, the mall's sign-in and the day's game level. Reset with the statics.
class QzPointsMallModel : public ViewModel<QzPointsMallModel, QzWithdrawPage> {
public:
    static constexpr const char* kPagePath = wire::kPointsMallRoute;
    static constexpr const char* kSignPath = wire::kRebateSignRoute;
    // Stored: 1 once the first new-user envelope record reached a final state; the page starts.
    static constexpr const char* kEnvelopeSettledKey = "qz_points_mall_envelope_settled";
    static constexpr const char* kShowTimeKey = "qz_points_mall_show_time";
    // The envelope code that means "no envelope for you": the page opens without its block.
    static constexpr int kNoEnvelopeCode = -1;

    // The page's new-user items still open; refilled by the page each time it starts.
    std::vector<WithdrawItems> newUserWithdrawItems;
    // The envelope the page offers, its cash already in the mall's units; none when not offered.
    std::optional<QzSDK::QzNewUserAmount> newUserAmount;
    // The first new-user envelope record, or the row the page made after withdrawing it.
    std::optional<QzInvitationAdWithdrawRecord_beanList> newUserRecord;

    void Show(Listener listener) override;
    void Show(int32_t level);
    static void SetGameLevel(int32_t level);
    void ReqStar(Callback success, Callback fail) override;

    // The page record; `finish(nullopt)` on a refusal or no reply.
    void ReqAdRebateInfo(std::function<void(std::optional<QzWithdrawPage>)> finish);
    // The mall's sign-in; `success` only when the server answered it.
    void Sign(std::function<void(int32_t day, bool signResult)> success);

    static int32_t showTime();
    static void SetShowTime(int32_t value);

private:
    void OnRecord();
    void OnRecords(const std::vector<QzInvitationAdWithdrawRecord_beanList>& rows);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
