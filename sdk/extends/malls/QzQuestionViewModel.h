#pragma once
#include "foundation/DateTime.h"
#include "sdk/extends/framework/ViewModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

// Customer service's question page, and the daily limit of mails to support shared by it and
// the answer page. The page opens with the points mall's gate. Reset with the statics.
class QzQuestionViewModel : public ViewModel<QzQuestionViewModel> {
public:
    static constexpr int kDailyMails = 5;
    static constexpr const char* kCountKey = "qz_question_count";
    static constexpr const char* kYearKey = "qz_question_year";
    static constexpr const char* kMonthKey = "qz_question_month";
    static constexpr const char* kDayKey = "qz_question_day";

    void Show(Listener listener) override;
    void ReqStar(Callback success, Callback fail) override;

    // Whether another mail may go today (a new local day starts the count again).
    static bool CanSendMall();
    static bool CanSendMall(const DateTime& today);

    static int QuestionCount();
    static void SetQuestionCount(int value);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
