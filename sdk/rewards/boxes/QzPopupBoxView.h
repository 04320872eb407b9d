#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzView.h"

namespace Zorvik::Marlo::QzSDK {

// The pop-up box's page: a closed box idles until tapped, shakes open and leads to the reward
// page. No-thanks may be followed by an interstitial. Locked from the tap until the reward page
// has been asked for.
class QzPopupBoxView : public QzView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/PopupBox";
    static constexpr const char* kIdleClip = "box_idle";
    // Reward-text keys.
    static constexpr const char* kOpenKey = "box_open";
    static constexpr const char* kNoThanksKey = "reward_no_thanks";

    // Set in the page template.
    engine::Ref<engine::ui::Button> boxBtn;
    engine::Ref<engine::ui::Button> boxTextBtn;
    engine::Ref<engine::Transform> openBox;
    engine::Ref<engine::ui::Button> noThanksBtn;
    engine::Ref<engine::ui::Animation> boxAni;

    void CloseView(bool isClickQuit);

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    void OpenBox();
    void PlayOpen();
};

}  // namespace Zorvik::Marlo::QzSDK
