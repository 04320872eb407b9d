/*
 * Opens the daily task list and its guide, and loads the list's record from the server.
 * DailyTaskListener lets another screen take the list's place: the list closes when that screen
 * shows and is opened again when it is destroyed.
 */
#include "sdk/extends/tasks/DailyTaskModel.h"

#include <nlohmann/json.hpp>

#include "protocol/Tasks.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/tasks/QzDailyTaskView.h"

namespace Zorvik::Marlo::QzSDKExtends {

void DailyTaskModel::Show(Listener caller) { OpenFeature(std::move(caller), ExtendsSceneType::DailyTask, std::nullopt); }

void DailyTaskModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    RequestPost(wire::kDailyTaskRoute, [this](const nlohmann::json& data) {
        // Parsed into a local first, so a reply that cannot be read answers false and leaves the
        // earlier commonData in place.
        auto record = VyData_DailyTask::FromJson(data);
        if (!record) return false;
        commonData = std::move(record);
        return true;
    });
}

void DailyTaskModel::ShowGuideView(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::DailyTaskGuide) || ViewIsShow(ExtendsSceneType::DailyTaskGuide)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    // Listener and scene type are set only after the checks pass and before ShowView, which takes
    // no arguments; a refused call leaves both unchanged.
    listener = std::move(caller);
    sceneType = ExtendsSceneType::DailyTaskGuide;
    ShowView();
}

DailyTaskListener::DailyTaskListener(QzDailyTaskView* taskView) : _taskView(taskView) {}

void DailyTaskListener::OnShow() {
    if (auto* view = _taskView.get()) view->CloseView();
}

void DailyTaskListener::OnDestroy() { DailyTaskModel::Instance().Show(nullptr); }

}  // namespace Zorvik::Marlo::QzSDKExtends
