#pragma once
#include <string>

#include "engine/core/Object.h"
#include "sdk/core/pages/QzView.h"

namespace engine::ui {
class Text;
}

namespace Zorvik::Marlo::QzSDK {

// The cover shown while an advert loads: the loading text with dots stepping every half
// second and a 15-second count-down that starts again when it runs out. Opened and hidden by
// the advert flow. The dot count and the step time carry over between showings; the
// count-down restarts with each.
class QzAdLoadView : public QzView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/AdLoad";
    static constexpr const char* kTextKey = "ad_loading";
    static constexpr const char* kDot = ".";
    static constexpr float kCountDownSeconds = 15;

    engine::Ref<engine::ui::Text> text;
    float interval = 0.5f;
    float curTime = 0;
    float curCount = 0;
    float totalTime = kCountDownSeconds;

    // The text after `dots` dots with `secondsLeft` on the count-down.
    static std::string Compose(const std::string& base, int dots, float secondsLeft);
    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace Zorvik::Marlo::QzSDK
