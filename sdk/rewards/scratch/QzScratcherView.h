#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzView.h"

class ButtonCustom;

namespace Zorvik::Marlo::QzSDK {

class ScratcherCard;

// The scratch-card page: the front card, unlocked by a rewarded video and rubbed away, over
// the back card that waits. At the threshold the award cells animate and the reward page
// claims the scratch-card reward; a round and a daily cap limit the cards, and a closing
// settlement page flips the cards.
class QzScratcherView : public QzView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/ScratchCard";
    static constexpr const char* kPlacement = "ScratchCard";
    // Texts and keys of the page.
    static constexpr const char* kLimitTipKey = "scratch_limit_tip";
    static constexpr const char* kVideoTipKey = "scratch_video_tip";
    static constexpr const char* kGuideDoneKey = "qz_scratch_guide_done";
    static constexpr const char* kButtonEvent = "sdk_scratch_button";
    static constexpr const char* kStartEvent = "sdk_scratch_start";
    static constexpr const char* kEndEvent = "sdk_scratch_end";
    static constexpr const char* kUnlockKey = "unlock";
    static constexpr const char* kUnlockedText = "unlocked";
    static constexpr const char* kNotUnlockedText = "not_unlocked";
    static constexpr const char* kCardIndexKey = "card_index";
    static constexpr const char* kGameKey = "game";
    static constexpr int kUnlimitedRound = 999;
    static constexpr float kEndSeconds = 1;
    static constexpr float kFlipSeconds = 0.5f;
    static constexpr float kBackScale = 0.92f;
    static constexpr float kGuideSeconds = 2;

    engine::Ref<ButtonCustom> closeBtn;
    engine::Ref<ScratcherCard> currentCard;
    engine::Ref<ScratcherCard> nextCard;
    engine::Ref<engine::ui::Text> cardsLeftText;
    engine::Ref<engine::GameObject> lockView;
    engine::Ref<ButtonCustom> videoBtn;
    engine::Ref<engine::ui::Text> tipsText;
    engine::Ref<engine::GameObject> guideView;
    engine::Ref<engine::GameObject> handObj;
    // The hand's track, relative to the UI camera.
    struct Path {
        std::vector<engine::Vector3> nodes;
    } path;
    int curCardIndex = 0;
    int nextCardIndex = 1;
    int totalCardNum = 8;
    int playTimes = 0;
    int levelMaxPerRound = -1;
    engine::Vector3 currentCardPos;
    engine::Vector3 nextCardPos;
    bool isCardEventBind = false;
    std::vector<int> readyReportList;

    void Layout();
    void CardInit();
    void UpdateLockView();
    void GuideCheck(bool isAdBack);
    void UpdateLeftCard();
    void CardEventBind();
    void CurCardUpdate(int cardId, bool isLockEaser);
    void NextCardUpdate(int cardId);
    void VedioClick();
    void EaserStart();
    void EaserEnd();
    void EaserProgressUpdate(double percent);
    void SettlementComplete();
    void CloseView(bool isClick);
    void ReportEvent_scratchButtomClick(bool isUnLock);

    // The index after `n`: wraps at the smaller of the round's cards and the covers.
    int NextIndex(int n) const;

    static void RegisterTemplate();
    // The art the page's first open would otherwise make, queued with the templates' work.
    static void RegisterPreparations();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task UpdateFingerGuide();
    engine::Task GameEnd();
    void Report(const std::string& eventName, const std::map<std::string, std::string>& values);

    int settlementListener = 0;
    bool started = false;
};

}  // namespace Zorvik::Marlo::QzSDK
