#pragma once
#include <memory>

#include "sdk/core/pages/SDKViewLifeListener.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The support questions (customer service), as far as the reward pages call them: opening the
// question page. The page's row and template come with the malls.
class QzQuestionViewModel {
public:
    // Opens the question page unless it is open already; fails (OnFail with the blank text, when
    // a listener is given) whenever it does not open, also when the page has no row yet.
    static void Show(std::shared_ptr<QzSDK::SDKViewLifeListener> listener);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
