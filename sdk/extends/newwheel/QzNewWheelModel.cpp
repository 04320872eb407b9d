/*
 * Decides whether the wheel may open, fetches its configuration and sends its spins. Show runs
 * through the entrance check, the SDK configuration, the show gate and the wheel's own
 * configuration, and only then opens the page. A refusal at any of these steps clears isPlay and
 * tells the listener. The page reads ItemConfig and SceneConfig from the single instance, spins
 * through ReqFinished and calls MarkClosed, whose time feeds the next gate check.
 */
#include "sdk/extends/newwheel/QzNewWheelModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/JsonFields.h"
#include "foundation/ReplyEnvelope.h"
#include "protocol/NewWheel.h"
#include "sdk/core/diagnostics/reports/SDKReport.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/HeaderUtils.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/core/startup/SceneLevelCounter.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/score/UserScoreInfo.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace nw = wire::newwheel;

// Fills a local value and hands it over only when every field was read, so a malformed reply
// leaves out untouched.
bool QzNewWheelConfigs::Read(const nlohmann::json& data, QzNewWheelConfigs& out) {
    QzNewWheelConfigs c;
    bool ok = data.is_object() && JsonFields::Read(data, nw::kId, c.id) &&
              JsonFields::ReadList(data, nw::kWheelRewards, c.wheelRewards, [](const nlohmann::json& j, QzNewWheelInfo& s) {
                  return JsonFields::Read(j, nw::kId, s.id) && JsonFields::Read(j, nw::kTitle, s.title) &&
                         JsonFields::Read(j, nw::kRate, s.rate) && JsonFields::Read(j, nw::kType, s.type) &&
                         JsonFields::Read(j, nw::kWeight, s.weight);
              });
    if (ok) out = std::move(c);
    return ok;
}

// As with the configuration, one unreadable field refuses the whole reward and out keeps its old
// value.
bool QzNewWheelReward::Read(const nlohmann::json& data, QzNewWheelReward& out) {
    QzNewWheelReward r;
    bool ok = data.is_object() && JsonFields::Read(data, nw::kWheelId, r.wheelId) &&
              JsonFields::Read(data, nw::kAddBonus, r.addBonus) && JsonFields::Read(data, nw::kAddCoin, r.addCoin) &&
              JsonFields::Read(data, nw::kBonus, r.bonus) && JsonFields::Read(data, nw::kCoin, r.coin) &&
              JsonFields::Read(data, nw::kWithdrawAmount, r.withdrawAmount);
    if (ok) out = r;
    return ok;
}

int QzNewWheelModel::currentLevel() { return QzSDK::SceneLevelCounter::Get(QzSDK::QzSDK::kNewLuckyWheel); }

void QzNewWheelModel::SetCurrentLevel(int value) {
    QzSDK::SceneLevelCounter::Set(QzSDK::QzSDK::kNewLuckyWheel, value);
}

// Holds its own copy during the call, so the member may be replaced while OnFail runs.
void QzNewWheelModel::Refuse() {
    if (auto l = listener) l->OnFail(kBlank);
}

void QzNewWheelModel::Show(Listener caller) {
    // Only the new caller hears of this refusal. The stored listener belongs to the page that may
    // be open and isn't touched.
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::NewLuckyWheel) || ViewIsShow(ExtendsSceneType::NewLuckyWheel)) {
        if (caller) caller->OnFail(kBlank);
        // The spin asked for by Play waits for an opening that did not happen.
        isPlay = false;
        return;
    }
    // Stored before the requests start, because the later steps report through the member and not
    // through caller.
    listener = std::move(caller);
    sceneType = ExtendsSceneType::NewLuckyWheel;
    QzSDK::EnterSDKConfigManager::Instance().GetConfig([](const QzSDK::QzEnterSdkConfig* config) {
        auto& m = QzNewWheelModel::Instance();
        if (!config) {
            m.isPlay = false;
            m.Refuse();
            return;
        }
        // Must be set before the gate check, which reads it, and it stays for the page's spin
        // limits and reward options.
        m.SceneConfig = QzSDK::EnterSDKConfigManager::Instance().GetGameSceneConfig(kGameCode);
        if (!m.IsTimeToShow()) {
            m.isPlay = false;
            m.Refuse();
            return;
        }
        m.ReqStar([] { QzNewWheelModel::Instance().ShowView(); },
                  [] {
                      auto& model = QzNewWheelModel::Instance();
                      model.isPlay = false;
                      model.Refuse();
                  });
    });
}

