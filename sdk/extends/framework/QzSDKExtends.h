#pragma once
#include "sdk/core/config/SceneType.h"

namespace Zorvik::Marlo::QzSDKExtends {

using QzSDK::ExtendsSceneType;

// The extensions' gate and loading cover. The gate answers from the login record whether the
// server switched a page's feature on for this player: a switch is on only when it is exactly
// 1, and without a login record everything is off. The offerwall's pages also need the
// device's advertising id, asked first.
class QzSDKExtends {
public:
    static bool SceneEntrance(ExtendsSceneType type);
    // The reward layer's loading cover (the core's Loading page), without a listener.
    static void ShowLoading();
    static void HideLoading();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
