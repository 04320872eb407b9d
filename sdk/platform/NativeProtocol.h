#pragma once

namespace Zorvik::Marlo::Platform {

// The texts both sides of the native seam agree on: the host application's class names, one
// method name per bridge operation, where the host sends its replies, and the reply words.
// Header-only so that stand-in hosts (the desktop host, the test host) share them without
// linking the bridge.
class NativeProtocol {
public:
    // Host classes, as the interop registry knows them.
    static constexpr const char* ActivityClassName = "com.zorvik.marlo.host.HostActivity";
    static constexpr const char* PlayerApplicationClassName = "com.zorvik.marlo.host.HostApplication";
    static constexpr const char* UtilsClassName = "com.zorvik.marlo.host.PlatformBridge";
    // Static field of the activity class holding the running activity.
    static constexpr const char* ActivityField = "currentActivity";

    // Replies go to the reward layer's persistent host object, by its scene name.
    static constexpr const char* HostObjectName = "SDKGaming";
    static constexpr const char* CallbackMethod = "SDKCallBack";
    static constexpr const char* OkSpinReadyMethod = "OnOkSpinReady";

    // First field of every reply. Reply fields are separated by FieldSeparator; no field may
    // contain it.
    static constexpr const char* SuccessWord = "success";
    static constexpr const char* FailureWord = "fail";
    static constexpr char FieldSeparator = '|';

    // The shopping campaign's tracking macro of the default and desktop hosts:
    // head + token + middle + event id, appended to the campaign's links.
    static constexpr const char* LazadaMacroHead = "&sub_token=";
    static constexpr const char* LazadaMacroMiddle = "&sub_event=";

    // What a host answers to GetAdId when the device has no advertising id.
    static constexpr const char* AdIdPlaceholder = "00000000-0000-0000-0000-000000000000";

    // Advert events (adCallbackType value names) that the bridge and the hosts need to know:
    // a play's callback entry lives until one of the last three arrives.
    static constexpr const char* AdLoadShow = "loadShow";
    static constexpr const char* AdRewardFinish = "rewardFinish";
    static constexpr const char* AdClose = "close";
    static constexpr const char* AdLoadFail = "loadFail";
    static constexpr const char* AdWillShowFail = "willShowFail";
    // The same three as adCallbackType numbers, which the advert model also accepts.
    static constexpr const char* AdCloseNumber = "2";
    static constexpr const char* AdLoadFailNumber = "1";
    static constexpr const char* AdWillShowFailNumber = "5";

    // Method names of the bridge class, one per operation (the operation's own name).
    static constexpr const char* OpenGame = "OpenGame";
    static constexpr const char* ReportAFEvent = "ReportAFEvent";
    static constexpr const char* GetCoinConfigList = "GetCoinConfigList";
    static constexpr const char* GetUserCoinInfo = "GetUserCoinInfo";
    static constexpr const char* IsOKSpinReady = "IsOKSpinReady";
    static constexpr const char* ReportUserProfile = "ReportUserProfile";
    static constexpr const char* SubUserScore = "SubUserScore";
    static constexpr const char* AddUserScore = "AddUserScore";
    static constexpr const char* GetAdId = "GetAdId";
    static constexpr const char* OpenLazada = "OpenLazada";
    static constexpr const char* Invite = "Invite";
    static constexpr const char* HideBanner = "HideBanner";
    static constexpr const char* IsInstalled = "IsInstalled";
    static constexpr const char* GetLanguagesAndCountry = "GetLanguagesAndCountry";
    static constexpr const char* ShowBanner = "ShowBanner";
    static constexpr const char* InitApplovinMax = "InitApplovinMax";
    static constexpr const char* SDKInit = "SDKInit";
    static constexpr const char* PlayAd = "PlayAd";
    static constexpr const char* ShowMediationDebugger = "ShowMediationDebugger";
    static constexpr const char* OpenOKSpin = "OpenOKSpin";
    static constexpr const char* InitOKSpin = "InitOKSpin";
    static constexpr const char* OpenWithdraw = "OpenWithdraw";
    static constexpr const char* ReportEvent = "ReportEvent";
    static constexpr const char* GetUserCoinInfoSysCode = "GetUserCoinInfoSysCode";
    static constexpr const char* GetLazadaMacro = "GetLazadaMacro";
    static constexpr const char* GetVersionCode = "GetVersionCode";
    static constexpr const char* GenerateCoinSysCode = "GenerateCoinSysCode";
    static constexpr const char* GetFirstAdEcpm = "GetFirstAdEcpm";
    static constexpr const char* CopyToClipBoard = "CopyToClipBoard";
    static constexpr const char* SendEmail = "SendEmail";
    static constexpr const char* LoginAgain = "LoginAgain";
};

}  // namespace Zorvik::Marlo::Platform
