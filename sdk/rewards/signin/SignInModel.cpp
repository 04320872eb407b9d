/*
 * Answers questions about the sign-in through State(), so an absent configuration needs no
 * separate check, and passes showing on to MiniGameShow.
 */
#include "sdk/rewards/signin/SignInModel.h"

#include "sdk/core/startup/QzSDK.h"
#include "sdk/rewards/minigames/MiniGameShow.h"

namespace Zorvik::Marlo::QzSDK {

const VySignConfig& SignInModel::State() const {
    // Static, so the returned reference stays valid after the call.
    static const VySignConfig empty;
    return config ? *config : empty;
}

void SignInModel::ReqStar(Callback, Callback fail) {
    if (fail) fail();
}

std::optional<std::string> SignInModel::GetSignCheckDay() const { return std::to_string(State().currentDay); }

// Days count from 0, so 6 is the seventh day and 7 means all are used up.
bool SignInModel::IsUpLimit() const { return State().checkedToday == 1 || State().currentDay > kLastDay; }

void SignInModel::Show(std::shared_ptr<SDKViewLifeListener> l) { Show(true, std::move(l)); }

void SignInModel::Show(bool isLimitShow, std::shared_ptr<SDKViewLifeListener> l) {
    // A show that cannot open a new page leaves the earlier flag untouched.
    if (!ViewIsShow(SceneType::SignIn) && QzSDK::SceneEntrance(SceneType::SignIn)) isAutoShow = isLimitShow;
    MiniGameShow::Show(*this, SceneType::SignIn, std::move(l));
}

}  // namespace Zorvik::Marlo::QzSDK
