#pragma once
#include "engine/core/Component.h"

namespace Zorvik::Marlo::QzSDK {

// The loading cover around server requests, for every layer of the reward code.
class QzSDKCommon : public engine::Component {
public:
    static void ShowLoading();
    static void HideLoading();
};

}  // namespace Zorvik::Marlo::QzSDK
