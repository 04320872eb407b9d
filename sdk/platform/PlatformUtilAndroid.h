#pragma once
#include <string>

#include "engine/interop/HostClass.h"
#include "engine/interop/ObjectHandle.h"
#include "engine/interop/Result.h"
#include "engine/interop/Value.h"
#include "sdk/platform/NativeCallbacks.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::Platform {

// The bridge over the host application's native bridge class: every operation is one static
// call on that class through engine::interop, with the running activity read once from the
// activity class. Reply operations bind their callback in the native callback table and pass
// its id last; the host answers through the persistent host object's SDKCallBack entry.
//
// A host call that fails answers a reply operation's callback with the failure word (an
// advert play with its load-failure event), on the next delivery of host messages: a caller
// waiting on it is never left waiting for ever.
class PlatformUtilAndroid : public PlatformUtil {
public:
    const std::string ActivityClassName = NativeProtocol::ActivityClassName;
    // Kept for the host's sake; the bridge never uses it.
    const std::string PlayerApplicationClassName = NativeProtocol::PlayerApplicationClassName;
    const std::string UtilsClassName = NativeProtocol::UtilsClassName;

    PlatformUtilAndroid();

    // Whether an advert event ends its play (and its callback entry).
    static bool IsLastAdvertEvent(const std::string& payload);

    void OpenGame(const std::string& pkgName, const std::string& clsName, const std::string& oneLinkUrl,
                  Callback callback) override;
    void RequestIDFA(Callback callback) override;
    void ReportAFEvent(const std::string& eventName, const StringMap& values) override;
    void GetCoinConfigList(Callback callback) override;
    void GetUserCoinInfo(const std::string& sysCode, Callback callback) override;
    bool IsOKSpinReady(const std::string& placementId) override;
    void ReportUserProfile(const StringMap& userData, Callback callback) override;
    void SubUserScore(const std::string& sysCode, const std::string& coinCode, const std::string& backup,
                      const std::string& coinCount, Callback callback) override;
    void AddUserScore(const std::string& sysCode, const std::string& coinCode, const std::string& backup,
                      const std::string& coinCount, Callback callback) override;
    std::string GetAdId() override;
    void OpenLazada(const std::string& deeplink, const std::string& clickUrl) override;
    void Invite(Callback callback) override;
    void HideBanner() override;
    bool IsInstalled(const std::string& packageName) override;
    void GetLanguagesAndCountry(Callback callback) override;
    void ShowBanner() override;
    void InitApplovinMax() override;
    void SDKInit(Callback callback) override;
    void PlayAd(const std::string& adPlacement, const std::string& adType, const std::string& bannerType,
                Callback callback) override;
    void ShowMediationDebugger() override;
    void OpenOKSpin(const std::string& placementId) override;
    void InitOKSpin(const std::string& OkSpinAppKey, const std::vector<std::string>& placementIds) override;
    void OpenWithdraw(const std::string& sysCode, Callback callback) override;
    void ReportEvent(const std::string& eventName, const StringMap& values, Callback callback) override;
    void GetUserCoinInfoSysCode(const std::string& sysCode, const std::string& coinCode,
                                Callback callback) override;
    void OpenRateGuide() override;
    std::string GetLazadaMacro(const std::string& token, const std::string& eventId) override;
    int GetVersionCode() override;
    void GenerateCoinSysCode(const std::string& sysCode, Callback callback) override;
    float GetFirstAdEcpm() override;
    void CopyToClipBoard(const std::string& content) override;
    void SendEmail(const std::string& addresses, const std::string& title, const std::string& text) override;
    void LoginAgain(Callback callback) override;

private:
    using Args = engine::interop::Args;

    // One static call; a failure is logged (method name and reason, never the arguments).
    engine::interop::Result<void> HostCall(const std::string& methodName, const Args& args);
    bool HostCallBool(const std::string& methodName, const Args& args);
    int HostCallInt(const std::string& methodName, const Args& args);
    std::string HostCallText(const std::string& methodName, const Args& args);
    float HostCallFloat(const std::string& methodName, const Args& args);

    // A reply operation: binds the callback, passes its id after the arguments, and answers
    // the failure text itself when the host call fails.
    void ReplyCall(const std::string& methodName, Args args, Callback callback,
                   NativeCallbacks::IsLastAnswer isLast = {}, const char* failureText = NativeProtocol::FailureWord);

    // As ReplyCall, with arguments the caller keeps; they are handed back as they came.
    void ReplyCallWith(const std::string& methodName, Args& args, Callback callback,
                       NativeCallbacks::IsLastAnswer isLast = {}, const char* failureText = NativeProtocol::FailureWord);

    void Warn(const std::string& methodName, const std::string& reason) const;

    engine::interop::Value activity() const { return _currentActivity; }

    engine::interop::HostClass _bridgeClass;
    engine::interop::ObjectHandle _currentActivity;
    Args reportArgs_;
    bool reportArgsBusy_ = false;
};

}  // namespace Zorvik::Marlo::Platform
