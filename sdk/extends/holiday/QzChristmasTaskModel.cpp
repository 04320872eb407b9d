/*
 * Keeps the event's progress: the counters live in Prefs, while the configuration is fetched from
 * the server and held in Config. AddChristmasTaskLevel turns finished levels into shake chances,
 * and Show fetches the configuration before the tree page opens. A growth of the chances is passed
 * to subscribers such as the entrance button.
 */
#include "sdk/extends/holiday/QzChristmasTaskModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/JsonFields.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "protocol/Holiday.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace hd = wire::holiday;

namespace {
constexpr const char* kLevelKey = "qz_christmas_level";
constexpr const char* kCurrentLevelKey = "qz_christmas_current_level";
constexpr const char* kCanShakeKey = "qz_christmas_can_shake_times";
constexpr const char* kHasShakeKey = "qz_christmas_has_shake_times";
}  // namespace

// Fills a local object and moves it to out only when every read succeeded, so a refused
// configuration leaves out as it was.
bool QzChristmasConfigModel::Read(const nlohmann::json& data, QzChristmasConfigModel& out) {
    std::string text;
    if (!data.is_object() || !JsonFields::Read(data, hd::kConfigKey, text)) return false;
    auto outer = JsonFields::ParseObject(text);
    if (!outer) return false;
    auto inner = outer->find(hd::kConfigKey);
    if (inner == outer->end() || !inner->is_object()) return false;
    QzChristmasConfigModel c;
    bool ok = JsonFields::Read(*inner, hd::kLevel, c.level) && JsonFields::Read(*inner, hd::kTitle, c.title) &&
              JsonFields::ReadList(*inner, hd::kTrees, c.Trees, [](const nlohmann::json& j, QzChristmasTree& t) {
                  return JsonFields::Read(j, hd::kUnlockLevel, t.unlockLevel) && JsonFields::Read(j, hd::kVideo, t.video);
              });
    if (ok) out = std::move(c);
    return ok;
}

// -1 means that no configuration has been stored yet, and makes AddChristmasTaskLevel ask the
// server.
int QzChristmasTaskModel::level() { return engine::Prefs::GetInt(kLevelKey, -1); }
void QzChristmasTaskModel::SetLevel(int v) { engine::Prefs::SetInt(kLevelKey, v); }
int QzChristmasTaskModel::currentLevel() { return engine::Prefs::GetInt(kCurrentLevelKey, 0); }
void QzChristmasTaskModel::SetCurrentLevel(int v) { engine::Prefs::SetInt(kCurrentLevelKey, v); }
int QzChristmasTaskModel::CanShakeTimes() { return engine::Prefs::GetInt(kCanShakeKey, 0); }
int QzChristmasTaskModel::HasShakeTimes() { return engine::Prefs::GetInt(kHasShakeKey, 0); }
void QzChristmasTaskModel::SetHasShakeTimes(int v) { engine::Prefs::SetInt(kHasShakeKey, v); }

// Stores before telling, so a listener that reads CanShakeTimes sees the new value. Only growth is
// told: 2 to 3 calls the listeners with 3, while spending from 3 to 2 is silent.
void QzChristmasTaskModel::SetCanShakeTimes(int v) {
    const int before = CanShakeTimes();
    engine::Prefs::SetInt(kCanShakeKey, v);
    if (v > before) {
        // The loop runs over a copy because a listener may subscribe or unsubscribe while it is
        // called, which would change the map under the loop.
        auto listeners = shakeTimeUpdate_;
        for (auto& [key, fn] : listeners)
            if (fn) fn(v);
    }
}

// Keys rise and aren't reused, so an old key can't remove a later listener.
int QzChristmasTaskModel::SubscribeShakeTimeUpdate(std::function<void(int)> listener) {
    shakeTimeUpdate_[nextKey_] = std::move(listener);
    return nextKey_++;
}

void QzChristmasTaskModel::UnsubscribeShakeTimeUpdate(int key) { shakeTimeUpdate_.erase(key); }

