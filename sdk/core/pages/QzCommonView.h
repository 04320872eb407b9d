#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "sdk/core/pages/SDKViewLifeListener.h"
#include "sdk/core/config/SceneType.h"

namespace Zorvik::Marlo::QzSDK {

// Base of every common page. Unlike core pages it holds the banner itself: hidden while the
// page is active, released when it becomes inactive. The page template sets `sceneType`, since
// the page becomes active before the manager sets it again.
//
// A derived page that overrides OnEnable, OnDisable or OnDestroy calls the base.
class QzCommonView : public engine::Component {
public:
    std::shared_ptr<SDKViewLifeListener> listener;
    SceneCommonType sceneType = SceneCommonType::Withdraw;
    bool isLockView = false;

    void Hide();
    void Destroy();
    // Takes the banner again under the current `sceneType` if the page became active under
    // another one (the manager calls it after setting the type).
    void RefreshBanner();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string bannerName_;  // the name the banner was taken under
};

}  // namespace Zorvik::Marlo::QzSDK
