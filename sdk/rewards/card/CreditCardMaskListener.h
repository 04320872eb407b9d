#pragma once
#include <functional>

#include "sdk/core/pages/SDKViewLifeListener.h"

namespace Zorvik::Marlo::QzSDKExtends {

// A holder of the card-guide action: callers may set it; it runs when a guide-mode card page
// carrying a CreditCardMaskListener is destroyed. Reset with the statics.
class QzCreaditCardEntranceModle {
public:
    static QzCreaditCardEntranceModle& Instance();
    std::function<void()> QzCreaditCardEntranceGuide;
};

// The listener of the card's gift and mask pages: only the destroyed call acts.
class CreditCardMaskListener : public QzSDK::SDKViewLifeListener {
public:
    explicit CreditCardMaskListener(bool isGuide) : _isGuide(isGuide) {}
    void OnDestroy() override;

private:
    bool _isGuide;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
