#pragma once
#include <functional>
#include <string>

#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzCommonView.h"
#include "sdk/rewards/withdraw/QzWithdrawInfo.h"

namespace Zorvik::Marlo::QzSDK {

// What every cash-out page shares: the withdrawal being made and its success action, the
// withdrawal's end (success action, then the page closes), closing and leaving by cancel, and
// the pages' reports with the withdrawal context.
class CashOutPage : public QzCommonView {
public:
    static constexpr const char* kWithdrawCancelEvent = "withdraw_cancel";
    static constexpr const char* kInvalidAccountKey = "toast_invalid_account";
    static constexpr const char* kInvalidNameKey = "toast_invalid_name";
    static constexpr float kEntryToastSeconds = 2.0f;

    QzWithdrawInfo _withdrawInfo;
    std::function<void()> _withdrawSuccess;

    // Destroys the page unless it is locked.
    void CloseView();
    // Leaving by cancel: the cancel report, then close.
    void CancelView();

    // Opens the common page of `type` stacked above the open pages and hands it the
    // withdrawal; nullptr when no page came back.
    template <typename Page>
    static Page* Open(SceneCommonType type, QzWithdrawInfo info, std::function<void()> withdrawSuccess) {
        auto* page = dynamic_cast<Page*>(OpenPage(type));
        if (!page) return nullptr;
        page->_withdrawInfo = std::move(info);
        page->_withdrawSuccess = std::move(withdrawSuccess);
        return page;
    }

protected:
    // The end of a withdrawal: `finish` for QzWithdrawUtils::Withdraw. The success action is
    // run even when the page went meanwhile; the page closes either way.
    std::function<void(bool)> DoneAction();
    // Sends the withdrawal with the page's payee-account type set to `withdrawType`.
    void WithdrawAs(const std::string& withdrawType);
    void ReportAccountInput();
    static void ShowEntryToast(const char* textKey);
    static void ShowContent(engine::Transform* content);
    // Registers a page template the first time it is asked for.
    static void RegisterOnce(const char* path, void (*build)(engine::GameObject&));

private:
    static CashOutPage* OpenPage(SceneCommonType type);
};

}  // namespace Zorvik::Marlo::QzSDK