std::string QzChristmasTaskModel::NoChanceText(const std::string& title, int levelsLeft) {
    // Only a literal {0}: a title is text from the server, never a format.
    std::string out = title;
    const std::string mark = "{0}", value = std::to_string(levelsLeft);
    // The search resumes behind the inserted number. With 3 levels left, "{0} more, just {0}"
    // becomes "3 more, just 3".
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + value.size()))
        out.replace(at, mark.size(), value);
    return out;
}

// The page opens only once the configuration has arrived, because it reads Config when it starts.
// A refused entrance, a page already up and a failed request all end in OnFail.
void QzChristmasTaskModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::ChristmasTask) || ViewIsShow(ExtendsSceneType::ChristmasTask)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::ChristmasTask;
    ReqStar([] { QzChristmasTaskModel::Instance().ShowView(); },
            [caller] {
                if (caller) caller->OnFail(kBlank);
            });
}

void QzChristmasTaskModel::ReqStar(Callback success, Callback fail) {
    // The callbacks are stored first because ReqConfig can fail before it returns, when the
    // request can't be started.
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    ReqConfig(
        [](const QzChristmasConfigModel&) {
            HideLoading();
            QzChristmasTaskModel::Instance().ReqSuccessCallback();
        },
        [](const std::string&) {
            HideLoading();
            QzChristmasTaskModel::Instance().ReqFailCallback();
        });
}

void QzChristmasTaskModel::ReqConfig(std::function<void(const QzChristmasConfigModel&)> success,
                                     std::function<void(const std::string&)> fail) {
    std::string body = nlohmann::json{{ReplyEnvelope::kDataKey, {{hd::kGameKey, hd::kGameValue}}}}.dump();
    auto onReply = [success, fail](const std::string& text) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        QzChristmasConfigModel config;
        // Both the envelope and the configuration inside must be good; otherwise the stored level
        // and Config keep their earlier values.
        if (!envelope.ok() || !QzChristmasConfigModel::Read(envelope.data, config)) {
            engine::Log::Info("[QzChristmasTaskModel] configuration refused: code {} {}", envelope.code, envelope.message);
            if (fail) fail(envelope.message);
            return;
        }
        auto& m = QzChristmasTaskModel::Instance();
        // The level goes to Prefs and so outlasts Config, which lives only as long as this object.
        // Later finished levels can then be counted without a request.
        SetLevel(config.level);
        m.Config = config;
        if (success) success(config);
    };
    auto onFail = [fail](const std::string& error) {
        engine::Log::Info("[QzChristmasTaskModel] configuration failed: {}", error);
        if (fail) fail(error);
    };
    // A request that wasn't started brings no reply, so the failure is delivered here. Without it
    // the loading screen and isLoading would stay on.
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(QzSDK::FrameConst::ServerHost() + wire::kChristmasConfigRoute,
                                                       std::move(body), onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

// Counts the level before looking at the configuration, so it is kept even when the request fails.
// With a stored level of 3 and a count of 2, the count reaches 3, returns to 0 and one chance is
// added.
void QzChristmasTaskModel::AddChristmasTaskLevel() {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::ChristmasTask)) return;
    SetCurrentLevel(currentLevel() + 1);
    if (level() != -1) {
        if (currentLevel() >= level()) {
            SetCurrentLevel(0);
            SetCanShakeTimes(CanShakeTimes() + 1);
        }
        return;
    }
    // Levels finished while a request is out are still counted above but start no second request.
    // A failure clears the flag, so the next finished level tries again.
    if (isLoading) return;
    isLoading = true;
    ReqConfig(
        [](const QzChristmasConfigModel& config) {
            auto& m = QzChristmasTaskModel::Instance();
            m.isLoading = false;
            // The count is read afresh, as it may have grown past the level by now: 5 against a
            // level of 3 gives one chance and restarts at 0.
            if (currentLevel() >= config.level) {
                SetCurrentLevel(0);
                m.SetCanShakeTimes(CanShakeTimes() + 1);
            }
        },
        [](const std::string&) { QzChristmasTaskModel::Instance().isLoading = false; });
}

}  // namespace Zorvik::Marlo::QzSDKExtends
