#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "sdk/core/pages/SDKViewLifeListener.h"
#include "sdk/core/config/SceneType.h"

namespace Zorvik::Marlo::QzSDK {

// Base of every extension page: the fields the UI manager sets, the close calls, the two
// closing reports and the banner while the page is active (as QzCommonView). The extensions
// derive their pages from it.
//
// A derived page that overrides OnEnable, OnDisable or OnDestroy calls the base.
class QzExtendsView : public engine::Component {
public:
    static constexpr const char* kPageQuitEvent = "sdk_extends_page_quit";
    static constexpr const char* kCancelEvent = "sdk_extends_button_cancel";

    std::shared_ptr<SDKViewLifeListener> listener;
    ExtendsSceneType sceneType = ExtendsSceneType::None;
    bool isLockView = false;

    void Hide();
    void Destroy();
    // Takes the banner again under the current `sceneType` if the page became active under
    // another one (the manager calls it after setting the type).
    void RefreshBanner();
    void ReportEvent_pageQuitClick();
    void ReportEvent_buttomClickCancel();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string bannerName_;
};

}  // namespace Zorvik::Marlo::QzSDK
