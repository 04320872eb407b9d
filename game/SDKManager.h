#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/StaticInstance.h"
#include "foundation/DateTime.h"
#include "foundation/GameEvents.h"
#include "protocol/Routes.h"
#include "sdk/core/pages/SDKViewLifeListener.h"
#include "sdk/core/config/SceneType.h"
#include "sdk/rewards/ads/AdType.h"

// The one object through which the ball game reaches the reward layer: start-up and login, the
// balances and switches the login brought, rewarded adverts for boosters and revivals, level
// reports and passes, the coin ledger and the reward features. It keeps the last balances the
// reward layer told it of (the game panel reads `diamond` and `bonus`; negative means unknown).
//
// Created on first use and kept for the run (reset with the statics). Main thread only.
//
// The reward features answer the gateway's operations through the feature registry, each by
// its typed key (sdk/core/features/Op.h; the key lives in the answering feature's header, or
// in GatewayKeys.h until that feature is built); an operation whose feature is not part of
// this build keeps its gates here and writes one log line saying so. The game's screens reach
// the gateway through RewardGateway. The gateway knows no screen: what it asks of the game's
// screens (the guides) goes out on the event bus.
class SDKManager {
public:
    using SceneType = Zorvik::Marlo::QzSDK::SceneType;
    using ExtendsSceneType = Zorvik::Marlo::QzSDK::ExtendsSceneType;
    using AdType = Zorvik::Marlo::QzSDK::AdType;

    // Storage keys of the levels passed today. The day is a whole-date key (DateKey).
    static constexpr const char* kPassDayKey = "sdk_manager_pass_day";
    static constexpr const char* kPassCountKey = "sdk_manager_pass_count";

    // Event-bus names and what they carry.
    static constexpr const char* kSilverCoinInit = "SilverCoinInit";    // double amount
    static constexpr const char* kSilverCoinAdded = "SilverCoinAdded";  // nothing
    static constexpr const char* kGoldCoinInit = "GoldCoinInit";        // double amount
    static constexpr const char* kGoldCoinAdded = "GoldCoinAdded";      // nothing
    static constexpr const char* kDiamondInit = "DiamondInit";          // double amount
    // Guides the gateway asks the screens for; the game screen listens.
    static constexpr const char* kGuideBonus = "SDKGuideBonus";        // nothing
    static constexpr const char* kGuideNewcomer = "SDKGuideNewcomer";  // nothing
    static constexpr const char* kHideGuide = GameEvents::kHideGuide;  // nothing
    static constexpr const char* kShowToast = "SDKShowToast";          // std::string text

    // Page names of the guide listeners (compared exactly).
    static constexpr const char* kNewcomerWelfareView = "NewcomerWelfare";
    static constexpr const char* kNoviceTaskView = "NoviceTask";
    static constexpr const char* kNewLuckyWheelView = "NewLuckyWheel";

    // Game text of the toast when no rewarded advert can play.
    static constexpr const char* kAdUnavailableKey = "ad_not_ready";

    // The one country the country switch moves an account to, and the game language that
    // counts as its language while no account is known.
    static constexpr const char* kSwitchCountry = "ID";
    static constexpr const char* kSwitchLanguage = "indonesian";
    // Country change on the account server: path and query.
    static constexpr const char* kCountryChangePath = wire::kCountryChangeRoute;
    static constexpr const char* kCountryFromKey = wire::kCountryFromKey;
    static constexpr const char* kCountryFromValue = wire::kCountryFromValue;
    static constexpr const char* kUserIdKey = wire::kCountryUserIdKey;
    static constexpr const char* kCountryKey = wire::kCountryCodeKey;

    // The gateway's own coin system and coin of the ledger wrappers, and their notes.
    static constexpr const char* kLedgerSysCode = "ballpop";
    static constexpr const char* kLedgerCoinCode = "coin";
    static constexpr const char* kAddScoreBackup = "game reward";
    static constexpr const char* kSubScoreBackup = "game spend";
    static constexpr double kAddScoreAmount = 1000;

    // The fixed pair of the level and profile reports.
    static constexpr const char* kReportSourceKey = "source";
    static constexpr const char* kReportSourceValue = "ballpop";

    // Withdraw's index of the points mall (never looked up in the currency table).
    static constexpr int kPointsMallIndex = 2;

    static SDKManager& Instance();

    bool silverReady = false;
    bool goldReady = false;
    bool diamondReady = false;
    bool dailyTaskGuideShown = false;
    // A login succeeded in this run.
    static bool sdkReady;
    int32_t passDay = 0;    // date key (DateKey) that passCount belongs to
    int32_t passCount = 0;  // levels passed on passDay
    // Last amounts received; -1 until known.
    double goldCoin = -1;
    double silverCoin = -1;
    double diamond = -1;
    double bonus = -1;

    // ---- start-up, login and switches ----

