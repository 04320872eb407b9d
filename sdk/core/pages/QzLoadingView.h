#pragma once
#include "sdk/core/pages/QzView.h"

namespace Zorvik::Marlo::QzSDK {

// The loading cover shown around server requests (QzSDKCommon::ShowLoading / HideLoading). It
// has no behaviour: a dimmed screen that takes every tap, with a spinner and the loading text.
class QzLoadingView : public QzView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/Loading";
    static constexpr const char* kTextKey = "loading";

    static void RegisterTemplate();
};

}  // namespace Zorvik::Marlo::QzSDK
