/*
 * Runs the stored guide action when a page whose listener was made in guide mode is destroyed;
 * other listeners do nothing, and an empty action is skipped.
 */
#include "sdk/rewards/card/CreditCardMaskListener.h"

#include <memory>

#include "engine/core/StaticInstance.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzCreaditCardEntranceModle& QzCreaditCardEntranceModle::Instance() { return engine::StaticInstance<QzCreaditCardEntranceModle>::Get(); }

void CreditCardMaskListener::OnDestroy() {
    if (!_isGuide) return;
    // A copy: the action may set another.
    auto action = QzCreaditCardEntranceModle::Instance().QzCreaditCardEntranceGuide;
    if (action) action();
}

}  // namespace Zorvik::Marlo::QzSDKExtends
