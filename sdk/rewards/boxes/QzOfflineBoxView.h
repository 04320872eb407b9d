#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "sdk/core/pages/QzView.h"

class ButtonCustom;

namespace Zorvik::Marlo::QzSDK {

class GiftItem;

// The offline box's page: a choice of gifts for a returning player. The chosen gift moves to
// the open position, opens, and a second later the reward page opens. No-thanks appears after a
// moment and may be followed by an interstitial. Locked from the pick until the reward page has
// been asked for.
class QzOfflineBoxView : public QzView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/OfflineBox";
    static constexpr int kGifts = 3;
    static constexpr const char* kIdleClip = "gift_idle";
    // Reward-text keys.
    static constexpr const char* kTitleKey = "offline_title";
    static constexpr const char* kNoThanksKey = "reward_no_thanks";

    // Set in the page template.
    std::array<engine::Ref<GiftItem>, kGifts> items;
    engine::Ref<ButtonCustom> noThankBtn;
    engine::Vector3 openAwardPos{0, 51, 0};

    void CloseView(bool isClickQuit);

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    void Pick(int32_t index);
    void PlayMove(GiftItem& gift);
    void OpenSettle();
};

}  // namespace Zorvik::Marlo::QzSDK