// The flag goes up before Show, since Show clears it on refusal. If the page opens, its Start uses
// the flag up.
void QzNewWheelModel::Play(Listener caller) {
    isPlay = true;
    Show(std::move(caller));
}

void QzNewWheelModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    ReqConfig(
        [](const QzNewWheelConfigs& config) {
            auto& m = QzNewWheelModel::Instance();
            HideLoading();
            // Stored before the success callback, which opens the page that builds its segments
            // from it.
            m.ItemConfig = config;
            m.ReqSuccessCallback();
        },
        [](const std::string&) {
            auto& m = QzNewWheelModel::Instance();
            HideLoading();
            m.ReqFailCallback();
        });
}

void QzNewWheelModel::ReqConfig(std::function<void(const QzNewWheelConfigs&)> success,
                                std::function<void(const std::string&)> fail) {
    auto onReply = [success, fail](const std::string& text) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        QzNewWheelConfigs config;
        // A reply that arrives but is refused or can't be read takes the same fail path as a
        // broken connection.
        if (!envelope.ok() || !QzNewWheelConfigs::Read(envelope.data, config)) {
            engine::Log::Info("[QzNewWheelModel] configuration refused: code {} {}", envelope.code, envelope.message);
            if (fail) fail(envelope.message);
            return;
        }
        if (success) success(config);
    };
    auto onFail = [fail](const std::string& error) {
        engine::Log::Info("[QzNewWheelModel] configuration failed: {}", error);
        if (fail) fail(error);
    };
    // When the request can't be started no callback will come, so the failure is reported by hand.
    // ReqStar needs this to hide the loading screen.
    if (!SdkUtil::StartOnHost(SdkUtil::SendGetRequest(QzSDK::FrameConst::ServerHost() + wire::kNewWheelConfigRoute,
                                                      std::nullopt, onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

void QzNewWheelModel::ReqFinished(std::function<void(const QzNewWheelReward&)> success,
                                  std::function<void(const std::string&)> fail) {
    // Has to run before the request is built.
    QzSDK::HeaderUtils::ChangeHeader();
    double started = engine::Time::realtimeSinceStartup();
    std::string body = nlohmann::json{{ReplyEnvelope::kDataKey, {{nw::kGameKey, nw::kGameValue}}}}.dump();
    // Both reply handlers hide it again, as does the path without a host, which goes through
    // onFail.
    ShowLoading();
    auto onReply = [success, fail, started](const std::string& text) {
        HideLoading();
        double seconds = engine::Time::realtimeSinceStartup() - started;
        ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        QzNewWheelReward reward;
        if (!envelope.ok() || !QzNewWheelReward::Read(envelope.data, reward)) {
            // Tracked only when a reply came and was refused; a failed connection isn't timed.
            QzSDK::SDKReport::TrackAdRebate(seconds, false);
            engine::Log::Info("[QzNewWheelModel] spin refused: code {} {}", envelope.code, envelope.message);
            if (fail) fail(envelope.message);
            return;
        }
        // addCoin decides whether the score changes, while coin and bonus are the values handed
        // over. This happens when the reply arrives, before the wheel has turned.
        if (reward.addCoin > 0) UserScoreInfo::UpdateScore(reward.coin, reward.bonus);
        if (success) success(reward);
    };
    auto onFail = [fail](const std::string& error) {
        HideLoading();
        engine::Log::Info("[QzNewWheelModel] spin failed: {}", error);
        if (fail) fail(error);
    };
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(QzSDK::FrameConst::ServerHost() + wire::kNewWheelSpinRoute,
                                                       std::move(body), onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

bool QzNewWheelModel::IsTimeToShow() {
    // Stays empty until the page has closed once in this run, so the gate can tell "never closed"
    // from "closed 0 seconds ago".
    std::optional<double> since;
    if (lastShowTime) since = engine::Time::realtimeSinceStartup() - *lastShowTime;
    return gate_.IsTimeToShow(QzSDK::ExtendsSceneTypeName(sceneType), SceneConfig ? &*SceneConfig : nullptr,
                              currentLevel(), since);
}

bool QzNewWheelModel::IsShowInterstitialAd() {
    return gate_.IsShowInterstitialAd(QzSDK::ExtendsSceneTypeName(sceneType), SceneConfig ? &*SceneConfig : nullptr);
}

void QzNewWheelModel::MarkClosed() { lastShowTime = engine::Time::realtimeSinceStartup(); }

}  // namespace Zorvik::Marlo::QzSDKExtends
