#include "sdk/rewards/card/CreditCardMaskListener.h"

#include <memory>

#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {
std::unique_ptr<QzCreaditCardEntranceModle>& Holder() {
    static std::unique_ptr<QzCreaditCardEntranceModle> instance;
    return instance;
}
engine::StaticReset resetModle([] { Holder().reset(); });
}  // namespace

QzCreaditCardEntranceModle& QzCreaditCardEntranceModle::Instance() {
    auto& holder = Holder();
    if (!holder) holder = std::make_unique<QzCreaditCardEntranceModle>();
    return *holder;
}

void CreditCardMaskListener::OnDestroy() {
    if (!_isGuide) return;
    // A copy: the action may set another.
    auto action = QzCreaditCardEntranceModle::Instance().QzCreaditCardEntranceGuide;
    if (action) action();
}

}  // namespace Zorvik::Marlo::QzSDKExtends
