#pragma once
#include <limits>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzView.h"

class ButtonCustom;

namespace Zorvik::Marlo::QzSDK {

class ScrollMachine;

// The slot page: three reels and a spin button. A spin plays a rewarded video, then the reels
// scroll one after another and stop on the drawn award, and the reward page claims the slot
// reward. A round and a daily cap limit the spins; the page closes when the round is used up.
class QzSlotView : public QzView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/Slot";
    static constexpr const char* kPlacement = "Slot";
    static constexpr const char* kPlaysKey = "slot_plays";
    // Placeholders: spins done, spins allowed.
    static constexpr const char* kPlaysSuffix = " {0}/{1}";
    static constexpr int kUnlimitedRound = 999;
    static constexpr float kEndSeconds = 1;
    // Quick taps on the debug control open the log console.
    static constexpr double kDebugTapSeconds = 0.25;
    static constexpr int kDebugTaps = 8;

    engine::Ref<engine::ui::Button> backBtn;
    engine::Ref<engine::ui::Text> currentText;
    engine::Ref<ButtonCustom> playBtn;
    engine::Ref<engine::GameObject> videoObj;
    engine::Ref<ScrollMachine> match1;
    engine::Ref<ScrollMachine> match2;
    engine::Ref<ScrollMachine> match3;
    int playTimes = 0;
    int levelMaxPerRound = -1;
    int click = 0;
    // On the monotonic clock of the models; long ago after construction.
    double lastClickTime = -std::numeric_limits<double>::infinity();

    void Layout();
    void UpdateBtn();
    void Play();
    void StartScroll();
    void Close(bool isClick);
    void OpenDebug();

    // "{0}"/"{1}" of a pattern filled with the two numbers (other text kept as it stands).
    static std::string FillPlays(const std::string& pattern, int done, int allowed);

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    engine::Task PlayEnd();
};

}  // namespace Zorvik::Marlo::QzSDK