    // Starts the reward layer: hooks the balance updates, sets the game clock from the device
    // (the login sets it again from the server), logs in and checks the pass day. Exactly one
    // of the two runs when the native layer answers with a word it knows; both may be absent.
    void InitSDK(std::function<void()> success, std::function<void()> fail);
    // Logs in again without touching the balances (after a country change).
    void SDKInit();
    // The review flag of the login; true while there is no login.
    bool AudioMode() const;
    // The balance switch of the login (1: on); 0 while there is no login.
    int32_t BalanceStatus() const;
    // Whether the player counts as in the switch country: by the account's currency, or by
    // the game language while there is no login.
    bool IsIDLanguage() const;
    static std::string GetCurrencyString(double amount);
    bool SceneEntrance(SceneType type) const;
    // The extensions' gate (QzSDKExtends::SceneEntrance).
    bool ExtendsSceneEntrance(ExtendsSceneType type) const;
    // Moves the account to the switch country and logs in again once the server agrees.
    void ChangeCountryCode();

    // ---- balances ----

    // A coin account's new amount: the first two systems of the currency table are silver and
    // gold; other codes change nothing.
    void CurrencyUpdate(const std::string& sysCode, double amount);
    // The cash balance and bonus. The first update announces kDiamondInit; a later one with a
    // first positive bonus may start the bonus guide.
    void DiamondUpdate(double amount, double bonusAmount);

    // ---- adverts ----

    // Plays an advert. A rewarded one calls `success` only when it reported the reward earned
    // and then closed; closed early, or unable to load or show, it calls `fail` (after a toast
    // when a `reward` advert cannot load). An interstitial calls `success` when it closes.
    // At most one of the two runs; both may be absent.
    void AdPlay(const std::string& adPlacement, AdType adType, std::function<void()> success,
                std::function<void()> fail);
    // Asks what the last rewarded advert earned; `action` gets (coins added, bonus added), zeros
    // when the request failed.
    void AdRebate(std::function<void(double addCoin, double addBonus)> action);

    // ---- reports and level passes ----

    void TrackGameIn(int32_t level);
    void TrackGamePass(int32_t level);
    void TrackKeyEvent(const std::vector<std::string>& values);
    void TrackLevel(const std::string& key, int32_t level);
    void ReportUserProfile();
    // Counts a passed level for today (a new date starts again from 0).
    void GamePass();
    // The pass-day key of a date: year * 1000 + day of the year, so a date one year later
    // never reads as the same day.
    static int32_t DateKey(const DateTime& date);

    // ---- coin ledger ----

    void GetCoinConfigList();
    void GetUserCoinInfo();
    void GenerateCoinSysCode();
    void GetUserCoinInfoSysCode();
    void AddUserScore();
    // Spends from the coin system of currency-table entry `sysCodeIdx`; on success re-reads
    // every coin account. An index outside the table does nothing.
    void SubUserScore(int sysCodeIdx, const std::string& coinCode, double nCount, std::function<void()> success,
                      std::function<void()> fail);
    // Index 2: the points mall; any other index in the currency table: the native withdraw
    // page of that coin system.
    void Withdraw(int sysCodeIdx);

    // ---- reward features ----

    void OpenFloatBox();
    void RemoveFloatBox();
    void OpenBubbleBox();
    void RemoveBubbleBox();
    void OpenPopupBox();
    void OpenOfflineBox();
    void OpenScratchCard();
    void OpenTurntable();
    void OpenSignInView();
    void OpenSlot();
    void OpenNewcomer();
    void AddNewcomer();
    void OpenNoviceTask();
    void OpenBonusPool();
    void ShowDailyTaskGuide();
    void AddChristmas();
    void OpenRateGuide();
    void OpenIntegralWall() {}
    void OpenLuckyDraw() {}
    void OpenFriendsPrize() {}
    void OpenInviteTask() {}

    // Achievements: `result` gets the step index (0 when it cannot be read).
    void GetAchieveData(std::function<void(int32_t)> result);
    void ShowAchieveReward(std::function<void()> result);

private:
    friend class engine::StaticInstance<SDKManager>;
    SDKManager();

    void CheckNewDay();
    // The day's pass count for the points mall's level tasks.
    void SetGameLevel(int32_t level);
    void HookBalanceUpdates();

    int currencyListenerId_ = 0;
    int scoreListenerId_ = 0;
};

// Told of the reward pages the gateway opens: logs when one opens.
class SceneLogListener : public Zorvik::Marlo::QzSDK::SDKViewLifeListener {
public:
    explicit SceneLogListener(Zorvik::Marlo::QzSDK::SceneType type) : sceneType(type) {}
    void OnOpen() override;

    Zorvik::Marlo::QzSDK::SceneType sceneType;
};

// Told of the guide-like pages (newcomer welfare, novice task, new lucky wheel): a novice-task
// page that cannot open leads to the pop-up box instead, and the end of the newcomer-welfare
// page starts the game panel's newcomer guide.
class GuideViewListener : public Zorvik::Marlo::QzSDK::SDKViewLifeListener {
public:
    explicit GuideViewListener(std::string name) : viewName(std::move(name)) {}
    void OnFail(const std::string& error) override;
    void OnDestroy() override;

    std::string viewName;
};
