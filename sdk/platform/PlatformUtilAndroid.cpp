/*
 * Carries out the bridge operations by calling static methods of the host's bridge class.
 * Operations without a later answer go through HostCall or one of its typed variants, which log a
 * failed call and fall back to a default value. Operations with a later answer go through
 * ReplyCall, which binds the callback in NativeCallbacks and passes the resulting id to the host
 * as the last argument. The host's answer then comes back through that table, and a call that
 * fails is answered by a queued failure text instead. Where an operation needs the activity, it is
 * the first argument.
 */
#include "sdk/platform/PlatformUtilAndroid.h"

#include "engine/core/Log.h"
#include "engine/interop/MessagePump.h"
#include "foundation/JsonFields.h"
#include "sdk/platform/InviteShare.h"
#include "sdk/platform/PlatformLinks.h"

namespace Zorvik::Marlo::Platform {

namespace {

using engine::interop::Value;

// The interop arguments here carry no maps, so a map travels as the text of one JSON object.
std::string MapJson(const PlatformUtil::StringMap& values) {
    std::string json;
    JsonFields::AppendTextObject(json, values);
    return json;
}

// The text a value holds, made a text first when it holds none.
std::string& TextIn(Value& value) {
    // std::get throws when the variant holds another type, so the value is turned into a string
    // first. A string already there is left alone, and its buffer can be used again.
    if (!std::holds_alternative<std::string>(value)) value = std::string();
    return std::get<std::string>(value);
}

}  // namespace

// Finds the bridge class and the running activity once, at creation. If the activity field cannot
// be read, _currentActivity keeps its initial value and construction still completes.
PlatformUtilAndroid::PlatformUtilAndroid() : _bridgeClass(engine::interop::HostClass::Find(UtilsClassName)) {
    auto activityClass = engine::interop::HostClass::Find(ActivityClassName);
    auto current = activityClass.GetStatic<engine::interop::ObjectHandle>(NativeProtocol::ActivityField);
    if (current) _currentActivity = *current.value;
    // Host answers arrive as engine messages; this world must deliver them.
    engine::interop::MessagePump::EnsureInCurrentWorld();
}

// Tells the callback table whether a play's entry can go. Only the first field counts: "close|x"
// is read as "close" and ends the play, while "rewardFinish" leaves the entry in place for the
// close that follows. Without a separator, find gives npos and substr takes the whole payload. The
// general failure word ends the play as well, since it is no advert event that others would
// follow.
bool PlatformUtilAndroid::IsLastAdvertEvent(const std::string& payload) {
    std::string event = payload.substr(0, payload.find(NativeProtocol::FieldSeparator));
    return event == NativeProtocol::AdClose || event == NativeProtocol::AdLoadFail ||
           event == NativeProtocol::AdWillShowFail || event == NativeProtocol::AdCloseNumber ||
           event == NativeProtocol::AdLoadFailNumber || event == NativeProtocol::AdWillShowFailNumber ||
           event == NativeProtocol::FailureWord;
}

void PlatformUtilAndroid::Warn(const std::string& methodName, const std::string& reason) const {
    engine::Log::Warning("PlatformUtil: host call {} failed: {}", methodName, reason);
}

// Logs a failure and still returns the result, because ReplyCallWith must know whether the host
// was reached.
engine::interop::Result<void> PlatformUtilAndroid::HostCall(const std::string& methodName, const Args& args) {
    auto r = _bridgeClass.CallStaticArgs<void>(methodName, args);
    if (!r) Warn(methodName, std::string(engine::interop::CallErrorName(r.code)));
    return r;
}

// A failed call gives false, which the caller cannot tell from a host that answered false; only
// the log shows the difference.
bool PlatformUtilAndroid::HostCallBool(const std::string& methodName, const Args& args) {
    auto r = _bridgeClass.CallStaticArgs<bool>(methodName, args);
    if (!r) Warn(methodName, std::string(engine::interop::CallErrorName(r.code)));
    return r.value_or(false);
}

// A failed call gives 0, after a warning.
int PlatformUtilAndroid::HostCallInt(const std::string& methodName, const Args& args) {
    auto r = _bridgeClass.CallStaticArgs<int>(methodName, args);
    if (!r) Warn(methodName, std::string(engine::interop::CallErrorName(r.code)));
    return r.value_or(0);
}

// A failed call gives the empty text, after a warning.
std::string PlatformUtilAndroid::HostCallText(const std::string& methodName, const Args& args) {
    auto r = _bridgeClass.CallStaticArgs<std::string>(methodName, args);
    if (!r) Warn(methodName, std::string(engine::interop::CallErrorName(r.code)));
    return r.value_or(std::string());
}

float PlatformUtilAndroid::HostCallFloat(const std::string& methodName, const Args& args) {
    auto r = _bridgeClass.CallStaticArgs<float>(methodName, args);
    if (!r) Warn(methodName, std::string(engine::interop::CallErrorName(r.code)));
    return r.value_or(0.0f);
}

// Takes the arguments by value, so the id can be appended to this call's own list. ReplyCallWith
// does the same on a list that the caller keeps.
void PlatformUtilAndroid::ReplyCall(const std::string& methodName, Args args, Callback callback,
                                    NativeCallbacks::IsLastAnswer isLast, const char* failureText) {
    ReplyCallWith(methodName, args, std::move(callback), std::move(isLast), failureText);
}

// Binds first and calls second: the id has to be among the arguments, and an answer given while
// the call is still running must already find its entry. On return, args has the same length as
// before, so the caller can use the list again.
void PlatformUtilAndroid::ReplyCallWith(const std::string& methodName, Args& args, Callback callback,
                                        NativeCallbacks::IsLastAnswer isLast, const char* failureText) {
    auto& table = NativeCallbacks::Instance();
    // An empty isLast makes a one-shot entry; otherwise the entry stays until isLast accepts an
    // answer.
    std::string id = isLast ? table.bindCallBack(std::move(callback), std::move(isLast))
                            : table.bindCallBack(std::move(callback));
    // The host reads the id as the last argument, after those of the operation itself.
    args.emplace_back(id);
    bool called = static_cast<bool>(HostCall(methodName, args));
    // Without this, a reused list such as reportArgs_ would still carry the old id.
    args.pop_back();
    // The call failed, so the table is sent an answer in the host's place; otherwise the entry
    // would wait for one. The answer is queued, so the callback does not run inside the caller's
    // own call. For a kept entry, failureText must be a text that isLast accepts, or the entry
    // would outlive the failure.
    if (!called) NativeCallbacks::AnswerLater(id, failureText);
}

// ---- operations, in slot order ----

void PlatformUtilAndroid::OpenGame(const std::string& pkgName, const std::string& clsName,
                                   const std::string& oneLinkUrl, Callback callback) {
    ReplyCall(NativeProtocol::OpenGame, {activity(), pkgName, clsName, oneLinkUrl}, std::move(callback));
}

// The callback is dropped without being called, so callers must not wait for an answer.
void PlatformUtilAndroid::RequestIDFA(Callback) {
    // The advertising-id permission prompt exists on the other phone platform only.
    engine::Log::Info("PlatformUtil: RequestIDFA is not needed on this platform");
}

void PlatformUtilAndroid::ReportAFEvent(const std::string& eventName, const StringMap& values) {
    HostCall(NativeProtocol::ReportAFEvent, {activity(), eventName, MapJson(values)});
}

// No arguments of its own: the host receives just the callback id.
void PlatformUtilAndroid::GetCoinConfigList(Callback callback) {
    ReplyCall(NativeProtocol::GetCoinConfigList, {}, std::move(callback));
}

void PlatformUtilAndroid::GetUserCoinInfo(const std::string& sysCode, Callback callback) {
    ReplyCall(NativeProtocol::GetUserCoinInfo, {sysCode}, std::move(callback));
}

bool PlatformUtilAndroid::IsOKSpinReady(const std::string& placementId) {
    return HostCallBool(NativeProtocol::IsOKSpinReady, {placementId});
}

void PlatformUtilAndroid::ReportUserProfile(const StringMap& userData, Callback callback) {
    ReplyCall(NativeProtocol::ReportUserProfile, {MapJson(userData)}, std::move(callback));
}

void PlatformUtilAndroid::SubUserScore(const std::string& sysCode, const std::string& coinCode,
                                       const std::string& backup, const std::string& coinCount, Callback callback) {
    ReplyCall(NativeProtocol::SubUserScore, {sysCode, coinCode, backup, coinCount}, std::move(callback));
}

void PlatformUtilAndroid::AddUserScore(const std::string& sysCode, const std::string& coinCode,
                                       const std::string& backup, const std::string& coinCount, Callback callback) {
    ReplyCall(NativeProtocol::AddUserScore, {sysCode, coinCode, backup, coinCount}, std::move(callback));
}

// The all-zero placeholder is turned into the empty text, so callers have one value to test for a
// missing id. A failed call ends in the same empty text.
std::string PlatformUtilAndroid::GetAdId() {
    std::string id = HostCallText(NativeProtocol::GetAdId, {});
    return id == NativeProtocol::AdIdPlaceholder ? std::string() : id;
}

void PlatformUtilAndroid::OpenLazada(const std::string& deeplink, const std::string& clickUrl) {
    HostCall(NativeProtocol::OpenLazada, {activity(), deeplink, clickUrl});
}

// Prepare runs while the argument list is built, so the share configuration is filled with the
// current invite code and text before the host is called.
void PlatformUtilAndroid::Invite(Callback callback) {
    ReplyCall(NativeProtocol::Invite, {activity(), InviteShare::Prepare()}, std::move(callback));
}

void PlatformUtilAndroid::HideBanner() { HostCall(NativeProtocol::HideBanner, {}); }

bool PlatformUtilAndroid::IsInstalled(const std::string& packageName) {
    return HostCallBool(NativeProtocol::IsInstalled, {activity(), packageName});
}

void PlatformUtilAndroid::GetLanguagesAndCountry(Callback callback) {
    ReplyCall(NativeProtocol::GetLanguagesAndCountry, {}, std::move(callback));
}

void PlatformUtilAndroid::ShowBanner() { HostCall(NativeProtocol::ShowBanner, {}); }

void PlatformUtilAndroid::InitApplovinMax() { HostCall(NativeProtocol::InitApplovinMax, {activity()}); }

// The configuration text is fetched on each call, so the context should be set beforehand; without
// its hook the host gets "{}".
void PlatformUtilAndroid::SDKInit(Callback callback) {
    ReplyCall(NativeProtocol::SDKInit, {PlatformLinks::LoginConfigJson()}, std::move(callback));
}

// If the host cannot be called, the callback gets "loadFail", which IsLastAdvertEvent accepts, so
// the entry is dropped like that of a finished play.
void PlatformUtilAndroid::PlayAd(const std::string& adPlacement, const std::string& adType,
                                 const std::string& bannerType, Callback callback) {
    // One play answers once per advert event: its entry stays until the advert closes or fails.
    ReplyCall(NativeProtocol::PlayAd, {activity(), adPlacement, adType, bannerType}, std::move(callback),
              &IsLastAdvertEvent, NativeProtocol::AdLoadFail);
}

void PlatformUtilAndroid::ShowMediationDebugger() { HostCall(NativeProtocol::ShowMediationDebugger, {activity()}); }

void PlatformUtilAndroid::OpenOKSpin(const std::string& placementId) {
    HostCall(NativeProtocol::OpenOKSpin, {placementId});
}

// The ids "a" and "b" are sent as the text ["a","b"], and an empty list as []. Invalid UTF-8 in an
// id is replaced, not thrown on.
void PlatformUtilAndroid::InitOKSpin(const std::string& OkSpinAppKey, const std::vector<std::string>& placementIds) {
    // The interop seam carries no arrays: the placement list travels as its JSON array text.
    HostCall(NativeProtocol::InitOKSpin,
             {activity(), OkSpinAppKey,
              nlohmann::json(placementIds).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
}

void PlatformUtilAndroid::OpenWithdraw(const std::string& sysCode, Callback callback) {
    ReplyCall(NativeProtocol::OpenWithdraw, {activity(), sysCode}, std::move(callback));
}

// Uses the member list reportArgs_ in the normal case and a fresh list when that one is in use.
// Both paths send the same arguments: event name, JSON text of the values, callback id.
void PlatformUtilAndroid::ReportEvent(const std::string& eventName, const StringMap& values, Callback callback) {
    // Reports come every minute, also on an idle screen: their arguments are refilled in place.
    if (reportArgsBusy_) {
        // Reached when a report starts while another is still inside its host call. Refilling the
        // shared list now would change the arguments of that outer call.
        ReplyCall(NativeProtocol::ReportEvent, {eventName, MapJson(values)}, std::move(callback));
        return;
    }
    reportArgsBusy_ = true;
    // Creates the two slots on the first report. Later the size is already two, because
    // ReplyCallWith takes the id off again.
    reportArgs_.resize(2);
    // Assigning into the existing string lets it keep its buffer when the new name fits.
    TextIn(reportArgs_[0]) = eventName;
    std::string& json = TextIn(reportArgs_[1]);
    // AppendTextObject adds to the end, so the text of the previous report has to go first.
    json.clear();
    JsonFields::AppendTextObject(json, values);
    ReplyCallWith(NativeProtocol::ReportEvent, reportArgs_, std::move(callback));
    // Cleared only after the host call has returned, since until then the list is still in use.
    reportArgsBusy_ = false;
}

void PlatformUtilAndroid::GetUserCoinInfoSysCode(const std::string& sysCode, const std::string& coinCode,
                                                 Callback callback) {
    ReplyCall(NativeProtocol::GetUserCoinInfoSysCode, {sysCode, coinCode}, std::move(callback));
}

// Makes no host call: the page is opened by the hook a higher layer has set.
void PlatformUtilAndroid::OpenRateGuide() { PlatformLinks::OpenRateGuide(); }

// Returns the host's text unchanged, or the empty text when the call fails.
std::string PlatformUtilAndroid::GetLazadaMacro(const std::string& token, const std::string& eventId) {
    return HostCallText(NativeProtocol::GetLazadaMacro, {activity(), token, eventId});
}

// A result of 0 can mean that the call failed.
int PlatformUtilAndroid::GetVersionCode() { return HostCallInt(NativeProtocol::GetVersionCode, {activity()}); }

void PlatformUtilAndroid::GenerateCoinSysCode(const std::string& sysCode, Callback callback) {
    ReplyCall(NativeProtocol::GenerateCoinSysCode, {sysCode}, std::move(callback));
}

// A result of 0 can stand for a failed call as well as for a value of zero from the host.
float PlatformUtilAndroid::GetFirstAdEcpm() { return HostCallFloat(NativeProtocol::GetFirstAdEcpm, {activity()}); }

void PlatformUtilAndroid::CopyToClipBoard(const std::string& content) {
    HostCall(NativeProtocol::CopyToClipBoard, {activity(), content});
}

// No answer is bound, so a failure to reach the host shows only as a warning in the log.
void PlatformUtilAndroid::SendEmail(const std::string& addresses, const std::string& title, const std::string& text) {
    HostCall(NativeProtocol::SendEmail, {activity(), addresses, title, text});
}

// A one-shot entry like the other replies, so the callback is dropped after its first answer.
void PlatformUtilAndroid::LoginAgain(Callback callback) {
    ReplyCall(NativeProtocol::LoginAgain, {}, std::move(callback));
}

}  // namespace Zorvik::Marlo::Platform
