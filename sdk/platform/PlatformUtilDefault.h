#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>

#include "protocol/Coins.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::Platform {

// The bridge without a native layer: reports and native-only features log, the coin-ledger
// reads ask the coin server themselves, adverts are a simulated series of events, links and
// the clipboard are the system's. There is no login: SDKInit and LoginAgain never answer.
// Answers go to the callback at once (a delayed advert after its delay), not through the
// native callback table.
class PlatformUtilDefault : public PlatformUtil {
public:
    // Set only by the test console; no operation reads it.
    static bool IsNewUser;

    // Spacing of the simulated rewarded adverts, in seconds.
    static constexpr double AdSpacingSeconds = 18.0;

    // Request paths on the coin server, and the data members holding their answers.
    static constexpr const char* CoinConfigListPath = wire::kCoinConfigListRoute;
    static constexpr const char* UserCoinInfoPath = wire::kUserCoinInfoRoute;
    static constexpr const char* UserCoinInfoCodePath = wire::kUserCoinInfoCodeRoute;
    static constexpr const char* GenerateCoinConfigPath = wire::kGenerateCoinRoute;
    static constexpr const char* CoinConfigListMember = wire::kCoinConfigListKey;
    static constexpr const char* UserCoinMember = wire::kUserCoinKey;
    static constexpr const char* CoinConfigMember = wire::kCoinConfigKey;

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

    // The integer of a version text; 0 when it is not a whole decimal number in range.
    static int ParseVersionCode(const std::string& text);

private:
    // POSTs the body to the coin server's path; answers the success prefix and the JSON of
    // the data's member (the whole data when member is null), or the failure word.
    // No body at all when body is absent.
    void CoinRequest(const char* operation, const char* path, const std::optional<nlohmann::json>& body,
                     const char* member, Callback callback);
    static void RunAdvertSeries(const std::shared_ptr<double>& clock, bool spaced, const Callback& callback);

    // End of the last spaced advert, in real seconds since start; the earliest time at first,
    // so the first spaced advert is never delayed.
    std::shared_ptr<double> lastShowAdTime_ = std::make_shared<double>(std::numeric_limits<double>::lowest());
};

}  // namespace Zorvik::Marlo::Platform
