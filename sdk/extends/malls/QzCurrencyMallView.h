#pragma once
#include <functional>

#include "engine/core/Task.h"
#include "sdk/extends/malls/QzMallPageBase.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The currency mall: the game-coin balance and its cash value over the mall's shared page; the
// convert button checks an offer's tasks, its price and its limit, and a redemption spends the
// price in game coins.
class QzCurrencyMallView : public QzMallPageBase {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/CurrencyMallView";
    static constexpr const char* kTitleKey = "currency_mall_title";
    static constexpr const char* kMoneyKey = "currency_mall_money";
    // Message keys of the strip.
    static constexpr const char* kLowBalanceKey = "currency_mall_low_balance";
    static constexpr const char* kLimitKey = "currency_mall_limit";
    static constexpr const char* kTaskKey = "currency_mall_task";

    QzWithdrawPage* Record() const override;

    void CatatanBtnClick() override;
    void ConvertBtnClick() override;
    void QuestionClick() override;
    void OnCreditClick() override;
    void RefreshHead() override;
    // What a successful withdrawal of entry `index` of `tab` does: count it, spend its price in
    // game coins (down to none), refresh.
    void Redeemed(PointsMallEnum tab, int32_t index);

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
    const Events& ReportEvents() const override;
    void SendSign(std::function<void(int32_t day, bool signResult)> success) override;
    void LayoutTaskPanel() override;
    // Also low when the record has no positive exchange: its coins have no price.
    bool LowBalance(const WithdrawItems& item) const override;

private:
    // The layout fix-up a frame after the rows change: fit the panel, then let the rows' layout
    // group settle a frame with it off.
    engine::Task De();
    engine::Coroutine layout_;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
