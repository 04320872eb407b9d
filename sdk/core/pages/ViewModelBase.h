#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/config/QzGameSceneConfig.h"
#include "sdk/core/pages/SDKViewLifeListener.h"
#include "sdk/core/pages/ShowGate.h"
#include "sdk/core/config/SceneType.h"

namespace Zorvik::Marlo::QzSDK {

// What every core reward feature shares (see ViewModel<T> for the singleton): its show gating
// (first appearance, lock count, lock interval, daily cap), the interstitial cadence on
// closing, its daily count in preferences, the stored request callbacks, its reports and the
// calls that open, test and close its page.
//
// A derived model sets `sceneType` in its constructor and `SceneConfig` before gating; without
// a SceneConfig the feature is never gated. Counters and lastShowTime live for the run only.
class ViewModelBase {
public:
    using Callback = std::function<void()>;

    // The one empty text: the failure text of a refused show.
    static constexpr const char* kBlank = "";
    static constexpr const char* kPageShowEvent = "sdk_page_show";
    static constexpr const char* kSpinClickEvent = "sdk_spin_click";
    static constexpr const char* kStatusKey = "status";
    static constexpr const char* kSignKey = "sign_day";
    static constexpr const char* kReqParamPrefix = "{\"gameCode\":\"";
    static constexpr const char* kReqParamSuffix = "\"}";

    std::optional<QzGameSceneConfig> SceneConfig;
    std::shared_ptr<SDKViewLifeListener> listener;
    SceneType sceneType = SceneType::None;
    // When the feature was last shown or used, on the monotonic clock (seconds since start);
    // none counts as long ago. Intervals never follow changes of the wall clock.
    std::optional<double> lastShowTime;

    virtual ~ViewModelBase() = default;

    // The clock of lastShowTime.
    static double Now();
    void MarkShown() { lastShowTime = Now(); }

    // The feature's daily count, kept in preferences per page type.
    int currentLevel() const;
    void SetCurrentLevel(int value);

    virtual void ReqStar(Callback success, Callback fail) = 0;
    virtual std::optional<std::string> GetSignCheckDay() const { return std::nullopt; }
    virtual void ReqFinished(Callback success, Callback fail) = 0;
    // At the daily cap (never without a SceneConfig or with a negative cap).
    virtual bool IsUpLimit() const;
    virtual void Show(std::shared_ptr<SDKViewLifeListener> listener) = 0;

    // May the page open now? Counts the call; refusals are logged, never errors.
    bool IsTimeToShow();
    // Is an interstitial due as the page closes? Counts the call when a SceneConfig is set.
    bool IsShowInterstitialAd();
    // Opens the page unless the daily cap stops it: the floating, bubble and offline boxes, and
    // the pop-up box (with the limit toast while it is loading), are refused at the cap, and
    // the listener hears OnFail with the blank text. Answers whether the page is open now.
    bool ShowView();
    // The end of a derived model's ReqStar once SceneConfig is set: when the gating lets the
    // page in and the page opens, the stored success callback; otherwise the failure one.
    void OpenIfDue();
    void DestroyView();
    // Whether this model's page is open; the argument is not consulted.
    bool ViewIsShow(SceneType scene) const;

    void SetReqCallBack(Callback success, Callback fail);
    void ReqSuccessCallback();
    void ReqFailCallback();
    void ShowLoading();
    void HideLoading();
    bool IsAdPlay() const { return true; }
    void ReportEvent_spinClick();
    std::string GetReqParam() const;
    virtual void ShowSettlement() {}
    void SyncCoin() {}

    int firstOpenTimes() const { return gate_.firstOpenTimes(); }
    int openTimes() const { return gate_.openTimes(); }
    int firstSceneCloseTime() const { return gate_.firstSceneCloseTime(); }
    int sceneCloseTime() const { return gate_.sceneCloseTime(); }

protected:
    // The pop-up box answers its loading flag: a refusal at the cap then shows the limit toast.
    virtual bool ShowsLimitTipsAtCap() const { return false; }

private:
    int GetSpinStatus() const;
    void ReportEvent_pageShow(SceneType scene);
    void RefuseAtCap();

    ShowGate gate_;
    Callback reqSuccess;
    Callback reqFail;
};

}  // namespace Zorvik::Marlo::QzSDK
