#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Zorvik::Marlo::Platform {

// The reward layer's one way to the device's native layer: login, adverts, the native coin
// ledger, reports, sharing, the clipboard, installed-app checks and links. Operations are in
// slot order. A reply operation answers its callback later (possibly never), a value
// operation answers at once, a fire operation answers nothing.
class PlatformUtil {
public:
    using Callback = std::function<void(const std::string&)>;
    using StringMap = std::map<std::string, std::string>;

    virtual ~PlatformUtil() = default;

    // The bridge of this run, created on first use: the native variant when the interop layer
    // has the host's bridge class (the desktop host, the test host), the default variant
    // otherwise.
    static PlatformUtil& GetInstance();
    // Whether the bridge has been created (for code that must not create it).
    static bool HasInstance();

    virtual void OpenGame(const std::string& pkgName, const std::string& clsName, const std::string& oneLinkUrl,
                          Callback callback) = 0;                                                        // 1
    virtual void RequestIDFA(Callback callback) = 0;                                                     // 2
    virtual void ReportAFEvent(const std::string& eventName, const StringMap& values) = 0;               // 3
    virtual void GetCoinConfigList(Callback callback) = 0;                                               // 4
    virtual void GetUserCoinInfo(const std::string& sysCode, Callback callback) = 0;                     // 5
    virtual bool IsOKSpinReady(const std::string& placementId) = 0;                                      // 6
    virtual void ReportUserProfile(const StringMap& userData, Callback callback) = 0;                    // 7
    virtual void SubUserScore(const std::string& sysCode, const std::string& coinCode, const std::string& backup,
                              const std::string& coinCount, Callback callback) = 0;                      // 8
    virtual void AddUserScore(const std::string& sysCode, const std::string& coinCode, const std::string& backup,
                              const std::string& coinCount, Callback callback) = 0;                      // 9
    // Empty when the device has no advertising id.
    virtual std::string GetAdId() = 0;                                                                   // 10
    virtual void OpenLazada(const std::string& deeplink, const std::string& clickUrl) = 0;               // 11
    virtual void Invite(Callback callback) = 0;                                                          // 12
    virtual void HideBanner() = 0;                                                                       // 13
    virtual bool IsInstalled(const std::string& packageName) = 0;                                        // 14
    virtual void GetLanguagesAndCountry(Callback callback) = 0;                                          // 15
    virtual void ShowBanner() = 0;                                                                       // 16
    virtual void InitApplovinMax() = 0;                                                                  // 17
    virtual void SDKInit(Callback callback) = 0;                                                         // 18
    // adType: the AdType value as decimal text; bannerType: the BannerType value name. One
    // answer per advert event.
    virtual void PlayAd(const std::string& adPlacement, const std::string& adType, const std::string& bannerType,
                        Callback callback) = 0;                                                          // 19
    virtual void ShowMediationDebugger() = 0;                                                            // 20
    virtual void OpenOKSpin(const std::string& placementId) = 0;                                         // 21
    virtual void InitOKSpin(const std::string& OkSpinAppKey, const std::vector<std::string>& placementIds) = 0;  // 22
    virtual void OpenWithdraw(const std::string& sysCode, Callback callback) = 0;                        // 23
    virtual void ReportEvent(const std::string& eventName, const StringMap& values, Callback callback) = 0;  // 24
    virtual void GetUserCoinInfoSysCode(const std::string& sysCode, const std::string& coinCode,
                                        Callback callback) = 0;                                          // 25
    virtual void OpenRateGuide() = 0;                                                                    // 26
    virtual std::string GetLazadaMacro(const std::string& token, const std::string& eventId) = 0;        // 27
    virtual int GetVersionCode() = 0;                                                                    // 28
    virtual void GenerateCoinSysCode(const std::string& sysCode, Callback callback) = 0;                 // 29
    virtual float GetFirstAdEcpm() = 0;                                                                  // 30
    virtual void CopyToClipBoard(const std::string& content) = 0;                                        // 31
    virtual void SendEmail(const std::string& addresses, const std::string& title, const std::string& text) = 0;  // 32
    virtual void LoginAgain(Callback callback) = 0;                                                      // 33

protected:
    PlatformUtil() = default;
};

}  // namespace Zorvik::Marlo::Platform
