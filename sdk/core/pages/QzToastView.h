#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzView.h"

namespace Zorvik::Marlo::QzSDK {

// The reward layer's toast: a box that fades in while rising 30 units into place, stays, and
// fades out while rising 30 more. The page opens with the first toast and then stays open,
// transparent and letting taps through, for the whole run.
//
// A toast shown while one is on screen replaces its text at once and restarts the stay time
// from then, coming back in if it was already leaving, so a late replacement is read for its
// full time rather than flashing out. Animations run on unscaled time: a paused game still sees
// its toasts leave.
class QzToastView : public QzView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/Toast";
    static constexpr float kUnread = -100000;
    static constexpr float kMove = 30;
    static constexpr float kFadeSeconds = 0.3f;
    // The resting height of the box in its template.
    static constexpr float kRestHeight = -560;

    // Language keys of the fixed-text toasts.
    static constexpr const char* kLimitTipsKey = "toast_limit_tips";
    static constexpr const char* kWithdrawLimitKey = "toast_withdraw_limit";
    static constexpr const char* kWithdrawTotalLimitKey = "toast_withdraw_total_limit";
    static constexpr const char* kEmailFailKey = "toast_email_fail";
    static constexpr const char* kWithdrawSuccessKey = "toast_withdraw_success";
    static constexpr const char* kBindLimitKey = "toast_bind_limit";
    static constexpr const char* kWithdrawFailedKey = "toast_withdraw_failed";
    static constexpr const char* kNetworkErrorKey = "network_error";

    enum class Phase { Idle, In, Stay, Out };

    engine::Ref<engine::RectTransform> toast;
    engine::Ref<engine::ui::Text> contentText;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float yPos = kUnread;
    bool running = false;

    // The toast page, once created (nullptr before, and after it is gone).
    static QzToastView* Instance();

    // Shows `str` for `duration` seconds, mirrored below/above the centre line when `flip`.
    // Opens the toast page when it is not open; without a page (no configuration) the text is
    // dropped with a warning.
    static void Show(const std::string& str, bool flip, float duration);
    static void ShowLimitTips();
    static void ShowWithdrawLimit();
    static void ShowWithdrawTotalLimit();
    static void ShowEmailFail();
    static void ShowWithdrawSuccess();
    static void ShowBindLimit();
    static void ShowWithdrawFailed();
    static void ShowNetworkError();

    void PopUp(const std::string& str, bool flip, float duration);
    Phase phase() const { return phase_; }

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply(float alpha, float height);
    float CurrentHeight() const;
    float CurrentAlpha() const;

    Phase phase_ = Phase::Idle;
    float target_ = 0;       // resting height of the current toast
    float duration_ = 0;     // seconds on screen, from the latest text
    float shownFor_ = 0;     // seconds since the latest text
    float phaseTime_ = 0;    // seconds into the current fade
    float fromAlpha_ = 0, fromHeight_ = 0;
};

}  // namespace Zorvik::Marlo::QzSDK
