#include "sdk/core/pages/ViewModelBase.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/QzView.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/SceneLevelCounter.h"
#include "sdk/core/diagnostics/reports/TrackModel.h"

namespace Zorvik::Marlo::QzSDK {

double ViewModelBase::Now() { return engine::Time::realtimeSinceStartup(); }

int ViewModelBase::currentLevel() const { return SceneLevelCounter::Get(SceneTypeName(sceneType)); }

void ViewModelBase::SetCurrentLevel(int value) { SceneLevelCounter::Set(SceneTypeName(sceneType), value); }

bool ViewModelBase::IsUpLimit() const {
    if (!SceneConfig || SceneConfig->levelMaxPerDay < 0) return false;
    return currentLevel() >= SceneConfig->levelMaxPerDay;
}

bool ViewModelBase::IsTimeToShow() {
    std::optional<double> since;
    if (lastShowTime) since = Now() - *lastShowTime;
    return gate_.IsTimeToShow(SceneTypeName(sceneType), SceneConfig ? &*SceneConfig : nullptr, currentLevel(), since);
}

bool ViewModelBase::IsShowInterstitialAd() {
    return gate_.IsShowInterstitialAd(SceneTypeName(sceneType), SceneConfig ? &*SceneConfig : nullptr);
}

void ViewModelBase::RefuseAtCap() {
    engine::Log::Info("[ViewModel] {} not shown: daily cap reached", SceneTypeName(sceneType));
    // The caller hears of the refusal, so its flow does not go on as if the page opened.
    if (auto l = listener) l->OnFail(kBlank);
}

bool ViewModelBase::ShowView() {
    if (IsUpLimit()) {
        switch (sceneType) {
            case SceneType::FloatBox:
            case SceneType::BubbleBox:
            case SceneType::OfflineBox:
                RefuseAtCap();
                return false;
            case SceneType::PopupBox:
                if (ShowsLimitTipsAtCap()) QzToastView::ShowLimitTips();
                RefuseAtCap();
                return false;
            default:
                break;  // the page itself refuses its action at the cap
        }
    }
    ReportEvent_pageShow(sceneType);
    auto& manager = SDKUIManager::Instance();
    manager.ShowView(sceneType, listener);
    return manager.IsShow(sceneType);
}

void ViewModelBase::OpenIfDue() {
    if (IsTimeToShow() && ShowView())
        ReqSuccessCallback();
    else
        ReqFailCallback();
}

void ViewModelBase::DestroyView() { SDKUIManager::Instance().DestroyView(sceneType); }

bool ViewModelBase::ViewIsShow(SceneType /*scene*/) const { return SDKUIManager::Instance().IsShow(sceneType); }

void ViewModelBase::SetReqCallBack(Callback success, Callback fail) {
    reqSuccess = std::move(success);
    reqFail = std::move(fail);
}

void ViewModelBase::ReqSuccessCallback() {
    if (auto cb = reqSuccess) cb();
}

void ViewModelBase::ReqFailCallback() {
    if (auto cb = reqFail) cb();
}

void ViewModelBase::ShowLoading() { SDKUIManager::Instance().ShowView(SceneType::Loading, nullptr); }

void ViewModelBase::HideLoading() { SDKUIManager::Instance().HideView(SceneType::Loading); }

int ViewModelBase::GetSpinStatus() const {
    if (IsUpLimit()) return 3;
    return IsAdPlay() ? 2 : 1;
}

void ViewModelBase::ReportEvent_pageShow(SceneType scene) {
    QzView::ReportScene(kPageShowEvent, QzView::ReportNameOf(scene));
}

void ViewModelBase::ReportEvent_spinClick() {
    TrackModel::Values values{{QzView::kSceneKey, QzView::ReportNameOf(sceneType)},
                              {kStatusKey, std::to_string(GetSpinStatus())},
                              {kSignKey, GetSignCheckDay().value_or(kBlank)}};
    TrackModel::ReportEvent(kSpinClickEvent, values, [values] {
        engine::Log::Info("{}{} {}{}", QzView::kReportLogPrefix, kSpinClickEvent, nlohmann::json(values).dump(),
                          QzView::kReportLogSuffix);
    });
}

std::string ViewModelBase::GetReqParam() const {
    auto code = FrameConst::GameCodeOf(sceneType);
    return std::string(kReqParamPrefix) + std::string(code ? GameCodeName(*code) : "") + kReqParamSuffix;
}

}  // namespace Zorvik::Marlo::QzSDK
