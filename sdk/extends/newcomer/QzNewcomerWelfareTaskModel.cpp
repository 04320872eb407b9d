/*
 * Fetches the programme record, claims tasks and opens the two newcomer pages. ReqConfig keeps a
 * good record in commonData, tells infoSyncListener and then the caller; the task page and the
 * entrance work from copies of that kept record. ReqStar requests a fresh record before the task
 * page is shown, while the intro pop-up is content with a kept one. Replies reach the models
 * through Instance() and so capture no model pointer.
 */
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareEntrance.h"
#include "sdk/extends/score/UserScoreInfo.h"

namespace Zorvik::Marlo::QzSDKExtends {

engine::ui::Event<const QznewcomerTask&>& QzNewcomerWelfareTaskModel::infoSyncListener() {
    static engine::ui::Event<const QznewcomerTask&> listener;
    // Assigning a new event drops the listeners registered on the old one.
    static engine::StaticReset reset([] { listener = engine::ui::Event<const QznewcomerTask&>{}; });
    return listener;
}

engine::ui::Event<int32_t, int32_t>& QzNewcomerWelfareTaskModel::NewcomerWelfareDataListener() {
    static engine::ui::Event<int32_t, int32_t> listener;
    static engine::StaticReset reset([] { listener = engine::ui::Event<int32_t, int32_t>{}; });
    return listener;
}

void QzNewcomerWelfareTaskModel::ReqConfig(std::function<void(const QznewcomerTask&)> success,
                                           std::function<void(const std::string&)> fail) {
    auto failed = [fail](const std::string& why) {
        if (fail) fail(why);
    };
    auto answer = [success, failed](const std::string& reply) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        if (!envelope.ok()) {
            engine::Log::Info("[QzNewcomerWelfareTaskModel] programme refused: code {} {}", envelope.code,
                              envelope.message);
            // The state is stored before the caller hears of the failure, so a `fail` callback
            // already reads the programme as over.
            if (envelope.code == wire::newcomer::kOverCode) QzNewcomerWelfareEntrance::SetNewcomerWelfareGuide(-1);
            failed(envelope.message);
            return;
        }
        auto record = QznewcomerTask::FromJson(envelope.data);
        if (!record) {
            engine::Log::Info("[QzNewcomerWelfareTaskModel] programme unreadable");
            failed(std::string());
            return;
        }
        // Runs before the listeners, because the entrance reads the install counter while it
        // handles the record.
        UserScoreInfo::CheckInstalledCount();
        auto& model = QzNewcomerWelfareTaskModel::Instance();
        model.commonData = std::move(*record);
        // Listeners and caller get a reference into commonData, which the next good reply
        // overwrites; whoever keeps the record copies it, as the entrance's RefreshData does.
        const QznewcomerTask& kept = *model.commonData;
        infoSyncListener().Invoke(kept);
        if (success) success(kept);
    };
    // When StartOnHost returns false, `fail` is called before ReqConfig returns, so callers must
    // have their state ready first.
    if (!SdkUtil::StartOnHost(SdkUtil::SendGetRequest(QzSDK::FrameConst::ServerHost() + wire::kNewcomerRoute,
                                                      std::nullopt, answer, failed)))
        failed(SdkUtil::kNoHost);
}

// A good claim changes nothing in commonData: its row stays unclaimed there until the next good
// ReqConfig, and the task page marks its own copies.
void QzNewcomerWelfareTaskModel::TakeNewcomerTask(int32_t id, std::function<void()> success,
                                                  std::function<void(const std::string&)> fail) {
    auto failed = [fail](const std::string& why) {
        if (fail) fail(why);
    };
    auto answer = [success, failed](const std::string& reply) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        if (!envelope.ok()) {
            engine::Log::Info("[QzNewcomerWelfareTaskModel] claim refused: {}", envelope.message);
            failed(envelope.message);
            return;
        }
        if (success) success();
    };
    // The claim's body is the one pair itself, not wrapped under the data key.
    std::string body = nlohmann::json{{wire::newcomer::kTaskId, id}}.dump();
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(QzSDK::FrameConst::ServerHost() + wire::kNewcomerTakeRoute,
                                                       body, answer, failed)))
        failed(SdkUtil::kNoHost);
}

void QzNewcomerWelfareTaskModel::Show(Listener caller) {
    OpenFeature(std::move(caller), ExtendsSceneType::NewcomerWelfareTask, ExtendsSceneType::NewcomerWelfareTask);
}

void QzNewcomerWelfareTaskModel::ReqStar(Callback, Callback fail) {
    // The success argument is not used; a good reply opens the view. Callbacks and loading cover
    // are set before ReqConfig, since a request that cannot start fails at once and would
    // otherwise hide the cover before it is shown.
    SetReqCallBack([] { QzNewcomerWelfareTaskModel::Instance().ShowView(); }, std::move(fail));
    ShowLoading();
    ReqConfig(
        [](const QznewcomerTask&) {
            auto& model = QzNewcomerWelfareTaskModel::Instance();
            model.ReqSuccessCallback();
            model.HideLoading();
        },
        [](const std::string&) {
            auto& model = QzNewcomerWelfareTaskModel::Instance();
            model.ReqFailCallback();
            model.HideLoading();
        });
}

void QzNewcomerWelfareModel::Show(Listener caller) {
    auto refuse = [caller] {
        if (caller) caller->OnFail(kBlank);
    };
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::NewcomerWelfare) ||
        ViewIsShow(ExtendsSceneType::NewcomerWelfare) || QzNewcomerWelfareEntrance::NewcomerWelfareGuide() != 0) {
        refuse();
        return;
    }
    // Stored only after the checks, so a refused call leaves the listener of an earlier one in
    // place.
    listener = caller;
    sceneType = ExtendsSceneType::NewcomerWelfare;
    auto& tasks = QzNewcomerWelfareTaskModel::Instance();
    if (tasks.commonData) {
        ShowView();
        return;
    }
    ShowLoading();
    tasks.ReqConfig(
        [](const QznewcomerTask&) {
            auto& model = QzNewcomerWelfareModel::Instance();
            model.HideLoading();
            model.ShowView();
        },
        [refuse](const std::string&) {
            QzNewcomerWelfareModel::Instance().HideLoading();
            refuse();
        });
}

}  // namespace Zorvik::Marlo::QzSDKExtends
