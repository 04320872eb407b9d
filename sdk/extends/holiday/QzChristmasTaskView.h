#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzExtendsView.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Zorvik::Marlo::QzSDKExtends {

// The holiday trees: a shake spends a chance and opens the reward box; enough shakes unlock
// the next tree (or an advert does). Three trees side by side in a strip that slides.
class QzChristmasTaskView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDKExtends/UI/ChristmasTask";
    static constexpr const char* kPlacement = "christmas_tree";
    static constexpr const char* kTreeKey = "tree";
    static constexpr const char* kResultKey = "result";
    static constexpr const char* kYes = "yes";
    static constexpr const char* kNo = "no";
    static constexpr float kStride = 750;
    static constexpr float kContentY = -74.2f;
    // Fixed children of a tree object.
    static constexpr const char* kPrizeName = "Prize";
    static constexpr const char* kLockName = "Lock";
    static constexpr const char* kTreeName = "Tree";
    static constexpr const char* kShakeName = "Shake";

    engine::Ref<engine::ui::Button> closeBtn, nextBtn, lastBtn, shakeBtn, videoBtn;
    engine::Ref<engine::ui::Text> tipsText, shakeText, rewardText;
    engine::Ref<engine::RectTransform> treeContent;
    std::vector<engine::Ref<engine::GameObject>> TreesObj;
    int currentIndex = 0;
    int unlockIndex = 0;
    std::array<int, 3> _amounts{20, 50, 100};
    engine::Ref<engine::GameObject> toast;
    engine::Ref<engine::ui::Text> contentText;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float yPos = -100000;
    bool running = false;

    void FlushUI();
    void FlushBtn();
    void OnShakeClick();
    void OnNextBtnClick();
    void OnLastBtnClick();
    void OnVideoBtnCick();
    void PopUp(const std::string& str, bool flip, float duration);
    void ShowToast(const std::string& str, bool flip, float duration) { PopUp(str, flip, duration); }
    void CloseView();

    // The prize amounts of the three trees for an account currency.
    static std::array<int, 3> AmountsFor(const std::string& currency);

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    void Shake(engine::Transform* part, std::function<void()> finish);
    void AfterShake();
    void Slide(float by);
    engine::Task Relayout();
    engine::Task ToastOut(float delay, float end);

    // The template's colours of the pictures that grey while their tree is locked.
    std::map<const engine::ui::Image*, engine::Color> ownColours_;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
