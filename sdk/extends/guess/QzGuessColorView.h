#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/guess/QzGuessColorModel.h"

namespace engine {
class GameObject;
class RectTransform;
namespace render {
class Sprite;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

// The guess-the-card page: four face-down cards to pick from, the history of earlier result
// cards, and the reveal of the result card (a count-down behind a cover that slides away)
// before the reward is paid. While a play is under way the page is locked: card taps and the
// back button do nothing.
class QzGuessColorView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/GuessColorView";
    static constexpr const char* kGuideSeenKey = "qz_guess_color_guide_seen";
    static constexpr const char* kAdPlacement = "GuessColor";
    static constexpr const char* kRewardTypeKey = "rewardType";
    static constexpr const char* kCashWithdrawType = "guess_color";
    static constexpr const char* kMarkChild = "Last";
    static constexpr const char* kWinKey = "guess_win";
    static constexpr const char* kNoneKey = "guess_none";
    static constexpr float kGreyTint = 79.0f / 255.0f;
    static constexpr double kGuideStep = 2.24;
    // The reveal: the result card and the count-down, then the cover slides and fades.
    static constexpr double kRevealSeconds = 0.2 + 1 + 4 * 1 + 2 + 1;

    engine::Ref<engine::ui::Button> backBtn;
    std::array<engine::Ref<engine::ui::Button>, wire::guess::kCards> chooseBtns;
    engine::Ref<engine::ui::Image> rewardTexture;
    engine::TemplateBuilder historyItem;
    engine::Ref<engine::GameObject> tipsObj, historyContent;
    std::vector<std::shared_ptr<engine::render::Sprite>> pokersBig, pokersSmall, NumSprites;
    engine::Ref<engine::ui::Image> jokerImg, numImg;
    engine::Ref<engine::ui::Text> rewardText, numText;
    engine::Ref<engine::RectTransform> mask;
    engine::Ref<engine::ui::Image> maskImage;
    engine::Ref<engine::GameObject> tipsHand;
    engine::Coroutine guide;
    bool isLoadFail = false;

    void OnChooseClick(int32_t index);
    void AddHistory(int32_t rewardId, bool isLast);
    engine::Task ShowHandGuide();
    engine::Task GameEnd(QzGuessColorReward reward);
    void CloseView(bool isClick);
    // Whether card `index` (from 1) still takes a tap.
    bool CardLive(int32_t index) const;

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    void Play(int32_t index);
    void Unlock() { isLockView = false; }
    void WireCard(int32_t index);
    void PayReward(const QzGuessColorReward& reward);
    std::array<bool, wire::guess::kCards> live_{};
    // The hand's glide to the next card: one tween, played again for each card.
    engine::tween::Tween handMove_;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
