#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/malls/QzMallPageBase.h"
#include "sdk/extends/score/QzWithdrawPage.h"
#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
namespace ui {
class Button;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

// The points mall: the coin balance and its cash value, the new-user envelope block over the
// items, and the convert button that checks an item (balance, limit, adverts, tasks) and starts
// its withdrawal; the rest is the malls' shared page.
class QzPointsMallView : public QzMallPageBase {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/PointsMallView";
    static constexpr float kNoviceShownTop = -446;
    static constexpr float kNoviceHiddenTop = kAreaTop;
    static constexpr const char* kEnvelopeGuideKey = "qz_points_mall_envelope_guide";
    static constexpr const char* kRecordGuideKey = "qz_points_mall_record_guide";
    // Message keys of the strip and the envelope block.
    static constexpr const char* kAdvertKey = "points_mall_more_ads";
    static constexpr const char* kLockKey = "points_mall_lock";
    static constexpr const char* kWithdrawKey = "points_mall_withdraw";
    static constexpr const char* kPendingKey = "record_review";
    static constexpr const char* kGiftCardProcessingKey = "points_mall_giftcard_processing";

    // Template references of the envelope block and the record guide.
    engine::Ref<engine::RectTransform> pointMallRect;
    engine::Ref<engine::GameObject> noviceObj, maskObj, tipsObj;
    engine::Ref<engine::ui::Text> amountText, noviceWithdrawBtnText;
    engine::Ref<engine::ui::Button> noviceWithdrawBtn, tipsBtn, lockBtn;
    engine::Ref<engine::GameObject> withdrawRecordGuideHand, withdrawRecordGuideHand_creditcard;

    int32_t adNumDaily = -1;
    std::optional<QzInvitationAdWithdrawRecord> withdrawRecord;

    QzWithdrawPage* Record() const override;

    void CatatanBtnClick() override;
    void ConvertBtnClick() override;
    void QuestionClick() override;
    void OnCreditClick() override;
    void OnLockClick();
    void NoviceStart();
    void ShowNoviceObj(bool isShow);
    void Withdraw();
    void RefreshHead() override;
    void CheckShowRecordGuide();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
    const Events& ReportEvents() const override;
    std::function<void()> TaskAction(Tasks& task, int p) override;
    void SendSign(std::function<void(int32_t day, bool signResult)> success) override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
