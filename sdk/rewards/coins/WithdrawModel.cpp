/*
 * Opens the native withdraw page and, whatever status comes back, asks for the accounts again
 * before passing the status on, without waiting for their answers.
 */
#include "sdk/rewards/coins/WithdrawModel.h"

#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/coins/ScoreInfoSys.h"

namespace Zorvik::Marlo::QzSDK {

void WithdrawModel::OpenWithdraw(const std::string& sysCode, std::function<void(const std::string&)> callback) {
    Platform::PlatformUtil::GetInstance().OpenWithdraw(sysCode, [callback = std::move(callback)](const std::string& status) {
        ScoreInfoSys::UpdateUserAllScoreInfo();
        if (callback) callback(status);
    });
}

}  // namespace Zorvik::Marlo::QzSDK
