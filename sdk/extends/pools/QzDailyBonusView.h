#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/pools/QzDailyBonusConfigModel.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

// The daily bonus's page: the new-user envelope first while it is offered, then today's share
// as a pop-up while it can be withdrawn, else the main panel with the player's total, standing
// and three other players. It shows the model's record itself and edits it in place after each
// payout, broadcasting it so the entrances follow without a request.
class QzDailyBonusView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/DailyBonusView";
    // Reward-text keys; the rank's {0} is the percentage.
    static constexpr const char* kTitleKey = "daily_bonus_title";
    static constexpr const char* kTotalKey = "daily_bonus_total";
    static constexpr const char* kRankKey = "daily_bonus_rank";
    static constexpr const char* kTodayKey = "daily_bonus_today";
    static constexpr const char* kOthersKey = "daily_bonus_others";
    static constexpr const char* kWithdrawKey = "daily_bonus_withdraw";
    static constexpr const char* kRecordKey = "daily_bonus_record";
    static constexpr const char* kNotYetKey = "daily_bonus_not_yet";
    static constexpr const char* kShareTitleKey = "daily_bonus_share_title";
    static constexpr const char* kShareTipKey = "daily_bonus_share_tip";
    static constexpr const char* kNoviceTitleKey = "daily_bonus_novice_title";
    static constexpr const char* kNoviceTipKey = "daily_bonus_novice_tip";
    static constexpr const char* kNoThanksKey = "daily_bonus_no_thanks";
    // The fixed pieces of the texts: today's taken value, the today line's separator and suffix,
    // a rank row's prefix and separator.
    static constexpr const char* kTakenText = "0.00";
    static constexpr const char* kTodaySeparator = ": ";
    static constexpr const char* kTodaySuffix = "!";
    static constexpr const char* kRankSlot = "{0}";
    static constexpr const char* kRowPrefix = "ID ";
    static constexpr const char* kRowSeparator = "   ";
    // The flag property of the withdraw, quit and envelope-close reports.
    static constexpr const char* kFlagKey = "can_withdraw";
    static constexpr const char* kYes = "1";
    static constexpr const char* kNo = "0";
    // The adverts after a payout.
    static constexpr const char* kSharePlacement = "DailyBonus";
    static constexpr const char* kNovicePlacement = "NoviceTask";
    static constexpr float kLightTurnSeconds = 2.0f;
    static constexpr int kEnvelopeInCoins = 2;

    engine::Ref<engine::GameObject> bonusObj;
    engine::Ref<engine::ui::Button> noThanksBtn, recordBtn, withdrawBtn;
    engine::Ref<engine::ui::Text> totalBonus, rankText, todayBonusText;
    std::array<engine::Ref<engine::ui::Text>, 3> otherRankText;
    std::shared_ptr<QzDailyBonusConfigModel> configModel;
    engine::Ref<engine::GameObject> bonusRewardObj;
    engine::Ref<engine::ui::Text> bonusAmountText;
    engine::Ref<engine::ui::Button> bonusCloseBtn, bonusWithdrawBtn;
    engine::Ref<engine::GameObject> noviceObj;
    engine::Ref<engine::ui::Text> amountText;
    engine::Ref<engine::Transform> light;
    engine::Ref<engine::ui::Button> noNoviceThanksBtn, noviceWithdrawBtn;
    bool isNoviceShow = false;

    void FlushUI(const std::shared_ptr<QzDailyBonusConfigModel>& info);
    void NoviceStart();
    void BonusRewardStart();
    void OnWithdrawClick();
    void Withdraw();
    void OnNoviceWithdrawClick() { Withdraw(); }
    void OnRecordClick();
    void OnNoThanksBtnClick();
    void CloseView(bool isClickQuit);

    // A rank row's text: prefix, masked name, separator, the symbol and its total.
    static std::string RankRowText(const QzDailBonusRankModel& row, const std::string& symbol);
    // The standing's localised format with its {0} filled by the percentage.
    static std::string RankText(const std::string& format, double myRank);
    // The envelope's amount as shown: coins (no symbol) for an envelope paid in coins, at
    // `rate` coins a unit of cash, else the cash with the symbol.
    static std::string EnvelopeText(const QzDailyBonusConfigModel& info, double rate, const std::string& symbol);

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    // Marks the envelope taken on the shared record, refreshes the page when it is still open,
    // broadcasts the record and clears the points mall's envelope.
    static void EnvelopeTaken(const std::shared_ptr<QzDailyBonusConfigModel>& record,
                              const engine::Ref<QzDailyBonusView>& page);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
